// The translators' catalogs as the scene loader reads them: a conversation or a translated
// label that gives only its Spanish texts takes the English and Portuguese ones from
// <data>/catalogs/<lang>.json by "Scene/Object/Path" and the Spanish line; what a catalog
// lacks shows in Spanish and is logged, naming the catalog and the scene file.
#include <algorithm>

#include "Harness.h"
#include "dialogue/DialogoManager.h"
#include "shell/TraduccionTextos.h"

namespace umbral::test {
namespace {

using nlohmann::json;

// A data folder of its own: catalogs, and the pieces a scene may include.
struct CatalogData {
    // Each test builds its own folder, so a catalog it does not write is absent for the loader.
    TempDir dir;
    void catalog(const std::string& lang, const json& texts) const {
        // "source" names the translators' file, and that is the name the missing-line messages
        // carry, not the JSON path. The tests below look for "po/pt.po" for this reason.
        dir.write("catalogs/" + lang + ".json", json{{"source", "po/" + lang + ".po"}, {"texts", texts}}.dump());
    }
};

// Built to cover the lookup's cases: "Hola." occurs in two places, one of them nested so that its
// key is "Escena/Patio/Vecino"; that one brings its own English; Vecina ends on an empty sentence;
// and Aviso is a label, not a conversation.
const char* const kTwoNeighbours = R"({"objects": [
  {"name": "Vecina", "components": [{"type": "DialogoManager", "fields": {
     "sentenceList": ["Hola.", "Adiós.", ""], "colores": ["#ffffff", "#ffffff", "#ffffff"]}}]},
  {"name": "Patio", "children": [{"name": "Vecino", "components": [{"type": "DialogoManager", "fields": {
     "sentenceList": ["Hola."], "sentenceListIngles": ["Hi there, inline."], "colores": ["#ffffff"]}}]}]},
  {"name": "Aviso", "components": [{"type": "TextLabel"},
     {"type": "TraduccionTextos", "fields": {"TextoEspañol": "¡Corre!", "TextTraducir": "Aviso"}}]}
]})";

// Both pieces must occur in the same log line. The default empty b is found in any string, so one
// argument searches for a alone.
bool logHas(const Engine& e, const std::string& a, const std::string& b = "") {
    const auto& lines = e.log().lines();
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(a) != std::string::npos && l.find(b) != std::string::npos;
    });
}

TEST(Catalog, TextsLeftOutComeFromTheCatalogByPlaceAndSpanishLine) {
    CatalogData data;
    // The English "Hi." for Vecino is there to lose: the scene's inline text must be kept over it.
    data.catalog("en", {{"Escena/Vecina", {{"Hola.", "Hello."}, {"Adiós.", "Goodbye."}}},
                        {"Escena/Patio/Vecino", {{"Hola.", "Hi."}}},
                        {"Escena/Aviso", {{"¡Corre!", "Run!"}}}});
    data.catalog("pt", {{"Escena/Vecina", {{"Hola.", "Olá."}, {"Adiós.", "Tchau."}}},
                        {"Escena/Patio/Vecino", {{"Hola.", "Oi."}}},
                        {"Escena/Aviso", {{"¡Corre!", "Corre!"}}}});
    TestGame g("", 0, {}, data.dir.path());
    // The first argument starts the catalog keys; the last is the file name that log messages
    // quote.
    g.engine().loadSceneText("Escena", kTwoNeighbours, "scenes/Escena.json");
    const auto* vecina = g.find("Vecina").get()->getComponent<DialogoManager>();
    // The closing empty sentence has no catalog entry and must stay empty, keeping the translated
    // list as long as the Spanish one. The empty log checked at the end shows that it is not
    // reported as missing either.
    EXPECT_EQ(vecina->sentenceListIngles, (std::vector<std::string>{"Hello.", "Goodbye.", ""}));
    EXPECT_EQ(vecina->sentenceListPortugues, (std::vector<std::string>{"Olá.", "Tchau.", ""}));
    // The same Spanish line elsewhere has its own translation; one given inline wins.
    const auto* vecino = g.find("Patio/Vecino").get()->getComponent<DialogoManager>();
    EXPECT_EQ(vecino->sentenceListIngles, (std::vector<std::string>{"Hi there, inline."}));
    EXPECT_EQ(vecino->sentenceListPortugues, (std::vector<std::string>{"Oi."}));
    const auto* aviso = g.find("Aviso").get()->getComponent<TraduccionTextos>();
    EXPECT_EQ(aviso->TextoIngles, "Run!");
    EXPECT_EQ(aviso->TextoPortugues, "Corre!");
    // The streamed lines()[0] is evaluated only when the check fails, and then the log has at
    // least one line, so the index is valid.
    EXPECT_TRUE(g.engine().log().lines().empty()) << g.engine().log().lines()[0];
}

