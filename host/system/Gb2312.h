#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// The GB2312 encoding of UTF-8 text, by the C library's converter.
struct Gb2312 {
    // The number of bytes the text takes in GB2312 (two per Chinese character, one per ASCII
    // character); none when the text holds a character GB2312 lacks or is not UTF-8.
    static std::optional<std::size_t> ByteLength(std::string_view utf8);
    // The text's GB2312 bytes; none when it holds a character GB2312 lacks or is not UTF-8.
    static std::optional<std::string> Encode(std::string_view utf8);
};

}  // namespace host
