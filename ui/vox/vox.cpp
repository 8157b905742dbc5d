// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vox/vox.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "conformatio.h"
#include "pronuntiatio.h"

namespace vox {

namespace {

enum class Genus { vocalis, consonans, pausa };

// The synthesizer is one per process and not to be entered twice at once:
// its state, and what it is making now, live here under one lock.
struct Synthesis {
    std::mutex mutex;
    bool tentata = false; // loading was tried (it is tried once)
    bool parata = false;
    std::string error;
    Sonitus* sonitus = nullptr; // what the callback fills
    std::vector<std::pair<std::size_t, Genus>> phonemata; // where each phoneme starts, and what it is
};

Synthesis& synthesis()
{
    static Synthesis s;
    return s;
}

// The voice's phonemes that are vowels: a e i o u y in their qualities
// (E, I, O, U), long (a:) or in diphthongs (aI, aU, OI, EU).
bool vocalis(const char* nomen) { return nomen[0] != 0 && std::strchr("aeiouyAEIOUY", nomen[0]) != nullptr; }

int accipe(short* w, int n, espeak_EVENT* e)
{
    Synthesis& s = synthesis(); // its lock is held by the caller of espeak_Synth
    if (s.sonitus == nullptr)
        return 0;
    for (; e != nullptr && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
        if (e->type != espeakEVENT_PHONEME)
            continue;
        char nomen[sizeof e->id.string + 1] = {};
        std::memcpy(nomen, e->id.string, sizeof e->id.string);
        // "_" and "_:" are pauses
        const Genus g = nomen[0] == '_' ? Genus::pausa : vocalis(nomen) ? Genus::vocalis : Genus::consonans;
        s.phonemata.emplace_back(static_cast<std::size_t>(std::max(e->sample, 0)), g);
    }
    if (w != nullptr && n > 0)
        s.sonitus->soni.insert(s.sonitus->soni.end(), w, w + n);
    return 0;
}

// How fast the voice speaks a syllable before it is fitted to its length: so
// that a short one at the tempo asked for rarely needs hurrying.
int celeritasvocis(int brevis) { return std::clamp(65000 / std::max(brevis, 1), 130, espeakRATE_MAXIMUM); }

// What the voice makes of one syllable.
Sonitus dic(Synthesis& s, const exercitatio::Recitatio::Syllaba& y, int brevis)
{
    Sonitus sonitus;
    const std::string textus = scriptura(y.litterae, y.quantitas);
    const void* p = textus.c_str();
    const char* scriptum = espeak_TextToPhonemes(&p, espeakCHARS_UTF8, 0);
    const std::string input = phonemata(scriptum != nullptr ? scriptum : "");
    espeak_SetParameter(espeakRATE, celeritasvocis(brevis), 0);
    espeak_SetParameter(espeakPITCH, y.ictus ? 62 : 42, 0);
    espeak_SetParameter(espeakRANGE, 25, 0);
    s.sonitus = &sonitus;
    s.phonemata.clear();
    espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakPHONEMES, nullptr,
        nullptr);
    s.sonitus = nullptr;

    // the sound ends where the pauses after its last phoneme begin
    std::size_t finis = sonitus.soni.size();
    auto& ph = s.phonemata;
    while (!ph.empty() && ph.back().second == Genus::pausa) {
        finis = std::min(finis, ph.back().first);
        ph.pop_back();
    }
    // the vowel: the first run of vowel phonemes
    const auto v = std::find_if(ph.begin(), ph.end(), [](const auto& x) { return x.second == Genus::vocalis; });
    if (v != ph.end()) {
        const auto post = std::find_if(v, ph.end(), [](const auto& x) { return x.second != Genus::vocalis; });
        sonitus.vocalis = v->first;
        sonitus.finisvocalis = post == ph.end() ? finis : post->first;
    }
    sonitus.soni.resize(std::min(finis, sonitus.soni.size()));
    return sonitus;
}

} // namespace

std::size_t longitudo(const exercitatio::Recitatio& r) { return static_cast<std::size_t>(locus(r.duratio())); }

bool Vox::para()
{
    Synthesis& s = synthesis();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.tentata) {
        s.tentata = true;
        const int frequentiavocis = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
            espeakINITIALIZE_PHONEME_EVENTS | espeakINITIALIZE_DONT_EXIT);
        if (frequentiavocis != frequentia) {
            s.error = "vox Latina deest (espeak-ng could not be started: are espeak-ng-data installed?)";
        } else if (espeak_SetVoiceByName("la") != EE_OK) {
            s.error = "vox Latina deest (espeak-ng has no Latin voice \"la\": are espeak-ng-data installed?)";
        } else {
            espeak_SetSynthCallback(accipe);
            s.parata = true;
        }
    }
    error_ = s.error;
    return s.parata;
}

bool Vox::recita(const exercitatio::Recitatio& r, const Accipe& accipe)
{
    if (!para())
        return false;
    Synthesis& s = synthesis();
    const std::size_t breve = static_cast<std::size_t>(locus(r.brevis));
    // a short breath before the next syllable: its onset stands out, and the
    // long is heard as long against the short
    const std::size_t spiritus = std::clamp<std::size_t>(breve * 15 / 100, locus(25), locus(60));
    for (std::size_t i = 0; i < r.syllabae.size(); ++i) {
        const auto& y = r.syllabae[i];
        Frustum f;
        f.syllaba = static_cast<int>(i);
        f.initium = locus(y.initium);
        const auto longitudo = static_cast<std::size_t>(locus(y.initium + y.duratio) - f.initium);
        Sonitus sonitus;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            sonitus = dic(s, y, r.brevis);
        }
        f.soni = conforma(sonitus, longitudo, longitudo > spiritus ? longitudo - spiritus : longitudo,
            y.ictus ? 0.85 : 0.5);
        if (!accipe(std::move(f)))
            return false;
    }
    return true;
}

std::vector<std::int16_t> Vox::recita(const exercitatio::Recitatio& r)
{
    std::vector<std::int16_t> soni;
    soni.reserve(longitudo(r));
    if (!recita(r, [&](Frustum f) {
            soni.insert(soni.end(), f.soni.begin(), f.soni.end());
            return true;
        }))
        return {};
    return soni;
}

} // namespace vox
