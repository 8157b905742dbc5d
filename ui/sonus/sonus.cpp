// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonus/sonus.h"

#include "unda.h"

#include <QFile>

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

// Why PulseAudio directly and not Qt Multimedia: Qt keeps one connection to the
// server for the whole process. When the server dies, Qt tries once to connect
// again, three seconds later; if the server is not back by then (after a
// suspend, say), Qt gives up, and every QSoundEffect made afterwards plays into
// nothing until the program is started again. Here the connection is ours: a
// clip asked for finds a dead one and makes a new one.
//
// Everything below runs either on the caller's thread, holding the loop's lock
// (sona, tace, the destructor), or on the loop's own thread inside libpulse's
// callbacks, which hold the same lock. Nothing waits for the server: requests
// go out, and the answers come back to the callbacks. While nothing plays, the
// loop's thread sleeps in poll() and costs nothing.

namespace {

using exercitatio::Clip;

std::size_t locus(Clip c)
{
    return static_cast<std::size_t>(c);
}

// One recording as the server takes it.
struct Sonitus {
    pa_sample_spec forma{PA_SAMPLE_INVALID, 0, 0};
    QByteArray data;
    std::string nomen;
};

// Where a clip sounds: the comments share one voice, so that a new comment cuts
// the old; the chime has one of its own, so that it rings over a comment.
struct Vox {
    pa_stream* fluxus = nullptr;     // the clip playing, or about to
    const Sonitus* sonitus = nullptr; // what it plays
    pa_operation* finis = nullptr;    // the wait for its last sample
    std::optional<Clip> exspectat;    // asked for while the connection was being made
};

// Lets a stream go, whatever state it is in. A stream cannot be disconnected
// before the server has made it, nor freed before the server has let it go, so
// a callback of its own finishes the job once it may.
void dimitte(pa_stream* s, void* = nullptr)
{
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY:
        pa_stream_disconnect(s); // TERMINATED follows, and frees it below
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
        break;
    case PA_STREAM_UNCONNECTED:
    case PA_STREAM_CREATING:
        break; // wait for READY or FAILED
    }
}

void abice(pa_stream* s)
{
    pa_stream_set_state_callback(s, dimitte, nullptr);
    dimitte(s);
}

// Silences a voice at once and forgets what it was waiting for.
void desine(Vox& v)
{
    if (v.finis != nullptr) {
        pa_operation_cancel(v.finis);
        pa_operation_unref(v.finis);
        v.finis = nullptr;
    }
    if (v.fluxus != nullptr) {
        abice(v.fluxus);
        v.fluxus = nullptr;
    }
    v.sonitus = nullptr;
    v.exspectat.reset();
}

// The last sample has been played: the stream goes, and with it the server's
// hold on the sound card.
void exhaustus(pa_stream* s, int, void* userdata)
{
    auto& v = *static_cast<Vox*>(userdata);
    if (v.fluxus != s)
        return;
    pa_operation_unref(v.finis);
    v.finis = nullptr;
    desine(v);
}

void statusFluxus(pa_stream* s, void* userdata)
{
    auto& v = *static_cast<Vox*>(userdata);
    if (v.fluxus != s)
        return;
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY:
        // The whole recording at once: the server keeps what it cannot play
        // yet, and starts as soon as the first tenth of a second is in.
        pa_stream_write(s, v.sonitus->data.constData(), static_cast<std::size_t>(v.sonitus->data.size()), nullptr, 0,
                        PA_SEEK_RELATIVE);
        v.finis = pa_stream_drain(s, exhaustus, &v);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: // the server went away under it
        desine(v);
        break;
    case PA_STREAM_UNCONNECTED:
    case PA_STREAM_CREATING:
        break;
    }
}

// The recitation's voice: its samples come while it plays, and what the
// server cannot take yet waits here. The server is given no more than a
// tenth of a second ahead, so that a recitation stops when asked.
struct Fluxus {
    pa_stream* fluxus = nullptr;
    pa_operation* finis = nullptr;
    QByteArray mora;          // samples not yet written
    bool clausus = false;     // no more samples will come
    bool exspectat = false;   // asked for while the connection was being made
    unsigned numerus = 0;     // which recitation it is
    std::optional<std::chrono::steady_clock::time_point> primi;
};

const pa_sample_spec formafluxus{PA_SAMPLE_S16LE, 22050, 1};

