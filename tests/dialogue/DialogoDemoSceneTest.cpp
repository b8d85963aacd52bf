// The shipped conversation demo, played through the headless runner with an input script in
// each language: the old woman's three sentences, the second answer, the newspaper's end.
#include <nlohmann/json.hpp>

#include <sstream>

#include "Harness.h"

namespace umbral::test {
namespace {

using nlohmann::json;

TEST(DialogoDemoScene, FullConversationChoiceAndNewspaperInEachLanguage) {
    struct Caso {
        const char* script;
        std::vector<std::string> textos;  // the three sentences, then the answer's two
    };
    const Caso casos[] = {
        {"Dialogo_es.txt",
         {"Niño, no deberías andar solo de noche.", "El periódico de hoy habla de tu calle.", "¿Qué harás ahora?",
          "Quiero leer ese periódico.", "Ella te lo da sin mirarte."}},
        {"Dialogo_en.txt",
         {"Boy, you should not walk alone at night.", "Today's paper talks about your street.", "What will you do now?",
          "I want to read that paper.", "She hands it over without looking at you."}},
        {"Dialogo_pt.txt",
         {"Menino, você não devia andar sozinho à noite.", "O jornal de hoje fala da sua rua.",
          "O que você vai fazer agora?", "Quero ler esse jornal.", "Ela entrega sem olhar para você."}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.script);
        TempDir save;
        RunOptions o;
        o.dataDir = sourceData();
        o.saveDir = save.path();
        o.scene = "Demo_Dialogo";
        o.frames = 1200;  // ends before the newspaper's scene change
        o.inputFile = std::string(UMBRAL_SOURCE_DIR) + "/tests/dialogue/scripts/" + k.script;
        const RunResult r = runHeadless(o);
        ASSERT_EQ(r.code, 0) << r.err;

        std::vector<json> d;
        std::istringstream lines(r.out);
        for (std::string l; std::getline(lines, l);) d.push_back(json::parse(l));
        ASSERT_EQ(d.size(), 16u) << r.out;
        const auto texto = [&](size_t i) { return d[i]["components"]["TextLabel"]["text"].get<std::string>(); };
        const auto periodico = [&](size_t i) { return d[i]["components"]["PaginasPeriodicoScript"]["pagina"]; };

        EXPECT_TRUE(d[0]["active"].get<bool>());  // the button, once the boy has walked in
        EXPECT_EQ(texto(1), k.textos[0]);
        EXPECT_EQ(texto(2), k.textos[1]);
        EXPECT_EQ(texto(3), k.textos[2]);
        EXPECT_TRUE(d[4]["active"].get<bool>());  // the choice panel after the closing empty sentence
        EXPECT_TRUE(d[5]["components"]["PlayerMove"]["movBool"].get<bool>()) << "released at the close";
        EXPECT_EQ(texto(6), k.textos[3]);
        EXPECT_TRUE(d[7].value("missing", false));  // branches not taken
        EXPECT_TRUE(d[8].value("missing", false));
        EXPECT_EQ(texto(9), k.textos[4]);  // the answer advances by itself
        EXPECT_EQ(periodico(10), 0);
        EXPECT_EQ(periodico(11), 1);
        EXPECT_TRUE(d[12]["active"].get<bool>());  // page 6
        EXPECT_EQ(periodico(13), 7);
        EXPECT_TRUE(d[14]["active"].get<bool>());  // the black fade
        EXPECT_TRUE(d[15]["components"]["PlayerMove"]["movBool"].get<bool>());
    }
}

}  // namespace
}  // namespace umbral::test
