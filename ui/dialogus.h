// What the four secondary windows share: a caption, a fixed client area
// centred on the screen, the window's small interface font, and no key that
// closes them by itself (Escape closes none of them; only their own buttons
// and the close control do).
#pragma once

#include <QDialog>

class Dialogus : public QDialog {
public:
    Dialogus(const QString& titulus, QSize clientis, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
