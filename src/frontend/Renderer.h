// Paints a view::Frame with the SDL renderer: into an 800 by 400 canvas texture, which is
// then scaled into the window with black bars (letterboxing). Text comes from one TrueType
// font at the sizes asked for; pictures from the atlas of the scene's pictures (Pictures.h).
// The world is drawn first, then its night and lights (GpuPass.h with a graphics processor,
// SoftwarePass.h without), its weather and vignette, then the interface.
//
//   Renderer   preparePictures() when a scene starts, show() each frame, screenshot()
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frontend/GpuPass.h"
#include "frontend/Pictures.h"
#include "frontend/SceneView.h"
#include "frontend/SoftwarePass.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Surface;
struct SDL_FRect;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace umbral {

class Renderer {
public:
    /// With `canvas` (800 by 400 ARGB8888 pixels that `renderer` draws into as its own target,
    /// made by SDL_CreateSoftwareRenderer) the frame is lit in those pixels and put on the
    /// window's surface; without, the renderer draws into a canvas texture of its own.
    Renderer(SDL_Window* window, SDL_Renderer* renderer, std::string dataDir, std::string fontFile,
             SDL_Surface* canvas = nullptr);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Empty when the renderer is usable; otherwise why not.
    [[nodiscard]] const std::string& error() const { return error_; }
    /// Packs these pictures (files under the data folder) into atlas pages, dropping the pages
    /// made before: called when a scene starts, with every picture it names. A picture asked
    /// for later is loaded on its own.
    void preparePictures(const std::vector<std::string>& files);
    /// Without threads: decodes pictures the scene has not drawn yet for about `ms` milliseconds
    /// (Pictures::decodeAhead); with threads they are all decoded when the scene starts.
    void decodeAhead(double ms);
    /// Paints the frame into the canvas and shows it in the window.
    void show(const view::Frame& frame);
    /// Writes the canvas as last shown to a PNG file; false with a reason in `why`.
    bool screenshot(const std::string& file, std::string& why);
    /// Where the canvas sits in the window now.
    [[nodiscard]] view::Letterbox letterbox() const;

