#include "frontend/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Registry.h"
#include "Threads.h"
#include "Untrusted.h"
#include "frontend/Audio.h"
#include "frontend/Controls.h"
#include "frontend/EventScript.h"
#include "frontend/Platform.h"
#include "frontend/Renderer.h"
#include "frontend/SceneView.h"
#include "game/ClassList.h"

namespace umbral {

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDecodeAheadMs = 4.0;  // of a frame's 16.7
#if !UMBRAL_THREADS
constexpr double kMakingMs = 2.0;  // music without a worker, after each frame
#endif

// SDL and its helper libraries, shut down in reverse order whatever happens.
struct Libraries {
    bool sdl = false, ttf = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* canvas = nullptr;  // the software renderer's target, when it has one of ours
    ~Libraries() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (canvas) SDL_FreeSurface(canvas);
        if (window) SDL_DestroyWindow(window);
        if (ttf) TTF_Quit();
        if (sdl) SDL_Quit();
    }
};

int noDisplay(std::ostream& err, const std::string& why) {
    err << "error: there is no display to open the game's window on (" << why << ").\n"
        << "To play without a window, run the headless game: umbral --headless [--input FILE] [--frames N]\n";
    return 3;
}

// True when the renderer draws through OpenGL emulated on the processor (a virtual display,
// a machine without a graphics driver): SDL's own software renderer is several times cheaper.
bool emulatedGl(SDL_Renderer* r) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    if (!name) return false;
    const std::string n = reinterpret_cast<const char*>(name);
    return n.find("llvmpipe") != std::string::npos || n.find("softpipe") != std::string::npos ||
           n.find("Software Rasterizer") != std::string::npos || n.find("swrast") != std::string::npos;
}

// True when the machine has no graphics device node at all: OpenGL could only be emulated on
// the processor, and loading that stack costs more start-up time and memory than the game.
bool noGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
    return true;
#else
    return false;  // phones and other desktops: ask the system's renderer
#endif
}

// Drawing on the processor: SDL's software renderer, drawing into a canvas of our own pixels
// (lit where they lie, then put on the window's plain surface) rather than into a texture
// that would be read back, lit, copied back and copied again into the window. Falls back to
// the software renderer of the window when the window has no surface to put them on.
SDL_Renderer* softwareRenderer(SDL_Window* window, SDL_Surface*& canvas) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's surface in plain memory
    if (SDL_GetWindowSurface(window)) {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(view::kWidth), static_cast<int>(view::kHeight), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
        if (SDL_Renderer* r = canvas ? SDL_CreateSoftwareRenderer(canvas) : nullptr) return r;
        if (canvas) SDL_FreeSurface(canvas);
        canvas = nullptr;
    }
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

SDL_Renderer* makeRenderer(SDL_Window* window, SDL_Surface*& canvas) {
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    // "software" by name is the processor's path at its best: the canvas of our own pixels.
    if ((!driver && (noGraphicsDevice() || platform::emulatedPageGpu())) ||
        (driver && std::string(driver) == "software"))
        return softwareRenderer(window, canvas);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (r && !SDL_getenv("SDL_RENDER_DRIVER") && emulatedGl(r)) {
        SDL_DestroyRenderer(r);
        r = softwareRenderer(window, canvas);
    }
    return r;
}

void printBench(std::ostream& out, const std::vector<double>& work, const std::vector<double>& cpu,
                const std::vector<double>& intervals, double seconds) {
    auto line = [&](const char* what, const std::vector<double>& v) {
        out << "bench: " << what << " ms: p50 " << percentile(v, 50) << ", p90 " << percentile(v, 90) << ", p99 "
            << percentile(v, 99) << ", max " << percentile(v, 100) << '\n';
    };
    out << std::fixed << std::setprecision(2);
    out << "bench: " << work.size() << " frames of an 800x400 canvas in " << seconds << " s, "
        << static_cast<double>(work.size()) / seconds << " frames per second\n";
    line("frame work (events, engine, drawing, present)", work);
    line("process CPU per frame", cpu);
    // From one frame's start to the next's: how steady the pacing holds the rate.
    if (!intervals.empty()) line("frame interval (wall)", intervals);
}

