#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// An assistant answer as the conversation shows it: the table's line breaks, its escaped angle
// brackets restored, and each "{n}" placeholder filled with the value of the n-th link of kind 9
// ("<href=9.ID>...</href>"), the substitution id ID's value.
class ElfAnswerText {
public:
    using Lookup = std::function<std::string(std::int32_t id)>;

    // The substitution ids of the kind-9 links in order; a link whose id is not a number gives 0.
    static std::vector<std::int32_t> SubstitutionIds(std::string_view text);
    // The whole road, with the substitution values from lookup; the placeholders are filled by
    // TextFormat::FormatPositional.
    static std::string Build(std::string_view text, const Lookup& lookup);
};
