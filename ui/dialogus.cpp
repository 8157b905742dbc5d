/*
 * Sets up a shared base for dialogs: caption, 11-pixel application font, fixed size centred on the
 * screen's available area, and an Escape key that closes nothing.
 */
#include "dialogus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

Dialogus::Dialogus(const QString& titulus, QSize clientis, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titulus);
    QFont f = QApplication::font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(clientis);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void Dialogus::keyPressEvent(QKeyEvent* event)
{
    // Escape is accepted and not passed on, because QDialog's own handler would reject and close
    // the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
