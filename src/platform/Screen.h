// Screen settings that scripts ask for; the front end reads them.
#pragma once

namespace umbral {

struct Screen {
    int width = 800;
    int height = 400;
    bool fullScreen = false;
    int targetFrameRate = 60;

    void setResolution(int w, int h, bool full) {
        width = w;
        height = h;
        fullScreen = full;
    }
};

}  // namespace umbral
