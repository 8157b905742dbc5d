// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/historia.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>

#include "numerusromanus.h"

namespace historia {

namespace {

// SQLite's primary result codes that the history tells apart.
enum Codex : int {
    perm = 3,
    busy = 5,
    locked = 6,
    readonly = 8,
    ioerr = 10,
    corrupt = 11,
    full = 13,
    cantopen = 14,
    auth = 23,
    notadb = 26,
};

// nativeErrorCode holds SQLite's extended code as text, and masking with 0xff keeps the primary
// code, for example an extended code of 266 becomes 10, an I/O error. Text that is not a number
// gives -1, which causalatina reports as unknown.
int codex(const QSqlError& e)
{
    bool numerus = false;
    const int c = e.nativeErrorCode().toInt(&numerus);
    return numerus ? (c & 0xff) : -1;
}

QString vexillum(std::size_t k)
{
    const auto n = exercitatio::nominavexillorum[k];
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

// The columns of an attempt, in the order they are written and read.
QStringList columnae()
{
    // This order must match three other places: the placeholders of insertio, the bind order in
    // scribe and the read order in conatusex. A new column has to be added to all of them at once.
    QStringList c{QStringLiteral("tempus"), QStringLiteral("liber"), QStringLiteral("numerus"),
        QStringLiteral("versus"), QStringLiteral("notaediscipuli"), QStringLiteral("versusdiscipuli"),
        QStringLiteral("notaemagistri"), QStringLiteral("versusmagistri")};
    for (std::size_t k = 0; k < exercitatio::numerusvexillorum; ++k)
        c << vexillum(k);
    c << QStringLiteral("secundae") << QStringLiteral("modus");
    return c;
}

const QString& insertio()
{
    // One "?" is built per column, once per process, so the statement always has as many
    // placeholders as columnae() has names.
    static const QString s = [] {
        const QStringList c = columnae();
        QStringList signa;
        for (qsizetype k = 0; k < c.size(); ++k)
            signa << QStringLiteral("?");
        return QStringLiteral("INSERT INTO conatus (%1) VALUES (%2)").arg(c.join(QStringLiteral(", ")), signa.join(QStringLiteral(", ")));
    }();
    return s;
}

const QString& selectio()
{
    // id comes first, so conatusex reads it at index 0 and the columns follow in columnae() order.
    static const QString s = QStringLiteral("SELECT id, %1 FROM conatus").arg(columnae().join(QStringLiteral(", ")));
    return s;
}

// The local day of an attempt is the date part of its ISO time, its first ten
// characters: in the file (dieiconatus, for SQL) and in memory alike.
constexpr int longitudodiei = 10;
// tempusiso stores local time, so this prefix is the yyyy-MM-dd of the local day at the moment of
// writing.
const QString dieiconatus = QStringLiteral("substr(tempus, 1, %1)").arg(longitudodiei);
// Gives the same day for attempts still in memory, so filters and lists treat pending and stored
// attempts alike.
QDate diesconatus(const Conatus& c) { return QDate::fromString(tempusiso(c.tempus).left(longitudodiei), Qt::ISODate); }

// An empty text is stored as such: a null QString would be bound as NULL.
QString textus(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

bool inspatio(const Conatus& c, QDate ab, QDate ad)
{
    // Either bound invalid means no filter. Valid bounds are inclusive on both ends, as SQL
    // BETWEEN is.
    if (!ab.isValid() || !ad.isValid())
        return true;
    const QDate d = diesconatus(c);
    return d >= ab && d <= ad;
}

// Reads purely by position in selectio() order. A time that does not parse stays an invalid
// QDateTime.
Conatus conatusex(const QSqlQuery& q)
{
    Conatus c;
    int k = 0;
    c.id = q.value(k++).toLongLong();
    c.tempus = QDateTime::fromString(q.value(k++).toString(), Qt::ISODate);
    c.liber = q.value(k++).toString();
    c.numerus = q.value(k++).toInt();
    c.versus = q.value(k++).toString();
    c.notaediscipuli = q.value(k++).toString();
    c.versusdiscipuli = q.value(k++).toString();
    c.notaemagistri = q.value(k++).toString();
    c.versusmagistri = q.value(k++).toString();
    for (auto& v : c.vexilla)
        v = q.value(k++).toInt() != 0;
    c.secundae = q.value(k++).toInt();
    c.modus = q.value(k++).toString() == nomen(Modus::tempus) ? Modus::tempus : Modus::laboravi;
    return c;
}

} // namespace

QString causalatina(int c, const QString& via)
{
    // Codes of zero or below, including the -1 of a non-numeric code, are unknown errors. Any
    // other code not listed is reported by its number in Roman numerals.
    switch (c) {
    case perm:
    case readonly:
    case cantopen:
    case auth: return QStringLiteral("tabulam %1 scribere non licet.").arg(via);
    case busy:
    case locked: return QStringLiteral("tabula %1 ab alio programmate tenetur.").arg(via);
    case full: return QStringLiteral("discus plenus est.");
    case ioerr: return QStringLiteral("discus tabulam %1 nec legere nec scribere potuit.").arg(via);
    case corrupt:
    case notadb: return QStringLiteral("tabula %1 corrupta est.").arg(via);
    default:
        return c > 0 ? QStringLiteral("SQLite errorem numero %1 reddidit.").arg(QString::fromStdString(numerusromanus(c)))
                     : QStringLiteral("error ignotus accidit.");
    }
}

QString Historia::locusdefaltus()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/scandor/historia.sqlite");
}

// Every instance gets its own connection name from a process-wide counter, so two histories never
// share one QSqlDatabase connection. A failed opening leaves only a reason in causa_.
Historia::Historia(QString via) : via_(std::move(via))
{
    static QAtomicInteger<int> numerus;
    conexio_ = QStringLiteral("historia-%1").arg(numerus.fetchAndAddRelaxed(1));
    aperi();
}

Historia::~Historia()
{
    // The last chance to write attempts that could not be written earlier.
    scribependentes();
    claude();
}

// The false argument looks up the connection without opening it.
QSqlDatabase Historia::db() const { return QSqlDatabase::database(conexio_, false); }

bool Historia::impedimentum(const QString& ratio)
{
    // Returns false so that callers can record a reason and fail in one statement.
    causa_ = ratio;
    return false;
}

Historia::Exitus Historia::culpa(const QSqlError& e)
{
    const int c = codex(e);
    causa_ = causalatina(c, via_);
    // Only a damaged file or one that is not a database counts as corruptus, which leads to moving
    // it aside. Every other fault is impeditus and leaves the file in place.
    return c == corrupt || c == notadb ? Exitus::corruptus : Exitus::impeditus;
}

void Historia::claude()
{
    // The inner scope destroys the QSqlDatabase handle before the connection is removed, so no
    // handle to it is still alive.
    if (QSqlDatabase::contains(conexio_)) {
        {
            QSqlDatabase d = db();
            d.close();
        }
        QSqlDatabase::removeDatabase(conexio_);
    }
    aperta_ = false;
}

bool Historia::aperi()
{
    // Opening is idempotent: once open, nothing is done again.
    if (aperta_)
        return true;
    const QString index = QFileInfo(via_).absolutePath();
    if (!QDir().mkpath(index))
        return impedimentum(QStringLiteral("indicem %1 creare non possum.").arg(index));
    // A damaged file is moved aside once and a new one begun; a second
    // failure is the folder's, not the file's.
    for (int tentamen = 0; tentamen < 2; ++tentamen) {
        Exitus e = Exitus::impeditus;
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexio_);
            // An invalid connection here means the SQLite driver is absent, and no retry can help.
            if (!d.isValid()) {
                claude();
                return impedimentum(QStringLiteral("Qt SQL sine instrumento SQLite est (libqt6sql6-sqlite)."));
            }
            d.setDatabaseName(via_);
            // A file held by another program is given a tenth of a second,
            // never the seconds that would freeze the exercise.
            d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=100"));
            e = d.open() ? para() : culpa(d.lastError());
        }
        if (e == Exitus::bonus) {
            aperta_ = true;
            causa_.clear();
            return true;
        }
        // The connection is closed before the file is moved aside, so the program no longer holds
        // it.
        claude();
        // Only a damaged file earns the second pass, and only once it has been moved aside.
        if (e != Exitus::corruptus || !sepone())
            return false;
    }
    return false;
}

