// Item uses inside and outside their zones, the strip scroll, and the small choice panels.
#include "Fixture.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/InvetoryScroll.h"
#include "inventory/ItemsManager.h"

namespace umbral::test {
namespace {

// A zone object of `type` tagged `tag` at x, with its panel and shown objects beside it.
std::string zona(const std::string& name, const std::string& tag, float x, const std::string& type,
                 const std::string& fields) {
    // fields is the script's whole field list, with no comma at either end. Three switched-off
    // objects come with each zone, named after it with Obj, No and Obj2 added, so a test can name
    // them without declaring them.
    return R"(,
    {"name": ")" +
           name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 0], "components": [
      {"type": "Collider", "fields": {"size": [1, 1], "trigger": true}},
      {"type": ")" +
           type + R"(", "fields": {)" + fields + R"(}}]},
    {"name": ")" +
           name + R"(Obj", "active": false}, {"name": ")" + name + R"(No", "active": false},
    {"name": ")" +
           name + R"(Obj2", "active": false})";
}

// Connects the Enpared script to the objects that zona makes: for "Zona", a use inside shows
// ZonaObj and one outside shows ZonaNo.
std::string enpared(const std::string& name, const std::string& tag, float x) {
    return zona(
        name, tag, x, "Enpared",
        R"("ObjetoActivar": ")" + name + R"(Obj", "panelNoPoderUsar": ")" + name + R"(No", "inventory": "Boy")");
}

/// The item button template "Item" with one script, placed into slot 0 by a pick-up.
std::string itemTemplate(const std::string& type, const std::string& fields = "") {
    // Goes into the templates argument, hence the leading comma. Here fields is the complete list,
    // so unlike in pickupObject it must not end with a comma.
    return R"(,
    {"name": "Item", "components": [{"type": ")" +
           type + R"(", "fields": {)" + fields + R"(}}]})";
}

// Works only together with itemTemplate, which supplies the "Item" it points to. It names no sound
// and no notice, so the item is placed without either.
std::string itemPickup() {
    return R"(,
    {"name": "PItem", "active": false, "components": [{"type": "Pickup", "fields": {"itemButton": "@templates/Item"}}]})";
}

// A bag whose slot 0 already holds the item under test once construction ends. A test then moves
// the boy with boyAt, uses the item with usar and reads the outcome through the Bag helpers.
struct Usos : Bag {
    // The scene is loaded under `sceneName`, which some items look at.
    Usos(const std::string& objs, const std::string& tmpl, const std::string& sceneName = "Test")
        : Bag(bagScene(objs + itemPickup(), tmpl)) {
        // The base class has already loaded the scene under its usual name. Loading it again must
        // come before pick, because the item looks at the scene's name when it starts.
        if (sceneName != "Test") {
            g.engine().loadSceneText(sceneName, bagScene(objs + itemPickup(), tmpl), "test scene");
            g.frames(1);
        }
        pick("PItem");
        g.frames(1);  // the item's own start finds its zone
    }
    // Looks the item up afresh on each call. An empty slot gives an empty reference, so alive()
    // answers false both for a spent item and for one never placed.
    ObjectRef item() {
        SceneObject* s0 = g.find("Canvas/Panel/S0").get();
        return s0->children().empty() ? ObjectRef{} : s0->children().front();
    }
    // Calls the first component on the item that has the method, whatever its class, so one helper
    // serves every item script. ASSERT and FAIL leave only this helper; the calling test carries
    // on with its own checks.
    void usar(const std::string& method) {
        ObjectRef it = item();
        ASSERT_TRUE(it.alive());
        for (const auto& c : it.get()->components())
            if (const MethodInfo* m = c->classInfo().findMethod(method)) {
                g.engine().callMethod(*c, *m, "");
                return;
            }
        FAIL() << "no " << method;
    }
    // The frames after the move let the zones register that the boy has entered or left. Using an
    // item straight after setPosition would still see the old state.
    void boyAt(float x) {
        g.find("Boy").get()->setPosition(Vec3{x, 0, 0});
        g.frames(2);
    }
};

