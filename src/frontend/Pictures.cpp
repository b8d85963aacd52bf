#include "frontend/Pictures.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#if UMBRAL_THREADS
#include <thread>
#endif

namespace umbral {

namespace {

// The largest atlas page: big enough for a scene's pictures at 80 pixels a unit, small enough
// for any phone's graphics.
constexpr int kPageSide = 2048;
constexpr int kPadding = 1;  // between pictures, so that no neighbour bleeds into a frame

constexpr int kCellsFrom = 256 * 256;  // pictures smaller than this are drawn whole

// The width and height a PNG file's header gives, without decoding it: false for anything
// else (the picture is then loaded on its own when first drawn).
bool pngSize(const std::string& path, int& w, int& h) {
    SDL_RWops* f = SDL_RWFromFile(path.c_str(), "rb");
    if (!f) return false;
    unsigned char head[24];
    const bool read = SDL_RWread(f, head, 1, sizeof head) == sizeof head;
    SDL_RWclose(f);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!read || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be = [&](int at) {
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    const uint32_t pw = be(16), ph = be(20);
    if (pw == 0 || ph == 0 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// Decodes a PNG file straight into its w x h place of ARGB8888 pixels, rows `pitch` bytes
// apart, with no copy on the way: 16-bit channels cut to 8, palettes and low-bit grey
// expanded, grey made colour, transparency turned into alpha, and a missing alpha opaque.
// False when the file is not a readable PNG of that size.
bool decodePng(const std::string& path, uint8_t* dst, int pitch, int w, int h) {
    // Through SDL's files, which also read a phone's packed assets.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;  // set after the jump point, read after a jump back
    // libpng reports a damaged file by jumping back here; nothing above owns anything that
    // the jump would skip.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, file, [](png_structp p, png_bytep to, size_t n) {
            if (SDL_RWread(static_cast<SDL_RWops*>(png_get_io_ptr(p)), to, 1, n) != n) png_error(p, "cut short");
        });
#if defined(PNG_IGNORE_ADLER32)
        // The chunks' own checksums still catch a damaged file; zlib's second one over the
        // same bytes is a sixth of the decoding.
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
        png_read_info(png, info);
        png_uint_32 pw = 0, ph = 0;
        int depth = 0, type = 0;
        png_get_IHDR(png, info, &pw, &ph, &depth, &type, nullptr, nullptr, nullptr);
        if (pw == static_cast<png_uint_32>(w) && ph == static_cast<png_uint_32>(h)) {
            png_set_strip_16(png);
            png_set_packing(png);
            if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
            if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
            if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
            if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            png_set_bgr(png);  // blue, green, red, alpha in memory: an ARGB8888 word
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
            png_set_swap_alpha(png);
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
            const int passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == static_cast<size_t>(w) * 4) {
                for (int pass = 0; pass < passes; ++pass)
                    for (int y = 0; y < h; ++y) png_read_row(png, dst + static_cast<ptrdiff_t>(y) * pitch, nullptr);
                png_read_end(png, nullptr);
                ok = true;
            }
        }
    }
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    SDL_RWclose(file);
    return ok;
}

}  // namespace

bool writePng(const std::string& path, const uint8_t* pixels, int pitch, int w, int h, std::string& why) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        why = std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
        png_set_bgr(png);
#else
        png_set_swap_alpha(png);
#endif
        for (int y = 0; y < h; ++y) png_write_row(png, pixels + static_cast<ptrdiff_t>(y) * pitch);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    const bool closed = std::fclose(file) == 0;
    if (!ok || !closed) why = ok ? std::strerror(errno) : "the PNG library could not write it";
    return ok && closed;
}

uint8_t* streamingMemory(SDL_Texture* texture, int& pitch) {
    void* px = nullptr;
    if (!texture || SDL_LockTexture(texture, nullptr, &px, &pitch) != 0) return nullptr;
    SDL_UnlockTexture(texture);  // the software renderer's lock only points at the memory
    return static_cast<uint8_t*>(px);
}

