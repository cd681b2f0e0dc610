/*
 * Runs a companion that walks with a player: on start it puts a quality ring on the ground and
 * resumes a pending walk, and on later frames it may speak and match its leader's visibility.
 * addQualityEffect stores the heroPo row that updateTalk reads, so a companion without a row stays
 * silent. SceneController::curUid splits the work: a knight led by that uid talks and reports its
 * hp, while one led by another uid copies its leader's visibility.
 */
#include "world/characters/Knight.h"

#include <vector>

#include "assets/ResourcesMgr.h"
#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "host/scene/Engine.h"
#include "util/string/StringUtil.h"
#include "world/FrameClock.h"
#include "world/NpcSeams.h"
#include "world/characters/RoleType.h"
#include "world/effects/GroundEffect.h"
#include "world/headbar/HeadChat.h"
#include "world/headbar/HpFraction.h"
#include "world/scene/SceneController.h"

namespace {

constexpr float kLineSeconds = 5;
constexpr int kVisibilityFrames = 30;

}  // namespace

std::int32_t Knight::qualityEffectId(std::int32_t quality) {
    switch (quality) {
        case 2:
            return 150062;
        case 3:
            return 150063;
        case 4:
            return 150064;
        case 5:
            return 150065;
        default:
            return 0;
    }
}

void Knight::Start() {
    Character::Start();
    addRoleShadow();
    addQualityEffect();
    if (!characterVo) return;
    // A target of exactly (0, 0, 0) counts as no target, so a moving record without a destination
    // does not walk to the origin.
    if (characterVo->state == RoleType::STATE_MOVE && characterVo->targetPos != glm::vec3(0, 0, 0))
        runToPoint(characterVo->targetPos, false, 0);
}

void Knight::addQualityEffect() {
    if (ResourcesMgr::isLowIphone() || !characterVo || characterVo->type != RoleType::KNIGHT) return;
    const HeroPo* row = StaticDataManager::Instance().GetStaticData<HeroPo>(characterVo->heroId);
    if (!row) return;
    // The row is copied, so updateTalk can use it on later frames without another table lookup.
    heroPo = *row;
    const std::int32_t effect = qualityEffectId(row->quality);
    // The old ring goes before a new one is attached, so a repeated call with another quality does
    // not stack two rings.
    if (dustEffect) host::Engine::Destroy(*dustEffect);
    dustEffect.Reset();
    // Quality 1 (and anything unknown) wears no ring.
    if (effect != 0) AttachGroundEffect(*this, effect);
}

void Knight::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    Character::addModelObj(model, pos, rotation, false);
    // The test for a curUid of 0 keeps a knight whose leaderId is 0 from passing as the local
    // player's own before that uid is set.
    if (characterVo && characterVo->type == RoleType::KNIGHT &&
        characterVo->leaderId == SceneController::curUid && SceneController::curUid != 0) {
        NotifyFacade(NotificationConstant::PET_IN_BATTLE_HP_CHANGE,
                     HpFraction::Of(characterVo->batHp, characterVo->batHpMax));
    }
}

void Knight::Update() {
    Character::Update();
    // The two helpers below read characterVo without a check of their own and rely on this one.
    if (hasDestroyed || !characterVo) return;
    updateTalk();
    if (FrameClock::FrameCount() % kVisibilityFrames == 0) followLeaderVisibility();
}

void Knight::updateTalk() {
    if (!heroPo || characterVo->leaderId != SceneController::curUid || SceneController::curUid == 0) return;
    const float now = FrameClock::Now();
    const std::int32_t wait = RandomUtil::getRandomInt(5, 10);
    // The wait is drawn again on each call, so the pause ends on the first frame whose draw is no
    // longer than the time elapsed.
    if (now - talkTime < static_cast<float>(wait)) return;
    SceneController* controller = SceneController::instance();
    if (characterVo->robotId != 0 || heroPo->talk.empty() || !controller || !controller->hero() ||
        !HeadChat::barOf(*this) || HeadChat::isShowing(*this))
        return;
    if (RandomUtil::getRandomInt(0, 100) > heroPo->talkRate) return;
    const std::vector<std::string> lines = StringUtil::Split(heroPo->talk, '|');
    if (lines.empty()) return;
    const auto pick = RandomUtil::getRandomInt(0, static_cast<std::int32_t>(lines.size()) - 1);
    HeadChat::say(*this, NpcSeams::Instance().SendStr(lines[static_cast<std::size_t>(pick)]), kLineSeconds,
                  static_cast<float>(heroPo->headInfo));
    // The line's own 5 s are added, so the pause counts from its end: a line at 100 s sets 105,
    // and with a wait of 5 the next can come at 110 s at the earliest.
    talkTime = now + kLineSeconds;
}

void Knight::followLeaderVisibility() {
    if (characterVo->leaderId == SceneController::curUid) return;
    SceneController* controller = SceneController::instance();
    Character* leader = controller ? controller->getCharacter(characterVo->leaderId) : nullptr;
    // A leader that is not in the scene leaves the knight's visibility as it was.
    if (leader && !leader->hasDestroyed && leader->visibel != visibel) setVisibel(leader->visibel);
}
