/*
 * Turns a particle setup into drawable items for one moment. Each particle gets four fixed numbers
 * hashed from its index, and its kind's formula turns these and the time into a place within the
 * area, a size and an opacity. The result is then repeated over the chosen copies of the area,
 * moved to canvas pixels and dropped if it falls outside. Caps on particles, copies and items
 * bound the work of one call.
 */
#include "frontend/Atmosphere.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Math.h"
#include "Particles.h"

namespace umbral::view {

namespace {

// fmod keeps the sign of v, so a negative remainder is moved up by one span: wrap(-1, 4) gives 3.
// The span must be positive.
float wrap(float v, float span) {
    const float r = std::fmod(v, span);
    return r < 0 ? r + span : r;
}

constexpr int kMaxParticles = 2000;
constexpr int kMaxTiles = 16;
constexpr size_t kMaxItems = 4000;  // a tiny area repeated over the view stops here

}  // namespace

void particleItems(const Particles& p, Vec2 centre, double t, const CameraView& cam, float fade,
                   std::vector<Item>& out) {
    const Particles::Kind kind = p.kindOf();
    const int count = std::clamp(p.count, 0, kMaxParticles);
    const float aw = p.area.x, ah = p.area.y;
    // Written as !(aw > 0) so that a NaN size is turned away too; wrap and the divisions by aw and
    // ah below rely on this.
    if (kind == Particles::Kind::Unknown || count == 0 || !(aw > 0) || !(ah > 0)) return;
    const float alpha = p.color.a * fade;
    if (alpha <= 0.01f) return;
    // Canvas pixels per world unit, as the view is 2 * halfHeight units high.
    const float ppu = kHeight / (2.0f * cam.halfHeight);
    const float s = p.speed;
    const auto ft = static_cast<float>(std::fmod(t, 3600.0));  // keeps float phases precise

    // Which copies of the area are drawn: the area itself, or as many as cover the view.
    const float ox = centre.x - aw / 2, oy = centre.y - ah / 2;
    // Both ends are included, so 0 to 0 draws the area once.
    int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    if (p.fillView) {
        // Twice the half height covers views up to 2:1; what lies beyond the canvas is dropped
        // further down.
        const float halfW = cam.halfHeight * 2.0f;
        // floor, not a bare cast, finds the copy holding the left edge when it lies below the
        // origin: with ox 0, aw 10 and an edge at -3 it gives -1, where a cast would give 0.
        tx0 = static_cast<int>(std::floor((cam.x - halfW - ox) / aw));
        tx1 = static_cast<int>(std::floor((cam.x + halfW - ox) / aw));
        ty0 = static_cast<int>(std::floor((cam.y - cam.halfHeight - oy) / ah));
        ty1 = static_cast<int>(std::floor((cam.y + cam.halfHeight - oy) / ah));
        tx1 = std::min(tx1, tx0 + kMaxTiles - 1);
        ty1 = std::min(ty1, ty0 + kMaxTiles - 1);
    }

    // The item cap counts what this call adds, not what out already held.
    const size_t start = out.size();
    for (int i = 0; i < count && out.size() - start < kMaxItems; ++i) {
        // Four inputs per particle, none shared: particle 3 uses 12 to 15.
        const auto n = static_cast<uint32_t>(i) * 4u;
        const float h0 = hash01(n), h1 = hash01(n + 1), h2 = hash01(n + 2), h3 = hash01(n + 3);
        float x = 0, y = 0, w = 0, hgt = 0, a = alpha;
        Item::Kind shape = Item::Kind::Glow;
        switch (kind) {
            case Particles::Kind::Rain: {
                const float fall = 9.0f * s * (0.8f + 0.4f * h2);
                x = wrap(h0 * aw + p.wind * ft, aw);
                // Falling lowers y, and wrap brings the drop back in at the top of the area.
                y = wrap(h1 * ah - fall * ft, ah);
                const float len = p.size > 0 ? p.size : 0.25f;
                w = std::max(1.0f, 1.5f * (0.6f + 0.8f * h3)) / ppu;  // a streak one or two pixels wide
                hgt = len;
                a *= 0.5f + 0.5f * h3;
                shape = Item::Kind::Box;
                break;
            }
            case Particles::Kind::Dust: {
                const float phase = h2 * 6.2832f;
                x = wrap(h0 * aw + (p.wind + 0.08f * s) * ft + 0.25f * std::sin(ft * 0.4f * s + phase), aw);
                y = wrap(h1 * ah + 0.15f * std::sin(ft * 0.3f * s + phase * 1.7f), ah);
                w = hgt = (p.size > 0 ? p.size : 0.05f) * (0.6f + 0.8f * h3);
                // The factor swings between 0.1 and 1, so a faint speck can drop under the 0.01
                // cut below and vanish for a while.
                a *= 0.55f + 0.45f * std::sin(ft * 1.3f + phase);
                break;
            }
            case Particles::Kind::Fog: {
                x = wrap(h0 * aw + (p.wind + 0.15f * s * (0.5f + h2)) * ft, aw);
                // Fog drifts sideways only, so its height needs no wrap.
                y = h1 * ah;
                w = (p.size > 0 ? p.size : 2.5f) * (0.7f + 0.6f * h3);
                hgt = w * 0.5f;
                a *= 0.6f + 0.4f * std::sin(ft * 0.2f + h2 * 6.2832f);
                break;
            }
            case Particles::Kind::Embers: {
                const float rise = 0.8f * s * (0.5f + h2);
                const float v = wrap(h1 * ah + rise * ft, ah);  // height within the area
                x = wrap(h0 * aw + p.wind * ft + 0.2f * std::sin(ft * 2.0f * s + h3 * 6.2832f), aw);
                y = v;
                w = hgt = (p.size > 0 ? p.size : 0.07f) * (0.6f + 0.8f * h3);
                // Halfway up, the first factor is 0.5; it nears 0 at the top, which hides the jump
                // when wrap returns the ember to the bottom.
                a *= (1.0f - v / ah) * (0.7f + 0.3f * std::sin(ft * 9.0f + h3 * 40.0f));  // dies as it rises
                break;
            }
            case Particles::Kind::Unknown:
                // Already turned away at the top; listed so that the switch names this kind too.
                return;
        }
        if (a <= 0.01f) continue;
        for (int ty = ty0; ty <= ty1; ++ty)
            for (int tx = tx0; tx <= tx1; ++tx) {
                Item it;
                it.kind = shape;
                it.rect = worldToCanvas(cam, {ox + tx * aw + x, oy + ty * ah + y, 0}, {w, hgt});
                if (it.rect.x > kWidth || it.rect.y > kHeight || it.rect.x + it.rect.w < 0 || it.rect.y + it.rect.h < 0)
                    continue;
                it.color = {p.color.r, p.color.g, p.color.b, std::min(1.0f, a)};
                out.push_back(it);
                if (out.size() - start >= kMaxItems) return;
            }
    }
}

}  // namespace umbral::view
