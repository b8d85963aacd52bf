// The player's settings: music and effects volume, text size, the frame-rate overlay, full
// screen on the desktop, and how conversations type out (text speed, a tap finishing the
// line). They live in "Settings.json" in the persistent data folder, beside the save and never
// inside it, and are read the first time they are asked for. A missing file gives the
// defaults; a damaged or odd one (not JSON, a pipe, a folder, a volume out of range) gives the
// defaults for what cannot be read, clamps what is out of range, says so in one log line
// naming the file, and is only replaced when the player changes something. Every change is
// written at once with the storage's atomic write.
//
// The model is the same with or without a window: the headless game keeps and writes it, the
// window applies it (volumes, full screen, text size, the overlay).
#pragma once

#include <string>

namespace umbral {

class Storage;
class Log;

enum class TextSize { Small, Normal, Large };
/// How fast a conversation types its sentences: half, as written, three times, all at once.
enum class TextSpeed { Slow, Normal, Fast, Instant };

struct SettingsValues {
    float musicVolume = 0.8f;  // 0..1
    float effectsVolume = 1.0f;
    TextSize textSize = TextSize::Normal;
    bool showFps = false;
    bool fullScreen = false;
    TextSpeed textSpeed = TextSpeed::Normal;
    bool tapFinishesLine = false;  // a tap while a line types shows it whole, the next one goes on
    bool operator==(const SettingsValues&) const = default;
};

class Settings {
public:
    static constexpr const char* kFile = "Settings.json";
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    Settings(Storage& storage, Log& log) : storage_(storage), log_(log) {}

    [[nodiscard]] const SettingsValues& values() const;
    /// Replaces the values (clamped) and writes the file; false when the write failed (the old
    /// file stays as it was, the new values still apply to this run).
    bool set(const SettingsValues& v);

    /// The overlay shows when the setting asks for it or the command line did (`--fps`, not saved).
    [[nodiscard]] bool fpsShown() const { return fpsForced_ || values().showFps; }
    void forceFps(bool on) { fpsForced_ = on; }

    /// The text size as a factor on label font sizes.
    [[nodiscard]] float textScale() const;

    /// Reads values from the file's text; what cannot be read keeps its default and is
    /// described in `problems` ("Settings.json: ...").
    static SettingsValues parse(const std::string& text, std::string& problems);
    static std::string serialise(const SettingsValues& v);

private:
    void load() const;

    Storage& storage_;
    Log& log_;
    mutable bool loaded_ = false;
    mutable SettingsValues values_;
    bool fpsForced_ = false;
};

}  // namespace umbral
