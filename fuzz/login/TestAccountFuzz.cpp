// Random test-account answers: each reads as the three-text record or none, never more.

#include <cstddef>
#include <cstdint>
#include <string>

#include "login/flow/UserAuthVO.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<UserAuthVO> record = UserAuthVO::Parse(text);
    if (record && text.find("uid") == std::string::npos) __builtin_trap();
    return 0;
}
