// The shipped demo scene: the boy crosses the beacon, the lamp lights, then goes out 1 s
// after he has left.
#include "Harness.h"

#include "game/DemoBeacon.h"

namespace umbral::test {
namespace {

TEST(DemoScene, LampFollowsTheBoyThroughTheBeacon) {
    TestGame g("");
    g.engine().loadSceneNow("Demo");
    g.frames(30);  // the boy starts 2 units left of the beacon's edge zone
    EXPECT_FALSE(g.find("Beacon/Lamp").activeSelf());
    g.frames(60);
    EXPECT_TRUE(g.find("Beacon/Lamp").activeSelf());
    EXPECT_EQ(g.get<DemoBeacon>("Beacon")->visitas, 1);
    g.frames(150);  // left at about x = 0.7, 2.7 s after the start
    EXPECT_FALSE(g.find("Beacon/Lamp").activeSelf());
}

}  // namespace
}  // namespace umbral::test
