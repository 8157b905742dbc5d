// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercitatio.h"

#include <algorithm>
#include <cmath>

#include "gradus_libri.h"
#include "liber.h"

namespace exercitatio {

namespace {

// Position of the name in nominavexillorum; an unknown name yields the list's size, which
// Conatus::vexillum rejects.
std::size_t vexillum(std::string_view nomen)
{
    return static_cast<std::size_t>(
        std::find(nominavexillorum.begin(), nominavexillorum.end(), nomen) - nominavexillorum.begin());
}
// All four names are in the list, so these indexes are used unchecked in recte() and indicium().
const std::size_t omniarecta = vexillum("omniarecta");
const std::size_t prosodiabona = vexillum("prosodiabona");
const std::size_t scansiobona = vexillum("scansiobona");
const std::size_t caesurabona = vexillum("caesurabona");

// A book as the history names it: the Roman numeral of a book of the Aeneid,
// a book of Ovid cited with its work. Each name is read once: a history
// names few books, many times each.
class Nomina {
public:
    // The verse an attempt was on, when it is one of the program's books.
    std::optional<Locus> locus(const Conatus& c)
    {
        // A book not recognised is cached without a locus, so it is parsed once and every attempt
        // on it gives nothing.
        const Lectum& l = lege(c.liber);
        if (!l.locus || c.numerus < 1 || c.numerus > l.versus)
            return std::nullopt;
        return Locus {l.locus->opus, l.locus->liber, c.numerus};
    }

private:
    struct Lectum {
        std::string nomen;
        std::optional<scansio::LocusOperis> locus;
        int versus = 0; // how many verses the book has
    };
    const Lectum& lege(const std::string& nomen)
    {
        for (const Lectum& l : lecta_)
            if (l.nomen == nomen)
                return l;
        // A name is parsed first as a citation; failing that, a non-empty name of only I, V, X, L
        // and C is taken as an Aeneid book when its number is positive.
        std::optional<scansio::LocusOperis> l = scansio::librumexcitatione(nomen);
        if (!l && !nomen.empty() && nomen.find_first_not_of("IVXLC") == std::string::npos)
            if (const int n = scansio::numeruslibri(scansio::Opus::aeneis, nomen); n > 0)
                l = scansio::LocusOperis {scansio::Opus::aeneis, n};
        lecta_.push_back({nomen, l, l ? versuslibri(l->opus, l->liber) : 0});
        return lecta_.back();
    }
    std::vector<Lectum> lecta_;
};

// Each level's last ten attempts, oldest first: right or not.
using Series = std::array<std::vector<bool>, gradusmaximus + 1>;

// Levels outside 1 .. gradusmaximus are dropped; past ten entries the oldest is erased, so each
// vector holds its level's latest attempts.
void addeseriei(Series& s, int gradus, bool recte)
{
    if (gradus < 1 || gradus > gradusmaximus)
        return;
    auto& t = s[static_cast<std::size_t>(gradus)];
    t.push_back(recte);
    if (t.size() > static_cast<std::size_t>(Exercitatio::series))
        t.erase(t.begin());
}

// The highest level whose last ten attempts were all right.
int gradusseriei(const Series& s)
{
    // Searched from the top because levels need not be reached in order: with level 3 full and
    // right and level 2 holding a wrong attempt, the result is 3.
    for (int g = gradusmaximus; g >= 1; --g) {
        const auto& t = s[static_cast<std::size_t>(g)];
        if (t.size() == static_cast<std::size_t>(Exercitatio::series)
            && std::all_of(t.begin(), t.end(), [](bool b) { return b; }))
            return g;
    }
    return 0;
}

// Verse numbers are 1-based, as Nomina::locus guarantees; a verse past the level table has no
// requisites.
std::optional<Requisita> requisitaloci(const Locus& l, bool doctior)
{
    const auto& g = gradus(l.opus, l.liber, doctior);
    if (static_cast<std::size_t>(l.versus) > g.size())
        return std::nullopt;
    return g[static_cast<std::size_t>(l.versus - 1)];
}

std::optional<Requisita> requisitaconatus(Nomina& nomina, const Conatus& c, bool doctior)
{
    const auto l = nomina.locus(c);
    return l ? requisitaloci(*l, doctior) : std::nullopt;
}

} // namespace

bool Conatus::vexillum(std::string_view nomen) const
{
    const std::size_t k = exercitatio::vexillum(nomen);
    return k < vexilla.size() && vexilla[k];
}

bool Conatus::recte() const { return !vacuus && vexilla[omniarecta]; }

// A fresh cache per call; callers that read a whole history share one Nomina instead.
std::optional<Locus> locusconatus(const Conatus& c)
{
    Nomina n;
    return n.locus(c);
}

Ambitus Ambitus::opus(scansio::Opus o, bool doctior)
{
    Ambitus a;
    for (int k = 1; k <= scansio::descriptio(o).libri; ++k)
        a.libri.emplace_back(o, k);
    a.doctior = doctior;
    return a;
}

Ambitus Ambitus::liber(scansio::Opus o, int liber, bool doctior)
{
    Ambitus a;
    a.libri.emplace_back(o, liber);
    a.doctior = doctior;
    return a;
}

Ambitus Ambitus::expenso(const Pensum& p, bool doctior)
{
    Ambitus a;
    a.libri = p.libri();
    a.pensum = p;
    a.doctior = doctior;
    return a;
}

// Pensa are compared by title and verses only.
bool operator==(const Ambitus& a, const Ambitus& b)
{
    return a.libri == b.libri && a.doctior == b.doctior && a.pensum.has_value() == b.pensum.has_value()
        && (!a.pensum || (a.pensum->titulus() == b.pensum->titulus() && a.pensum->loci() == b.pensum->loci()));
}

// Candidates must exist before the history is read, since trahe() stamps them by index.
Exercitatio::Exercitatio(Ambitus ambitus, std::span<const Conatus> historia, std::uint64_t semen) :
    ambitus_(std::move(ambitus)), alea_(semen)
{
    colligecandidatos();
    lege(historia, true);
}

void Exercitatio::colligecandidatos()
{
    candidati_.clear();
    for (const auto& [opus, liber] : ambitus_.libri) {
        const auto& g = exercitatio::gradus(opus, liber, ambitus_.doctior);
        for (std::size_t k = 0; k < g.size(); ++k) {
            const Locus l {opus, liber, static_cast<int>(k) + 1};
            // Only verses of a level above zero enter, and only the pensum's when one is set.
            if (g[k].gradus > 0 && (!ambitus_.pensum || ambitus_.pensum->continet(l)))
                candidati_.push_back({l, g[k]});
        }
    }
    // Sorted and deduplicated so that index() can binary-search and a book named twice yields each
    // verse once.
    std::sort(candidati_.begin(), candidati_.end(),
        [](const Candidatus& a, const Candidatus& b) { return a.locus < b.locus; });
    candidati_.erase(std::unique(candidati_.begin(), candidati_.end(),
                         [](const Candidatus& a, const Candidatus& b) { return a.locus == b.locus; }),
        candidati_.end());
    // The never-drawn stamp makes recens false from the start: at count 0, 0 - (-51) = 51 exceeds
    // memoria.
    tractus_.assign(candidati_.size(), -memoria - 1);
    // Old indexes no longer name the same verses.
    pendens_.reset();
}

void Exercitatio::lege(std::span<const Conatus> historia, bool tracti)
{
    series_ = {};
    indicia_.clear();
    // Only the end of a long history matters: the last attempts weigh the
    // rules and were drawn last, and each level's last ten in reach are
    // looked for from the end back.
    Nomina nomina;
    const std::size_t n = historia.size();
    const auto longitudo = static_cast<std::size_t>(std::max(recentes, memoria));
    std::vector<std::optional<Locus>> loci(n);
    std::vector<std::optional<Requisita>> q(n);
    std::vector<bool> intra(n); // on a verse in reach
    std::array<int, gradusmaximus + 1> inventi {};
    const auto satis
        = [&] { return std::all_of(inventi.begin() + 1, inventi.end(), [](int i) { return i >= series; }); };
    std::size_t initium = n;
    // Scans back until every level 1 .. gradusmaximus has ten attempts in reach and at least 400
    // attempts are covered: with 1000 attempts and the levels filled within the last 120, initium
    // stops at 600.
    for (; initium > 0 && (!satis() || initium + longitudo > n); --initium) {
        const std::size_t k = initium - 1;
        loci[k] = nomina.locus(historia[k]);
        if (!loci[k])
            continue;
        // Requisites are read for attempts out of reach too: the rules' weights use every recent
        // attempt, while the series count only those in reach.
        q[k] = requisitaloci(*loci[k], ambitus_.doctior);
        intra[k] = inambitu(*loci[k]);
        if (q[k] && intra[k])
            ++inventi[q[k]->gradus];
    }
    // Forward from initium, so series_ and indicia_ end oldest first.
    for (std::size_t k = initium; k < n; ++k) {
        const Conatus& c = historia[k];
        if (q[k] && intra[k])
            addeseriei(series_, q[k]->gradus, c.recte());
        // The last 400 attempts become indicia, including those on verses typed in, which need no
        // rules.
        if (k + static_cast<std::size_t>(recentes) >= n)
            indicia_.push_back(indicium(c, q[k]));
        // With tracti, the last 50 attempts on known verses are replayed as drawn, in reach or
        // not.
        if (tracti && k + static_cast<std::size_t>(memoria) >= n && loci[k])
            trahe(*loci[k]);
    }
}

bool Exercitatio::inambitu(const Locus& l) const
{
    return std::find(ambitus_.libri.begin(), ambitus_.libri.end(), std::pair {l.opus, l.liber}) != ambitus_.libri.end()
        && (!ambitus_.pensum || ambitus_.pensum->continet(l));
}

void Exercitatio::circumscribe(Ambitus ambitus, std::span<const Conatus> historia)
{
    // The pending verse is kept by locus because its index changes with the new candidates;
    // outside the new reach index() gives nothing, and no verse stays pending.
    const std::optional<Locus> pendens
        = pendens_ ? std::optional<Locus>(candidati_[*pendens_].locus) : std::nullopt;
    ambitus_ = std::move(ambitus);
    colligecandidatos();
    lege(historia, false);
    // The recent verses are replayed from a zero count, so their order and the fifty-draw window
    // carry over to the new candidates' stamps.
    const std::deque<Locus> tracti = std::move(tracti_);
    tracti_.clear();
    numerustractuum_ = 0;
    for (const Locus& l : tracti)
        trahe(l);
    if (pendens)
        pendens_ = index(*pendens);
}

std::optional<Requisita> Exercitatio::requisita(const Conatus& c) const
{
    Nomina n;
    return requisitaconatus(n, c, ambitus_.doctior);
}

Exercitatio::Indicium Exercitatio::indicium(const Conatus& c, const std::optional<Requisita>& q) const
{
    Indicium i;
    i.vacuus = c.vacuus;
    if (c.vacuus)
        return i;
    i.necessariae = q ? q->regulae : 0;
    for (const auto& [genus, codex] : c.errata)
        // a quantity mark where the engine has no syllable is filed as "linea"
        i.erratae |= regulaeerrati(genus == "quantitas" && codex == "linea" ? "nota" : codex, i.necessariae);
    // Each verdict flag sets its Numerus bit: right on prosody and caesura but not on feet gives
    // prosodia | caesura.
    i.rectae = static_cast<std::uint8_t>((c.vexilla[prosodiabona] ? prosodia : 0) | (c.vexilla[scansiobona] ? pedes : 0)
        | (c.vexilla[caesurabona] ? caesura : 0));
    return i;
}

void Exercitatio::adde(const Conatus& c)
{
    const auto l = locusconatus(c);
    const auto i = l ? index(*l) : std::nullopt;
    const auto q = requisita(c);
    // Only attempts on current candidates with known requisites enter the series.
    if (q && i)
        addeseriei(series_, q->gradus, c.recte());
    indicia_.push_back(indicium(c, q));
    // Keeps the window at the last 400 attempts, as lege() builds it.
    if (indicia_.size() > static_cast<std::size_t>(recentes))
        indicia_.erase(indicia_.begin());
    // the verse just drawn was drawn once; any other verse attempted counts as drawn now
    if (l && (!i || i != pendens_))
        trahe(*l);
    // Cleared after every attempt, so a verse drawn and then passed over for another is not left
    // pending.
    pendens_.reset();
}

int Exercitatio::gradus() const { return gradusseriei(series_); }

std::array<Peritia, numerusregularum> Exercitatio::peritiae() const
{
    std::array<Peritia, numerusregularum> p {};
    double pondus = 1;
    // Newest first with weight 1, then 0.97, 0.97 squared and so on; an attempt with nothing
    // marked is skipped but still lowers the weight of the older ones.
    for (auto k = indicia_.rbegin(); k != indicia_.rend(); ++k, pondus *= decessio) {
        if (k->vacuus)
            continue;
        for (int r = 0; r < numerusregularum; ++r) {
            const Regula g = static_cast<Regula>(r);
            auto& q = p[static_cast<std::size_t>(r)];
            // A missed rule adds only to tentata; a needed rule adds to both when the attempt was
            // right on every count the rule belongs to. If the newest attempt missed and the one
            // before was right, tentata is 1.97 and recte 0.97.
            if (habet(k->erratae, g)) {
                q.tentata += pondus;
            } else if (habet(k->necessariae, g) && (k->rectae & descriptio(g).numeri) == descriptio(g).numeri) {
                q.recte += pondus;
                q.tentata += pondus;
            }
        }
    }
    return p;
}

std::array<double, numerusregularum> Exercitatio::infirmitates() const
{
    // a rule never practised is as likely missed as not
    const auto p = peritiae();
    std::array<double, numerusregularum> r {};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = (p[i].tentata - p[i].recte + 0.5) / (p[i].tentata + 1);
    return r;
}

double Exercitatio::infirmitas(Regula r) const
{
    const auto i = static_cast<std::size_t>(r);
    // A value outside the table gives 0.
    return i < static_cast<std::size_t>(numerusregularum) ? infirmitates()[i] : 0;
}

Peritia Exercitatio::peritia(Regula r) const
{
    const auto i = static_cast<std::size_t>(r);
    return i < static_cast<std::size_t>(numerusregularum) ? peritiae()[i] : Peritia {};
}

std::optional<std::size_t> Exercitatio::index(const Locus& l) const
{
    // Binary search; it needs candidati_ sorted by locus, as colligecandidatos() leaves it.
    const auto k = std::lower_bound(candidati_.begin(), candidati_.end(), l,
        [](const Candidatus& c, const Locus& m) { return c.locus < m; });
    if (k == candidati_.end() || k->locus != l)
        return std::nullopt;
    return static_cast<std::size_t>(k - candidati_.begin());
}

void Exercitatio::trahe(const Locus& l)
{
    // Every verse drawn or attempted advances the count, so even one outside the candidates pushes
    // others out of the fifty-draw window; only candidates get a stamp.
    tracti_.push_back(l);
    if (tracti_.size() > static_cast<std::size_t>(memoria))
        tracti_.pop_front();
    if (const auto i = index(l))
        tractus_[*i] = numerustractuum_;
    ++numerustractuum_;
}

std::optional<Delectus> Exercitatio::proximus()
{
    if (candidati_.empty())
        return std::nullopt;
    const auto infirmae = infirmitates();
    // the level reached and one above; higher only when nothing is in reach below
    int limes = gradus() + 1;
    while (limes < gradusmaximus && std::none_of(candidati_.begin(), candidati_.end(), [&](const Candidatus& c) {
        return c.requisita.gradus <= limes;
    }))
        ++limes;
    // Stamp 120 at count 170 is recent (50); at count 171 it is not.
    const auto recens = [&](std::size_t k) { return numerustractuum_ - tractus_[k] <= memoria; };

    std::vector<double> pondera(candidati_.size(), 0);
    std::vector<Regula> causae(candidati_.size(), Regula::numerus);
    double summa = 0;
    std::optional<std::size_t> antiquissimus;
    for (std::size_t k = 0; k < candidati_.size(); ++k) {
        const Candidatus& c = candidati_[k];
        if (c.requisita.gradus > limes)
            continue;
        if (recens(k)) {
            if (!antiquissimus || tractus_[k] < tractus_[*antiquissimus])
                antiquissimus = k;
            continue;
        }
        double maxima = -1;
        for (int r = 0; r < numerusregularum; ++r)
            if (habet(c.requisita.regulae, static_cast<Regula>(r)) && infirmae[static_cast<std::size_t>(r)] > maxima) {
                maxima = infirmae[static_cast<std::size_t>(r)];
                causae[k] = static_cast<Regula>(r);
            }
        // Squaring favours weak rules: weaknesses of 0.5 and 0.1 give weights of 0.27 and 0.03,
        // nine to one.
        pondera[k] = fundus + maxima * maxima;
        summa += pondera[k];
    }
    std::size_t electus = 0;
    if (summa > 0) {
        // a uniform number from the generator's bits, the same on every platform
        const double u = static_cast<double>(alea_() >> 11) * 0x1.0p-53 * summa;
        double cumulus = 0;
        std::size_t ultimus = 0;
        // The first candidate whose running weight passes u is picked: weights 0.27 and 0.03 with
        // u = 0.28 pick the second.
        for (std::size_t k = 0; k < candidati_.size(); ++k) {
            if (pondera[k] <= 0)
                continue;
            ultimus = k;
            cumulus += pondera[k];
            if (u < cumulus)
                break;
        }
        electus = ultimus; // where rounding leaves u at the very end, the last
    } else if (antiquissimus) {
        // fewer verses in reach than fifty: the one drawn longest ago
        electus = *antiquissimus;
        // The reason is found as in the weighted case.
        double maxima = -1;
        for (int r = 0; r < numerusregularum; ++r)
            if (habet(candidati_[electus].requisita.regulae, static_cast<Regula>(r))
                && infirmae[static_cast<std::size_t>(r)] > maxima) {
                maxima = infirmae[static_cast<std::size_t>(r)];
                causae[electus] = static_cast<Regula>(r);
            }
    } else {
        // No candidate at or below limes.
        return std::nullopt;
    }
    // Stamped now and left pending, so the attempt on it does not stamp it again in adde().
    trahe(candidati_[electus].locus);
    pendens_ = electus;
    const Candidatus& c = candidati_[electus];
    const Regula r = causae[electus];
    // A verse with no weak rule found reports a weakness of 0.
    return Delectus {c.locus, c.requisita.gradus, r, r == Regula::numerus ? 0 : infirmae[static_cast<std::size_t>(r)]};
}

std::vector<int> gradusadepti(std::span<const Conatus> historia, bool doctior)
{
    Nomina nomina;
    Series s;
    std::vector<int> r;
    r.reserve(historia.size());
    // Every attempt on a known verse counts, with no reach filter; one Nomina caches across the
    // whole history.
    for (const Conatus& c : historia) {
        if (const auto q = requisitaconatus(nomina, c, doctior))
            addeseriei(s, q->gradus, c.recte());
        r.push_back(gradusseriei(s));
    }
    return r;
}

int perfecti(const Pensum& p, std::span<const Conatus> historia)
{
    std::vector<Locus> recti;
    for (const Conatus& c : historia)
        if (c.recte())
            if (const auto l = locusconatus(c); l && p.continet(*l))
                recti.push_back(*l);
    // Sorting and unique count each verse once, however many times it was right.
    std::sort(recti.begin(), recti.end());
    return static_cast<int>(std::unique(recti.begin(), recti.end()) - recti.begin());
}

} // namespace exercitatio
