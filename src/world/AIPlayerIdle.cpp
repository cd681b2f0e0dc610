/*
 * Decides when an idle hero starts to follow, and supplies the follow distance that the hero's and
 * the robot followers' AI share. The update does nothing while the scene has no follow id.
 */
#include "world/AIPlayerIdle.h"

#include <charconv>
#include <system_error>

#include <glm/geometric.hpp>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Transform.h"
#include "world/Hero.h"
#include "world/SceneController.h"

namespace {

constexpr std::int32_t kFollowParam = 116;
constexpr float kFollowMargin = 2.0f;

float Planar(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec3(a.x - b.x, 0, a.z - b.z));
}

}  // namespace

// A parameter of "350" gives 3.5 + 2 = 5.5 m. A missing row or text that does not parse leaves the
// 0, so the distance is 2 m.
float AIPlayerIdle::followDistance() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFollowParam);
    std::int32_t centimetres = 0;
    if (row) std::from_chars(row->param.data(), row->param.data() + row->param.size(), centimetres);
    return static_cast<float>(centimetres) / 100 + kFollowMargin;
}

void AIPlayerIdle::update() {
    auto* hero = dynamic_cast<Hero*>(&_me);
    SceneController* controller = SceneController::instance();
    if (!hero || !controller || controller->folllowUid == 0) return;
    Character* followed = controller->getCharacter(controller->folllowUid);
    if (!followed || followed->hasDestroyed) {
        // The captain left the scene: the follow check asks the server where it went.
        controller->folllowUid = 0;
        // The id is cleared before this call, so later updates return early until a new one is set
        // instead of asking every time.
        hero->checkFollowCaptain();
        return;
    }
    if (Planar(hero->Trans().Position(), followed->Trans().Position()) > followDistance())
        hero->aiFms->changeStatus(AIStatusType::AI_PLAYER_FOLLOW, false);
}
