// Sound: every frame the engine's sound sources are mirrored onto mixer channels (a new Play
// restarts the clip, Stop or switching off halts it, volume and mute follow the fields).
// Without an audio device the game simply stays silent.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

struct Mix_Chunk;

namespace umbral {

class Engine;

class Audio {
public:
    explicit Audio(std::string dataDir);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    [[nodiscard]] bool open() const { return open_; }
    void sync(Engine& engine);

private:
    Mix_Chunk* chunk(const std::string& clip);

    struct Voice {
        int channel = -1;
        int plays = 0;
        Mix_Chunk* chunk = nullptr;
        bool seen = false;
    };
    std::string dataDir_;
    bool open_ = false;
    bool subsystem_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::tuple<uint32_t, uint32_t, uint16_t>, Voice> voices_;
};

}  // namespace umbral
