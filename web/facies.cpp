// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The face's flow: the book, the choice of a verse, the start of an exercise,
// its judging, the two timers, "Vt pergas" and the settings.
#include "facies.h"

#include <charconv>
#include <ctime>

#include "commentor.h"
#include "horologium.h"
#include "json.h"
#include "numerusromanus.h"
#include "sortitio.h"
#include "textus.h"
#include "transcriptio.h"

namespace facies {

// Only spaces are trimmed. A text made only of Roman letters, in either case, is read as a
// numeral, so " xii " gives 12. Anything else must be wholly consumed by from_chars, so "12a"
// gives nothing. A leading minus passes ("-3" gives -3), so callers still check the range.
std::optional<int> numerusscriptus(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.empty())
        return std::nullopt;
    if (t.find_first_not_of("IVXLCDMivxlcdm") == std::string_view::npos) {
        const auto n = numerusexromano(t);
        return n ? std::optional<int>(*n) : std::nullopt;
    }
    int n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc{} || p != t.data() + t.size())
        return std::nullopt;
    return n;
}

// Every obiectum/series call is closed by its matching finis call in the same order, because the
// Json writer is a stream. Book n takes its title from tituli[n-1], so each description needs at
// least libri titles.
std::string catalogus()
{
    Json j;
    j.obiectum();
    j.clavis("opera").series();
    for (const auto& d : scansio::descriptiones) {
        j.obiectum();
        j.clavis("nomen").utf8(d.nomen);
        j.clavis("titulus").utf8(d.titulus);
        j.clavis("abbreviatio").utf8(d.abbreviatio);
        j.clavis("elegi").verum(d.elegi);
        j.clavis("libri").series();
        for (int n = 1; n <= d.libri; ++n) {
            j.obiectum();
            j.clavis("numerus").numerus(n);
            j.clavis("nomen").utf8(numerusromanus(n));
            j.clavis("titulus").latine(d.tituli[static_cast<std::size_t>(n - 1)]);
            j.finisobiecti();
        }
        j.finisseriei();
        j.finisobiecti();
    }
    j.finisseriei();
    j.clavis("opusinitiale").utf8(scansio::descriptio(scansio::Opus::aeneis).nomen);
    j.clavis("liberinitialis").numerus(scansio::liberinitialis);
    j.clavis("optiones").series();
    j.obiectum();
    j.clavis("nomen").utf8("doctior");
    j.clavis("titulus").utf8("Machina doctior");
    j.finisobiecti();
    j.finisseriei();
    // It is cast to std::int64_t to match the numerus overload used for sizes.
    j.clavis("magnitudomaxima").numerus(static_cast<std::int64_t>(scansio::magnitudomaxima));
    j.finisobiecti();
    return j.cede();
}

Facies::Facies()
{
    // The default book number (liberinitialis) is written as a Roman numeral into the record, as a
    // started exercise would write it.
    e_.liber = numerusromanus(numeruslibri_);
#ifndef SCANDOR_LEXICON_EXTERNUM
    lexicon_ = true; // the program carries it, and unpacks it at its first use
#endif
}

// While a teacher's text is open, it takes the place of the built-in book everywhere liber() is
// read.
const scansio::Liber& Facies::liber() const { return textus_ ? *textus_ : scansio::liber(opus_, numeruslibri_); }

// ---- the book

bool Facies::eligelibrum(std::string_view nomen, int n)
{
    const auto opus = scansio::opusexnomine(nomen);
    // It is refused while an exercise is not idle, for an unknown work, for n outside 1..libri,
    // and for the built-in book already chosen. The same work and number with a teacher's text
    // open still succeeds, because it drops the text.
    if (e_.condicio != exercitatio::Condicio::otiosa || !opus || n < 1 || n > scansio::descriptio(*opus).libri
        || (*opus == opus_ && n == numeruslibri_ && !textus_))
        return false;
    opus_ = *opus;
    numeruslibri_ = n;
    textus_.reset();
    return true;
}

