// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The trainer as the toolkit's accessibility layer hands it to a screen
// reader: the words of the rows and cells, the grids' tables and texts, the
// events that announce each mark and the cursor, and the names of the other
// parts. Through the real main window, on the first verse of book VI.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <vector>

#ifdef ACCESSUS_ACTIVUS
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include "dialogi/Chrono.h"
#include "fenestra/Metrum1.h"
#include "dialogi/Metrum2.h"
#include "cancelli/cancelli.h"
#include "corpus.h"
#include "notae.h"
#include "dialogi/rotula.h"

namespace {

// What the accessibility layer was told, as a screen reader would hear it.
struct Eventus {
    QAccessible::Event genus;
    QString nomen;     // the name of the object the event is about
    QString insertum;  // for a text update, what came in
};
std::vector<Eventus> eventus;

void auscultator(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    Eventus ev{e->type(), i ? i->text(QAccessible::Name) : QString(), {}};
    if (e->type() == QAccessible::TextUpdated)
        ev.insertum = static_cast<QAccessibleTextUpdateEvent*>(e)->textInserted();
    eventus.push_back(ev);
}

bool audit(QAccessible::Event genus, const QString& nomen)
{
    for (const Eventus& e : eventus)
        if (e.genus == genus && e.nomen == nomen)
            return true;
    return false;
}

QString dictum()
{
    QStringList s;
    for (const Eventus& e : eventus)
        s << QString::number(int(e.genus), 16) + QLatin1Char(' ') + e.nomen;
    return s.join(QLatin1String("; "));
}

QAccessibleInterface* acc(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

QStringList cellae(QAccessibleInterface* ordo)
{
    QStringList s;
    for (int k = 0; k < ordo->childCount(); ++k)
        s << ordo->child(k)->text(QAccessible::Name);
    return s;
}

QString textus(QAccessibleInterface* ordo) { return ordo->textInterface()->text(0, -1); }

void preme(Cancelli* c, int p, Qt::MouseButton b = Qt::LeftButton)
{
    const int w = c->latitudocolumnae();
    QTest::mouseClick(c, b, {}, QPoint((p - 1) * w + w / 2, 10));
}

// The toolkit hands events on only while a reader listens; a test has none,
// and says that one does (through the platform's private interface).
bool activaaccessum()
{
#ifdef ACCESSUS_ACTIVUS
    if (QPlatformAccessibility* a = QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        a->setActive(true);
        return QAccessible::isActive();
    }
#endif
    return false;
}
bool activa = false;

} // namespace

class AccessusTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        activa = activaaccessum();
        if (!activa)
            qInfo("no private Qt headers at build time: the announcing events are not checked");
    }
    void init() { eventus.clear(); }

    // The four grids as tables of one row, through an exercise.
    void grids()
    {
        TScandor w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const auto& p = w.partes();
        QAccessibleInterface* notae = acc(p.scansiodiscipuli);
        QAccessibleInterface* versus = acc(p.hexamdiscipuli);
        QCOMPARE(notae->role(), QAccessible::Table);
        QCOMPARE(notae->text(QAccessible::Name), QStringLiteral("Notae discipuli"));
        QCOMPARE(versus->text(QAccessible::Name), QStringLiteral("Versus discipuli"));
        QCOMPARE(acc(p.scansiomagistri)->text(QAccessible::Name), QStringLiteral("Notae magistri"));
        QCOMPARE(acc(p.hexammagistri)->text(QAccessible::Name), QStringLiteral("Versus magistri"));
        QCOMPARE(notae->childCount(), 0);
        QAccessible::installUpdateHandler(auscultator);

        w.status().elige(scansio::corpus::versus(0));
        w.status().numerusversus = 0;
        w.incipeexercitium();
        QCOMPARE(notae->childCount(), 45);
        QCOMPARE(notae->tableInterface()->columnCount(), 45);
        QCOMPARE(notae->tableInterface()->rowCount(), 1);
        QCOMPARE(notae->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("littera i"));
        QCOMPARE(notae->tableInterface()->cellAt(0, 1)->tableCellInterface()->columnIndex(), 1);
        QCOMPARE(cellae(notae).mid(0, 5), (QStringList{"littera s", "littera i", "littera c", "spatium", "littera f"}));
        QCOMPARE(cellae(notae), cellae(versus));
        QCOMPARE(textus(versus), QStringLiteral("sic fatur lacrimans classique immitit habenas"));
        QCOMPARE(textus(notae), QStringLiteral("nihil notatum"));
        // a cell lies over its column, and the column under a point is that cell
        const QRect r = notae->child(6)->rect();
        QCOMPARE(r.topLeft(), p.scansiodiscipuli->mapToGlobal(QPoint(6 * p.scansiodiscipuli->latitudocolumnae(), 0)));
        QCOMPARE(notae->childAt(r.center().x(), r.center().y()), notae->child(6));
        QCOMPARE(notae->indexOfChild(notae->child(6)), 6);
        QCOMPARE(notae->child(6)->parent(), notae);
        QCOMPARE(notae->indexOfChild(versus->child(6)), -1); // the other row's cell is not this row's

        // the keyboard's column is the focused cell
        p.scansiodiscipuli->setFocus();
        QTRY_VERIFY(p.scansiodiscipuli->hasFocus());
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_Right); // the first key: the first vowel
        if (activa)
            QTRY_VERIFY2(audit(QAccessible::Focus, QStringLiteral("littera i")), qPrintable(dictum()));
        QCOMPARE(notae->focusChild(), notae->child(1));
        QVERIFY(notae->child(1)->state().focused);
        QVERIFY(!notae->child(2)->state().focused);
        QVERIFY(!versus->child(1)->state().focused); // the other row has no focus

        // each mark announced on its cell, in both rows, and in the row's text
        eventus.clear();
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_U);
        if (activa) {
            QTRY_VERIFY(audit(QAccessible::NameChanged, QStringLiteral("littera i, brevis")));
            int nominata = 0;
            for (const Eventus& e : eventus)
                nominata += e.genus == QAccessible::NameChanged ? 1 : 0;
            QCOMPARE(nominata, 2); // the cell of the marks and the cell of the verse, nothing else
            QVERIFY(audit(QAccessible::TextUpdated, QStringLiteral("Notae discipuli")));
        }
        QCOMPARE(textus(notae), QStringLiteral("i brevis"));
        QCOMPARE(cellae(versus)[1], QStringLiteral("littera i, brevis"));
        eventus.clear();
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_L);
        QCOMPARE(cellae(notae)[1], QStringLiteral("littera i, longa"));
        if (activa) {
            QTRY_VERIFY(audit(QAccessible::NameChanged, QStringLiteral("littera i, longa")));
            const auto textum = std::find_if(eventus.begin(), eventus.end(),
                [](const Eventus& e) { return e.genus == QAccessible::TextUpdated; });
            QVERIFY(textum != eventus.end());
            QCOMPARE(textum->insertum, QStringLiteral("longa")); // only what changed
        }
        // the cursor moves: the next cell takes the focus
        eventus.clear();
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_Right);
        QCOMPARE(notae->focusChild(), notae->child(2));
        if (activa)
            QTRY_VERIFY(audit(QAccessible::Focus, QStringLiteral("littera c")));

        // a foot bar after the i: both rows grow a cell and say so
        eventus.clear();
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_Left);
        QTest::keyClick(p.scansiodiscipuli, Qt::Key_B);
        if (activa) {
            QTRY_VERIFY(audit(QAccessible::ObjectReorder, QStringLiteral("Versus discipuli")));
            QVERIFY(audit(QAccessible::ObjectReorder, QStringLiteral("Notae discipuli")));
        }
        QCOMPARE(notae->childCount(), 46);
        QCOMPARE(cellae(notae)[2], QStringLiteral("linea pedis"));
        QCOMPARE(textus(versus), QStringLiteral("si, linea pedis, c fatur lacrimans classique immitit habenas"));
        // the e of classique elided (column 30 now), the caesura after lacrimans (21)
        preme(p.hexamdiscipuli, 30);
        preme(p.hexamdiscipuli, 21, Qt::RightButton);
        QCOMPARE(notae->childCount(), 47);
        QCOMPARE(cellae(versus)[30], QStringLiteral("littera elisa, e"));
        QCOMPARE(cellae(versus).mid(19, 4), (QStringList{"littera s", "caesura", "caesura", "littera c"}));
        QCOMPARE(textus(versus), QStringLiteral("si, linea pedis, c fatur lacrimans, caesura, classiqu immitit habenas"));
        QCOMPARE(textus(notae), QStringLiteral("i longa, linea pedis, caesura"));
        // cells of a row that shrinks are gone, and no stale one answers
        const QAccessible::Id ultima = QAccessible::uniqueId(notae->child(46));
        preme(p.hexamdiscipuli, 21, Qt::RightButton);
        QCOMPARE(notae->childCount(), 46);
        QCOMPARE(notae->child(46), nullptr);
        if (activa) // the cell that went is dropped once the change is told
            QTRY_COMPARE(QAccessible::accessibleInterface(ultima), nullptr);

        // the engine's rows after judging: every syllable with its quantity
        p.Laboravi->click();
        QAccessibleInterface* magistri = acc(p.scansiomagistri);
        QVERIFY(magistri->childCount() > 0);
        QCOMPARE(magistri->childCount(), int(w.status().notaemagistri.size()));
        const QStringList m = cellae(magistri);
        QVERIFY2(m.filter(QStringLiteral(", longa")).size() >= 6, qPrintable(m.join('|')));
        QVERIFY(m.filter(QStringLiteral(", brevis")).size() >= 2);
        QCOMPARE(m.front(), QStringLiteral("linea pedis"));
        QVERIFY(textus(acc(p.hexammagistri)).startsWith(QStringLiteral("linea pedis, sic fa, linea pedis")));
        QVERIFY(notae->state().disabled);
        QVERIFY(notae->child(0)->state().disabled);
        QAccessible::installUpdateHandler(nullptr);
        if (!activa)
            QSKIP("the rows were read, but the events that announce a change could not be heard here");
    }

    // Every part of the main window says what it is, also while it is empty.
    void nomina()
    {
        TScandor w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto& p = w.partes();
        const QStringList instrumenta{"Electio", "Alea", "Visus", "Vestigia", "Tempus", "Sonus", "Recita", "Auxilium",
            "Exitus"};
        const QList<QToolButton*> b{p.Eligere, p.Alea, p.Videre, p.Imprimere, p.Tempus, p.sonus, p.Recita, p.Auxilium,
            p.Exire};
        for (int k = 0; k < b.size(); ++k) {
            QCOMPARE(acc(b[k])->text(QAccessible::Name), instrumenta[k]);
            // a button that can be pressed offers the reader to press it
            QCOMPARE(acc(b[k])->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()),
                b[k]->isEnabled());
        }
        // a press from the reader is answered at once and done when the loop is free
        QSignalSpy pressus(p.Tempus, &QToolButton::clicked);
        acc(p.Tempus)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressus.count(), 0);
        QTRY_COMPARE(pressus.count(), 1);
        const QStringList tituli{"Conatus", "Prosodia emendata", "Pedes bene secreti", "Caesura recte posita"};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(acc(p.Status[std::size_t(k)])->text(QAccessible::Name), tituli[k]);
        QCOMPARE(acc(p.Chrono)->text(QAccessible::Name), QStringLiteral("Horologium"));
        QCOMPARE(acc(p.Numerus)->text(QAccessible::Name), QStringLiteral("Nuntius"));
        QCOMPARE(acc(p.Icones)->text(QAccessible::Name), QStringLiteral("Instrumenta"));

        QAccessible::installUpdateHandler(auscultator);
        w.status().elige(scansio::corpus::versus(899));
        w.status().numerusversus = 899;
        w.incipeexercitium();
        w.ClepsydraTimer();
        QCOMPARE(acc(p.Numerus)->text(QAccessible::Name), QStringLiteral("Nunc versum CM scandimus"));
        QCOMPARE(acc(p.Status[0])->text(QAccessible::Name), QStringLiteral("Conatus : I"));
        QCOMPARE(acc(p.Chrono)->text(QAccessible::Name), QStringLiteral("Horologium : LXXXIX"));
        QAccessible::installUpdateHandler(nullptr);
        p.Laboravi->click();
        QVERIFY(acc(p.Status[1])->text(QAccessible::Name).startsWith(QStringLiteral("Prosodia emendata")));
        if (!activa)
            QSKIP("the names were read, but the events that announce a change could not be heard here");
        // a panel that changes says so to a reader listening
        QVERIFY(audit(QAccessible::NameChanged, QStringLiteral("Conatus : I")));
        QVERIFY(audit(QAccessible::NameChanged, QStringLiteral("Horologium : LXXXIX")));
    }

    // The spinners: named for what they count, read as the numeral they show.
    void rotulae()
    {
        TScandor w;
        TScandor2 versus(w, &w);
        struct Casus {
            TRotula* r;
            const char* nomen;
            int valor;
            const char* numerus;
        };
        THorologium horologium(w, &w);
        for (const Casus& c : {Casus{versus.UpDown3, "Centeni", 500, "D"}, Casus{versus.UpDown2, "Deni", 90, "XC"},
                 Casus{versus.UpDown1, "Singuli", 4, "IV"}, Casus{horologium.UpDown2, "Centeni", 100, "C"},
                 Casus{horologium.UpDown1, "Deni", 40, "XL"}}) {
            c.r->setValue(c.valor);
            c.r->ostende();
            QAccessibleInterface* i = acc(c.r);
            QCOMPARE(i->role(), QAccessible::SpinBox);
            QCOMPARE(i->text(QAccessible::Name), QString::fromLatin1(c.nomen));
            QCOMPARE(i->text(QAccessible::Value), QString::fromLatin1(c.numerus));
            QCOMPARE(i->valueInterface()->currentValue().toInt(), c.valor);
            QCOMPARE(acc(c.r->editor())->text(QAccessible::Name), QString::fromLatin1(c.nomen));
        }
        QCOMPARE(acc(versus.Versus)->text(QAccessible::Name), QStringLiteral("Versus"));
        // nothing shown for nothing: the empty numeral of 0
        versus.UpDown1->setValue(0);
        versus.UpDown1->ostende();
        QCOMPARE(acc(versus.UpDown1)->text(QAccessible::Value), QString());
    }
};

QTEST_MAIN(AccessusTest)
#include "accessus_test.moc"