TEST(Catalog, ALineMissingInOneLanguageIsLoggedNamingTheCatalogAndTheSceneAndShowsInSpanish) {
    CatalogData data;
    data.catalog("en", {{"Escena/Vecina", {{"Hola.", "Hello."}, {"Adiós.", "Goodbye."}}},
                        {"Escena/Patio/Vecino", {{"Hola.", "Hi."}}},
                        {"Escena/Aviso", {{"¡Corre!", "Run!"}}}});
    // Two kinds of gap: Vecina's entry exists but lacks "Adiós.", and Vecino has no entry at all.
    // Both must fall back to Spanish line by line.
    data.catalog("pt", {{"Escena/Vecina", {{"Hola.", "Olá."}}}, {"Escena/Aviso", {{"¡Corre!", "Corre!"}}}});
    TestGame g("", 0, {}, data.dir.path());
    g.engine().loadSceneText("Escena", kTwoNeighbours, "scenes/Escena.json");
    const auto* vecina = g.find("Vecina").get()->getComponent<DialogoManager>();
    EXPECT_EQ(vecina->sentenceListIngles, (std::vector<std::string>{"Hello.", "Goodbye.", ""}));
    // One gap does not spoil its neighbours: "Hola." is still translated and only the second
    // sentence falls back.
    EXPECT_EQ(vecina->sentenceListPortugues, (std::vector<std::string>{"Olá.", "Adiós.", ""}));
    EXPECT_TRUE(logHas(g.engine(), "scenes/Escena.json: po/pt.po has no line for \"Adiós.\"", "\"Escena/Vecina\""));
    EXPECT_TRUE(logHas(g.engine(), "po/pt.po has no line for \"Hola.\"", "\"Escena/Patio/Vecino\""));
    // The English catalog is complete, so a gap in Portuguese must not be blamed on it.
    EXPECT_FALSE(logHas(g.engine(), "po/en.po"));
}

TEST(Catalog, AMissingOrBrokenCatalogIsReportedOnceAndTheTextsShowInSpanish) {
    CatalogData data;
    // English is broken by a number where a string belongs, and Portuguese is never written, so
    // one load meets both failures.
    data.dir.write("catalogs/en.json", R"({"source": "po/en.po", "texts": {"Escena/Vecina": {"Hola.": 3}}})");
    TestGame g("", 0, {}, data.dir.path());
    g.engine().loadSceneText("Escena", kTwoNeighbours, "scenes/Escena.json");
    // The second load is the point of the test: reporting on each load would give four lines, two
    // catalogs times two loads, where two are expected below.
    g.engine().loadSceneText("Escena", kTwoNeighbours, "scenes/Escena.json");
    const auto* vecina = g.find("Vecina").get()->getComponent<DialogoManager>();
    // Compared with the Spanish list itself, so the length and the empty last sentence are checked
    // too.
    EXPECT_EQ(vecina->sentenceListIngles, vecina->sentenceList);
    EXPECT_EQ(vecina->sentenceListPortugues, vecina->sentenceList);
    const auto& lines = g.engine().log().lines();
    // An ASSERT, because the lines below index entries 0 and 1 and must not run on a shorter log.
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("catalogs/en.json: context 'Escena/Vecina': the translation of 'Hola.' must be a string"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("catalogs/pt.json: no such catalog"), std::string::npos) << lines[1];
}

TEST(Catalog, AnOverrideThatGivesNewSpanishTakesItsTranslationsFromTheCatalogNotThePiece) {
    CatalogData data;
    // The piece carries inline translations of its own Spanish text. They fit "¿Tomar?" and would
    // be wrong under any other line.
    data.dir.write("pieces/Letrero.json", R"({"objects": [{"name": "Letrero", "components": [{"type": "TextLabel"},
        {"type": "TraduccionTextos", "fields": {"TextoEspañol": "¿Tomar?", "TextoIngles": "Take it?",
         "TextoPortugues": "Pegar?", "TextTraducir": "Letrero"}}]}]})");
    // There is no entry for "Escena/Letrero": the plain copy has to live on the piece's inline
    // texts.
    data.catalog("en", {{"Escena/Llave", {{"¿Tomar la llave?", "Take the key?"}}}});
    data.catalog("pt", {{"Escena/Llave", {{"¿Tomar la llave?", "Pegar a chave?"}}}});
    TestGame g("", 0, {}, data.dir.path());
    // The same piece is placed twice. The second is renamed, so its catalog key is "Escena/Llave",
    // while its override still addresses the object by the piece's own name, "Letrero".
    g.engine().loadSceneText("Escena", R"({"objects": [
        {"piece": "Letrero"},
        {"piece": "Letrero", "name": "Llave", "overrides": {"Letrero": {"TraduccionTextos": {"TextoEspañol": "¿Tomar la llave?"}}}}]})",
                             "scenes/Escena.json");
    const auto* plain = g.find("Letrero").get()->getComponent<TraduccionTextos>();
    EXPECT_EQ(plain->TextoIngles, "Take it?");
    const auto* llave = g.find("Llave").get()->getComponent<TraduccionTextos>();
    // Had the inline text survived the override, this would read "Take it?" under the new Spanish
    // question.
    EXPECT_EQ(llave->TextoIngles, "Take the key?");
    EXPECT_EQ(llave->TextoPortugues, "Pegar a chave?");
}

}  // namespace
}  // namespace umbral::test
