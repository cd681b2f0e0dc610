/*
 * Turns the use of a seed into a walk. The guild seam supplies a free plant point, the system
 * parameter table supplies the scene id, and both go to the scene controller's path finding
 * together with the use record. A check that fails ends the attempt with false before a walk
 * begins.
 */
#include "features/items/model/PlantRoad.h"

#include <any>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "features/items/model/ItemSeams.h"
#include "host/log/Log.h"
#include "ui/tips/PopTips.h"
#include "world/scene/SceneController.h"

namespace {

// The guild scene whose plant field takes seeds.
constexpr std::int32_t kGuildSceneParam = 168;
// A walk that ends at a plant point.
constexpr int kFindPlantPoint = 4;

std::optional<std::int32_t> GuildScene() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kGuildSceneParam);
    if (param) {
        const char* text = param->param.c_str();
        char* end = nullptr;
        const long value = std::strtol(text, &end, 10);
        // When strtol reads no number it leaves end at text, and the range test keeps the cast
        // from truncating. "12x" gives 12, while "x" and "0" fall through to the error log.
        if (end != text && value > 0 && value <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(value);
    }
    host::Log::Error("system parameter " + std::to_string(kGuildSceneParam) + " holds no scene id");
    return std::nullopt;
}

}  // namespace

bool WalkToPlantPoint(const UserItemVo& use) {
    const auto& field = ItemSeams::Instance().guildPlantEmptyPos;
    const std::optional<glm::vec3> pos = field();
    if (!pos) {
        PopTips::ShowPopTips("当前地图无法使用");
        return false;
    }
    if (*pos == glm::vec3(0)) {
        PopTips::ShowPopTips("当前没有空位");
        return false;
    }
    const std::optional<std::int32_t> scene = GuildScene();
    if (!scene) return false;
    // std::any holds its own copy of the use record, so the walk does not depend on the caller's
    // reference.
    SceneController::autoFindRoad(kFindPlantPoint, *scene, 0, *pos, 0, 0, std::any(use), "", false, 0, 0);
    return true;
}
