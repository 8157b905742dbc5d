// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's table read back by a CSV reader that is not ours: Python's
// csv module, which follows RFC 4180 as spreadsheets do.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "adiumenta.h"
#include "historia/tabula.h"

namespace {

// Debian's own interpreter: another python3 first on the PATH may lack nothing
// we need, but this one is the one the package list names.
QString python()
{
    // Falls back to whatever python3 the PATH finds when the system interpreter is not there, so
    // the test still runs on other systems.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

// The rows of a CSV file as Python's csv module reads them (UTF-8), as JSON.
QJsonArray legecsv(const QString& via)
{
    QProcess p;
    // The script gets the file's path as sys.argv[1]; newline='' hands line ends to the csv
    // module, so a CR or LF inside a quoted field stays part of that field, and strict=True makes
    // a badly quoted field raise, ending Python with a non-zero exit code.
    p.start(python(), {QStringLiteral("-c"),
                          QStringLiteral("import csv, json, sys\n"
                                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                         "    json.dump(list(csv.reader(f, strict=True)), sys.stdout)\n"),
                          via});
    // On a timeout of 30 seconds, a failed start or a Python error, the error text is logged and
    // an empty array returned, so the caller's row count check fails instead of reading garbage.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        qWarning() << p.readAllStandardError();
        return {};
    }
    // Output that is not a JSON array also yields an empty array.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

} // namespace

class TabulaTest : public QObject {
    Q_OBJECT

private slots:
    void theTableReadsBackFieldForField()
    {
        historia::Conatus a = adiumenta::conatusprimus();
        // Two errata, which the table must join as genus:codex pairs separated by one space
        // (checked below).
        a.errata = {{QStringLiteral("prosodia"), QStringLiteral("positio")}, {QStringLiteral("caesura"), QStringLiteral("penthemimeres")}};
        // typed verses can hold what a spreadsheet trips over
        historia::Conatus b = adiumenta::conatus(QStringLiteral("arma, virumque \"cano\", Troiae"));
        // A bare LF and a CRLF inside one field: both must come back unchanged, which only quoting
        // allows.
        b.versusdiscipuli = QStringLiteral("prima linea\nsecunda linea\r\ntertia");
        // Blanks at both ends must survive, so the field has to be quoted rather than trimmed by a
        // reader.
        b.notaediscipuli = QStringLiteral("  _ U  ");
        b.modus = historia::Modus::tempus;
        b.vexilla[0] = true;
        b.secundae = 92;
        // A verse of nothing but quote characters and a teacher's verse that is a lone comma, the
        // two cases that most easily shift columns.
        historia::Conatus c = adiumenta::conatus(QStringLiteral("\"\""));
        c.versusmagistri = QStringLiteral(",");
        const QList<historia::Conatus> conatus{a, b, c};

        QTemporaryDir dir;
        const QString via = dir.filePath(QStringLiteral("historia.csv"));
        QFile f(via);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(historia::tabula(conatus));
        f.close();

        const QJsonArray r = legecsv(via);
        // One header row plus one row per attempt: 1 + 3 = 4.
        QCOMPARE(r.size(), 4);
        QStringList caput;
        for (const auto v : r[0].toArray())
            caput << v.toString();
        QCOMPARE(caput, historia::caput());
        // Eight fixed columns, then one per verdict flag, then three more; the flag loop below
        // relies on the flags starting at index 8.
        QCOMPARE(caput.size(), 8 + exercitatio::numerusvexillorum + 3);
        for (qsizetype k = 0; k < conatus.size(); ++k) {
            const QJsonArray o = r[k + 1].toArray();
            const historia::Conatus& x = conatus[k];
            QCOMPARE(o.size(), caput.size());
            // Fields are found by their header name, so apart from the flags this check does not
            // depend on column order.
            const auto campus = [&](const char* nomen) { return o[caput.indexOf(QLatin1String(nomen))].toString(); };
            QCOMPARE(campus("tempus"), historia::tempusiso(x.tempus));
            QCOMPARE(campus("numerus"), QString::number(x.numerus));
            QCOMPARE(campus("versus"), x.versus);
            QCOMPARE(campus("notaediscipuli"), x.notaediscipuli);
            QCOMPARE(campus("versusdiscipuli"), x.versusdiscipuli);
            QCOMPARE(campus("notaemagistri"), x.notaemagistri);
            QCOMPARE(campus("versusmagistri"), x.versusmagistri);
            for (std::size_t v = 0; v < exercitatio::numerusvexillorum; ++v)
                QCOMPARE(o[8 + qsizetype(v)].toString(), x.vexilla[v] ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(campus("secundae"), QString::number(x.secundae));
            QCOMPARE(campus("modus"), historia::nomen(x.modus));
        }
        QCOMPARE(r[1].toArray()[caput.indexOf(QStringLiteral("errata"))].toString(),
            QStringLiteral("prosodia:positio caesura:penthemimeres"));
        QCOMPARE(r[1].toArray()[caput.indexOf(QStringLiteral("prosodiamala"))].toString(), QStringLiteral("1"));
    }

    void fieldsAreQuotedOnlyWhenTheyMustBe_data()
    {
        QTest::addColumn<QString>("textus");
        QTest::addColumn<QString>("campus");
        // A field is quoted only when it holds a comma, a quote, a CR, an LF or a leading blank;
        // inner quotes are doubled, so "cano" in quotes becomes three quotes on each side.
        QTest::newRow("plain") << "arma virumque" << "arma virumque";
        QTest::newRow("comma") << "arma, virum" << "\"arma, virum\"";
        QTest::newRow("quote") << "\"cano\"" << "\"\"\"cano\"\"\"";
        QTest::newRow("line break") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("leading blank") << " _ U" << "\" _ U\"";
        // An empty field stays empty, without a pair of quotes.
        QTest::newRow("empty") << "" << "";
    }

    void fieldsAreQuotedOnlyWhenTheyMustBe()
    {
        QFETCH(QString, textus);
        QFETCH(QString, campus);
        QCOMPARE(historia::campus(textus), campus);
    }

    void rowsEndInCrLfAndTheTextIsUtf8()
    {
        // A non-ASCII Latin-1 character must appear in the output as its two UTF-8 bytes.
        const QByteArray t = historia::tabula({adiumenta::conatus(QString::fromLatin1("po\xebta"))});
        QVERIFY(t.contains("po\xc3\xabta"));
        // Exactly two CRLFs, one for the header and one for the single row, so the last row is
        // closed as well.
        QCOMPARE(t.count("\r\n"), 2);
        QVERIFY(t.endsWith("\r\n"));
    }
};

QTEST_GUILESS_MAIN(TabulaTest)
#include "tabula_test.moc"
