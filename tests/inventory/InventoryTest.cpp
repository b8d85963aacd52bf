// The slot model (first free slot, a full bag, slot 0 forced, a slot freed in the next frame),
// the bag buttons and their delayed panel, and the photo counter.
#include "Fixture.h"
#include "inventory/ContadorCuadros.h"
#include "inventory/Pickup.h"

namespace umbral::test {
namespace {

// Returns a copy, so the whole occupancy list is compared at once and later frames do not alter
// it.
std::vector<bool> full(Bag& b) { return b.inv().isFull; }

// Follows the gap between a slot losing its child and its isFull entry clearing. A pickup that
// starts inside that gap must find the bag full, even though the slot looks empty.
TEST(Slots, PickupsTakeTheFirstFreeSlotAndAFreedSlotCountsFromTheNextFrame) {
    Bag b(bagScene(pickupObject("P0") + pickupObject("P1") + pickupObject("P2") + pickupObject("P3")));
    b.pick("P0");
    b.pick("P1");
    b.pick("P2");
    EXPECT_EQ(full(b), (std::vector<bool>{true, true, true}));
    // isFull and the slots' children are separate records of the same thing, so both are checked.
    EXPECT_EQ(b.kids("S0") + b.kids("S1") + b.kids("S2"), 3u);

    // The drop takes two frames to show in full: after the first S1 has no child but isFull[1] is
    // still true, after the second it is false.
    b.g.call("Canvas/Panel/S1", "DropItem");
    b.g.find("P3").setActive(true);  // starts in the frame in which the drop lands
    b.g.frames(1);
    EXPECT_EQ(full(b), (std::vector<bool>{true, true, true}));  // the slot was still held: P3 found none
    EXPECT_EQ(b.kids("S1"), 0u);
    b.g.frames(1);
    EXPECT_EQ(full(b), (std::vector<bool>{true, false, true}));

    // P3 failed to place its item at its start but is still in the scene, so its method can be
    // called again. Index 1 is now the first free one, and the flag is set within the call, with
    // no frame needed.
    b.g.call("P3", "RecogerItemSinEfectos");
    EXPECT_EQ(full(b), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(b.kids("S1"), 1u);
}

// One way for a pickup to meet a full bag: the fields it carries and the feedback expected from
// it.
struct Lleno {
    const char* nombre;
    // Pasted into pickupObject, so it is either empty or ends with a comma.
    const char* campos;
    // The rise in the play count caused by this pickup alone, not the total.
    int sonidos;
    bool aviso;
};

class FullBag : public ::testing::TestWithParam<Lleno> {};

// Fills the three slots, waits for the feedback of those pickups to end, then starts PX with the
// fields of the case. Whatever the feedback, the bag must still hold three items and PX must
// survive.
TEST_P(FullBag, NothingEntersAndThePickupStays) {
    const Lleno& c = GetParam();
    Bag b(bagScene(pickupObject("P0") + pickupObject("P1") + pickupObject("P2") + pickupObject("PX", c.campos)));
    b.pick("P0");
    b.pick("P1");
    b.pick("P2");
    b.g.frames(300);  // the three pick-ups are gone, their notice is down
    // A notice left up by the first three would make the check on PX meaningless, so the test
    // stops here if it is still showing.
    ASSERT_FALSE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));
    const int antes = b.g.get<SoundSource>("PickSonido")->plays;
    b.pick("PX");
    EXPECT_EQ(b.g.get<SoundSource>("PickSonido")->plays - antes, c.sonidos);
    EXPECT_EQ(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"), c.aviso);
    EXPECT_EQ(b.kids("S0") + b.kids("S1") + b.kids("S2"), 3u);
    // Longer than the wait that saw the first three removed, so a PX that had wrongly scheduled
    // its own removal would be gone by now.
    b.g.frames(360);
    EXPECT_TRUE(b.g.find("PX").alive());
}

// Both cases are refused alike. Only the one with Efectos makes a sound and raises the notice.
INSTANTIATE_TEST_SUITE_P(Pickups, FullBag,
                         ::testing::Values(Lleno{"withEffects", R"("Efectos": true,)", 1, true},
                                           Lleno{"silent", "", 0, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Brackets two timers started by one pickup: the notice drops between 3.3 and 3.4 seconds, the
// object goes between 4.95 and 5.05.
TEST(Slots, PickupPlacesAndRemovesItselfFiveSecondsLater) {
    Bag b(bagScene(pickupObject("P0", R"("Efectos": true,)")));
    // Read before pick, which itself runs a frame. Taken afterwards, every deadline below would be
    // measured from too late a start.
    const double t0 = b.ahora();
    b.pick("P0");
    EXPECT_TRUE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));
    b.hasta(t0, 3.3);
    EXPECT_TRUE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));
    b.hasta(t0, 3.4);
    EXPECT_FALSE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));
    b.hasta(t0, 4.95);
    EXPECT_TRUE(b.g.find("P0").alive());
    b.hasta(t0, 5.05);
    EXPECT_FALSE(b.g.find("P0").alive());
    EXPECT_EQ(b.kids("S0"), 1u);  // the item stays in its slot
}

