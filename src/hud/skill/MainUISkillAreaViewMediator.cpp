/*
 * Feeds the skill area from the skill, role and companion models, driven by a table of
 * notifications. MAIN_UI_SHOW_SKILL_AREA hands over the view; binding it then wires the events,
 * refreshes the slot locks and the clan's face, and sets up the companion button. Later
 * notifications recompute the affected part from the models instead of patching what is drawn. The
 * drawing methods check for the view first, so they do nothing before binding or after its object
 * is destroyed. HP bottle, level reward and guild-war matters are passed on to sideButtons_.
 */
#include "hud/skill/MainUISkillAreaViewMediator.h"

#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/IEntityChar.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/NewSkillPo.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeatPo.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "hud/HudDump.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "hud/skill/MainUISkillView.h"
#include "hud/skill/SkillAreaComponents.h"
#include "hud/skill/SkillAreaSeams.h"
#include "role/RoleInfoProxy.h"
#include "util/cd/GameCDMgr.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// The level the slots are compared with: the novice dungeon shows its own.
int ShownLevel(const RoleBaseInfoVO& role) {
    // With a role of level 12 and a novice figure of 60, the slots are judged by 60 inside the
    // novice dungeon and by 12 outside it.
    return SkillAreaSeams::InNewBieDungeon() ? SkillAreaSeams::NewBieFakeLv() : role.level;
}

}  // namespace

MainUISkillAreaViewMediator::MainUISkillAreaViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) {
        botProxy = facade->RetrieveProxy("BotProxy");
        marryWeddingProxy = facade->RetrieveProxy("MarryWeddingProxy");
        systemOpenProxy = facade->RetrieveProxy("SystemOpenProxy");
    }
    RegisterSkillAreaComponents();
    // Asks the facade of the moment, so that the dump never reaches a mediator that is gone.
    HudDump::AddWidget(NAME, [] {
        auto* self = host::Registered<MainUISkillAreaViewMediator>();
        return self && self->view();
    });
}

host::InterestTable<MainUISkillAreaViewMediator> MainUISkillAreaViewMediator::Interests() {
    using M = MainUISkillAreaViewMediator;
    // Some rows share a handler on purpose: the parcel and drug-equip changes only ask for the
    // equip list again, and both companion notifications redraw the one companion button.
    return {
        {N::MAINUI_UPDATE_SKILL_CD, &M::OnUpdateSkillCD},
        {N::MAIN_UI_SHOW_SKILL_AREA, &M::OnShowSkillArea},
        {N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST, &M::OnDrugEquipList},
        {N::USE_HP_BOTTLE, &M::OnUseHpBottle},
        {N::UPDATE_PARCEL_ITEM, &M::RequestDrugEquipList},
        {N::DELETE_PARCEL_ITEM_SUC, &M::RequestDrugEquipList},
        {N::MEDICAMENTVIEW_CMD_DRUG_EQUIP, &M::RequestDrugEquipList},
        {N::ROLE_ATTRIBUTE_UPDATE_LEVEL, &M::OnLevelUpdate},
        {N::LV_REWARD_UPDATE, &M::OnLevelRewardUpdate},
        {N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, &M::OnToggleRightBottom},
        {N::UI_MAIN_DUNGEON_IN_SCENE, &M::OnDungeonIn},
        {N::UI_MAIN_DUNGEON_OUT_SCENE, &M::OnDungeonOut},
        {N::MAIN_UI_OPEN, &M::OnMainUIOpen},
        {N::EVENT_UPDATE_SKILLSEAT, &M::OnSkillSeatUpdate},
        {N::MAIN_UI_TRANSPARENT, &M::OnMainUITransparent},
        {N::BUFF_LIST_UPDATE, &M::OnBuffListUpdate},
        {N::UPDATE_TOVAN_IS_FIGHT_INFO, &M::OnTovanUpdate},
        {N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, &M::OnGangWarsOpenOrClose},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::OnSystemOpen},
        {N::MAINUI_SYSTEM_OPEN_SET_POS, &M::OnSystemOpen},
        {N::OPEN_SKILL_IN_NEWBIE, &M::OnOpenSkillInNewbie},
        {N::GANG_WARS_PRELIMINARY_SHOW_OR_HIDE_BUTTON, &M::OnGangWarsShowOrHide},
        {N::UPDATE_TOVAN_DEAD_MAIN_INFO, &M::OnTovanUpdate},
        {N::USE_HP_BOTTLE_TIP, &M::OnUseHpBottleTip},
    };
}

