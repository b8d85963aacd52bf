// What one frame shows, in canvas pixels (800 by 400, origin top left, y down): the world's
// sprites through the camera, then the interface canvases, then the immediate-mode labels.
// Built from the engine without any drawing library, so the renderer only paints it and the
// pointer code hit-tests the same rectangles that were drawn.
#pragma once

#include <string>
#include <vector>

#include "Gui.h"
#include "Handle.h"
#include "Math.h"

namespace umbral {

class Engine;

namespace view {

constexpr float kWidth = 800.0f;
constexpr float kHeight = 400.0f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    [[nodiscard]] bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Item {
    // Glow: a soft round spot (fog, embers, dust); Mirror: the reflection `frame` of
    // Frame::mirrors, drawn over its surface.
    enum class Kind { Box, Picture, Text, Glow, Mirror };
    Kind kind = Kind::Box;
    Rect rect;
    Color color;        // alpha already multiplied by every fade group above
    std::string image;  // Picture: file under the data folder
    int frame = 0;      // Picture: frame of a strip
    float aspect = 0;   // Picture: a frame's width over its height (0: the rectangle's)
    bool flipX = false;
    std::string text;  // Text: UTF-8
    int fontSize = 20;
    HAlign halign = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;  // Text: wrapped to the rectangle's width
};

/// A place the pointer can hit, in drawing order.
struct HitArea {
    Rect rect;
    ObjectRef object;
    bool button = false;        // the object has a live button
    bool interactable = false;  // ... that takes presses
    bool blocks = false;        // a visible picture that stops the pointer reaching what lies below
};

/// A light in canvas pixels (or a mirror texture's pixels): its colour already times its
/// intensity of this frame.
struct LightSpot {
    float x = 0, y = 0, radius = 0;
    Color color;
};

/// A mirror's picture of this frame: what stands above its surface, drawn into a square
/// texture of `side` pixels (upright: the row nearest the surface at the bottom), then shown
/// upside down over `surface`, tinted by `tint`. A wall mirror's texture holds its own
/// rectangle already turned left for right, and is shown as it is (`upright`).
struct MirrorView {
    Rect surface;
    Color tint;
    int side = 256;
    bool upright = false;
    bool lit = false;  // the lights of the live view fall on it too
    Color background{0, 0, 0, 1};
    std::vector<Item> items;        // texture pixels, back to front
    std::vector<LightSpot> lights;  // texture pixels
};

struct Frame {
    Color background{0, 0, 0, 1};
    std::vector<Item> items;  // back to front
    size_t worldEnd = 0;      // items before this are the world's, the interface's from here
    // Night over the world (Darkness): multiplied by `ambient` except where the lights shine.
    bool dark = false;
    Color ambient;
    std::vector<LightSpot> lights;
    std::vector<Item> atmosphere;  // particles, over the lit world
    float vignette = 0;            // opacity of the vignette's colour in the corners
    Color vignetteColor{0, 0, 0, 1};
    std::vector<MirrorView> mirrors;
    std::vector<HitArea> hits;  // back to front
};

/// The world camera: centre and half the view height in world units.
struct CameraView {
    float x = 0, y = 0, halfHeight = 2.5f;
    Color background{0, 0, 0, 1};
};

/// The live camera with the highest depth (the first in scene order on a tie).
CameraView activeCamera(const Engine& engine);
/// Every picture the scene's sprites and images name, templates included, each once.
std::vector<std::string> picturesOf(const Engine& engine);
/// A world rectangle (centre and size in world units) in canvas pixels.
Rect worldToCanvas(const CameraView& cam, Vec3 centre, Vec2 size);

/// Fills `frame` (cleared first, its storage reused) with what the engine shows now.
void build(Engine& engine, Frame& frame);

/// The object of the button under a canvas point, or none when nothing or a blocking picture
/// is hit first. Only buttons that take presses count.
ObjectRef hitTest(const Frame& frame, float x, float y);

/// The letterbox of the canvas in a window: the largest 2:1 rectangle, centred.
struct Letterbox {
    float x = 0, y = 0, scale = 1;
};
Letterbox letterbox(int windowW, int windowH);
/// A window point in canvas pixels.
Vec2 windowToCanvas(const Letterbox& box, float wx, float wy);

}  // namespace view
}  // namespace umbral
