// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/praeferentiae.h"

#include "liber.h"
#include "recitatio.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace optiones {

namespace {

const Optio* quaere(const QString& nomen)
{
    for (const Optio& o : omnes())
        if (o.nomen == nomen)
            return &o;
    return nullptr;
}

QString clavis(const QString& nomen) { return QStringLiteral("optiones/") + nomen; }

// The work a setting names: only the word the program writes, as it writes it.
std::optional<scansio::Opus> opusexnomine(const QString& nomen)
{
    for (const scansio::DescriptioOperis& d : scansio::descriptiones)
        if (nomen == QLatin1String(d.nomen.data(), static_cast<qsizetype>(d.nomen.size())))
            return d.opus;
    return std::nullopt;
}

// The most books of any work.
int plurimilibri()
{
    int n = 0;
    for (const scansio::DescriptioOperis& d : scansio::descriptiones)
        n = std::max(n, d.libri);
    return n;
}

} // namespace

Praeferentiae::Locus Praeferentiae::locus() const
{
    const scansio::Opus opus = *opusexnomine(lege(QStringLiteral("opus")).toString());
    // a book the work does not have, or none: the book of a first start
    bool numerus = false;
    const int liber = s_->value(clavis(QStringLiteral("liber"))).toInt(&numerus);
    if (!numerus || liber < 1 || liber > scansio::descriptio(opus).libri)
        return {scansio::Opus::aeneis, scansio::liberinitialis};
    return {opus, liber};
}

bool spatiumvalidum(int s) { return (s >= 10 && s <= 90) || (s >= 110 && s <= 190); }

const QList<Optio>& omnes()
{
    static const QList<Optio> o{
        {QStringLiteral("horologium"), true, nullptr},
        {QStringLiteral("spatium"), 90, [](const QVariant& v) { return spatiumvalidum(v.toInt()); }},
        {QStringLiteral("sonus"), false, nullptr},
        // the book the verses come from, a number inside the work (a teacher's text is not kept)
        {QStringLiteral("liber"), scansio::liberinitialis,
            [](const QVariant& v) { return v.toInt() >= 1 && v.toInt() <= plurimilibri(); }},
        // "Machina doctior": every verse read lexicon first
        {QStringLiteral("doctior"), false, nullptr},
        // the work of that book, by its name ("metamorphoses"); a file written
        // before there were works has none, and its book is one of the Aeneid
        {QStringLiteral("opus"), QString::fromLatin1(scansio::descriptio(scansio::Opus::aeneis).nomen),
            [](const QVariant& v) { return opusexnomine(v.toString()).has_value(); }},
        // Recita: the ms of a short syllable, and the drum instead of the voice
        {QStringLiteral("brevis"), exercitatio::brevisdefalta,
            [](const QVariant& v) { return v.toInt() >= exercitatio::brevisminima && v.toInt() <= exercitatio::brevismaxima; }},
        {QStringLiteral("tympanum"), false, nullptr},
        // "Optiones -> Gradus": the level Alea draws (0 for every level)
        {QStringLiteral("gradus"), 0, [](const QVariant& v) { return v.toInt() >= 0 && v.toInt() <= 6; }},
    };
    return o;
}

QString Praeferentiae::locusdefaltus()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/scandor/scandor.conf");
}

// The INI file is what QSettings("scandor", "scandor") writes on this
// platform; naming the file keeps the place fixed whatever the application
// calls itself (the tests are programs of other names).
Praeferentiae::Praeferentiae(const QString& via) : s_(std::make_unique<QSettings>(via, QSettings::IniFormat)) {}

Praeferentiae::~Praeferentiae() = default;

QString Praeferentiae::via() const { return s_->fileName(); }

QVariant Praeferentiae::lege(const QString& nomen) const
{
    const Optio* o = quaere(nomen);
    if (!o)
        return {};
    QVariant v = s_->value(clavis(nomen));
    // The file holds text ("true", "120"); anything not of the right kind
    // counts as unset. Qt would read any word but "false" as true: a switch
    // must say true or false.
    if (o->primum.typeId() == QMetaType::Bool && v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toLower();
        if (t != QLatin1String("true") && t != QLatin1String("false"))
            return o->primum;
    }
    if (!v.isValid() || !v.convert(o->primum.metaType()) || (o->valida && !o->valida(v)))
        return o->primum;
    return v;
}

bool Praeferentiae::scribe(const QString& nomen, const QVariant& valor)
{
    if (!quaere(nomen))
        return true;
    s_->setValue(clavis(nomen), valor);
    s_->sync();
    return s_->status() == QSettings::NoError;
}

} // namespace optiones
