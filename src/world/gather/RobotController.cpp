/*
 * Spawns characters made up on the client by filling a CharacterVo and handing it to CharacterMgr.
 * Followers take the ids from kFollowerFirstId up by their place in the list, robots count up from
 * addRobotID. followNpcUidList carries the followers' ids from one AddRobotNpc call to the next,
 * which removes them before it spawns new ones.
 */
#include "world/gather/RobotController.h"

#include <memory>

#include "base/random/RandomUtil.h"
#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewMonsterPo.h"
#include "host/scene/Transform.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

// Exists for its initializer, which files the reset before main code uses the class.
[[maybe_unused]] const bool kRobotControllerResetFiled = TestReset::File(&RobotController::ResetForTests);

constexpr std::int32_t kClientMadeHp = 1000;

}  // namespace

void RobotController::ResetForTests() {
    addRobotID = 20000;
    followNpcUidList.clear();
}

void RobotController::AddRobotNpc(const std::optional<std::vector<std::string>>& npcList) {
    SceneController* controller = SceneController::instance();
    // Ids a scene change already removed are simply not found.
    if (controller) {
        for (const std::int32_t id : followNpcUidList) controller->delCharacter(id);
    }
    followNpcUidList.clear();
    // Checked after the removal, so a call without a list still clears the old followers.
    if (!npcList || !controller) return;
    const Hero* hero = controller->hero();
    if (!hero || !hero->characterVo) return;
    const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    for (std::size_t i = 0; i < npcList->size(); ++i) {
        const std::int32_t npcId = StringUtil::TryParseInt((*npcList)[i]).value_or(0);
        // Text that is not a number counts as 0 and is passed over, but keeps its place: in {"x",
        // "501"} the second entry gets uid 30001.
        if (npcId == 0) continue;
        const std::int32_t uid = kFollowerFirstId + static_cast<std::int32_t>(i);
        // Never spawned twice over itself.
        if (controller->getCharacter(uid)) break;
        const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(npcId);
        // A follower appears only in the scene its row names; without a current scene the id
        // compared is 0.
        if (!row || row->sceneId != sceneId) continue;
        auto vo = std::make_shared<CharacterVo>();
        vo->id = uid;
        vo->type = RoleType::NPC;
        vo->pos = hero->Trans().Position();
        vo->monsterTemplateId = npcId;
        vo->name(row->name);
        vo->batHp = kClientMadeHp;
        vo->batHpMax = kClientMadeHp;
        // The hero's own speed at this moment, so that the follower can keep pace.
        vo->moveSpeed = hero->characterVo->moveSpeed;
        vo->robotId = 1;
        vo->treasureIndex = static_cast<std::int32_t>(i);
        CharacterMgr::getInstance().addInScene(vo);
        followNpcUidList.push_back(uid);
    }
}

#if CLIENT_DEV_TOOLS

namespace {

// A uniform float in [-range, range].
float Scatter(float range) {
    constexpr std::int32_t kSteps = 1000000;
    // Maps 0 to -range, the middle step to 0 and the last step to +range; with range 10 a draw of
    // 750000 gives 5.
    return range * (2.0f * static_cast<float>(RandomUtil::getRandomInt(0, kSteps)) / kSteps - 1.0f);
}

}  // namespace

void RobotController::AddRobot(Hero& model, int robotNum, std::int32_t robotType, float range) {
    const glm::vec3 at = model.Trans().Position();
    for (int i = 0; i < robotNum; ++i) {
        auto vo = std::make_shared<CharacterVo>();
        // Raised before use, so the first robot gets 20001.
        addRobotID += 1;
        vo->type = robotType;
        vo->id = addRobotID;
        vo->pos = glm::vec3(at.x + Scatter(range), at.y, at.z + Scatter(range));
        vo->name("我是机器人" + std::to_string(i));
        // The bounds are inclusive and must match the three entries of ModelList.
        vo->modelAvatar = ModelList[static_cast<std::size_t>(RandomUtil::getRandomInt(0, 2))];
        vo->moveSpeed = 5;
        vo->batHp = kClientMadeHp;
        vo->batHpMax = kClientMadeHp;
        vo->buffs.emplace();
        vo->robotId = 1;
        CharacterMgr::getInstance().addInScene(vo);
    }
}

#endif