// The field is called asignarSlot_1, yet the slot it forces is index 0. P1 goes there although
// P0's item already holds it, so S0 has two children while the other two entries stay false.
TEST(Slots, ForcedSlotZeroStacksASecondItemAndFreesOnlyWhenBothAreGone) {
    Bag b(bagScene(pickupObject("P0") + pickupObject("P1", R"("Efectos": true, "asignarSlot_1": true,)")));
    b.pick("P0");
    b.pick("P1");
    EXPECT_EQ(b.kids("S0"), 2u);
    EXPECT_EQ(full(b), (std::vector<bool>{true, false, false}));

    SceneObject* s0 = b.g.find("Canvas/Panel/S0").get();
    // Removes one of the two items directly, without DropItem, to show that the slot's entry
    // depends on whether children remain and not on how one left.
    b.g.engine().destroy(s0->children().front());
    // Two frames are needed: one for the child to go, one for the slot to notice. After a single
    // frame the entry would be true anyway and prove nothing.
    b.g.frames(2);
    EXPECT_TRUE(full(b)[0]);
    b.g.call("Canvas/Panel/S0", "DropItem");
    b.g.frames(2);
    EXPECT_FALSE(full(b)[0]);
}

// The counter starts at 3 and Foto, with Contador_2, raises it to 4. P1 then starts with Contador
// set, finds four counted and turns its SumarItem off, so no item is added.
TEST(Slots, CountingPickupsStopAddingOnceFourPhotosAreCounted) {
    const std::string contador = R"(,
    {"name": "Contador", "tag": "contador", "components": [{"type": "ContadorCuadros", "fields": {"numeros": 3}}]})";
    Bag b(bagScene(contador + pickupObject("Foto", R"("Contador_2": true, "ContadorCuadros_": "Contador",)") +
                   pickupObject("P1", R"("Efectos": true, "Contador": true, "ContadorCuadros_": "Contador",
                                        "TiempoBool": true, "Timepo": 0.1,)")));
    b.pick("Foto");
    EXPECT_EQ(b.g.get<ContadorCuadros>("Contador")->numeros, 4);
    b.pick("P1");
    // P1 carries TiempoBool with a Timepo of 0.1, so its result is read after some further frames
    // and not straight after the pick.
    b.g.frames(10);
    EXPECT_FALSE(b.g.get<Pickup>("P1")->SumarItem);
    EXPECT_TRUE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));  // the notice still plays
    EXPECT_EQ(b.kids("S1"), 0u);
}

// The scene gives one isFull entry for three slots. The list must grow to three before a pickup
// uses it, and the mismatch must be logged.
TEST(Slots, ShortOccupancyListIsPaddedAndLogged) {
    Bag b(bagScene(pickupObject("P0") + pickupObject("P1") + pickupObject("P2"), "",
                   R"("OpenInventoryBool": true, "isFull": [false])"));
    EXPECT_EQ(full(b).size(), 3u);
    bool logged = false;
    for (const auto& l : b.g.log()) logged = logged || l.find("isFull has 1 entries") != std::string::npos;
    EXPECT_TRUE(logged);
    b.pick("P0");
    b.pick("P1");
    b.pick("P2");
    // The third item reaching S2 shows that the added entries count as free and can be used like
    // the given one.
    EXPECT_EQ(b.kids("S2"), 1u);
}

// Bag buttons ------------------------------------------------------------------------------

struct Boton {
    const char* nombre;
    // The walk flags and the bag's lock, written straight into PlayerMove and Inventory before the
    // press.
    bool der, izq, poder;
    // Plays of the bag's sound, which tell a silent refusal from one that is heard.
    int sonidos;
    bool abierto;  // requested state afterwards
};

class BagButton : public ::testing::TestWithParam<Boton> {};

