// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cancelli/dictio.h"

#include <QStringList>

namespace dictio {

namespace {

char at(std::string_view s, std::size_t k) { return k < s.size() ? s[k] : '\0'; }

bool littera(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0xc0;
}

// The name of a mark of quantity, empty for anything else.
QString quantitas(char nota)
{
    switch (nota) {
    case 'U': return QStringLiteral("brevis");
    case '_': return QStringLiteral("longa");
    case '?': return QStringLiteral("anceps");
    default: return {};
    }
}

QString latine(char c) { return QString(QChar::fromLatin1(c)); }

} // namespace

std::string originales(std::string_view versus, std::string_view purgatus)
{
    std::string o(versus.size(), '\0');
    if (purgatus.empty())
        return o;
    std::size_t j = 0;
    bool secunda = false; // the slashes of a caesura come in pairs, the second inserted
    for (std::size_t k = 0; k < versus.size(); ++k) {
        const char c = versus[k];
        if (c == '|')
            continue;
        if (c == '/') {
            secunda = !secunda;
            if (!secunda)
                continue;
        }
        o[k] = at(purgatus, j++);
    }
    return o;
}

QString columna(std::string_view notae, std::string_view versus, std::string_view originales, std::size_t k)
{
    const char v = at(versus, k);
    const char n = at(notae, k);
    if (v == '|' || (v == '\0' && n == '|'))
        return QStringLiteral("linea pedis");
    if (v == '/' || (v == '\0' && n == '/'))
        return QStringLiteral("caesura");
    if (v == ' ' || static_cast<unsigned char>(v) == 0xa0) { // the no-break space looks like one
        const char o = at(originales, k);
        return littera(o) ? QStringLiteral("littera elisa, ") + latine(o) : QStringLiteral("spatium");
    }
    if (v == '\0')
        return {};
    const auto u = static_cast<unsigned char>(v);
    if (u < 0x20 || u == 0x7f) // a control character, which no reader can say
        return QStringLiteral("signum");
    QString s = (littera(v) ? QStringLiteral("littera ") : QStringLiteral("signum ")) + latine(v);
    const QString q = quantitas(n);
    if (!q.isEmpty())
        s += QStringLiteral(", ") + q;
    return s;
}

QString versus(std::string_view versus)
{
    QStringList partes;
    QString verba;
    auto claude = [&] {
        const QString s = verba.simplified();
        if (!s.isEmpty())
            partes << s;
        verba.clear();
    };
    for (std::size_t k = 0; k < versus.size(); ++k) {
        const char c = versus[k];
        if (c == '|') {
            claude();
            partes << QStringLiteral("linea pedis");
        } else if (c == '/') {
            claude();
            if (k == 0 || versus[k - 1] != '/') // the pair is one caesura
                partes << QStringLiteral("caesura");
        } else {
            verba += latine(c);
        }
    }
    claude();
    return partes.join(QStringLiteral(", "));
}

QString notae(std::string_view notae, std::string_view versus, std::string_view originales)
{
    QStringList partes;
    for (std::size_t k = 0; k < notae.size(); ++k) {
        const char n = notae[k];
        const char v = at(versus, k);
        if (n == '|' || v == '|') {
            partes << QStringLiteral("linea pedis");
        } else if (n == '/' || v == '/') {
            if (k == 0 || (notae[k - 1] != '/' && at(versus, k - 1) != '/'))
                partes << QStringLiteral("caesura");
        } else if (const QString q = quantitas(n); !q.isEmpty()) {
            const char l = v != ' ' ? v : at(originales, k);
            partes << (littera(l) ? latine(l) + QLatin1Char(' ') + q : q);
        }
    }
    return partes.isEmpty() ? QStringLiteral("nihil notatum") : partes.join(QStringLiteral(", "));
}

} // namespace dictio
