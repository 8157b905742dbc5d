// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes the windows show, caught as they come: each one is read
// (caption, text, buttons) and answered with its first button, as a student
// would. The windows show them and go on, so a test waits for them with
// QTRY_... while this looks for them between the events.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

struct Nuntius {
    QString titulus;
    QString textus;
    QStringList globuli;
};

class Nuntii {
public:
    Nuntii()
    {
        custos_.setInterval(20);
        QObject::connect(&custos_, &QTimer::timeout, [this] { lege(); });
        custos_.start();
    }

    const QList<Nuntius>& lecti() const { return lecti_; }
    qsizetype size() const { return lecti_.size(); }
    bool isEmpty() const { return lecti_.isEmpty(); }
    // The texts alone, for a failure's report.
    QString omnes() const
    {
        QStringList t;
        for (const Nuntius& n : lecti_)
            t << n.textus;
        return t.join(QStringLiteral(" | "));
    }

private:
    void lege()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible())
                continue;
            Nuntius n{box->windowTitle(), box->text(), {}};
            for (const QAbstractButton* b : box->buttons())
                n.globuli << b->text();
            lecti_ << n;
            if (!box->buttons().isEmpty())
                box->buttons().constFirst()->click();
            else
                box->close();
        }
    }

    QTimer custos_;
    QList<Nuntius> lecti_;
};
