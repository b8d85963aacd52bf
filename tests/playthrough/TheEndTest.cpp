// The end of the story, scene by scene, from a save that stands where the road would stand:
// the fight in "Scena_18" with a death and its retry, the branch of "Scena_19", each ending's
// conversation and statistics in its language, and the closing screen's two ways out.
// Each run loads its first scene through the menu's loading screen, as the game does, and then
// plays the segments the replays play.
#include <nlohmann/json.hpp>

#include "ComposedScript.h"
#include "Harness.h"
#include "runner/InputScript.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

std::string scenesDir() { return std::string(UMBRAL_SOURCE_DIR) + "/tests/playthrough/scenes/"; }

struct Played {
    RunResult run;
    DataSave save;
    nlohmann::json last;  // the state at the end
};

// From the menu (the save says which language and what the road has earned so far), the
// loading screen takes the player to `scene`; then `segments` play in order.
Played playFrom(DataSave record, const std::string& scene, const std::vector<std::string>& segments,
                const std::string& extra = {}) {
    TempDir dir;
    record.InicioJuego = true;
    dir.write("save/Saved.dat", encodeDataSave(record));
    std::string script = "length 5\n2 call PantallaDeCarga CargarEscena " + scene + "\n4 expect scene " + scene + "\n";
    const std::string jump = dir.write("jump.txt", script);
    script = "include " + jump + "\n";
    for (const std::string& s : segments) script += "include " + scenesDir() + s + "\n";
    script += extra;
    const std::string file = dir.write("road.txt", script);
    const uint64_t frames = scriptFrames(file);
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = dir.path() + "/save";
    o.frames = frames + 2;
    o.seed = 2026;
    o.inputFile = file;
    o.strictInput = true;  // a tap on what the scene does not show is a stale segment
    o.dumpState = true;
    Played p;
    p.run = runHeadless(o);
    std::string error;
    p.save = decodeDataSave(readScriptFile(o.saveDir + "/Saved.dat"), error).value_or(DataSave{});
    std::istringstream lines(p.run.out);
    std::string line, last;
    while (std::getline(lines, line))
        if (!line.empty()) last = line;
    if (!last.empty()) p.last = nlohmann::json::parse(last);
    return p;
}

DataSave inLanguage(int lang) {
    DataSave s;
    s.Espanol = lang == 0;
    s.Ingles = lang == 1;
    s.Portugues = lang == 2;
    return s;
}

TEST(TheEnd, TheFightStartsOverAfterADeathAndTheEighthHitLeadsOn) {
    DataSave s = inLanguage(0);
    s.scena_17 = true;
    const Played p = playFrom(s, "Scena_18", {"scena_18.txt"});
    ASSERT_EQ(p.run.code, 0) << p.run.err;
    EXPECT_EQ(p.last["scene"], "Scena_19");
    EXPECT_EQ(p.save.numeroMuertesPronch, 1) << "the death counts once, and the retry is the same scene";
    EXPECT_TRUE(p.save.scena_19);
    EXPECT_FALSE(p.save.scena_17) << "Scena_19's chapter replaces the one before the fight";

    // Quitting during the fight, after the first death: Continue still leads to the chapter before it.
    const Played quit = playFrom(s, "Scena_18", {},
                                 "+1 press Canvas/Controles/Derecha\n+110 release Canvas/Controles/Derecha\n"
                                 "+111 press Canvas/Controles/Izquierda\n+160 release Canvas/Controles/Izquierda\n"
                                 "+161 press Canvas/Controles/Derecha\n+300 dump\n");
    ASSERT_EQ(quit.run.code, 0) << quit.run.err;
    EXPECT_EQ(quit.save.numeroMuertesPronch, 1);
    EXPECT_TRUE(quit.save.scena_17);
}

TEST(TheEnd, TheBranchAfterTheFight) {
    struct Case {
        const char* segment;
        const char* next;
    };
    for (const Case c : {Case{"scena_19_f0.txt", "Scena_Alternative_1"}, Case{"scena_19_f1.txt", "Scena_21"},
                         Case{"scena_19_f2.txt", "Scena_21"}}) {
        SCOPED_TRACE(c.segment);
        const Played p = playFrom(inLanguage(1), "Scena_19", {c.segment});
        ASSERT_EQ(p.run.code, 0) << p.run.err;
        EXPECT_EQ(p.last["scene"], c.next);
    }
}

TEST(TheEnd, AllThreeThingsFreeGhostyBeforeTheMorningAfter) {
    DataSave s = inLanguage(0);
    s.final_2 = 10;
    s.Coleccionable_1 = s.Coleccionable_2 = s.Coleccionable_3 = true;
    s.numeroColeccionables = 3;
    const Played p = playFrom(s, "Scena_Final", {"scena_final_ghost.txt", "scena_21y22.txt"});
    ASSERT_EQ(p.run.code, 0) << p.run.err;
    EXPECT_EQ(p.last["scene"], "Scena_22");
    EXPECT_TRUE(p.save.ghost_Obtenido);
    EXPECT_FALSE(p.save.ghost_ON) << "she follows only once the next New game says yes";
    EXPECT_TRUE(p.save.Extras);
}

