// A game with only the game state object, and a way to walk it into any scene by name.
#pragma once

#include <set>
#include <string>

#include "Harness.h"
#include "state/DataSave.h"
#include "state/VerificarScene.h"

namespace umbral::test {

inline const char* kStateScene = R"({"objects": [
  {"name": "GS", "tag": "On", "components": [{"type": "VerificarScene", "fields": {
     "BotonContinuarPartida": "GS/Continuar", "CanvasBotones": "GS/Botones", "BotonExtras": "GS/Extras",
     "PanelFadeExtras": "GS/FadeExtras", "Panel": "GS/Panel", "X": "GS/X", "FadeReiniciar": "GS/FadeReiniciar",
     "VerdeIngles_1": "GS/VI1", "VerdeIngles_2": "GS/VI2", "VerdeEspañol_1": "GS/VE1", "VerdeEspañol_2": "GS/VE2",
     "VerdePortugues_1": "GS/VP1", "VerdePortugues_2": "GS/VP2"}}],
   "children": [
     {"name": "Continuar", "active": false}, {"name": "Botones", "active": false}, {"name": "Extras", "active": false},
     {"name": "FadeExtras", "active": false}, {"name": "Panel", "active": false}, {"name": "X", "active": false},
     {"name": "FadeReiniciar", "active": false},
     {"name": "VI1", "active": false}, {"name": "VI2", "active": false}, {"name": "VE1", "active": false},
     {"name": "VE2", "active": false}, {"name": "VP1", "active": false}, {"name": "VP2", "active": false}]}
]})";

class StateGame : public TestGame {
public:
    explicit StateGame(const std::string& extraObjects = "") : TestGame(scene(extraObjects)) { frames(1); }

    VerificarScene& v() { return *get<VerificarScene>("GS"); }

    /// Makes `name` the active scene (an empty one; the game state comes through) and runs frames.
    void enter(const std::string& name, int n = 1) {
        engine().loadSceneText(name, R"({"objects": []})", "test scene " + name);
        frames(n);
    }

    /// The saved members by name, as the game state holds them now.
    DataSave record() {
        DataSave r;
        v().toRecord(r);
        return r;
    }
    /// Sets the named chapter markers (and clears the others).
    void setMarkers(const std::set<std::string>& names) {
        DataSave r = record();
        DataSave::forEachMember(r, [&](std::string_view n, auto& m) {
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(m)>, bool>)
                if (n.starts_with("scena_")) m = names.count(std::string(n)) != 0;
        });
        v().fromRecord(r);
    }
    std::set<std::string> markers() {
        std::set<std::string> out;
        const DataSave r = record();
        DataSave::forEachMember(r, [&](std::string_view n, const auto& m) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(m)>, bool>)
                if (n.starts_with("scena_") && m) out.insert(std::string(n));
        });
        return out;
    }

private:
    static std::string scene(const std::string& extra) {
        std::string s = kStateScene;
        if (!extra.empty()) s.insert(s.rfind(']'), "," + extra);
        return s;
    }
};

}  // namespace umbral::test
