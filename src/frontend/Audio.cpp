#include "frontend/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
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
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) return;
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

Audio::~Audio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [name, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* Audio::chunk(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    // A WAV file of that name under data/sounds/ wins over the synthesised recipe.
    const std::string file = dataDir_ + "/sounds/" + clip + ".wav";
    std::error_code ec;
    if (Engine::isValidSceneName(clip) && std::filesystem::is_regular_file(file, ec)) c = Mix_LoadWAV(file.c_str());
    if (!c) {
        const std::vector<uint8_t> bytes = synth::wav(synth::clip(clip));
        c = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    }
    chunks_[clip] = c;
    return c;
}

void Audio::sync(Engine& engine) {
    if (!open_) return;
    const SettingsValues& settings = engine.settings().values();
    bool speaking = false;
    for (auto& [key, v] : voices_) {
        v.seen = false;
        if (static_cast<synth::Kind>(v.kind) == synth::Kind::Speech && v.channel >= 0 && Mix_Playing(v.channel) &&
            Mix_GetChunk(v.channel) == v.chunk)
            speaking = true;
    }
    for (Component* comp : engine.sceneOrder()) {
        auto* s = dynamic_cast<SoundSource*>(comp);
        if (!s || s->clip.empty()) continue;
        const auto key = std::make_tuple(s->objectRef().index(), s->objectRef().generation(), s->slot());
        auto [it, fresh] = voices_.try_emplace(key);
        Voice& v = it->second;
        v.seen = true;
        const bool ours = v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk;
        if (s->playing) {
            if (fresh || v.plays != s->plays) {
                if (ours) Mix_HaltChannel(v.channel);
                v.chunk = chunk(s->clip);
                v.kind = static_cast<int>(synth::kind(s->clip));
                v.channel = v.chunk ? Mix_PlayChannel(-1, v.chunk, s->loop ? -1 : 0) : -1;
                v.plays = s->plays;
            }
            if (v.channel >= 0) {
                const float volume =
                    mixVolume(s->volume, s->mute, v.kind, settings.musicVolume, settings.effectsVolume, speaking);
                Mix_Volume(v.channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
            }
        } else {
            if (ours) Mix_HaltChannel(v.channel);
            v.channel = -1;
            v.plays = s->plays;
        }
    }
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        const Voice& v = it->second;
        if (v.channel >= 0 && Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == v.chunk) Mix_HaltChannel(v.channel);
        it = voices_.erase(it);
    }
}

}  // namespace umbral
