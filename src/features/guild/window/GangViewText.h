#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/clock/GameApp.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

// What the guild window's member, rights, applications, leave and building pages share to put texts
// on screen: localised keys used as formats, other players' texts made inert, the grey of offline
// members and grouped amounts.
namespace gang_text {

// Offline members are drawn in the colour of quality 7.
constexpr std::int32_t kGreyQuality = 7;

inline void Show(const host::Component* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
inline bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
inline void SetText(host::Text* label, const std::string& text) {
    if (label) label->text = text;
}
inline std::string Key(std::string_view key) { return LocalizationText::GetText(key); }

// The text used as a format: {0}, {1}, ... take the arguments in order.
inline std::string Format(std::string_view text, std::initializer_list<std::string> args) {
    return TextFormat::FormatPositional(text, args);
}
inline std::string KeyFormat(std::string_view key, std::initializer_list<std::string> args) {
    return Format(Key(key), args);
}

// Another player's name or text, unable to open or close a rich-text tag.
inline std::string Typed(std::string_view text) { return StringUtil::EscapeRichText(text); }
inline std::string Grey(const std::string& text, bool grey) {
    return grey ? ColorUtil::GetColorStringByQuality(text, kGreyQuality) : text;
}

// Whole numbers with a comma between each group of three digits.
inline std::string Grouped(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// Whole seconds of the server clock.
inline std::int64_t ServerSecond() { return static_cast<std::int64_t>(GameApp::serverSecond.load()); }

}  // namespace gang_text