// Host clock in seconds. Without an engine it reads 0, so RollBack sees no time pass.
float MainUISkillAreaViewMediator::Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// The HP bottle, the level reward and the guild-war preliminary button live in the side
// buttons' own class; their rows stand here so that the routing stays in one table.
void MainUISkillAreaViewMediator::OnDrugEquipList(const host::Notification& n) { sideButtons_.Route(n); }
void MainUISkillAreaViewMediator::OnUseHpBottle() { sideButtons_.useHPBottle(true); }
void MainUISkillAreaViewMediator::OnLevelRewardUpdate() { sideButtons_.showSystemOpen(false); }
void MainUISkillAreaViewMediator::OnDungeonIn() {
    sideButtons_.showSystemOpen(false);
    // Hands the side buttons their own stored flag back, so the guild-war button is worked out
    // again for the new scene while the open state stays the same.
    sideButtons_.GangWarsPreliminaryOpenOrClose(sideButtons_.isOpenGangWarsPreliminary);
}
void MainUISkillAreaViewMediator::OnMainUIOpen() {
    sideButtons_.showSystemOpen(false);
    sideButtons_.GangWarsPreliminaryOpenOrClose(sideButtons_.isOpenGangWarsPreliminary);
}
void MainUISkillAreaViewMediator::OnMainUITransparent() {}
void MainUISkillAreaViewMediator::OnGangWarsOpenOrClose(bool isOpen) {
    sideButtons_.GangWarsPreliminaryOpenOrClose(isOpen);
}
void MainUISkillAreaViewMediator::OnGangWarsShowOrHide(bool isShow) {
    sideButtons_.GangWarsPreliminaryShowOrHideButton(isShow);
}
void MainUISkillAreaViewMediator::OnUseHpBottleTip() {
    if (view()) sideButtons_.showHPBottleTip(true);
}

void MainUISkillAreaViewMediator::RequestDrugEquipList() {
    NotifyFacade(N::MEDICAMENTVIEW_CMD_DRUG_EQUIP_LIST);
}

void MainUISkillAreaViewMediator::OnLevelUpdate() {
    refreshAllSkillLock();
    sideButtons_.showSystemOpen(false);
}

void MainUISkillAreaViewMediator::OnDungeonOut() {
    if (view()) refreshAllSkillLock();
    sideButtons_.showSystemOpen(false);
    sideButtons_.GangWarsPreliminaryOpenOrClose(sideButtons_.isOpenGangWarsPreliminary);
}

void MainUISkillAreaViewMediator::OnSkillSeatUpdate() { refreshAllSkillLock(); }

void MainUISkillAreaViewMediator::OnTovanUpdate() { setPetSkill(); }

// Serves both the animation-start and the set-position notification, so one system can pass here
// twice. The lock refresh recomputes everything from the models and may be repeated.
void MainUISkillAreaViewMediator::OnSystemOpen(const std::int32_t& systemId) {
    if (systemId == kSkillSystem) refreshAllSkillLock();
    sideButtons_.showBtns(systemId);
    if (systemId == kLevelRewardSystem) sideButtons_.showSystemOpen(false);
}

void MainUISkillAreaViewMediator::OnOpenSkillInNewbie(const NewbieTrigger& body) {
    if (!view()) return;
    const auto id = body.find("id");
    const auto trigger = body.find("trigger");
    if (id == body.end() || trigger == body.end()) return;
    // Both keys must be present and the range is inclusive: id 64 with trigger 7 sends
    // START_DO_NOVICE with 7, while id 66 sends nothing.
    if (id->second >= 63 && id->second <= 65) NotifyFacade(N::START_DO_NOVICE, trigger->second);
}

void MainUISkillAreaViewMediator::OnToggleRightBottom(bool showSkills) {
    // Changing the active state runs the view's OnEnable or OnDisable, so showing it replays the
    // slide-in. RollBack arrives here too, through the notification it sends with true.
    if (MainUISkillAreaView* area = view()) area->GetGameObject().SetActive(showSkills);
    sideButtons_.showSystemOpen(false);
}

