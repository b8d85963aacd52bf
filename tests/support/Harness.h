// Test helpers: a game on a scene given as text, a temporary folder, and the headless runner
// in-process. Header-only; every test program includes it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "Engine.h"
#include "Registry.h"
#include "SaveWriter.h"
#include "game/ClassList.h"
#include "runner/HeadlessRunner.h"

namespace umbral::test {

/// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "umbral-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const std::string& path() const { return path_; }
    /// Writes a file under the folder (making subfolders) and returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        const auto p = std::filesystem::path(path_) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

private:
    std::string path_;
};

/// The shipped data folder of the source tree.
inline std::string sourceData() { return std::string(UMBRAL_SOURCE_DIR) + "/data"; }
/// The scenes that only tests play (Demo_*); they include the shipped pieces of data/pieces.
inline std::string fixtureScenes() { return std::string(UMBRAL_SOURCE_DIR) + "/tests/scenes"; }

/// A game with every registered class (plus `extra` ones) on one scene given as JSON text.
class TestGame {
public:
    explicit TestGame(const std::string& sceneJson, uint64_t seed = 0, const std::function<void(Registry&)>& extra = {},
                      std::string dataDir = sourceData()) {
        registerAllClasses(registry_);
        if (extra) extra(registry_);
        EngineOptions o;
        o.dataDir = std::move(dataDir);
        o.saveDir = save_.path();
        o.seed = seed;
        o.sceneDirs = {fixtureScenes()};
        engine_ = std::make_unique<Engine>(registry_, o);
        if (!sceneJson.empty()) engine_->loadSceneText("Test", sceneJson, "test scene");
    }

    Engine& engine() { return *engine_; }
    const std::string& saveDir() const { return save_.path(); }

    /// Runs n frames of 1/60 s; the saves they made are on disk when it returns.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine_->runFrame(1.0 / 60.0);
        engine_->saveWriter().drain();
    }
    ObjectRef find(const std::string& path) const { return engine_->findByPath(path); }
    template <class T>
    T* get(const std::string& path) const {
        SceneObject* o = find(path).get();
        return o ? o->getComponent<T>() : nullptr;
    }
    bool press(const std::string& path) { return engine_->pointerPress(find(path)); }
    bool release(const std::string& path) { return engine_->pointerRelease(find(path)); }
    bool click(const std::string& path) { return engine_->pointerClick(find(path)); }
    /// press, release and click, as one tap of a finger.
    void tap(const std::string& path) {
        press(path);
        release(path);
        click(path);
    }
    /// Calls a registered method by name on the first component of `path` that has it.
    void call(const std::string& path, const std::string& method, const std::string& arg = {}) {
        SceneObject* o = find(path).get();
        ASSERT_NE(o, nullptr) << path;
        for (const auto& c : o->components())
            if (const MethodInfo* m = c->classInfo().findMethod(method)) {
                engine_->callMethod(*c, *m, arg);
                engine_->saveWriter().drain();
                return;
            }
        FAIL() << "no method " << method << " on " << path;
    }
    [[nodiscard]] const std::vector<std::string>& log() const { return engine_->log().lines(); }

private:
    TempDir save_;
    Registry registry_;
    std::unique_ptr<Engine> engine_;
};

/// What one headless run printed.
struct RunResult {
    int code = 0;
    std::string out;
    std::string err;
};

inline RunResult runHeadless(RunOptions o) {
    if (o.sceneDirs.empty()) o.sceneDirs = {fixtureScenes()};
    std::ostringstream out, err;
    RunResult r;
    r.code = umbral::runHeadless(o, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace umbral::test
