/*
 * Fills a registry with the engine's own component classes, each described by its describe().
 * Registry::addInfo() throws std::logic_error for a repeated name or a base class that has not
 * been added yet. A class derived from another one in this list must therefore come after it.
 */
#include "PlatformParts.h"

#include "AnimationController.h"
#include "Button.h"
#include "Camera.h"
#include "CameraFollow.h"
#include "Canvas.h"
#include "Collider.h"
#include "Darkness.h"
#include "FadeGroup.h"
#include "FrameFromField.h"
#include "Image.h"
#include "Light.h"
#include "Parallax.h"
#include "Particles.h"
#include "PhysicsBody.h"
#include "Registry.h"
#include "SoundSource.h"
#include "Sprite.h"
#include "TextLabel.h"
#include "Vignette.h"

namespace umbral {

void registerPlatformParts(Registry& r) {
    r.add<AnimationController>();
    r.add<SoundSource>();
    r.add<Sprite>();
    r.add<TextLabel>();
    r.add<Image>();
    r.add<FrameFromField>();
    r.add<FadeGroup>();
    r.add<Button>();
    r.add<Canvas>();
    r.add<Camera>();
    r.add<Collider>();
    r.add<PhysicsBody>();
    // The world's look: the view that follows, depth layers, night and weather.
    r.add<CameraFollow>();
    r.add<Parallax>();
    r.add<Darkness>();
    r.add<Light>();
    r.add<Vignette>();
    r.add<Particles>();
}

}  // namespace umbral
