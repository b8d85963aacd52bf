// The scene's atlas decoded lazily (a build without threads: each picture when first drawn, the
// rest after frames) against decoded when the scene starts: the same pixels, cells and
// failures, with the software renderer's textures written in place and with uploads.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/Pictures.h"

namespace umbral::test {
namespace {

namespace fs = std::filesystem;

// A data folder with pictures of every kind the atlas meets: larger than a page (its own
// texture, drawn in cells), in a page, tiny; a PNG cut short after its header; a name with no file.
struct Folder {
    fs::path dir = fs::temp_directory_path() / ("umbral-pictures-" + std::to_string(::getpid()));
    std::vector<std::string> files = {"street_near.png", "fire.png", "maestra.png",
                                      "car_light.png",   "cut.png",  "missing.png"};
    Folder() {
        fs::create_directories(dir);
        const fs::path art = fs::path(UMBRAL_SOURCE_DIR) / "data" / "art";
        fs::copy_file(art / "places" / "street_near.png", dir / "street_near.png",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(art / "fx" / "fire.png", dir / "fire.png", fs::copy_options::overwrite_existing);
        fs::copy_file(art / "portraits" / "maestra.png", dir / "maestra.png", fs::copy_options::overwrite_existing);
        fs::copy_file(art / "ride" / "car_light.png", dir / "car_light.png", fs::copy_options::overwrite_existing);
        fs::copy_file(art / "fx" / "fire.png", dir / "cut.png", fs::copy_options::overwrite_existing);
        fs::resize_file(dir / "cut.png", 200);
    }
    ~Folder() { fs::remove_all(dir); }
};

// What a picture draws: copied unblended onto a surface of its own size, and its cells.
struct Drawn {
    bool found = false;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> cells;
    bool opaque = false;
};

Drawn draw(SDL_Renderer* r, SDL_Surface* target, const Picture* p) {
    Drawn d;
    if (!p) return d;
    d.found = true;
    SDL_FillRect(target, nullptr, 0x12345678u);
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
    const SDL_Rect src{p->x, p->y, p->w, p->h}, dst{0, 0, p->w, p->h};
    SDL_RenderCopy(r, p->texture, &src, &dst);
    SDL_RenderFlush(r);
    SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
    for (int y = 0; y < p->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(target->pixels) + y * target->pitch);
        d.pixels.insert(d.pixels.end(), row, row + p->w);
    }
    d.cells = p->cells;
    d.opaque = p->opaque;
    return d;
}

TEST(Pictures, DecodedWhenFirstDrawnTheyAreThePicturesDecodedAtTheStart) {
    const Folder folder;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 2400, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    for (const bool inPlace : {true, false}) {
        Pictures eager(r, folder.dir.string(), inPlace, false), lazy(r, folder.dir.string(), inPlace, true);
        eager.prepare(folder.files);
        lazy.prepare(folder.files);
        EXPECT_EQ(eager.waiting(), 0u);
        EXPECT_EQ(lazy.waiting(), 5u) << "every picture with a readable header waits";
        EXPECT_EQ(lazy.pages(), eager.pages());
        EXPECT_EQ(lazy.loose(), eager.loose());
        // The first and the last drawn now, the rest ahead of the frames, one call at a time.
        std::vector<Drawn> fromLazy(folder.files.size());
        for (const size_t i : {size_t{0}, folder.files.size() - 2})
            fromLazy[i] = draw(r, target, lazy.find(folder.files[i]));
        while (lazy.waiting() > 0) {
            const size_t before = lazy.waiting();
            lazy.decodeAhead(0.0);
            ASSERT_LT(lazy.waiting(), before) << "a call decodes at least one";
        }
        for (size_t i = 0; i < folder.files.size(); ++i) {
            const std::string& f = folder.files[i];
            const Drawn want = draw(r, target, eager.find(f));
            if (!fromLazy[i].found) fromLazy[i] = draw(r, target, lazy.find(f));
            EXPECT_EQ(fromLazy[i].found, want.found) << f << (inPlace ? " in place" : " uploaded");
            EXPECT_TRUE(fromLazy[i].pixels == want.pixels) << f << (inPlace ? " in place" : " uploaded");
            EXPECT_EQ(fromLazy[i].cells, want.cells) << f;
            EXPECT_EQ(fromLazy[i].opaque, want.opaque) << f;
        }
        EXPECT_FALSE(lazy.find("cut.png")) << "a damaged picture is drawn as its rectangle";
        EXPECT_FALSE(lazy.find("missing.png"));
        EXPECT_FALSE(lazy.find("street_near.png")->cells.empty()) << "a large picture is drawn in cells";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

}  // namespace
}  // namespace umbral::test
