// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fenestra/Metrum1.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "cancelli/accessus.h"
#include "cancelli/cancelli.h"
#include "cancelli/visus.h"
#include "collatio.h"
#include "commentor.h"
#include "communia/nuntius.h"
#include "communia/typi.h"
#include "historia/conatus.h"
#include "horologium.h"
#include "iudicium.h"
#include "memoria/memoria.h"
#include "numerusromanus.h"
#include "pictura.h"
#include "sonus/recitator.h"
#include "sortitio.h"
#include "vestigia.h"

namespace {

using typi::sansserif;

constexpr int latitudoclientis = 632;
constexpr int altitudoclientis = 407;
// The four grids are 610 pixels wide and 30 high. The rows drawn in them are
// 24 pixels high, but the student's marks take all 30: the short mark sits
// lower than the long one.
constexpr int latitudocancellorum = 610;
constexpr int altitudocancellorum = 30;
constexpr int altitudonotarum = 30;
constexpr int altitudoordinis = 24;

} // namespace

void TScandor::potestas(std::initializer_list<QObject*> res, bool enabled)
{
    for (QObject* o : res)
        o->setProperty("enabled", enabled);
}

TScandor::TScandor(QWidget* parent) : QMainWindow(parent)
{
    FormCreate();
}

// The log view reads the log, which goes with the window's members before
// the window's children: so the view goes first, by hand; and before it the
// recitation, which lights the view's cells.
TScandor::~TScandor()
{
    recitator_.reset();
    delete p_.OmnesScansi;
}

void TScandor::FormCreate()
{
    // The engine's tables are constant data; the exercise record was made
    // with the values of a new run.
    // the caption is the book's title, known without reading the book
    const auto& tituli = scansio::descriptio(opus_).tituli;
    setWindowTitle(QString::fromLatin1(tituli[static_cast<std::size_t>(numeruslibri_ - 1)]));
    setWindowIcon(QIcon(QStringLiteral(":/picturae/hicolor/48x48/apps/la.scandor.Scandor.png")));
    setFont(sansserif(11));
    creapartes();
    creamenum();
    memoria_ = std::make_unique<Memoria>(*this, status_);
    connect(memoria_.get(), &Memoria::deleta, this, [this] { exercitatio_.reset(); });
    nomina();

    // the grids, Laboravi and the announcement wait for an exercise
    for (auto* c : {p_.scansiodiscipuli, p_.hexamdiscipuli, p_.scansiomagistri, p_.hexammagistri}) {
        c->setEnabled(false);
        c->hide();
    }
    p_.Laboravi->setEnabled(false);
    p_.Laboravi->hide();
    p_.Numerus->setEnabled(false);
    p_.Numerus->hide();
    potestas({p_.Imprimere1, p_.Imprimere, p_.Videre1, p_.Videre, p_.VestigiaPDF1}, false);
    ponerecitationem(false); // until a verse is judged or chosen in the log

    const int menum = menuBar()->sizeHint().height();
    setFixedSize(latitudoclientis, altitudoclientis + menum);
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
}

