/*
 * Lists the layer's factor and origin by name in its class description.
 */
#include "Parallax.h"

#include "Describe.h"

namespace umbral {

ClassInfo Parallax::describe() {
    return Describe<Parallax>("Parallax").field("factor", &Parallax::factor).field("origin", &Parallax::origin).done();
}

}  // namespace umbral
