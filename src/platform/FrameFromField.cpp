/*
 * Copies a number from a component's described field into a picture's frame once per late frame.
 * onLateFrame() relies on read(), which finds the component by class name and fetches the field as
 * JSON, so no script type is needed here. When read() fails, the picture keeps its last frame.
 */
#include "FrameFromField.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Describe.h"
#include "Engine.h"
#include "Image.h"
#include "Sprite.h"

namespace umbral {

ClassInfo FrameFromField::describe() {
    return Describe<FrameFromField>("FrameFromField")
        .field("source", &FrameFromField::source)
        .field("component", &FrameFromField::component)
        .field("field", &FrameFromField::field)
        .field("offset", &FrameFromField::offset)
        .done();
}

bool FrameFromField::read(int& value) const {
    // A source that was set but has since been destroyed is not none: get() returns null and the
    // read fails, with no fallback to this object.
    const SceneObject* o = source.isNone() ? &object() : source.get();
    if (!o) return false;
    for (const auto& c : o->components()) {
        if (c->classInfo().name != component) continue;
        const FieldInfo* f = c->classInfo().findField(field);
        // The first component of that class decides; a second one is not tried.
        if (!f) return false;
        const nlohmann::json v = f->write(*c);
        if (v.is_boolean()) {
            value = v.get<bool>() ? 1 : 0;
        } else if (v.is_number_integer()) {
            value = v.get<int>();
        } else if (v.is_number() && std::isfinite(v.get<double>()) && std::fabs(v.get<double>()) < 1e9) {
            // Floor rounds down below zero too: 2.9 gives 2, -0.5 gives -1. The checks above keep
            // the cast within int range.
            value = static_cast<int>(std::floor(v.get<double>()));
        } else {
            return false;
        }
        return true;
    }
    return false;
}

void FrameFromField::onLateFrame() {
    int value = 0;
    if (!read(value)) {
        // Said once: a misnamed class or field would otherwise fill the log every frame.
        if (!warned_)
            engine().log().write("FrameFromField on '" + object().path() + "': no number field '" + field + "' on " +
                                 (component.empty() ? std::string("(no component named)") : component) +
                                 (source.isNone() ? std::string(" of this object")
                                  : source.get()  ? " of '" + source.get()->path() + "'"
                                                  : std::string(" of an object that is gone")));
        // Never reset, so a later failure stays silent even after good reads.
        warned_ = true;
        return;
    }
    if (auto* i = object().getComponent<Image>())
        i->frame = value + offset;
    else if (auto* s = object().getComponent<Sprite>())
        s->frame = value + offset;
}

}  // namespace umbral
