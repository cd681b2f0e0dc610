// Buff descriptions with their parameter texts (descriptionParam): two bytes of stacks and skill
// level, then the description, a line break and the parameter text. Any text gives a line; an
// empty parameter text gives the description as written, and "0|0" never leaves a negative param.

#include <cstddef>
#include <cstdint>
#include <string>

#include "role/BufferVO.h"
#include "role/screens/buffs/BuffDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    BufferVO vo;
    vo.overlayCount = static_cast<std::int8_t>(data[0]);
    vo.skillLv = static_cast<std::int8_t>(data[1]);
    vo.param = static_cast<std::int8_t>(data[0] ^ data[1]);
    const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t newline = rest.find('\n');
    const std::string description = rest.substr(0, newline);
    const std::string param = newline == std::string::npos ? std::string() : rest.substr(newline + 1);
    const std::string shown = BuffDescription::Text(description, param, vo);
    if (param.empty() && shown != description) __builtin_trap();
    if (param == "0|0" && vo.param < 0) __builtin_trap();
    return 0;
}
