/*
 * Holds the boss bar's values as plain state that is copied from the followed character when
 * asked. Choosing a boss fills the name, speciality, hit points and top damage line; later
 * refreshes read the hit points again through the handle. The skill bar is set apart from this, by
 * the casting state alone.
 */
#include "combat/BossInfoBar.h"

#include "host/scene/GameObject.h"
#include "world/Character.h"
#include "world/CharacterVo.h"
#include "world/Monster.h"
#include "world/SceneController.h"

void BossInfoBar::setBossInfo(std::int32_t uid) {
    SceneController* scene = SceneController::instance();
    Character* character = scene ? scene->getCharacter(uid) : nullptr;
    // Assigned before the check, so an unknown id also lets go of the previous boss.
    monster = host::Handle<Character>(character);
    if (!character) {
        HideBossInfo();
        return;
    }
    bossName_ = character->characterVo ? character->characterVo->name() : std::string();
    // A character that is no Monster can still be shown, with an empty speciality.
    const auto* boss = dynamic_cast<const Monster*>(character);
    speciality_ = boss ? boss->monsterPo.speciality : std::string();
    hp_ = character->characterVo ? character->characterVo->batHp : 0;
    hpMax_ = character->characterVo ? character->characterVo->batHpMax : 0;
    if (scene) showMaxDamagePlayer(scene->maxDamagePlayer);
}

// The argument is ignored: both values come from the character's own data, and stay as they were
// while it has none.
void BossInfoBar::setHpValue(std::int64_t /*hp*/) {
    Character* character = monster.Get();
    if (!character) {
        GetGameObject().SetActive(false);
        return;
    }
    if (!character->characterVo) return;
    hp_ = character->characterVo->batHp;
    hpMax_ = character->characterVo->batHpMax;
}

void BossInfoBar::setBossSkillState(const std::string& skillName, std::int32_t state, float cdTime,
                                    std::int32_t /*bossUid*/, std::int32_t /*srcUid*/) {
    skillName_ = skillName;
    skillState_ = state;
    // Reset first, so a bar's seconds and a result text never show together.
    skillBarSeconds_ = 0;
    skillStateText_.clear();
    switch (state) {
        case kFill:
        case kEmpty:
            // A cdTime of 1.5 gives about 1.6 seconds.
            skillBarSeconds_ = cdTime + kFillExtraSeconds;
            break;
        case kInterrupted:
            skillStateText_ = kInterruptedText;
            break;
        case kNotInterrupted:
            skillStateText_ = kNotInterruptedText;
            break;
        default:
            break;
    }
}

void BossInfoBar::showMaxDamagePlayer(const std::string& name) {
    maxDamageText_ = name.empty() ? std::string() : kMaxDamagePrefix + name;
}

// The monster handle and the top damage line are left untouched.
void BossInfoBar::HideBossInfo() {
    bossName_.clear();
    speciality_.clear();
    hp_ = 0;
    hpMax_ = 0;
    skillName_.clear();
    skillState_ = 0;
    skillBarSeconds_ = 0;
    skillStateText_.clear();
}

std::int32_t BossInfoBar::monsterId() const {
    const Character* character = monster.Get();
    return character && character->characterVo ? character->characterVo->id : 0;
}
