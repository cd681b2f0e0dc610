#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Graphic.h"

class BossHealthBar;
class Monster;

namespace host {
class GameObject;
}

// The boss panel of the HUD: one boss's level, name, specialities and layered hit points, the
// player who dealt the most damage, and a cast bar for the boss's chanted and channelled skills
// with their interruption. In the configured two-boss scene it shows both bosses' names and
// specialities and their summed hit points on one layer. Widgets missing from the layout are
// built empty, so the panel always holds what a renderer would draw.
class BossInfoBar : public host::Component {
public:
    // Cast states.
    static constexpr std::int32_t kChant = 1;
    static constexpr std::int32_t kChannel = 2;
    static constexpr std::int32_t kInterrupted = 3;
    static constexpr std::int32_t kNotInterrupted = 4;
    static constexpr float kFillExtraSeconds = 0.1f;
    static constexpr float kResultSeconds = 0.5f;
    static constexpr float kFadeSeconds = 1.5f;
    // The two-boss scene and its bosses: "scene|boss1|boss2".
    static constexpr std::int32_t kTwoBossParam = 373;
    // How often the panel looks whether its monster is gone, in frames.
    static constexpr long long kWatchFrames = 180;
    static constexpr const char* kAtlas = "SpriteSheet/main_ui";
    static constexpr const char* kCastSprite = "CDBarFast_";
    static constexpr const char* kInterruptible = "（可打断）";
    static constexpr const char* kInterruptedText = "已打断";
    static constexpr const char* kNotInterruptedText = "未打断";
    static constexpr const char* kMaxDamagePrefix = "伤害最高：";

    host::Handle<host::Text> txtLv;
    host::Handle<host::Text> txtName;
    host::Handle<BossHealthBar> bossHealthBar;
    host::Handle<host::Text> txtDes;
    host::Handle<host::Text> txtMaxDamage;
    // The monster shown; none when not set or gone.
    host::Handle<Monster> monster;
    host::Handle<host::GameObject> bossCDBar;
    host::Handle<host::Image> bossCDBarBg;
    host::Handle<host::Image> bossCDFast;
    host::Handle<host::Text> txtBossCD;
    std::int32_t currSkillState = 0;
    float fillAmount = 1;
    host::TweenHandle tween;
    std::int32_t sceneId = 0;
    std::int32_t boss1Id = 0;
    std::int32_t boss2Id = 0;
    std::string boss1Name;
    std::string boss2Name;
    std::string boss1Speciality;
    std::string boss2Speciality;
    std::int32_t boss1BatHp = 0;
    std::int32_t boss2BatHp = 0;
    std::int32_t boss1BatHpMax = 0;
    std::int32_t boss2BatHpMax = 0;

    // Finds the widgets (building the missing ones) and reads the two-boss scene.
    void initUI();
    // Shows the monster of that world id; nothing for an id without a character, and a character
    // that is no monster clears the panel's monster.
    void setBossInfo(std::int32_t uid);
    // Refreshes the hit points from the monster (lastHp is not used); without a monster the panel
    // hides.
    void setHpValue(std::int32_t lastHp);
    // bossUid and srcUid only travel into the follow-up state.
    void setBossSkillState(const std::string& skillName, std::int32_t skillState, float cdTime,
                           std::int32_t bossUid, std::int32_t srcUid);
    // "伤害最高：" and the name, or the line hidden for an empty name.
    void showMaxDamagePlayer(const std::string& playerName);
    // Forgets both bosses' names, specialities, hit points and maxima.
    void HideBossInfo();
    void setTxtName(const std::string& name, const std::string& speciality);

    // What the panel shows, for dumps and tests.
    std::int32_t monsterId() const;
    const std::string& bossName() const { return bossName_; }
    const std::string& speciality() const { return speciality_; }
    std::int32_t hp() const { return hp_; }
    std::int32_t hpMax() const { return hpMax_; }
    std::string maxDamageText() const;
    bool maxDamageShown() const;
    const std::string& skillName() const { return skillName_; }
    std::int32_t skillState() const { return currSkillState; }
    // The seconds the cast bar takes to fill or empty; 0 for a result.
    float skillBarSeconds() const { return skillBarSeconds_; }
    // "已打断" or "未打断" while a result shows; empty otherwise.
    const std::string& skillStateText() const { return skillStateText_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool inTwoBossScene() const;
    // Folds the stored two-boss values into the shown ones.
    void combine(std::string& name, std::string& speciality, std::int32_t& hp, std::int32_t& max) const;
    void bossCdBarFade();
    void showCastBar(bool shown);
    void ensureUI();

    std::string bossName_;
    std::string speciality_;
    std::int32_t hp_ = 0;
    std::int32_t hpMax_ = 0;
    std::string skillName_;
    float skillBarSeconds_ = 0;
    std::string skillStateText_;
};
