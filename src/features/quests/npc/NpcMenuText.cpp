/*
 * Stateless text helpers for table rows and dialogue lines: number parsing, list lookup,
 * placeholder filling and a file name test.
 */
#include "features/quests/npc/NpcMenuText.h"

#include "base/text/TextFormat.h"
#include "util/string/StringUtil.h"

namespace NpcMenuText {

std::optional<std::int32_t> Int(std::string_view text) { return StringUtil::TryParseInt(text); }

// Compares as text, so 7 is found in "3|7" but not in "3|07".
bool ListHolds(std::string_view list, std::int32_t value) {
    const std::string written = std::to_string(value);
    for (const std::string& piece : StringUtil::Split(list, '|'))
        if (piece == written) return true;
    return false;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty text is found at every position, so the loop would never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again: "a" to "aa" turns "ba" into "baa".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Format(std::string format, std::initializer_list<std::string> args) {
    return TextFormat::FormatPositional(format, args);
}

bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

}  // namespace NpcMenuText
