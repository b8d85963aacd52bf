// Keyboard state for a frame: keys held, and keys that went down or up during it.
// Key names are lower case: letters "a".."z", digits "0".."9", "left", "right", "up", "down",
// "space", "return", "escape".
#pragma once

#include <set>
#include <string>

namespace umbral {

class Input {
public:
    [[nodiscard]] bool key(const std::string& name) const { return held_.count(name) != 0; }
    [[nodiscard]] bool keyDown(const std::string& name) const { return down_.count(name) != 0; }
    [[nodiscard]] bool keyUp(const std::string& name) const { return up_.count(name) != 0; }

    /// Front ends and the input script feed these.
    void press(const std::string& name) {
        if (held_.insert(name).second) down_.insert(name);
    }
    void release(const std::string& name) {
        if (held_.erase(name)) up_.insert(name);
    }
    /// Called by the engine at the end of every frame.
    void endFrame() {
        if (!down_.empty()) down_.clear();
        if (!up_.empty()) up_.clear();
    }

private:
    std::set<std::string, std::less<>> held_, down_, up_;
};

}  // namespace umbral
