#include "Settings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Storage.h"
#include "Untrusted.h"

namespace umbral {

namespace {

using nlohmann::json;

// These words must match the ones parse accepts, or a saved size would come back as the default
// with a complaint.
const char* sizeName(TextSize s) {
    switch (s) {
        case TextSize::Small:
            return "small";
        case TextSize::Large:
            return "large";
        default:
            return "normal";
    }
}

const char* speedName(TextSpeed s) {
    switch (s) {
        case TextSpeed::Slow:
            return "slow";
        case TextSpeed::Fast:
            return "fast";
        case TextSpeed::Instant:
            return "instant";
        default:
            return "normal";
    }
}

// A value the program made itself (the panel's steps); the file's values are checked apart.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// A line about the file: "Settings.json: " and what. Built in steps, as g++ 12 takes the same
// sum written as one expression for an overrun of the first string.
std::string about(const std::string& what) {
    std::string line = Settings::kFile;
    line += ": ";
    line += what;
    return line;
}

}  // namespace

const SettingsValues& Settings::values() const {
    if (!loaded_) load();
    return values_;
}

void Settings::load() const {
    loaded_ = true;
    values_ = {};
    // Half-written files of settings writes that were killed; another game's own stay.
    storage_.removeTemporaries(kFile);
    const FileBytes file = storage_.readFile(kFile, kMaxFileBytes);
    if (file.missing) return;
    if (!file.bytes) {
        log_.write(about("cannot be read (" + file.error + "); using the default settings"));
        return;
    }
    std::string problems;
    values_ = parse(*file.bytes, problems);
    if (!problems.empty()) log_.write(problems);
}

bool Settings::set(const SettingsValues& v) {
    if (!loaded_) load();  // the file's unreadable parts are reported once, before they are replaced
    values_ = v;
    values_.musicVolume = clampVolume(v.musicVolume);
    values_.effectsVolume = clampVolume(v.effectsVolume);
    const WriteResult r = storage_.writeAtomic(kFile, serialise(values_));
    if (!r) log_.write(about("the settings were not saved: " + r.error));
    return r.ok;
}

float Settings::textScale() const {
    switch (values().textSize) {
        case TextSize::Small:
            return 0.85f;
        case TextSize::Large:
            return 1.2f;
        default:
            return 1.0f;
    }
}

SettingsValues Settings::parse(const std::string& text, std::string& problems) {
    SettingsValues v;
    json j;
    try {
        // Any failure of the text, a number too large to hold included, is the file's.
        j = parseJson(text, kMaxJsonDepth);
    } catch (const JsonTextError& e) {
        problems = about("cannot be read: " + std::string(e.what()) + "; using the default settings");
        return v;
    }
    if (!j.is_object()) {
        problems = about("not a JSON object; using the default settings");
        return v;
    }
    auto note = [&](const std::string& what) {
        if (!problems.empty()) problems += "; ";
        problems += about(what);
    };
    auto complain = [&](const std::string& key, const char* want) {
        note("\"" + key + "\": expected " + want + "; using the default");
    };
    // A volume as the file gives it, read as a double so that no value is out of range of the
    // type it is read into; what lies outside 0..1 is taken to the nearer end and said.
    auto volume = [&](const std::string& key, const json& value, float& into) {
        if (!value.is_number()) return complain(key, "a number from 0 to 1");
        const double d = value.get<double>();
        const double kept = std::clamp(d, 0.0, 1.0);
        if (kept != d)
            note("\"" + key + "\": " + brief(value, 40) + " is outside 0 to 1; using " + (kept == 0.0 ? "0" : "1"));
        into = static_cast<float>(kept);
    };
    for (const auto& [key, value] : j.items()) {
        if (key == "musicVolume") {
            volume(key, value, v.musicVolume);
        } else if (key == "effectsVolume") {
            volume(key, value, v.effectsVolume);
        } else if (key == "textSize") {
            const std::string s = value.is_string() ? value.get<std::string>() : "";
            if (s == "small")
                v.textSize = TextSize::Small;
            else if (s == "normal")
                v.textSize = TextSize::Normal;
            else if (s == "large")
                v.textSize = TextSize::Large;
            else
                complain(key, "\"small\", \"normal\" or \"large\"");
        } else if (key == "textSpeed") {
            const std::string s = value.is_string() ? value.get<std::string>() : "";
            if (s == "slow")
                v.textSpeed = TextSpeed::Slow;
            else if (s == "normal")
                v.textSpeed = TextSpeed::Normal;
            else if (s == "fast")
                v.textSpeed = TextSpeed::Fast;
            else if (s == "instant")
                v.textSpeed = TextSpeed::Instant;
            else
                complain(key, "\"slow\", \"normal\", \"fast\" or \"instant\"");
        } else if (key == "showFps" || key == "fullScreen" || key == "tapFinishesLine") {
            if (!value.is_boolean()) {
                complain(key, "true or false");
                continue;
            }
            (key == "showFps" ? v.showFps : key == "fullScreen" ? v.fullScreen : v.tapFinishesLine) = value.get<bool>();
        }
        // Keys from a later version of the game are left alone.
    }
    return v;
}

std::string Settings::serialise(const SettingsValues& v) {
    // Volumes in whole percent, so the file reads as the panel shows them.
    auto pct = [](float f) { return std::round(static_cast<double>(f) * 100.0) / 100.0; };
    json j = {{"musicVolume", pct(v.musicVolume)},   {"effectsVolume", pct(v.effectsVolume)},
              {"textSize", sizeName(v.textSize)},    {"showFps", v.showFps},
              {"fullScreen", v.fullScreen},          {"textSpeed", speedName(v.textSpeed)},
              {"tapFinishesLine", v.tapFinishesLine}};
    return j.dump(2) + "\n";
}

}  // namespace umbral
