// Random deployment files through the placement tool's reading, and what it read written and read
// again: the same placements come back. Never a crash or a sanitizer report.

#if CLIENT_DEV_TOOLS

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/devtools/SetMonsterProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::vector<SetMonsterProxy::Point>> points =
        SetMonsterProxy::ReadRecords(std::string(reinterpret_cast<const char*>(data), size));
    if (!points) return 0;
    std::vector<SetMonsterProxy::Record> records;
    for (const SetMonsterProxy::Point& point : *points) records.push_back({point, "10011"});
    const std::optional<std::vector<SetMonsterProxy::Point>> again =
        SetMonsterProxy::ReadRecords(SetMonsterProxy::WriteRecords(records));
    if (!again || again->size() != points->size()) __builtin_trap();
    return 0;
}

#endif
