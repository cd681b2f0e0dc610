#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/ActivityType.h"
#include "core/constants/OpenSystemType.h"
#include "core/records/GameSystemVO.h"
#include "core/records/IdNumberVo.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

class GameCD;
class ItemProxy;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// The three side buttons of the skill area: the HP-bottle quick use with its shared cool-down, the
// level-reward entry and the guild-war preliminary entry. The skill-area mediator owns one, hands it
// its view's object when it binds and routes its notifications to it (Route).
class SkillAreaSideButtons {
public:
    static constexpr int kMedicineSystem = OpenSystemType::OPEN_SYSTEM_MADICINE;
    static constexpr int kLevelRewardSystem = OpenSystemType::OPEN_SYSTEM_FUNCTION_NOTICE;
    static constexpr int kRewardGroup = 4;
    static constexpr int kGangWarsActivity = ActivityType::GANG_WARS_PRELIMINARY;
    static constexpr int kGangWarsParam = 205;
    static constexpr int kAutoRecoverParam = 330;
    static constexpr float kBottleSeconds = 15;
    static constexpr float kBottleTick = 0.05f;
    static constexpr const char* kAtlasIcon = "SpriteSheet/icon";
    static constexpr const char* kAtlasMainUI = "SpriteSheet/main_ui";

    SkillAreaSideButtons() = default;
    ~SkillAreaSideButtons();
    SkillAreaSideButtons(const SkillAreaSideButtons&) = delete;
    SkillAreaSideButtons& operator=(const SkillAreaSideButtons&) = delete;

    // The notifications Route takes, for the owner's interest list.
    static const std::vector<std::string>& Interests();
    // Runs the reaction of one of Interests(); false for any other notification.
    bool Route(const host::Notification& notification);

    // The skill area's view object; binds the three clicks and shows the level-reward and guild-war
    // buttons (the owner asks for the drug slots). A later delivery of the same live view only
    // re-applies the guild-war flag.
    void bind(host::GameObject& view);
    bool bound() const { return static_cast<bool>(view_); }

    // View operations.
    void showHPBottle(std::int32_t id, std::int32_t num, bool active);
    void showHPBottleTip(bool value);
    void showSystemOpen(const GameSystemVO& vo, bool isTakeReward, bool show);
    // Mediator operations.
    void updateBottle(const std::vector<IdNumberVo>& slots);
    void useHPBottle(bool isAuto);
    void requestUseHPBottle();
    void addHPOnClick();
    void showSystemOpen(bool hide);
    void onGameSystemOpenClick();
    void GangWarsPreliminaryOpenOrClose(bool isOpen);
    void GangWarsPreliminaryShowOrHideButton(bool isShow);
    void showBtns(std::int32_t key);

    std::int32_t currentHPID = 0;
    bool isOpenGangWarsPreliminary = false;
    bool isGoOnShowGangWarsPreliminaryButton = false;

private:
    host::GameObject* Find(const std::string& path) const;
    host::GameObject* HPButton() const { return Find("Root/BtnHPAdd"); }
    void AttachCooldown();
    void OnCooldownTick(GameCD& cd);
    void OnCooldownEnd(GameCD& cd);
    // True when the drug slots' bag counts add up to exactly one item.
    bool isOnlyOneHPPoint() const;
    static float AutoRecoverRate();
    static ItemProxy* Items();

    host::Handle<host::GameObject> view_;
    std::vector<IdNumberVo> drugSlots_;
    std::shared_ptr<host::Tween> hpSequence_;
    host::TweenHandle systemOpenSeq_;
    host::TweenHandle systemOpenSeq1_;
    std::shared_ptr<SkillAreaSideButtons*> self_ = std::make_shared<SkillAreaSideButtons*>(this);
};
