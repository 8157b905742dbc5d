// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "communia/causa.h"

#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

struct Causa {
    int numerus;
    const char* latine;
};

// Each errno value is paired with its Latin clause and the table is scanned in order, so the first
// entry for a number wins. EACCES and EPERM share one clause, as do EMFILE and ENFILE, and EBUSY
// and ETXTBSY.
constexpr Causa causae[] = {
    {ENOENT, "nulla capsa aut plica huius nominis est."},
    {ENOTDIR, "pars viae capsa non est."},
    {EACCES, "hic scribere aut legere non licet."},
    {EPERM, "hic scribere aut legere non licet."},
    {EROFS, "discus tantum legi potest."},
    {ENOSPC, "discus plenus est."},
    {EDQUOT, "discus plenus est : spatium tibi concessum consumptum est."},
    {EISDIR, "capsa est, non plica."},
    {EFBIG, "plica maior est quam quae scribi possit."},
    {ENAMETOOLONG, "nomen plicae longius est."},
    {EEXIST, "plica huius nominis iam est."},
    {EIO, "discus nec legere nec scribere potuit."},
    {EMFILE, "nimis multae plicae apertae sunt."},
    {ENFILE, "nimis multae plicae apertae sunt."},
    {EBUSY, "plica ab alio programmate tenetur."},
    {ETXTBSY, "plica ab alio programmate tenetur."},
};

// Decodes strerror from the local 8-bit encoding; the QFileDevice overload looks for this same
// text inside Qt's error string, so a match needs both to be in the same locale.
QString systema(int numerus) { return QString::fromLocal8Bit(std::strerror(numerus)); }

// What QSaveFile says in its own words before it asks the system anything.
constexpr std::pair<const char*, int> verbaQt[] = {
    {"refers to a directory", EISDIR},
    {"is not writable", EACCES},
};

} // namespace

namespace communia {

QString causalatina(int numerus)
{
    for (const Causa& c : causae)
        if (c.numerus == numerus)
            return QString::fromLatin1(c.latine);
    // A number missing from the table, such as ENXIO, gives "systema causam dat : " followed by
    // the system's own text for it.
    return QStringLiteral("systema causam dat : %1").arg(systema(numerus));
}

QString causalatina(const QFileDevice& plica)
{
    // Qt describes a failure in the system's words, sometimes after words of its own
    const QString descriptio = plica.errorString();
    // The first table entry whose system text appears anywhere in the description wins, ignoring
    // case, so the table's order decides between entries.
    for (const Causa& c : causae)
        if (descriptio.contains(systema(c.numerus), Qt::CaseInsensitive))
            return QString::fromLatin1(c.latine);
    // Qt's own English phrases are mapped to an errno and then worded by the int overload, so they
    // get the same Latin as the system's words would.
    for (const auto& [verba, numerus] : verbaQt)
        if (descriptio.contains(QLatin1String(verba)))
            return causalatina(numerus);
    // When nothing matched, the whole description follows the Latin prefix, including any words Qt
    // put before the system's.
    return QStringLiteral("systema causam dat : %1").arg(descriptio);
}

bool perfice(QSaveFile& plica, QString& causa)
{
    // Because && short-circuits, commit runs only after a successful flush, so an unwritten buffer
    // is not swapped in as a finished file.
    if (plica.flush() && plica.commit())
        return true;
    causa = causalatina(plica); // before cancelling, which words the failure its own way
    // Discards the temporary file, so the target is left as it was.
    plica.cancelWriting();
    return false;
}

bool scribetotum(const QString& via, const QByteArray& data, QString& causa)
{
    QSaveFile plica(via);
    // A short write counts as a failure just as a failed open does. On that path the QSaveFile is
    // destroyed without commit, and it discards its temporary file.
    if (!plica.open(QIODevice::WriteOnly) || plica.write(data) != data.size()) {
        causa = causalatina(plica);
        return false;
    }
    return perfice(plica, causa);
}

} // namespace communia
