/*
 * Keeps one list of conversation lines per engine and shows it in the pause menu, split into pages
 * by an estimate of wrapped rows. Lines arrive through the static anotar, which needs no instance,
 * so the list can fill while the panel is hidden. While the panel is active, each frame reads the
 * list, splits it again and writes the page that pagina_ selects. The paging buttons move that
 * index without checking it; mostrar brings it back into range, so a change of index must be
 * followed by that call.
 */
#include "shell/HistorialDialogo.h"

#include <algorithm>

#include "Describe.h"
#include "Engine.h"
#include "state/VerificarScene.h"

namespace umbral {

namespace {

// What a page holds: rows of at most about this many characters at the page's width and font
// (wrapping breaks at spaces, so a row holds a little less than it could), and rows a page.
constexpr size_t kRowChars = 44;
constexpr size_t kPageRows = 11;
constexpr size_t kMaxLines = 200;  // a long conversation keeps its latest lines

struct Historial {
    ObjectRef owner;
    std::string scene;
    std::vector<std::string> lines;
};

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "Sí" is 3 bytes but counts as
// 2.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Rounds up: 44 characters take 1 row, 45 take 2, and an empty line counts as 0.
size_t rows(const std::string& line) { return (characters(line) + kRowChars - 1) / kRowChars; }

}  // namespace

ClassInfo HistorialDialogo::describe() {
    return Describe<HistorialDialogo>("HistorialDialogo")
        .field("PanelHistorial", &HistorialDialogo::PanelHistorial)
        .field("PanelSubPausa", &HistorialDialogo::PanelSubPausa)
        .field("Texto", &HistorialDialogo::Texto)
        .field("BotonAnteriores", &HistorialDialogo::BotonAnteriores)
        .field("BotonRecientes", &HistorialDialogo::BotonRecientes)
        .field("AudioBoton", &HistorialDialogo::AudioBoton)
        .method("AbrirHistorial", &HistorialDialogo::AbrirHistorial)
        .method("CerrarHistorial", &HistorialDialogo::CerrarHistorial)
        .method("HistorialAnteriores", &HistorialDialogo::HistorialAnteriores)
        .method("HistorialRecientes", &HistorialDialogo::HistorialRecientes)
        .done();
}

void HistorialDialogo::anotar(Engine& engine, ObjectRef owner, bool primera, const std::string& line) {
    auto& h = engine.classWide<HistorialDialogo, Historial>();
    if (primera || h.owner != owner || h.scene != engine.activeSceneName()) {
        h.owner = owner;
        h.scene = engine.activeSceneName();
        h.lines.clear();
    }
    // Lines are added one at a time, so a test for equality is enough: the 201st pushes out the
    // oldest.
    if (h.lines.size() == kMaxLines) h.lines.erase(h.lines.begin());
    h.lines.push_back(line);
}

std::vector<std::string> HistorialDialogo::lineas(Engine& engine) {
    const auto& h = engine.classWide<HistorialDialogo, Historial>();
    // Lines of an earlier scene stay stored until the next anotar clears them, so they are held
    // back here.
    if (h.scene != engine.activeSceneName()) return {};
    return h.lines;
}

std::vector<std::vector<std::string>> HistorialDialogo::paginas(const std::vector<std::string>& lines) {
    std::vector<std::vector<std::string>> pages;
    size_t used = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // A blank row between lines; a line longer than a page still gets a page of its own.
        const size_t need = rows(*it) + (used > 0 ? 1 : 0);
        // Lines of 100 characters take 3 rows each: with the blank rows a page fills to 3, 7, then
        // 11, and a fourth line would need 15, so it starts the next page.
        if (pages.empty() || (used > 0 && used + need > kPageRows)) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().insert(pages.back().begin(), *it);
        // Worked out afresh instead of adding need, which may include a blank row that a newly
        // started page does not have.
        used += rows(*it) + (used > 0 ? 1 : 0);
    }
    return pages;
}

const char* HistorialDialogo::sinLineas(int lang) {
    static constexpr const char* kTexts[] = {"Nadie ha hablado todavía.", "Nobody has spoken yet.",
                                             "Ninguém falou ainda."};
    return kTexts[lang >= 0 && lang < 3 ? lang : 1];
}

void HistorialDialogo::onStart() {
    if (SceneObject* on = engine().findWithTag("On").get()) verificarScene = on->getRef<VerificarScene>();
}

void HistorialDialogo::onFrame() {
    if (PanelHistorial.activeSelf()) mostrar();
}

void HistorialDialogo::mostrar() {
    const auto pages = paginas(lineas(engine()));
    // No pages is a case apart because std::clamp requires an upper bound not below the lower one,
    // and here it would be -1.
    pagina_ = pages.empty() ? 0 : std::clamp(pagina_, 0, static_cast<int>(pages.size()) - 1);
    if (TextLabel* t = Texto.get()) {
        if (pages.empty()) {
            const VerificarScene* v = verificarScene.get();
            t->text = sinLineas(!v ? 1 : v->Espanol ? 0 : v->Portugues ? 2 : 1);
        } else {
            std::string text;
            for (const std::string& l : pages[static_cast<size_t>(pagina_)]) text += (text.empty() ? "" : "\n\n") + l;
            t->text = text;
        }
    }
    // A higher index means older lines. With no pages both tests fail and both buttons are hidden.
    BotonAnteriores.setActive(pagina_ + 1 < static_cast<int>(pages.size()));
    BotonRecientes.setActive(pagina_ > 0);
}

void HistorialDialogo::AbrirHistorial() {
    if (auto* s = AudioBoton.get()) s->Play();
    pagina_ = 0;
    PanelSubPausa.setActive(false);
    PanelHistorial.setActive(true);
    mostrar();
}

void HistorialDialogo::CerrarHistorial() {
    if (auto* s = AudioBoton.get()) s->Play();
    PanelHistorial.setActive(false);
    PanelSubPausa.setActive(true);
}

void HistorialDialogo::HistorialAnteriores() {
    if (auto* s = AudioBoton.get()) s->Play();
    ++pagina_;
    mostrar();
}

void HistorialDialogo::HistorialRecientes() {
    if (auto* s = AudioBoton.get()) s->Play();
    --pagina_;
    mostrar();
}

}  // namespace umbral
