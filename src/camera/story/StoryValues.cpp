/*
 * Turns the cell texts of the cutscene tables into numbers, points, colours, curves and resource
 * names, keeping no state. ToInt and ToFloat are the base: Vector and GhostColour split a text and
 * read the parts through ToFloat, and Points hands its entries to Vector. A bad number becomes 0,
 * while a point with too few parts is dropped.
 */
#include "camera/story/StoryValues.h"

#include <array>
#include <charconv>

#include "util/string/StringUtil.h"

namespace StoryValues {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Reads the leading number and ignores what follows: "12abc" gives 12, "abc" gives 0, and a number
// too big for 32 bits also gives 0.
std::int32_t ToInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading '-' but not '+', so "+5" would read as 0 with the sign left on.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

// from_chars ignores the locale, so the decimal sign is '.' on any machine.
float ToFloat(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

std::optional<glm::vec3> Vector(std::string_view text) {
    const std::vector<std::string_view> parts = StringUtil::SplitViews(text, '|');
    if (parts.size() < 3) return std::nullopt;
    return glm::vec3(ToFloat(parts[0]), ToFloat(parts[1]), ToFloat(parts[2]));
}

std::vector<glm::vec3> Points(std::string_view text) {
    std::vector<glm::vec3> points;
    if (text.empty()) return points;
    // "1|2|3,4|5" gives the single point (1, 2, 3), so the result can be shorter than the list in
    // the text.
    for (std::string_view entry : StringUtil::SplitViews(text, ','))
        if (const std::optional<glm::vec3> point = Vector(entry)) points.push_back(*point);
    return points;
}

// "255,51,0,0.5" gives (1, 0.2, 0, 0.5): alpha is not divided by 255.
glm::vec4 GhostColour(std::string_view text) {
    const std::vector<std::string_view> parts = StringUtil::SplitViews(text, ',');
    auto part = [&parts](std::size_t i) { return i < parts.size() ? ToFloat(parts[i]) : 0.0f; };
    return {part(0) / 255.0f, part(1) / 255.0f, part(2) / 255.0f, part(3)};
}

host::Ease EaseOf(std::int32_t number) {
    using host::Ease;
    // The standard set in its order: linear, then in, out and in-out of each curve. Curves the
    // tween library lacks take their nearest kin.
    static constexpr std::array<Ease, 32> kCurves{
        Ease::OutQuad,                                       // 0 unset: the library's default
        Ease::Linear,                                        // 1
        Ease::InSine,    Ease::OutSine,   Ease::InOutSine,   // sine
        Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad,   // quad
        Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,  // cubic
        Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic,  // quart
        Ease::InQuint,   Ease::OutQuint,  Ease::InOutQuint,  // quint
        Ease::InQuint,   Ease::OutQuint,  Ease::InOutQuint,  // expo
        Ease::InCirc,    Ease::OutCirc,   Ease::OutCirc,     // circ
        Ease::InBack,    Ease::OutBack,   Ease::OutBack,     // elastic
        Ease::InBack,    Ease::OutBack,   Ease::OutBack,     // back
        Ease::OutBounce, Ease::OutBounce, Ease::OutBounce,   // bounce
    };
    // A number outside 0..31 gives Linear, unlike 0, which gives OutQuad from the table.
    if (number < 0 || number >= static_cast<std::int32_t>(kCurves.size())) return Ease::Linear;
    // The number is the index: 5 is InQuad, and 12, the quart "out" curve, gives OutCubic.
    return kCurves[static_cast<std::size_t>(number)];
}

std::string ActionFile(std::int32_t actionGroup) {
    return "StoryConfig/StoryAction/" + std::to_string(actionGroup);
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::string WithHeroName(std::string line, const std::string& heroName) {
    static constexpr std::string_view kHero = "主角";
    std::size_t at = 0;
    while ((at = line.find(kHero, at)) != std::string::npos) {
        line.replace(at, kHero.size(), heroName);
        // Searching goes on behind the inserted name; a hero name that itself contains the marker
        // would otherwise be replaced without end.
        at += heroName.size();
    }
    return line;
}

}  // namespace StoryValues
