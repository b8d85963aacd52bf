// The game's own mixer on SDL's audio device: a fixed set of channels, each playing one sound
// once or looping at its volume, summed with clamping by SDL. Sounds are kept in the device's
// format, converted once when loaded. Everything the device's thread reads changes under its
// lock.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace umbral {

class Mixer {
public:
    static constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

    /// Samples ready for the device.
    struct Sound {
        std::vector<uint8_t> bytes;
    };

    /// Opens the default device (44.1 kHz, 16-bit, stereo) with `channels` channels; open()
    /// tells whether there was one.
    explicit Mixer(int channels);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    [[nodiscard]] bool open() const { return device_ != 0; }
    /// A WAV file, or WAV bytes in memory, in the device's format; null when unreadable.
    [[nodiscard]] std::unique_ptr<Sound> loadFile(const std::string& path) const;
    [[nodiscard]] std::unique_ptr<Sound> loadBytes(const uint8_t* bytes, size_t size) const;

    /// Starts `sound` on a free channel (from the start; for ever when `loop`): the channel,
    /// or -1 when every channel is busy.
    int play(const Sound* sound, bool loop);
    /// Silences one channel, or every one with -1.
    void halt(int channel);
    /// True while `channel` still plays `sound`.
    [[nodiscard]] bool playing(int channel, const Sound* sound) const;
    /// How many channels sound now.
    [[nodiscard]] int playingCount() const;
    /// 0 to kMaxVolume.
    void volume(int channel, int volume);

private:
    struct Channel {
        const Sound* sound = nullptr;  // null: free
        size_t at = 0;                 // next byte
        bool loop = false;
        int volume = kMaxVolume;
    };
    static void fill(void* self, Uint8* stream, int len);
    std::unique_ptr<Sound> convert(SDL_RWops* rw) const;

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::vector<Channel> channels_;
};

}  // namespace umbral