void sistefluxum(Fluxus& f)
{
    if (f.finis != nullptr) {
        pa_operation_cancel(f.finis);
        pa_operation_unref(f.finis);
        f.finis = nullptr;
    }
    if (f.fluxus != nullptr) {
        pa_stream_set_write_callback(f.fluxus, nullptr, nullptr);
        abice(f.fluxus);
        f.fluxus = nullptr;
    }
    f.mora.clear();
    f.exspectat = false;
}

void exhaustusfluxus(pa_stream* s, int, void* userdata)
{
    auto& f = *static_cast<Fluxus*>(userdata);
    if (f.fluxus != s)
        return;
    pa_operation_unref(f.finis);
    f.finis = nullptr;
    sistefluxum(f);
}

// Writes what waits, as far as the server takes it; once all is written and
// no more will come, the stream plays out and goes.
void scribefluxum(pa_stream* s, std::size_t licet, void* userdata)
{
    auto& f = *static_cast<Fluxus*>(userdata);
    if (f.fluxus != s || pa_stream_get_state(s) != PA_STREAM_READY)
        return;
    const std::size_t n = std::min(licet, static_cast<std::size_t>(f.mora.size())) & ~std::size_t{1};
    if (n > 0) {
        pa_stream_write(s, f.mora.constData(), n, nullptr, 0, PA_SEEK_RELATIVE);
        f.mora.remove(0, static_cast<qsizetype>(n));
        if (!f.primi)
            f.primi = std::chrono::steady_clock::now();
    }
    if (f.mora.isEmpty() && f.clausus && f.finis == nullptr)
        f.finis = pa_stream_drain(s, exhaustusfluxus, &f);
}

void statusfluxus(pa_stream* s, void* userdata)
{
    auto& f = *static_cast<Fluxus*>(userdata);
    if (f.fluxus != s)
        return;
    switch (pa_stream_get_state(s)) {
    case PA_STREAM_READY:
        scribefluxum(s, pa_stream_writable_size(s), &f);
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        sistefluxum(f);
        break;
    case PA_STREAM_UNCONNECTED:
    case PA_STREAM_CREATING:
        break;
    }
}

} // namespace

struct Sonus::Nexus {
    pa_threaded_mainloop* ansa = nullptr;
    pa_context* contextus = nullptr;
    std::array<Sonitus, exercitatio::numerusclipium> sonitus;
    std::array<Vox, 2> voces; // the comments, the chime
    Fluxus recitatio;

    Nexus();
    ~Nexus();

    Vox& vox(Clip c) { return voces[c == Clip::carillon ? 1 : 0]; }
    bool sona(Clip c);
    void incipe(Vox& v, Clip c);
    void aperi(Fluxus& f);
    void coniunge();
    static void statusContextus(pa_context* ctx, void* userdata);
};

Sonus::Nexus::Nexus()
{
    for (std::size_t i = 0; i < sonitus.size(); ++i) {
        const auto c = static_cast<Clip>(i);
        QFile f(via(c));
        QString error;
        const auto u = f.open(QIODevice::ReadOnly) ? legeUndam(f.readAll(), &error) : std::nullopt;
        if (!u || u->forma != 1 || (u->bits != 8 && u->bits != 16))
            continue; // never played; parata() says so
        Sonitus& s = sonitus[i];
        s.forma = {u->bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE, u->frequentia, static_cast<std::uint8_t>(u->canales)};
        if (!pa_sample_spec_valid(&s.forma)) {
            s.forma.format = PA_SAMPLE_INVALID;
            continue;
        }
        s.data = u->data;
        s.nomen = exercitatio::nomen(c);
    }

    ansa = pa_threaded_mainloop_new();
    if (ansa == nullptr)
        return;
    pa_threaded_mainloop_set_name(ansa, "sonus");
    if (pa_threaded_mainloop_start(ansa) < 0) {
        pa_threaded_mainloop_free(ansa);
        ansa = nullptr;
        return;
    }
    pa_threaded_mainloop_lock(ansa);
    coniunge(); // so that the first clip need not wait for it
    pa_threaded_mainloop_unlock(ansa);
}

Sonus::Nexus::~Nexus()
{
    if (ansa == nullptr)
        return;
    pa_threaded_mainloop_lock(ansa);
    for (Vox& v : voces)
        desine(v);
    sistefluxum(recitatio);
    if (contextus != nullptr) {
        pa_context_set_state_callback(contextus, nullptr, nullptr);
        pa_context_disconnect(contextus); // terminates the streams still let go above
        pa_context_unref(contextus);
        contextus = nullptr;
    }
    pa_threaded_mainloop_unlock(ansa);
    pa_threaded_mainloop_stop(ansa);
    pa_threaded_mainloop_free(ansa);
}

