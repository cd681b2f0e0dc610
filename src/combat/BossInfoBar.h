#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Character;

// The boss bar of the HUD: the boss it follows, its name, speciality and hit points, the bar of the
// boss's chanted skill and the name of the top damage dealer. It holds what a renderer would draw.
class BossInfoBar : public host::Component {
public:
    // The skill bar's states as the casting code sends them.
    static constexpr std::int32_t kFill = 1;
    static constexpr std::int32_t kEmpty = 2;
    static constexpr std::int32_t kInterrupted = 3;
    static constexpr std::int32_t kNotInterrupted = 4;
    static constexpr float kFillExtraSeconds = 0.1f;
    static constexpr const char* kInterruptedText = "已打断";
    static constexpr const char* kNotInterruptedText = "未打断";
    static constexpr const char* kMaxDamagePrefix = "伤害最高：";

    // The monster shown, or none (also once its character is gone).
    host::Handle<Character> monster;

    // Takes the scene's character of that world id as the bar's monster and shows its name,
    // speciality and hit points; an id the scene lacks leaves no monster.
    void setBossInfo(std::int32_t uid);
    // Refreshes the hit points from the monster's own; without a monster the bar hides itself.
    void setHpValue(std::int64_t hp);
    void setBossSkillState(const std::string& skillName, std::int32_t state, float cdTime,
                           std::int32_t bossUid, std::int32_t srcUid);
    // "伤害最高：" and the name, or the line hidden for an empty name.
    void showMaxDamagePlayer(const std::string& name);
    // Clears the stored boss names, specialities, hit points and bar counts.
    void HideBossInfo();

    // What the bar shows.
    std::int32_t monsterId() const;
    const std::string& bossName() const { return bossName_; }
    const std::string& speciality() const { return speciality_; }
    std::int64_t hp() const { return hp_; }
    std::int64_t hpMax() const { return hpMax_; }
    const std::string& maxDamageText() const { return maxDamageText_; }
    bool maxDamageShown() const { return !maxDamageText_.empty(); }
    const std::string& skillName() const { return skillName_; }
    std::int32_t skillState() const { return skillState_; }
    // The seconds the skill bar takes to fill or empty (0 when it shows a text).
    float skillBarSeconds() const { return skillBarSeconds_; }
    const std::string& skillStateText() const { return skillStateText_; }

private:
    std::string bossName_;
    std::string speciality_;
    std::int64_t hp_ = 0;
    std::int64_t hpMax_ = 0;
    std::string maxDamageText_;
    std::string skillName_;
    std::int32_t skillState_ = 0;
    float skillBarSeconds_ = 0;
    std::string skillStateText_;
};