Controls::Pad padButton(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return Controls::Pad::A;
        case SDL_CONTROLLER_BUTTON_B:
            return Controls::Pad::B;
        case SDL_CONTROLLER_BUTTON_X:
            return Controls::Pad::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return Controls::Pad::Y;
        case SDL_CONTROLLER_BUTTON_START:
            return Controls::Pad::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Controls::Pad::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Controls::Pad::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Controls::Pad::DpadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Controls::Pad::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Controls::Pad::DpadDown;
        default:
            return Controls::Pad::Other;
    }
}

// The controllers plugged in, opened as they arrive and closed as they leave.
class Pads {
public:
    ~Pads() {
        for (auto& [id, c] : open_) SDL_GameControllerClose(c);
    }
    void added(int deviceIndex) {
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        if (!open_.emplace(id, c).second) SDL_GameControllerClose(c);  // already open
    }
    /// True when it was one of ours.
    bool removed(SDL_JoystickID id) {
        auto it = open_.find(id);
        if (it == open_.end()) return false;
        SDL_GameControllerClose(it->second);
        open_.erase(it);
        return true;
    }
    [[nodiscard]] SDL_GameController* find(SDL_JoystickID id) const {
        auto it = open_.find(id);
        return it == open_.end() ? nullptr : it->second;
    }

private:
    std::map<SDL_JoystickID, SDL_GameController*> open_;
};

float axis(SDL_GameController* c, SDL_GameControllerAxis a) {
    return static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f;
}

}  // namespace

double percentile(std::vector<double> v, double n) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double rank = std::ceil(n / 100.0 * static_cast<double>(v.size()));
    const size_t i = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(v.size()))) - 1;
    return v[i];
}

// Everything one run holds, in the order it is made: destroyed the other way round, so the
// engine goes before the libraries it drew with, and SDL is shut down last but for the
// scripts' players.
struct Window::State {
    State(RunOptions o, WindowOptions w, std::ostream& out, std::ostream& err)
        : options(std::move(o)), wo(std::move(w)), out(out), err(err) {}

    const RunOptions options;
    const WindowOptions wo;
    std::ostream& out;
    std::ostream& err;
    std::optional<int> status;  // set when the run has failed, or at end()

    bool scripted = false;
    std::optional<ScriptPlayer> script;
    std::optional<EventPlayer> eventPlayer;
    std::string::size_type shotNumber = std::string::npos;
    std::set<uint64_t> shotFrames;
    uint64_t frames = 0;
    bool fixedFrame = false;

    Libraries lib;
    EngineOptions eo;
    Registry registry;
    std::optional<Engine> made;
    std::string fontFile, loadError;
    std::vector<std::string> heldLog;
#if UMBRAL_THREADS
    std::thread prepare;
    struct Joined {
        std::thread& t;
        ~Joined() {
            if (t.joinable()) t.join();
        }
    } joined{prepare};
#endif
    bool padsLooked = false;
    std::optional<Renderer> renderer;
    Engine* engine = nullptr;
    // Sound starts after the first frame is shown: opening the device costs several
    // milliseconds the first picture need not wait for.
    std::optional<Audio> audio;

    Controls controls;
    std::string preparedScene;
    std::vector<double> draws, changes;
    Pads pads;
    bool fullScreen = false;  // as the window is now; the setting decides it each frame
    view::Frame shown;        // what the player sees: pointers hit what was drawn
    std::vector<double> work, cpu, intervals;
    std::vector<double> between;  // without threads: the music made after each frame
    double freq = 1.0;
    Uint64 runStart = 0;
    long long firstShown = 0;
    long firstPeakKiB = 0;
    Uint64 last = 0;
    Uint64 frameStart = 0;
    uint64_t frame = 0;
    bool quit = false;