// A spent key passes through three states: right after the use it is still in a full slot, one
// frame later it is gone, and a further frame later the slot is free.
TEST(Key, InsideItsZoneItIsSpentAndItsSlotFreesNextFrame) {
    Usos u(enpared("Zona", "enParedTag", 5), itemTemplate("LlaveScript"));
    u.boyAt(5);
    u.usar("UseItem");
    EXPECT_TRUE(u.on("ZonaObj"));
    EXPECT_FALSE(u.inv().OpenInventoryBool);  // the bag closes
    EXPECT_TRUE(u.inv().isFull[0]);
    u.g.frames(1);
    EXPECT_FALSE(u.item().alive());
    u.g.frames(1);
    EXPECT_FALSE(u.inv().isFull[0]);
}

// The boy is never moved, so he stands outside the zone at 5. The use shows the refusal panel and
// closes the bag just as a successful one does.
TEST(Key, OutsideItsZoneThePanelShowsAndTheKeyStays) {
    Usos u(enpared("Zona", "enParedTag", 5), itemTemplate("LlaveScript"));
    u.usar("UseItem");
    EXPECT_TRUE(u.on("ZonaNo"));
    EXPECT_FALSE(u.on("ZonaObj"));
    EXPECT_FALSE(u.inv().OpenInventoryBool);
    // Three frames are one more than a spent key needs to vanish and free its slot, so a late
    // removal would be caught.
    u.g.frames(3);
    EXPECT_TRUE(u.item().alive());
    EXPECT_TRUE(u.inv().isFull[0]);
}

// Where the boy stands and what each zone shows in answer: obj for a use that worked, no for the
// refusal panel.
struct DosZonas {
    const char* nombre;
    float x;  // where the boy stands: zone 1 at 5, zone 2 at 9, both at 20
    bool obj1, no1, obj2, no2, gastada;
};

class KeyWithBothFlags : public ::testing::TestWithParam<DosZonas> {};

// One press tries both zones and each answers for itself. Standing in the first opens that one and
// still shows the refusal of the second, and a single success is enough to spend the key.
TEST_P(KeyWithBothFlags, TheTwoChecksRunIndependently) {
    const DosZonas& c = GetParam();
    const std::string zonas =
        enpared("Z1", "enParedTag", 5) + enpared("Z2", "enParedTag2", 9) + enpared("Ambas", "Untagged", 20);
    // The scene name matters here: under any other the key would not look for the second zone, and
    // the cases that need it would fail.
    Usos u(zonas, itemTemplate("LlaveScript", R"("DosObjetos": true)"), "Scena_5_4");
    // The zones are moved after the key has found them, which works because it keeps hold of the
    // objects and not of their places. Comparing with 20 is exact, since the value comes unchanged
    // from the table.
    if (c.x == 20) {  // stand in both zones at once: move them to the boy
        u.g.find("Z1").get()->setPosition(Vec3{20, 0, 0});
        u.g.find("Z2").get()->setPosition(Vec3{20, 0, 0});
    }
    u.boyAt(c.x);
    u.usar("UseItem");
    EXPECT_EQ(u.on("Z1Obj"), c.obj1);
    EXPECT_EQ(u.on("Z1No"), c.no1);
    EXPECT_EQ(u.on("Z2Obj"), c.obj2);
    EXPECT_EQ(u.on("Z2No"), c.no2);
    u.g.frames(1);
    EXPECT_EQ(!u.item().alive(), c.gastada);
}

