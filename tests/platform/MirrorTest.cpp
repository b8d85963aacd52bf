// The mirror part: the world rectangle a surface reflects, which the window then draws.
#include <gtest/gtest.h>

#include "Mirror.h"

namespace umbral::test {
namespace {

TEST(MirrorPart, TheSourceStandsOnTheSurfaceLineAboveTheClipOffset) {
    struct Case {
        Vec3 centre;
        Vec2 size;
        float offset;
        float x0, bottom, top;
        bool valid;
    };
    const Case cases[] = {
        {{0, 0, 0}, {4, 1}, 0.0f, -2, 0.5f, 1.5f, true},     // from the top edge, one height up
        {{3, -1, 0}, {2, 0.5f}, 0.25f, 2, -0.5f, 0, true},   // the offset lifts it
        {{0, 0, 0}, {2, 2}, -0.5f, -1, 0.5f, 2.5f, true},    // a negative offset reaches below the line
        {{0, 0, 0}, {0, 1}, 0.07f, 0, 0.57f, 1.57f, false},  // no width: nothing reflected
        {{0, 0, 0}, {1, -1}, 0.0f, -0.5f, -0.5f, -1.5f, false},
    };
    for (const Case& c : cases) {
        Mirror m;
        m.clipPlaneOffset = c.offset;
        const Mirror::Source s = m.source(c.centre, c.size);
        EXPECT_FLOAT_EQ(s.x0, c.x0);
        EXPECT_FLOAT_EQ(s.width, c.size.x);
        EXPECT_FLOAT_EQ(s.bottom, c.bottom);
        EXPECT_FLOAT_EQ(s.top, c.top);
        EXPECT_EQ(s.valid, c.valid) << c.size.x << " x " << c.size.y;
    }
}

// On a wall: the surface's own rectangle, whatever the clip offset.
TEST(MirrorPart, AWallMirrorTakesInItsOwnRectangle) {
    Mirror m;
    m.wallMirror = true;
    m.clipPlaneOffset = 0.3f;
    const Mirror::Source s = m.source({1, 2, 0}, {2, 1});
    EXPECT_FLOAT_EQ(s.x0, 0);
    EXPECT_FLOAT_EQ(s.bottom, 1.5f);
    EXPECT_FLOAT_EQ(s.top, 2.5f);
    EXPECT_TRUE(s.valid);
}

}  // namespace
}  // namespace umbral::test
