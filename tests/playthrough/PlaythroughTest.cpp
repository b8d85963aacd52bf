// The playthrough replays: each script of tests/playthrough plays the game from an empty save
// folder through the real menus, as a player would, and must reach the end its road leads to
// with the save file to match. While scenes are still being written a replay plays as far as
// the story goes; the test says where it stops. Also: Continue from a save at every chapter
// marker lands in that chapter, and plays on through its segment where one is written.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <type_traits>

#include "ComposedScript.h"
#include "Harness.h"
#include "WindowRun.h"
#include "runner/InputScript.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

namespace fs = std::filesystem;

std::string replayDir() { return std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough"; }

// The roads play whole in both builds (under the sanitizers a road takes about 25 s); the
// window, which draws every frame, plays a first stretch, shorter under the sanitizers.
#ifdef UMBRAL_SANITIZED
constexpr uint64_t kWindowFrames = 3500;
#else
constexpr uint64_t kWindowFrames = 12000;
#endif

enum class Lang { Es, En, Pt };

// The composed script, to learn how many frames it lasts and which scene it ends in.
struct Composed {
    uint64_t frames = 0;
    std::string lastScene;  // the last `expect scene`
};

Composed compose(const std::string& file) {
    const auto events = parseInputScript(readScriptFile(file), file, readScriptFile);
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

std::set<std::string> setMarkers(const DataSave& record) {
    std::set<std::string> set;
    DataSave::forEachMember(record, [&](std::string_view name, const auto& member) {
        if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
            if (name.rfind("scena_", 0) == 0 && member) set.insert(std::string(name));
    });
    return set;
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
    o.strictInput = true;  // a tap on what the scene does not show is a stale segment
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

// A scene's segment name: the scene in lower case with "." and " - " as "_"
// ("Scena_0.0.1" -> scena_0_0_1, "Scena_14 - copia" -> scena_14_copia).
std::string segmentStem(std::string scene) {
    if (auto p = scene.find(" - "); p != std::string::npos) scene.replace(p, 3, "_");
    for (char& ch : scene) ch = ch == '.' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return scene;
}

// The chapters Continue leads to, in the order the menu reads their markers.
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

// The roads, as written so far. A segment that is not written yet splits its road: the piece
// before the gap plays from the empty save folder, and the piece after it starts from the save
// the road had reached, moved on to the chapter of its first scene and loaded by Continue, as a
// player coming back to the game would. A road with no gap plays as one run.
struct Piece {
    const Chapter* chapter = nullptr;  // where the piece starts; none for the road's first piece
    std::string script;                // its lines, includes made absolute
};

struct Road {
    std::vector<Piece> pieces;
    std::vector<std::string> unwritten;  // the segments the road still waits for
};

// The chapter whose scene a segment plays: the longest chapter name the file name starts with
// ("scena_5_14.txt", "scena_5_15_f2.txt", "scena_alternative_0_1.txt").
const Chapter* chapterOfSegment(const std::string& file) {
    const std::string stem = fs::path(file).stem().string();
    const Chapter* best = nullptr;
    for (const Chapter& c : kChapters) {
        const std::string base = segmentStem(c.scene);
        const bool match = stem == base || stem.rfind(base + "_", 0) == 0;
        if (match && (!best || base.size() > segmentStem(best->scene).size())) best = &c;
    }
    return best;
}

Road readRoad(const std::string& file) {
    std::istringstream lines(readScriptFile(file));
    Road road;
    road.pieces.emplace_back();
    bool inGap = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("include ", 0) != 0) {
            road.pieces.back().script += line + "\n";
            continue;
        }
        const std::string path = replayDir() + "/" + line.substr(8);
        if (!fs::exists(path)) {
            road.unwritten.push_back(line.substr(8));
            if (!inGap) road.pieces.emplace_back();
            inGap = true;
            continue;
        }
        if (inGap) {
            road.pieces.back().chapter = chapterOfSegment(path);
            EXPECT_NE(road.pieces.back().chapter, nullptr)
                << file << ": after the unwritten segments, " << path << " is not a chapter to continue from";
            inGap = false;
        }
        road.pieces.back().script += "include " + path + "\n";
    }
    return road;
}

struct Replay {
    const char* file;
    Lang lang;
    int ending;        // 0, 1, 2; the ghost road takes ending 0's choices and finds Ghosty's things
    bool ghost;        // the road of the three things, the ghost reward and the second play-through
    int deaths;        // the deaths its segments play, as the statistics count them
    const char* goal;  // the scene the whole road ends in
    int earlier = -1;  // the ending of a first play-through in the same run, if the road plays two
};

void PrintTo(const Replay& r, std::ostream* os) { *os << r.file; }

struct RoadRun {
    std::string lastScene;                                     // where the last piece ended
    std::string err;                                           // every piece's log
    std::map<std::string, std::vector<nlohmann::json>> dumps;  // object dumps by path, in order
};

void keepDumps(const std::string& out, RoadRun& into) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (auto j = nlohmann::json::parse(line, nullptr, false); j.is_object() && j.contains("path"))
            into.dumps[j["path"].get<std::string>()].push_back(j);
}

