// Outside "|"-separated system parameters (the guild-war scenes of 205, the finals of 209, the
// seven-days dungeons of 242) and scene rows, read the way the HUD's panels read them. The input
// is a parameter text, a zero byte, and a scene table document; whatever they hold, the readings
// agree with each other and nothing fails but a refused document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/StaticDataError.h"
#include "core/data/XMLUtils.h"
#include "core/records/ScenePo.h"
#include "hud/HudParams.h"

namespace {

void CheckParam(std::string_view param, std::int32_t sceneId) {
    const std::vector<std::string_view> fields = HudParams::Split(param);
    if (fields.empty()) std::abort();
    for (const std::size_t index : {std::size_t{3}, std::size_t{7}, std::size_t{8}}) {
        if (HudParams::FieldIs(param, index, sceneId) && fields.size() <= index) std::abort();
    }
    for (const std::int32_t value : HudParams::Ints(param)) {
        if (!HudParams::ListHolds(param, value)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view param = input.substr(0, split);
    CheckParam(param, 2001);
    CheckParam(param, static_cast<std::int32_t>(size));
    if (split == std::string_view::npos) return 0;
    const std::string document(input.substr(split + 1));
    try {
        for (const ScenePo& row : XMLUtils::RapidParse<ScenePo>(document, "RECORDS")) {
            CheckParam(param, row.id);
            CheckParam(row.hiddenButtonList, row.id);
            for (std::int32_t hudRow = 1; hudRow <= 11; ++hudRow)
                (void)HudParams::ListHolds(row.hiddenButtonList, hudRow);
        }
    } catch (const StaticDataError&) {
    }
    return 0;
}
