// An animation controller driven by named boolean flags. Scripts set and read flags; the
// scene data decides what each flag shows (the front end plays that).
#pragma once

#include <map>
#include <string>

#include "ClassInfo.h"
#include "Component.h"

namespace umbral {

class AnimationController : public Component {
public:
    static ClassInfo describe();

    /// Flags and their values; a flag never set reads false.
    std::map<std::string, bool> flags;

    void setBool(const std::string& flag, bool value) { flags[flag] = value; }
    [[nodiscard]] bool getBool(const std::string& flag) const {
        auto it = flags.find(flag);
        return it != flags.end() && it->second;
    }
};

}  // namespace umbral
