// A sound source: a named clip with volume (0 to 1), mute and loop. Headless it only keeps
// its state: a clip that does not loop stops by itself after `length` real seconds.
#pragma once

#include <string>

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class SoundSource : public Component {
public:
    static ClassInfo describe();

    std::string clip;
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    bool playOnStart = false;
    float length = 1.0f;   // seconds, for a clip that does not loop
    bool playing = false;  // state, shown in dumps
    int plays = 0;         // how many times Play ran, shown in dumps

    void Play();
    void Stop();
    [[nodiscard]] bool isPlaying() const { return playing; }
    /// Volume is always kept within 0 to 1.
    void setVolume(float v);

    void onStart() override;
    void onFrame() override;
    void onActiveChanged(bool active) override;

private:
    double startedAt_ = 0.0;
};

}  // namespace umbral
