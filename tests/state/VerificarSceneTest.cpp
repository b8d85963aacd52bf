// The game state's main loop: ending selection, the clock, chapter markers, checkpoints, the
// end of a play-through, and the save file as seen from the game state.
#include <tuple>

#include "StateFixture.h"
#include "state/SaveFile.h"
#include "state/Scena14Copia.h"
#include "state/SumarColeccionable.h"

namespace umbral::test {
namespace {

// Each test drives the game state through StateGame: it sets fields of the live VerificarScene,
// enters scenes or runs frames, then reads back the fields, the chapter markers or the save file.
// The fields are the working state, Guardar writes them to the file and Cargar reads them back.
// The menu scene reloads that file, so a value set in memory has to be saved before the menu runs
// or it is lost. Points pass through two stages, pending in final_0_ to final_2_ and committed in
// final_0 to final_2, and the committed ones select the ending flags Final_0 to Final_2.
TEST(VerificarScene, EndingSelectionGivesEveryTieAtTheTopToEndingZero) {
    struct Case {
        int a, b, c, expected;
    };
    // A tie at the top goes to ending zero even when ending zero has the fewest points: 1, 3, 3
    // gives 0, and so does -1, 0, 0. An ending other than zero needs a strict lead, as 1, 2, 0
    // gives 1.
    const Case cases[] = {{0, 0, 0, 0}, {2, 2, 1, 0}, {1, 3, 3, 0}, {2, 1, 2, 0}, {0, 0, 1, 2},
                          {1, 2, 0, 1}, {3, 1, 1, 0}, {1, 1, 3, 2}, {0, 3, 1, 1}, {-1, 0, 0, 0}};
    // One game serves all the cases, so a flag left up by an earlier case would fail the next one;
    // that is why all three flags are compared, not just the expected one.
    StateGame g;
    for (const Case& k : cases) {
        g.v().final_0 = k.a;
        g.v().final_1 = k.b;
        g.v().final_2 = k.c;
        g.frames(1);
        const bool got[3] = {g.v().Final_0, g.v().Final_1, g.v().Final_2};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(got[i], i == k.expected) << k.a << "," << k.b << "," << k.c << " ending " << i;
    }
}

TEST(VerificarScene, ClockCarriesSecondsIntoMinutesAndHours) {
    struct Case {
        int h, m, s, eh, em, es;
    };
    // In the first case both carries happen in a single frame: 60 seconds make minute 60, which in
    // turn makes hour 1, leaving 1:00:00. The third case, 0:59:59, is the last value before a
    // carry and must stay as it is.
    const Case cases[] = {{0, 59, 60, 1, 0, 0}, {2, 5, 60, 2, 6, 0}, {0, 59, 59, 0, 59, 59}, {0, 60, 0, 1, 0, 0}};
    StateGame g;
    g.enter("Scena_Menu");  // no play time here, so only the carry moves the clock
    g.v().InicioJuego = true;
    for (const Case& k : cases) {
        g.v().horas = k.h;
        g.v().minutos = k.m;
        g.v().segundos = k.s;
        g.v().Guardar();  // the menu reloads the file every frame
        g.frames(1);
        EXPECT_EQ(std::make_tuple(g.v().horas, g.v().minutos, g.v().segundos), std::make_tuple(k.eh, k.em, k.es))
            << k.h << ":" << k.m << ":" << k.s;
    }
}

TEST(VerificarScene, PlayTimeRunsOnlyOutsideTheQuietScenes) {
    const std::pair<const char*, int> cases[] = {{"Scena_Ghost", 0}, {"Scena_Menu", 0},  {"Scena_Extras", 0},
                                                 {"Scena_Final", 0}, {"Scena_21y22", 0}, {"Scena_Idiomas", 0},
                                                 {"Scena_3", 3},     {"Scena_18", 3}};
    for (const auto& [scene, expected] : cases) {
        StateGame g;
        g.v().InicioJuego = true;  // keeps the menu from sending us to the language scene
        g.v().Guardar();
        g.enter(scene);
        // The baseline is read after the scene is entered, so time counted during entry does not
        // matter. The 180 frames that follow are 3 seconds at 60 frames a second.
        const int before = g.v().segundos;
        g.frames(180);
        EXPECT_EQ(g.v().segundos - before, expected) << scene;
    }
}

TEST(VerificarScene, ChapterTrackingClearsTheMarkersDeclaredBefore) {
    struct Case {
        std::set<std::string> before;
        const char* scene;
        std::set<std::string> after;
    };
    // Before and after are whole sets, so an extra marker fails as well as a missing one. In the
    // first row Scena_5_3 clears scena_5_2_6, sets its own marker and keeps the later scena_12.
    // The order is that of declaration: the Alternative_0_1 marker falls after scena_19 and before
    // scena_20 and scena_Alternative_1. Scena_14y15 sets its marker when scena_14_copia is already
    // up, and scena_14_copia and scena_14y15 outlast the clearing done by Scena_21.
    const Case cases[] = {
        {{"scena_5_2_6", "scena_12"}, "Scena_5_3", {"scena_5_3", "scena_12"}},
        {{"scena_Alternative_1"}, "Scena_Alternative_0.1", {"scena_Alternative_1", "scena_Alternative_0_1"}},
        {{"scena_19", "scena_20"}, "Scena_Alternative_0.1", {"scena_Alternative_0_1", "scena_20"}},
        {{"scena_19"}, "Scena_Alternative_1", {"scena_Alternative_1"}},
        {{"scena_14"}, "Scena_14y15", {"scena_14"}},
        {{"scena_14"}, "Scena_14 - copia", {"scena_14", "scena_14_copia"}},
        {{"scena_14", "scena_14_copia"}, "Scena_14y15", {"scena_14", "scena_14_copia", "scena_14y15"}},
        {{"scena_3", "scena_20", "scena_Alternative_0_1", "scena_14_copia", "scena_14y15"},
         "Scena_21",
         {"scena_14_copia", "scena_14y15"}},
        {{"scena_1", "scena_2"}, "Scena_Ghost", {"scena_1", "scena_2"}},
        {{"scena_19", "scena_14_copia"}, "Scena_1", {"scena_1", "scena_19", "scena_14_copia"}},
    };
    for (const Case& k : cases) {
        StateGame g;
        g.setMarkers(k.before);
        g.enter(k.scene);
        EXPECT_EQ(g.markers(), k.after) << k.scene;
    }
}

TEST(VerificarScene, TrackedSceneSavesTheMarkersAsTheyStoodBeforeTheFrame) {
    StateGame g;
    g.setMarkers({"scena_2"});
    g.enter("Scena_3");
    SaveStore store(g.engine().storage(), g.engine().log());
    // The save comes before the scene's own marker is set, so the file runs one frame behind the
    // state: it still holds scena_2 here and gains scena_3 with the next frame.
    auto onDisk = store.load();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->scena_2);
    EXPECT_FALSE(onDisk->scena_3);
    g.frames(1);
    EXPECT_TRUE(store.load()->scena_3);
}

TEST(VerificarScene, EachCheckpointCommitsPendingPointsOncePerPlayThrough) {
    // The flag marks the scene that needs scena_14_copia set beforehand, the same condition that
    // its chapter marker has.
    const std::pair<const char*, bool> checkpoints[] = {{"Scena_4", false},   {"Scena_5_11", false},
                                                        {"Scena_7y8", false}, {"Scena_12", false},
                                                        {"Scena_14", false},  {"Scena_14y15", true}};
    for (const auto& [scene, needsCopy] : checkpoints) {
        StateGame g;
        g.v().scena_14_copia = needsCopy;
        g.v().final_0_ = 1;
        g.v().final_1_ = 2;
        g.enter(scene, 3);
        EXPECT_EQ(std::make_tuple(g.v().final_0, g.v().final_1, g.v().final_2), std::make_tuple(1, 2, 0)) << scene;
        // Committing moves the points instead of copying them; if the pending ones stayed, they
        // could be counted twice.
        EXPECT_EQ(g.v().final_0_ + g.v().final_1_ + g.v().final_2_, 0) << scene;

        // Leaving and coming back with 5 new pending points shows that a second visit commits
        // nothing.
        g.enter("Scena_2");
        g.v().final_2_ = 5;
        g.enter(scene);
        EXPECT_EQ(std::make_tuple(g.v().final_0, g.v().final_1, g.v().final_2), std::make_tuple(1, 2, 0)) << scene;
        EXPECT_EQ(g.v().final_2_, 5) << scene << ": points stay pending after the checkpoint was used";

        // A new game in the same run clears the committed points and arms the checkpoint again.
        g.v().BotonSI();
        g.v().scena_14_copia = needsCopy;
        g.enter(scene);
        // The 5 points left pending survive BotonSI and are committed by the checkpoint once it is
        // armed again, while the earlier 1 and 2 are gone.
        EXPECT_EQ(std::make_tuple(g.v().final_0, g.v().final_1, g.v().final_2), std::make_tuple(0, 0, 5)) << scene;
    }
}

TEST(VerificarScene, MenuDiscardsPendingPointsAndPlainScenesKeepThem) {
    StateGame g;
    g.v().InicioJuego = true;
    g.v().final_1_ = 4;
    // Scena_3 also saves on entry, which puts InicioJuego in the file before the menu reloads it.
    g.enter("Scena_3");
    EXPECT_EQ(g.v().final_1_, 4);
    g.enter("Scena_Menu");
    EXPECT_EQ(g.v().final_1_, 0);
}

TEST(VerificarScene, EndOfPlayThroughClearsProgressAndOpensTheExtras) {
    StateGame g;
    VerificarScene& v = g.v();
    v.Espanol = true;
    v.Ingles = false;
    v.Coleccionable_2 = true;
    v.numeroColeccionables = 1;
    v.final_0 = 3;
    v.numeroMuertesBici = v.numeroMuertesEd = v.numeroMuertesGusano = v.numeroMuertesNave = v.numeroMuertesPronch = 2;
    v.numeroMuertesFight = 7;
    v.horas = 1;
    v.minutos = 2;
    v.segundos = 3;
    v.ghost_Obtenido = true;
    v.ghost_ON = true;
    // The set includes scena_14_copia, which Scena_21 would keep; the end of the play-through has
    // to clear that one too.
    g.setMarkers({"scena_19", "scena_14_copia", "scena_20"});
    g.enter("Scena_22");

    EXPECT_TRUE(v.Extras);
    EXPECT_TRUE(g.markers().empty());
    EXPECT_EQ(v.numeroColeccionables + v.final_0 + v.numeroMuertesBici + v.numeroMuertesEd + v.numeroMuertesGusano +
                  v.numeroMuertesNave + v.numeroMuertesPronch + v.horas + v.minutos + v.segundos,
              0);
    EXPECT_FALSE(v.Coleccionable_2);
    // Kept: the arena counter, the ghost and the language.
    EXPECT_EQ(v.numeroMuertesFight, 7);
    EXPECT_TRUE(v.ghost_Obtenido);
    EXPECT_TRUE(v.ghost_ON);
    EXPECT_TRUE(v.Espanol && !v.Ingles);
    // The ending flags stay cleared while the scene is up, and come back from the cleared
    // points in the next scene.
    g.frames(1);
    EXPECT_FALSE(v.Final_0 || v.Final_1 || v.Final_2);
    g.enter("Scena_2");
    // With all points back at 0 the three endings tie, and a tie gives ending zero.
    EXPECT_TRUE(v.Final_0);
}

TEST(VerificarScene, GhostRewardNeedsAllThreeCollectibles) {
    // Two is the highest count that must not earn the ghost. ghost_ON starts up and must go down
    // in both cases, whether or not the reward is given.
    for (int found : {2, 3}) {
        StateGame g;
        g.v().numeroColeccionables = found;
        g.v().ghost_ON = true;
        g.enter("Scena_21y22");
        EXPECT_EQ(g.v().ghost_Obtenido, found == 3) << found;
        EXPECT_FALSE(g.v().ghost_ON);
    }
}

TEST(VerificarScene, SaveAndLoadCarryEverySavedMemberByName) {
    StateGame g;
    // A distinct value for every member: bools alternate, ints count up.
    DataSave distinct;
    int n = 0;
    DataSave::forEachMember(distinct, [&](std::string_view, auto& m) {
        ++n;
        // The types are handled apart because 100 + n stored in a bool would be true for every
        // member. As it is, an int that comes third gets 103, while a bool in that place gets
        // false.
        if constexpr (std::is_same_v<std::remove_reference_t<decltype(m)>, bool>)
            m = n % 2 == 0;
        else
            m = 100 + n;
    });
    distinct.Espanol = true;  // Spanish in a record whose default is English
    distinct.Ingles = false;
    g.v().fromRecord(distinct);
    g.v().final_0_ = 9;  // pending points are not part of the file
    g.v().Guardar();

    // Going back to the defaults first means that the values compared below can only have come
    // from the file.
    g.v().fromRecord(DataSave{});
    g.v().final_0_ = 0;
    g.v().Cargar();
    EXPECT_EQ(g.record(), distinct);
    // The pending points were 9 when the file was written, so a 0 here shows that they were not
    // saved.
    EXPECT_EQ(g.v().final_0_, 0);
    // The scenes come back through the load too: Continue follows the loaded markers.
    EXPECT_TRUE(g.find("GS/Continuar").activeSelf());
}

TEST(VerificarScene, DamagedOrMissingFileLeavesTheStateAlone) {
    StateGame g;
    g.v().numeroMuertesNave = 4;
    // SeguroPanel serves as a telltale: it is raised by hand, and staying up shows that the load
    // stopped before the menu actions.
    g.v().SeguroPanel = true;
    g.v().Cargar();  // no file yet
    EXPECT_EQ(g.v().numeroMuertesNave, 4);
    EXPECT_TRUE(g.v().SeguroPanel) << "menu actions only run after a good load";

    // The write has to succeed, or the second load would just repeat the case of the missing file.
    ASSERT_TRUE(g.engine().storage().write("Saved.dat", "not a save file"));
    g.v().Cargar();
    EXPECT_EQ(g.v().numeroMuertesNave, 4);
    EXPECT_TRUE(g.v().SeguroPanel);
}

TEST(VerificarScene, MenuTreatsTheFileAsTheMasterCopy) {
    StateGame g;
    g.v().InicioJuego = true;
    // Saving first puts InicioJuego in the file; otherwise the menu's reload would bring back the
    // old value.
    g.v().Guardar();
    g.enter("Scena_Menu");
    g.v().BotonPortugues();       // saved at once
    g.v().numeroMuertesBici = 5;  // changed without a save
    g.frames(1);
    // The reload overwrites the unsaved 5 with the file's 0, while the language chosen by the
    // button survives because it had been saved.
    EXPECT_EQ(g.v().numeroMuertesBici, 0);
    EXPECT_TRUE(g.v().Portugues && !g.v().Ingles && !g.v().Espanol);
    EXPECT_TRUE(g.v().menu);
    EXPECT_TRUE(g.find("GS/Botones").activeSelf());
    EXPECT_TRUE(g.find("GS/VP1").activeSelf() && g.find("GS/VP2").activeSelf());
    EXPECT_FALSE(g.find("GS/VI1").activeSelf() || g.find("GS/VE2").activeSelf());
    g.enter("Scena_2");
    EXPECT_FALSE(g.v().menu);
}

TEST(VerificarScene, DebugKeysJumpAndClearTheFirstStartFlags) {
    StateGame g;
    g.v().InicioJuego = g.v().Extras = g.v().ghost_Obtenido = true;
    g.engine().input().press("c");
    g.frames(1);
    g.engine().input().release("c");
    EXPECT_FALSE(g.v().InicioJuego || g.v().Extras || g.v().ghost_Obtenido);
    // The file is read through a separate SaveStore, so this checks what the key press wrote and
    // not just the fields in memory.
    SaveStore store(g.engine().storage(), g.engine().log());
    EXPECT_FALSE(store.load()->InicioJuego);

    g.engine().input().press("z");
    g.frames(1);
    EXPECT_EQ(g.engine().activeSceneName(), "Scena_3");
}

TEST(VerificarScene, SecondCopyArrivingWithALaterSceneRemovesItself) {
    StateGame g;
    g.v().numeroMuertesEd = 2;
    g.engine().loadSceneText("Scena_2", kStateScene, "copy");
    g.frames(1);
    const auto all = g.engine().findAllWithTag("On");
    ASSERT_EQ(all.size(), 1u);
    // The 2 was set before the copy arrived, so it shows that the first object is the one that
    // stayed.
    EXPECT_EQ(all[0].get()->getComponent<VerificarScene>()->numeroMuertesEd, 2);
}

TEST(Coleccionables, EachCollectibleCountsOnceAndTheCopyOfChapter14HidesItsObject) {
    StateGame g(R"({"name": "Objeto", "components": [{"type": "SumarColeccionable"},
                    {"type": "Scena14Copia", "fields": {"ObjetoDesactivar_1": "Objeto/Hijo"}}],
                    "children": [{"name": "Hijo"}]})");
    auto* sumar = g.get<SumarColeccionable>("Objeto");
    sumar->collecionable_2_bool = true;
    g.frames(30);
    // The second collectible is raised after the first has had 30 frames, and each then counts
    // one, so the total is 2 however many frames pass.
    sumar->collecionable_3_bool = true;
    g.frames(30);
    EXPECT_EQ(g.v().numeroColeccionables, 2);
    EXPECT_TRUE(g.v().Coleccionable_2 && g.v().Coleccionable_3 && !g.v().Coleccionable_1);

    // The marker scena_14y15 alone must leave the child visible; it is scena_14_copia that hides
    // it.
    g.v().scena_14y15 = true;
    g.frames(1);
    EXPECT_TRUE(g.find("Objeto/Hijo").activeSelf());
    g.v().scena_14_copia = true;
    g.frames(1);
    EXPECT_FALSE(g.find("Objeto/Hijo").activeSelf());
}

}  // namespace
}  // namespace umbral::test