// In inSecond the first zone refuses (no1) while the second opens (obj2), and the key is spent.
// Only inNeither shows two refusals and keeps it.
INSTANTIATE_TEST_SUITE_P(Zones, KeyWithBothFlags,
                         ::testing::Values(DosZonas{"inFirst", 5, true, false, false, true, true},
                                           DosZonas{"inSecond", 9, false, true, true, false, true},
                                           DosZonas{"inBoth", 20, true, false, true, false, true},
                                           DosZonas{"inNeither", -5, false, true, false, true, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// UnObjeto is turned off, so the first zone is not tried, and the scene's name rules out the
// second. The boy stands inside Z2, which shows that the missing lookup, not his position, keeps
// it shut.
TEST(Key, SecondZoneIsOnlyLookedUpInItsScene) {
    Usos u(enpared("Z1", "enParedTag", 5) + enpared("Z2", "enParedTag2", 9),
           itemTemplate("LlaveScript", R"("UnObjeto": false, "DosObjetos": true)"));
    u.boyAt(9);
    u.usar("UseItem");
    EXPECT_FALSE(u.on("Z2Obj"));  // no second zone outside "Scena_5_4": the key stays, the bag closes
    EXPECT_FALSE(u.inv().OpenInventoryBool);
    u.g.frames(2);
    EXPECT_TRUE(u.item().alive());
}

// The log is counted before the key is used, so the single line comes from its start and is not
// repeated in the frames that follow.
TEST(Key, WithoutAZoneInTheSceneItLogsOnceAndStaysWhileTheBagCloses) {
    Usos u("", itemTemplate("LlaveScript"));
    int lineas = 0;
    for (const auto& l : u.g.log()) lineas += l.find("no use zone tagged enParedTag") != std::string::npos;
    EXPECT_EQ(lineas, 1);
    // With no zone to ask, the use must still close the bag and must not spend the key.
    u.usar("UseItem");
    EXPECT_FALSE(u.inv().OpenInventoryBool);
    u.g.frames(2);
    EXPECT_TRUE(u.item().alive());
}

// The tool's fields, complete and without a closing comma, and the one object expected to appear.
struct Herramienta {
    const char* nombre;
    const char* campos;
    const char* muestra;  // the one object the use shows
};

class WallTool : public ::testing::TestWithParam<Herramienta> {};

// The three outcomes exclude each other and the screwdriver is looked at first: with both flags
// set only DDest shows, with Pico alone only DPico, with neither the wall opens. All of them spend
// the tool.
TEST_P(WallTool, ScrewdriverThenPickaxeThenPlain) {
    const Herramienta& c = GetParam();
    // Only the refusal panel, ParedNo, comes from zona. The three results need names of their own,
    // so they are added after it.
    const std::string pared = zona("Pared", "enParedTag", 5, "ParedRotaCollider",
                                   R"("ParedAbierta": "Abierta", "DialogoDestornillador": "DDest",
                                      "DialogoPico": "DPico", "panelNoPoderUsar": "ParedNo")") +
                              R"(, {"name": "Abierta", "active": false}, {"name": "DDest", "active": false},
                                   {"name": "DPico", "active": false})";
    Usos u(pared, itemTemplate("MasaScript", c.campos));
    u.boyAt(5);
    u.usar("UseItem");
    // Goes through all three objects, so showing a second one fails too. The comparison is made on
    // std::string because comparing the bare pointers would not compare the text.
    for (const char* o : {"Abierta", "DDest", "DPico"}) EXPECT_EQ(u.on(o), std::string(o) == c.muestra) << o;
    EXPECT_FALSE(u.inv().OpenInventoryBool);
    u.g.frames(1);
    EXPECT_FALSE(u.item().alive());
}

INSTANTIATE_TEST_SUITE_P(Tools, WallTool,
                         ::testing::Values(Herramienta{"both", R"("Destornillador": true, "Pico": true)", "DDest"},
                                           Herramienta{"pickaxe", R"("Pico": true)", "DPico"},
                                           Herramienta{"plain", "", "Abierta"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One pill serves both halves, which fixes their order: the refusal outside must leave it in the
// bag, and the wrong use inside then spends it.
TEST(Pill, WrongPillInsideAndAnyPillOutside) {
    const std::string zonaP = zona("Pild", "pildoraCorrecta", 5, "FncionalidadPildora",
                                   R"("dialogo": "PildObj", "dialogoPildoraMala": "PildObj2", "dialogoNO": "PildNo")");
    Usos u(zonaP, itemTemplate("PildoraScript"));
    u.usar("UsePildora");
    EXPECT_TRUE(u.on("PildNo"));
    u.g.frames(2);
    // The second half uses the same pill, so there is no point in going on if the refusal spent
    // it.
    ASSERT_TRUE(u.item().alive());
    u.boyAt(5);
    u.usar("UsePildoraIncorrecta");
    EXPECT_TRUE(u.on("PildObj2"));
    EXPECT_FALSE(u.on("PildObj"));
    u.g.frames(1);
    EXPECT_FALSE(u.item().alive());
}

// The letter holds no zone or dialogue itself; its use reaches the object tagged gorro, which puts
// the hat on at once and shows the dialogue about a second later, between 0.95 and 1.02.
TEST(Hat, WornAtOnceDialogueASecondLaterAgainOnEveryUse) {
    const std::string objs = R"(, {"name": "GorroDialogo", "active": false},
      {"name": "Gorro", "tag": "gorro", "components": [{"type": "FuncionalidadGorro", "fields": {
        "playerMove": "Boy", "inventory": "Boy", "dialogo": "GorroDialogo"}}]})";
    Usos u(objs, itemTemplate("CartaMedica"));  // the letter does what the hat does
    const double t0 = u.ahora();
    u.usar("Open");
    EXPECT_TRUE(u.pm().gorro);
    EXPECT_FALSE(u.inv().OpenInventoryBool);
    u.hasta(t0, 0.95);
    EXPECT_FALSE(u.on("GorroDialogo"));
    u.hasta(t0, 1.02);
    EXPECT_TRUE(u.on("GorroDialogo"));
    // Hidden by hand, since otherwise the dialogue from the first use would still be up and the
    // second use would prove nothing.
    u.g.find("GorroDialogo").setActive(false);
    const double t1 = u.ahora();
    u.usar("Open");
    u.hasta(t1, 1.02);
    EXPECT_TRUE(u.on("GorroDialogo"));
    EXPECT_TRUE(u.item().alive());  // never spent
}

// The item is never used here. With DestroyItem set it watches the counter itself: at 2 it stays
// for several frames, at 3 it is gone within two.
TEST(LunchBox, LeavesTheBagByItselfOnceThreePhotosAreCounted) {
    const std::string objs = enpared("Zona", "enParedTag", 5) + R"(,
      {"name": "Contador", "tag": "contador", "components": [{"type": "ContadorCuadros"}]})";
    Usos u(objs, itemTemplate("LoncheraScript", R"("DestroyItem": true)"), "Scena_11y12");
    u.g.get<ContadorCuadros>("Contador")->numeros = 2;
    u.g.frames(3);
    ASSERT_TRUE(u.item().alive());
    u.g.get<ContadorCuadros>("Contador")->numeros = 3;
    u.g.frames(2);
    EXPECT_FALSE(u.item().alive());
}

// Both passes show the zone's object; only destroyToque decides whether the item is lost
// afterwards.
TEST(LunchBox, SpentOnlyWithDestroyToque) {
    for (bool toque : {false, true}) {
        // A new game for each pass, so an item spent or an object shown in one cannot affect the
        // other.
        Usos u(enpared("Zona", "enParedTag", 5),
               itemTemplate("LoncheraScript", toque ? R"("destroyToque": true)" : ""));
        u.boyAt(5);
        u.usar("UsarObjeto");
        EXPECT_TRUE(u.on("ZonaObj"));
        u.g.frames(1);
        EXPECT_EQ(u.item().alive(), !toque);
    }
}

// Choice panels and the general zone ---------------------------------------------------------

TEST(Choices, LeavingItOnlyHidesThePanelTheOthersDestroyIt) {
    // Panel and Add start switched on because the test watches them disappear; the others start
    // off because it watches them appear.
    const std::string objs = R"(,
      {"name": "Sel", "components": [{"type": "SeleccionPastillas", "fields": {
        "panelSelecciones": "Panel", "dialogo": "Dlg", "itemPastillaCorrecta": "Buena",
        "itemPastillaInorrecta": "Mala", "Agua": "Agua", "SegundoObjeto": true, "ObjetoAdd": "Add"}}]},
      {"name": "Panel"}, {"name": "Dlg", "active": false}, {"name": "Buena", "active": false},
      {"name": "Mala", "active": false}, {"name": "Agua", "active": false}, {"name": "Add"})";
    // One button of the panel: whether it destroys the panel and which object it shows, with empty
    // text when none should appear.
    struct Caso {
        const char* metodo;
        bool destruye;
        const char* muestra;
    };
    for (const Caso& c : {Caso{"DejarloAsi", false, ""}, Caso{"PastillaCorrecta", true, "Buena"},
                          Caso{"PastillaIncorrecta", true, "Mala"}, Caso{"AbrirLlave", true, "Agua"}}) {
        Bag b(bagScene(objs));
        b.g.call("Sel", c.metodo);
        b.g.frames(1);
        // Destroyed and hidden are told apart here: DejarloAsi leaves the panel alive but off, so
        // it can be shown again, while the other three remove it. The next check must read false
        // in both situations.
        EXPECT_EQ(!b.g.find("Panel").alive(), c.destruye) << c.metodo;
        EXPECT_FALSE(b.on("Panel")) << c.metodo;
        for (const char* o : {"Buena", "Mala", "Agua"}) EXPECT_EQ(b.on(o), std::string(o) == c.muestra) << c.metodo;
        // SegundoObjeto is set for all four buttons, yet only AbrirLlave removes the extra object.
        EXPECT_EQ(b.g.find("Add").alive(), std::string(c.metodo) != "AbrirLlave") << c.metodo;
    }
}

// The choice places nothing itself. It switches on a Pickup, which starts in the next frame and
// fills slot 0 by the usual route, while the item on the ground and the optional extra object are
// destroyed.
TEST(Choices, TakingTheItemSwitchesItsPickupOnAndRemovesItFromTheScene) {
    const std::string objs = pickupObject("Activador") + R"(,
      {"name": "Eleccion", "components": [{"type": "EleccionCojerItem", "fields": {
        "panelOpciones": "Opciones", "objetoActivador": "Activador", "ItemInGame": "EnSuelo",
        "DestroyObjetoOpcional": true, "ObjetoDestroy": "Extra"}}]},
      {"name": "Opciones"}, {"name": "EnSuelo"}, {"name": "Extra"})";
    Bag b(bagScene(objs));
    b.g.call("Eleccion", "CojerItem");
    b.g.frames(1);
    EXPECT_FALSE(b.on("Opciones"));
    EXPECT_FALSE(b.g.find("EnSuelo").alive());
    EXPECT_FALSE(b.g.find("Extra").alive());
    EXPECT_EQ(b.kids("S0"), 1u);
}

TEST(Choices, DroppedItemComesBackBesideTheBoy) {
    const std::string objs = R"(,
      {"name": "Spawner", "components": [{"type": "Spawn", "fields": {"item": "@templates/Cosa"}}]})";
    Bag b(bagScene(objs));
    b.g.find("Boy").get()->setPosition(Vec3{2, -1, 0});
    b.g.call("Spawner", "SpawnDroppedItemHizquierda");
    b.g.call("Spawner", "SpawnDroppedItemDerecha");
    std::vector<float> xs;
    // The copies are found by the template's name among the scene's top-level objects, with no
    // frame run first. xs keeps the order of the list, so the checks below expect the left copy,
    // spawned first, to come first.
    for (const ObjectRef& r : b.g.engine().roots())
        if (SceneObject* o = r.get(); o && o->name() == "Cosa") {
            xs.push_back(o->position().x);
            EXPECT_FLOAT_EQ(o->position().y, -1.0f);
        }
    ASSERT_EQ(xs.size(), 2u);
    EXPECT_FLOAT_EQ(xs[0], 1.7f);
    EXPECT_FLOAT_EQ(xs[1], 2.3f);
}

