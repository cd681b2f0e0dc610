#pragma once

#include <string>
#include <string_view>

namespace host {

// Rich text (colour, size, picture tags) built from pieces the program does not control.
class RichText {
public:
    // The text as it reads, but unable to open or close a tag: every '<' that would start a known
    // tag is followed by a zero-width space, so that a crafted name shows its brackets as typed
    // instead of forging colours, pictures or links. The zero-width space takes no room.
    static std::string Escape(std::string_view text);
    // Whether the bracketed body (between '<' and '>') is a tag the text model interprets.
    static bool IsTag(std::string_view body);

    static constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
};

}  // namespace host
