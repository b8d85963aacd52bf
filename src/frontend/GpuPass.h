// The night's light pass and the weather's haze with a graphics processor: a light map drawn
// at half size (cleared to the ambient light, each lamp's glow added, the vignette blended
// over) multiplied over what it lights, and the soft spots of thick weather drawn into a
// quarter-size haze added over the canvas in one copy.
//
//   GpuPass   light(), haze()
#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "frontend/Lighting.h"
#include "frontend/SceneView.h"

struct SDL_FRect;

namespace umbral {

class GpuPass {
public:
    /// Draws with `renderer`, each copy through `copy` (the renderer counts them); `glow` is
    /// the renderer's soft disc, not the pass's to free.
    using Copy = std::function<void(SDL_Texture*, const SDL_FRect&)>;
    GpuPass(SDL_Renderer* renderer, SDL_Texture* glow, Copy copy);
    ~GpuPass();
    GpuPass(const GpuPass&) = delete;
    GpuPass& operator=(const GpuPass&) = delete;

    /// Multiplies what is drawn on `onto` (w by h pixels) by the ambient light plus the
    /// lights, shaded off towards the edges by the vignette: one pass for all three. `onto`
    /// is the render target again afterwards.
    void light(SDL_Texture* onto, int w, int h, Color ambient, const std::vector<view::LightSpot>& lights,
               float vignette, Color vignetteColor);
    /// The soft spots among `atmosphere` drawn into the haze and added over `onto` (the
    /// canvas, the target again afterwards). False when there is no haze to draw them in.
    bool haze(const std::vector<view::Item>& atmosphere, SDL_Texture* onto);

private:
    SDL_Texture* target(std::map<std::pair<int, int>, SDL_Texture*>& cache, int w, int h);

    SDL_Renderer* renderer_;
    SDL_Texture* glow_;
    SDL_Texture* vignette_ = nullptr;  // clear in the middle, opaque white at the edges
    Copy copy_;
    std::map<std::pair<int, int>, SDL_Texture*> lightMaps_, hazes_;
};

}  // namespace umbral