// poderUsarPildora and the two hint objects follow the boy in and out of the zone, while
// usoPildora works as a one-time request.
TEST(Choices, PillSceneZoneTracksTheBoyAndShowsItsDialogueOnce) {
    const std::string objs = zona("Gen", "Untagged", 5, "ItemsManager",
                                  R"("Pildara": true, "ImagenIndicativa": "GenObj", "interrogante": "GenObj2",
                                     "DialogoRespectivo": "GenNo")");
    Bag b(bagScene(objs));
    b.g.find("Boy").get()->setPosition(Vec3{5, 0, 0});
    b.g.frames(2);
    auto& im = *b.g.get<ItemsManager>("Gen");
    EXPECT_TRUE(im.poderUsarPildora);
    EXPECT_TRUE(b.on("GenObj") && b.on("GenObj2"));
    // Stands in for a pill being used. The zone must show its dialogue in the next frame and clear
    // the flag, or it would show it again in every later frame.
    im.usoPildora = true;
    b.g.frames(1);
    EXPECT_TRUE(b.on("GenNo"));
    EXPECT_FALSE(im.usoPildora);
    b.g.find("Boy").get()->setPosition(Vec3{-5, 0, 0});
    b.g.frames(2);
    EXPECT_FALSE(im.poderUsarPildora);
    EXPECT_FALSE(b.on("GenObj") || b.on("GenObj2"));
}

