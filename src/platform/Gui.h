// Immediate-mode interface drawing: components call these from onGui(); the engine keeps the
// frame's commands and the front end draws them over everything else.
#pragma once

#include <string>
#include <vector>

#include "Math.h"

namespace umbral {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct GuiLabel {
    float x, y, w, h;  // screen pixels, origin at the top left
    std::string text;  // UTF-8
    int fontSize;
    TextAlign align;
    Color color;
};

class Gui {
public:
    void label(float x, float y, float w, float h, std::string text, int fontSize, TextAlign align, Color color) {
        labels_.push_back({x, y, w, h, std::move(text), fontSize, align, color});
    }
    [[nodiscard]] const std::vector<GuiLabel>& labels() const { return labels_; }
    void clear() { labels_.clear(); }

private:
    std::vector<GuiLabel> labels_;
};

}  // namespace umbral