bool Facies::aperitextum(std::string_view bytes, std::string nomen)
{
    if (e_.condicio != exercitatio::Condicio::otiosa)
        return false;
    // The "Machina doctior" setting chooses the reader. On failure textus_ and numeruslibri_ are
    // untouched, and only the message is set.
    scansio::Lectio l = e_.doctior ? scansio::legetextumdoctius(bytes, std::move(nomen))
                                   : scansio::legetextum(bytes, std::move(nomen));
    if (!l) {
        nuntius_ = std::string(scansio::nuntius(l.vitium));
        return false;
    }
    textus_ = std::move(l.liber);
    // numeruslibri_ = 0 marks the teacher's text; status() reports it as the book number.
    numeruslibri_ = 0;
    return true;
}

// ---- choosing a verse

std::string Facies::versuslibri(std::string_view numerus) const
{
    // The number is written 1-based, as the student sees it, while versus() takes a 0-based index.
    const auto n = numerusscriptus(numerus);
    if (!n || *n < 1 || *n > liber().numerus())
        return {};
    return std::string(liber().versus(*n - 1));
}

bool Facies::consentio(std::string_view numerus, std::string_view textus)
{
    if (e_.condicio != exercitatio::Condicio::otiosa || textus.empty())
        return false;
    // what stands in the field is scanned, even if the student changed it or
    // pasted a verse with its long vowels marked, in the metre of the line
    // chosen (a verse typed without a number is a hexameter)
    const auto n = numerusscriptus(numerus);
    const auto metrum = n ? liber().metrum(*n - 1) : scansio::Metrum::hexametrum;
    if (!e_.elige(scansio::ex_utf8(textus), metrum)) {
        // With the sound on, the refusal is only spoken; otherwise it is shown as the message.
        if (e_.sonusvolo)
            sona(exercitatio::Clip::rursus);
        else
            nuntius_ = recusatio;
        return false;
    }
    // A verse typed without a number gets -1 as its place in the book.
    e_.numerusversus = n ? *n - 1 : -1;
    e_.liber = liber().nomen();
    incipeexercitium();
    return true;
}

bool Facies::sortire(std::uint64_t semen)
{
    // The short-circuit means sortireversum runs only between exercises.
    if (e_.condicio != exercitatio::Condicio::otiosa || !exercitatio::sortireversum(e_, liber(), semen))
        return false;
    incipeexercitium();
    return true;
}

bool Facies::nexus(std::string_view opustextus, std::string_view libertextus, std::string_view versustextus)
{
    if (e_.condicio != exercitatio::Condicio::otiosa)
        return false;
    // what the link says, cut short, for a message
    const auto dictum = [](std::string_view s) { return scansio::ex_utf8(s.substr(0, 24)); };
    scansio::Opus opus = scansio::Opus::aeneis;
    if (!opustextus.empty()) {
        const auto o = scansio::opusexnomine(opustextus);
        if (!o) {
            nuntius_ = "Opus " + dictum(opustextus) + " non est ! Aliud elige.";
            return false;
        }
        opus = *o;
    }
    if (!libertextus.empty()) {
        const auto l = numerusscriptus(libertextus);
        if (!l || *l < 1 || *l > scansio::descriptio(opus).libri) {
            nuntius_ = "Liber " + dictum(libertextus) + " non est ! Alium elige.";
            return false;
        }
        // The book is chosen before the verse is checked, so a missing or refused verse leaves the
        // requested book chosen. The return value is ignored because "already chosen" is not an
        // error here.
        eligelibrum(scansio::descriptio(opus).nomen, *l);
    }
    // A link without a verse only opens the book and says nothing.
    if (versustextus.empty())
        return false;
    const auto n = numerusscriptus(versustextus);
    if (!n) {
        nuntius_ = "Numerus versus non intellegitur : " + dictum(versustextus);
        return false;
    }
    if (*n < 1 || *n > liber().numerus()) {
        // A number of 1 or more is echoed as a Roman numeral; zero or a negative number is echoed
        // as typed.
        const std::string r = *n >= 1 ? numerusromanus(*n) : dictum(versustextus);
        nuntius_ = "Hic liber versum " + r + " non habet ! Alium elige.";
        return false;
    }
    if (!e_.elige(liber().versus(*n - 1), liber().metrum(*n - 1))) {
        nuntius_ = recusatio;
        return false;
    }
    e_.numerusversus = *n - 1;
    e_.liber = liber().nomen();
    incipeexercitium();
    return true;
}

