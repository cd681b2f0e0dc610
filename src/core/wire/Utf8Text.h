#pragma once

#include <cstdint>
#include <span>
#include <string>

// Text from bytes that should be UTF-8. Each ill-formed sequence (a stray or overlong byte, a
// surrogate, a character cut off at the end) becomes one U+FFFD, so a malformed server text can
// never carry invalid UTF-8 further into the client.
std::string DecodeUtf8(std::span<const std::uint8_t> bytes);

// Text someone else chose, as the wire delivers it: DecodeUtf8, then without its control
// characters (C0 but the tab and the line breaks, DEL, C1), so that no received name or line can
// drive a terminal, cut a C string short or hide in a label.
std::string DecodeReceivedText(std::span<const std::uint8_t> bytes);
// The same removal on a text that is already well-formed UTF-8.
void DropControlCharacters(std::string& text);
