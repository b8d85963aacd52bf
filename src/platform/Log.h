// The diagnostic log: lines that scripts and the engine write, kept in order for the run's
// state dump and echoed to an optional sink (the front end prints them to standard error).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Untrusted.h"

namespace umbral {

class Log {
public:
    /// Lines kept; older ones are dropped (and counted) past this many.
    static constexpr std::size_t kMaxLines = 10000;
    /// Longer lines are cut.
    static constexpr std::size_t kMaxLineBytes = 2000;

    /// Control characters and bytes that are not UTF-8 go in as \xNN: lines often quote names
    /// from scene data or input scripts, and they end up on a terminal.
    void write(const std::string& text) {
        std::string line = printable(text, kMaxLineBytes);
        if (sink_) sink_(line);
        if (lines_.size() == kMaxLines) {
            lines_.erase(lines_.begin());
            ++dropped_;
        }
        lines_.push_back(std::move(line));
    }
    [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }
    [[nodiscard]] std::size_t dropped() const { return dropped_; }
    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

private:
    std::vector<std::string> lines_;
    std::size_t dropped_ = 0;
    std::function<void(const std::string&)> sink_;
};

}  // namespace umbral
