// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia/praeferentiae.h"

#include "liber.h"

#include <QSettings>
#include <QStandardPaths>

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

} // namespace

bool spatiumvalidum(int s) { return (s >= 10 && s <= 90) || (s >= 110 && s <= 190); }

const QList<Optio>& omnes()
{
    static const QList<Optio> o{
        {QStringLiteral("horologium"), true, nullptr},
        {QStringLiteral("spatium"), 90, [](const QVariant& v) { return spatiumvalidum(v.toInt()); }},
        {QStringLiteral("sonus"), false, nullptr},
        // the book of the Aeneid the verses come from (a teacher's text is not kept)
        {QStringLiteral("liber"), scansio::liberinitialis,
            [](const QVariant& v) { return v.toInt() >= 1 && v.toInt() <= scansio::numeruslibrorum; }},
        // "Machina doctior": the lexicon's second opinion on the verses the rules refuse
        {QStringLiteral("doctior"), false, nullptr},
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
