/*
 * Walks the mother to the right and halts her while the boy is in her trigger. Contact calls
 * Detenerse, and his leaving schedules moverDerecha, which sets speed, facing and animation
 * together.
 */
#include "world/MamaScript.h"

#include "AnimationController.h"
#include "Describe.h"
#include "Engine.h"
#include "PhysicsBody.h"
#include "Sprite.h"

namespace umbral {

ClassInfo MamaScript::describe() {
    return Describe<MamaScript>("MamaScript")
        .field("MovBool", &MamaScript::MovBool)
        .field("runSpeed", &MamaScript::runSpeed)
        .field("animator", &MamaScript::animator)
        .field("rb2D", &MamaScript::rb2D)
        .field("sprite", &MamaScript::sprite)
        .method("moverDerecha", &MamaScript::moverDerecha)
        .method("Detenerse", &MamaScript::Detenerse)
        .done();
}

void MamaScript::moverDerecha() {
    // MovBool is read when the delayed call falls due, not when it was scheduled, so clearing it
    // in between keeps her standing.
    if (!MovBool) {
        Detenerse();
        return;
    }
    if (auto* b = rb2D.get()) b->velocity.x = runSpeed;
    if (auto* s = sprite.get()) s->flipX = false;
    if (auto* a = animator.get()) a->setBool("walk", true);
}

// Only the horizontal speed: falling and slopes are the physics' business.
void MamaScript::Detenerse() {
    if (auto* b = rb2D.get()) b->velocity.x = 0.0f;
    if (auto* a = animator.get()) a->setBool("walk", false);
}

// Runs for as long as the contact lasts, so if he returns within the 1 s wait and the pending walk
// starts, the next contact halts her again.
void MamaScript::onTriggerStay(const Contact& other) {
    if (other.tag != "Player") return;
    Detenerse();
    if (auto* s = sprite.get()) s->flipX = true;
}

void MamaScript::onTriggerExit(const Contact& other) {
    if (other.tag == "Player") invoke("moverDerecha", 1.0);
}

}  // namespace umbral