// Plays the road's pieces in turn into `dir`/save; stops at the first failure.
RoadRun playRoad(const Replay& r, const Road& road, const TempDir& dir) {
    const std::string saveDir = dir.path() + "/save";
    RoadRun played;
    for (size_t i = 0; i < road.pieces.size(); ++i) {
        const Piece& p = road.pieces[i];
        std::string script = p.script;
        if (p.chapter) {
            // The save the road reached, with the next written chapter as its only marker.
            auto record = readSave(saveDir);
            if (!record) return played;
            DataSave::forEachMember(*record, [&](std::string_view name, auto& member) {
                if constexpr (std::is_same_v<std::decay_t<decltype(member)>, bool>)
                    if (name.rfind("scena_", 0) == 0) member = name == p.chapter->marker;
            });
            dir.write("save/Saved.dat", encodeDataSave(*record));
            script =
                "include " + replayDir() + "/scenes/continue.txt\n+0 expect scene " + p.chapter->scene + "\n" + script;
        }
        const std::string file = dir.write("piece_" + std::to_string(i) + ".txt", script);
        const Composed c = compose(file);
        // Two frames more: a chapter scene's save holds its own marker from its second frame on.
        const uint64_t frames = c.frames + 2;
        const RunResult run = runHeadless(replayOptions(file, saveDir, frames));
        // Every segment's `expect scene` held, or the run stopped with status 4 naming it.
        EXPECT_EQ(run.code, 0) << r.file << ", piece " << i + 1 << ": " << run.err;
        played.err += run.err;
        keepDumps(run.out, played);
        if (run.code != 0) return played;
        EXPECT_EQ(lastDump(run.out)["scene"], c.lastScene);
        played.lastScene = c.lastScene;
    }
    return played;
}

const char* const kEndingNames[3][3] = {
    {"Reencuentro", "Reunion", "Reunião"}, {"Tragedia", "Tragedy", "Tragédia"}, {"Esperanza", "Hope", "Esperança"}};

// The last dump of an object the road's script asks for.
nlohmann::json lastOf(const RoadRun& run, const std::string& path) {
    auto it = run.dumps.find(path);
    if (it == run.dumps.end() || it->second.empty()) {
        ADD_FAILURE() << "the road never dumps " << path;
        return nlohmann::json::object();
    }
    return it->second.back();
}

// What the end of a play-through shows: the ending conversation in the road's language, and the
// statistics with the ending's name, the road's deaths and Ghosty's things.
void expectTheEnding(const Replay& r, const RoadRun& run) {
    const std::string line = "--Final_" + std::to_string(r.ending) + "--";
    const bool chosen = run.err.find(line) != std::string::npos ||
                        (r.ending == 0 && run.err.find("--empate-- Final_0") != std::string::npos);
    EXPECT_TRUE(chosen) << "the ending conversation was not ending " << r.ending;
    if (r.earlier >= 0) {
        const auto first = run.err.find("--Final_" + std::to_string(r.earlier) + "--");
        EXPECT_LT(first, run.err.find(line)) << "the first play-through ended in ending " << r.earlier;
    }

    const std::string k = std::to_string(r.ending);
    const char* list = r.lang == Lang::Es   ? "sentenceList"
                       : r.lang == Lang::En ? "sentenceListIngles"
                                            : "sentenceListPortugues";
    const nlohmann::json manager = lastOf(run, "DialogoFinal_" + k + "/Dialogo" + k)["components"]["DialogoManager"];
    const nlohmann::json lines = manager[list];
    ASSERT_TRUE(lines.is_array() && !lines.empty()) << "the ending's conversation in " << list;
    // Still being typed out: the start of the line, in whichever box the conversation types into
    // (a speaker's own, or the plain one).
    ASSERT_TRUE(manager["displayText"].is_string());
    const std::string shown = lastOf(run, manager["displayText"].get<std::string>())["components"]["TextLabel"]["text"];
    EXPECT_GE(shown.size(), 20u);
    EXPECT_EQ(lines[0].get<std::string>().rfind(shown, 0), 0u) << shown;

    const auto panel = [&](const std::string& name) { return lastOf(run, "Canvas/Panel_1/" + name); };
    EXPECT_EQ(panel("ValorFinal")["components"]["TextLabel"]["text"], kEndingNames[r.ending][static_cast<int>(r.lang)]);
    EXPECT_EQ(panel("ValorTotal")["components"]["TextLabel"]["text"], std::to_string(r.deaths));
    for (const char* icon : {"Coleccionable_1", "Coleccionable_2", "Coleccionable_3"})
        EXPECT_EQ(panel(icon)["active"], r.ghost) << icon;
}

