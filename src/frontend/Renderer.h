// Paints a view::Frame with the SDL renderer: into an 800 by 400 canvas texture, which is
// then scaled into the window with black bars (letterboxing). Text comes from one TrueType
// font at the sizes asked for; pictures from files under the data folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "frontend/SceneView.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
typedef struct _TTF_Font TTF_Font;

namespace umbral {

class Renderer {
public:
    Renderer(SDL_Window* window, SDL_Renderer* renderer, std::string dataDir, std::string fontFile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Empty when the renderer is usable; otherwise why not.
    [[nodiscard]] const std::string& error() const { return error_; }
    /// Paints the frame into the canvas and shows it in the window.
    void show(const view::Frame& frame);
    /// Writes the canvas as last shown to a PNG file; false with a reason in `why`.
    bool screenshot(const std::string& file, std::string& why);
    /// Where the canvas sits in the window now.
    [[nodiscard]] view::Letterbox letterbox() const;

private:
    struct Text {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
    };
    TTF_Font* font(int size);
    const Text* text(const view::Item& item);
    const Picture* picture(const std::string& file);
    void paint(const view::Item& item);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* canvas_ = nullptr;
    std::string dataDir_;
    std::string fontFile_;
    std::string error_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Text> texts_;
    std::map<std::string, Picture> pictures_;
    uint64_t frame_ = 0;
};

}  // namespace umbral