void Picture::classify(const uint32_t* pixels, int pitch, int w, int h) {
    const int cx = (w + kCell - 1) / kCell, cy = (h + kCell - 1) / kCell;
    // Per cell the AND and the OR of every pixel: all opaque when the AND's alpha is 255,
    // all clear when the OR's is 0.
    std::vector<uint32_t> all(static_cast<size_t>(cx * cy), ~0u), any(static_cast<size_t>(cx * cy), 0u);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<ptrdiff_t>(y) * pitch);
        const size_t base = static_cast<size_t>((y / kCell) * cx);
        for (int c = 0; c < cx; ++c) {
            uint32_t a = ~0u, o = 0u;
            for (int x = c * kCell, end = std::min(w, x + kCell); x < end; ++x) {
                a &= row[x];
                o |= row[x];
            }
            all[base + static_cast<size_t>(c)] &= a;
            any[base + static_cast<size_t>(c)] |= o;
        }
    }
    std::vector<uint8_t> kinds(all.size());
    bool whole = true;
    for (size_t c = 0; c < kinds.size(); ++c) {
        kinds[c] = all[c] >> 24 == 255 ? Opaque : any[c] >> 24 == 0 ? Empty : Mixed;
        whole = whole && kinds[c] == Opaque;
    }
    opaque = whole;
    if (w * h >= kCellsFrom) {
        cells = std::move(kinds);
        cellsX = cx;
    }
}

Pictures::Pictures(SDL_Renderer* renderer, std::string dataDir, bool inPlace, bool lazy)
    : renderer_(renderer), dataDir_(std::move(dataDir)), inPlace_(inPlace), lazy_(lazy) {}

Pictures::~Pictures() { drop(); }

std::string Pictures::pathOf(const std::string& file) const {
    // Only plain relative names under the data folder.
    if (file.empty() || file[0] == '/' || file.find("..") != std::string::npos) return {};
    return dataDir_ + "/" + file;
}

void Pictures::drop() {
    for (auto& [k, p] : pictures_)
        if (p.own && p.texture) SDL_DestroyTexture(p.texture);
    pictures_.clear();
    for (SDL_Texture* t : pages_) SDL_DestroyTexture(t);
    pages_.clear();
    waiting_.clear();
    ahead_.clear();
    nextAhead_ = 0;
}