// Ghosty keeps beside the boy while he walks the hallway, and comes with him into the street.
void expectTheGhostFollows(const RoadRun& run) {
    const auto boys = run.dumps.find("Boy");
    const auto ghosts = run.dumps.find("Fantasmas/Fantasma");
    ASSERT_TRUE(boys != run.dumps.end() && ghosts != run.dumps.end());
    ASSERT_EQ(boys->second.size(), 3u);
    ASSERT_EQ(ghosts->second.size(), 3u);
    const auto x = [](const nlohmann::json& d) { return d["position"][0].get<double>(); };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(ghosts->second[i]["activeInHierarchy"].get<bool>());
        EXPECT_LT(std::abs(x(ghosts->second[i]) - x(boys->second[i])), 3.0);
    }
    EXPECT_GT(std::abs(x(boys->second[1]) - x(boys->second[0])), 3.0) << "the boy walked";
}

class Replays : public ::testing::TestWithParam<Replay> {};

TEST_P(Replays, PlayTheirRoadToItsEnd) {
    const Replay& r = GetParam();
    const Road road = readRoad(replayDir() + "/" + r.file);
    if (!road.unwritten.empty()) {
        std::cout << "[ progress ] " << r.file << " waits for";
        for (const std::string& s : road.unwritten) std::cout << ' ' << s;
        std::cout << "; it plays in " << road.pieces.size()
                  << " pieces, each after a gap from the chapter it reaches\n";
    }
    TempDir dir;
    const RoadRun run = playRoad(r, road, dir);
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(run.lastScene, r.goal);
    const auto save = readSave(dir.path() + "/save");
    ASSERT_TRUE(save);
    expectLanguage(*save, r.lang);
    expectTheEnding(r, run);
    EXPECT_TRUE(save->Extras);
    if (!r.ghost) {
        // Progress cleared for the next play-through.
        EXPECT_TRUE(setMarkers(*save).empty());
        EXPECT_EQ(save->numeroColeccionables, 0);
        EXPECT_EQ(save->final_0 + save->final_1 + save->final_2, 0);
        EXPECT_FALSE(save->ghost_Obtenido) << "this road finds fewer than three collectibles";
    } else {
        EXPECT_TRUE(save->ghost_Obtenido) << "the ghost reward";
        EXPECT_TRUE(save->ghost_ON) << "the ghost follows the boy in the new play-through";
        EXPECT_EQ(setMarkers(*save), std::set<std::string>{"scena_1"}) << "the new play-through's first chapter";
        expectTheGhostFollows(run);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, Replays,
                         ::testing::Values(Replay{"ending_0_es.txt", Lang::Es, 0, false, 1, "Scena_22"},
                                           Replay{"ending_1_en.txt", Lang::En, 1, false, 1, "Scena_22"},
                                           Replay{"ending_2_pt.txt", Lang::Pt, 2, false, 1, "Scena_22"},
                                           Replay{"ghost_es.txt", Lang::Es, 0, true, 1, "Scena_1"},
                                           Replay{"twice_en.txt", Lang::En, 2, false, 1, "Scena_22", 1}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

// The random generator runs on from scene to scene, so inside a whole road the fight meets
// whatever the scenes before it drew. Its segment must win however the boss's rolls fall.
TEST(FightSegment, WinsWhateverTheGeneratorDrewBefore) {
    for (const uint64_t seed : {1u, 7u, 2026u, 40503u, 987654321u}) {
        SCOPED_TRACE(seed);
        TempDir dir;
        RunOptions o = replayOptions(replayDir() + "/scenes/scena_18.txt", dir.path(), 0);
        o.frames = compose(o.inputFile).frames;
        o.scene = "Scena_18";
        o.seed = seed;
        const RunResult run = runHeadless(o);
        EXPECT_EQ(run.code, 0) << run.err;
    }
}

// The window plays the same replay to the same dumps and the same save file. A whole road is
// an hour of play; the window checks its first stretch, unpaced.
TEST(ReplayInTheWindow, EndsInTheSameStateAsHeadless) {
    TempDir dir;
    const std::string file = dir.write("road.txt", readRoad(replayDir() + "/ending_0_es.txt").pieces[0].script);
    const uint64_t frames = std::min(compose(file).frames, kWindowFrames);
    const std::string save = dir.path() + "/save";
    const RunResult headless = runHeadless(replayOptions(file, save, frames));
    ASSERT_EQ(headless.code, 0) << headless.err;
    const std::string headlessSave = slurp(save + "/Saved.dat");
    fs::remove_all(save);
    const Windowed window = runWindow(dir, "w",
                                      "--unpaced --strict-input --seed 2026 --save-dir '" + save + "' --input '" +
                                          file + "' --frames " + std::to_string(frames) + " --dump-state");
    ASSERT_EQ(window.code, 0) << window.err;
    EXPECT_TRUE(window.out == headless.out) << "the windowed run's dumps differ from the headless run's";
    EXPECT_FALSE(headlessSave.empty());
    EXPECT_TRUE(slurp(save + "/Saved.dat") == headlessSave) << "the save files differ";
}

// Continue: every chapter marker of the save leads to its scene; where the scene's segment is
// written, the scene plays on to its exit.

// A scene's segment: scenes/<name>.txt, or else its first-option variant scenes/<name>_f0.txt.
std::string segmentOf(const std::string& scene) {
    for (const char* suffix : {".txt", "_f0.txt"})
        if (const std::string p = replayDir() + "/scenes/" + segmentStem(scene) + suffix; fs::exists(p)) return p;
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
