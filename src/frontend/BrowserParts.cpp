// Browser only: web links open in a new tab, and a moved save is a download one way and a file
// picker the other. The page (web/shell.js) does the picking and the downloading; here the
// bytes cross between the game's memory and the page's.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <utility>

#include "frontend/Platform.h"

namespace umbral::platform {

namespace {

class BrowserWebOpener : public WebOpener {
public:
    bool open(const std::string& url) override {
        if (!isWebAddress(url)) return false;
        // A tab of its own that cannot reach back into the game's page.
        EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener,noreferrer"); }, url.c_str());
        return true;
    }
};

// What the page answers about the file the player picks (Module.umbralPicked).
constexpr int kPickWaiting = -1;
constexpr int kPickCancelled = -2;
constexpr int kPickTooLarge = -3;
constexpr int kPickUnreadable = -4;

class BrowserSaveTransfer : public SaveTransfer {
public:
    WriteResult exportFile(const std::string& name, const std::string& bytes) override {
        const int handed = EM_ASM_INT(
            {
                if (typeof Module.umbralDownload != "function") return 0;
                Module.umbralDownload(UTF8ToString($0), HEAPU8.slice($1, $1 + $2));
                return 1;
            },
            name.c_str(), bytes.data(), bytes.size());
        if (!handed) return {false, "this page cannot hand out files"};
        return {};
    }

    std::shared_ptr<ImportAnswer> importFile(const std::string&, std::size_t maxBytes) override {
        if (waiting_) waiting_->status = ImportAnswer::Status::Cancelled;  // replaced by this one
        waiting_ = std::make_shared<ImportAnswer>();
        const int asked = EM_ASM_INT(
            {
                Module.umbralPicked = null;
                if (typeof Module.umbralPickFile != "function") return 0;
                Module.umbralPickFile($0);
                return 1;
            },
            static_cast<double>(maxBytes));
        if (!asked) {
            waiting_->status = ImportAnswer::Status::Failed;
            waiting_->error = "this page has no file picker";
            return std::exchange(waiting_, nullptr);
        }
        return waiting_;
    }

    void poll() override {
        if (!waiting_) return;
        const int n = EM_ASM_INT(
            {
                const p = Module.umbralPicked;
                if (!p) return $0;
                if (p.status == "cancelled") return $1;
                if (p.status == "large") return $2;
                if (p.status != "ready") return $3;
                return p.bytes.length;
            },
            kPickWaiting, kPickCancelled, kPickTooLarge, kPickUnreadable);
        if (n == kPickWaiting) return;
        ImportAnswer& a = *waiting_;
        if (n >= 0) {
            a.bytes.assign(static_cast<std::size_t>(n), '\0');
            EM_ASM({ HEAPU8.set(Module.umbralPicked.bytes, $0); }, a.bytes.data());
            a.status = ImportAnswer::Status::Ready;
        } else if (n == kPickCancelled) {
            a.status = ImportAnswer::Status::Cancelled;
        } else {
            a.status = ImportAnswer::Status::Failed;
            a.error =
                n == kPickTooLarge ? "the picked file is far larger than a save" : "the picked file could not be read";
        }
        EM_ASM({ Module.umbralPicked = null; });
        waiting_.reset();
    }

private:
    std::shared_ptr<ImportAnswer> waiting_;
};

}  // namespace

std::unique_ptr<WebOpener> webOpener() { return std::make_unique<BrowserWebOpener>(); }

std::unique_ptr<SaveTransfer> saveTransfer(const Storage&) { return std::make_unique<BrowserSaveTransfer>(); }

// The pixels go onto the canvas's own 2D context as an image over the game's memory: no
// copy into the page's memory and no pass setting each pixel's alpha, as SDL's window surface
// takes. Its view is made again when the memory grows (the old buffer is gone then).
bool showOnPage(const uint32_t* pixels, int w, int h) {
    return EM_ASM_INT(
               {
                   const c = Module.canvas;
                   if (!c || c.width != $1 || c.height != $2) return 0;
                   const s = Module.umbralScreen || (Module.umbralScreen = {});
                   if (s.canvas != c) {
                       s.ctx = c.getContext("2d");
                       s.canvas = c;
                       s.image = null;
                   }
                   if (!s.ctx) return 0;
                   if (!s.image || s.buffer != HEAPU8.buffer || s.at != $0 || s.image.width != $1 ||
                       s.image.height != $2) {
                       s.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4), $1, $2);
                       s.buffer = HEAPU8.buffer;
                       s.at = $0;
                   }
                   s.ctx.putImageData(s.image, 0, 0);
                   return 1;
               },
               pixels, w, h) != 0;
}

// SwiftShader and the like: WebGL drawn on the processor, its picture read back for the
// page every frame. Asked of a canvas of its own, so that the game's can still take a 2D
// context; no WebGL at all counts the same.
bool emulatedPageGpu() {
    return EM_ASM_INT({
               try {
                   const gl = document.createElement("canvas").getContext("webgl");
                   if (!gl) return 1;
                   const info = gl.getExtension("WEBGL_debug_renderer_info");
                   const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
                   const lose = gl.getExtension("WEBGL_lose_context");
                   if (lose) lose.loseContext();
                   const n = name.toLowerCase();
                   const found = n.indexOf("swiftshader") >= 0 || n.indexOf("llvmpipe") >= 0 ||
                                 n.indexOf("softpipe") >= 0 || n.indexOf("software") >= 0;
                   return found ? 1 : 0;
               } catch (e) {
                   return 0;
               }
           }) != 0;
}

}  // namespace umbral::platform

#endif  // __EMSCRIPTEN__
