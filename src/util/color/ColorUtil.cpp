/*
 * Turns quality numbers, channel numbers and hexadecimal text into coloured markup or colour
 * vectors. The markup methods pick a colour string from a table or switch and join the pieces
 * through Concat; the vector methods all scale bytes through Rgb, apart from the transparent
 * result for empty text. The tables are separate, so changing a quality's colour in one leaves the
 * others as they were.
 */
#include "util/color/ColorUtil.h"

#include <charconv>
#include <stdexcept>

#include "util/color/ItemQualityUtil.h"

namespace {

// Takes channels from 0 to 255; the float divisor matters, since integer division would turn
// everything below 255 into 0.
glm::vec4 Rgb(int r, int g, int b) { return glm::vec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text += part;
    return text;
}

// Quality 1 to 6 picks from the table; anything else gets the fallback.
const char* ByQuality(std::int32_t quality, const char* const (&table)[6], const char* fallback) {
    // Quality 3 reads table[2]. The range test comes first because the number is unchecked, and
    // the array reference makes a table of any other length fail to compile.
    return quality >= 1 && quality <= 6 ? table[quality - 1] : fallback;
}

}  // namespace

const glm::vec4 ColorUtil::TXT_Yellow = Rgb(254, 255, 172);

std::string ColorUtil::ColorText(std::string_view color, std::string_view text) {
    // The literal supplies the '#', so the colour is passed as bare digits such as "edd3ba"; the
    // quality tables further down carry their own.
    return Concat({"<color=#", color, ">", text, "</color>"});
}

std::string ColorUtil::buildColor(std::string_view text, std::string_view color) {
    return ColorText(color, text);
}

std::string ColorUtil::ColorByBoolean(bool condition, std::string_view color1, std::string_view color2,
                                      std::string_view text) {
    return Concat({"[", condition ? color1 : color2, "]", text, "[-]"});
}

std::string ColorUtil::ColorByUiGreenAndRed(bool condition, std::string_view text) {
    return ColorByBoolean(condition, COLOR_UI_GREEN, COLOR_UI_RED, text);
}

// Gives only the opening tag, so the caller has to add the text and the closing "[-]".
std::string ColorUtil::ColorByQuality(std::int32_t type) {
    static const char* const tags[6] = {"[6e7b83]", "[009a10]", "[1f64f7]",
                                        "[712bca]", "[e09b01]", "[ffe800]"};
    return ByQuality(type, tags, "[ffffff]");
}

std::string ColorUtil::GetQualityColorByQuality(std::int32_t quality) {
    static const char* const formats[6] = {"[e6e1da]{0}[-]", "[18ff00]{0}[-]", "[228aff]{0}[-]",
                                           "[ff02fc]{0}[-]", "[ff9c00]{0}[-]", "[fffc00]{0}[-]"};
    return ByQuality(quality, formats, "");
}

std::string ColorUtil::GetColorStringByQuality(std::string_view text, std::int32_t quality) {
    static const char* const colors[6] = {"#474514", "#108128", "#2578ea", "#941ff7", "#ec7719", "#ffffff"};
    // 7 is tested ahead of the table, which ends at 6; otherwise it would fall back to white.
    const char* color = quality == 7 ? "#787878" : ByQuality(quality, colors, "#ffffff");
    return Concat({"<color=", color, ">", text, "</color>"});
}

std::string ColorUtil::GetColorStringByQualityBlack(std::string_view text, std::int32_t quality) {
    static const char* const colors[6] = {"#c4c4c4", "#01be01", "#399ef4", "#c042dc", "#ffba00", "#edd3ba"};
    const char* color = quality == 7 ? "#787878" : ByQuality(quality, colors, "#ffffff");
    return Concat({"<color=", color, ">", text, "</color>"});
}

std::string ColorUtil::GetQualityDescByItemQuality(std::int32_t quality) {
    // The same names as the item qualities', without the name of quality 0.
    return quality == ItemQualityUtil::QUALITY_NONE ? std::string()
                                                    : ItemQualityUtil::GetQualityDescByItemQuality(quality);
}

std::optional<std::string> ColorUtil::buildMsgInColor(std::string_view text, std::int32_t channel) {
    // Still null only on the paths that return inside the switch, so Concat below always gets a
    // real string. Channel 1012 with "hi" gives "<color=#fe628d>hi</color>".
    const char* open = nullptr;
    switch (channel) {
        case 1011:
            open = "<color=#fff3af>";
            break;
        case 1012:
        case 1021:
            open = "<color=#fe628d>";
            break;
        case 1015:
        case 1020:
            open = "<color=#b7d1d9>";
            break;
        case 1016:
            open = "<color=#ffe000>";
            break;
        case 1018:
        case 1022:
            open = "<color=#ff7800>";
            break;
        case 1019:
            open = "<color=#2cd3b2>";
            break;
        case 1017:
        case 1023:
            return std::string(text);
        default:
            return std::nullopt;
    }
    return Concat({open, text, "</color>"});
}

glm::vec4 ColorUtil::getGold() { return Rgb(226, 207, 172); }

// Qualities 1, 2, 4 and 5 are the same colours as the tags of ColorByQuality; 3 has its own blue,
// and 6 shares the default with unknown numbers.
glm::vec4 ColorUtil::getColorByQuality(std::int32_t quality) {
    switch (quality) {
        case 1:
            return Rgb(110, 123, 131);
        case 2:
            return Rgb(0, 154, 16);
        case 3:
            return Rgb(43, 194, 255);
        case 4:
            return Rgb(113, 43, 202);
        case 5:
            return Rgb(224, 155, 1);
        default:
            return Rgb(208, 178, 114);
    }
}

glm::vec4 ColorUtil::IntToColor(std::int32_t value) {
    // Unsigned, so that the shifts are plain bit moves for negative values too. The top byte is
    // ignored: 0xff8800 and 0x80ff8800 both give 255, 136, 0.
    const auto bits = static_cast<std::uint32_t>(value);
    return Rgb(static_cast<int>((bits >> 16) & 0xff), static_cast<int>((bits >> 8) & 0xff),
               static_cast<int>(bits & 0xff));
}

glm::vec4 ColorUtil::StringToColor(std::string_view text) {
    if (text.empty()) return glm::vec4(0, 0, 0, 0);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Parsing stops at the first character that is not a digit, so the end check is what rejects
    // "ff88zz". A leading '#' or a number beyond 32 bits is reported in error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("not a hexadecimal colour: " + std::string(text));
    }
    return IntToColor(static_cast<std::int32_t>(value));
}