TEST(TheEnd, TheTwoPicturesOnTheWallOpenTheEpiloguesAndBothGoBackToTheMenu) {
    for (const auto& road : {std::vector<std::string>{"scena_22_f0.txt", "escena1.txt"},
                             std::vector<std::string>{"scena_22_f1.txt", "escena2.txt"}}) {
        SCOPED_TRACE(road[1]);
        const Played p = playFrom(inLanguage(2), "Scena_22", road);
        ASSERT_EQ(p.run.code, 0) << p.run.err;
        EXPECT_EQ(p.last["scene"], "Scena_Menu");
    }
}

TEST(TheEnd, TheGalleryShowsOneCharacterAtATimeAndGoesBackToTheMenu) {
    DataSave s = inLanguage(1);
    s.Extras = true;
    const Played p = playFrom(s, "Scena_Extras", {"scena_extras.txt"});
    ASSERT_EQ(p.run.code, 0) << p.run.err;
    EXPECT_EQ(p.last["scene"], "Scena_Menu");
    // Two on and one back: the second character, Papa, is the one shown, and only he.
    const Played seen = playFrom(s, "Scena_Extras", {},
                                 "+60 click Canvas/Botnes_1/Derecha\n+120 click Canvas/Botnes_1/Derecha\n"
                                 "+180 click Canvas/Botnes_1/Hizquierda\n+240 dump Canvas/Galeria/Papa_2\n"
                                 "+240 dump Canvas/Galeria/Mama_3\n+240 dump Canvas/Galeria/Text_2\n");
    ASSERT_EQ(seen.run.code, 0) << seen.run.err;
    std::istringstream lines(seen.run.out);
    std::string papa, mama, text;
    std::getline(lines, papa);
    std::getline(lines, mama);
    std::getline(lines, text);
    EXPECT_TRUE(nlohmann::json::parse(papa)["active"].get<bool>());
    EXPECT_FALSE(nlohmann::json::parse(mama)["active"].get<bool>());
    EXPECT_EQ(nlohmann::json::parse(text)["components"]["TextLabel"]["text"],
              "He went into the tunnels on the night of the storm after a girl's voice. He taught Will to say his "
              "fear out loud.");
}

// Each ending in its own language: the conversation the points chose, the statistics with the
// ending's name, the closing screen, and "Scena_22", where the play-through is over.
class Endings : public ::testing::TestWithParam<int> {};

TEST_P(Endings, ConversationStatisticsAndTheMorningAfter) {
    const int k = GetParam();
    DataSave s = inLanguage(k);
    (k == 0 ? s.final_0 : k == 1 ? s.final_1 : s.final_2) = 10;
    s.numeroMuertesPronch = 2;
    s.numeroMuertesBici = 1;
    s.Coleccionable_2 = true;
    s.numeroColeccionables = 1;
    const std::string seg = "scena_21_f" + std::to_string(k) + ".txt";
    // The statistics are read on the closing screen's first panel.
    const Played stats = playFrom(s, "Scena_21", {seg},
                                  "+100 dump Canvas/Panel_1/ValorFinal\n+100 dump Canvas/Panel_1/ValorTotal\n+100 dump "
                                  "Canvas/Panel_1/Coleccionable_2\n");
    ASSERT_EQ(stats.run.code, 0) << stats.run.err;
    EXPECT_NE(stats.run.err.find("--Final_" + std::to_string(k) + "--"), std::string::npos);
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(stats.run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) dumps.push_back(nlohmann::json::parse(line));
    ASSERT_GE(dumps.size(), 3u);
    const char* names[3][3] = {
        {"Reencuentro", "Reunion", "Reunião"}, {"Tragedia", "Tragedy", "Tragédia"}, {"Esperanza", "Hope", "Esperança"}};
    EXPECT_EQ(dumps[0]["components"]["TextLabel"]["text"], names[k][k]);
    EXPECT_EQ(dumps[1]["components"]["TextLabel"]["text"], "3");
    EXPECT_EQ(dumps[2]["active"], true) << "the whistle's icon";

    const Played end = playFrom(s, "Scena_21", {seg, "scena_final.txt"});
    ASSERT_EQ(end.run.code, 0) << end.run.err;
    EXPECT_EQ(end.last["scene"], "Scena_22");
    EXPECT_TRUE(end.save.Extras);
    EXPECT_EQ(end.save.final_0 + end.save.final_1 + end.save.final_2, 0);
    EXPECT_EQ(end.save.numeroMuertesPronch, 0);
    EXPECT_FALSE(end.save.ghost_Obtenido) << "one of Ghosty's things is not all three";
}

INSTANTIATE_TEST_SUITE_P(EachInItsLanguage, Endings, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace umbral::test