// Decoding the PNGs is most of a scene's start. The pages are laid out first from the files'
// headers. Then workers decode each picture straight into its place in its page (the largest
// first, so that no thread is left with a big one at the end) and classify its cells, and only
// this thread touches the renderer. Lazy (a build without threads), the pages are made and each
// picture waits to be decoded when it is first drawn, or after a frame (decodeAhead), so that
// the first frame waits only for the pictures it shows. Nothing is decoded twice and no
// decoded copy outlives its picture's place in a page.
void Pictures::prepare(const std::vector<std::string>& files) {
    drop();
    pageCount_ = 0;
    loose_ = 0;
    struct Job {
        std::string file;
        int target = -1;  // into targets
        SDL_Rect at{};
        Picture picture;
        bool ok = false;
    };
    std::vector<Job> jobs;
    for (const std::string& f : files) {
        if (pictures_.count(f)) continue;
        const std::string path = pathOf(f);
        Job j;
        j.file = f;
        if (path.empty() || !pngSize(path, j.at.w, j.at.h)) {
            if (path.empty()) pictures_[f] = Picture{};  // drawn as its rectangle
            continue;                                    // otherwise loaded on its own when drawn
        }
        pictures_[f] = Picture{};
        jobs.push_back(std::move(j));
    }
    // Where the pixels go: a page, or a picture of its own when it is larger than a page.
    struct Target {
        SDL_Texture* texture = nullptr;
        uint8_t* pixels = nullptr;
        int pitch = 0;
        int w = 0, h = 0;
        std::vector<uint32_t> buffer;  // graphics processors: uploaded when full
        bool own = false;              // one picture's, not a page
        bool used = false;
    };
    std::vector<Target> targets;
    const bool inPlace = inPlace_;
    auto addTarget = [&](int w, int h, bool own) {
        Target t;
        t.w = w;
        t.h = h;
        t.own = own;
        targets.push_back(std::move(t));
        return static_cast<int>(targets.size()) - 1;
    };
    std::vector<size_t> packed;
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& j = jobs[i];
        if (j.at.w + kPadding > kPageSide || j.at.h + kPadding > kPageSide) {
            j.target = addTarget(j.at.w, j.at.h, true);
            j.at.x = j.at.y = 0;
            j.picture.own = true;
        } else {
            packed.push_back(i);
        }
    }
    // Shelves: the tallest pictures first, left to right, a new shelf when a row is full and a
    // new page when a page is.
    std::stable_sort(packed.begin(), packed.end(), [&](size_t a, size_t b) { return jobs[a].at.h > jobs[b].at.h; });
    size_t first = 0;
    while (first < packed.size()) {
        int x = 0, y = 0, shelf = 0, usedW = 0;
        size_t i = first;
        for (; i < packed.size(); ++i) {
            SDL_Rect& r = jobs[packed[i]].at;
            if (x + r.w > kPageSide) {
                x = 0;
                y += shelf + kPadding;
                shelf = 0;
            }
            if (y + r.h > kPageSide) break;
            r.x = x;
            r.y = y;
            x += r.w + kPadding;
            usedW = std::max(usedW, x);
            shelf = std::max(shelf, r.h);
        }
        const int page = addTarget(std::max(1, usedW), std::max(1, y + shelf), false);
        for (size_t k = first; k < i; ++k) jobs[packed[k]].target = page;
        first = i;
    }

    std::vector<size_t> order(jobs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return static_cast<long>(jobs[a].at.w) * jobs[a].at.h > static_cast<long>(jobs[b].at.w) * jobs[b].at.h;
    });
    auto makeTarget = [&](Target& t) {
        t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      inPlace ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, t.w, t.h);
        void* px = nullptr;
        if (t.texture && inPlace && SDL_LockTexture(t.texture, nullptr, &px, &t.pitch) == 0) {
            // Drawing never reads past a picture's own pixels, so the padding may hold anything.
            t.pixels = static_cast<uint8_t*>(px);
        } else if (t.texture && !inPlace) {
            t.buffer.assign(static_cast<size_t>(t.w) * static_cast<size_t>(t.h), 0u);
            t.pixels = reinterpret_cast<uint8_t*>(t.buffer.data());
            t.pitch = t.w * 4;
        }
    };
    // One picture straight into its place; the header read before and the picture agree
    // unless the file changed meanwhile.
    auto decode = [&](Job& j) {
        const Target& t = targets[static_cast<size_t>(j.target)];
        if (!t.pixels) return;
        uint8_t* at = t.pixels + static_cast<ptrdiff_t>(j.at.y) * t.pitch + static_cast<ptrdiff_t>(j.at.x) * 4;
        j.ok = decodePng(pathOf(j.file), at, t.pitch, j.at.w, j.at.h);
        if (j.ok) j.picture.classify(reinterpret_cast<const uint32_t*>(at), t.pitch, j.at.w, j.at.h);
    };
    if (lazy_) {
        for (Target& t : targets) makeTarget(t);
        // Waiting: taken to be readable until decoded (one that is not is then drawn as its rectangle).
        for (Job& j : jobs) j.ok = targets[static_cast<size_t>(j.target)].pixels != nullptr;
    } else {
#if UMBRAL_THREADS
        // Making a texture clears its memory (most of the time this thread spends here): the
        // workers start on the first one while the others are made, each job waiting for its own.
        std::mutex made;
        std::condition_variable madeOne;
        std::vector<char> ready(targets.size(), 0);
        std::atomic<size_t> next{0};
        auto work = [&] {
            for (size_t n = next++; n < order.size(); n = next++) {
                Job& j = jobs[order[n]];
                {
                    std::unique_lock<std::mutex> lock(made);
                    madeOne.wait(lock, [&] { return ready[static_cast<size_t>(j.target)] != 0; });
                }
                decode(j);
            }
        };
        const size_t workers = std::min<size_t>(jobs.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        std::vector<std::thread> threads;
        for (size_t k = 0; k < workers; ++k) threads.emplace_back(work);
        // In the order the largest pictures need them.
        for (size_t n : order) {
            const auto k = static_cast<size_t>(jobs[n].target);
            if (ready[k]) continue;  // only this thread sets it
            makeTarget(targets[k]);
            {
                std::lock_guard<std::mutex> lock(made);
                ready[k] = 1;
            }
            madeOne.notify_all();
        }
        work();
        for (std::thread& th : threads) th.join();
#else
        for (Target& t : targets) makeTarget(t);
        for (size_t n : order) decode(jobs[n]);
#endif
    }

    for (Target& t : targets) {
        if (!t.texture) continue;
        if (inPlace && t.pixels)
            SDL_UnlockTexture(t.texture);
        else if (t.pixels)
            SDL_UpdateTexture(t.texture, nullptr, t.pixels, t.pitch);
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        t.buffer = {};
    }
    for (Job& j : jobs) {
        Target& t = targets[static_cast<size_t>(j.target)];
        if (!j.ok || !t.texture) continue;  // unreadable: drawn as its rectangle
        Picture& p = pictures_[j.file] = std::move(j.picture);
        p.texture = t.texture;
        if (inPlace) {
            p.pixels = t.pixels;
            p.pitch = t.pitch;
        }
        p.x = j.at.x;
        p.y = j.at.y;
        p.w = j.at.w;
        p.h = j.at.h;
        t.used = true;
    }
    for (size_t n = 0; lazy_ && n < order.size(); ++n) {
        const Job& j = jobs[order[n]];
        if (j.ok && targets[static_cast<size_t>(j.target)].texture) {
            waiting_.insert(j.file);
            ahead_.push_back(j.file);
        }
    }
    for (Target& t : targets) {
        if (!t.texture) continue;
        if (!t.used) {
            SDL_DestroyTexture(t.texture);
        } else if (t.own) {
            ++loose_;
        } else {
            pages_.push_back(t.texture);
            ++pageCount_;
        }
    }
}

