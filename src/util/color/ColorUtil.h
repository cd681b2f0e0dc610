#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

// Colours of item qualities and chat channels, as rich-text markup and as colour values (r, g, b, a
// in 0 to 1). Two markups are in use: the rich-text tag «<color=#rrggbb>…</color>» and the older
// bracket form «[rrggbb]…[-]».
class ColorUtil {
public:
    ColorUtil() = delete;

    static constexpr const char* COLOR_UI_GREEN = "00FF00";
    static constexpr const char* COLOR_UI_RED = "FF0000";
    static constexpr const char* COLOR_UI_GOLD = "edd3ba";
    static constexpr const char* COLOR_UI_YELLOW = "eff800";
    static const glm::vec4 TXT_Yellow;

    // "<color=#" + colour + ">" + text + "</color>"; the two differ only in argument order.
    static std::string ColorText(std::string_view color, std::string_view text);
    static std::string buildColor(std::string_view text, std::string_view color);

    // "[" + (condition ? colour1 : colour2) + "]" + text + "[-]".
    static std::string ColorByBoolean(bool condition, std::string_view color1, std::string_view color2,
                                      std::string_view text);
    static std::string ColorByUiGreenAndRed(bool condition, std::string_view text);

    // The bracket tag of quality 1 to 6, "[ffffff]" for any other.
    static std::string ColorByQuality(std::int32_t type);
    // A format with the placeholder {0} for quality 1 to 6; empty for any other.
    static std::string GetQualityColorByQuality(std::int32_t quality);
    // The text in the quality's colour on light and on dark backgrounds.
    static std::string GetColorStringByQuality(std::string_view text, std::int32_t quality);
    static std::string GetColorStringByQualityBlack(std::string_view text, std::int32_t quality);
    static std::string GetQualityDescByItemQuality(std::int32_t quality);

    // A chat text in its channel's colour; the text unchanged for the recruit channels 1017 and
    // 1023; nullopt (no text) for a channel without a colour.
    static std::optional<std::string> buildMsgInColor(std::string_view text, std::int32_t channel);

    static glm::vec4 getGold();
    static glm::vec4 getColorByQuality(std::int32_t quality);
    // Bits 16-23, 8-15 and 0-7 as red, green and blue; opaque.
    static glm::vec4 IntToColor(std::int32_t value);
    // A hexadecimal number without prefix ("ff8800") by IntToColor; (0, 0, 0, 0) for an empty
    // text. Throws std::invalid_argument for text that is not hexadecimal.
    static glm::vec4 StringToColor(std::string_view text);
};
