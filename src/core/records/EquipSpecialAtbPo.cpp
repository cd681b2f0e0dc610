/*
 * Derives a pair of numbers from the atbExp text of a special equipment attribute, with a strict
 * number parser that throws on bad input.
 */
#include "core/records/EquipSpecialAtbPo.h"

#include <charconv>
#include <stdexcept>

namespace {

// Accepts an optional minus sign and digits, without spaces or a plus sign. Empty text and values
// outside int throw.
int ParseDecimal(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test rejects leftovers: for "12a" from_chars reads 12 without an error but stops
    // at the "a".
    if (ec != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("EquipSpecialAtbPo: '" + std::string(text) + "' is not a number");
    }
    return value;
}

}  // namespace

void EquipSpecialAtbPo::Load() {
    // Resetting first means that empty or malformed text leaves 0 and 0, not the pair of an
    // earlier load.
    atbExpArr = IdValueVO<int, int>(0, 0);
    if (atbExp.empty()) return;
    const auto bar = atbExp.find('|');
    if (bar == std::string::npos)
        throw std::invalid_argument("EquipSpecialAtbPo: atbExp has one piece: " + atbExp);
    // With "3|250|9", bar is 1 and next is 5, so the pieces are "3" and "250" and the rest is
    // ignored. With "3|250", next is npos; the length then becomes huge and substr cuts it at the
    // end of the text.
    const auto next = atbExp.find('|', bar + 1);
    const std::string_view text(atbExp);
    atbExpArr = IdValueVO<int, int>(ParseDecimal(text.substr(0, bar)),
                                    ParseDecimal(text.substr(bar + 1, next - bar - 1)));
}
