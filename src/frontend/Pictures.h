// The pictures a scene draws: PNG files under the data folder, decoded straight into a few
// atlas pages when the scene starts (a frame then draws from one or two textures), with what
// the drawing needs to know of each one's pixels.
//
//   Picture           one picture: its texture and place in it, its empty and opaque cells,
//                     and without a graphics processor the texture's own memory
//   Pictures          the atlas: prepare() when a scene starts, find() when a picture is
//                     drawn, decodeAhead() after a frame (builds without threads)
//   streamingMemory   the memory of a software renderer's streaming texture
//   writePng          ARGB pixels to a PNG file (screenshots)
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Threads.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace umbral {

struct Picture {
    SDL_Texture* texture = nullptr;  // an atlas page or a texture of its own
    int x = 0, y = 0, w = 0, h = 0;  // where the picture lies in it
    bool own = false;
    // Large pictures are drawn in square cells, the empty ones skipped and the opaque ones
    // copied without blending (a near layer is mostly air, a far one all sky): without a
    // graphics processor each blended pixel costs.
    static constexpr int kCell = 32;
    enum Cell : uint8_t { Empty, Opaque, Mixed };
    std::vector<uint8_t> cells;  // row by row, kCell pixels a side
    int cellsX = 0;
    bool opaque = false;  // no transparent pixel at all
    // Without a graphics processor: the texture's own memory (the picture at x, y in it),
    // read when the world is drawn on the pixels; none for a texture that does not show it.
    const uint8_t* pixels = nullptr;
    int pitch = 0;

    /// Which cells of the picture are empty, opaque or mixed, from its ARGB pixels wherever
    /// they lie (cells only for large pictures; `opaque` for all).
    void classify(const uint32_t* pixels, int pitch, int w, int h);
};

class Pictures {
public:
    /// `inPlace`: the renderer's streaming textures are plain memory (the software renderer),
    /// decoded into where they lie; otherwise pictures are uploaded. `lazy`: each picture is
    /// decoded when first drawn or by decodeAhead(), not when the scene starts (the way of a
    /// build without threads).
    Pictures(SDL_Renderer* renderer, std::string dataDir, bool inPlace, bool lazy = !UMBRAL_THREADS);
    ~Pictures();
    Pictures(const Pictures&) = delete;
    Pictures& operator=(const Pictures&) = delete;

    /// Packs these pictures into atlas pages, dropping the pages made before: called when a
    /// scene starts, with every picture it names. They are all decoded before this returns
    /// (on worker threads where there are threads) unless the atlas is lazy.
    void prepare(const std::vector<std::string>& files);
    /// The picture to draw for a file, decoded now if it was not yet; a file not named when
    /// the scene started is loaded on its own. Null when it cannot be read: drawn as its
    /// rectangle.
    const Picture* find(const std::string& file);
    /// Decodes pictures not yet drawn for up to about `ms` milliseconds (at least one when
    /// any is waiting), so that they are ready before a frame shows them.
    void decodeAhead(double ms);
    /// Pictures still waiting to be decoded.
    [[nodiscard]] size_t waiting() const { return waiting_.size(); }
    /// Frees every picture and page.
    void drop();

    [[nodiscard]] int pages() const { return pageCount_; }  // pages made by the last prepare()
    [[nodiscard]] int loose() const { return loose_; }      // pictures outside them

private:
    std::string pathOf(const std::string& file) const;
    bool decodeInto(const std::string& file, Picture& p);

    SDL_Renderer* renderer_;
    std::string dataDir_;
    bool inPlace_;
    bool lazy_;
    std::map<std::string, Picture> pictures_;
    std::vector<SDL_Texture*> pages_;
    int pageCount_ = 0;
    int loose_ = 0;
    // Lazy: the pictures laid out but not decoded yet, and all of them largest first.
    std::set<std::string> waiting_;
    std::vector<std::string> ahead_;
    size_t nextAhead_ = 0;
};

/// The memory of a software renderer's streaming texture, which it keeps as long as the
/// texture lives; null for any other texture.
uint8_t* streamingMemory(SDL_Texture* texture, int& pitch);

/// Writes w x h ARGB8888 pixels, rows `pitch` bytes apart, as an 8-bit RGBA PNG file; false
/// with a reason in `why`.
bool writePng(const std::string& path, const uint8_t* pixels, int pitch, int w, int h, std::string& why);

}  // namespace umbral
