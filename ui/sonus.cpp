// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sonus.h"

#include <QSoundEffect>
#include <QUrl>

#include <cstddef>

namespace {

using exercitatio::Clip;

std::size_t locus(Clip c)
{
    return static_cast<std::size_t>(c);
}

} // namespace

Sonus::Sonus(QObject* parent) : QObject(parent)
{
    for (std::size_t i = 0; i < exemplaria_.size(); ++i) {
        auto* e = new QSoundEffect(this);
        e->setSource(fons(static_cast<Clip>(i)));
        exemplaria_[i] = e;
    }
}

Sonus::~Sonus()
{
    tace();
}

void Sonus::sona(Clip c)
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
    QSoundEffect*& sedes = c == Clip::carillon ? campana_ : vox_;
    desine(sedes);

    // A fresh effect for every playing. An effect stopped halfway and started
    // again first pushes out scraps of the old sound it still holds, and the
    // new sound follows late (through PulseAudio: blips, then the comment a
    // fifth of a second to most of a second behind, or not at all); a new
    // effect holds nothing of the old. The sound itself comes decoded from the
    // cache the exemplars fill.
    sedes = new QSoundEffect(this);
    sedes->setSource(fons(c));
    sedes->play();
}

void Sonus::tace()
{
    desine(vox_);
    desine(campana_);
}

// Stops the effect and lets it go. stop() is called whether or not it seems to
// be playing: with no sound device QSoundEffect reports isPlaying() for ever,
// so that flag is no guide; at most one comment and one chime are kept alive.
void Sonus::desine(QSoundEffect*& e)
{
    if (e == nullptr)
        return;
    e->stop();
    e->deleteLater();
    e = nullptr;
}

bool Sonus::parata() const
{
    for (const QSoundEffect* e : exemplaria_) {
        if (e->status() != QSoundEffect::Ready)
            return false;
    }
    return true;
}

QUrl Sonus::fons(Clip c)
{
    return QUrl(QStringLiteral("qrc") + via(c));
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
