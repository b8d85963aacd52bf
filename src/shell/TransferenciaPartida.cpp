/*
 * Moves the saved game out to a file and back in, and shows a timed notice of the result.
 * Exporting finishes within the call, from live state to encoded bytes. Importing takes several
 * steps: the request leaves a pending answer, the frame update polls it, and a finished answer is
 * decoded before the game state is touched. Both paths share one notice and its deadline, which
 * the frame update turns into label text.
 */
#include "shell/TransferenciaPartida.h"

#include "Describe.h"
#include "Engine.h"
#include "state/SaveFile.h"
#include "state/VerificarScene.h"

namespace umbral {

namespace {

// Must match the number of Aviso values, since the enum value is the row index; a new notice needs
// its row at the same position.
constexpr int kAvisos = 6;
// Indexed by Aviso, then by language: Spanish, English, Portuguese.
constexpr const char* kTextos[kAvisos][3] = {
    {"", "", ""},
    {"Partida exportada", "Game exported", "Jogo exportado"},
    {"No se pudo exportar la partida", "The game could not be exported", "Não foi possível exportar o jogo"},
    {"Partida importada", "Game imported", "Jogo importado"},
    {"Archivo no válido: la partida no cambió", "Not a saved game: nothing was changed",
     "Arquivo inválido: o jogo não mudou"},
    {"No hay archivo que importar", "No file to import", "Nenhum arquivo para importar"},
};

}  // namespace

ClassInfo TransferenciaPartida::describe() {
    return Describe<TransferenciaPartida>("TransferenciaPartida")
        .field("Mensaje", &TransferenciaPartida::Mensaje)
        .field("NombreArchivo", &TransferenciaPartida::NombreArchivo)
        .field("SegundosMensaje", &TransferenciaPartida::SegundosMensaje)
        .method("Exportar", &TransferenciaPartida::Exportar)
        .method("Importar", &TransferenciaPartida::Importar)
        .done();
}

const char* TransferenciaPartida::texto(Aviso aviso, int idioma) {
    const int a = static_cast<int>(aviso);
    if (a < 0 || a >= kAvisos || idioma < 0 || idioma > 2) return "";
    return kTextos[a][idioma];
}

std::vector<std::string> TransferenciaPartida::textos(int idioma) {
    std::vector<std::string> out;
    // Starts at 1 to leave out Ninguno, so the result has five lines in enum order.
    for (int a = 1; a < kAvisos; ++a) out.emplace_back(texto(static_cast<Aviso>(a), idioma));
    return out;
}

void TransferenciaPartida::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void TransferenciaPartida::onFrame() {
    if (pendiente_) {
        engine().saveTransfer().poll();
        if (pendiente_->status != ImportAnswer::Status::Waiting) {
            // Moving the pointer out empties pendiente_, so each answer is handled once and later
            // frames stop polling.
            const std::shared_ptr<ImportAnswer> answer = std::move(pendiente_);
            recibir(*answer);
        }
    }
    // With the default 4 seconds, a notice raised at 10.0 goes on the first frame at or after
    // 14.0. A newer notice restarts the time.
    if (aviso_ != Aviso::Ninguno && engine().time().now() >= hasta_) aviso_ = Aviso::Ninguno;
    if (TextLabel* l = Mensaje.get()) {
        const VerificarScene* v = verificarScene.get();
        // English is the fallback when there is no state or no language flag is set; Espanol wins
        // if several are.
        const int idioma = !v ? 1 : v->Espanol ? 0 : v->Portugues ? 2 : 1;
        l->text = texto(aviso_, idioma);
    }
}

void TransferenciaPartida::avisar(Aviso aviso) {
    aviso_ = aviso;
    hasta_ = engine().time().now() + SegundosMensaje;
}

void TransferenciaPartida::Exportar() {
    VerificarScene* v = verificarScene.get();
    if (!v) return;
    // The state as the menu has just saved it: the same bytes as the save file, even while the
    // writer is still putting them on disk.
    DataSave record;
    v->toRecord(record);
    const WriteResult r = engine().saveTransfer().exportFile(NombreArchivo, encodeDataSave(record));
    if (!r) engine().log().write("export: " + NombreArchivo + " not written: " + r.error);
    avisar(r ? Aviso::Exportada : Aviso::NoExportada);
}

void TransferenciaPartida::Importar() {
    // A second request replaces the pending one, whose answer is then never looked at here.
    pendiente_ = engine().saveTransfer().importFile(NombreArchivo, kMaxSaveFileBytes);
}

void TransferenciaPartida::recibir(const ImportAnswer& answer) {
    using S = ImportAnswer::Status;
    switch (answer.status) {
        case S::Waiting:
        case S::Cancelled:
            return;
        case S::Missing:
            avisar(Aviso::SinArchivo);
            return;
        case S::Failed:
            engine().log().write("import: refused, the save is unchanged: " + answer.error);
            avisar(Aviso::Rechazada);
            return;
        case S::Ready:
            break;
    }
    std::string error;
    const std::optional<DataSave> record = decodeDataSave(answer.bytes, error);
    VerificarScene* v = verificarScene.get();
    // Both checks come before any change, so a refusal leaves the state as it was.
    if (!record || !v) {
        engine().log().write("import: refused, the save is unchanged: " + (record ? "no game state" : error));
        avisar(Aviso::Rechazada);
        return;
    }
    // The record must be in the state before Guardar, which would otherwise run on the old values.
    v->fromRecord(*record);
    v->AccionesMenu();
    v->Guardar();
    avisar(Aviso::Importada);
}

}  // namespace umbral
