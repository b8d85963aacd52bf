// The synthesiser and the mix: clip names land in the right kind, every composed piece loops
// without a click at the seam, and the player's volumes and the ducking under a voice apply.
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "Harness.h"
#include "SoundSource.h"
#include "frontend/Audio.h"
#include "frontend/Synth.h"

namespace umbral::test {
namespace {

using synth::Kind;

TEST(Synth, ClipNamesChooseTheirKind) {
    const std::pair<const char*, Kind> cases[] = {
        {"musica", Kind::Music},           {"musica_menu", Kind::Music},   {"musica_acto3", Kind::Music},
        {"persecucion", Kind::Music},      {"musica_boss", Kind::Music},   {"musica_creditos", Kind::Music},
        {"lluvia", Kind::Ambience},        {"rain_loop", Kind::Ambience},  {"niebla", Kind::Ambience},
        {"zumbido", Kind::Ambience},       {"train", Kind::Effect},        {"window_open", Kind::Effect},
        {"voz_mama", Kind::Speech},        {"abrirdialogo", Kind::Speech}, {"pasos", Kind::Effect},
        {"pasos_agua", Kind::Effect},      {"caida_pronch", Kind::Effect}, {"click", Kind::Effect},
        {"musica_bicicleta", Kind::Music}, {"bici_pedal", Kind::Effect},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(synth::kind(name), kind) << name;
}

TEST(Synth, MusicAndAmbienceLoopWithoutASeamAndEffectsEnd) {
    for (const char* name :
         {"musica_menu", "musica_acto1", "musica_acto2", "musica_acto3", "musica_acto4", "persecucion", "musica_boss",
          "musica_extras", "musica_creditos", "musica_bicicleta", "lluvia", "viento", "zumbido"}) {
        const std::vector<int16_t> s = synth::clip(name);
        ASSERT_GT(s.size(), static_cast<size_t>(synth::kRate * 3)) << name;
        double energy = 0;
        for (int16_t v : s) energy += std::abs(static_cast<double>(v));
        EXPECT_GT(energy / static_cast<double>(s.size()), 200.0) << name << " is nearly silent";
        // The last sample runs on into the first: no jump bigger than the loudest step inside.
        int inside = 0;
        for (size_t i = 1; i < s.size(); ++i) inside = std::max(inside, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), inside + 1) << name << " clicks at the loop";
    }
    for (const char* name : {"click", "pasos_calle", "voz_teo", "trueno", "recoger", "bici_pedal"}) {
        const std::vector<int16_t> s = synth::clip(name);
        ASSERT_FALSE(s.empty()) << name;
        EXPECT_LT(s.size(), static_cast<size_t>(synth::kRate * 3)) << name;
    }
}

// Without a worker thread music is made a stretch at a time over several frames: the samples
// must be the one-go synthesis's, to the bit, however the work is cut.
TEST(Synth, MusicMadeAStretchAtATimeEqualsTheOneGoSynthesis) {
    for (const char* name : {"musica_menu", "musica_acto2", "persecucion", "musica_boss", "musica_bicicleta"}) {
        const std::vector<int16_t> whole = synth::clip(name);
        synth::Making making(name);
        int steps = 0;
        while (!making.step(0.0)) ++steps;  // the least work a step does
        EXPECT_GT(steps, 100) << name << " was not cut into stretches";
        EXPECT_TRUE(making.done());
        EXPECT_TRUE(making.step(0.0)) << "a made clip stays made";
        EXPECT_EQ(making.take(), whole) << name;
    }
    // A budget of a few milliseconds a step, and clips that are not composed pieces (one step).
    for (const char* name : {"musica_acto3", "click", "lluvia", "voz_teo"}) {
        synth::Making making(name);
        while (!making.step(2.0)) {
        }
        EXPECT_EQ(making.take(), synth::clip(name)) << name;
    }
}

TEST(Audio, TheSettingsScaleEachKindAndMusicStepsBackUnderAVoice) {
    const int music = static_cast<int>(Kind::Music), effect = static_cast<int>(Kind::Effect);
    EXPECT_FLOAT_EQ(mixVolume(0.5f, false, music, 0.8f, 1.0f, false), 0.4f);
    EXPECT_FLOAT_EQ(mixVolume(0.5f, false, music, 0.8f, 1.0f, true), 0.16f);
    EXPECT_FLOAT_EQ(mixVolume(0.5f, false, effect, 0.8f, 0.3f, true), 0.15f);
    EXPECT_FLOAT_EQ(mixVolume(1.0f, true, effect, 1.0f, 1.0f, false), 0.0f);
    EXPECT_FLOAT_EQ(mixVolume(3.0f, false, effect, 1.0f, 2.0f, false), 1.0f);
}

// Music takes a few hundred milliseconds to synthesise, so it is made on a worker while frames
// go on: the source starts once its piece is ready, and one stopped meanwhile never starts.
TEST(Audio, MusicStartsOnceMadeUnlessStoppedMeanwhile) {
    const char* had = std::getenv("SDL_AUDIODRIVER");
    const std::string before = had ? had : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TestGame g(R"({"objects": [
        {"name": "Menu", "components": [{"type": "SoundSource", "fields": {"clip": "musica_menu", "loop": true, "playOnStart": true}}]},
        {"name": "Boss", "components": [{"type": "SoundSource", "fields": {"clip": "musica_boss", "loop": true, "playOnStart": true}}]},
        {"name": "Click", "components": [{"type": "SoundSource", "fields": {"clip": "click", "loop": true, "playOnStart": true}}]}]})");
    g.frames(1);
    {
        Audio audio(sourceData());
        ASSERT_TRUE(audio.open()) << SDL_GetError();
        audio.sync(g.engine());
        EXPECT_EQ(audio.playingCount(), 1) << "an effect plays at once";
        g.get<SoundSource>("Boss")->Stop();
        for (int i = 0; i < 2000 && audio.playingCount() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            audio.sync(g.engine());
        }
        EXPECT_EQ(audio.playingCount(), 2) << "the menu's music started, the stopped boss theme did not";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        audio.sync(g.engine());
        EXPECT_EQ(audio.playingCount(), 2);
    }
    if (had)
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace umbral::test
