// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// Engine throughput over Book VI and over all twelve books, the heap
// allocations a scan makes once the working strings have grown, the cost of
// splitting the embedded books into lines, the scan explained mark by mark,
// and "Machina doctior": unpacking the lexicon and its lists, the twelve books
// read lexicon first, the verses the rules refuse, and its explanation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "corpus.h"
#include "liber.h"
#include "explicatio.h"
#include "indices.h"
#include "lexicon.h"
#include "machina.h"
#include "purgaversum.h"

namespace {
std::atomic<long> allocationes{0};
}

// Every allocation is counted; malloc and free serve them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n)
{
    allocationes.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

std::vector<std::string> versus()
{
    std::vector<std::string> v;
    for (int i = 0; i < scansio::corpus::numerus(); ++i)
        v.emplace_back(scansio::corpus::versus(i));
    return v;
}

// One pass: normalise and scan each of the 902 lines, as the random draw does.
void BM_CorpusScansus(benchmark::State& state)
{
    const auto lineae = versus();
    scansio::Machina m;
    for (const auto& l : lineae) { // let the working strings grow once
        scansio::purgaversum(l, m.versusmagistri);
        m.scandeversum();
    }
    long ante = allocationes.load();
    long scansi = 0;
    for (auto _ : state) {
        for (const auto& l : lineae) {
            scansio::purgaversum(l, m.versusmagistri);
            m.scandeversum();
            scansi += m.scansiofacta;
        }
        benchmark::DoNotOptimize(scansi);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(lineae.size()));
    state.counters["allocs_per_verse"] = static_cast<double>(allocationes.load() - ante)
        / static_cast<double>(state.iterations() * static_cast<long>(lineae.size()));
}
BENCHMARK(BM_CorpusScansus)->Unit(benchmark::kMicrosecond);

// The engine alone, on already normalised verses.
void BM_Scandeversum(benchmark::State& state)
{
    std::vector<std::string> purgati;
    for (const auto& l : versus())
        purgati.push_back(scansio::purgaversum(l));
    scansio::Machina m;
    for (auto _ : state) {
        for (const auto& v : purgati) {
            m.versusmagistri.assign(v);
            m.scandeversum();
        }
        benchmark::DoNotOptimize(m.notaemagistri.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(purgati.size()));
}
BENCHMARK(BM_Scandeversum)->Unit(benchmark::kMicrosecond);

// Splitting all twelve embedded books into their lines, as the first use of
// each book does (9,908 lines, 445 kB, nothing copied).
void BM_LibriDividere(benchmark::State& state)
{
    long lineae = 0;
    for (auto _ : state) {
        for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
            const auto v = scansio::dividelineas(scansio::textuslibri(n));
            lineae += static_cast<long>(v.size());
            benchmark::DoNotOptimize(v.data());
        }
    }
    state.SetItemsProcessed(lineae);
}
BENCHMARK(BM_LibriDividere)->Unit(benchmark::kMicrosecond);

// One pass over the whole embedded Aeneid: normalise and scan each of the
// 9,908 lines of the twelve books (9,896 verses and each book's closing empty
// line); with `doctius`, read lexicon first (the lexicon and its lists are
// loaded before the timing starts).
template <bool doctius> void libriscansus(benchmark::State& state)
{
    if (doctius) {
        scansio::lexicon();
        scansio::indices();
    }
    scansio::Machina m;
    long lineae = 0, scansi = 0;
    for (auto _ : state) {
        for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
            const auto& l = scansio::liber(n);
            for (int i = 0; i < l.numerus(); ++i) {
                scansio::purgaversum(l.versus(i), m.versusmagistri);
                if (doctius)
                    m.scandeversumdoctius();
                else
                    m.scandeversum();
                scansi += m.scansiofacta;
            }
            lineae += l.numerus();
        }
        benchmark::DoNotOptimize(scansi);
    }
    state.SetItemsProcessed(lineae);
    // seconds per line, printed with an SI prefix (9.5u: 9.5 microseconds)
    state.counters["s_per_line"] =
        benchmark::Counter(static_cast<double>(lineae), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LibriScansus(benchmark::State& state) { libriscansus<false>(state); }
BENCHMARK(BM_LibriScansus)->Unit(benchmark::kMillisecond);

// The scan with its explanation (every reason, column and position), on the
// same normalised verses: what "Cur ?" costs when it is asked; with
// `doctius`, of the scansion lexicon first.
template <bool doctius> void explicatio(benchmark::State& state)
{
    std::vector<std::string> purgati;
    for (const auto& l : versus())
        purgati.push_back(scansio::purgaversum(l));
    scansio::Explicatio x;
    if (doctius)
        scansio::explica(purgati[0], x, true); // the lexicon loaded
    long ante = allocationes.load();
    for (auto _ : state) {
        for (const auto& v : purgati)
            scansio::explica(v, x, doctius);
        benchmark::DoNotOptimize(x.syllabae.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(purgati.size()));
    state.counters["allocs_per_verse"] = static_cast<double>(allocationes.load() - ante)
        / static_cast<double>(state.iterations() * static_cast<long>(purgati.size()));
}
void BM_Explicatio(benchmark::State& state) { explicatio<false>(state); }
void BM_ExplicatioDoctius(benchmark::State& state) { explicatio<true>(state); }
BENCHMARK(BM_Explicatio)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExplicatioDoctius)->Unit(benchmark::kMicrosecond);

// Unpacking the embedded lexicon and indexing its forms, and reading its five
// lists, as the first verse read lexicon first does.
void BM_LexiconLegere(benchmark::State& state)
{
    std::size_t formae = 0, lemmata = 0;
    for (auto _ : state) {
        const scansio::Lexicon l = scansio::legelexicon();
        const scansio::Indices i = scansio::legeindices();
        formae = l.numerus();
        lemmata = i.numerus();
        benchmark::DoNotOptimize(formae);
        benchmark::DoNotOptimize(lemmata);
    }
    state.counters["forms"] = static_cast<double>(formae);
    state.counters["entries"] = static_cast<double>(lemmata);
    state.counters["MB_held"] =
        static_cast<double>(scansio::legelexicon().magnitudo() + scansio::legeindices().magnitudo()) / 1e6;
}
BENCHMARK(BM_LexiconLegere)->Unit(benchmark::kMillisecond);

// The five lists alone.
void BM_IndicesLegere(benchmark::State& state)
{
    for (auto _ : state) {
        const scansio::Indices i = scansio::legeindices();
        benchmark::DoNotOptimize(i.numerus());
    }
}
BENCHMARK(BM_IndicesLegere)->Unit(benchmark::kMicrosecond);

// The normalised lines of the twelve books that the rules refuse: the ones a
// reading lexicon first most often needs its second readings for.
std::vector<std::string> recusati()
{
    std::vector<std::string> r;
    scansio::Machina m;
    for (int n = 1; n <= scansio::numeruslibrorum; ++n) {
        const auto& l = scansio::liber(n);
        for (int i = 0; i < l.numerus(); ++i) {
            m.versusmagistri = scansio::purgaversum(l.versus(i));
            const std::string v = m.versusmagistri;
            m.scandeversum();
            if (!m.scansiofacta)
                r.push_back(v);
        }
    }
    return r;
}

// A verse the rules refuse, scanned by the rules alone (the reference), and
// lexicon first. The lexicon and its lists are loaded before the timing starts.
void scandererecusatos(benchmark::State& state, bool doctior)
{
    const auto versus = recusati();
    scansio::lexicon();
    scansio::indices();
    scansio::Machina m;
    for (const auto& v : versus) { // let the working strings grow once
        m.versusmagistri.assign(v);
        m.scandeversumdoctius();
    }
    long ante = allocationes.load();
    long scansi = 0;
    for (auto _ : state) {
        for (const auto& v : versus) {
            m.versusmagistri.assign(v);
            if (doctior)
                m.scandeversumdoctius();
            else
                m.scandeversum();
            scansi += m.scansiofacta;
        }
        benchmark::DoNotOptimize(scansi);
    }
    const auto n = static_cast<double>(state.iterations() * static_cast<long>(versus.size()));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(versus.size()));
    state.counters["verses"] = static_cast<double>(versus.size());
    // seconds per verse, printed with an SI prefix (2.6u: 2.6 microseconds)
    state.counters["s_per_verse"] = benchmark::Counter(n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_verse"] = static_cast<double>(allocationes.load() - ante) / n;
}
void BM_RecusatiRegulis(benchmark::State& state) { scandererecusatos(state, false); }
void BM_RecusatiDoctius(benchmark::State& state) { scandererecusatos(state, true); }
BENCHMARK(BM_RecusatiRegulis)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecusatiDoctius)->Unit(benchmark::kMicrosecond);

// The whole poem with the option on: every line read lexicon first (goal:
// under 100 ms on one core).
void BM_LibriScansusDoctius(benchmark::State& state) { libriscansus<true>(state); }
BENCHMARK(BM_LibriScansusDoctius)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
