#include "frontend/Platform.h"

#include <SDL.h>

namespace umbral::platform {

std::string preferencePath() {
    char* p = SDL_GetPrefPath("umbral", "umbral");
    if (!p) return "";
    std::string out = p;
    SDL_free(p);
    // SDL ends the folder with a separator; the storage adds its own.
    while (out.size() > 1 && (out.back() == '/' || out.back() == '\\')) out.pop_back();
    return out;
}

bool SdlWebOpener::open(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace umbral::platform
