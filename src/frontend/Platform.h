// The few things the front end asks of the system it runs on. Platform.cpp holds what SDL
// gives on every system; Desktop.cpp what only a desktop has (finding a font through
// fontconfig), Browser.cpp what a browser has instead (the font packed with the data, and
// its own loop in place of PacedLoop.cpp's). An Android build swaps Desktop.cpp for a file
// that names the font shipped in the app's assets.
#pragma once

#include <string>

#include "Web.h"

namespace umbral::platform {

/// SDL's per-user folder for the game's files (made if missing), or "" when there is none.
std::string preferencePath();

/// A TrueType font with every Spanish and Portuguese letter: `wanted` when set, else the
/// UMBRAL_FONT environment setting, else the system's. "" when none is found.
std::string fontFile(const std::string& wanted);

/// Opens accepted web addresses in the system browser.
class SdlWebOpener : public WebOpener {
public:
    bool open(const std::string& url) override;
};

}  // namespace umbral::platform
