// Any bytes given to the key=value reader end in a dictionary: no crash, no hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/ZBByteReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ZBByteReader reader(bytes);
    ZBTextDictionary dict = reader.ReadDictionary();
    for (const auto& [key, value] : dict) {
        if (dict.Find(key) == nullptr) __builtin_trap();
    }
    ZBByteReader lines(bytes);
    while (std::optional<std::string> line = lines.ReadLine()) {
        if (line->empty()) __builtin_trap();  // a returned line is never empty
    }
    return 0;
}
