// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the dialogs share: running a modal dialog from inside its
// own event loop, and working its spinners as a student would.
#pragma once

#include "dialogi/Metrum2.h"

#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

// Opens the dialog with aperi (which blocks in exec) and runs opus inside its
// loop. opus must close the dialog; one left open is closed here and reported.
template <class Dialogus>
void inDialogo(Dialogus& dialogus, const std::function<void()>& opus)
{
    bool apertum = false;
    bool relictum = false;
    QTimer::singleShot(0, &dialogus, [&] {
        apertum = dialogus.isVisible() && dialogus.isModal();
        opus();
        if (dialogus.isVisible()) {
            relictum = true;
            dialogus.done(QDialog::Rejected);
        }
    });
    dialogus.aperi();
    QVERIFY2(apertum, "the dialog did not open modally");
    QVERIFY2(!relictum, "the dialog was left open");
}

// One click on a spinner's arrow, with the mouse where the style draws it.
inline void pulsaMure(TRotula& rotula, bool sursum)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(&rotula);
    opt.frame = rotula.hasFrame();
    opt.buttonSymbols = rotula.buttonSymbols();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame
        | QStyle::SC_SpinBoxEditField;
    const QRect r = rotula.style()->subControlRect(QStyle::CC_SpinBox, &opt,
                                                   sursum ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
                                                   &rotula);
    QTest::mouseClick(&rotula, Qt::LeftButton, {}, r.center());
}

// Whether the display shows its whole text without scrolling it: the line
// edit keeps two pixels clear on either side of its text.
inline bool capit(const TRotula& rotula)
{
    const QLineEdit* e = rotula.editor();
    const QMargins m = e->textMargins();
    return e->fontMetrics().horizontalAdvance(e->text()) <= e->width() - 4 - m.left() - m.right();
}

// A script of a student's actions on named spinners, separated by blanks:
// "u+" one step up on spinner u, "u-" one step down (the arrow keys),
// "U=15" types 15 over whatever the display of spinner u holds.
inline void age(const QString& acta, const QMap<QChar, TRotula*>& rotulae)
{
    for (const QString& actum : acta.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        TRotula* r = rotulae.value(actum.at(0).toLower());
        QVERIFY2(r, qPrintable(QStringLiteral("no spinner for ") + actum));
        if (actum.at(0).isUpper()) {
            QVERIFY(actum.size() >= 2 && actum.at(1) == QLatin1Char('='));
            r->editor()->selectAll();
            QTest::keyClick(r->editor(), Qt::Key_Delete);
            QTest::keyClicks(r->editor(), actum.mid(2));
        } else {
            QVERIFY(actum.size() == 2);
            QTest::keyClick(r, actum.at(1) == QLatin1Char('+') ? Qt::Key_Up : Qt::Key_Down);
        }
    }
}
