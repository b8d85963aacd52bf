// Desktop only: the font comes from fontconfig; links go to the system browser and a moved
// save is a file in the save folder. A browser build has Browser.cpp in its place.
#ifndef __EMSCRIPTEN__

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

#include "frontend/Platform.h"

namespace umbral::platform {

namespace {

// Every letter the three languages write, upper and lower case, and the Spanish marks.
constexpr const char* kLetters = "áéíóúüñÁÉÍÓÚÜÑ¿¡ãõâêôàçÃÕÂÊÔÀÇ";

// Asks fontconfig for DejaVu Sans, or its nearest match, with the letters of kLetters as part of
// the request. Returns "" when fontconfig does not start or the match lacks any of them.
std::string systemFont() {
    if (!FcInit()) return "";
    std::string out;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans:style=Book"));
    FcCharSet* letters = FcCharSetCreate();
    const auto* p = reinterpret_cast<const FcChar8*>(kLetters);
    // A length in bytes, not letters: each step below decodes one UTF-8 character and moves on by
    // the bytes it took.
    int len = static_cast<int>(std::char_traits<char>::length(kLetters));
    while (len > 0) {
        FcChar32 c = 0;
        const int n = FcUtf8ToUcs4(p, &c, len);
        if (n <= 0) break;
        FcCharSetAddChar(letters, c);
        p += n;
        len -= n;
    }
    FcPatternAddCharSet(pattern, FC_CHARSET, letters);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcCharSet* has = nullptr;
        // FcFontMatch gives the closest font even when it lacks some letters, so the coverage is
        // checked here.
        const bool covers =
            FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetIsSubset(letters, has);
        // `file` points into `match`, so it is copied before the pattern is destroyed.
        if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            out = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcCharSetDestroy(letters);
    FcPatternDestroy(pattern);
    FcFini();
    return out;
}

}  // namespace

// The first source that answers wins: the caller's path, UMBRAL_FONT, fontconfig, then a fixed
// path. Only the last is checked for existence here; "" means no font was found.
std::string fontFile(const std::string& wanted) {
    if (!wanted.empty()) return wanted;
    if (const char* env = std::getenv("UMBRAL_FONT"); env && *env) return env;
    if (std::string f = systemFont(); !f.empty()) return f;
    const char* fallback = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    return std::filesystem::exists(fallback, ec) ? fallback : "";
}

std::unique_ptr<WebOpener> webOpener() { return std::make_unique<SdlWebOpener>(); }

bool showOnPage(const uint32_t*, int, int) { return false; }

bool emulatedPageGpu() { return false; }

std::unique_ptr<SaveTransfer> saveTransfer(const Storage& storage) {
    return std::make_unique<FolderSaveTransfer>(storage);
}

}  // namespace umbral::platform

#endif  // __EMSCRIPTEN__
