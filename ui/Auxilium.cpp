#include "Auxilium.h"

#include "auxilium_textus.h"
#include "dominus.h"
#include "impressio.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <memory>

namespace {

QString textusauxilii()
{
    const std::string t = auxilium::textus();
    return QString::fromLatin1(t.data(), qsizetype(t.size()));
}

} // namespace

TAuxilia::TAuxilia(Dominus& d, QWidget* parent)
    : QDialog(parent), dominus(d)
{
    setWindowTitle(QStringLiteral("Tibi auxilio venio !"));
    setModal(false);
    QFont f = QApplication::font();
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(632, 428);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    usus = new QPlainTextEdit(this);
    usus->setGeometry(4, 12, 513, 401);
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(16);
    serif.setBold(true);
    usus->setFont(serif);
    QPalette p = usus->palette();
    p.setColor(QPalette::Text, Qt::black);
    usus->setPalette(p);
    usus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Half an inch between tab stops, as the lines were set out.
    usus->setTabStopDistance(48);
    usus->setPlainText(textusauxilii());
    usus->setReadOnly(true);

    const auto bulla = [this](const char* textus, int y) {
        auto* b = new QPushButton(QString::fromLatin1(textus), this);
        b->setGeometry(529, y, 95, 29);
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    Claudere = bulla("Claudere", 40);
    Imprimere = bulla("Imprimere", 84);

    setTabOrder(usus, Claudere);
    setTabOrder(Claudere, Imprimere);

    connect(Claudere, &QPushButton::clicked, this, &TAuxilia::ClaudereClick);
    connect(Imprimere, &QPushButton::clicked, this, &TAuxilia::ImprimereClick);
}

// The student reading the help is not scanning: the clock of the verse waits.
void TAuxilia::aperi()
{
    horologiumresumendum = dominus.clepsydraactiva();
    if (horologiumresumendum) {
        dominus.clepsydra(false);
        conatusintermissus = dominus.status().conatus;
    }
    show();
    raise();
    activateWindow();
}

// The paused clock goes on only for the attempt it was timing, and only while
// that attempt is still being marked: one judged meanwhile (or followed by a
// new verse) must not be timed out a second time.
void TAuxilia::ClaudereClick()
{
    hide();
    dominus.anteponere();
    if (horologiumresumendum && dominus.notans() && dominus.status().conatus == conatusintermissus)
        dominus.clepsydra(true);
}

void TAuxilia::ImprimereClick()
{
    const QString titulus = QString::fromLatin1(titulusoperis);
    std::unique_ptr<QPrinter> typographus = impressio::typographus(titulus);
    // Without a printer a bare one is handed over, and the printing says so in Latin.
    if (!typographus)
        typographus = std::make_unique<QPrinter>();
    QString error;
    if (!impressio::imprimetextum(*typographus, textusauxilii(), usus->font(), titulus, &error)) {
        QMessageBox nuntius(QMessageBox::Warning, QStringLiteral("Imprimere"), error, QMessageBox::NoButton, this);
        nuntius.addButton(QStringLiteral("Intellego"), QMessageBox::AcceptRole);
        nuntius.exec();
    }
}

// Escape does not close the window: "Claudere" and the close control do.
void TAuxilia::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