void TScandor::creapartes()
{
    accessus::instrue(); // a screen reader reads the grids cell by cell
    auto* area = new QWidget(this);
    area->setFixedSize(latitudoclientis, altitudoclientis);
    setCentralWidget(area);

    p_.Icones = new QFrame(area);
    p_.Icones->setGeometry(0, 0, latitudoclientis, 61);
    p_.Icones->setFrameShape(QFrame::Panel);
    p_.Icones->setFrameShadow(QFrame::Raised);

    auto instrumentum = [&](const char* titulus, const char* pictura, int sinistra) {
        auto* b = new QToolButton(p_.Icones);
        b->setText(QString::fromLatin1(titulus));
        // crisp at every scale, also after a move to a screen of another density
        b->setIcon(::pictura(QLatin1String(pictura)));
        b->setIconSize(QSize(28, 28));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFont(sansserif(11));
        b->setGeometry(sinistra, 3, 51, 55);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    p_.Eligere = instrumentum("Electio", "electio", 4);
    p_.Alea = instrumentum("Alea", "alea", 56);
    p_.Videre = instrumentum("Visus", "visus", 108);
    p_.Imprimere = instrumentum("Vestigia", "vestigia", 160);
    p_.Tempus = instrumentum("Tempus", "tempus", 212);
    p_.sonus = instrumentum("Sonus", "sonus", 264);
    p_.sonus->setEnabled(false);
    p_.Auxilium = instrumentum("Auxilium", "auxilium", 316);
    p_.Exire = instrumentum("Exitus", "exitus", 384);

    p_.Chrono = new QLabel(p_.Icones);
    p_.Chrono->setGeometry(444, 12, 177, 41);
    p_.Chrono->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p_.Chrono->setLineWidth(2);
    p_.Chrono->setAlignment(Qt::AlignCenter);
    p_.Chrono->setFont(typi::serif(19));
    p_.Chrono->setStyleSheet(QStringLiteral("color: #ff0000;"));

    p_.Numerus = new QLabel(area);
    p_.Numerus->setGeometry(160, 80, 313, 37);
    p_.Numerus->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p_.Numerus->setLineWidth(2);
    p_.Numerus->setAlignment(Qt::AlignCenter);
    p_.Numerus->setFont(sansserif(13, true));
    p_.Numerus->setAutoFillBackground(true);
    p_.Numerus->setStyleSheet(QStringLiteral("background: #ffffff; color: #0000ff;"));

    auto cancelli = [&](Cancelli::Genus g, int supra, int altitudo) {
        auto* c = new Cancelli(g, altitudo, area);
        c->setGeometry(11, supra, latitudocancellorum, altitudocancellorum);
        return c;
    };
    p_.scansiodiscipuli = cancelli(Cancelli::Genus::notaediscipuli, 133, altitudonotarum);
    p_.hexamdiscipuli = cancelli(Cancelli::Genus::versusdiscipuli, 161, altitudoordinis);
    p_.scansiomagistri = cancelli(Cancelli::Genus::notaemagistri, 217, altitudoordinis);
    p_.hexammagistri = cancelli(Cancelli::Genus::versusmagistri, 241, altitudoordinis);
    connect(p_.scansiodiscipuli, &Cancelli::remissio, this, &TScandor::scansiodiscipuliMouseUp);
    connect(p_.hexamdiscipuli, &Cancelli::remissio, this, &TScandor::hexamdiscipuliMouseUp);
    connect(p_.scansiodiscipuli, &Cancelli::clavis, this, &TScandor::scansiodiscipuliKeyPress);
    connect(p_.hexamdiscipuli, &Cancelli::clavis, this, &TScandor::hexamdiscipuliKeyPress);

    auto globulus = [&](const char* titulus) {
        auto* b = new QPushButton(QString::fromLatin1(titulus), area);
        b->setGeometry(508, 308, 100, 32);
        b->setFont(typi::serif(16, true));
        b->setStyleSheet(QStringLiteral("color: #000000;"));
        b->setEnabled(false);
        b->hide();
        return b;
    };
    p_.Laboravi = globulus("Laboravi");
    p_.Pergisne = globulus("Vt pergas");
    // Recita: beside them, shown only while there is a verse to read aloud
    // (the log view, when open, covers it: the menu and Ctrl+R reach it there)
    p_.Recita = new QToolButton(area);
    p_.Recita->setText(QStringLiteral("Recita"));
    p_.Recita->setIcon(::pictura(QLatin1String("recita")));
    p_.Recita->setIconSize(QSize(20, 20));
    p_.Recita->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    p_.Recita->setFont(typi::serif(16, true));
    p_.Recita->setGeometry(396, 308, 100, 32);
    p_.Recita->setCheckable(true); // down while it recites
    p_.Recita->setToolTip(QStringLiteral("Recita (Ctrl+R)"));
    p_.Recita->setEnabled(false);
    p_.Recita->hide();
    // Enter presses neither; Tab and Space reach both, and each has a key of its own
    p_.Laboravi->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    p_.Laboravi->setToolTip(QStringLiteral("Laboravi (Ctrl+L)"));
    p_.Pergisne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    p_.Pergisne->setToolTip(QStringLiteral("Vt pergas (Ctrl+P)"));
    setTabOrder(p_.scansiodiscipuli, p_.hexamdiscipuli);
    setTabOrder(p_.hexamdiscipuli, p_.Laboravi);
    setTabOrder(p_.Laboravi, p_.Pergisne);
    connect(p_.Laboravi, &QPushButton::clicked, this, &TScandor::LaboraviClick);
    connect(p_.Pergisne, &QPushButton::clicked, this, &TScandor::PergisneClick);

    auto* status = new QWidget(area);
    status->setGeometry(1, 377, 630, 30);
    // the four widths fill the bar's 630 pixels exactly: no room between panels
    auto* ordo = new QHBoxLayout(status);
    ordo->setContentsMargins(0, 2, 0, 2);
    ordo->setSpacing(0);
    const int latitudines[4] = {120, 170, 170, 170};
    for (int k = 0; k < 4; ++k) {
        auto* l = new QLabel(status);
        l->setFixedWidth(latitudines[k]);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p_.Status[static_cast<std::size_t>(k)] = l;
        ordo->addWidget(l);
    }
    ordo->addStretch();

    p_.OmnesScansi = new Visus(acta_, area);
    p_.OmnesScansi->setGeometry(4, 68, 625, 305);
    p_.OmnesScansi->hide();
    connect(p_.OmnesScansi, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) { eligeactum(i.row()); });

    recitator_ = std::make_unique<Recitator>(sonus_);
    connect(recitator_.get(), &Recitator::syllaba, this, &TScandor::sonatsyllaba);
    connect(recitator_.get(), &Recitator::finis, this, &TScandor::desinerecitationem);

    p_.Clepsydra = new QTimer(this);
    p_.Clepsydra->setInterval(1000);
    connect(p_.Clepsydra, &QTimer::timeout, this, &TScandor::ClepsydraTimer);
    p_.commentor = new QTimer(this);
    p_.commentor->setInterval(status_.periodusmonendi);
    connect(p_.commentor, &QTimer::timeout, this, &TScandor::commentorTimer);

    connect(p_.Eligere, &QToolButton::clicked, this, &TScandor::Versumeligere1Click);
    connect(p_.Alea, &QToolButton::clicked, this, &TScandor::Versumsortiri1Click);
    connect(p_.Videre, &QToolButton::clicked, this, &TScandor::Videre1Click);
    connect(p_.Imprimere, &QToolButton::clicked, this, &TScandor::Imprimere1Click);
    connect(p_.Tempus, &QToolButton::clicked, this, &TScandor::Tempus1Click);
    connect(p_.sonus, &QToolButton::clicked, this, &TScandor::sonusClick);
    connect(p_.Recita, &QToolButton::clicked, this, &TScandor::Recita1Click);
    connect(p_.Auxilium, &QToolButton::clicked, this, &TScandor::Murisusus1Click);
    connect(p_.Exire, &QToolButton::clicked, this, &QWidget::close);
}

