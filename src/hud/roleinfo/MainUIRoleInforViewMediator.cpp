/*
 * Connects the role widget with the game's models. Notifications arrive through the interest
 * table, and their handlers read the role, hero or companion data afresh and pass plain values to
 * the view. Bind takes the first view announced, hooks up its buttons and fills it once; from then
 * on the handlers keep it current. Clicks go the other way, mostly as notifications for other
 * screens. The view, the role model and the hero can each be absent, so handlers test what they
 * need and otherwise leave the widget as it is.
 */
#include "hud/roleinfo/MainUIRoleInforViewMediator.h"

#include "account/PhoneInforProxy.h"
#include "base/log/DebugUtil.h"
#include "combat/entity/CharacterWrap.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/temperament/GrowUpProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "role/ExpAddMessage.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/buffs/BuffView.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/ScreenFor.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

MainUIRoleInforViewMediator::MainUIRoleInforViewMediator() : TableMediator(NAME) {
    // Without a current facade the proxies are not looked up here. Role() has a fallback for that,
    // and the other users test their pointer.
    if (host::Facade* facade = host::Facade::Current()) {
        phoneInforProxy_ = facade->RetrieveProxy<PhoneInforProxy>();
        tovanProxy_ = facade->RetrieveProxy("TovanProxy");
        roleInfoProxy_ = facade->RetrieveProxy<RoleInfoProxy>();
        marryWeddingProxy_ = facade->RetrieveProxy("MarryWeddingProxy");
        systemOpenProxy_ = facade->RetrieveProxy("SystemOpenProxy");
    }
    MainUIRoleInforView::RegisterComponent();
    // Asked through the facade: a rebuilt facade (tests) leaves no dangling mediator behind.
    HudDump::AddWidget(NAME, [] {
        host::Facade* current = host::Facade::Current();
        auto* self = current ? current->RetrieveMediator<MainUIRoleInforViewMediator>(NAME) : nullptr;
        return self && self->View();
    });
}

host::InterestTable<MainUIRoleInforViewMediator> MainUIRoleInforViewMediator::Interests() {
    using M = MainUIRoleInforViewMediator;
    // Several notifications share a handler where the same values are redrawn: attribute updates
    // take the health path, because the maximum is read there too. Handlers with a parameter
    // receive the notification's body, so its type has to match what the sender passes.
    return {
        {N::BATTERY_VALUE_CHANGE, &M::OnBattery},
        {N::SIGNAL_CHANGE, &M::OnSignal},
        {N::MAIN_UI_SHOW_ROLE_INFO, &M::OnShowRoleInfo},
        {N::ROLE_CHANGE_BATTLE_MODE_SEND_BACK, &M::OnBattleModeBack},
        {N::BUFF_LIST_UPDATE, &M::OnBuffListUpdate},
        {N::ROLE_BASE_INFO_UPDATE, &M::OnRoleBaseInfoUpdate},
        {N::ROLE_HP_UPDATE, &M::OnRoleHp},
        {N::ROLE_ATTRIBUTE_UPDATE, &M::OnRoleHp},
        {N::UPDATE_TOVAN_IS_FIGHT_INFO, &M::OnTovanFight},
        {N::MAINUI_SKILL_SEND, &M::NoReaction},
        {N::SHOW_GROW_UP_BTN, &M::OnShowGrowUp},
        {N::HIDE_GROW_UP_BTN, &M::OnHideGrowUp},
        {N::MAIN_UI_OPEN, &M::OnMainUIOpen},
        {N::PET_IN_BATTLE_HP_CHANGE, &M::OnPetHp},
        {N::MAIN_UI_ALL_LOADED, &M::OnAllLoaded},
        {N::TEAMROLE_FOCUS, &M::OnTeamRoleFocus},
        {N::TOTAL_BATTLE_POWER_CHANGE, &M::OnLevelAndPower},
        {N::MAIN_UI_TRANSPARENT, &M::OnTransparent},
        {N::UPDATE_TOVAN_DEAD_MAIN_INFO, &M::NoReaction},
        {N::UPDATE_TOVAN_GOON_DEAD_INFO, &M::NoReaction},
        {N::UPDATE_TOVAN_DEADLIST_INFO, &M::NoReaction},
        {N::DELETE_TOVAN_DEADLIST_INFO, &M::NoReaction},
        {N::UPDATE_TOVAN_HEROUPLV_SUCCESSED, &M::OnTovanUpLevel},
        {N::EXP_ADDREDUCE_SERVERLV, &M::OnServerLevel},
        {N::ROLE_ATTRIBUTE_UPDATE_LEVEL, &M::OnLevelChanged},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::openButtonBySystem},
        {N::MAINUI_SYSTEM_OPEN_SET_POS, &M::openButtonBySystem},
        {N::UPDATE_PARCEL_ITEM, &M::OnTovanRedPoint},
        {N::UPDATE_TOVAN_REDPOINT, &M::OnTovanRedPoint},
        {N::UI_MAIN_DUNGEON_OUT_SCENE, &M::OnLevelAndPower},
        {N::onKeyDown, &M::OnKeyDown},
    };
}