void Facies::incipeexercitium()
{
    // For example, numerusversus 11 gives "Nunc versum XII scandimus".
    numerus_ = "Nunc versum " + numerusromanus(e_.numerusversus + 1) + " scandimus";
    e_.incipe();
    // This is read after incipe(), so the first counter shows the new attempt.
    status_[0] = exercitatio::textusconatus(e_);
    for (auto& i : iudicia_)
        i.clear();
    for (auto& r : rationes_)
        r.clear();
    // A zero cursor makes the first click or key jump to the first vowel.
    cursor_ = 0; // until the first click or key
    revelatum_ = false;
    pergisneconspicuus_ = false;
    commentor_ = false;
    sententia_.clear();
    chrono_.clear();
    // The countdown runs only if the clock setting is on.
    clepsydra_ = e_.horologiumvolo;
    horologiumresumendum_ = false;
    // This is the monotonic start that iudicatum() turns into the attempt's seconds.
    initium_ = std::chrono::steady_clock::now();
}

// ---- judging

void Facies::laboravi()
{
    if (e_.condicio != exercitatio::Condicio::notans)
        return;
    // Both countdown flags are cleared before judging, so a late timer tick or a closing help
    // window cannot restart the clock on a judged exercise.
    clepsydra_ = false;
    horologiumresumendum_ = false;
    chrono_.clear();
    iudicatum(exercitatio::laboravi(e_, acta_));
}

void Facies::clepsydratimer()
{
    if (!clepsydra_ || e_.condicio != exercitatio::Condicio::notans)
        return;
    // One tick may update the Roman countdown text, ring the chime, and report that time is up.
    // Only the last of these ends the exercise.
    const exercitatio::Ictus i = exercitatio::clepsydratimer(e_);
    if (i.chrono)
        chrono_ = *i.chrono;
    if (i.carillon)
        sona(exercitatio::Clip::carillon); // the chime rings also with the sound off
    if (!i.tempusexactum)
        return;
    clepsydra_ = false;
    chrono_.clear();
    iudicatum(exercitatio::tempusexactum(e_, acta_));
}

namespace {

// What each comment says, as its recording says it.
std::string_view sententiaclipii(exercitatio::Clip c)
{
    using exercitatio::Clip;
    // carillon and rursus are not comments with words, so they give an empty string.
    switch (c) {
    case Clip::nihilfecit: return "Nihil fecisti! Conare saltem.";
    case Clip::omniabona: return "Optime! Omnia recte fecisti.";
    case Clip::omniamala: return "Omnia perperam! Iterum conare.";
    case Clip::nihilprosodia: return "Quantitates non notavisti.";
    case Clip::bonaprosodia: return "Bene, quantitates recte notavisti.";
    case Clip::malaprosodia: return "Quantitates perperam notavisti.";
    case Clip::nihilscansio: return "Pedes non divisisti.";
    case Clip::bonascansio: return "Bene, pedes recte divisisti.";
    case Clip::malascansio: return "Pedes perperam divisisti.";
    case Clip::nihilcaesura: return "Caesuram non notavisti.";
    case Clip::bonacaesura: return "Bene, caesuram recte posuisti.";
    case Clip::malacaesura: return "Caesuram perperam posuisti.";
    case Clip::carillon:
    case Clip::rursus: break;
    }
    return {};
}

} // namespace

