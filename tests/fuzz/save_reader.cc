// Fuzz target: the save file reader, fed arbitrary bytes. Whatever it accepts must survive a
// write and a second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/SaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto record = umbral::decodeDataSave(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!record) {
        if (error.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    const auto again = umbral::decodeDataSave(umbral::encodeDataSave(*record), error);
    if (!again || !(*again == *record)) std::abort();
    return 0;
}