RoleInfoProxy* MainUIRoleInforViewMediator::Role() const {
    // The fallback covers a role model that was not there yet when this mediator was built.
    return roleInfoProxy_ ? roleInfoProxy_ : RoleInfoProxy::Current();
}

// Null while there is no scene or no hero. The record belongs to the hero, so callers fetch it on
// each use and don't store the pointer.
const CharacterVo* MainUIRoleInforViewMediator::HeroRecord() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    return hero ? hero->characterVo.get() : nullptr;
}

void MainUIRoleInforViewMediator::OnBattery(std::int32_t value) {
    if (MainUIRoleInforView* view = View()) view->showBattery(value);
}

void MainUIRoleInforViewMediator::OnSignal(std::int32_t value) {
    if (MainUIRoleInforView* view = View()) view->showSignal(static_cast<PhoneInforProxy::Signal>(value));
}

void MainUIRoleInforViewMediator::OnShowRoleInfo(const host::Handle<MainUIRoleInforView>& view) {
    // The first view stays bound while View() still gives it. Binding it again would add second
    // listeners to btnSelf and gmBtn and send their actions twice.
    if (View()) return;
    if (MainUIRoleInforView* live = view.Get()) Bind(*live);
}

void MainUIRoleInforViewMediator::Bind(MainUIRoleInforView& view) {
    // Set before anything else, because LevelAndPower and SetRolePkMode below reach the view
    // through View().
    view_ = &view;
    // Create finds the child widgets, so it has to run before their handles are used for binding.
    view.Create();
    using Me = MainUIRoleInforViewMediator;
    BindClick(view.btnRoleHead, self_, &Me::PortraitClick, "ui_zhujue");
    if (host::Button* levelUp = view.btnLevelUp.Get())
        PointerClickListener::Get(levelUp->GetGameObject()).onClick = [](host::GameObject*) {
            NotifyFacade(N::OPEN_LEVELUPSPANEL);
        };
    // The view is asked for at the click, not captured, so a click after it is gone opens nothing.
    BindClick(view.btnLevelLimit, self_, [](Me& me) {
        if (MainUIRoleInforView* live = me.View()) live->OpenLevelLimitMsgBox();
    });
    // The parade is tested at the click, since it can begin or end while the widget stays bound.
    BindClick(view.btnMode, self_, [](Me& me) {
        if (!RoleInforSeams::WeddingParade()) me.ModeClick();
    });
    BindClick(view.btnPet, self_, &Me::PetClick);
    if (BtnShrinkTrigger* self = view.btnSelf.Get()) self->onPointerUp.AddListener([this] { SelfSelect(); });
    // The debug flag is read at each click. The listener is attached either way, and the button
    // does nothing while the flag is off.
    if (host::Button* gm = view.gmBtn.Get())
        gm->onClick.AddListener([] {
            if (DebugUtil::isDebug) NotifyFacade(N::UI_GMVIEW_OPEN);
        });

    if (RoleInfoProxy* role = Role()) {
        const RoleBaseInfoVO& record = role->roleBaseInfo();
        // This mediator sets the portrait here alone; name and camp are refreshed later by
        // OnRoleBaseInfoUpdate.
        view.showAvatar(record.clan, record.gender);
        view.showFaction(record.camp);
        view.showName(record.name());
    }
    // Starting values for the device strip. They come before the two phone requests below, so a
    // reading that arrives at once is not overwritten.
    view.showBattery(100);
    view.showSignal(PhoneInforProxy::Signal::NONE);
    if (const CharacterVo* hero = HeroRecord())
        view.showHP(static_cast<float>(hero->batHp), static_cast<float>(hero->batHpMax));
    LevelAndPower();

    if (phoneInforProxy_) {
        phoneInforProxy_->setBattery();
        phoneInforProxy_->setSignal();
    }
    if (tovanProxy_) RoleInforSeams::RequestTovanState();
    if (GrowUpProxy* growUp = GrowUpProxy::Current()) growUp->CheckNumPoint();
    // Later changes of the mode come in through OnBattleModeBack, which makes the same call.
    SetRolePkMode();
}

