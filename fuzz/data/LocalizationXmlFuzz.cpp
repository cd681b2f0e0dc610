// Random documents for the localisation table: read, or refused with an error text, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "base/text/LocalizationText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::unordered_map<std::string, std::string> content;
    std::string error;
    const bool read = LocalizationText::ParseContent(std::string(reinterpret_cast<const char*>(data), size),
                                                     "CN", content, error);
    if (!read && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