void TScandor::creamenum()
{
    auto actio = [&](QMenu* m, const char* titulus, void (TScandor::*f)()) {
        QAction* a = m->addAction(QString::fromLatin1(titulus));
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    QMenu* scansio = menuBar()->addMenu(QStringLiteral("&Scansio"));
    p_.Versumeligere1 = actio(scansio, "Versum &eligere", &TScandor::Versumeligere1Click);
    p_.Versumsortiri1 = actio(scansio, "Versum &sortiri", &TScandor::Versumsortiri1Click);
    p_.Exercitatio1 = actio(scansio, "Exer&citatio", &TScandor::Exercitatio1Click);
    p_.Exercitatio1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    p_.Recita1 = actio(scansio, "&Recita", &TScandor::Recita1Click);
    p_.Recita1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    p_.VestigiaPDF1 = actio(scansio, "Vestigia in plicam P&DF ...", &TScandor::VestigiaPDF1Click);
    p_.Exire1 = actio(scansio, "E&xire", &TScandor::Exire1Click); // the e is "Versum eligere"'s
    // one submenu for each work, its books by their numerals and captions;
    // one book of all of them is checked
    QMenu* libri = menuBar()->addMenu(QStringLiteral("&Liber"));
    auto* grex = new QActionGroup(this);
    const char* signa[scansio::numerusoperum] = {"&Aeneis", "&Metamorphoses", "Am&ores"};
    for (const scansio::Opus opus : scansio::opera) {
        const scansio::DescriptioOperis& d = scansio::descriptio(opus);
        QMenu* sub = libri->addMenu(QString::fromLatin1(signa[static_cast<std::size_t>(opus)]));
        auto& actiones = p_.Opera[static_cast<std::size_t>(opus)];
        for (int n = 1; n <= d.libri; ++n) {
            const auto t = d.tituli[static_cast<std::size_t>(n - 1)];
            QAction* a = sub->addAction(QString::fromLatin1(numerusromanus(n)) + QStringLiteral(". ") + QString::fromLatin1(t));
            a->setCheckable(true);
            a->setChecked(opus == opus_ && n == numeruslibri_);
            grex->addAction(a);
            connect(a, &QAction::triggered, this, [this, opus, n] { eligelibrum(opus, n); });
            actiones.push_back(a);
        }
    }
    std::copy_n(p_.Opera[static_cast<std::size_t>(scansio::Opus::aeneis)].begin(), p_.Libri.size(), p_.Libri.begin());
    libri->addSeparator();
    p_.Textumaperire1 = actio(libri, "&Textum aperire ...", &TScandor::Textumaperire1Click);
    libri->addSeparator();
    p_.Pensumaperire1 = actio(libri, "&Pensum aperire ...", &TScandor::Pensumaperire1Click);
    p_.PensumAP1 = actio(libri, "Pensum AP &Latinum", &TScandor::PensumAP1Click);
    p_.PensumAP1->setCheckable(true);
    p_.Pensumomittere1 = actio(libri, "Pensum om&ittere", &TScandor::Pensumomittere1Click);
    p_.Pensumomittere1->setEnabled(false);
    QMenu* optiones = menuBar()->addMenu(QStringLiteral("&Optiones"));
    p_.Tempus1 = actio(optiones, "&Tempus", &TScandor::Tempus1Click);
    p_.Tempus1->setCheckable(true);
    p_.Tempus1->setChecked(true);
    p_.Sonus1 = actio(optiones, "So&nus", &TScandor::sonusClick);
    p_.Sonus1->setCheckable(true);
    p_.Doctior1 = actio(optiones, "Machina &doctior", &TScandor::Doctior1Click);
    p_.Doctior1->setCheckable(true);
    p_.Tympanum1 = actio(optiones, "T&ympanum", &TScandor::Tympanum1Click);
    p_.Tympanum1->setCheckable(true);
    // Recita's tempo, by how many shorts sound in a second
    QMenu* celeritas = optiones->addMenu(QStringLiteral("&Celeritas recitandi"));
    p_.Celeritas = new QActionGroup(this);
    const struct {
        const char* titulus;
        int brevis;
    } gradus[] = {{"&Tarde : II breves in secundo", 500}, {"&Lente : III breves in secundo", 333},
        {"&Modice : IV breves in secundo", 250}, {"&Celeriter : V breves in secundo", 200},
        {"&Velociter : VI breves in secundo", 167}};
    for (const auto& g : gradus) {
        QAction* a = celeritas->addAction(QString::fromLatin1(g.titulus));
        a->setCheckable(true);
        a->setData(g.brevis);
        a->setChecked(g.brevis == brevis_);
        p_.Celeritas->addAction(a);
        connect(a, &QAction::triggered, this, [this, b = g.brevis] { ponebrevem(b); });
    }
    // Alea's level: every level, or exactly one
    QMenu* gradusmenum = optiones->addMenu(QStringLiteral("&Gradus"));
    auto* gradusgrex = new QActionGroup(this);
    for (int g = 0; g <= exercitatio::gradusmaximus; ++g) {
        QAction* a = gradusmenum->addAction(g == 0 ? QStringLiteral("&omnes") : QString::fromLatin1(numerusromanus(g)));
        a->setCheckable(true);
        a->setChecked(g == gradus_);
        gradusgrex->addAction(a);
        connect(a, &QAction::triggered, this, [this, g] { eligegradum(g); });
        p_.Gradus[static_cast<std::size_t>(g)] = a;
    }
    p_.Videre1 = actio(optiones, "&Videre", &TScandor::Videre1Click);
    p_.Imprimere1 = actio(optiones, "&Imprimere", &TScandor::Imprimere1Click);
    QMenu* auxilium = menuBar()->addMenu(QStringLiteral("&Auxilium"));
    p_.Murisusus1 = actio(auxilium, "&Muris usus", &TScandor::Murisusus1Click);
    p_.De1 = actio(auxilium, "&De ...", &TScandor::De1Click);
}

// ---- choosing a verse and starting the exercise

void TScandor::Versumeligere1Click()
{
    exercens_ = false;
    emit rogaversum();
}

void TScandor::incipeexercitium()
{
    desinerecitationem();
    recitanda_.reset();
    actum_ = -1;
    ponerecitationem(false);
    p_.Numerus->setText(QStringLiteral("Nunc versum ") + QString::fromUtf8(numerusromanus(status_.numerusversus + 1))
        + QStringLiteral(" scandimus"));
    status_.incipe();
    scribestatum();
    potestaselectionis(false);
    potestas({p_.Tempus1, p_.Tempus, p_.Imprimere1, p_.Imprimere, p_.Videre1, p_.Videre, p_.VestigiaPDF1}, false);
    p_.OmnesScansi->setEnabled(false);
    p_.OmnesScansi->hide();
    p_.Laboravi->setEnabled(true);
    p_.Laboravi->show();
    p_.Numerus->setEnabled(true);
    p_.Numerus->show();
    const int n = static_cast<int>(status_.versusdiscipuli.size());
    p_.hexamdiscipuli->ponecolumnas(n);
    p_.scansiodiscipuli->ponecolumnas(n);
    for (auto* c : {p_.scansiodiscipuli, p_.hexamdiscipuli, p_.scansiomagistri, p_.hexammagistri}) {
        c->poneiudicia({});
        c->ponerationes({});
    }
    for (auto* c : {p_.scansiodiscipuli, p_.hexamdiscipuli}) {
        c->setEnabled(true);
        c->show();
        c->ponecursorem(0); // until the first click or key
    }
    p_.scansiodiscipuli->pinge(status_.notaediscipuli);
    p_.hexamdiscipuli->pinge(status_.versusdiscipuli);
    // the keys mark at once, however the exercise was started (a menu by
    // its letters, the verse dialog): the window's focus goes to the marks,
    // and comes back to them when the window is active again
    p_.scansiodiscipuli->setFocus(Qt::OtherFocusReason);
    if (status_.horologiumvolo)
        p_.Clepsydra->start();
    else
        p_.Clepsydra->stop();
    p_.Tempus->setEnabled(status_.horologiumvolo);
    memoria_->incipit();
}

// ---- judging

void TScandor::LaboraviClick()
{
    p_.scansiodiscipuli->setEnabled(false);
    p_.hexamdiscipuli->setEnabled(false);
    p_.Laboravi->setEnabled(false);
    p_.Laboravi->hide();
    p_.Clepsydra->stop();
    p_.Chrono->clear();
    iudicatum(exercitatio::laboravi(status_, acta_));
}

void TScandor::ClepsydraTimer()
{
    const exercitatio::Ictus i = exercitatio::clepsydratimer(status_);
    if (i.chrono)
        p_.Chrono->setText(QString::fromLatin1(*i.chrono));
    if (i.carillon)
        sona(exercitatio::Clip::carillon); // the chime rings also with the sound off
    if (!i.tempusexactum)
        return;
    p_.Clepsydra->stop();
    p_.Chrono->clear();
    p_.Laboravi->setEnabled(false);
    p_.Laboravi->hide();
    p_.scansiodiscipuli->setEnabled(false);
    p_.hexamdiscipuli->setEnabled(false);
    iudicatum(exercitatio::tempusexactum(status_, acta_));
}

void TScandor::iudicatum(const exercitatio::Consilium& c)
{
    collatio_ = exercitatio::confer(status_);
    // kept on disk before anything is shown; the drill learns of it too
    if (const auto k = memoria_->iudicatum(c, origo()); k && exercitatio_) {
        exercitatio_->adde(historia::adexercitationem(*k));
        scribestatum();
    }
    if (c.commenta) {
        p_.commentor->setInterval(status_.periodusmonendi);
        p_.commentor->start();
    }
    scribenumeros();
    explicaiudicium(c.explica);
    if (c.revela)
        revelamagistrum();
    if (c.inscribe)
        p_.OmnesScansi->adscribe();
    if (c.pergisne) {
        p_.Pergisne->setEnabled(true);
        p_.Pergisne->show();
    }
    paraterecitationem();
}

void TScandor::scribenumeros()
{
    p_.Status[1]->setText(QString::fromUtf8(exercitatio::textusprosodiae(status_)));
    p_.Status[2]->setText(QString::fromUtf8(exercitatio::textuspedum(status_)));
    p_.Status[3]->setText(QString::fromUtf8(exercitatio::textuscaesurae(status_)));
}

void TScandor::revelamagistrum()
{
    const int n = static_cast<int>(status_.versusmagistri.size());
    for (auto* c : {p_.scansiomagistri, p_.hexammagistri}) {
        c->show();
        c->ponecolumnas(n);
    }
    // where the engine's mark contradicts the metre, both values, as on the last syllable
    const std::string notae = exercitatio::notaeostensae(collatio_.magister);
    p_.scansiomagistri->pinge(notae.size() == status_.notaemagistri.size() ? notae : status_.notaemagistri);
    p_.hexammagistri->pinge(status_.versusmagistri);
}

void TScandor::commentorTimer()
{
    const exercitatio::Gradus g = exercitatio::commentortimer(status_);
    if (g.clip)
        sona(*g.clip);
    if (g.finis) {
        p_.commentor->stop();
        p_.Pergisne->setEnabled(true);
        p_.Pergisne->show();
    } else if (p_.commentor->interval() != g.periodus) {
        p_.commentor->setInterval(g.periodus);
    }
}

void TScandor::PergisneClick()
{
    desinerecitationem();
    recitanda_.reset();
    ponerecitationem(false);
    p_.Pergisne->setEnabled(false);
    p_.Pergisne->hide();
    p_.Numerus->setEnabled(false);
    p_.Numerus->hide();
    p_.Numerus->clear();
    for (auto* c : {p_.scansiodiscipuli, p_.hexamdiscipuli, p_.scansiomagistri, p_.hexammagistri}) {
        c->setEnabled(false);
        c->hide();
    }
    potestaselectionis(true);
    p_.Tempus1->setEnabled(true);
    p_.Tempus->setEnabled(status_.horologiumvolo);
    if (!acta_.vacua())
        potestas({p_.Imprimere1, p_.Imprimere, p_.Videre1, p_.Videre, p_.VestigiaPDF1}, true);
    status_.pergisne();
    p_.commentor->setInterval(status_.periodusmonendi);
}

// ---- the log

void TScandor::Videre1Click()
{
    if (acta_.vacua())
        return;
    p_.OmnesScansi->setEnabled(true);
    p_.OmnesScansi->show();
    p_.OmnesScansi->raise();
    p_.OmnesScansi->setFocus(Qt::OtherFocusReason); // its keys scroll it
    p_.OmnesScansi->repaint();
}

// Without a printer the message offers the PDF: what it saves is the log as
// the printout left it, its closing lines already appended.
void TScandor::Imprimere1Click()
{
    vestigia::imprime(acta_, status_.conatus, this, [this] { vestigia::serva(acta_, status_.conatus, false, this); });
}

void TScandor::VestigiaPDF1Click()
{
    if (!acta_.vacua())
        vestigia::serva(acta_, status_.conatus, true, this);
}

// ---- settings, help, the end

void TScandor::Tempus1Click()
{
    p_.Tempus1->setChecked(status_.horologiumvolo); // the check mark follows the dialog, not the click
    emit rogahorologium();
}

void TScandor::sonusClick()
{
    status_.sonusvolo = !status_.sonusvolo;
    p_.Sonus1->setChecked(status_.sonusvolo);
    p_.sonus->setEnabled(status_.sonusvolo);
    servapraeferentias();
}

// With the option on, every verse is read lexicon first: the lexicon and its
// lists decide syllables and natural lengths before the rules, a synizesis,
// a consonantal i or u, a spondaic fifth foot and a hypermetric last syllable
// included; the verse dialog, the random draw and a teacher's text scan so.
// The exercise on the board keeps the scansion it was chosen with.
void TScandor::Doctior1Click()
{
    status_.doctior = p_.Doctior1->isChecked();
    exercitatio_.reset(); // the levels are those of the verses as read now
    servapraeferentias();
}

void TScandor::Murisusus1Click() { emit rogaauxilium(); }

void TScandor::De1Click() { emit rogade(); }

void TScandor::Exire1Click() { close(); }

// Every way out comes here: Exire, the menu item, the close control, the
// window manager's keys, the program told to quit. Judged attempts that wait
// in memory for the history keep the window open until the student has
// chosen what becomes of them.
void TScandor::closeEvent(QCloseEvent* event)
{
    if (!memoria_->dimitte()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// ---- what the dialogs use

bool TScandor::sona(exercitatio::Clip clip) { return sonus_.sona(clip); }

// The clock dialog has set the record's clock: the controls follow, and the setting is kept.
void TScandor::ponehorologium(bool volo)
{
    p_.Tempus->setEnabled(volo);
    p_.Tempus1->setChecked(volo);
    servapraeferentias();
}

bool TScandor::clepsydraactiva() const { return p_.Clepsydra->isActive(); }

void TScandor::clepsydra(bool activa)
{
    if (activa)
        p_.Clepsydra->start();
    else
        p_.Clepsydra->stop();
}

bool TScandor::notans() const { return status_.condicio == exercitatio::Condicio::notans; }

void TScandor::anteponere()
{
    raise();
    activateWindow();
    repaint();
}