void MainUIRoleInforViewMediator::PortraitClick() {
    // The notification carries no body here, while the gem entry of the grow-up list sends the
    // same one with a tab number.
    if (HudSystemOpenSeams::isFunctionGroupNeedShow(kPortraitRow)) NotifyFacade(N::ROLE_ATTRIBUTE_TAB_SHOW);
}

// Lets the player pick the own hero as target by releasing the pointer on the widget. It works for
// clans 5 and 6 and does nothing for the others.
void MainUIRoleInforViewMediator::SelfSelect() {
    RoleInfoProxy* role = Role();
    if (!role || !HeroRecord()) return;
    const int clan = role->roleBaseInfo().clan;
    if (clan != 5 && clan != 6) return;
    // The hero's friend target goes and the hero becomes it; nothing without its battle wrapper.
    SceneController* controller = SceneController::instance();
    Hero* hero = controller ? controller->hero() : nullptr;
    auto* wrap = hero ? dynamic_cast<CharacterWrap*>(hero->characterWrap.Get()) : nullptr;
    if (!wrap) return;
    // The old target is cleared before the hero is selected, and both happen before other
    // listeners hear of the new focus.
    wrap->CleartTarget(0);
    controller->setSelectTarger(hero, true);

    // Switches the role background on; OnTeamRoleFocus switches it off again when the focus goes
    // to a team member.
    if (MainUIRoleInforView* view = View()) view->showRoleBG(true);
    NotifyFacade(N::ROLE_FOCUS_ON_SELF);
}

// Asks for the change and leaves the view alone. The mark on the widget moves when
// ROLE_CHANGE_BATTLE_MODE_SEND_BACK arrives, so it follows the hero's record and not the click.
void MainUIRoleInforViewMediator::ModeClick() {
    const auto& scene = SceneController::curScenePo;
    // Activity scenes of subtype 1 don't allow a change. With no current scene the test fails and
    // the request is sent.
    if (scene && scene->type == SceneController::SCENE_TYPE_ACTIVITY && scene->subType == 1) return;
    NotifyFacade(N::ROLE_CHANGE_BATTLE_MODE_SEND);
}

void MainUIRoleInforViewMediator::PetClick() {
    if (MainDungeonProxy::isWitnessABattle || RoleInforSeams::WeddingParade()) return;
    // Opens the companion screen with tab 0, the same body that reason 3 of the grow-up list
    // sends.
    NotifyFacade(N::OPEN_TOVAN_SOMEONE_TAB, std::vector<std::any>{std::int32_t{0}, {}});
}

void MainUIRoleInforViewMediator::SetRolePkMode() {
    MainUIRoleInforView* view = View();
    const CharacterVo* hero = HeroRecord();
    // Without a hero the last mode stays on display; the value is taken from its record as it
    // stands.
    if (view && hero) view->showPKMode(static_cast<MainUIRoleInforView::ePkModeType>(hero->pkMode));
}

void MainUIRoleInforViewMediator::setBuff() {
    MainUIRoleInforView* view = View();
    BuffView* row = view ? view->buffView.Get() : nullptr;
    RoleInfoProxy* role = Role();
    if (!row || !role) return;
    // The handler asks the model again at the click, so the opened list shows the buffs of that
    // moment and not those of the last update.
    row->onBuffAddHandler = [this] {
        RoleInfoProxy* model = Role();
        if (!model) return;
        const auto& buffs = model->getBuffs();
        NotifyFacade(N::BUFF_LIST_VIEW_OPEN, model->removeNoneIconBuff(buffs ? &*buffs : nullptr));
    };
    // The model may have no list yet. Null is passed on then, and the row is still given a list to
    // draw.
    const auto& buffs = role->getBuffs();
    const std::vector<BufferVO> shown = role->removeNoneIconBuff(buffs ? &*buffs : nullptr);
    row->showBuff(&shown);
}

