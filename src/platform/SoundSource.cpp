/*
 * Tracks whether a sound counts as playing, without producing any audio: Play stamps the real
 * time, and onFrame compares against it to end a clip that does not loop.
 */
#include "SoundSource.h"

#include <algorithm>

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo SoundSource::describe() {
    return Describe<SoundSource>("SoundSource")
        .field("clip", &SoundSource::clip)
        .field("volume", &SoundSource::volume)
        .field("mute", &SoundSource::mute)
        .field("loop", &SoundSource::loop)
        .field("playOnStart", &SoundSource::playOnStart)
        .field("length", &SoundSource::length)
        .field("playing", &SoundSource::playing)
        .field("plays", &SoundSource::plays)
        .method("Play", &SoundSource::Play)
        .method("Stop", &SoundSource::Stop)
        .done();
}

// Playing again while already playing restarts the clock and counts once more.
void SoundSource::Play() {
    playing = true;
    ++plays;
    startedAt_ = engine().time().unscaledNow();
}

void SoundSource::Stop() { playing = false; }

void SoundSource::setVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }

// The public volume field can be set without setVolume, so it is clamped here before the first
// Play.
void SoundSource::onStart() {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (playOnStart) Play();
}

void SoundSource::onFrame() {
    // Real time keeps running while the game is paused. A 1 second clip started at 5.0 ends on the
    // first frame at 6.0 or later.
    if (playing && !loop && engine().time().unscaledNow() - startedAt_ >= length) playing = false;
}

void SoundSource::onActiveChanged(bool active) {
    if (!active) playing = false;
}

}  // namespace umbral