    /// What drawing the last frame took: textured draws, changes of texture between them, and
    /// filled rectangles.
    struct Stats {
        int draws = 0;
        int textureChanges = 0;
        int fills = 0;
        int atlasPages = 0;  // pages made by the last preparePictures
        int loose = 0;       // pictures outside the atlas (too big, or asked for late)
    };
    [[nodiscard]] Stats stats() const;

private:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
        const uint8_t* pixels = nullptr;  // without a graphics processor, its memory
        int pitch = 0;
    };
    /// Part `src` (texture coordinates) of `p` at whole pixel x, y on the canvas's pixels,
    /// unblended when `opaque`; clipped to them. With the canvas's pixels at hand what comes
    /// out there exactly as SDL's software renderer draws it (copies one to one, unmirrored
    /// and untinted; boxes) is drawn on them, several pixels at a time: SDL blends a pixel at
    /// a time and its command queue costs per copy. SDL draws the rest, flushed first.
    void directCopy(const Picture& p, const SDL_Rect& src, int x, int y, bool opaque);
    void directFill(const view::Rect& rect, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    /// The streaming texture's memory, which SDL's software renderer keeps as long as the
    /// texture lives; null otherwise.
    uint8_t* memoryOf(SDL_Texture* texture, int& pitch);
    /// The part `src` of `p` drawn at w by h, mirrored when `flipX`, times `tint` (red, green,
    /// blue, alpha from the top byte; all ones: untinted); none until it has been asked for on
    /// enough frames.
    const Picture* prepared(const Picture& p, const SDL_Rect& src, int w, int h, bool flipX, uint32_t tint);
    void dropPrepared();
    bool clipToTarget(SDL_Rect& src, SDL_FRect& dst, bool flipX) const;
    void drawPicture(const Picture& p, const SDL_Rect& src, const SDL_FRect& dst, bool flipX, uint8_t alpha);
    TTF_Font* font(int size);
    const Text* text(const view::Item& item);
    void paint(const view::Item& item, const view::Frame& frame);
    void copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, bool flipX = false, bool flipY = false);
    /// A texture of this size from the cache, made on first use: drawn into, or written on the
    /// pixels when `writable`.
    SDL_Texture* target(std::map<std::pair<int, int>, SDL_Texture*>& cache, int w, int h, bool writable = false);
    SDL_Texture* turnedOver(SDL_Texture* square, int side, const SDL_FRect& onto, const uint8_t tint[4], bool upright);
    void lightPass(SDL_Texture* onto, int w, int h, Color ambient, const std::vector<view::LightSpot>& lights,
                   float vignette, Color vignetteColor);
    void softwarePass(int w, int h, bool lit, Color ambient, const std::vector<view::LightSpot>& lights, float vignette,
                      Color vignetteColor, const std::vector<view::Item>* haze);
    bool hazy(const view::Frame& frame) const;
    SDL_Texture* streaming(int w, int h);
    void present();
    void drawMirror(const view::MirrorView& mirror, const view::Frame& frame);
    bool opaqueSpan(const view::Item& item, int& x0, int& x1);
    void drawAtmosphere(const view::Frame& frame, bool hazeAdded);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* canvas_ = nullptr;         // what is drawn into, unless:
    SDL_Surface* canvasSurface_ = nullptr;  // the renderer's own target, not ours to free
    SDL_Texture* glow_ = nullptr;           // a soft white disc: lights, fog, embers
    std::optional<GpuPass> gpu_;            // the light pass and haze: with a graphics processor,
    std::optional<SoftwarePass> soft_;      // or without
    std::map<std::pair<int, int>, SDL_Texture*> mirrorTextures_;
    std::map<std::pair<int, int>, SDL_Texture*> mirrorTurns_;  // the same stretched, upside down
    std::vector<uint32_t> mirrorPixels_;
    std::vector<uint32_t> columns_;                        // the source column of each target column
    std::map<std::pair<int, int>, SDL_Texture*> streams_;  // pixels written here: the software light pass
    std::string dataDir_;
    std::string fontFile_;
    std::string error_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Text> texts_;
    std::optional<Pictures> pictures_;
    // Without a graphics processor a stretched or mirrored copy costs many times a plain one
    // (the software renderer scales and blends pixel by pixel, or turns the picture through
    // scratch surfaces), so a part of a picture drawn at the same size frame after frame is
    // drawn once at that size, the right way round, and then copied one to one.
    struct PreparedKey {
        const SDL_Texture* texture;
        int x, y, w, h;  // the part of it
        int toW, toH;    // the size it is drawn at
        bool flipX;
        uint32_t tint;  // in its pixels: red, green, blue, alpha
        auto operator<=>(const PreparedKey&) const = default;
    };
    struct Prepared {
        Picture picture;    // its own texture once made
        int frames = 0;     // how many frames it was asked for
        uint64_t used = 0;  // the last frame it was drawn
    };
    std::map<PreparedKey, Prepared> prepared_;
    int64_t preparedPixels_ = 0;
    SDL_Texture* bound_ = nullptr;
    bool smooth_ = true;                 // stretch textures smoothly (a graphics processor does it for free)
    int targetW_ = 800, targetH_ = 400;  // the size of what is drawn into now
    Stats stats_;
    uint64_t frame_ = 0;
    uint8_t* direct_ = nullptr;  // the canvas's pixels while the frame is drawn on them
    int directPitch_ = 0;
    bool queued_ = false;                     // SDL has draws not yet done
    std::vector<std::pair<int, int>> spans_;  // columns covered by opaque pictures, for show()
    const uint8_t* turnedPixels_ = nullptr;   // the mirror's last turned copy
    int turnedPitch_ = 0;
};

}  // namespace umbral