// Fills in level and power, from the dungeon model while the newcomer dungeon runs and from the
// role record otherwise. The blood bar state is off in the first case and on in the second, so
// leaving the dungeon has to come through here again, which UI_MAIN_DUNGEON_OUT_SCENE does.
void MainUIRoleInforViewMediator::LevelAndPower() {
    MainUIRoleInforView* view = View();
    if (!view) return;
    if (MainDungeonProxy* dungeons = MainDungeonProxy::Current(); MainDungeonProxy::InNewBieDungeonNow()) {
        // Without the dungeon model both values are 0, so the real level and power don't show
        // through inside that dungeon.
        view->setLv(dungeons ? dungeons->getNewBieFakeLv() : 0);
        view->setBattlePower(dungeons ? dungeons->getNewBieFakePower() : 0);
        view->setBloodBarState(false);
        return;
    }
    if (RoleInfoProxy* role = Role()) {
        view->setLv(role->roleBaseInfo().level);
        view->setBattlePower(role->roleBaseInfo().totalPower);
    }
    view->setBloodBarState(true);
}

void MainUIRoleInforViewMediator::EntryState() {
    MainUIRoleInforView* view = View();
    if (!view) return;
    // The grow-up button is only ever switched off here. Showing it is left to OnShowGrowUp, which
    // has the reasons for its list.
    if (!HudSystemOpenSeams::isFunctionGroupNeedShow(kGrowUpRow)) view->showPowerUpBtn(false);
    // Both conditions must hold: the function group has to be shown and the level-up system has to
    // be open.
    view->setBtnLevelUp(HudSystemOpenSeams::isFunctionGroupNeedShow(kLevelRow) &&
                        HudSystemOpenSeams::SystemOpen(kLevelUpSystem));
}

void MainUIRoleInforViewMediator::OnBattleModeBack() { SetRolePkMode(); }

void MainUIRoleInforViewMediator::OnBuffListUpdate() { setBuff(); }

// The name comes from the role record and is shown even before there is a hero; health, level,
// power and camp wait until the hero exists.
void MainUIRoleInforViewMediator::OnRoleBaseInfoUpdate() {
    MainUIRoleInforView* view = View();
    RoleInfoProxy* role = Role();
    if (!view || !role) return;
    view->showName(role->roleBaseInfo().name());
    const CharacterVo* hero = HeroRecord();
    if (!hero) return;
    view->showHP(static_cast<float>(hero->batHp), static_cast<float>(hero->batHpMax));
    LevelAndPower();
    view->showFaction(role->roleBaseInfo().camp);
}

void MainUIRoleInforViewMediator::OnRoleHp() {
    MainUIRoleInforView* view = View();
    const CharacterVo* hero = HeroRecord();
    if (view && hero) view->showHP(static_cast<float>(hero->batHp), static_cast<float>(hero->batHpMax));
}

// A null record means that no companion fights. While the companion system is closed the event is
// ignored and the stored companion stays as it was.
void MainUIRoleInforViewMediator::OnTovanFight(const TovanVO* vo) {
    MainUIRoleInforView* view = View();
    if (!HudSystemOpenSeams::SystemOpen(kTovanSystem) || !view) return;
    if (vo) {
        // A copy is kept, because OnTovanUpLevel draws the companion again later without being
        // handed a record.
        curTovanVO_ = *vo;
        view->showPet(*vo, RoleInforSeams::TovanLevel(*vo), true);
    } else {
        curTovanVO_.reset();
        // The level 1 is never seen: showPet clears the level text when isOpen is false.
        view->showPet(std::nullopt, 1, false);
    }
}

void MainUIRoleInforViewMediator::OnTovanUpLevel() {
    if (!HudSystemOpenSeams::SystemOpen(kTovanSystem) || !tovanProxy_) return;
    MainUIRoleInforView* view = View();
    if (!view) return;
    if (curTovanVO_)
        view->showPet(*curTovanVO_, RoleInforSeams::TovanLevel(*curTovanVO_), true);
    else
        view->showPet(std::nullopt, 1, false);
}

