// Random drop texts of the death message through the drop reading and the spread of its pieces.
// Item ids below 1000 have a row; the rest do not. Each text makes its pieces or none, never a
// crash or a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/records/NewItemPo.h"
#include "util/math/MapUtil.h"
#include "world/gather/TreasureVo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const NewItemPo row{};  // the one row every id below 1000 has; never written
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<TreasureVo> pieces =
        TreasureVo::FromDropText(text, [](std::int32_t itemId) -> const NewItemPo* {
            return itemId >= 0 && itemId < 1000 ? &row : nullptr;
        });
    if (pieces.size() > TreasureVo::kMaxEntries * TreasureVo::kMaxPieces) __builtin_trap();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k].id != TreasureVo::kFirstId + static_cast<std::int32_t>(k)) __builtin_trap();
    }
    if (!pieces.empty()) {
        const auto spread =
            static_cast<std::int32_t>(MapUtil::getTreasureDist(static_cast<std::int32_t>(pieces.size())));
        MapUtil::getItemPosList(spread, glm::vec3(5.5f, 0, -5.5f));
    }
    return 0;
}
