/*
 * Each update looks up the followed captain and either ends the state, leaves the current walk
 * running or asks for a new path. The gap between the arrival distance and the follow distance
 * keeps the hero from planning a path at every small step of the captain. The follow distance
 * comes from a system parameter and is shared with the idle state and the retinue npcs.
 */
#include "world/ai/AIPlayerFollowCaptain.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Transform.h"
#include "util/math/MapUtil.h"
#include "util/math/PhysicsUtil.h"
#include "world/WorldSeams.h"
#include "world/ai/AIPlayerIdle.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr std::int32_t kFollowParam = 116;
constexpr double kFollowMargin = 2.0;
constexpr double kLargestCentimetres = 1e12;
// Within this the hero has reached its captain.
constexpr double kArrived = 0.5;
// The walk ends this short of the captain, on the ground found from this high above it.
constexpr float kShortOfCaptain = 0.5f;
// The ray starts 150 above the point and is 300 long, so it finds ground down to 150 below it.
constexpr float kProbeRise = 150;
constexpr std::int32_t kProbeLength = 300;

}  // namespace

// "+350" gives 350 * 0.01 + 2 = 5.5. Text after the number is ignored, so "350x" gives the same.
float AIPlayerFollowCaptain::followDistance(const std::string& param) {
    // Leading blanks and a plus sign are tolerated, as the table's number reader does.
    std::size_t begin = 0;
    while (begin < param.size() && (param[begin] == ' ' || param[begin] == '\t')) ++begin;
    if (begin < param.size() && param[begin] == '+') ++begin;
    double centimetres = 0;
    const char* first = param.data() + begin;
    const auto [end, error] = std::from_chars(first, param.data() + param.size(), centimetres);
    // from_chars also reads "inf" and "nan" without an error, hence the finite test.
    if (error != std::errc() || end == first || !std::isfinite(centimetres)) centimetres = 0;
    // Beyond a float's range the distance would be infinite; no scene is that wide.
    centimetres = std::clamp(centimetres, -kLargestCentimetres, kLargestCentimetres);
    return static_cast<float>(centimetres * 0.01 + kFollowMargin);
}

float AIPlayerFollowCaptain::followDistance() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFollowParam);
    return followDistance(row ? row->param : std::string());
}

void AIPlayerFollowCaptain::update() {
    SceneController* controller = SceneController::instance();
    if (!controller || controller->folllowUid == 0 || !AIPlayerIdle::isFreeToFollow(_me)) return;
    const WorldSeams& world = WorldSeams::Instance();
    if (world.isJoyStick()) return;
    Character* captain = controller->getCharacter(controller->folllowUid);
    const glm::vec3 here = _me.Trans().Position();
    // The origin only fills the variable; a missing captain is decided below before the distance
    // counts.
    const glm::vec3 there = captain ? captain->Trans().Position() : glm::vec3(0, 0, 0);
    const double distance = MapUtil::getRange(here.x, here.z, there.x, there.z);
    if (!captain || distance <= kArrived) {
        if (_me.aiFms) _me.aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
        return;
    }
    // With a follow distance of 5.5, a captain at 6 gets a new path, while at 4 the walk already
    // begun goes on.
    if (distance <= followDistance()) return;
    const glm::vec3 near = MapUtil::getNearVector(here, there, kShortOfCaptain) + glm::vec3(0, kProbeRise, 0);
    const glm::vec3 ground =
        PhysicsUtil::getPointByRayToGround(near, glm::vec3(0, -1, 0), kProbeLength, WorldLayers::NAV);
    if (ground != glm::vec3(0, 0, 0)) _me.findRoad(ground, 0);
}
