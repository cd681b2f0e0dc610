#pragma once

#include <string>
#include <vector>

struct BufferVO;

// The description line of a buff as the buff list shows it, from its table texts and the buff's
// own numbers.
class BuffDescription {
public:
    // `descriptionParam` empty: the description as written. "0|0": {0} becomes the buff's param,
    // a negative param being written back as 0. Otherwise entries "a|b" joined by ",": {i} becomes
    // overlayCount * (a + b * skillLv) of the i-th entry, in single precision and at most seven
    // significant digits. An entry that is no pair of numbers counts as 0; a placeholder without
    // a value stays as written.
    static std::string Text(const std::string& description, const std::string& descriptionParam,
                            BufferVO& vo);

    // Every "{i}" of the format replaced by the i-th value.
    static std::string Fill(std::string format, const std::vector<std::string>& values);
    // The general number format of a single-precision value: seven significant digits at most,
    // no trailing zeros.
    static std::string General(float value);
};
