// The engine: scene objects and their components, the frame loop, delayed calls and timed
// routines, physics, and the platform parts that scripts use. One Engine is one running game;
// everything "class-wide" lives in it, so two engines in one process never meet.
//
// Index
//   Frame loop ............ runFrame() and the order of its phases (docs/engine.md)
//   Scenes ................ loadScene(), activeSceneName(), loadSceneNow()
//   Objects ............... createObject(), addComponent(), instantiate(), destroy(),
//                           keepAcrossLoads(), findWithTag(), findByPath(), findFirst<T>()
//   Scheduling ............ schedule(), startRoutine(), stopRoutines()  (also on Component)
//   Input ................. input(), pointerPress/Release/Click()
//   Platform parts ........ time(), random(), storage(), log(), screen(), settings(), gui(), physics(),
//                           openUrl(), review(), saveTransfer()
//   Class-wide state ...... instance<T>(), classWide<T, V>()
//
// The frame, in order (Time::kStep = 0.02 s, at most Time::kMaxStepsPerFrame steps a frame):
//   1. input of this frame is applied (buttons run their bindings at once)
//   2. pending starts
//   3. game time advances by the frame's duration × the time scale
//   4. physics steps due: each runs onStep on every live component, moves bodies, then
//      delivers the trigger events it collected (pending starts run before each step)
//   5. pending starts, then onFrame on every live component, in scene order
//   6. delayed calls that are due, earliest first, first scheduled first on ties
//   7. timed routines whose wait is over
//   8. onLateFrame on every live component, in scene order (the camera follow)
//   9. onGui
//  10. end of frame: destructions that are due, then a requested scene load
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CallQueue.h"
#include "Catalogs.h"
#include "Component.h"
#include "ComponentPool.h"
#include "Gui.h"
#include "Handle.h"
#include "Input.h"
#include "Log.h"
#include "Physics.h"
#include "Random.h"
#include "Registry.h"
#include "Review.h"
#include "Routine.h"
#include "SaveTransfer.h"
#include "SceneObject.h"
#include "Screen.h"
#include "Settings.h"
#include "Storage.h"
#include "Time.h"
#include "Web.h"

namespace umbral {

class SaveWriter;
namespace internal {
struct SceneRecords;
class PieceFiles;
}  // namespace internal

/// Bad scene data: the message names the file and the place in it (a NUL quoted from the file
/// written as \x00, so that the message goes on past it).
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& what) : std::runtime_error(withNulEscaped(what)) {}
};

struct EngineOptions {
    std::string dataDir = "data";  // scene files: <dataDir>/scenes/<name>.json; pieces: <dataDir>/pieces
    std::string saveDir;           // the persistent data folder
    uint64_t seed = 0;
    std::vector<std::string> sceneDirs;  // further folders of scene files, looked in first (test fixtures)
};

