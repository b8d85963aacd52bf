#include "Settings.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Log.h"
#include "Storage.h"

namespace umbral {

namespace {

using nlohmann::json;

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

float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

}  // namespace

const SettingsValues& Settings::values() const {
    if (!loaded_) load();
    return values_;
}

void Settings::load() const {
    loaded_ = true;
    values_ = {};
    if (!storage_.exists(kFile)) return;
    const auto text = storage_.read(kFile);
    if (!text) {
        log_.write(std::string(kFile) + ": cannot be read; using the default settings");
        return;
    }
    if (text->size() > kMaxFileBytes) {
        log_.write(std::string(kFile) + ": larger than " + std::to_string(kMaxFileBytes) +
                   " bytes; using the default settings");
        return;
    }
    std::string problems;
    values_ = parse(*text, problems);
    if (!problems.empty()) log_.write(problems);
}

bool Settings::set(const SettingsValues& v) {
    if (!loaded_) load();  // the file's unreadable parts are reported once, before they are replaced
    values_ = v;
    values_.musicVolume = clampVolume(v.musicVolume);
    values_.effectsVolume = clampVolume(v.effectsVolume);
    const WriteResult r = storage_.writeAtomic(kFile, serialise(values_));
    if (!r) log_.write(std::string(kFile) + ": the settings were not saved: " + r.error);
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
    const std::string file = kFile;
    json j;
    try {
        j = json::parse(text);
    } catch (const json::parse_error& e) {
        problems = file + ": byte " + std::to_string(e.byte) + ": not JSON; using the default settings";
        return v;
    }
    if (!j.is_object()) {
        problems = file + ": not a JSON object; using the default settings";
        return v;
    }
    auto complain = [&](const std::string& key, const char* want) {
        if (!problems.empty()) problems += "; ";
        problems += file + ": \"" + key + "\": expected " + want + "; using the default";
    };
    for (const auto& [key, value] : j.items()) {
        if (key == "musicVolume" || key == "effectsVolume") {
            if (!value.is_number()) {
                complain(key, "a number from 0 to 1");
                continue;
            }
            (key == "musicVolume" ? v.musicVolume : v.effectsVolume) = clampVolume(value.get<float>());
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
