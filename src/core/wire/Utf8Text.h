#pragma once

#include <cstdint>
#include <span>
#include <string>

// Text from bytes that should be UTF-8. Each ill-formed sequence (a stray or overlong byte, a
// surrogate, a character cut off at the end) becomes one U+FFFD, so a malformed server text can
// never carry invalid UTF-8 further into the client.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);
