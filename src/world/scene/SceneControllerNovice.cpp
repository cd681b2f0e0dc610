// The novice guide's points in the scene: a trigger point opens its guide step when the hero first
// stands in it, and a show point keeps one NPC out of sight while the hero stands there.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewbiePo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// The step kind whose rows are watched as trigger points, and the show type of the show points.
constexpr std::int32_t kVectorStep = 2;
constexpr std::int32_t kShowPoint = 2;
constexpr std::int32_t kShowRadius = 3;

// The hero's distance to a point on the ground plane, whatever the hero's height.
bool Within(const glm::vec3& hero, const SceneController::NovicePos& point) {
    return std::hypot(hero.x - point.Position.x, hero.z - point.Position.z) <=
           static_cast<float>(point.Radius);
}

}  // namespace

void SceneController::checkNovicePoints(const Hero& walker) {
    const std::int32_t sceneId = curScenePo->id;
    const glm::vec3 at = walker.Trans().Position();

    if (!m_triggerPosList) {
        m_triggerPosList.emplace();
        for (const NewbiePo& row : StaticDataManager::Instance().GetStaticData<NewbiePo>()) {
            if (row.step_type != kVectorStep) continue;
            m_triggerPosList->push_back(
                NovicePos{glm::vec3(static_cast<float>(row.point_x), 0, static_cast<float>(row.point_z)),
                          row.radii, row.sceneid, row.triggering, row.id});
        }
    }
    std::vector<NovicePos>& triggers = *m_triggerPosList;
    std::vector<NovicePos> reached;
    // A point taken out leaves its place to the next one, which waits for the next pass.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].SceneId != sceneId || !Within(at, triggers[i])) continue;
        reached.push_back(triggers[i]);
        triggers.erase(triggers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The guide may change the scene while it opens a step: the pass ends with the scene.
    const host::Handle<SceneController> self(this);
    for (const NovicePos& point : reached) {
        host::UserLines::Say("world: the hero reaches the novice guide's point " + std::to_string(point.id) +
                             " (trigger " + std::to_string(point.Trigger) + ")");
        NotifyFacade(NotificationConstant::OPEN_SKILL_IN_NEWBIE,
                     std::map<std::string, std::int32_t>{{"id", point.id}, {"trigger", point.Trigger}});
        if (!self) return;
    }

    if (!m_novicePosList) {
        m_novicePosList.emplace();
        for (const NewbiePo& row : StaticDataManager::Instance().GetStaticData<NewbiePo>()) {
            if (row.showType != kShowPoint) continue;
            m_novicePosList->push_back(NovicePos{
                glm::vec3(static_cast<float>(row.show_point_x), 0, static_cast<float>(row.show_point_z)),
                kShowRadius, row.show_sceneid, 0, 0});
        }
    }
    for (const NovicePos& point : *m_novicePosList) {
        if (point.SceneId != sceneId || !Within(at, point)) continue;
        for (const auto& entry : objDic) {
            Character* character = entry.second.Get();
            if (!character || !character->characterVo ||
                character->characterVo->monsterTemplateId != kShowPointNpc)
                continue;
            host::GameObject& object = character->GetGameObject();
            if (object.ActiveSelf()) {
                object.SetActive(false);
                host::UserLines::Say("world: " + character->characterVo->name() +
                                     " is hidden at the novice guide's show point");
            }
            break;
        }
    }
}
