// The game state: the one object that lives for the whole run. It holds the player's progress,
// keeps the save file, and every frame follows the active scene to mark the current chapter,
// commit ending points at checkpoints and drive the main menu's visible state.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AnimationController.h"
#include "ClassInfo.h"
#include "Component.h"
#include "Handle.h"
#include "SoundSource.h"

namespace umbral {

struct DataSave;
class SaveStore;

class VerificarScene : public Component {
public:
    static ClassInfo describe();
    VerificarScene();
    ~VerificarScene() override;

    // --- Progress (saved, except the pending points) ----------------------------------------
    bool InicioJuego = false;
    bool Ingles = true;
    bool Espanol = false;
    bool Portugues = false;
    bool Extras = false;
    bool Coleccionable_1 = false;
    bool Coleccionable_2 = false;
    bool Coleccionable_3 = false;
    std::int32_t numeroColeccionables = 0;
    bool ghost_Obtenido = false;
    bool ghost_ON = false;
    std::int32_t numeroMuertesBici = 0;
    std::int32_t numeroMuertesEd = 0;
    std::int32_t numeroMuertesGusano = 0;
    std::int32_t numeroMuertesNave = 0;
    std::int32_t numeroMuertesPronch = 0;
    std::int32_t horas = 0;
    std::int32_t minutos = 0;
    std::int32_t segundos = 0;
    // Chapter markers: at most one of them names the current chapter.
    bool scena_1 = false;
    bool scena_2 = false;
    bool scena_3 = false;
    bool scena_4 = false;
    bool scena_4y5 = false;
    bool scena_5 = false;
    bool scena_5_1 = false;
    bool scena_5_2_1 = false;
    bool scena_5_2_2 = false;
    bool scena_5_2_3 = false;
    bool scena_5_2_4 = false;
    bool scena_5_2_5 = false;
    bool scena_5_2_6 = false;
    bool scena_5_3 = false;
    bool scena_5_4 = false;
    bool scena_5_6 = false;
    bool scena_5_7 = false;
    bool scena_5_8 = false;
    bool scena_5_10 = false;
    bool scena_5_11 = false;
    bool scena_5_12 = false;
    bool scena_5_14 = false;
    bool scena_5_15 = false;
    bool scena_5_17 = false;
    bool scena_6 = false;
    bool scena_7 = false;
    bool scena_7y8 = false;
    bool scena_8 = false;
    bool scena_9 = false;
    bool scena_11 = false;
    bool scena_11y12 = false;
    bool scena_12 = false;
    bool scena_14 = false;
    bool scena_15 = false;
    bool scena_16 = false;
    bool scena_17 = false;
    bool scena_19 = false;
    bool scena_Alternative_1 = false;
    bool scena_Alternative_0_1 = false;
    bool scena_20 = false;
    bool scena_14_copia = false;
    bool scena_14y15 = false;
    // Ending points gathered since the last checkpoint (never saved).
    std::int32_t final_0_ = 0;
    std::int32_t final_1_ = 0;
    std::int32_t final_2_ = 0;
    // Committed ending points.
    std::int32_t final_0 = 0;
    std::int32_t final_1 = 0;
    std::int32_t final_2 = 0;

    // --- Run-only state ---------------------------------------------------------------------
    // The single live instance is engine().instance<VerificarScene>() ("inst").
    bool SeguroPanel = false;
    bool menu = false;
    std::int32_t numeroMuertesFight = 0;
    bool FinalBoolScena_4 = true;
    bool FinalBoolScena_5_11 = true;
    bool FinalBoolScena_7y8 = true;
    bool FinalBoolScena_12 = true;
    bool FinalBoolScena_14 = true;
    bool FinalBoolScena_15 = true;
    bool Final_0 = false;
    bool Final_1 = false;
    bool Final_2 = false;

    // --- Configuration: interface objects that must stay valid in every scene ---------------
    ObjectRef Panel;
    ObjectRef BotonContinuarPartida;
    Ref<AnimationController> animatorNegro;
    ObjectRef X;
    ObjectRef CanvasBotones;
    ObjectRef BotonExtras;
    ObjectRef PanelFadeExtras;
    ObjectRef VerdeEspañol_1;
    ObjectRef VerdeEspañol_2;
    ObjectRef VerdeIngles_1;
    ObjectRef VerdeIngles_2;
    ObjectRef VerdePortugues_1;
    ObjectRef VerdePortugues_2;
    ObjectRef FadeReiniciar;
    Ref<SoundSource> AudioBoton;

    // --- Events -----------------------------------------------------------------------------
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    // --- Operations -------------------------------------------------------------------------
    void Guardar();
    void Cargar();
    void ColeccionablesEn3();
    void CargarScena_1();
    void CargarScena_Final();
    void AccionesMenu();
    void Cronometro();

    // Menu buttons and the calls they schedule.
    void BotonContinuar();
    void BotonNuevaPartida();
    void BotonSI();
    void BotonNO();
    void GoExtras();
    void AccionContinuar();
    void AccionBotonSi();
    void DesactiveX();
    void CargaScenaExtras();
    void OffFadeReset();

    // Language buttons of the menu (the pause menu calls them too).
    void BotonIngles();
    void BotonEspanol();
    void BotonPortugues();

    /// Copies every saved member by name into / out of the save record.
    void toRecord(DataSave& record) const;
    void fromRecord(const DataSave& record);

    /// Full path of the save file, kept for display.
    [[nodiscard]] const std::string& savePath() const { return filePath; }

private:
    std::string filePath;
    // Made on first use, so a script that saves before this component's start still saves.
    std::unique_ptr<SaveStore> store_;
    SaveStore& store();
    void seguirCapitulo(const std::string& scene);
    void comprometerPuntos(bool VerificarScene::*checkpoint);
    void elegirIdioma(bool VerificarScene::*idioma);
};

}  // namespace umbral