// The verdict in words: what the spoken comments say of it, whether they
// are heard or not.
std::string sententia(const exercitatio::Exercitium& iudicatum)
{
    // The verdict is run on a copy with its comment step reset to 0. Stepping commentortimer then
    // walks the whole sequence, up to four steps or until finis, without moving the live
    // exercise's spoken comments.
    exercitatio::Exercitium e = iudicatum;
    e.gradusmonendi = 0;
    std::string s;
    for (int gradus = 0; gradus < 4; ++gradus) {
        const exercitatio::Gradus g = exercitatio::commentortimer(e);
        if (g.clip) {
            if (!s.empty())
                s += ' ';
            s += sententiaclipii(*g.clip);
        }
        if (g.finis)
            break;
    }
    return s;
}

void Facies::iudicatum(const exercitatio::Consilium& c)
{
    // The comparison is made first, because both the row explanations and the record are built
    // from collatio_.
    collatio_ = exercitatio::confer(e_);
    explicaiudicium(c.explica);
    if (c.inscribe) {
        exercitatio::Registrum r = exercitatio::registrum(e_, liber(), collatio_, c.tempusexactum);
        // Wall-clock time names the attempt, while the duration comes from steady_clock so that
        // clock changes cannot skew it.
        r.tempus = tempusiso(std::time(nullptr));
        r.secundae = static_cast<int>(
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - initium_).count());
        // It is kept until the next status(), which reports it once and drops it.
        servandus_ = std::move(r);
    }
    commentor_ = c.commenta;
    status_[1] = exercitatio::textusprosodiae(e_);
    status_[2] = exercitatio::textuspedum(e_);
    status_[3] = exercitatio::textuscaesurae(e_);
    revelatum_ = c.revela;
    pergisneconspicuus_ = c.pergisne;
    sententia_ = sententia(e_);
}

void Facies::commentortimer()
{
    if (!commentor_)
        return;
    // Each tick queues at most one clip. At finis the comments stop and the "Pergisne" button
    // appears.
    const exercitatio::Gradus g = exercitatio::commentortimer(e_);
    if (g.clip)
        sona(*g.clip);
    if (g.finis) {
        commentor_ = false;
        pergisneconspicuus_ = true;
    }
}

void Facies::pergisne()
{
    // This acts only on a judged exercise whose button is already showing, so a click during the
    // comments is ignored.
    if (e_.condicio != exercitatio::Condicio::iudicata || !pergisneconspicuus_)
        return;
    pergisneconspicuus_ = false;
    numerus_.clear();
    revelatum_ = false;
    commentor_ = false;
    sententia_.clear();
    e_.pergisne();
}

void Facies::auxilium(bool aperta)
{
    if (aperta) {
        // Opening the help window remembers whether the countdown was running, then stops it.
        horologiumresumendum_ = clepsydra_;
        clepsydra_ = false;
    } else {
        // a countdown paused while marking goes on where it stopped; none runs outside marking
        if (horologiumresumendum_ && e_.condicio == exercitatio::Condicio::notans)
            clepsydra_ = true;
        // The pause memory is cleared either way, so a second close cannot resume the countdown.
        horologiumresumendum_ = false;
    }
}

// ---- settings

void Facies::ponehorologium(bool volo, int spatium)
{
    if (volo) {
        // the clock dialog's limits: 10 to 190 seconds
        if (spatium >= 10 && spatium <= 190)
            e_.spatiumtemporis = spatium;
        e_.horologiumvolo = true;
    } else {
        e_.horologiumvolo = false;
    }
}

void Facies::ponesonum(bool volo) { e_.sonusvolo = volo; }

bool Facies::ponedoctior(bool volo)
{
    // Switching off is always allowed; switching on needs the lexicon to be present.
    if (volo && !lexicon_)
        return false;
    e_.doctior = volo;
    return true;
}

} // namespace facies