// A new connection in place of a dead one (or of none). The server is never
// started from here: starting it is the desktop's business, and waiting for it
// would hold up the caller.
void Sonus::Nexus::coniunge()
{
    if (contextus != nullptr) {
        pa_context_set_state_callback(contextus, nullptr, nullptr);
        pa_context_unref(contextus);
    }
    pa_proplist* p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, "Scandor");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, "la.scandor.Scandor");
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, "la.scandor.Scandor");
    contextus = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(ansa), "Scandor", p);
    pa_proplist_free(p);
    if (contextus == nullptr)
        return;
    pa_context_set_state_callback(contextus, statusContextus, this);
    // With no server to be found this fails at once (and the callback has
    // already dropped whatever was waiting).
    pa_context_connect(contextus, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
}

void Sonus::Nexus::statusContextus(pa_context* ctx, void* userdata)
{
    auto& n = *static_cast<Nexus*>(userdata);
    switch (pa_context_get_state(ctx)) {
    case PA_CONTEXT_READY:
        for (Vox& v : n.voces) {
            if (const auto c = v.exspectat) {
                v.exspectat.reset();
                n.incipe(v, *c);
            }
        }
        if (n.recitatio.exspectat) {
            n.recitatio.exspectat = false;
            n.aperi(n.recitatio);
        }
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // The server is gone (its streams fail on their own): a clip that
        // waited for it is not played late. The next request connects anew.
        for (Vox& v : n.voces)
            v.exspectat.reset();
        if (n.recitatio.exspectat)
            sistefluxum(n.recitatio);
        break;
    case PA_CONTEXT_UNCONNECTED:
    case PA_CONTEXT_CONNECTING:
    case PA_CONTEXT_AUTHORIZING:
    case PA_CONTEXT_SETTING_NAME:
        break;
    }
}

bool Sonus::Nexus::sona(Clip c)
{
    if (ansa == nullptr || sonitus[locus(c)].forma.format == PA_SAMPLE_INVALID)
        return false;
    pa_threaded_mainloop_lock(ansa);
    Vox& v = vox(c);
    desine(v);
    const pa_context_state_t status = contextus != nullptr ? pa_context_get_state(contextus) : PA_CONTEXT_FAILED;
    // the last connection failed: no server was there a moment ago, and the
    // new one tried for the next clip may well find none either
    const bool audietur = PA_CONTEXT_IS_GOOD(status);
    if (status == PA_CONTEXT_READY) {
        incipe(v, c);
    } else {
        v.exspectat = c;
        if (!audietur)
            coniunge();
    }
    pa_threaded_mainloop_unlock(ansa);
    return audietur;
}

// Opens a stream to the default sink; its state callback sends the sound once
// the server has made the stream.
void Sonus::Nexus::incipe(Vox& v, Clip c)
{
    const Sonitus& s = sonitus[locus(c)];
    pa_stream* f = pa_stream_new(contextus, s.nomen.c_str(), &s.forma, nullptr);
    if (f == nullptr)
        return;
    pa_buffer_attr modus{};
    modus.maxlength = static_cast<std::uint32_t>(-1);
    modus.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(100 * PA_USEC_PER_MSEC, &s.forma));
    modus.prebuf = static_cast<std::uint32_t>(-1); // as much as tlength
    modus.minreq = static_cast<std::uint32_t>(-1);
    modus.fragsize = static_cast<std::uint32_t>(-1);
    pa_stream_set_state_callback(f, statusFluxus, &v);
    if (pa_stream_connect_playback(f, nullptr, &modus, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        pa_stream_set_state_callback(f, nullptr, nullptr);
        pa_stream_unref(f);
        return;
    }
    v.fluxus = f;
    v.sonitus = &s;
}

// The recitation's stream to the default sink; it asks for samples as it
// has room for them.
void Sonus::Nexus::aperi(Fluxus& f)
{
    pa_stream* s = pa_stream_new(contextus, "recitatio", &formafluxus, nullptr);
    if (s == nullptr) {
        f.mora.clear();
        return;
    }
    pa_buffer_attr modus{};
    modus.maxlength = static_cast<std::uint32_t>(-1);
    modus.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(100 * PA_USEC_PER_MSEC, &formafluxus));
    modus.prebuf = static_cast<std::uint32_t>(-1);
    modus.minreq = static_cast<std::uint32_t>(-1);
    modus.fragsize = static_cast<std::uint32_t>(-1);
    pa_stream_set_state_callback(s, statusfluxus, &f);
    pa_stream_set_write_callback(s, scribefluxum, &f);
    if (pa_stream_connect_playback(s, nullptr, &modus, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0) {
        pa_stream_set_state_callback(s, nullptr, nullptr);
        pa_stream_set_write_callback(s, nullptr, nullptr);
        pa_stream_unref(s);
        f.mora.clear();
        return;
    }
    f.fluxus = s;
}

