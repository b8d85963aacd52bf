/*
 * Turns button bindings from names in the scene data into direct references, and runs them.
 * Reading finds the component's slot and the method once, so run() needs no search by name;
 * writing goes back to names. The component itself is looked up again on each run, which is how a
 * target destroyed since loading comes to be skipped.
 */
#include "Button.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

namespace internal {

// {"target": "Path", "component": "Type" (optional), "method": "Name", "arg": "text" (optional)}
template <>
struct Codec<ButtonBinding> {
    static constexpr const char* type = "binding";
    static ButtonBinding read(const nlohmann::json& j, const RefResolver& r) {
        if (!j.is_object()) throw FieldError("expected a binding object, got " + brief(j));
        for (const auto& [k, v] : j.items())
            if (k != "target" && k != "component" && k != "method" && k != "arg")
                throw FieldError("unknown key '" + k + "' in a binding");
        if (!j.contains("target") || !j["target"].is_string()) throw FieldError("a binding needs a \"target\" path");
        if (!j.contains("method") || !j["method"].is_string()) throw FieldError("a binding needs a \"method\" name");
        const std::string method = j["method"].get<std::string>();
        std::string type;
        if (j.contains("component")) {
            if (!j["component"].is_string()) throw FieldError("\"component\" must be a class name");
            type = j["component"].get<std::string>();
        }
        ButtonBinding b;
        b.target = r.object(j["target"].get<std::string>());
        if (j.contains("arg")) {
            if (!j["arg"].is_string()) throw FieldError("\"arg\" must be a string");
            b.arg = j["arg"].get<std::string>();
        }
        // The first component with the method wins. Giving "component" narrows the search to that
        // class, which matters when two components on the target share a method name.
        for (const auto& c : b.target.get()->components()) {
            if (!type.empty() && c->classInfo().name != type) continue;
            if (const MethodInfo* m = c->classInfo().findMethod(method)) {
                // Refused while reading, so text meant for a method that cannot take it is
                // reported instead of dropped.
                if (!m->takesText && j.contains("arg")) throw FieldError("method '" + method + "' takes no argument");
                b.slot = c->slot();
                b.method = m;
                return b;
            }
        }
        throw FieldError("no component" + (type.empty() ? std::string() : " '" + type + "'") + " on '" +
                         j["target"].get<std::string>() + "' has a method '" + method + "'");
    }
    static nlohmann::json write(const ButtonBinding& b) {
        nlohmann::json j;
        // When the component is gone, the target is written as null and its class is left out.
        // Otherwise the class is written even if the data read had none.
        const Component* c = resolveComponent(b.target, b.slot);
        j["target"] = c ? nlohmann::json(c->object().path()) : nlohmann::json(nullptr);
        if (c) j["component"] = c->classInfo().name;
        j["method"] = b.method ? b.method->name : "";
        if (!b.arg.empty()) j["arg"] = b.arg;
        return j;
    }
    // Only the target is mapped. The slot and method carry over as they are, which relies on the
    // mapped object holding the same component in the same slot.
    static ButtonBinding copy(const ButtonBinding& b, const RefMapper& m) {
        ButtonBinding out = b;
        out.target = m.map(b.target);
        return out;
    }
};

}  // namespace internal

ClassInfo Button::describe() {
    return Describe<Button>("Button")
        .field("onPress", &Button::onPress)
        .field("onRelease", &Button::onRelease)
        .field("onClick", &Button::onClick)
        .field("interactable", &Button::interactable)
        .field("size", &Button::size)
        .done();
}

// Runs the bindings in list order. It does not look at `interactable`, so that check belongs to
// the caller.
void Button::run(const std::vector<ButtonBinding>& bindings) const {
    // Copy: a handler may change this button's own lists.
    const std::vector<ButtonBinding> list = bindings;
    for (const auto& b : list) {
        Component* c = resolveComponent(b.target, b.slot);
        if (c && b.method) engine().callMethod(*c, *b.method, b.arg);
    }
}

}  // namespace umbral