void MainUISkillAreaViewMediator::OnShowSkillArea(const host::Handle<MainUISkillAreaView>& body) {
    // A view whose object is gone counts as none, so that a rebuilt HUD is bound again.
    if (view()) return sideButtons_.GangWarsPreliminaryOpenOrClose(sideButtons_.isOpenGangWarsPreliminary);
    if (!body) return;
    view_ = body;
    sideButtons_.bind(body->GetGameObject());
    // Must come before the steps below: skillOf reads the handles without searching for them, so
    // the first lock refresh would otherwise reach no button.
    view_->FindParts();
    bindEvent();
    setSkillData();
    bindPetSkill();
    setPetSkill();
}

void MainUISkillAreaViewMediator::setSkillData() {
    refreshAllSkillLock();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (MainUISkillAreaView* area = view(); area && role) area->showSkillMain(role->roleBaseInfo().clan);
    // Asked for even without a role model, since the drug list does not depend on the clan's face.
    RequestDrugEquipList();
}

// Redraws the locks of all four slots from the current models. If the view, the skill model or the
// role model is absent, the buttons keep the look they have.
void MainUISkillAreaViewMediator::refreshAllSkillLock() {
    MainUISkillAreaView* area = view();
    SkillProxy* skills = SkillProxy::Current();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!area || !skills || !role) return;
    const RoleBaseInfoVO& info = role->roleBaseInfo();
    const int level = ShownLevel(info);
    for (int behaviour = 1; behaviour <= 4; ++behaviour) {
        if (MainUISkillView* button = area->skillOf(behaviour))
            refreshSkillLock(*button, level, skills->getSkillIDByBehaviour(behaviour), behaviour + 1,
                             info.clan);
    }
}

void MainUISkillAreaViewMediator::refreshSkillLock(MainUISkillView& button, int lv, int skill, int seat,
                                                   int clan) {
    // Skill id 0 means the slot holds no skill: the table is not asked, and the button gets a null
    // row.
    const NewSkillPo* row =
        skill != 0 ? StaticDataManager::Instance().GetStaticData<NewSkillPo>(skill) : nullptr;
    button.refreshSkillLock(lv, SkillProxy::GetSkillSeat(clan, seat), row, clan,
                            !SkillAreaSeams::InNewBieDungeon(), SkillAreaSeams::SystemOpen(kSkillSystem));
}

void MainUISkillAreaViewMediator::OnUpdateSkillCD(const SkillCD& body) {
    if (!view()) return;
    // The id is a behaviour and the value a skill. An id of 0 with value 501 goes to the companion
    // button and ends there; an id of 2 with value 310 starts the cool-down on the second slot and
    // may also bring the skill area back.
    if (body.id == 0) {
        refreshPetSkill(body.value);
        return;
    }
    showReleaseSKill(body.id, body.value);
    RollBack();
}

void MainUISkillAreaViewMediator::showReleaseSKill(int behaviourType, int skillID) {
    MainUISkillAreaView* area = view();
    // While the skill system is closed no cool-down is drawn, but OnUpdateSkillCD goes on to
    // RollBack all the same.
    if (!area || !SkillAreaSeams::SystemOpen(kSkillSystem)) return;
    area->showSkillCD(behaviourType, 0, GameCDMgr::getInstance().getGameCD(skillID));
}