// A waiting picture into its place: in the page's own memory, or through a copy uploaded to
// its part of the page. False when it cannot be read after all.
bool Pictures::decodeInto(const std::string& file, Picture& p) {
    if (inPlace_) {
        auto* at =
            const_cast<uint8_t*>(p.pixels) + static_cast<ptrdiff_t>(p.y) * p.pitch + static_cast<ptrdiff_t>(p.x) * 4;
        if (!decodePng(pathOf(file), at, p.pitch, p.w, p.h)) return false;
        p.classify(reinterpret_cast<const uint32_t*>(at), p.pitch, p.w, p.h);
        return true;
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(p.w) * static_cast<size_t>(p.h));
    if (!decodePng(pathOf(file), reinterpret_cast<uint8_t*>(pixels.data()), p.w * 4, p.w, p.h)) return false;
    const SDL_Rect at{p.x, p.y, p.w, p.h};
    if (SDL_UpdateTexture(p.texture, &at, pixels.data(), p.w * 4) != 0) return false;
    p.classify(pixels.data(), p.w * 4, p.w, p.h);
    return true;
}

const Picture* Pictures::find(const std::string& file) {
    if (auto it = pictures_.find(file); it != pictures_.end()) {
        if (!waiting_.empty() && waiting_.erase(file) && !decodeInto(file, it->second)) {
            if (it->second.own) SDL_DestroyTexture(it->second.texture);
            it->second = Picture{};  // unreadable: drawn as its rectangle
        }
        return it->second.texture ? &it->second : nullptr;
    }
    // Not named when the scene started (a script changed a sprite's picture): on its own.
    Picture p;
    int w = 0, h = 0;
    if (const std::string path = pathOf(file); !path.empty() && pngSize(path, w, h)) {
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        if (decodePng(path, reinterpret_cast<uint8_t*>(pixels.data()), w * 4, w, h))
            p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          inPlace_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, w, h);
        if (p.texture) {
            SDL_UpdateTexture(p.texture, nullptr, pixels.data(), w * 4);
            if (inPlace_) p.pixels = streamingMemory(p.texture, p.pitch);
            p.classify(pixels.data(), w * 4, w, h);
            SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
            p.w = w;
            p.h = h;
            p.own = true;
            ++loose_;
        }
    }
    auto& slot = pictures_[file] = p;
    return slot.texture ? &slot : nullptr;
}

void Pictures::decodeAhead(double ms) {
    if (waiting_.empty()) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const auto budget = static_cast<Uint64>(ms / 1000.0 * static_cast<double>(SDL_GetPerformanceFrequency()));
    while (nextAhead_ < ahead_.size() && !waiting_.empty()) {
        const std::string& file = ahead_[nextAhead_++];
        if (!waiting_.count(file)) continue;  // a frame drew it first
        find(file);
        if (SDL_GetPerformanceCounter() - start >= budget) break;
    }
}

}  // namespace umbral
