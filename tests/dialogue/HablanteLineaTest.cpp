// Who speaks the line: a speaker's box shows the portrait and the name of whoever of the cast
// has the line, Will's for his own; narration and strangers name nobody and dim the box's own
// face; a bad cast table stops the load with the place it is wrong.
#include <nlohmann/json.hpp>

#include <fstream>

#include "Harness.h"
#include "ScriptRun.h"

namespace umbral::test {
namespace {

using nlohmann::json;

// Demo_Hablantes read through in each language (tests/dialogue/scripts/hablantes.txt): after
// each line, the portrait and the name over the box.
TEST(HablanteLinea, EachLineShowsItsSpeakerAndTheBoxsOwnComesBackInEveryLanguage) {
    struct Linea {
        const char* portrait;
        const char* es;
        const char* en;
        const char* pt;
        bool dimmed = false;
    };
    const Linea ines{"ghosty", "Inés", "Inés", "Inés"};
    const Linea nadie{"ghosty", "", "", "", true};
    const Linea lineas[] = {
        ines,                                                     // Inés: her own box
        {"papa", "Voz de papá", "Papa's voice", "Voz do papai"},  // a voice keeps its label
        {"will", "Will", "Will", "Will"},                         // Will: his own face and name
        {"scott", "Scott", "Scott", "Scott"},                     // "Scott (bajito)"
        ines,                                                     // "Ghosty": her other name, her own box
        {"papa", "Papá", "Papa", "Papai"},                        // "Papá (muy lejos)"
        nadie,                                                    // "Radio": nobody of the cast
        nadie,                                                    // narration
    };
    TempDir save;
    RunOptions o;
    o.dataDir = sourceData();
    o.saveDir = save.path();
    o.scene = "Demo_Hablantes";
    o.frames = 280;
    o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/dialogue/scripts/hablantes.txt";
    const ScriptRun run = runScript(o);
    ASSERT_EQ(run.result.code, 0) << run.result.err;
    size_t n = 0;
    for (const char* lang : {"es", "en", "pt"})
        for (size_t i = 0; i < std::size(lineas); ++i, ++n) {
            SCOPED_TRACE(std::string(lang) + ", line " + std::to_string(i));
            const Linea& l = lineas[i];
            const std::string name = lang == std::string("es") ? l.es : lang == std::string("en") ? l.en : l.pt;
            EXPECT_EQ(run.object("Canvas/HablanteInes/Retrato", n)["components"]["Image"]["image"],
                      std::string("art/portraits/") + l.portrait + ".png");
            EXPECT_EQ(run.text("Canvas/HablanteInes/Nombre", n), name);
            const float red = run.object("Canvas/HablanteInes/Retrato", n)["components"]["Image"]["color"][0];
            if (l.dimmed)
                EXPECT_LT(red, 0.6f) << "the face did not step back for a line nobody of the cast says";
            else
                EXPECT_FLOAT_EQ(red, 1.0f) << "the face stayed dimmed on a speaker's line";
        }
}

// The SpeakerPanel piece with its cast table changed by `edit`, in a data folder of its own.
std::string panelWithCast(const TempDir& data, const std::function<void(json&)>& edit) {
    std::ifstream in(sourceData() + "/pieces/SpeakerPanel.json");
    json piece = json::parse(in);
    for (json& c : piece["objects"][0]["components"])
        if (c["type"] == "HablanteLinea") edit(c["fields"]["reparto"]);
    data.write("pieces/SpeakerPanel.json", piece.dump());
    return data.path();
}

TEST(HablanteLinea, ABadCastTableIsALoadErrorThatSaysWhere) {
    struct Caso {
        const char* what;
        std::function<void(json&)> edit;
        const char* says;
    };
    const Caso casos[] = {
        {"a name in two rows", [](json& r) { r[3]["prefijos"].push_back("Mamá"); }, "\"Mamá\" is in items 0 and 3"},
        {"a name twice in its row", [](json& r) { r[3]["prefijos"].push_back("Scott"); },
         "\"Scott\" is twice in item 3"},
        {"a language missing", [](json& r) { r[2].erase("pt"); }, "item 2: a cast member without \"pt\""},
        {"an unknown key", [](json& r) { r[5]["pt_BR"] = "Chuk"; }, "item 5: unknown key \"pt_BR\""},
        {"no prefixes", [](json& r) { r[1]["prefijos"] = json::array(); }, "item 1: \"prefijos\": expected a list"},
        {"an empty name", [](json& r) { r[4]["en"] = ""; }, "item 4: \"en\": expected a text"},
        {"not a row", [](json& r) { r[0] = "Mamá"; }, "item 0: expected a cast member"},
        {"not a table", [](json& r) { r = json::object(); }, "expected a list"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.what);
        TempDir data;
        const std::string dir = panelWithCast(data, k.edit);
        try {
            TestGame g(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                "children": [{"piece": "SpeakerPanel", "name": "HablanteX"}]}]})",
                       0, {}, dir);
            ADD_FAILURE() << "the scene loaded";
        } catch (const LoadError& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find("piece 'SpeakerPanel'"), std::string::npos) << m;
            EXPECT_NE(m.find("component 'HablanteLinea', field 'reparto'"), std::string::npos) << m;
            EXPECT_NE(m.find(k.says), std::string::npos) << m;
        }
    }
}

}  // namespace
}  // namespace umbral::test
