#include "PlatformParts.h"

#include "AnimationController.h"
#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "Collider.h"
#include "FadeGroup.h"
#include "Image.h"
#include "PhysicsBody.h"
#include "Registry.h"
#include "SoundSource.h"
#include "Sprite.h"
#include "TextLabel.h"

namespace umbral {

void registerPlatformParts(Registry& r) {
    r.add<AnimationController>();
    r.add<SoundSource>();
    r.add<Sprite>();
    r.add<TextLabel>();
    r.add<Image>();
    r.add<FadeGroup>();
    r.add<Button>();
    r.add<Canvas>();
    r.add<Camera>();
    r.add<Collider>();
    r.add<PhysicsBody>();
}

}  // namespace umbral
