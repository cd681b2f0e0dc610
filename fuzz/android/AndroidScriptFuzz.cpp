// Random bridge scripts: each loads or is refused with a reason; a loaded one answers queries.

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/android/AndroidBridge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    host::AndroidBridge::ResetForTests();
    std::string error;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!host::AndroidBridge::LoadScript(text, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    (void)host::AndroidBridge::QueryString("login", "");
    host::AndroidBridge::DeliverMessages();
    return 0;
}
