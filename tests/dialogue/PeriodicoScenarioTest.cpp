// The newspaper of the conversation demo, played from an input script in each language.
#include "ScriptRun.h"
#include "state/DataSave.h"
#include "state/SaveFile.h"

namespace umbral::test {
namespace {

TEST(PeriodicoScenario, TheFirstHeadlineIsReadFirstAndInTheChosenLanguageOnly) {
    struct Case {
        bool DataSave::*idioma;
        const char *primera, *segunda;
    };
    const Case cases[] = {{&DataSave::Espanol, "LA NIEBLA VUELVE AL PUEBLO", "Desaparece otro niño"},
                          {&DataSave::Ingles, "FOG RETURNS TO TOWN", "Another child goes missing"},
                          {&DataSave::Portugues, "A NÉVOA VOLTA À CIDADE", "Outra criança desaparece"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.primera);
        TempDir save;
        DataSave d;
        d.InicioJuego = true;
        d.Ingles = false;
        d.*k.idioma = true;
        save.write("Saved.dat", encodeDataSave(d));
        const ScriptRun r = runScript("dialogue/scripts/Periodico.txt", save.path(), 1112, "Demo_Dialogo");
        ASSERT_EQ(r.result.code, 0) << r.result.err;
        auto pagina = [&r](size_t n) {
            return r.object("Canvas/Periodico", n)["components"]["PaginasPeriodicoScript"]["pagina"];
        };
        auto visible = [&r](const std::string& p, size_t n) { return r.object(p, n)["activeInHierarchy"].get<bool>(); };

        // Coming up: the first headline is already on the paper and "»" turns nothing yet.
        EXPECT_EQ(pagina(0), 0);
        EXPECT_TRUE(visible("Canvas/Periodico/Texto_1", 0));
        EXPECT_EQ(r.text("Canvas/Periodico/Texto_1", 0), k.primera);
        // Page 1, then the first press shows page 2.
        EXPECT_EQ(pagina(1), 1);
        EXPECT_TRUE(visible("Canvas/Periodico/Texto_1", 1));
        EXPECT_EQ(pagina(2), 2);
        EXPECT_FALSE(visible("Canvas/Periodico/Texto_1", 2));
        EXPECT_TRUE(visible("Canvas/Periodico/Texto_2", 0));
        EXPECT_EQ(r.text("Canvas/Periodico/Texto_2", 0), k.segunda);
    }
}

}  // namespace
}  // namespace umbral::test
