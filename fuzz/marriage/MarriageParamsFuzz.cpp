// The marriage parameter texts as the data could hold them: the input is one text read as system
// parameter 190 (both counts), 204 (every career), the vow options, 343 and the route of 385, each
// split by the one splitter; nothing may crash, and the splitter keeps every character.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "features/marriage/MarryParams.h"

namespace {

// The pieces and their separators give back the text: the splitter drops nothing but separators.
void CheckWhole(std::string_view text, std::string_view separator) {
    const std::vector<std::string> pieces = MarryParams::Split(text, separator);
    std::size_t bytes = 0;
    for (const std::string& piece : pieces) bytes += piece.size();
    const std::size_t separators = pieces.empty() ? 0 : pieces.size() - 1;
    if (bytes + separators * separator.size() != text.size())
        throw std::logic_error("the splitter lost bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::string_view separator : {MarryParams::kBar, MarryParams::kVowLine, MarryParams::kComma})
        CheckWhole(text, separator);
    (void)MarryParams::ParamVO(text, 20);
    (void)MarryParams::ParamVO(text, 21);
    for (std::int32_t clan = -1; clan <= 8; ++clan) (void)MarryParams::Dress(text, clan);
    (void)MarryParams::Vows(text);
    (void)MarryParams::LineBand(text);
    (void)MarryParams::RouteStart(text);
    return 0;
}