class Engine {
public:
    Engine(const Registry& registry, EngineOptions options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- Frame loop --------------------------------------------------------------------------
    /// Runs one frame that lasted `unscaledDelta` real seconds.
    void runFrame(double unscaledDelta);
    /// Set when a scene load failed: the game cannot go on (the runner reports it).
    [[nodiscard]] const std::optional<std::string>& fatalError() const { return fatal_; }

    // --- Scenes ------------------------------------------------------------------------------
    /// Asks for a scene by name; it replaces the current one at the end of this frame, after
    /// every handler still running (the last request of a frame wins).
    void loadScene(const std::string& name);
    /// Loads a scene at once (start-up and tests); throws LoadError.
    void loadSceneNow(const std::string& name);
    /// Loads the first scene of a run at once. A scene that names "survivorsFrom" gets what the
    /// game carries into it from that scene (the game state, the loading screen): that scene is
    /// built first, without a frame, and only its survivors stay. Throws LoadError.
    void startScene(const std::string& name);
    /// Loads scene data given as text at once, under a name (tests and tools); throws LoadError.
    void loadSceneText(const std::string& name, const std::string& json, const std::string& fileLabel);
    /// The scene as a load binds it, as JSON (`--resolve-scene`): every object once its pieces
    /// and mounts are in, each component with all its fields as bound. A build that is thrown
    /// away checks it, after what it names in "survivorsFrom" as startScene() would. Throws LoadError.
    [[nodiscard]] nlohmann::json resolvedScene(const std::string& name);
    [[nodiscard]] const std::string& activeSceneName() const { return scene_; }
    /// True for a name that may be looked up in the data folder (no separators, no "..").
    [[nodiscard]] static bool isValidSceneName(const std::string& name);
    [[nodiscard]] std::string scenePath(const std::string& name) const;

    // --- Objects -----------------------------------------------------------------------------
    /// A new, active, empty object in the current scene.
    ObjectRef createObject(std::string name, ObjectRef parent = {});
    /// Adds a component of a registered class; its onCreate runs at once if the object is active.
    Component& addComponent(ObjectRef object, const ClassInfo& cls);
    template <class T>
    T& addComponent(ObjectRef object) {
        const ClassInfo* cls = registry_.find(typeid(T));
        if (!cls) throw std::logic_error("component class not registered");
        return static_cast<T&>(addComponent(object, *cls));
    }
    /// A copy of `original` and everything under it (registered fields only; references
    /// into the copied tree point into the copy) at a world position, under `parent`.
    ObjectRef instantiate(ObjectRef original, Vec3 position, ObjectRef parent = {});
    /// Destroys the object and its children at the end of the frame (or after `delay` game
    /// seconds). Its pending delayed calls and routines go with it.
    void destroy(ObjectRef object, double delay = 0.0);
    /// The object's whole hierarchy survives scene loads.
    void keepAcrossLoads(ObjectRef object);
    /// The first active object with this tag, in scene order.
    [[nodiscard]] ObjectRef findWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<ObjectRef> findAllWithTag(std::string_view tag) const;
    /// The object at a path of names ("Canvas/Panel/Button"), active or not.
    [[nodiscard]] ObjectRef findByPath(std::string_view path) const;
    /// The first component of type T on an active object, in scene order.
    template <class T>
    [[nodiscard]] T* findFirst() const {
        for (Component* c : sceneOrder())
            if (auto* t = dynamic_cast<T*>(c); t && c->object().activeInHierarchy()) return t;
        return nullptr;
    }
    /// Every component of the scene (not templates), in scene order: depth first, roots in order.
    [[nodiscard]] const std::vector<Component*>& sceneOrder() const;
    [[nodiscard]] const std::vector<ObjectRef>& roots() const {
        dropStaleRoots();
        return roots_;
    }
    /// The scene's templates: objects kept aside to be cloned, never run.
    [[nodiscard]] const std::vector<ObjectRef>& templates() const {
        dropStaleRoots();
        return templates_;
    }
    [[nodiscard]] SceneObject* object(const ObjectRef& ref) const;
    [[nodiscard]] size_t objectCount() const { return liveObjects_; }

    // --- Scheduling --------------------------------------------------------------------------
    /// A delayed (interval < 0) or repeating call of a registered method; an unknown name is
    /// logged and ignored.
    void schedule(const Component& c, std::string_view method, double delay, double interval = -1.0);
    void startRoutine(const Component& c, Routine routine);
    void stopRoutines(const Component& c);
    /// Delayed and repeating calls still to run (those of destroyed objects not counted).
    [[nodiscard]] size_t pendingCalls() const { return calls_.size() - staleTimers_; }
    [[nodiscard]] size_t runningRoutines() const { return routines_.size(); }
    /// Runs a registered method now (buttons, the input script); routes exceptions to the log.
    void callMethod(Component& c, const MethodInfo& m, const std::string& arg);

    // --- Input -------------------------------------------------------------------------------
    [[nodiscard]] Input& input() { return input_; }
    /// Pointer down, up and click on an object's button; false if it has no live button.
    bool pointerPress(ObjectRef object);
    bool pointerRelease(ObjectRef object);
    bool pointerClick(ObjectRef object);

    // --- Platform parts ----------------------------------------------------------------------
    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] const Time& time() const { return time_; }
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] Storage& storage() { return storage_; }
    /// Durable writes off the game thread (the save file); drained when the engine ends.
    [[nodiscard]] SaveWriter& saveWriter() { return *saveWriter_; }
    [[nodiscard]] Log& log() { return log_; }
    [[nodiscard]] const Log& log() const { return log_; }
    /// The translators' catalogs under the data folder, each read the first time a scene needs it.
    [[nodiscard]] Catalogs& catalogs() { return catalogs_; }
    [[nodiscard]] Screen& screen() { return screen_; }
    /// The player's settings, read from the save folder the first time they are asked for.
    [[nodiscard]] Settings& settings() { return settings_; }
    [[nodiscard]] const Settings& settings() const { return settings_; }
    [[nodiscard]] Gui& gui() { return gui_; }
    [[nodiscard]] Physics& physics() { return *physics_; }
    [[nodiscard]] const Registry& registry() const { return registry_; }
    [[nodiscard]] const EngineOptions& options() const { return options_; }
    /// Opens an http or https address in the browser; anything else is refused and logged.
    bool openUrl(const std::string& url);
    void setWebOpener(std::unique_ptr<WebOpener> opener) { web_ = std::move(opener); }
    [[nodiscard]] const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    [[nodiscard]] ReviewService& review() { return *review_; }
    void setReviewService(std::unique_ptr<ReviewService> service) { review_ = std::move(service); }
    /// Export and import of a save by the player (default: a file in the save folder).
    [[nodiscard]] SaveTransfer& saveTransfer() { return *saveTransfer_; }
    void setSaveTransfer(std::unique_ptr<SaveTransfer> transfer) { saveTransfer_ = std::move(transfer); }

    // --- Class-wide state --------------------------------------------------------------------
    /// A value shared by every instance of class T in this engine (default-made on first use).
    template <class T, class V>
    V& classWide() {
        auto& slot = classWide_[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = V{};
        return std::any_cast<V&>(slot);
    }
    /// The single live instance of T ("the first instance becomes the instance").
    template <class T>
    Ref<T>& instance() {
        return classWide<T, Ref<T>>();
    }

private:
    friend class SceneObject;
    friend class SceneBuilder;
    friend class Component;
    friend Component* resolveComponent(const ObjectRef&, uint16_t);

    // Delayed calls and waits fall due a hair early rather than a frame late when the sums of
    // frame durations round below the exact due time.
    static constexpr double kDueSlack = 1e-6;

    struct Slot {
        std::unique_ptr<SceneObject> object;
        uint32_t generation = 1;
    };
    struct RoutineEntry {
        Routine::Handle handle;
        ObjectRef object;
        uint16_t slot;
        double due = 0.0;
        uint64_t lastFrame = 0;
        bool cancelled = false;
        bool running = false;
    };

    SceneObject* newObject(std::string name);
    std::unique_ptr<Component> makeComponent(const ClassInfo& cls);
    void attach(SceneObject& obj, ObjectRef parent);
    ObjectRef copyTree(const SceneObject& original, ObjectRef parent, std::map<uint32_t, ObjectRef>& map);
    void detach(SceneObject& obj);
    void dropStaleRoots() const;
    void refreshActive(SceneObject& obj, bool parentActive);
    void createComponents(SceneObject& obj);
    // Most frames have nothing to do here: the check stays inline, the work out of line.
    void runStarts() {
        if (!pendingStarts_.empty()) runStartsNow();
    }
    void runStartsNow();
    // Calls `f` on every live component in scene order, over the order as it stood when the
    // pass began (a component added meanwhile waits for the next pass).
    enum Pass { kStepPass, kFramePass, kLateFramePass, kGuiPass, kPasses };
    template <class F>
    void forEachLive(Pass pass, const char* event, F&& f);
    void runStep();
    void deliver(const std::vector<TriggerEvent>& events);
    void runTimers() {
        if (calls_.anyDue(time_.now_ + kDueSlack)) runTimersNow();
    }
    void runTimersNow();
    void pushCall(SceneObject& o, uint16_t slot, const MethodInfo* m, double due, double interval);
    [[nodiscard]] SceneObject* liveObject(uint32_t index, uint32_t generation) const {
        const Slot& s = slots_[index];
        return s.generation == generation ? s.object.get() : nullptr;
    }
    void compactTimers();
    void runRoutines() {
        if (!routines_.empty()) runRoutinesNow();
    }
    void runRoutinesNow();
    void resume(RoutineEntry& r);
    // Frees a routine that ended or was stopped (false while it still runs or may go on).
    static bool dropEnded(RoutineEntry& r);
    void endFrame();
    void destroyAndLoad();
    void destroyNow(SceneObject& obj);
    void performLoad(const std::string& name);
    void buildScene(const std::string& name, const std::string& text, const std::string& fileLabel);
    // Scene text read into records with its pieces and mounts resolved: what every build binds.
    void prepareScene(internal::SceneRecords& doc, const std::string& text, const std::string& fileLabel,
                      size_t* objectCount);
    void loadSurvivorsFor(const std::string& name, const std::string& path, const std::string& text);
    void sceneChanged() { orderDirty_ = true; }
    void reportError(const Component& c, const char* event, const std::exception& e);
    template <class F>
    void guarded(Component& c, const char* event, F&& f);

    const Registry& registry_;
    EngineOptions options_;
    // The piece files, each read once a run: every scene that includes them shares the parse.
    std::unique_ptr<internal::PieceFiles> pieceFiles_;
    // Before the objects: every component goes back to it before it goes.
    ComponentPool componentPool_;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t liveObjects_ = 0;
    // Destroyed roots and templates leave their (stale) handles here until they are the larger
    // part or the list is read from outside, so unloading a scene costs no shift per object.
    mutable std::vector<ObjectRef> roots_;
    mutable std::vector<ObjectRef> templates_;
    mutable size_t staleRoots_ = 0;
    mutable std::vector<Component*> order_;
    // For each pass, in scene order, the components whose class has that event: a pass reads
    // one array from start to end, and of each component only its first line to skip it.
    struct Handler {
        Component* component;
    };
    mutable std::vector<Handler> handlers_[kPasses];
    mutable bool orderDirty_ = true;
    // While a pass walks handlers_, a rebuild leaves the walked arrays here until it ends.
    int passDepth_ = 0;
    mutable std::vector<std::vector<Handler>> retiredHandlers_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<ObjectRef> toDestroy_;
    // Calls of destroyed objects stay in the queue until they fall due or until they are the
    // larger part of it, when it is compacted.
    CallQueue calls_;
    size_t staleTimers_ = 0;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::string scene_;
    std::optional<std::string> requestedScene_;
    std::optional<std::string> fatal_;
    std::map<std::type_index, std::any> classWide_;
    std::vector<std::string> openedUrls_;

    Time time_;
    Input input_;
    Random random_;
    Storage storage_;
    std::unique_ptr<SaveWriter> saveWriter_;  // after storage_: it writes through it to the end
    Log log_;
    Catalogs catalogs_{options_.dataDir};
    Settings settings_{storage_, log_};
    Screen screen_;
    Gui gui_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<WebOpener> web_;
    std::unique_ptr<ReviewService> review_;
    std::unique_ptr<SaveTransfer> saveTransfer_;  // after storage_: the default one reads the save folder
};

/// Shorthand for scripts: the engine's log.
inline void logLine(Engine& e, std::string line) { e.log().write(std::move(line)); }

}  // namespace umbral
