// Every text of every scene fits its label, in every language, laid out with the font and the
// wrapping the window draws with: each label's own text, the texts translated into it, the
// sentences typed into a dialogue box, and the interface texts the game writes. A glyph the
// font lacks would show as a box, so it fails too.
#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>

#include "FromMenu.h"
#include "Harness.h"
#include "TextLabel.h"
#include "dialogue/DialogoManager.h"
#include "frontend/Platform.h"
#include "shell/HistorialDialogo.h"
#include "shell/PanelAjustes.h"
#include "shell/TraduccionTextos.h"
#include "shell/TransferenciaPartida.h"
#include "state/ManagerStats.h"

namespace umbral::test {
namespace {

namespace fs = std::filesystem;

enum class Lang { Es, En, Pt };
const char* const kLangNames[] = {"es", "en", "pt"};

// Pictures drawn as text until their art lands; each is reported, none fails the test.
// Key: scene, label path, the missing character.
// None left: the bag's key icon became a picture.
const std::set<std::string> kAwaitingArt = {};

// The ending names the statistics screen writes (its code holds them, not the scene).
std::vector<std::string> endingNames(Lang lang) {
    switch (lang) {
        case Lang::Es:
            return {"Reencuentro", "Tragedia", "Esperanza"};
        case Lang::En:
            return {"Reunion", "Tragedy", "Hope"};
        case Lang::Pt:
            return {"Reunião", "Tragédia", "Esperança"};
    }
    return {};
}

class Fonts {
public:
    explicit Fonts(std::string file) : file_(std::move(file)) {}
    ~Fonts() {
        for (auto& [size, f] : fonts_)
            if (f) TTF_CloseFont(f);
    }
    // The same clamp as the window's renderer.
    TTF_Font* at(int size) {
        size = std::clamp(size, 4, 200);
        auto& f = fonts_[size];
        if (!f) f = TTF_OpenFont(file_.c_str(), size);
        return f;
    }

private:
    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

std::vector<char32_t> codePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        char32_t cp = n == 1 ? c : c & (0x7f >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

struct Finding {
    std::string where, what;
};

class TextFit {
public:
    explicit TextFit(Fonts& fonts) : fonts_(fonts) {}

    // One text in one label: wrapped to the label's width as the window wraps it.
    void check(const std::string& where, const TextLabel& label, const std::string& text) {
        if (text.empty() || !seen_.insert(where + '\0' + text).second) return;
        TTF_Font* f = fonts_.at(label.fontSize);
        ASSERT_TRUE(f) << TTF_GetError();
        for (char32_t cp : codePoints(text)) {
            if (cp == '\n' || cp == ' ' || TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) continue;
            char buf[16];
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
            const std::string key = where.substr(0, where.find(' ')) + " " + buf;  // every language alike
            (kAwaitingArt.count(key) ? awaiting_ : failures_)
                .push_back({where, "the font has no glyph " + std::string(buf) + " in \"" + text + "\""});
        }
        const int wrap = std::max(1, static_cast<int>(label.size.x));
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
        ASSERT_TRUE(s) << where << ": " << TTF_GetError();
        if (s->w > static_cast<int>(label.size.x) || s->h > static_cast<int>(label.size.y))
            failures_.push_back({where, "\"" + text + "\" takes " + std::to_string(s->w) + " x " +
                                            std::to_string(s->h) + " px at size " + std::to_string(label.fontSize) +
                                            ", its box is " + std::to_string(static_cast<int>(label.size.x)) + " x " +
                                            std::to_string(static_cast<int>(label.size.y))});
        SDL_FreeSurface(s);
        ++checked_;
    }

    // Every label of the loaded scene and its templates, with every text that can go into it.
    void scene(const Engine& engine, const std::string& scene, Lang lang) {
        sentences_.clear();
        historial_ = nullptr;
        for (const ObjectRef& r : engine.roots()) walk(r, scene + ":", lang);
        for (const ObjectRef& r : engine.templates()) walk(r, scene + ":", lang);
        // The pause menu's history, read back as pages of this scene's own conversations.
        if (historial_) {
            const std::string prefix = scene + ":" + pathOf(*historial_) + " ";
            into(prefix, historial_->Texto, HistorialDialogo::sinLineas(static_cast<int>(lang)), "nothing yet");
            for (const auto& page : HistorialDialogo::paginas(sentences_)) {
                std::string text;
                for (const std::string& l : page) text += (text.empty() ? "" : "\n\n") + l;
                into(prefix, historial_->Texto, text, "a page of the history");
            }
        }
    }

    const std::vector<Finding>& failures() const { return failures_; }
    const std::vector<Finding>& awaiting() const { return awaiting_; }
    size_t checked() const { return checked_; }

private:
    Fonts& fonts_;
    std::set<std::string> seen_;
    std::vector<std::string> sentences_;  // the scene's conversations in the language, for the history
    const HistorialDialogo* historial_ = nullptr;
    std::vector<Finding> failures_, awaiting_;
    size_t checked_ = 0;

    std::string pathOf(const Component& c) const {
        std::string path = c.object().name();
        for (const SceneObject* p = c.object().parent().get(); p; p = p->parent().get()) path = p->name() + "/" + path;
        return path;
    }

    void into(const std::string& prefix, const Ref<TextLabel>& ref, const std::string& text, const char* how) {
        if (const TextLabel* label = ref.get()) check(prefix + pathOf(*label) + " (" + how + ")", *label, text);
    }

    void walk(const ObjectRef& ref, const std::string& prefix, Lang lang) {
        const SceneObject* o = ref.get();
        if (!o) return;
        const std::string tag = std::string(" [") + kLangNames[static_cast<int>(lang)] + "]";
        for (const auto& c : o->components()) {
            if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) {
                check(prefix + pathOf(*label) + tag, *label, label->text);
            } else if (const auto* d = dynamic_cast<const DialogoManager*>(c.get())) {
                for (const auto* list : {&d->sentenceList, &d->sentenceListIngles, &d->sentenceListPortugues})
                    for (const std::string& s : *list) into(prefix, d->displayText, s, "a sentence");
                const auto& mine = lang == Lang::Es   ? d->sentenceList
                                   : lang == Lang::En ? d->sentenceListIngles
                                                      : d->sentenceListPortugues;
                for (const std::string& s : mine)
                    if (!s.empty()) sentences_.push_back(s);
            } else if (const auto* a = dynamic_cast<const PanelAjustes*>(c.get())) {
                for (const auto& [label, text] : a->textosPosibles(static_cast<int>(lang)))
                    into(prefix, label, text, "a setting");
            } else if (const auto* h = dynamic_cast<const HistorialDialogo*>(c.get())) {
                historial_ = h;
            } else if (const auto* t = dynamic_cast<const TraduccionTextos*>(c.get())) {
                for (const std::string* s : {&t->TextoEspañol, &t->TextoIngles, &t->TextoPortugues})
                    into(prefix, t->TextTraducir, *s, "translated");
            } else if (const auto* t = dynamic_cast<const TransferenciaPartida*>(c.get())) {
                for (const std::string& line : TransferenciaPartida::textos(static_cast<int>(lang)))
                    into(prefix, t->Mensaje, line, "a save transfer's notice");
            } else if (const auto* m = dynamic_cast<const ManagerStats*>(c.get())) {
                for (const std::string& name : endingNames(lang)) into(prefix, m->TextFinal, name, "an ending's name");
            }
        }
        for (const ObjectRef& child : o->children()) walk(child, prefix, lang);
    }
};

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(sourceData() + "/scenes"))
        if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TextFit, EveryTextFitsItsBoxInEveryLanguage) {
    const std::string fontFile = platform::fontFile("");
    ASSERT_FALSE(fontFile.empty()) << "no font: the window could not draw text either";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    {
        Fonts fonts(fontFile);
        TextFit fit(fonts);
        for (Lang lang : {Lang::Es, Lang::En, Lang::Pt}) {
            // The menu first: the game state and the interface that survive every load, in the
            // language; then every scene in turn, two frames each so the texts that scripts
            // translate are written.
            TempDir save;
            Registry registry;
            registerAllClasses(registry);
            EngineOptions eo;
            eo.dataDir = sourceData();
            eo.saveDir = save.path();
            Engine engine(registry, eo);
            ASSERT_TRUE(startAtMenu(engine, kLangNames[static_cast<int>(lang)]));
            for (const std::string& name : sceneNames()) {
                engine.loadScene(name);
                for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60.0);
                ASSERT_FALSE(engine.fatalError()) << *engine.fatalError();
                if (engine.activeSceneName() != name) continue;  // a scene that leaves at once shows nothing
                fit.scene(engine, name, lang);
            }
        }
        for (const Finding& f : fit.awaiting()) std::cout << "[ awaiting ] " << f.where << ": " << f.what << '\n';
        for (const Finding& f : fit.failures()) ADD_FAILURE() << f.where << ": " << f.what;
        EXPECT_GT(fit.checked(), 300u) << "hardly any texts were laid out";
    }
    TTF_Quit();
}

}  // namespace
}  // namespace umbral::test
