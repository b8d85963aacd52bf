// The playthrough replays: each script of tests/playthrough plays the game from an empty save
// folder through the real menus, as a player would, and must reach the end its road leads to
// with the save file to match. While scenes are still being written a replay plays as far as
// the story goes; the test says where it stops. Also: Continue from a save at every chapter
// marker lands in that chapter, and plays on through its segment where one is written.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <type_traits>

#include "Harness.h"
#include "WindowRun.h"
#include "runner/InputScript.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

namespace fs = std::filesystem;

std::string replayDir() { return std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough"; }

// Under the sanitizers a frame costs ten times as much: there the roads play their first
// stretch (every segment in it must still reach its scene), and the release build plays them whole.
#ifdef UMBRAL_SANITIZED
constexpr uint64_t kMostFrames = 30000;
constexpr uint64_t kWindowFrames = 3500;
#else
constexpr uint64_t kMostFrames = UINT64_MAX;
constexpr uint64_t kWindowFrames = 12000;
#endif

enum class Lang { Es, En, Pt };

std::string readScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path + ": cannot read the input script");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The composed script, to learn how many frames it lasts and which scene it ends in.
struct Composed {
    uint64_t frames = 0;
    std::string lastScene;  // the last `expect scene`
};

Composed compose(const std::string& file) {
    const auto events = parseInputScript(readScript(file), file, readScript);
    Composed c;
    for (const InputEvent& e : events) {
        c.frames = std::max(c.frames, e.frame + 1);
        if (e.verb == InputEvent::Verb::ExpectScene) c.lastScene = e.value;
    }
    return c;
}

std::optional<DataSave> readSave(const std::string& saveDir) {
    std::string error;
    auto record = decodeDataSave(slurp(saveDir + "/Saved.dat"), error);
    EXPECT_TRUE(record) << "the save file cannot be read: " << error;
    return record;
}

// The chapter marker the game sets in a scene: "Scena_5_2_4" -> scena_5_2_4,
// "Scena_Alternative_0.1" -> scena_Alternative_0_1, "Scena_14 - copia" -> scena_14_copia.
std::string markerOf(std::string scene) {
    if (scene.rfind("Scena_", 0) != 0) return {};
    scene[0] = 's';
    if (auto p = scene.find(" - copia"); p != std::string::npos) scene.replace(p, 8, "_copia");
    std::replace(scene.begin(), scene.end(), '.', '_');
    return scene;
}

std::set<std::string> setMarkers(const DataSave& record) {
    std::set<std::string> set;
    DataSave::forEachMember(record, [&](std::string_view name, const auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
            if (name.rfind("scena_", 0) == 0 && member) set.insert(std::string(name));
    });
    return set;
}

bool isMarker(const std::string& name) {
    bool found = false;
    const DataSave defaults;
    DataSave::forEachMember(defaults, [&](std::string_view n, const auto&) { found = found || n == name; });
    return found && name.rfind("scena_", 0) == 0;
}

void expectLanguage(const DataSave& s, Lang lang) {
    EXPECT_TRUE(s.InicioJuego) << "the language was chosen";
    EXPECT_EQ(s.Espanol, lang == Lang::Es);
    EXPECT_EQ(s.Ingles, lang == Lang::En);
    EXPECT_EQ(s.Portugues, lang == Lang::Pt);
}

RunOptions replayOptions(const std::string& file, const std::string& saveDir, uint64_t frames) {
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = saveDir;
    o.frames = frames;
    o.seed = 2026;
    o.inputFile = file;
    o.dumpState = true;
    return o;
}