// Reads the file's form before touching anything, so that a file that is not
// ours, or is a newer one, is left byte for byte as it was; then brings an
// older form up to this program's, in one transaction.
Historia::Exitus Historia::para()
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return culpa(q.lastError());
    QStringList tabulae;
    while (q.next())
        tabulae << q.value(0).toString();
    const auto forma = [&q, this]() -> int {
        if (!q.exec(QStringLiteral("SELECT numerus FROM versio")) || !q.next())
            return -1;
        return q.value(0).toInt();
    };
    int f = 0;
    // A file with no tables, including a new empty one, keeps f at 0 and is built up from step 1.
    if (!tabulae.isEmpty()) {
        if (!tabulae.contains(QStringLiteral("versio")) || !tabulae.contains(QStringLiteral("conatus"))) {
            causa_ = QStringLiteral("tabula %1 historia Scandoris non est.").arg(via_);
            return Exitus::corruptus;
        }
        f = forma();
        // forma gives -1 both for a failed query and for an empty versio table. A real SQL error
        // is reported as such, and a missing row counts as damage.
        if (f < 0)
            return q.lastError().isValid() ? culpa(q.lastError()) : Exitus::corruptus;
    }
    if (f > versiohodierna) {
        causa_ = QStringLiteral("tabula %1 a recentiore Scandore scripta est, quam non muto.").arg(via_);
        return Exitus::impeditus;
    }
    // Write-ahead logging: a commit appends its pages to the -wal file with
    // one write() before it returns. A process that is killed a moment later
    // leaves them with the kernel, and the next opening replays them, so an
    // attempt judged is an attempt kept. NORMAL spares the fsync of every
    // commit: only a power cut could take back the last few attempts, and it
    // cannot damage the file.
    for (const char* p : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL", "PRAGMA foreign_keys = ON"})
        if (!q.exec(QString::fromLatin1(p)))
            return culpa(q.lastError());
    // A file already at the current form needs no transaction.
    if (f == versiohodierna)
        return Exitus::bonus;

    // BEGIN IMMEDIATE takes the write lock before the form is read again, so two programs cannot
    // both run the same steps.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return culpa(q.lastError());
    // another Scandor may have begun or raised the file meanwhile
    {
        QSqlQuery t(db());
        // With versio absent, as in a new file, f is 0.
        f = t.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'versio'")) && t.next()
                && t.value(0).toInt() > 0
            ? forma()
            : 0;
    }
    if (f < 0 || f > versiohodierna) {
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
        return f < 0 ? Exitus::corruptus : Exitus::impeditus;
    }
    // Each step k from f + 1 up to versiohodierna runs its statements in turn, for example f = 1
    // with a current form of 3 runs steps 2 and 3. A failing statement rolls back every step.
    for (int k = f + 1; k <= versiohodierna; ++k)
        for (const QString& mandatum : versiones::gradus(k))
            if (!q.exec(mandatum)) {
                const Exitus e = culpa(q.lastError());
                QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
                return e;
            }
    // The version number changes in the same transaction as the steps, so a file never claims a
    // form whose tables it lacks.
    if (!q.exec(QStringLiteral("UPDATE versio SET numerus = %1").arg(versiohodierna)) || !q.exec(QStringLiteral("COMMIT"))) {
        const Exitus e = culpa(q.lastError());
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
        return e;
    }
    return Exitus::bonus;
}

