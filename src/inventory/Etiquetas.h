// Looking up a script on the scene object that carries a tag, the way items find their zones
// and the bag at start.
#pragma once

#include <string_view>

#include "Engine.h"
#include "Handle.h"
#include "SceneObject.h"

namespace umbral {

/// The first component T on the first active object tagged `tag`; missing when either is.
template <class T>
Ref<T> refConEtiqueta(Engine& e, std::string_view tag) {
    if (SceneObject* o = e.findWithTag(tag).get()) return o->getRef<T>();
    return {};
}

}  // namespace umbral
