// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogi/rotula.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include "numerusromanus.h"

namespace {
QString romanus(int n) { return QString::fromStdString(numerusromanus(n)); }
} // namespace


TRotula::TRotula(int minimum, int maximum, int gradus, QWidget* parent)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSingleStep(gradus);
    setWrapping(true);
    // A number typed in is read when the dialog needs it, not at every keystroke.
    setKeyboardTracking(false);
}

void TRotula::lege()
{
    setValue(valueFromText(lineEdit()->text()));
    ostende();
}

void TRotula::ostende()
{
    lineEdit()->setText(textFromValue(value()));
}

void TRotula::pone(int x, int y, int latitudo, int altitudo)
{
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, 0, latitudo + 100, altitudo);
    const QRect campus = style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, this);
    setGeometry(x, y, latitudo + opt.rect.width() - campus.width(), altitudo);
}

void TRotula::nomina(const char* nomen, const char* descriptio)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lineEdit())}) {
        w->setAccessibleName(QString::fromLatin1(nomen));
        w->setAccessibleDescription(QString::fromLatin1(descriptio));
    }
}

// One click is one step, whatever the key or the wheel asked for, and it wraps
// from the top straight to the bottom (and back), as a counter of verses should.
void TRotula::stepBy(int steps)
{
    if (steps == 0)
        return;
    lege();
    int v = value() + (steps > 0 ? singleStep() : -singleStep());
    if (v > maximum())
        v = minimum();
    else if (v < minimum())
        v = maximum();
    setValue(v);
    ostende();
    emit pulsatus();
}

// The arrows work also when the edit is read-only: they are the only way to
// move a display the student may not type into.
QAbstractSpinBox::StepEnabled TRotula::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

QString TRotula::textFromValue(int v) const
{
    return romanus(v);
}

int TRotula::valueFromText(const QString& text) const
{
    bool numerus = false;
    const int n = text.trimmed().toInt(&numerus, 10);
    return numerus && n >= minimum() && n <= maximum() ? n : value();
}

// Any text may stand in the edit; only a number within the range counts.
QValidator::State TRotula::validate(QString&, int&) const
{
    return QValidator::Acceptable;
}

