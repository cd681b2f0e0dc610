#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "core/constants/OpenSystemType.h"
#include "core/records/IdValueVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "hud/skill/SkillAreaSideButtons.h"

namespace host {
class Proxy;
}
class BatController;
class Hero;
class MainUISkillAreaView;
class MainUISkillView;
class SkillProxy;

// Drives the HUD's skill area from the skill, role, companion and unlock models: the slot states
// of the four buttons, their cool-downs, the control-buff lock and the companion's button; and
// turns the buttons' presses, drags and releases into the battle controller's aiming and casts.
class MainUISkillAreaViewMediator : public host::TableMediator<MainUISkillAreaViewMediator> {
public:
    static constexpr const char* NAME = "MainUISkillAreaViewMediator";
    static constexpr std::int32_t kSkillSystem = OpenSystemType::OPEN_SYSTEM_SKILL;
    static constexpr std::int32_t kLevelRewardSystem = OpenSystemType::OPEN_SYSTEM_FUNCTION_NOTICE;
    static constexpr std::int32_t kJumpSystem = OpenSystemType::OPEN_SYSTEM_FLY;
    static constexpr float kRollBackSeconds = 8;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kSkillTipsX = 135;
    static constexpr float kSkillTipsY = 25;
    static constexpr const char* kDisguiseTip = "伪装状态不能执行此操作";

    // The body of OPEN_SKILL_IN_NEWBIE: its int entries "id" and "trigger".
    using NewbieTrigger = std::map<std::string, std::int32_t>;
    using SkillCD = IdValueVO<std::int32_t, std::int32_t>;

    MainUISkillAreaViewMediator();
    static host::InterestTable<MainUISkillAreaViewMediator> Interests();

    // The bound view, none before MAIN_UI_SHOW_SKILL_AREA (or once its object is gone).
    MainUISkillAreaView* view() const { return view_.Get(); }
    SkillAreaSideButtons& sideButtons() { return sideButtons_; }

    // The tavern, wedding and unlock models, looked up once when the mediator is made (none while the
    // facade lacks one).
    host::Proxy* botProxy = nullptr;
    host::Proxy* marryWeddingProxy = nullptr;
    host::Proxy* systemOpenProxy = nullptr;
    bool isOpenGangWarsPreliminary = false;
    bool isGoOnShowGangWarsPreliminaryButton = false;
    float lastRollBackTime = 0;
    float petSkillTipsX = 85;
    float petSkillTipsY = 25;

    void refreshAllSkillLock();
    void showReleaseSKill(int behaviourType, int skillID);
    void refreshPetSkill(int useSkill);
    void setPetSkill();
    void skillMainOnClick(bool stopLast);
    void skillOnClick(int behaviorType, bool onlyPointDown);
    void skillOnDrag(int behaviorType, glm::vec2 v, bool b);
    void jumpOnClick();
    void setSKillMiniData(int skill, bool value, float x, float y);
    void hideSkillMiniInPos(float x, float y);
    bool isInJump() const;

private:
    // Notification handlers, in the order of the table.
    void OnUpdateSkillCD(const SkillCD& body);
    void OnShowSkillArea(const host::Handle<MainUISkillAreaView>& body);
    void OnDrugEquipList(const host::Notification& n);
    void OnUseHpBottle();
    void RequestDrugEquipList();
    void OnLevelUpdate();
    void OnLevelRewardUpdate();
    void OnToggleRightBottom(bool showSkills);
    void OnDungeonIn();
    void OnDungeonOut();
    void OnMainUIOpen();
    void OnSkillSeatUpdate();
    void OnMainUITransparent();
    void OnBuffListUpdate();
    void OnTovanUpdate();
    void OnGangWarsOpenOrClose(bool isOpen);
    void OnSystemOpen(const std::int32_t& systemId);
    void OnOpenSkillInNewbie(const NewbieTrigger& body);
    void OnGangWarsShowOrHide(bool isShow);
    void OnUseHpBottleTip();

    void bindEvent();
    void setSkillData();
    void bindSkill(MainUISkillView& button, int behavior);
    void bindPetSkill();
    void refreshSkillLock(MainUISkillView& button, int lv, int skill, int seat, int clan);
    void showLockSkill(MainUISkillView& button, int behavior, bool isLockSkill);
    void RollBack();
    void OnSkillCastDone(std::int32_t skill);
    void OnPetCastDone(std::int32_t skill);

    // The hero's battle controller when the scene, the hero and its battle entity are there.
    static BatController* HeroController(Hero** hero = nullptr);
    // The companion's battle controller and manual skill, none without a companion in battle.
    static BatController* PetController(std::int32_t* skill);
    static float Now();

    // A listener on the view that reaches this mediator; it does nothing once the mediator is gone
    // (the scene's last releases can come after the facade).
    template <class... Args, class F>
    std::function<void(Args...)> Guarded(F f) const {
        return [alive = std::weak_ptr<const int>(alive_), f](Args... args) {
            if (!alive.expired()) f(args...);
        };
    }

    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    host::Handle<MainUISkillAreaView> view_;
    // The HP bottle, the level reward and the guild-war preliminary button.
    SkillAreaSideButtons sideButtons_;
    float lastPulseTime_ = 0;
};
