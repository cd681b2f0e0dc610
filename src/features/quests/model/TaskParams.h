#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tuning parameters the quest model reads, each parsed the way its readers expect.
namespace TaskParams {

// The parameter's text; empty without a row.
std::string Text(std::int32_t id);
// The parameter as one integer; none without a row or when it is no number.
std::optional<std::int32_t> Int(std::int32_t id);
// The parameter's entries separated by "|".
std::vector<std::string> Entries(std::int32_t id);
// Whether the finish condition shows its progress beside the task (parameter 153).
bool ShowsConditionProgress(std::int32_t taskCondition);

}  // namespace TaskParams
