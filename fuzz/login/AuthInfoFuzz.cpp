// Random auth-info texts: each is a record or none; a record written back reads as the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "login/channels/AuthInfoVo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AuthInfoVo info;
    if (!AuthInfoVo::FromJson(std::string(reinterpret_cast<const char*>(data), size), info)) return 0;
    const std::string text = info.ToJson();
    AuthInfoVo again;
    if (!AuthInfoVo::FromJson(text, again) || again.ToJson() != text) __builtin_trap();
    return 0;
}