unsigned Sonus::incipefluxum()
{
    Nexus& n = *nexus_;
    if (n.ansa == nullptr)
        return ++n.recitatio.numerus;
    pa_threaded_mainloop_lock(n.ansa);
    Fluxus& f = n.recitatio;
    sistefluxum(f);
    f.clausus = false;
    f.primi.reset();
    const unsigned numerus = ++f.numerus;
    const pa_context_state_t status = n.contextus != nullptr ? pa_context_get_state(n.contextus) : PA_CONTEXT_FAILED;
    if (status == PA_CONTEXT_READY) {
        n.aperi(f);
    } else {
        f.exspectat = true;
        if (!PA_CONTEXT_IS_GOOD(status))
            n.coniunge();
    }
    pa_threaded_mainloop_unlock(n.ansa);
    return numerus;
}

void Sonus::funde(unsigned fluxus, const std::int16_t* soni, std::size_t n)
{
    Nexus& x = *nexus_;
    if (x.ansa == nullptr || n == 0)
        return;
    pa_threaded_mainloop_lock(x.ansa);
    Fluxus& f = x.recitatio;
    if (f.numerus == fluxus && !f.clausus && (f.fluxus != nullptr || f.exspectat)) {
        f.mora.append(reinterpret_cast<const char*>(soni), static_cast<qsizetype>(n * sizeof(std::int16_t)));
        if (f.fluxus != nullptr)
            scribefluxum(f.fluxus, pa_stream_writable_size(f.fluxus), &f);
    }
    pa_threaded_mainloop_unlock(x.ansa);
}

void Sonus::claude(unsigned fluxus)
{
    Nexus& x = *nexus_;
    if (x.ansa == nullptr)
        return;
    pa_threaded_mainloop_lock(x.ansa);
    Fluxus& f = x.recitatio;
    if (f.numerus == fluxus) {
        f.clausus = true;
        if (f.fluxus != nullptr)
            scribefluxum(f.fluxus, pa_stream_writable_size(f.fluxus), &f);
    }
    pa_threaded_mainloop_unlock(x.ansa);
}

void Sonus::desinefluxum()
{
    Nexus& x = *nexus_;
    if (x.ansa == nullptr)
        return;
    pa_threaded_mainloop_lock(x.ansa);
    sistefluxum(x.recitatio);
    pa_threaded_mainloop_unlock(x.ansa);
}

std::optional<std::chrono::steady_clock::time_point> Sonus::primisoni() const
{
    Nexus& x = *nexus_;
    if (x.ansa == nullptr)
        return std::nullopt;
    pa_threaded_mainloop_lock(x.ansa);
    const auto t = x.recitatio.primi;
    pa_threaded_mainloop_unlock(x.ansa);
    return t;
}

Sonus::Sonus(QObject* parent) : QObject(parent), nexus_(std::make_unique<Nexus>()) {}

Sonus::~Sonus()
{
    tace();
}

bool Sonus::sona(Clip c)
{
    ++rogationes_[locus(c)];
    ultima_ = c;

    // Two comments at once would garble both, and the later one is the one
    // that answers what the student just did: so a new comment silences the
    // one still speaking (even itself, which then starts again from its first
    // word). The chime is no speech: it rings over a comment without hiding a
    // word of it, and the end of time must be heard even while the master is
    // still talking, so comments and chime neither cut nor wait for each other
    // (a second chime restarts the first).
    return nexus_->sona(c);
}

void Sonus::tace()
{
    if (nexus_->ansa == nullptr)
        return;
    pa_threaded_mainloop_lock(nexus_->ansa);
    for (Vox& v : nexus_->voces)
        desine(v);
    sistefluxum(nexus_->recitatio);
    pa_threaded_mainloop_unlock(nexus_->ansa);
}

bool Sonus::parata() const
{
    for (const Sonitus& s : nexus_->sonitus) {
        if (s.forma.format == PA_SAMPLE_INVALID)
            return false;
    }
    return true;
}

QString Sonus::via(Clip c)
{
    const std::string_view n = exercitatio::nomen(c);
    return QStringLiteral(":/voces/") + QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()))
           + QStringLiteral(".wav");
}

int Sonus::rogationes(Clip c) const
{
    return rogationes_[locus(c)];
}
