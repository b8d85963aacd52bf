// The bag's notices in the shipped story scenes, played from input scripts.
#include "Harness.h"
#include "ScriptRun.h"

namespace umbral::test {
namespace {

// How much of the notice shows: its group's opacity times its most opaque piece.
double shown(const ScriptRun& r, size_t n) {
    const double group = r.object("Canvas/AvisoItem", n)["components"]["FadeGroup"]["alpha"];
    const double fondo = r.object("Canvas/AvisoItem/Fondo", n)["components"]["Image"]["color"][3];
    const double texto = r.object("Canvas/AvisoItem/Texto", n)["components"]["TextLabel"]["color"][3];
    return group * std::max(fondo, texto);
}

TEST(AvisoScenario, TheBagNoticeShowsOnlyAfterSomethingIsTaken) {
    for (const char* scene : {"Scena_0.0.1", "Scena_1"}) {
        SCOPED_TRACE(scene);
        TempDir save;
        const ScriptRun r = runScript("inventory/scripts/aviso_bolso.txt", save.path(), 501, scene);
        ASSERT_EQ(r.result.code, 0) << r.result.err;
        for (size_t n = 0; n < 6; ++n) EXPECT_EQ(shown(r, n), 0.0) << "dump " << n << ": nothing was taken yet";
        if (std::string(scene) != "Scena_0.0.1") continue;  // the key is in the first scene only
        EXPECT_GT(shown(r, 6), 0.5) << "the key was taken";
        EXPECT_EQ(shown(r, 7), 0.0) << "the notice has faded out";
    }
}

// "That doesn't work here" goes away by itself three seconds after it shows, each time it shows,
// so it is not carried through a door and over the next conversation.
TEST(AvisoScenario, TheCannotUseItHereNoticeGoesAwayByItself) {
    TempDir save;
    const ScriptRun r = runScript("inventory/scripts/no_sirve.txt", save.path(), 1201, "Scena_0.0.1");
    ASSERT_EQ(r.result.code, 0) << r.result.err;
    const bool expected[] = {true, true, false, true, true, false};
    for (size_t n = 0; n < std::size(expected); ++n)
        EXPECT_EQ(r.object("Canvas/PanelNoPuedes", n)["active"].get<bool>(), expected[n]) << "dump " << n;
}

}  // namespace
}  // namespace umbral::test