// Strip scroll -------------------------------------------------------------------------------

struct Scroll {
    const char* nombre;
    const char* pulsaciones;  // 'd' right, 'h' left, one frame after each
    // Steps moved from the start, from 0 to 4.
    int posicion;
    bool flechaIzq, flechaDer;
    const char* alta;  // the right flag that must be up ("" for none)
};

class StripScroll : public ::testing::TestWithParam<Scroll> {};

// Tira carries both the scroll script and the animator it drives, so the flags are read back from
// the same object. The sound goes to Bolso, which bagScene already provides.
const char* kTira = R"(,
      {"name": "Tira", "components": [{"type": "AnimationController"},
        {"type": "InvetoryScroll", "fields": {"animator": "Tira", "botonDerecha": "FlechaD", "botonHizquierda": "FlechaH",
         "audioTransicion": "Bolso", "PanelNoPoderUsar": "NoUsar"}}]},
      {"name": "FlechaD"}, {"name": "FlechaH"}, {"name": "NoUsar", "active": false})";

// Presses past either end are dropped and not stored up, and each arrow is hidden at the end where
// it has nowhere to go.
TEST_P(StripScroll, PositionStaysWithinItsFiveStepsAndTheArrowsFollow) {
    const Scroll& c = GetParam();
    Bag b(bagScene(kTira));
    b.g.frames(1);
    for (const char* p = c.pulsaciones; *p; ++p) {
        b.g.call("Tira", *p == 'd' ? "DerechaScroll" : "HizquierdaScroll");
        b.g.frames(1);
    }
    auto& s = *b.g.get<InvetoryScroll>("Tira");
    EXPECT_EQ(s.posicion(), c.posicion);
    // The two counters must always add up to 4. If they drifted apart, one end of the strip would
    // stop too early or too late.
    EXPECT_EQ(s.restantes(), 4 - c.posicion);
    EXPECT_EQ(b.on("FlechaH"), c.flechaIzq);
    EXPECT_EQ(b.on("FlechaD"), c.flechaDer);
    auto& a = *b.g.get<AnimationController>("Tira");
    // At most one flag may be up, so moving on must lower the flag of the step before. Back at 0
    // none is left.
    for (const char* f : {"1derecha", "2derecha", "3derecha", "4derecha"})
        EXPECT_EQ(a.getBool(f), std::string(f) == c.alta) << f;
}

