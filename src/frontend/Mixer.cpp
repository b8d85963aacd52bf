/*
 * Turns WAV data into raw bytes in the device's format and mixes them when SDL's audio thread asks
 * for the next block. The format work is done once, in convert, so that fill only has to add
 * bytes. Both threads meet in the entries of channels_, where a null sound marks a free channel;
 * callers take the device lock, which SDL itself holds while it runs fill. Channels only borrow
 * their sounds, so a Sound must stay alive until its channel has finished or been halted.
 */
#include "frontend/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace umbral {

Mixer::Mixer(int channels) : channels_(static_cast<size_t>(std::max(1, channels))) {
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Mixer::fill;
    want.userdata = this;
    // SDL converts to whatever the device really takes; the sounds are kept in this format.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Mixer::~Mixer() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Mixer::fill(void* self, Uint8* stream, int len) {
    auto& m = *static_cast<Mixer*>(self);
    // SDL_MixAudioFormat adds to what the stream already holds, so the block has to start as
    // silence.
    std::memset(stream, m.spec_.silence, static_cast<size_t>(len));
    for (Channel& c : m.channels_) {
        if (!c.sound) continue;
        const std::vector<uint8_t>& b = c.sound->bytes;
        int done = 0;
        while (done < len && c.sound) {
            if (c.at >= b.size()) {
                // An empty looping sound is let go too: going back to 0 would yield no bytes and
                // this loop would never end.
                if (!c.loop || b.empty()) {
                    c.sound = nullptr;
                    break;
                }
                c.at = 0;
            }
            // With 4096 bytes wanted and 1000 left of a longer looping sound, 1000 are mixed here
            // and the next turn takes 3096 from its start.
            const int n = static_cast<int>(std::min(b.size() - c.at, static_cast<size_t>(len - done)));
            SDL_MixAudioFormat(stream + done, b.data() + c.at, m.spec_.format, static_cast<Uint32>(n), c.volume);
            c.at += static_cast<size_t>(n);
            done += n;
        }
        // A sound that ends exactly with the block frees its channel now, not at the next
        // callback.
        if (c.sound && !c.loop && c.at >= b.size()) c.sound = nullptr;
    }
}

std::unique_ptr<Mixer::Sound> Mixer::convert(SDL_RWops* rw) const {
    // The stream is this method's to close: by hand on this path, by SDL_LoadWAV_RW (its argument
    // 1) otherwise.
    if (!rw || device_ == 0) {
        if (rw) SDL_RWclose(rw);
        return nullptr;
    }
    SDL_AudioSpec from{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &from, &data, &size)) return nullptr;
    auto sound = std::make_unique<Sound>();
    SDL_AudioCVT cvt;
    const int built =
        SDL_BuildAudioCVT(&cvt, from.format, from.channels, from.freq, spec_.format, spec_.channels, spec_.freq);
    if (built < 0) {
        SDL_FreeWAV(data);
        return nullptr;
    }
    if (built == 0) {
        sound->bytes.assign(data, data + size);
    } else {
        // The conversion works in place and may grow the data, hence len_mult times the input;
        // len_cvt then gives the size really used.
        std::vector<uint8_t> buf(static_cast<size_t>(size) * static_cast<size_t>(cvt.len_mult));
        std::memcpy(buf.data(), data, size);
        cvt.buf = buf.data();
        cvt.len = static_cast<int>(size);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_FreeWAV(data);
            return nullptr;
        }
        buf.resize(static_cast<size_t>(cvt.len_cvt));
        sound->bytes = std::move(buf);
    }
    SDL_FreeWAV(data);
    // Whole sample frames only, so that a loop never starts mid-frame.
    const size_t frame = static_cast<size_t>(SDL_AUDIO_BITSIZE(spec_.format) / 8) * spec_.channels;
    // At 4 bytes a frame (16-bit stereo), 4099 bytes are cut to 4096.
    sound->bytes.resize(sound->bytes.size() / frame * frame);
    return sound;
}

std::unique_ptr<Mixer::Sound> Mixer::loadFile(const std::string& path) const {
    return convert(SDL_RWFromFile(path.c_str(), "rb"));
}

std::unique_ptr<Mixer::Sound> Mixer::loadBytes(const uint8_t* bytes, size_t size) const {
    return convert(SDL_RWFromConstMem(bytes, static_cast<int>(size)));
}

int Mixer::play(const Sound* sound, bool loop) {
    if (device_ == 0 || !sound) return -1;
    SDL_LockAudioDevice(device_);
    int found = -1;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].sound) {
            // Each start resets the volume to full, so a call to volume() has to come after
            // play().
            channels_[i] = Channel{sound, 0, loop, kMaxVolume};
            found = static_cast<int>(i);
            break;
        }
    SDL_UnlockAudioDevice(device_);
    return found;
}

void Mixer::halt(int channel) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channel < 0 || static_cast<size_t>(channel) == i) channels_[i].sound = nullptr;
    SDL_UnlockAudioDevice(device_);
}

bool Mixer::playing(int channel, const Sound* sound) const {
    if (device_ == 0 || channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return false;
    SDL_LockAudioDevice(device_);
    // A free channel holds null, so without the second test a null sound would count as playing
    // there.
    const bool on = channels_[static_cast<size_t>(channel)].sound == sound && sound;
    SDL_UnlockAudioDevice(device_);
    return on;
}

int Mixer::playingCount() const {
    if (device_ == 0) return 0;
    SDL_LockAudioDevice(device_);
    const auto n = std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.sound; });
    SDL_UnlockAudioDevice(device_);
    return static_cast<int>(n);
}

void Mixer::volume(int channel, int volume) {
    if (device_ == 0 || channel < 0 || static_cast<size_t>(channel) >= channels_.size()) return;
    SDL_LockAudioDevice(device_);
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
    SDL_UnlockAudioDevice(device_);
}

}  // namespace umbral
