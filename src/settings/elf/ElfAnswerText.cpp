/*
 * Turns a table's answer text into displayable text: line breaks and angle brackets first, then
 * the link ids, then one looked-up value per id for the placeholders.
 */
#include "settings/elf/ElfAnswerText.h"

#include "base/text/TextFormat.h"
#include "ui/util/Util_ZAD.h"
#include "util/string/StringUtil.h"

namespace {

// The search resumes behind the inserted text, so a replacement is not scanned again; from must
// not be empty.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::vector<std::int32_t> ElfAnswerText::SubstitutionIds(std::string_view text) {
    std::vector<std::int32_t> ids;
    StringUtil::REGEX_HREF.ForEachMatch(text, [&ids](const Regex::Match& match) {
        // "9.12" gives 12, while "9" and "9.x" give 0; other kinds add nothing.
        const std::vector<std::string> parts = StringUtil::Split(match.Text(1), '.');
        if (parts.size() >= 1 && parts[0] == "9")
            ids.push_back(parts.size() >= 2 ? StringUtil::TryParseInt(parts[1]).value_or(0) : 0);
        return true;
    });
    return ids;
}

std::string ElfAnswerText::Build(std::string_view text, const Lookup& lookup) {
    std::string input = ReplaceAll(ReplaceAll(Util_ZAD::LineFeed(text), "&lt;", "<"), "&gt;", ">");
    std::vector<std::string> values;
    // An id of 0 still takes a slot, which keeps later values matched to their placeholders.
    for (const std::int32_t id : SubstitutionIds(input))
        values.push_back(lookup ? lookup(id) : std::string());
    return TextFormat::FormatPositional(input, values);
}