nlohmann::json lastDump(const std::string& out) {
    std::istringstream lines(out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    return last.empty() ? nlohmann::json{} : nlohmann::json::parse(last);
}

struct Replay {
    const char* file;
    Lang lang;
    int ending;        // 0, 1, 2; -1 for the ghost road
    const char* goal;  // the scene the whole road ends in
};

void PrintTo(const Replay& r, std::ostream* os) { *os << r.file; }

class Replays : public ::testing::TestWithParam<Replay> {};

TEST_P(Replays, PlayTheirRoadToItsEnd) {
    const Replay& r = GetParam();
    const std::string file = replayDir() + "/" + r.file;
    const Composed road = compose(file);
    ASSERT_FALSE(road.lastScene.empty()) << r.file << " expects no scene at all";
    TempDir dir;
    if (road.frames > kMostFrames) {
        const RunResult part = runHeadless(replayOptions(file, dir.path() + "/save", kMostFrames));
        ASSERT_EQ(part.code, 0) << part.err;
        GTEST_SKIP() << "played the first " << kMostFrames << " frames; the release build plays the whole road";
    }
    // Two frames more: a chapter scene's save holds its own marker from its second frame on.
    const RunResult run = runHeadless(replayOptions(file, dir.path() + "/save", road.frames + 2));
    // Every segment's `expect scene` held, or the run stopped with status 4 naming it.
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::json end = lastDump(run.out);
    EXPECT_EQ(end["scene"], road.lastScene);
    const auto save = readSave(dir.path() + "/save");
    ASSERT_TRUE(save);
    expectLanguage(*save, r.lang);

    if (road.lastScene != r.goal) {
        // Work in progress: the road stops where the written story stops. The save holds the
        // chapter reached, as Continue would find it.
        std::cout << "[ progress ] " << r.file << " plays as far as \"" << road.lastScene << "\"; its road ends in \""
                  << r.goal << "\"\n";
        const std::string marker = markerOf(road.lastScene);
        if (isMarker(marker)) {
            EXPECT_EQ(setMarkers(*save), std::set<std::string>{marker});
        }
        return;
    }
    if (r.ending >= 0) {
        // The end of a play-through: the ending chosen by the road's choices, then progress
        // cleared and the extras unlocked.
        const std::string line = "--Final_" + std::to_string(r.ending) + "--";
        const bool chosen = run.err.find(line) != std::string::npos ||
                            (r.ending == 0 && run.err.find("--empate-- Final_0") != std::string::npos);
        EXPECT_TRUE(chosen) << "the ending conversation was not ending " << r.ending;
        EXPECT_TRUE(save->Extras);
        EXPECT_TRUE(setMarkers(*save).empty());
        EXPECT_EQ(save->numeroColeccionables, 0);
        EXPECT_FALSE(save->ghost_Obtenido) << "this road finds fewer than three collectibles";
    } else {
        EXPECT_TRUE(save->ghost_Obtenido) << "the ghost reward";
        EXPECT_TRUE(save->ghost_ON) << "the ghost follows the boy in the new play-through";
        EXPECT_TRUE(save->Extras);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, Replays,
                         ::testing::Values(Replay{"ending_0_es.txt", Lang::Es, 0, "Scena_22"},
                                           Replay{"ending_1_en.txt", Lang::En, 1, "Scena_22"},
                                           Replay{"ending_2_pt.txt", Lang::Pt, 2, "Scena_22"},
                                           Replay{"ghost_es.txt", Lang::Es, -1, "Scena_0.0.1"}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

// The window plays the same replay to the same dumps and the same save file. A whole road is
// an hour of play; the window checks its first stretch, unpaced.
TEST(ReplayInTheWindow, EndsInTheSameStateAsHeadless) {
    const std::string file = replayDir() + "/ending_0_es.txt";
    const uint64_t frames = std::min(compose(file).frames, kWindowFrames);
    TempDir dir;
    const std::string save = dir.path() + "/save";
    const RunResult headless = runHeadless(replayOptions(file, save, frames));
    ASSERT_EQ(headless.code, 0) << headless.err;
    const std::string headlessSave = slurp(save + "/Saved.dat");
    fs::remove_all(save);
    const Windowed window = runWindow(dir, "w",
                                      "--unpaced --seed 2026 --save-dir '" + save + "' --input '" + file +
                                          "' --frames " + std::to_string(frames) + " --dump-state");
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_TRUE(window.out == headless.out) << "the windowed run's dumps differ from the headless run's";
    EXPECT_FALSE(headlessSave.empty());
    EXPECT_TRUE(slurp(save + "/Saved.dat") == headlessSave) << "the save files differ";
}

// Continue: every chapter marker of the save leads to its scene, in the order the menu reads
// them; where the scene's segment is written, the scene plays on to its exit.
struct Chapter {
    const char* marker;
    const char* scene;
};

constexpr Chapter kChapters[] = {
    {"scena_1", "Scena_1"},
    {"scena_2", "Scena_2"},
    {"scena_3", "Scena_3"},
    {"scena_4", "Scena_4"},
    {"scena_4y5", "Scena_4y5"},
    {"scena_5", "Scena_5"},
    {"scena_5_1", "Scena_5_1"},
    {"scena_5_2_1", "Scena_5_2_1"},
    {"scena_5_2_2", "Scena_5_2_2"},
    {"scena_5_2_3", "Scena_5_2_3"},
    {"scena_5_2_4", "Scena_5_2_4"},
    {"scena_5_2_5", "Scena_5_2_5"},
    {"scena_5_2_6", "Scena_5_2_6"},
    {"scena_5_3", "Scena_5_3"},
    {"scena_5_4", "Scena_5_4"},
    {"scena_5_6", "Scena_5_6"},
    {"scena_5_7", "Scena_5_7"},
    {"scena_5_8", "Scena_5_8"},
    {"scena_5_10", "Scena_5_10"},
    {"scena_5_11", "Scena_5_11"},
    {"scena_5_12", "Scena_5_12"},
    {"scena_5_14", "Scena_5_14"},
    {"scena_5_15", "Scena_5_15"},
    {"scena_5_17", "Scena_5_17"},
    {"scena_6", "Scena_6"},
    {"scena_7", "Scena_7"},
    {"scena_7y8", "Scena_7y8"},
    {"scena_8", "Scena_8"},
    {"scena_9", "Scena_9"},
    {"scena_11", "Scena_11"},
    {"scena_11y12", "Scena_11y12"},
    {"scena_12", "Scena_12"},
    {"scena_14", "Scena_14"},
    {"scena_15", "Scena_15"},
    {"scena_16", "Scena_16"},
    {"scena_17", "Scena_17"},
    {"scena_19", "Scena_19"},
    {"scena_Alternative_1", "Scena_Alternative_1"},
    {"scena_Alternative_0_1", "Scena_Alternative_0.1"},
};

// A scene's segment: scenes/<name>.txt, or its first-option variant scenes/<name>_f0.txt, the
// name in lower case with "." and " - " as "_" ("Scena_0.0.1" -> scena_0_0_1).
std::string segmentOf(std::string scene) {
    if (auto p = scene.find(" - "); p != std::string::npos) scene.replace(p, 3, "_");
    for (char& ch : scene) ch = ch == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* suffix : {".txt", "_f0.txt"})
        if (const std::string p = replayDir() + "/scenes/" + scene + suffix; fs::exists(p)) return p;
    return {};
}

class Continue : public ::testing::TestWithParam<size_t> {};

TEST_P(Continue, LandsInTheChapterOfTheSave) {
    const Chapter& c = kChapters[GetParam()];
    const Lang lang = static_cast<Lang>(GetParam() % 3);
    TempDir dir;
    DataSave record;
    record.InicioJuego = true;
    record.Espanol = lang == Lang::Es;
    record.Ingles = lang == Lang::En;
    record.Portugues = lang == Lang::Pt;
    DataSave::forEachMember(record, [&](std::string_view name, auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
            if (name == c.marker) member = true;
    });
    ASSERT_EQ(setMarkers(record), std::set<std::string>{c.marker});
    dir.write("save/Saved.dat", encodeDataSave(record));

    const std::string segment = segmentOf(c.scene);
    std::string script = "include " + replayDir() + "/scenes/continue.txt\n+0 expect scene " + c.scene + "\n";
    if (!segment.empty()) script += "include " + segment + "\n";
    const std::string file = dir.write("continue.txt", script);
    const Composed road = compose(file);
    const RunResult run = runHeadless(replayOptions(file, dir.path() + "/save", road.frames));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(lastDump(run.out)["scene"], road.lastScene);
    if (segment.empty()) std::cout << "[ progress ] \"" << c.scene << "\" has no segment yet to play on\n";
}

INSTANTIATE_TEST_SUITE_P(Markers, Continue, ::testing::Range<size_t>(0, std::size(kChapters)), [](const auto& info) {
    std::string n = kChapters[info.param].marker;
    return n;
});

}  // namespace
}  // namespace umbral::test