// pastTheEnd presses right six times and stops at 4. backOne goes three right and one left, giving
// 2 with the flag of step 2 up again.
INSTANTIATE_TEST_SUITE_P(Steps, StripScroll,
                         ::testing::Values(Scroll{"start", "", 0, false, true, ""},
                                           Scroll{"one", "d", 1, true, true, "1derecha"},
                                           Scroll{"end", "dddd", 4, true, false, "4derecha"},
                                           Scroll{"pastTheEnd", "dddddd", 4, true, false, "4derecha"},
                                           Scroll{"pastTheStart", "hh", 0, false, true, ""},
                                           Scroll{"backOne", "dddh", 2, true, true, "2derecha"},
                                           Scroll{"backHome", "ddhh", 0, false, true, ""}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// A reset is not a single jump: for half a second the position is forced to 0, and presses made
// meanwhile are lost and not applied later.
TEST(StripScroll, ResetHoldsPositionZeroForHalfASecond) {
    Bag b(bagScene(kTira));
    b.g.frames(1);
    // Three presses with no frame between them still count as three, so a step is taken in the
    // call itself.
    for (int k = 0; k < 3; ++k) b.g.call("Tira", "DerechaScroll");
    b.g.frames(1);
    auto& s = *b.g.get<InvetoryScroll>("Tira");
    ASSERT_EQ(s.posicion(), 3);
    const double t0 = b.ahora();
    b.g.call("Tira", "ResetPositionButton");
    b.g.frames(1);
    EXPECT_EQ(s.posicion(), 0);
    EXPECT_FALSE(b.on("FlechaH"));
    EXPECT_TRUE(b.g.get<AnimationController>("Tira")->getBool("1hizquierda"));
    b.g.call("Tira", "DerechaScroll");
    b.g.frames(1);
    EXPECT_EQ(s.posicion(), 0);  // pressed during the reset: forced back
    // Just past the half second. The press now counts from 0 and gives 1, which also shows that
    // the press made during the reset was not kept.
    b.hasta(t0, 0.52);
    b.g.call("Tira", "DerechaScroll");
    b.g.frames(1);
    EXPECT_EQ(s.posicion(), 1);
    EXPECT_TRUE(b.on("FlechaH"));
}

}  // namespace
}  // namespace umbral::test
