// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page draws, as JSON: the rows cell by cell, the texts of the
// window, the commands open in this state, and what happens once.
#include "facies.h"
#include "json.h"
#include "lectio.h"

namespace facies {

namespace {

constexpr std::string_view nominaordinum[4] = {"Notae discipuli", "Versus discipuli", "Notae magistri",
    "Versus magistri"};

std::string_view condicio(exercitatio::Condicio c)
{
    switch (c) {
    case exercitatio::Condicio::otiosa: return "otiosa";
    case exercitatio::Condicio::notans: return "notans";
    case exercitatio::Condicio::iudicata: return "iudicata";
    }
    return {};
}

} // namespace

// One row: its name, whether it is shown and takes marks, the row read
// aloud, and each cell: its glyph (a second one below it for the engine's
// free last syllable), its name for a reader, what the judge found there and why.
std::string Facies::ordojson(int ordo) const
{
    const bool discipuli = ordo < 2;
    const bool exercitium = e_.condicio != exercitatio::Condicio::otiosa;
    const bool conspicuus = discipuli ? exercitium : exercitium && revelatum_;
    const std::string& notae = discipuli ? e_.notaediscipuli : e_.notaemagistri;
    const std::string& versus = discipuli ? e_.versusdiscipuli : e_.versusmagistri;
    const std::string& linea = ordo % 2 == 0 ? notae : versus;
    const std::string originales = exercitatio::lectio::originales(versus, discipuli ? e_.versuspurgatus : std::string());

    Json j;
    j.obiectum();
    j.clavis("nomen").utf8(nominaordinum[ordo]);
    j.clavis("conspicuus").verum(conspicuus);
    j.clavis("activus").verum(discipuli && e_.condicio == exercitatio::Condicio::notans);
    j.clavis("lectio").latine(!conspicuus ? std::string()
            : ordo % 2 == 0                ? exercitatio::lectio::notae(notae, versus, originales)
                                           : exercitatio::lectio::versus(versus));
    j.clavis("cellae").series();
    if (conspicuus) {
        const auto k_iudicia = static_cast<std::size_t>(ordo);
        for (std::size_t k = 0; k < linea.size(); ++k) {
            const char c = linea[k];
            j.obiectum();
            if (ordo % 2 == 1)
                j.clavis("g").latine(std::string(1, c == ' ' ? ' ' : exercitatio::litteraclassica(c)));
            else if (c == '?')
                j.clavis("g").utf8("U").clavis("s").utf8("-");
            else
                j.clavis("g").latine(std::string(1, c));
            j.clavis("n").latine(exercitatio::lectio::columna(notae, versus, originales, k));
            if (discipuli && k < iudicia_[k_iudicia].size() && iudicia_[k_iudicia][k] != 0)
                j.clavis("i").numerus(iudicia_[k_iudicia][k]);
            if (k < rationes_[k_iudicia].size() && !rationes_[k_iudicia][k].empty())
                j.clavis("r").latine(rationes_[k_iudicia][k]);
            j.finisobiecti();
        }
    }
    j.finisseriei();
    j.finisobiecti();
    return j.cede();
}

std::string Facies::status()
{
    using exercitatio::Condicio;
    const bool otiosa = e_.condicio == Condicio::otiosa;
    Json j;
    j.obiectum();
    j.clavis("condicio").utf8(condicio(e_.condicio));
    // a book's title, or a text's file name as the browser gave it (UTF-8)
    if (textus_)
        j.clavis("titulus").utf8(textus_->titulus());
    else
        j.clavis("titulus").latine(liber().titulus());
    j.clavis("opus").utf8(textus_ ? std::string_view() : scansio::descriptio(opus_).nomen);
    j.clavis("liber").numerus(numeruslibri_);
    j.clavis("elegi").verum(liber().elegi());
    j.clavis("versusinlibro").numerus(liber().numerus());
    j.clavis("numerus").latine(numerus_);
    // where the verse stands in its poem, for the Amores: "carmen IV, versus XII"
    j.clavis("locus").latine(e_.condicio == exercitatio::Condicio::otiosa ? std::string() : liber().locus(e_.numerusversus));
    j.clavis("chrono").latine(chrono_);
    j.clavis("clepsydra").verum(clepsydra_);
    j.clavis("commentor").numerus(commentor_ ? e_.periodusmonendi : 0);
    j.clavis("cursor").numerus(cursor_);
    j.clavis("ordoactivus").numerus(ordoactivus_);
    ordoactivus_ = -1;
    j.clavis("status").series();
    for (const auto& s : status_)
        j.latine(s);
    j.finisseriei();
    j.clavis("sententia").latine(sententia_);
    j.clavis("ordines").series();
    for (int r = 0; r < 4; ++r)
        j.crudum(ordojson(r));
    j.finisseriei();

    j.clavis("potestates").obiectum();
    j.clavis("eligere").verum(otiosa);
    j.clavis("alea").verum(otiosa);
    j.clavis("libri").verum(otiosa);
    j.clavis("tempus1").verum(otiosa);
    j.clavis("tempus").verum(e_.horologiumvolo);
    j.clavis("sonus").verum(e_.sonusvolo);
    j.clavis("videre").verum(otiosa && !acta_.vacua());
    j.clavis("imprimere").verum(otiosa && !acta_.vacua());
    j.clavis("historia").verum(otiosa);
    j.clavis("laboravi").verum(e_.condicio == Condicio::notans);
    j.clavis("pergisne").verum(e_.condicio == Condicio::iudicata && pergisneconspicuus_);
    j.finisobiecti();

    j.clavis("optiones").obiectum();
    j.clavis("horologiumvolo").verum(e_.horologiumvolo);
    j.clavis("spatiumtemporis").numerus(e_.spatiumtemporis);
    j.clavis("sonusvolo").verum(e_.sonusvolo);
    j.clavis("doctior").verum(e_.doctior);
    j.clavis("lexicon").verum(lexicon_);
    j.finisobiecti();

    // the record's own fields that the page does not draw, for whoever checks the judge
    j.clavis("exercitium").obiectum();
    j.clavis("versuspurgatus").latine(e_.versuspurgatus);
    j.clavis("metrum").utf8(scansio::nomenmetri(e_.metrum));
    j.clavis("notaediscipuli").latine(e_.notaediscipuli);
    j.clavis("versusdiscipuli").latine(e_.versusdiscipuli);
    j.clavis("versusservatus").latine(e_.versusservatus);
    j.clavis("lineaepedum").numerus(e_.lineaepedum);
    j.clavis("numerusversus").numerus(e_.numerusversus);
    std::string vexilla;
    for (const bool v : e_.vexilla())
        vexilla += v ? '1' : '0';
    j.clavis("vexilla").utf8(vexilla);
    j.clavis("exlexico").verum(e_.exlexico);
    j.finisobiecti();
    j.clavis("acta").numerus(static_cast<std::int64_t>(acta_.versusscansi().size()));

    j.clavis("sona").series();
    for (const auto c : sonanda_)
        j.utf8(exercitatio::nomen(c));
    j.finisseriei();
    sonanda_.clear();
    j.clavis("conatus");
    if (servandus_)
        j.crudum(json(*servandus_, textus_ ? std::string_view() : scansio::descriptio(opus_).nomen));
    else
        j.nullum();
    servandus_.reset();
    j.clavis("nuntius").latine(nuntius_);
    nuntius_.clear();
    j.finisobiecti();
    return j.cede();
}

// ---- the log

std::string Facies::acta() const
{
    const auto& o = acta_.ordines();
    Json j;
    j.obiectum();
    j.clavis("columnae").numerus(o.columnae);
    // the log's own lines, as the printout and a record of attempts have them
    j.clavis("lineae").series();
    for (const auto& l : acta_.versusscansi())
        j.latine(l);
    j.finisseriei();
    j.clavis("ordines").series();
    for (const auto& r : o.cellae)
        j.latine(r);
    j.finisseriei();
    j.finisobiecti();
    return j.cede();
}

// The four rows of an attempt are explained from the attempt's verse: the
// student's marks against the engine's, the engine's from its explanation.
std::string Facies::ratioactorum(int ordo, int columna) const
{
    const auto& cellae = acta_.ordines().cellae;
    if (ordo < 0 || columna < 1)
        return {};
    const auto k = static_cast<std::size_t>(ordo / 4);
    if (k >= acta_.versus().size() || 4 * k + 3 >= cellae.size())
        return {};
    const std::string& versus = acta_.versus()[k];
    const int genus = ordo % 4;
    std::int32_t c = columna - 1; // every row keeps column 0 for "*", "#" or a blank
    if (genus < 2) {
        const std::string_view notae = std::string_view(cellae[4 * k]).substr(1);
        const std::string_view linea = std::string_view(cellae[4 * k + 1]).substr(1);
        exercitatio::Collatio collatio;
        exercitatio::confer(versus, linea, notae, collatio);
        std::vector<exercitatio::Observatio> hic;
        for (const auto& o : collatio.ad(c)) {
            const bool superior = o.signum == exercitatio::Signum::quantitas || o.signum == exercitatio::Signum::linea;
            if (superior == (genus == 0) || (static_cast<std::size_t>(c) < linea.size() && linea[static_cast<std::size_t>(c)] == '|'))
                hic.push_back(o);
        }
        return exercitatio::sententia(hic);
    }
    // the engine's mark row writes its free last syllable "?" as "U/-"
    const std::string& notae = cellae[4 * k + 2];
    const auto q = notae.find("U/-");
    if (genus == 2 && q != std::string::npos && static_cast<std::size_t>(columna) > q)
        c = static_cast<std::size_t>(columna) <= q + 2 ? static_cast<std::int32_t>(q) - 1 : c - 2;
    return scansio::ratio(scansio::explica(versus), c);
}

std::string Facies::imprime()
{
    Json j;
    j.series();
    if (e_.condicio == exercitatio::Condicio::otiosa && !acta_.vacua()) {
        acta_.adscribesummam(e_.conatus);
        for (const auto& l : exercitatio::lineaeimprimendae(acta_)) {
            j.obiectum();
            j.clavis("t").latine(l.textus);
            j.clavis("c").utf8(l.color == exercitatio::Color::ruber       ? "ruber"
                    : l.color == exercitatio::Color::caeruleus ? "caeruleus"
                                                               : "niger");
            j.clavis("p").verum(l.praefixum);
            j.finisobiecti();
        }
    }
    j.finisseriei();
    return j.cede();
}

} // namespace facies
