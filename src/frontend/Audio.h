// Sound: every frame the engine's sound sources are mirrored onto mixer channels (a new Play
// restarts the clip, Stop or switching off halts it, volume and mute follow the fields).
// The player's music and effects volumes scale them by the clip's kind, and music steps back
// while a voice speaks. Without an audio device the game simply stays silent.
#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Threads.h"
#include "frontend/Mixer.h"
#include "frontend/Synth.h"

namespace umbral {

class Engine;

/// The volume (0..1) a sound source plays at: its own volume, the player's setting for its
/// kind of clip, and for music a step back while someone speaks.
float mixVolume(float sourceVolume, bool mute, int kind, float musicVolume, float effectsVolume, bool speaking);

class Audio {
public:
    explicit Audio(std::string dataDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] bool open() const { return open_; }
    void sync(Engine& engine);
    /// Without threads: works on the music asked for on earlier frames for about `ms`
    /// milliseconds, oldest first (with threads workers make it, and this does nothing).
    void make(double ms);
    /// How many channels sound now.
    [[nodiscard]] int playingCount() const { return mixer_ ? mixer_->playingCount() : 0; }

private:
    /// The clip's sound, or null while it is still being made (music, on a worker).
    const Mixer::Sound* chunk(const std::string& clip, bool& waiting);

    struct Voice {
        int channel = -1;
        int plays = 0;
        const Mixer::Sound* chunk = nullptr;
        bool seen = false;
        int kind = 0;          // synth::Kind of the clip
        bool waiting = false;  // played before its clip was made: starts when it is
    };
    std::string dataDir_;
    bool open_ = false;
    bool subsystem_ = false;
    std::unique_ptr<Mixer> mixer_;
    std::map<std::string, std::unique_ptr<Mixer::Sound>> chunks_;
#if UMBRAL_THREADS
    std::map<std::string, std::future<std::vector<uint8_t>>> making_;  // WAV bytes, made on workers
#else
    // Music being made a stretch at a time, first asked first, a couple of milliseconds a frame.
    std::vector<std::pair<std::string, synth::Making>> making_;
#endif
    std::map<std::tuple<uint32_t, uint32_t, uint16_t>, Voice> voices_;
};

}  // namespace umbral