    std::string shotName(uint64_t n) const {
        std::string name = wo.screenshot;
        return name.replace(shotNumber, 2, std::to_string(n));
    }
    bool fail(int code) {
        status = code;
        return false;
    }
    // What needs no window: the font looked up, the engine built and the first scene loaded.
    void prepareGame() {
        try {
            fontFile = platform::fontFile(wo.font);
            registerAllClasses(registry);
            Engine& e = made.emplace(registry, eo);
            e.log().setSink([this](const std::string& line) { heldLog.push_back(line); });
            e.setWebOpener(platform::webOpener());
            e.setSaveTransfer(platform::saveTransfer(e.storage()));
            e.settings().forceFps(options.showFps);
            e.startScene(options.scene.empty() ? launchScene(options.dataDir) : options.scene);
        } catch (const std::exception& ex) {
            loadError = printable(ex.what(), kMaxMessageBytes);
        }
    }
    void events();
};

Window::Window(RunOptions options, WindowOptions window, std::ostream& out, std::ostream& err)
    : s_(std::make_unique<State>(std::move(options), std::move(window), out, err)) {}

Window::~Window() = default;

bool Window::start() {
    State& s = *s_;
    const RunOptions& options = s.options;
    const WindowOptions& wo = s.wo;
    std::ostream& err = s.err;
    std::vector<InputEvent> events;
    if (!options.inputFile.empty() && !readInputScript(options.inputFile, events, err)) return s.fail(2);
    s.scripted = !options.inputFile.empty();
    s.script.emplace(std::move(events), options.inputFile, options.strictInput);
    std::vector<LiveEvent> live;
    if (!wo.events.empty() && !readEventScript(wo.events, live, err)) return s.fail(2);
    s.eventPlayer.emplace(std::move(live), wo.events);
    // Shots at several frames of one run: a long replay is played once, not once a picture.
    s.shotNumber = wo.screenshot.find("%d");
    if (!wo.screenshotAt.empty() && s.shotNumber == std::string::npos) {
        err << "error: --screenshot-at needs a --screenshot FILE with %d in its name, for the frame\n";
        return s.fail(2);
    }
    s.shotFrames = std::set<uint64_t>(wo.screenshotAt.begin(), wo.screenshotAt.end());
    // With a script, a frame count or a benchmark the run has an end; otherwise it lasts
    // until the window is closed.
    const bool played = s.scripted || !wo.events.empty();
    s.frames = wo.benchFrames > 0 ? wo.benchFrames : (wo.framesGiven || played) ? options.frames : UINT64_MAX;
    // Scripted and measured runs use the headless runner's fixed frame, so they end in the
    // same state; live play follows the clock.
    s.fixedFrame = played || wo.benchFrames > 0 || wo.framesGiven;
    // A shot that would never be taken is a mistake on the command line, not a quiet run.
    if (!s.shotFrames.empty() && *s.shotFrames.rbegin() >= s.frames) {
        err << "error: --screenshot-at " << *s.shotFrames.rbegin() << ": the run ends after frame " << s.frames - 1
            << " (--frames " << s.frames << ")\n";
        return s.fail(2);
    }

    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    s.eo.dataDir = options.dataDir;
    s.eo.saveDir = options.saveDir;
    if (s.eo.saveDir.empty()) s.eo.saveDir = platform::preferencePath();
    if (s.eo.saveDir.empty()) s.eo.saveDir = defaultSaveDir();
    s.eo.seed = options.seed;
    s.eo.sceneDirs = options.sceneDirs;
#if UMBRAL_THREADS
    // The game is made meanwhile on another thread, while this one waits on the display.
    // Nothing else touches it until it is joined; its log lines are held until then.
    s.prepare = std::thread([&s] { s.prepareGame(); });
#else
    s.prepareGame();
#endif
    Libraries& lib = s.lib;
#if defined(__linux__) && !defined(__ANDROID__)
    // Opening the display parses the locale's whole compose table for typed text (a fifth of
    // the start-up under X11); the game reads keys, never typed text. Unset again once the
    // display is open, so that a browser started from the game composes as usual.
    const bool composeless = !SDL_getenv("XCOMPOSEFILE") && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
#endif
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return s.fail(noDisplay(err, SDL_GetError()));
    lib.sdl = true;
    // Controllers are welcome but not needed: looked for after the first frame (one plugged in
    // already then arrives as an added device), or at once for an event script that plugs one.
    s.padsLooked = !wo.events.empty();
    if (s.padsLooked) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // SDL falls back to drawing off screen when it finds no display; a player would see
    // nothing, so that counts as no display unless it was asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked))
        return s.fail(noDisplay(err, "no X11 or Wayland display found"));
#ifdef __EMSCRIPTEN__
    // The page sizes the canvas element to the letterboxed picture and the browser scales it
    // on its own time: the backing stays at the game's 800 x 400, so a frame goes onto it as
    // it is, never converted and stretched over every pixel of a phone's screen.
    lib.window = SDL_CreateWindow("Umbral", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(view::kWidth), static_cast<int>(view::kHeight), 0);
#else
    lib.window = SDL_CreateWindow("Umbral", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wo.width, wo.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
#endif
#if defined(__linux__) && !defined(__ANDROID__)
    if (composeless) unsetenv("XCOMPOSEFILE");
#endif
    if (!lib.window) return s.fail(noDisplay(err, SDL_GetError()));
    lib.renderer = makeRenderer(lib.window, lib.canvas);
    if (!lib.renderer) {
        err << "error: cannot draw in the window: " << SDL_GetError() << '\n';
        return s.fail(3);
    }
    if (TTF_Init() != 0) {
        err << "error: cannot start the text library: " << TTF_GetError() << '\n';
        return s.fail(3);
    }
    lib.ttf = true;

#if UMBRAL_THREADS
    s.prepare.join();
#endif
    for (const std::string& line : s.heldLog) err << "log: " << line << '\n';
    if (s.made) s.made->log().setSink([&err](const std::string& line) { err << "log: " << line << '\n'; });
    Renderer& renderer = s.renderer.emplace(lib.window, lib.renderer, options.dataDir, s.fontFile, lib.canvas);
    if (!renderer.error().empty()) {
        err << "error: " << printable(renderer.error(), kMaxMessageBytes)
            << " (give one with --font FILE or UMBRAL_FONT)\n";
        return s.fail(3);
    }
    if (!s.loadError.empty() || !s.made) {
        err << "error: " << s.loadError << '\n';
        return s.fail(1);
    }
    s.engine = &*s.made;
    if (wo.benchFrames > 0) {
        s.work.reserve(wo.benchFrames);
        s.cpu.reserve(wo.benchFrames);
    }
    s.freq = static_cast<double>(SDL_GetPerformanceFrequency());
    s.runStart = SDL_GetPerformanceCounter();
    s.last = s.runStart;
    return true;
}

bool Window::running() const { return !s_->status && s_->engine && s_->frame < s_->frames && !s_->quit; }

// Only a script's frames may run unpaced: live play keeps its 60 frames a second.
bool Window::paced() const { return !(s_->wo.unpaced && (s_->scripted || !s_->wo.events.empty())); }

uint64_t Window::frameStart() const { return s_->frameStart; }

// The frame's SDL events: the player's input, controllers coming and going, the window.
void Window::State::events() {
    Engine& engine = *this->engine;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) quit = true;
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) {
            SettingsValues v = engine.settings().values();
            v.fullScreen = !v.fullScreen;
            engine.settings().set(v);
            continue;
        }
        // Controllers come and go whatever plays.
        if (ev.type == SDL_CONTROLLERDEVICEADDED) pads.added(ev.cdevice.which);
        if (ev.type == SDL_CONTROLLERDEVICEREMOVED && pads.removed(ev.cdevice.which) && !scripted)
            controls.releaseAll(engine);
        if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !scripted)
            controls.releaseAll(engine);
        if (scripted) continue;  // a script plays alone, as it does headless
        int ww = 0, wh = 0;
        SDL_GetWindowSize(lib.window, &ww, &wh);
        const view::Letterbox box = view::letterbox(ww, wh);
        switch (ev.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                const Vec2 p =
                    view::windowToCanvas(box, static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
                if (ev.type == SDL_MOUSEBUTTONDOWN)
                    controls.pointerDown(engine, shown, Controls::kMouse, p);
                else
                    controls.pointerUp(engine, shown, Controls::kMouse, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP: {
                const Vec2 p = view::windowToCanvas(box, ev.tfinger.x * static_cast<float>(ww),
                                                    ev.tfinger.y * static_cast<float>(wh));
                const auto id = static_cast<int64_t>(ev.tfinger.fingerId);
                if (ev.type == SDL_FINGERDOWN)
                    controls.pointerDown(engine, shown, id, p);
                else
                    controls.pointerUp(engine, shown, id, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const std::string name = keyName(ev.key.keysym.sym);
                if (name.empty()) break;
                if (ev.key.repeat) {
                    // A held Tab or arrow keeps moving the focus; nothing else repeats.
                    if (ev.type == SDL_KEYDOWN) controls.keyRepeat(shown, name, (ev.key.keysym.mod & KMOD_SHIFT) != 0);
                    break;
                }
                if (ev.type == SDL_KEYDOWN)
                    controls.keyDown(engine, shown, name, (ev.key.keysym.mod & KMOD_SHIFT) != 0);
                else
                    controls.keyUp(engine, name);
                break;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (!pads.find(ev.cbutton.which)) break;
                if (ev.type == SDL_CONTROLLERBUTTONDOWN)
                    controls.padDown(engine, shown, padButton(ev.cbutton.button));
                else
                    controls.padUp(engine, padButton(ev.cbutton.button));
                break;
            case SDL_CONTROLLERAXISMOTION: {
                SDL_GameController* c = pads.find(ev.caxis.which);
                if (!c || (ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && ev.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY))
                    break;
                controls.padStick(engine, shown, axis(c, SDL_CONTROLLER_AXIS_LEFTX),
                                  axis(c, SDL_CONTROLLER_AXIS_LEFTY));
                break;
            }
            default:
                break;
        }
    }
}

bool Window::frame() {
    State& s = *s_;
    Engine& engine = *s.engine;
    Renderer& renderer = *s.renderer;
    const WindowOptions& wo = s.wo;
    const uint64_t frame = s.frame;
    const Uint64 start = s.frameStart = SDL_GetPerformanceCounter();
    const std::clock_t cpuStart = std::clock();
    std::string why;
    if (!s.eventPlayer->before(frame, engine, s.controls, s.shown, s.out, why)) {
        s.err << "error: " << printable(why, kMaxMessageBytes) << '\n';
        return s.fail(2);
    }
    s.events();

    const double real = static_cast<double>(start - s.last) / s.freq;
    if (wo.benchFrames > 0 && frame > 0) s.intervals.push_back(real * 1000.0);
    s.last = start;
    const double dt = s.fixedFrame || frame == 0 ? kFrame : std::clamp(real, 0.0, 0.25);
    if (const int status = s.script->playFrame(engine, frame, dt, s.out, s.err)) return s.fail(status);
    if (engine.activeSceneName() != s.preparedScene) {
        // A new scene: its pictures into the atlas before its first frame is drawn.
        s.preparedScene = engine.activeSceneName();
        renderer.preparePictures(view::picturesOf(engine));
    }
    view::build(engine, s.shown);
    s.controls.settle(engine, s.shown);
    s.controls.decorate(s.shown);
    if (const bool want = engine.settings().values().fullScreen; want != s.fullScreen) {
        SDL_SetWindowFullscreen(s.lib.window, want ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        s.fullScreen = want;
    }
    if (s.audio) s.audio->sync(engine);
    renderer.show(s.shown);
    // Without threads the scene's pictures not drawn yet are decoded a few at a time, after
    // the frame is shown and before a later one needs them.
    renderer.decodeAhead(kDecodeAheadMs);
    if (!s.audio) s.audio.emplace(s.options.dataDir);
    if (!s.padsLooked) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        s.padsLooked = true;
    }
    if (s.shotFrames.count(frame)) {
        if (!renderer.screenshot(s.shotName(frame), why)) {
            s.err << "error: "
                  << printable(s.shotName(frame) + ": cannot write the screenshot: " + why, kMaxMessageBytes) << '\n';
            return s.fail(1);
        }
    }
    if (wo.benchFrames > 0 && frame == 0) {
        // The wall clock, so that a launcher can subtract the moment it started the process.
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        s.firstShown = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
#ifdef __EMSCRIPTEN__
        // The page's memory only grows: its size now is its peak, in pages of 64 KiB.
        s.firstPeakKiB = static_cast<long>(__builtin_wasm_memory_size(0) * 64);
#else
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        s.firstPeakKiB = usage.ru_maxrss;
#endif
    }
    if (wo.benchFrames > 0) {
        s.work.push_back(static_cast<double>(SDL_GetPerformanceCounter() - start) / s.freq * 1000.0);
        s.cpu.push_back(static_cast<double>(std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
        const Renderer::Stats& st = renderer.stats();
        s.draws.push_back(st.draws + st.fills);
        s.changes.push_back(st.textureChanges);
    }
#if !UMBRAL_THREADS
    // The work a worker would do, once the frame is shown: the browser puts it on the screen
    // when this returns, so it waits for none of this. Timed on its own.
    const uint64_t madeFrom = SDL_GetPerformanceCounter();
    if (s.audio) s.audio->make(kMakingMs);
    if (wo.benchFrames > 0)
        s.between.push_back(static_cast<double>(SDL_GetPerformanceCounter() - madeFrom) / s.freq * 1000.0);
#endif
    ++s.frame;
    return true;
}

int Window::end() {
    State& s = *s_;
    if (s.status) return *s.status;
    s.status = 0;
    if (!s.engine) return 0;
    Engine& engine = *s.engine;
    Renderer& renderer = *s.renderer;
    const WindowOptions& wo = s.wo;
    std::ostream& out = s.out;
    if (!wo.screenshot.empty() && s.shotFrames.empty()) {
        std::string why;
        if (!renderer.screenshot(wo.screenshot, why)) {
            s.err << "error: " << printable(wo.screenshot + ": cannot write the screenshot: " + why, kMaxMessageBytes)
                  << '\n';
            s.status = 1;
        }
    }
    if (!finishSaves(engine) && *s.status == 0) s.status = 5;
    if (s.options.dumpState) out << dumpState(engine).dump() << '\n';
    if (wo.benchFrames > 0) {
        out << "bench: first frame shown at " << s.firstShown << " ns since the epoch, peak memory then "
            << s.firstPeakKiB << " KiB\n";
        printBench(out, s.work, s.cpu, s.intervals,
                   static_cast<double>(SDL_GetPerformanceCounter() - s.runStart) / s.freq);
        if (!s.between.empty())
            out << "bench: music made after the frame ms: p50 " << percentile(s.between, 50) << ", p90 "
                << percentile(s.between, 90) << ", p99 " << percentile(s.between, 99) << ", max "
                << percentile(s.between, 100) << '\n';
        const Renderer::Stats& st = renderer.stats();
        out << "bench: draws per frame p50 " << percentile(s.draws, 50) << ", p99 " << percentile(s.draws, 99)
            << "; texture changes per frame p50 " << percentile(s.changes, 50) << ", p99 " << percentile(s.changes, 99)
            << "; atlas pages " << st.atlasPages << ", pictures outside it " << st.loose << '\n';
    }
    return *s.status;
}

}  // namespace umbral
