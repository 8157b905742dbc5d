// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Recita as it comes out of the sound device: a private PulseAudio server with
// a null sink (pulse-fixture.sh) stands in for the speakers, parecord listens
// to its monitor, sox measures. The verse must sound for as long as its own
// samples, made whole and offline, sound; a recitation stopped must fall
// silent; and the syllables light up one after another, each once.
#include "auscultatio.h"
#include "sonus/recitator.h"
#include "sonus/sonus.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <string>

#include "liber.h"
#include "purgaversum.h"
#include "recitatio.h"
#include "vox/tympanum.h"
#include "vox/undae.h"
#include "vox/vox.h"

namespace {

exercitatio::Recitatio primus(int brevis)
{
    std::string v;
    scansio::purgaversum(scansio::liber(1).versus(0), v);
    return *exercitatio::recitatio(v, false, brevis);
}

} // namespace

class RecitatioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void heard_data();
    void heard();
    void cleanupTestCase();

private:
    QTemporaryDir tmp_;
    Sonus* sonus_ = nullptr;
    Recitator* recitator_ = nullptr;
};

void RecitatioTest::initTestCase()
{
    QVERIFY(tmp_.isValid());
    sonus_ = new Sonus(this);
    recitator_ = new Recitator(*sonus_, this);
}

// the recitator goes before the sound it plays through
void RecitatioTest::cleanupTestCase()
{
    delete recitator_;
    recitator_ = nullptr;
}

void RecitatioTest::heard_data()
{
    QTest::addColumn<bool>("tympanum");
    QTest::addColumn<int>("brevis");
    QTest::addColumn<int>("siste"); // ms after the click at which Recita is pressed again; 0: never

    QTest::newRow("the drum, whole") << true << 150 << 0;
    QTest::newRow("the voice, whole") << false << 200 << 0;
    // stopped in the second foot: sound ends there, not 2.5 s later
    QTest::newRow("the voice, stopped") << false << 200 << 1000;
}

void RecitatioTest::heard()
{
    QFETCH(bool, tympanum);
    QFETCH(int, brevis);
    QFETCH(int, siste);

    const exercitatio::Recitatio plan = primus(brevis);
    // what the verse sounds like, made whole and offline
    std::vector<std::int16_t> soni;
    if (tympanum) {
        soni = vox::tympanum(plan);
    } else {
        vox::Vox v;
        QVERIFY2(v.para(), v.error().c_str());
        soni = v.recita(plan);
    }
    const QString ipse = tmp_.filePath(QStringLiteral("ipse.wav"));
    std::string error;
    QVERIFY2(vox::scribeundam(ipse.toStdString(), soni, error), error.c_str());
    const double sonans = spatium(ipse, tmp_.filePath(QStringLiteral("ipse-sonans.wav")));
    QVERIFY(sonans > 0);

    Auscultator auris(tmp_.filePath(QStringLiteral("auditum.wav")));
    QString e;
    QVERIFY2(auris.incipe(&e), qPrintable(e));

    QSignalSpy lucet(recitator_, &Recitator::syllaba);
    QSignalSpy finis(recitator_, &Recitator::finis);
    QElapsedTimer horologium;
    const double ante = auris.recordatum(); // where in the recording the click falls
    horologium.start();
    recitator_->recita(plan, tympanum);
    const qint64 reditus = horologium.elapsed();
    QVERIFY(recitator_->recitans());
    if (siste > 0)
        QTimer::singleShot(siste, Qt::PreciseTimer, recitator_, [this] { recitator_->desine(); });
    QTRY_COMPARE_WITH_TIMEOUT(finis.count(), 1, plan.duratio() + 3000);
    QVERIFY(!recitator_->recitans());
    const qint64 finitum = horologium.elapsed();
    QTest::qWait(700); // the last sound's way through the server
    QVERIFY2(auris.desine(&e), qPrintable(e));
    QVERIFY(sonus_->primisoni().has_value());

    // each syllable lit once, in order, then none
    std::vector<int> ordo;
    for (const auto& a : lucet)
        ordo.push_back(a.at(0).toInt());
    QVERIFY(!ordo.empty());
    QCOMPARE(ordo.back(), -1);
    ordo.pop_back();
    const int lucentes = siste > 0 ? static_cast<int>(ordo.size()) : static_cast<int>(plan.syllabae.size());
    QCOMPARE(static_cast<int>(ordo.size()), lucentes);
    for (int i = 0; i < lucentes; ++i)
        QCOMPARE(ordo[static_cast<std::size_t>(i)], i);

    const double expectatum = siste > 0 ? static_cast<double>(finitum - reditus) / 1000.0 : sonans;
    const double a = apex(auris.file());
    const double s = spatium(auris.file(), tmp_.filePath(QStringLiteral("auditum-sonans.wav")));
    // how long after the click the verse is heard (the recording's own
    // clock, to within parecord's blocks of a few tens of ms): reported
    const double mora = initium(auris.file(), tmp_.filePath(QStringLiteral("auditum-initium.wav")))
        - initium(ipse, tmp_.filePath(QStringLiteral("ipse-initium.wav"))) - ante;
    qInfo("click returned after %lld ms; heard about %.0f ms after it; peak %.2f, sounded %.3f s, expected about %.3f s",
        reditus, mora * 1000, a, s, expectatum);
    QVERIFY2(a > 0.1, qPrintable(QStringLiteral("peak %1: nothing came out").arg(a)));
    // what this must catch: a verse cut short, played twice, or not stopped
    // (each a second or more); the server's tenth of a second is allowed for
    QVERIFY2(std::abs(s - expectatum) <= 0.25,
             qPrintable(QStringLiteral("sounded %1 s, expected %2 s").arg(s).arg(expectatum)));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const QString causa = causaOmittendi(); !causa.isEmpty()) {
        std::printf("SKIPPED: %s\n", qPrintable(causa));
        return 77;
    }
    RecitatioTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "recitatio_test.moc"
