// The few things the front end asks of the system it runs on. Platform.cpp holds what SDL
// gives on every system; Desktop.cpp what only a desktop has (finding a font through
// fontconfig), Browser.cpp what a browser has instead (the font packed with the data, and
// its own loop in place of PacedLoop.cpp's). An Android build swaps Desktop.cpp for a file
// that names the font shipped in the app's assets.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SaveTransfer.h"
#include "Storage.h"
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

/// Where web links go: the system browser on a desktop, a new tab in a browser.
std::unique_ptr<WebOpener> webOpener();
/// How the player moves a save in and out: a file in the save folder (`storage`) on a desktop;
/// a download and a file picker in a browser (BrowserParts.cpp).
std::unique_ptr<SaveTransfer> saveTransfer(const Storage& storage);

/// Puts a frame of w by h pixels (bytes red, green, blue, 255; rows one after another) straight
/// on the page's canvas when it is w by h: true when it did; false on a desktop, where the
/// window's surface shows it.
bool showOnPage(const uint32_t* pixels, int w, int h);
/// True when the page's graphics processor is emulated on the processor (a browser on a
/// machine without one): drawing on the processor is cheaper there, as on such a desktop.
bool emulatedPageGpu();

}  // namespace umbral::platform
