/*
 * Destroys its own object, not the one it touched, when the contact carries the tag
 * "DeleteObjects"; other contacts are ignored.
 */
#include "world/DeleteObjectsBici.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo DeleteObjectsBici::describe() { return Describe<DeleteObjectsBici>("DeleteObjectsBici").done(); }

void DeleteObjectsBici::onTriggerEnter(const Contact& other) {
    if (other.tag == "DeleteObjects") engine().destroy(objectRef());
}

}  // namespace umbral