// Moves a damaged file and its companions aside under one dated name. The
// companions go first: a stale -wal beside a new file would be read into it.
bool Historia::sepone()
{
    // Hyphens replace the colons of the time so that the name is valid as a file name.
    const QString dies = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss"));
    const QStringList comites{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    // A name is free only if neither it nor any of its companions exists.
    const auto liber = [&](const QString& n) {
        return std::none_of(comites.begin(), comites.end(), [&](const QString& c) { return QFileInfo::exists(n + c); })
            && !QFileInfo::exists(n);
    };
    QString novum = via_ + QStringLiteral(".corrupta-") + dies;
    // A taken name gets the suffix numerusromanus(2), then numerusromanus(3) and so on, until one
    // is free.
    for (int k = 2; !liber(novum); ++k)
        novum = via_ + QStringLiteral(".corrupta-") + dies + QLatin1Char('-') + QString::fromStdString(numerusromanus(k));
    for (const QString& c : comites)
        if (QFileInfo::exists(via_ + c) && !QFile::rename(via_ + c, novum + c))
            return impedimentum(QStringLiteral("tabula %1 corrupta est, nec eam seponere possum.").arg(via_));
    if (!QFile::rename(via_, novum))
        return impedimentum(QStringLiteral("tabula %1 corrupta est, nec eam seponere possum.").arg(via_));
    // The notice is kept for the window to collect once through nuntium().
    nuntium_ = QStringLiteral("Tabula historiae corrupta erat : eam seposui ut %1 et novam incepi.")
                   .arg(QFileInfo(novum).fileName());
    return true;
}

// Returns the notice once and clears it, so it is shown a single time.
QString Historia::nuntium() { return std::exchange(nuntium_, QString()); }

QStringList Historia::seposita() const
{
    const QFileInfo f(via_);
    QStringList r;
    // Lists the moved-aside files beside the history file, those named after it with ".corrupta-"
    // and a suffix.
    for (const QFileInfo& s : f.dir().entryInfoList({f.fileName() + QStringLiteral(".corrupta-*")}, QDir::Files))
        r << s.absoluteFilePath();
    return r;
}

bool Historia::inscribe(Conatus c)
{
    // An attempt without a valid time is stamped now, before it is queued.
    if (!c.tempus.isValid())
        c.tempus = QDateTime::currentDateTime();
    // The attempt is queued before the write, so a failed write keeps it in memory, and every
    // reader still includes it.
    pendentes_.append(std::move(c));
    return scribependentes();
}

bool Historia::inscribe(QList<Conatus> conatus)
{
    for (Conatus& c : conatus) {
        if (!c.tempus.isValid())
            c.tempus = QDateTime::currentDateTime();
        pendentes_.append(std::move(c));
    }
    return scribependentes();
}

bool Historia::scribependentes()
{
    // Writes the whole queue in one transaction and clears it only on success. After a failure the
    // queue waits for the next inscribe or for the destructor.
    if (pendentes_.isEmpty())
        return true;
    for (int tentamen = 0; tentamen < 2; ++tentamen) {
        if (!aperi())
            return false;
        const Exitus e = scribe(pendentes_);
        if (e == Exitus::bonus) {
            pendentes_.clear();
            return true;
        }
        // a fault of the moment (a lock, a full disk) is tried afresh with the next attempt
        claude();
        // Only a damaged file gets the second pass, into a new file, once it has been moved aside.
        if (e != Exitus::corruptus || !sepone())
            return false;
    }
    return false;
}

// All attempts and their errors go into one transaction, so any failing row rolls back the whole
// list and no part of it is kept.
Historia::Exitus Historia::scribe(const QList<Conatus>& lista)
{
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return culpa(q.lastError());
    const auto revoca = [&](const QSqlError& err) {
        const Exitus e = culpa(err);
        QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
        return e;
    };
    // Both statements are prepared once and reused for every row.
    QSqlQuery c(db());
    QSqlQuery e(db());
    if (!c.prepare(insertio()))
        return revoca(c.lastError());
    if (!e.prepare(QStringLiteral("INSERT INTO errata (conatus, genus, codex) VALUES (?, ?, ?)")))
        return revoca(e.lastError());
    for (const Conatus& k : lista) {
        int n = 0;
        c.bindValue(n++, tempusiso(k.tempus));
        c.bindValue(n++, textus(k.liber));
        c.bindValue(n++, k.numerus);
        c.bindValue(n++, textus(k.versus));
        c.bindValue(n++, textus(k.notaediscipuli));
        c.bindValue(n++, textus(k.versusdiscipuli));
        c.bindValue(n++, textus(k.notaemagistri));
        c.bindValue(n++, textus(k.versusmagistri));
        for (const bool v : k.vexilla)
            c.bindValue(n++, v ? 1 : 0);
        c.bindValue(n++, k.secundae);
        c.bindValue(n++, nomen(k.modus));
        if (!c.exec())
            return revoca(c.lastError());
        // The new attempt's id ties each of its errors to it in the errata table.
        const qint64 id = c.lastInsertId().toLongLong();
        for (const Erratum& r : k.errata) {
            e.bindValue(0, id);
            e.bindValue(1, textus(r.genus));
            e.bindValue(2, textus(r.codex));
            if (!e.exec())
                return revoca(e.lastError());
        }
    }
    if (!q.exec(QStringLiteral("COMMIT")))
        return revoca(q.lastError());
    return Exitus::bonus;
}

// ---- reading

// Every reader reads through here, and fails the same way: what was read
// before the fault stays read, the reason goes to causa(), the file is closed
// (to be opened afresh at the next use) and a damaged one is moved aside.
template <typename F> bool Historia::percurre(const QString& mandatum, const QStringList& valores, F ordo)
{
    // A failure to open returns false with causa_ already set by aperi.
    if (!aperi())
        return false;
    QSqlError error;
    {
        QSqlQuery q(db());
        // Forward-only, because each row is read once and in order.
        q.setForwardOnly(true);
        if (q.prepare(mandatum)) {
            for (const QString& v : valores)
                q.addBindValue(v);
            if (q.exec())
                while (q.next())
                    ordo(q);
        }
        // The error is taken whether prepare, exec or a step of next failed. The query is
        // destroyed at the end of the scope, before claude removes the connection.
        error = q.lastError();
    }
    if (!error.isValid())
        return true;
    const Exitus e = culpa(error);
    claude();
    if (e == Exitus::corruptus)
        sepone();
    return false;
}

QList<Conatus> Historia::lege(QDate ab, QDate ad)
{
    QList<Conatus> r;
    // Either date invalid reads every attempt. The errors are then read with the same WHERE
    // clause, joined to their attempts, so only those in the range come back.
    const bool omnes = !ab.isValid() || !ad.isValid();
    const QString ubi = omnes ? QString() : QStringLiteral(" WHERE %1 BETWEEN ? AND ?").arg(dieiconatus);
    const QStringList spatium = omnes ? QStringList() : QStringList{ab.toString(Qt::ISODate), ad.toString(Qt::ISODate)};
    QHash<qint64, qsizetype> locus;
    // Each attempt's id is mapped to its index in r, so its errors can be attached in a second
    // pass.
    const bool lecti = percurre(selectio() + ubi + QStringLiteral(" ORDER BY id"), spatium, [&](const QSqlQuery& q) {
        r.append(conatusex(q));
        locus.insert(r.back().id, r.size() - 1);
    });
    // The errors are read only if the attempts were. An error whose attempt is not in the map is
    // dropped.
    if (lecti)
        percurre(QStringLiteral("SELECT errata.conatus, errata.genus, errata.codex FROM errata "
                                "JOIN conatus ON conatus.id = errata.conatus")
                + ubi + QStringLiteral(" ORDER BY errata.rowid"),
            spatium, [&](const QSqlQuery& q) {
                if (const auto k = locus.constFind(q.value(0).toLongLong()); k != locus.cend())
                    r[*k].errata.append({q.value(1).toString(), q.value(2).toString()});
            });
    // Pending attempts follow the stored ones, filtered by the same local day.
    for (const Conatus& c : pendentes_)
        if (omnes || inspatio(c, ab, ad))
            r.append(c);
    return r;
}

std::vector<exercitatio::Conatus> Historia::conatusexercitationis()
{
    std::vector<exercitatio::Conatus> r;
    QString mandatum = QStringLiteral("SELECT id, liber, numerus");
    for (const auto nomen : exercitatio::nominavexillorum)
        mandatum += QStringLiteral(", ") + QLatin1String(nomen.data(), static_cast<qsizetype>(nomen.size()));
    QHash<qint64, std::size_t> locus;
    // Flag k is read at column 3 + k, the order of nominavexillorum in the SELECT built above.
    const bool lecti = percurre(mandatum + QStringLiteral(" FROM conatus ORDER BY id"), {}, [&](const QSqlQuery& q) {
        exercitatio::Conatus c;
        c.liber = q.value(1).toString().toStdString();
        c.numerus = q.value(2).toInt();
        for (std::size_t k = 0; k < c.vexilla.size(); ++k)
            c.vexilla[k] = q.value(3 + static_cast<int>(k)).toInt() != 0;
        c.vacuus = c.vexillum("nihilactum");
        locus.insert(q.value(0).toLongLong(), r.size());
        r.push_back(std::move(c));
    });
    if (lecti)
        percurre(QStringLiteral("SELECT conatus, genus, codex FROM errata ORDER BY rowid"), {}, [&](const QSqlQuery& q) {
            if (const auto k = locus.constFind(q.value(0).toLongLong()); k != locus.cend())
                r[*k].errata.emplace_back(q.value(1).toString().toStdString(), q.value(2).toString().toStdString());
        });
    for (const Conatus& c : pendentes_)
        r.push_back(adexercitationem(c));
    return r;
}

// A read that fails returns the points gathered before the fault, with pending attempts added
// after them.
QList<Punctum> Historia::puncta()
{
    QList<Punctum> r;
    QString prior;
    QDate d;
    percurre(QStringLiteral("SELECT %1, prosodiabona, scansiobona, caesurabona FROM conatus ORDER BY id").arg(dieiconatus),
        {}, [&](const QSqlQuery& q) {
            // attempts come in runs of the same day: parse each day once
            if (const QString t = q.value(0).toString(); t != prior) {
                prior = t;
                d = QDate::fromString(t, Qt::ISODate);
            }
            r.append({d, q.value(1).toInt() != 0, q.value(2).toInt() != 0, q.value(3).toInt() != 0});
        });
    for (const Conatus& c : pendentes_)
        r.append({diesconatus(c), c.vexillum("prosodiabona"), c.vexillum("scansiobona"), c.vexillum("caesurabona")});
    return r;
}

// Counts each error code across stored and pending attempts, then sorts by count descending and,
// on equal counts, by code ascending. For example {a:3, b:5, c:3} gives b, a, c.
QList<std::pair<QString, int>> Historia::frequentiaerratorum()
{
    QHash<QString, int> n;
    percurre(QStringLiteral("SELECT codex, count(*) FROM errata GROUP BY codex"), {},
        [&](const QSqlQuery& q) { n[q.value(0).toString()] += q.value(1).toInt(); });
    for (const Conatus& c : pendentes_)
        for (const Erratum& e : c.errata)
            ++n[e.codex];
    QList<std::pair<QString, int>> r;
    for (auto k = n.cbegin(); k != n.cend(); ++k)
        r.append({k.key(), k.value()});
    std::sort(r.begin(), r.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return r;
}

// Pending days are merged in, then the list is sorted and duplicates are removed.
QList<QDate> Historia::dies()
{
    QList<QDate> r;
    percurre(QStringLiteral("SELECT DISTINCT %1 FROM conatus ORDER BY 1").arg(dieiconatus), {},
        [&](const QSqlQuery& q) { r.append(QDate::fromString(q.value(0).toString(), Qt::ISODate)); });
    for (const Conatus& c : pendentes_)
        r.append(diesconatus(c));
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

qint64 Historia::numerus()
{
    qint64 n = 0;
    percurre(QStringLiteral("SELECT count(*) FROM conatus"), {}, [&](const QSqlQuery& q) { n = q.value(0).toLongLong(); });
    // A failed count leaves n at 0, so only the pending attempts are counted.
    return n + pendentes_.size();
}

bool Historia::dele()
{
    // Pending attempts are dropped first, so even a failed deletion leaves none in memory.
    pendentes_.clear();
    bool bene = aperi();
    if (bene) {
        QSqlQuery q(db());
        // the rows' pages are overwritten with zeros, the file is rebuilt
        // without them and the -wal emptied: no verse of the old history stays
        // in the files
        for (const char* m : {"PRAGMA secure_delete = ON", "BEGIN IMMEDIATE", "DELETE FROM errata", "DELETE FROM conatus",
                 "COMMIT", "VACUUM", "PRAGMA wal_checkpoint(TRUNCATE)"}) {
            // The first failing step records its reason and ends the sequence, so the later steps
            // are not run.
            if (!q.exec(QString::fromLatin1(m))) {
                culpa(q.lastError());
                QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
                bene = false;
                break;
            }
        }
    }
    // Moved-aside files are removed even when the database could not be cleared. remove is called
    // first, so a single failure never skips the rest.
    for (const QString& s : seposita())
        bene = QFile::remove(s) && bene;
    return bene;
}

} // namespace historia
