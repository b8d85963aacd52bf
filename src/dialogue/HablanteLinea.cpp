#include "dialogue/HablanteLinea.h"

#include <map>
#include <optional>

#include "Describe.h"
#include "Image.h"
#include "shell/TraduccionTextos.h"

namespace umbral {

namespace internal {

// A cast member in the scene data: {"prefijos": [...], "retrato": "...", "es": ..., "en": ...,
// "pt": ...}, every key needed and no other: a name missing in one language would show the
// box empty for its players only.
template <>
struct Codec<Voz> {
    static constexpr const char* type = "voice";
    static Voz read(const nlohmann::json& j, const RefResolver&) {
        if (!j.is_object())
            throw FieldError("expected a cast member {\"prefijos\", \"retrato\", \"es\", \"en\", \"pt\"}, got " +
                             brief(j));
        Voz v;
        const std::pair<const char*, std::string Voz::*> textos[] = {
            {"retrato", &Voz::retrato}, {"es", &Voz::es}, {"en", &Voz::en}, {"pt", &Voz::pt}};
        for (const auto& [key, value] : j.items()) {
            if (key == "prefijos") {
                if (!value.is_array() || value.empty())
                    throw FieldError("\"prefijos\": expected a list of the names that open a line, got " +
                                     brief(value));
                for (const auto& p : value) {
                    if (!p.is_string() || p.get<std::string>().empty())
                        throw FieldError("\"prefijos\": expected a name, got " + brief(p));
                    v.prefijos.push_back(p.get<std::string>());
                }
                continue;
            }
            bool known = false;
            for (const auto& [name, member] : textos) {
                if (key != name) continue;
                if (!value.is_string() || value.get<std::string>().empty())
                    throw FieldError(std::string("\"") + name + "\": expected a text, got " + brief(value));
                v.*member = value.get<std::string>();
                known = true;
            }
            if (!known) throw FieldError("unknown key \"" + printable(key, 80) + "\" in a cast member");
        }
        if (v.prefijos.empty()) throw FieldError("a cast member without \"prefijos\"");
        for (const auto& [name, member] : textos)
            if ((v.*member).empty()) throw FieldError(std::string("a cast member without \"") + name + "\"");
        return v;
    }
    static nlohmann::json write(const Voz& v) {
        return {{"prefijos", v.prefijos}, {"retrato", v.retrato}, {"es", v.es}, {"en", v.en}, {"pt", v.pt}};
    }
    static Voz copy(const Voz& v, const RefMapper&) { return v; }
};

}  // namespace internal

namespace {

// One prefix names one cast member: the same name in two rows would leave it to the order of
// the table which face a line gets.
std::optional<FieldFault> checkReparto(const HablanteLinea& h) {
    std::map<std::string_view, size_t> visto;
    for (size_t i = 0; i < h.reparto.size(); ++i)
        for (const std::string& p : h.reparto[i].prefijos)
            if (auto [at, nuevo] = visto.emplace(p, i); !nuevo)
                return FieldFault{"reparto", "\"" + printable(p, 80) + "\" is " +
                                                 (at->second == i ? "twice in item " + std::to_string(i)
                                                                  : "in items " + std::to_string(at->second) + " and " +
                                                                        std::to_string(i)) +
                                                 ": a name belongs to one cast member"};
    return std::nullopt;
}

// Where a line's "Name:" ends: at the first colon, which a space follows (the name itself never
// holds one). Nothing when the line does not open that way.
std::optional<std::string_view> prefijo(std::string_view linea) {
    const size_t dos = linea.find(':');
    if (dos == 0 || dos == std::string_view::npos || dos + 1 >= linea.size()) return std::nullopt;
    const char after = linea[dos + 1];
    if (after != ' ' && after != '\t' && linea.substr(dos + 1, 2) != "\xC2\xA0") return std::nullopt;
    return linea.substr(0, dos);
}

}  // namespace

ClassInfo HablanteLinea::describe() {
    return Describe<HablanteLinea>("HablanteLinea")
        .field("reparto", &HablanteLinea::reparto)
        .field("retrato", &HablanteLinea::retrato)
        .field("nombre", &HablanteLinea::nombre)
        .check(checkReparto)
        .done();
}

const Voz* HablanteLinea::quienDice(std::string_view espanol) const {
    const std::optional<std::string_view> p = prefijo(espanol);
    if (!p) return nullptr;
    for (const Voz& v : reparto)
        for (const std::string& n : v.prefijos)
            if (n == *p) return &v;
    return nullptr;
}

void HablanteLinea::hablaLinea(std::string_view espanol) {
    if (!propioLeido_) {
        propioLeido_ = true;
        if (const Image* i = retrato.get()) {
            propio_.retrato = i->image;
            colorPropio_ = i->color;
        }
        if (const TraduccionTextos* t = nombre.get()) {
            propio_.es = t->TextoEspañol;
            propio_.en = t->TextoIngles;
            propio_.pt = t->TextoPortugues;
        }
    }
    const Voz* v = quienDice(espanol);
    // Narration, or a voice that names itself in the line ("Sanitario: ..."): nobody of the cast
    // says it, so the box names no one and its face steps back. The closing empty line keeps the
    // box as its own.
    if (!v && !espanol.empty()) {
        mostrar(propio_.retrato, "", "", "", true);
        return;
    }
    // The box's own speaker under another label ("Niña" in Inés's box) is still the box's own.
    if (v && v->retrato != propio_.retrato)
        mostrar(v->retrato, v->es, v->en, v->pt, false);
    else
        mostrar(propio_.retrato, propio_.es, propio_.en, propio_.pt, false);
}

void HablanteLinea::mostrar(const std::string& imagen, const std::string& es, const std::string& en,
                            const std::string& pt, bool atenuado) {
    if (Image* i = retrato.get()) {
        if (i->image != imagen) i->image = imagen;
        const Color c = atenuado ? Color{colorPropio_.r * kAtenuado, colorPropio_.g * kAtenuado,
                                         colorPropio_.b * kAtenuado, colorPropio_.a}
                                 : colorPropio_;
        if (i->color != c) i->color = c;
    }
    TraduccionTextos* t = nombre.get();
    if (!t || (t->TextoEspañol == es && t->TextoIngles == en && t->TextoPortugues == pt)) return;
    t->TextoEspañol = es;
    t->TextoIngles = en;
    t->TextoPortugues = pt;
    // At once, not at its next frame: the new line's first letter comes with the new name.
    t->mostrar();
}

}  // namespace umbral
