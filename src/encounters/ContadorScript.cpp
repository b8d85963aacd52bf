/*
 * Runs the stage change as a chain of delayed calls: onStart books Ejecute, and Ejecute books the
 * other two. With tiempo = 60 the enemy and its title appear at 60 s, the gun at 63 s, and the
 * title goes at 66 s.
 */
#include "encounters/ContadorScript.h"

#include "Describe.h"

namespace umbral {

ClassInfo ContadorScript::describe() {
    return Describe<ContadorScript>("ContadorScript")
        .field("Boss", &ContadorScript::Boss)
        .field("Laser", &ContadorScript::Laser)
        .field("Genrador_1", &ContadorScript::Genrador_1)
        .field("Genrador_2", &ContadorScript::Genrador_2)
        .field("PanelScore", &ContadorScript::PanelScore)
        .field("BossText", &ContadorScript::BossText)
        .field("tiempo", &ContadorScript::tiempo)
        .method("Ejecute", &ContadorScript::Ejecute)
        .method("Pistola", &ContadorScript::Pistola)
        .method("DesactiveTextBoss", &ContadorScript::DesactiveTextBoss)
        .done();
}

void ContadorScript::onStart() { invoke("Ejecute", tiempo); }

void ContadorScript::Ejecute() {
    Boss.setActive(true);
    // Booked here and not in onStart, so the gun's delay counts from the enemy's arrival whatever
    // tiempo is.
    invoke("Pistola", 3.0);
    Genrador_1.setActive(true);
    Genrador_2.setActive(false);
    // The score keeps counting while its panel is away.
    PanelScore.setActive(false);
    BossText.setActive(true);
    invoke("DesactiveTextBoss", 6.0);
}

}  // namespace umbral