// Asks for the skill area to be shown again after a skill was used, at most once per
// kRollBackSeconds.
void MainUISkillAreaViewMediator::RollBack() {
    const float now = Now();
    if (now - lastRollBackTime <= kRollBackSeconds) return;
    // Stored before isShow is looked at, so a call that sends nothing starts a new interval as
    // well.
    lastRollBackTime = now;
    if (MainUIAddtionType::isShow) NotifyFacade(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
}

void MainUISkillAreaViewMediator::OnBuffListUpdate() {
    MainUISkillAreaView* area = view();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (!area || !role) return;
    const bool locked = role->isRoleInLockSKill();
    // Only a change of state goes further, so the many buff updates that leave the lock alone cost
    // no redraw. The last state lives in the role model, and it is not updated while there is no
    // view, so a change in that time is still noticed by the first update after binding.
    if (locked == role->waslockSkill()) return;
    role->waslockSkill(locked);
    area->lockMainSKill(locked);
    const RoleBaseInfoVO& info = role->roleBaseInfo();
    for (int behaviour = 1; behaviour <= 4; ++behaviour) {
        const SkillSeatPo* seat = SkillProxy::GetSkillSeat(info.clan, behaviour + 1);
        MainUISkillView* button = area->skillOf(behaviour);
        // A slot the role has not reached keeps its level lock untouched. With needLv 20, a role
        // of level 19 is skipped and one of level 20 is handled.
        if (button && seat && info.level >= seat->needLv) showLockSkill(*button, behaviour, locked);
    }
}

// A skill that ignores abnormal states stays usable during a lock, so the request is turned into
// an unlock for it. An empty slot has no such exemption and is locked. Unlocking needs no lookup.
void MainUISkillAreaViewMediator::showLockSkill(MainUISkillView& button, int behavior, bool isLockSkill) {
    if (isLockSkill) {
        const SkillProxy* skills = SkillProxy::Current();
        const std::int32_t skill = skills ? skills->getSkillIDByBehaviour(behavior) : 0;
        if (skill != 0 && SkillProxy::CheckSkillIgnoreAbnormalState(skill)) isLockSkill = false;
    }
    button.showLockSkill(isLockSkill);
}

// The companion button shows only for a fighting companion that has a manual skill and a deadTime
// below 1; a deadTime of 1 already hides it.
void MainUISkillAreaViewMediator::setPetSkill() {
    MainUISkillAreaView* area = view();
    if (!area) return;
    const auto tovan = SkillAreaSeams::FightingCompanion();
    if (tovan && tovan->manualSkill != 0 && tovan->deadTime < 1) {
        area->showPetSKill(true, tovan->manualSkill);
        return;
    }
    area->showPetSKill(false, 0);
    // The skill tip may still be open at the companion button's place, so it is closed along with
    // the button.
    hideSkillMiniInPos(petSkillTipsX, petSkillTipsY);
}

void MainUISkillAreaViewMediator::refreshPetSkill(int useSkill) {
    MainUISkillAreaView* area = view();
    if (!area) return;
    const auto tovan = SkillAreaSeams::FightingCompanion();
    // The used skill must be the manual skill of the companion fighting now. If 501 is reported
    // while the companion carries 502, no cool-down starts and the button is hidden.
    if (tovan && useSkill != 0 && tovan->manualSkill == useSkill && tovan->deadTime < 1) {
        area->showPetCD(GameCDMgr::getInstance().getGameCD(useSkill));
        return;
    }
    area->showPetSKill(false, 0);
}

// Finds the battle controller of the player's own hero, or null when the scene, the hero or its
// battle entity is missing.
BatController* MainUISkillAreaViewMediator::HeroController(Hero** hero) {
    SceneController* controller = SceneController::instance();
    Hero* own = controller ? controller->hero() : nullptr;
    // Filled in before the early returns, so a caller gets the hero even when there is no
    // controller for it.
    if (hero) *hero = own;
    if (!own) return nullptr;
    IEntityChar* wrap = ActBatSysUtils::GetEntityById(SceneController::curUid, false);
    return wrap ? wrap->BatCtrl() : nullptr;
}

BatController* MainUISkillAreaViewMediator::PetController(std::int32_t* skill) {
    const auto tovan = SkillAreaSeams::FightingCompanion();
    // Also set when the result is null: 0 means there is no companion skill to use, while another
    // value with a null result means the companion has no battle entity or controller.
    if (skill) *skill = tovan ? tovan->manualSkill : 0;
    if (!tovan || tovan->manualSkill == 0) return nullptr;
    IEntityChar* wrap = ActBatSysUtils::GetEntityById(tovan->sceneHeroId, false);
    return wrap ? wrap->BatCtrl() : nullptr;
}

bool MainUISkillAreaViewMediator::isInJump() const {
    Hero* hero = nullptr;
    // Called for the hero alone; the controller is ignored, so a jump is recognised even without a
    // battle entity. Without a scene or hero the answer is false.
    HeroController(&hero);
    return hero && hero->isJump();
}
