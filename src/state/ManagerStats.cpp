/*
 * Fills the statistics labels from the game state found at start. The death total is summed once
 * there, while the other figures are read again and written to their labels every frame. Without
 * the game state, frames leave the screen as it is.
 */
#include "state/ManagerStats.h"

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

namespace {

// Pads a single digit with a zero: 7 gives "07", while 12, 100 and -3 come out unpadded.
std::string dosCifras(int v) { return (v >= 0 && v <= 9 ? "0" : "") + std::to_string(v); }

// A label that is not set is skipped, so a screen may leave out any of them.
void escribir(const Ref<TextLabel>& label, const std::string& text) {
    if (auto* l = label.get()) l->text = text;
}

}  // namespace

ClassInfo ManagerStats::describe() {
    return Describe<ManagerStats>("ManagerStats")
        .field("TiempoTotal", &ManagerStats::TiempoTotal)
        .field("NumTiempoTotal", &ManagerStats::NumTiempoTotal)
        .field("numHoras", &ManagerStats::numHoras)
        .field("numMinutos", &ManagerStats::numMinutos)
        .field("numSegundos", &ManagerStats::numSegundos)
        .field("NumMuertesTotales", &ManagerStats::NumMuertesTotales)
        .field("muertesTotales", &ManagerStats::muertesTotales)
        .field("NumMuertesBici", &ManagerStats::NumMuertesBici)
        .field("NumMuertesEd", &ManagerStats::NumMuertesEd)
        .field("NumMuertesNave", &ManagerStats::NumMuertesNave)
        .field("NumMuertesGusano", &ManagerStats::NumMuertesGusano)
        .field("NumMuertesPronch", &ManagerStats::NumMuertesPronch)
        .field("NumColeccionables", &ManagerStats::NumColeccionables)
        .field("Coleccionable_1", &ManagerStats::Coleccionable_1)
        .field("Coleccionable_2", &ManagerStats::Coleccionable_2)
        .field("Coleccionable_3", &ManagerStats::Coleccionable_3)
        .field("TextFinal", &ManagerStats::TextFinal)
        .done();
}

void ManagerStats::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
    // Later frames show this stored sum and do not add the counters again.
    if (const VerificarScene* v = verificarScene.get())
        muertesTotales = v->numeroMuertesBici + v->numeroMuertesEd + v->numeroMuertesNave + v->numeroMuertesGusano +
                         v->numeroMuertesPronch;
}

void ManagerStats::onFrame() {
    const VerificarScene* v = verificarScene.get();
    if (!v) return;
    numHoras = dosCifras(v->horas);
    numMinutos = dosCifras(v->minutos);
    numSegundos = dosCifras(v->segundos);
    // With 1 hour, 5 minutes and 42 seconds this gives "01 : 05 : 42".
    NumTiempoTotal = numHoras + " : " + numMinutos + " : " + numSegundos;

    // Only switches objects on; a flag that is false leaves its object in whatever state it had.
    if (v->Coleccionable_1) Coleccionable_1.setActive(true);
    if (v->Coleccionable_2) Coleccionable_2.setActive(true);
    if (v->Coleccionable_3) Coleccionable_3.setActive(true);

    escribir(TiempoTotal, NumTiempoTotal);
    escribir(NumMuertesTotales, std::to_string(muertesTotales));
    escribir(NumMuertesBici, std::to_string(v->numeroMuertesBici));
    escribir(NumMuertesEd, std::to_string(v->numeroMuertesEd));
    escribir(NumMuertesNave, std::to_string(v->numeroMuertesNave));
    escribir(NumMuertesGusano, std::to_string(v->numeroMuertesGusano));
    escribir(NumMuertesPronch, std::to_string(v->numeroMuertesPronch));
    escribir(NumColeccionables, std::to_string(v->numeroColeccionables));

    struct Nombre {
        // A pointer to member, so each row names the game state flag that selects it and one loop
        // serves all the endings.
        bool VerificarScene::*final;
        const char *es, *en, *pt;
    };
    static constexpr Nombre kNombres[] = {
        {&VerificarScene::Final_0, "Reencuentro", "Reunion", "Reunião"},
        {&VerificarScene::Final_1, "Tragedia", "Tragedy", "Tragédia"},
        {&VerificarScene::Final_2, "Esperanza", "Hope", "Esperança"},
    };
    for (const Nombre& n : kNombres) {
        // Rows are tried in order without stopping: if Final_0 and Final_2 are both set, the later
        // row overwrites the label. With no ending flag set, the label is not touched.
        if (!(v->*n.final)) continue;
        // Language flags are also tested separately, so the last one set decides the text.
        if (v->Espanol) escribir(TextFinal, n.es);
        if (v->Ingles) escribir(TextFinal, n.en);
        if (v->Portugues) escribir(TextFinal, n.pt);
    }
}

}  // namespace umbral