void MainUIRoleInforViewMediator::OnShowGrowUp(const std::vector<std::int32_t>& reasons) {
    if (!View()) return;
    // The list is the growth model's own, refilled by its next check: the view keeps a copy.
    const std::vector<std::int32_t> kept = reasons;
    // Goes out before the new list is set, so that OnHideGrowUp folds an open list and switches
    // the effect off before showGrowUp binds the new reasons.
    NotifyFacade(N::HIDE_GROW_UP_BTN);
    // The view is fetched a second time because the notification above has run other handlers in
    // between.
    if (MainUIRoleInforView* view = View()) view->showGrowUp(kept);
}

void MainUIRoleInforViewMediator::OnHideGrowUp() {
    if (MainUIRoleInforView* view = View()) view->hideGrowUp();
}

void MainUIRoleInforViewMediator::OnMainUIOpen() {
    // Asks for the hero's buffs; the row itself is filled by setBuff when BUFF_LIST_UPDATE comes
    // in.
    if (RoleInfoProxy* role = Role()) role->inquireMyBuff();
    EntryState();
}

void MainUIRoleInforViewMediator::OnPetHp(float rate) {
    if (MainUIRoleInforView* view = View()) view->showPetHP(rate);
}

void MainUIRoleInforViewMediator::OnAllLoaded() {
    EntryState();
    if (RoleInfoProxy* role = Role()) role->requestWorldBuffState();
}

void MainUIRoleInforViewMediator::OnTeamRoleFocus() {
    if (MainUIRoleInforView* view = View()) view->showRoleBG(false);
}

void MainUIRoleInforViewMediator::OnLevelAndPower() { LevelAndPower(); }

// The effect goes off while the HUD is transparent and on again afterwards, even if no reasons are
// listed. When it hangs under the grow-up button it stays unseen as long as that button is off.
void MainUIRoleInforViewMediator::OnTransparent(bool transparent) {
    if (MainUIRoleInforView* view = View()) view->showGrowUpEffect(!transparent);
}

void MainUIRoleInforViewMediator::OnServerLevel() {
    MainUIRoleInforView* view = View();
    if (!view) return;
    // Follows the day alone, so day 7 shows the button and day 8 hides it. The view's
    // checkServerDay sets the same button and also asks for the function group.
    if (host::Button* limit = view->btnLevelLimit.Get())
        limit->GetGameObject().SetActive(Message::ExpAddMessage::ServerDays < 8);
}

void MainUIRoleInforViewMediator::OnLevelChanged() {
    // A new level can open or close entries, so EntryState runs again as it does when the HUD
    // opens.
    if (RoleInfoProxy* role = Role()) role->requestWorldBuffState();
    EntryState();
}

// Shows the button of a newly opened system. Two notifications lead here, and a second pass over
// the same system just switches on a button that is already active.
void MainUIRoleInforViewMediator::openButtonBySystem(std::int32_t systemId) {
    MainUIRoleInforView* view = View();
    if (!view) return;
    std::string path = HudSystemOpenSeams::PathByKey(systemId);
    // The unlock table names buttons from the HUD's root; this widget is its "LeftTop".
    if (constexpr std::string_view prefix = "LeftTop/"; path.starts_with(prefix))
        path.erase(0, prefix.size());
    // A table path "LeftTop/topBtnLayout/BtnPet" has become "topBtnLayout/BtnPet" by now, which is
    // where it lies below this view. A system without a path gives no button, and the search is
    // skipped.
    host::GameObject* button = path.empty() ? nullptr : view->GetGameObject().FindChild(path);
    if (!button) return;
    button->SetActive(true);
    // Sent after the button is active, and not at all when the button was not found.
    if (systemId == kTovanSystem) NotifyFacade(N::START_DO_NOVICE, std::int32_t{kTovanNovice});
}

void MainUIRoleInforViewMediator::OnTovanRedPoint() {
    MainUIRoleInforView* view = View();
    // The mark is computed anew on each parcel or companion update, so it can go out as well as
    // light up.
    host::Image* red = view ? view->imgRedPetPoint.Get() : nullptr;
    if (red) red->GetGameObject().SetActive(RoleInforSeams::TovanRedPoint());
}

void MainUIRoleInforViewMediator::OnKeyDown() {
    MainUIRoleInforView* view = View();
    // Whatever key is pressed brings a hidden HUD back, which also works when the show button
    // could not be made. While the HUD is visible keys have no effect here.
    if (view && view->isUIHide) view->showUI();
}