// The order of the checks shows in the results: walking refuses the press before the sound, the
// lock only after it. Nothing is stepped between the press and the checks, so the request, blocker
// and fade must change within the call.
TEST_P(BagButton, OpenIsRefusedWhileWalkingAndLockedWhileADialogueIsOpen) {
    const Boton& c = GetParam();
    // The bag starts closed, so an expected false means that the press changed nothing.
    Bag b(bagScene("", "", R"("OpenInventoryBool": false)"));
    b.pm().Derbool = c.der;
    b.pm().Izqbool = c.izq;
    b.inv().poderUsarInventario = c.poder;
    b.g.call("Boy", "OpenInventoryButton");
    EXPECT_EQ(b.g.get<SoundSource>("Bolso")->plays, c.sonidos);
    EXPECT_EQ(b.inv().OpenInventoryBool, c.abierto);
    EXPECT_EQ(b.on("Canvas/Null"), c.abierto);
    EXPECT_EQ(b.g.get<AnimationController>("Fade")->getBool("fade"), c.abierto);
}

// dialogueOpen is the telling row: one sound, yet the bag stays closed. With either walk button
// held there is no sound at all.
INSTANTIATE_TEST_SUITE_P(Buttons, BagButton,
                         ::testing::Values(Boton{"free", false, false, true, 1, true},
                                           Boton{"rightHeld", true, false, true, 0, false},
                                           Boton{"leftHeld", false, true, true, 0, false},
                                           Boton{"dialogueOpen", false, false, false, 1, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Unlike opening, closing is not refused while walking. On a bag that is already closed and locked
// it plays the sound but starts no fade and leaves the play screen's buttons alone.
TEST(BagButton, CloseSoundsEvenWhileWalkingAndALockedClosedBagStaysAsItIs) {
    Bag b(bagScene("", "", R"("OpenInventoryBool": false)"));
    b.g.frames(40);
    // The lock comes first and the waiting closes then run out. Were Inter hidden before that, one
    // of them could switch it on again and spoil the last check.
    b.inv().poderUsarInventario = false;
    b.g.frames(30);                             // the closes scheduled while usable have run
    b.g.find("Canvas/Inter").setActive(false);  // a cutscene hid the play screen's buttons
    b.pm().Derbool = true;
    b.g.call("Boy", "CloseInventoryButton");
    EXPECT_EQ(b.g.get<SoundSource>("Bolso")->plays, 1);
    EXPECT_FALSE(b.g.get<AnimationController>("Fade")->getBool("fade"));
    b.g.frames(60);
    EXPECT_FALSE(b.on("Canvas/Panel"));
    EXPECT_FALSE(b.on("Canvas/Inter"));  // a lock keeps the buttons as its script left them
}

// A dialogue that locks the bag while its panel is open or closing must not leave the panel over
// the play screen's buttons: the conversation's own button is among them.
struct Cierre {
    const char* nombre;
    bool cerrarAntes;    // the close comes before the lock (an item use whose dialogue starts next)
    bool cerrarDespues;  // the close button is pressed while locked
    bool cerrado;        // the panel is closed and the buttons back a second later
};

class LockedBag : public ::testing::TestWithParam<Cierre> {};

// Locks an open bag, with a close before the lock, after it or not at all, and waits for the
// delayed panel change. The lock may freeze the bag as it is but must not swallow a close already
// asked for.
TEST_P(LockedBag, AClosingBagFinishesClosingAndAnOpenOneStillCloses) {
    const Cierre& c = GetParam();
    Bag b(bagScene());
    b.g.frames(40);
    ASSERT_TRUE(b.on("Canvas/Panel"));
    if (c.cerrarAntes) b.g.call("Boy", "CloseInventoryButton");
    b.inv().poderUsarInventario = false;
    if (c.cerrarDespues) b.g.call("Boy", "CloseInventoryButton");
    b.g.frames(80);
    // Closed demands that both the panel and its close button are off, and on the next line that
    // all three play buttons are back. For the open case one part showing and one button hidden
    // are enough.
    EXPECT_EQ(b.on("Canvas/Panel") || b.on("Canvas/Cerrar"), !c.cerrado);
    EXPECT_EQ(b.on("Canvas/Der") && b.on("Canvas/Izq") && b.on("Canvas/Inter"), c.cerrado);
    EXPECT_FALSE(b.on("Canvas/Null"));
    b.inv().poderUsarInventario = true;  // the conversation ends: the bag follows its request again
    b.g.frames(60);
    // Lifting the lock must not reopen a closed bag nor close an open one: the request made
    // earlier still holds.
    EXPECT_EQ(b.on("Canvas/Panel"), !c.cerrado);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, LockedBag,
                         ::testing::Values(Cierre{"closeThenLock", true, false, true},
                                           Cierre{"lockThenClose", false, true, true},
                                           Cierre{"lockedOpenUntouched", false, false, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// One press starts two delays: the panel and buttons swap at about 0.5 seconds, the fade and the
// screen blocker end at about 1.3.
TEST(BagButton, PanelFollowsHalfASecondLateAndTheTimersRun) {
    Bag b(bagScene("", "", R"("OpenInventoryBool": false)"));
    b.g.frames(40);
    ASSERT_FALSE(b.on("Canvas/Panel"));
    const double t0 = b.ahora();
    b.g.call("Boy", "OpenInventoryButton");
    b.hasta(t0, 0.45);
    EXPECT_FALSE(b.on("Canvas/Panel"));
    EXPECT_TRUE(b.on("Canvas/Der"));
    b.hasta(t0, 0.55);
    EXPECT_TRUE(b.on("Canvas/Panel") && b.on("Canvas/Cerrar"));
    // Negating the whole "or" demands that all three play buttons are hidden, not just one.
    EXPECT_FALSE(b.on("Canvas/Der") || b.on("Canvas/Izq") || b.on("Canvas/Inter"));
    b.hasta(t0, 1.28);
    EXPECT_TRUE(b.g.get<AnimationController>("Fade")->getBool("fade"));
    EXPECT_TRUE(b.on("Canvas/Null"));
    b.hasta(t0, 1.33);
    EXPECT_FALSE(b.g.get<AnimationController>("Fade")->getBool("fade"));
    EXPECT_FALSE(b.on("Canvas/Null"));

    // A quick close then open: the close's timers are not cancelled by the next press.
    b.g.get<AnimationController>("Aviso")->setBool("ItemOn", true);
    // The close is pressed at 0 and the open at 0.5. The open's own blocker timer would end near
    // 1.8, but the one from the close fires near 1.3 and takes the blocker down while the second
    // fade is still due.
    const double t1 = b.ahora();
    b.g.call("Boy", "CloseInventoryButton");
    EXPECT_FALSE(b.g.get<AnimationController>("Aviso")->getBool("ItemOn"));
    b.hasta(t1, 0.5);
    b.g.call("Boy", "OpenInventoryButton");
    b.hasta(t1, 1.32);
    EXPECT_FALSE(b.on("Canvas/Null"));  // the close's blocker timer ended it early
    EXPECT_TRUE(b.on("Canvas/Panel"));
}

// Photo counter ------------------------------------------------------------------------------

struct Fotos {
    const char* nombre;
    // When set, three photos complete the set instead of four.
    bool sifra3;
    int numeros;
    bool dispara;
};

class PhotoCounter : public ::testing::TestWithParam<Fotos> {};

// Both dialogues must appear in the frame after the count is reached, and the counter must stop
// watching from then on.
TEST_P(PhotoCounter, FiresOnceWhenTheSetIsComplete) {
    const Fotos& c = GetParam();
    const std::string obj = R"(,
    {"name": "Contador", "tag": "contador", "components": [{"type": "ContadorCuadros", "fields": {"sifra_3": )" +
                            std::string(c.sifra3 ? "true" : "false") +
                            R"(, "DialogoCombinarFotos": "Combinar", "DialogoEd_2": "Ed2"}}]},
    {"name": "Combinar", "active": false}, {"name": "Ed2", "active": false})";
    Bag b(bagScene(obj));
    auto& cc = *b.g.get<ContadorCuadros>("Contador");
    // Set after the scene has started, so the counter has to notice the change in a later frame
    // and not only when it loads.
    cc.numeros = c.numeros;
    b.g.frames(1);
    EXPECT_EQ(b.on("Combinar"), c.dispara);
    EXPECT_EQ(b.on("Ed2"), c.dispara);
    EXPECT_EQ(cc.vigilando(), !c.dispara);
    if (c.dispara) {
        // The dialogue is hidden by hand and the count raised past the limit, for example from 4
        // to 5. A counter still watching would show it again.
        b.g.find("Combinar").setActive(false);
        ++cc.numeros;
        b.g.frames(1);
        EXPECT_FALSE(b.on("Combinar"));  // once only
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, PhotoCounter,
                         ::testing::Values(Fotos{"threeOfFour", false, 3, false}, Fotos{"four", false, 4, true},
                                           Fotos{"threeOfThree", true, 3, true}, Fotos{"twoOfThree", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace umbral::test
