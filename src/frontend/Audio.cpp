#include "frontend/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "Engine.h"
#include "SoundSource.h"
#include "frontend/Synth.h"

namespace umbral {

namespace {
constexpr int kChannels = 32;
constexpr float kDuckedMusic = 0.4f;  // music under a voice, so the words are heard
}  // namespace

float mixVolume(float sourceVolume, bool mute, int kind, float musicVolume, float effectsVolume, bool speaking) {
    if (mute) return 0.0f;
    const auto k = static_cast<synth::Kind>(kind);
    const float setting = k == synth::Kind::Music ? musicVolume * (speaking ? kDuckedMusic : 1.0f) : effectsVolume;
    return std::clamp(sourceVolume, 0.0f, 1.0f) * std::clamp(setting, 0.0f, 1.0f);
}

Audio::Audio(std::string dataDir) : dataDir_(std::move(dataDir)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // Without a device the subsystem stays up until the end all the same: shutting it down
    // waits for its device watcher (a tenth of a second) and would delay the first frame.
    subsystem_ = true;
    mixer_ = std::make_unique<Mixer>(kChannels);
    open_ = mixer_->open();
}

Audio::~Audio() {
    mixer_.reset();  // the device closed before the sounds it plays are freed
    chunks_.clear();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const Mixer::Sound* Audio::chunk(const std::string& clip, bool& waiting) {
    waiting = false;
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second.get();
    std::unique_ptr<Mixer::Sound> c;
    // A WAV file of that name under data/sounds/ wins over the synthesised recipe.
    const std::string file = dataDir_ + "/sounds/" + clip + ".wav";
    std::error_code ec;
    if (Engine::isValidSceneName(clip) && std::filesystem::is_regular_file(file, ec)) c = mixer_->loadFile(file);
    if (!c) {
        std::vector<uint8_t> bytes;
        if (synth::kind(clip) == synth::Kind::Music) {
#if UMBRAL_THREADS
            // A piece of music takes a few hundred milliseconds to synthesise: on a worker,
            // so that no frame waits for it; it starts a little late instead.
            auto [it, fresh] = making_.try_emplace(clip);
            if (fresh) it->second = std::async(std::launch::async, [clip] { return synth::wav(synth::clip(clip)); });
            if (it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                waiting = true;
                return nullptr;
            }
            bytes = it->second.get();
            making_.erase(it);
#else
            // No worker: the piece is made over the next frames, a stretch at a time (make()),
            // and starts once made, as it would from a worker.
            auto it = std::find_if(making_.begin(), making_.end(), [&](const auto& m) { return m.first == clip; });
            if (it == making_.end()) making_.emplace_back(clip, synth::Making(clip));
            if (it == making_.end() || !it->second.done()) {
                waiting = true;
                return nullptr;
            }
            bytes = synth::wav(it->second.take());
            making_.erase(it);
#endif
        } else {
            bytes = synth::wav(synth::clip(clip));
        }
        c = mixer_->loadBytes(bytes.data(), bytes.size());
    }
    return (chunks_[clip] = std::move(c)).get();
}

void Audio::make([[maybe_unused]] double ms) {
#if !UMBRAL_THREADS
    if (!open_) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    for (auto& [name, making] : making_) {
        const double left = std::chrono::duration<double, std::milli>(until - std::chrono::steady_clock::now()).count();
        if (left <= 0) break;
        making.step(left);
    }
#endif
}

void Audio::sync(Engine& engine) {
    if (!open_) return;
    const SettingsValues& settings = engine.settings().values();
    bool speaking = false;
    for (auto& [key, v] : voices_) {
        v.seen = false;
        if (static_cast<synth::Kind>(v.kind) == synth::Kind::Speech && v.channel >= 0 &&
            mixer_->playing(v.channel, v.chunk))
            speaking = true;
    }
    for (Component* comp : engine.sceneOrder()) {
        auto* s = dynamic_cast<SoundSource*>(comp);
        if (!s || s->clip.empty()) continue;
        const auto key = std::make_tuple(s->objectRef().index(), s->objectRef().generation(), s->slot());
        auto [it, fresh] = voices_.try_emplace(key);
        Voice& v = it->second;
        v.seen = true;
        const bool ours = mixer_->playing(v.channel, v.chunk);
        if (s->playing) {
            if (fresh || v.plays != s->plays || v.waiting) {
                if (ours) mixer_->halt(v.channel);
                v.chunk = chunk(s->clip, v.waiting);
                v.kind = static_cast<int>(synth::kind(s->clip));
                v.channel = mixer_->play(v.chunk, s->loop);
                v.plays = s->plays;
            }
            if (v.channel >= 0) {
                const float volume =
                    mixVolume(s->volume, s->mute, v.kind, settings.musicVolume, settings.effectsVolume, speaking);
                mixer_->volume(v.channel, static_cast<int>(std::lround(volume * Mixer::kMaxVolume)));
            }
        } else {
            if (ours) mixer_->halt(v.channel);
            v.channel = -1;
            v.plays = s->plays;
            v.waiting = false;
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        const Voice& v = it->second;
        if (mixer_->playing(v.channel, v.chunk)) mixer_->halt(v.channel);
        it = voices_.erase(it);
    }
}

}  // namespace umbral
