#include "dialogue/LogicaEnlaces.h"

#include "Describe.h"
#include "Engine.h"

namespace umbral {

ClassInfo LogicaEnlaces::describe() {
    return Describe<LogicaEnlaces>("LogicaEnlaces").method("EnlaceBotones", &LogicaEnlaces::EnlaceBotones).done();
}

// The address comes from scene data: the engine opens only http and https addresses and logs
// any other as refused.
void LogicaEnlaces::EnlaceBotones(const std::string& enlace) { engine().openUrl(enlace); }

}  // namespace umbral
