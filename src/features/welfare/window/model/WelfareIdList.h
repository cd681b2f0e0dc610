#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The comma-separated id lists of the welfare messages (taken gifts, signed days, taken thresholds,
// taken fund rows). Empty pieces are passed over; a piece that is no integer is skipped and logged
// under `what`, so one bad entry from the server costs that entry only.
std::vector<std::int32_t> ParseWelfareIds(std::string_view text, std::string_view what);
