/*
 * Runs the personal tab: an open notification leads to OnOpen, which binds the panel's widgets
 * once and refills them from RoleInfoProxy and SettingProxy on each opening. Player changes then
 * flow back through the bound listeners, most simple switches straight to a SettingProxy setter,
 * the duel mode, the school quick switch and the compete switch through their own checks or
 * requests. Code that sets a toggle itself raises filling_ around the call, and the listeners
 * return early while it is set. Rename and duel mode are requests: the tab shows their outcome
 * when a later notification arrives.
 */
#include "settings/personal/Setting_PersonageMediator.h"

#include <cmath>
#include <memory>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/OpenSystemPo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "settings/personal/PersonageSeams.h"
#include "settings/stored/SettingProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/window/SettingWindowViews.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "util/cd/GameCDMgr.h"
#include "util/kit/KitLite.h"
#include "util/sound/SoundUtil.h"
#include "world/characters/Hero.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

PersonageSeams& Neighbours() { return PersonageSeams::Instance(); }

// The hero's pk mode as the scene last said (1 duel); none without a hero.
std::optional<std::int32_t> HeroPkMode() {
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // No scene, hero or character data all give nullopt, which compares unequal to 1, so OnPvpMode
    // then skips its cool-down check.
    if (!hero || !hero->characterVo) return std::nullopt;
    return hero->characterVo->pkMode;
}

}  // namespace

Setting_PersonageMediator::Setting_PersonageMediator()
    : TableMediator(NAME), self_(std::make_shared<Setting_PersonageMediator*>(this)) {
    RegisterSettingWindowViews();
}

// Clears the shared cell, so a button handler that still holds it finds null and not a destroyed
// mediator.
Setting_PersonageMediator::~Setting_PersonageMediator() { *self_ = nullptr; }

host::InterestTable<Setting_PersonageMediator> Setting_PersonageMediator::Interests() {
    return {
        {N::SETTINGUI_PERSONAGEOPEN, &Setting_PersonageMediator::OnOpen},
        {N::CHANGEVIEWOPEN, &Setting_PersonageMediator::OpenModify},
        {N::GET_ITEM_ZAD, &Setting_PersonageMediator::OpenModify},
        {N::CLOSE_CHANGENAME_VIEW, &Setting_PersonageMediator::OnRenamed},
        {N::ROLE_CHANGE_BATTLE_MODE_SEND_BACK, &Setting_PersonageMediator::OnDuelModeConfirmed},
    };
}

std::string Setting_PersonageMediator::GetHeadIconByClanAndSex() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Only the clan decides the icon; without a role proxy clan 0 is looked up.
    return Util_ZAD::GetHeadIconByClan(role ? role->roleBaseInfo().clan : 0);
}

void Setting_PersonageMediator::OnOpen(const host::Notification& notification) {
    host::GameObject* const* body = notification.BodyAs<host::GameObject*>();
    host::GameObject* object = body ? *body : nullptr;
    auto* panel = object ? object->GetComponent<Setting_PersonagePanel>() : nullptr;
    if (!panel) return;
    // Bind adds listeners without removing earlier ones, so binding the same panel again would run
    // every switch handler twice. Fill still runs on each opening to show current values.
    if (mView.Get() != panel) Bind(*panel);
    Fill();
}

void Setting_PersonageMediator::Bind(Setting_PersonagePanel& panel) {
    mView = &panel;
    // The widget pointers start as null, so both declaring calls must come before the first
    // listener is added below.
    panel.DeclareWidgets();
    panel.BindPrepareToggles();
    using Setter = void (SettingProxy::*)(bool);
    // Builds the listener for one stored switch from a pointer to its setter. The setter is
    // captured by value because the listener outlives this call, and the proxy is looked up at
    // each change, so a missing one just drops the write.
    const auto setting = [this](Setter setter) {
        return [this, setter](bool on) {
            if (filling_) return;
            SoundUtil::PlayUIDefaultSound();
            if (SettingProxy* settings = SettingProxy::Current()) (settings->*setter)(on);
        };
    };
    // These seven switches need no check or confirmation and go straight to their setters.
    panel.Toggle_BulletScreen_Team->onValueChanged.AddListener(setting(&SettingProxy::SetbBulletScreen_Team));
    panel.Toggle_NormalAttackTip->onValueChanged.AddListener(setting(&SettingProxy::SetbNormalAttackTips));
    panel.Toggle_BulletScreen_Friend->onValueChanged.AddListener(
        setting(&SettingProxy::SetbBulletScreen_Friend));
    panel.Toggle_Invitation_Team->onValueChanged.AddListener(setting(&SettingProxy::SetbInvitation_Team));
    panel.Toggle_Dialog_Friend->onValueChanged.AddListener(setting(&SettingProxy::SetbDialog_Friend));
    panel.Toggle_SystemNotice->onValueChanged.AddListener(setting(&SettingProxy::SetbSystemNotice));
    panel.Toggle_EnterMeiPai->onValueChanged.AddListener(setting(&SettingProxy::SetbEnterMeiPai));
    // The duel switch does not write its setting here: OnPvpMode decides whether a request goes
    // out.
    panel.Toggle_PVPMode->onValueChanged.AddListener([this](bool on) {
        if (filling_) return;
        SoundUtil::PlayUIDefaultSound();
        OnPvpMode(on);
    });
    panel.Toggle_ZhenJiangCompete->onValueChanged.AddListener([this](bool on) {
        // Without this guard, showing the stored value in Fill could send a request to the server.
        // The request takes 1 for on and 2 for off.
        if (filling_) return;
        // The stored acceptance changes only when the server answers.
        Neighbours().requestCompeteSetState(on ? 1 : 2);
    });
    panel.Toggle_SchoolQuickSwitch->onValueChanged.AddListener([this](bool on) {
        if (filling_) return;
        SoundUtil::PlayUIDefaultSound();
        OnSchoolQuick(on);
    });
    // The index is captured by value and names the same slot in the toggle array and in the stored
    // prepare settings.
    for (std::size_t i = 0; i < panel.List_Toggle_PA.size(); ++i)
        panel.List_Toggle_PA[i]->onValueChanged.AddListener([this, i](bool on) {
            if (filling_) return;
            SoundUtil::PlayUIDefaultSound();
            if (SettingProxy* settings = SettingProxy::Current()) settings->SetPrepareSetting(i, on);
        });
    BindClick(panel.Btn_AutoPrepare, self_, [](Setting_PersonageMediator& m) {
        Setting_PersonagePanel* view = m.mView.Get();
        const SettingProxy* settings = SettingProxy::Current();
        if (!view || !settings) return;
        // Fill leaves these toggles alone; their stored values are loaded here, each time the
        // sub-panel is opened.
        view->Panel_Autoprepare->GetGameObject().SetActive(true);
        // Raised so that loading the stored values neither plays the click sound nor writes them
        // back through the listeners.
        m.filling_ = true;
        for (std::size_t i = 0; i < view->List_Toggle_PA.size(); ++i)
            view->List_Toggle_PA[i]->SetIsOn(settings->settingModel.List_BPrepare[i]);
        m.filling_ = false;
    });
    BindClick(panel.Btn_Close_Panel_AutoPrepare, self_, [](Setting_PersonageMediator& m) {
        if (Setting_PersonagePanel* view = m.mView.Get())
            view->Panel_Autoprepare->GetGameObject().SetActive(false);
    });
    BindClick(panel.Btn_Modify, self_, [](Setting_PersonageMediator& m) {
        // Only this button empties the name. When a notification calls OpenModify, text already
        // typed stays in the field.
        if (Setting_PersonagePanel* view = m.mView.Get()) view->InputField_Name->SetText("");
        m.OpenModify();
    });
    BindClick(panel.Btn_Config_Modify, self_, &Setting_PersonageMediator::SubmitRename);
    BindClick(panel.Btn_Cancel_Modify, self_, &Setting_PersonageMediator::HideModify);
    BindClick(panel.Btn_Close_Modify, self_, &Setting_PersonageMediator::HideModify);
    BindClick(panel.Btn_Refresh, self_,
              [](Setting_PersonageMediator&) { DebugUtil::log("刷新服务器信息", DebugUtil::INFO); });
    BindClick(panel.Btn_Serve, self_,
              [](Setting_PersonageMediator&) { PopTips::ShowPopTips("功能尚未开放"); });
    BindClick(panel.Btn_Notice, self_,
              [](Setting_PersonageMediator&) { NotifyFacade(N::GameNotice_OPEN, std::int32_t{1}); });
    // Tasks are cleared and sounds stopped before the logout call. The role button below takes the
    // same steps and differs only in ending with roleLogout.
    BindClick(panel.Btn_BackLogin, self_, [](Setting_PersonageMediator&) {
        NotifyFacade(N::CLEAR_ALL_TASKS);
        SoundUtil::clearAllPlaySound();
        Neighbours().userLogout();
    });
    BindClick(panel.Btn_ChangeRole, self_, [](Setting_PersonageMediator&) {
        NotifyFacade(N::CLEAR_ALL_TASKS);
        SoundUtil::clearAllPlaySound();
        Neighbours().roleLogout();
    });
    // The click only shows the operation box. The jump request is sent from the box's callback,
    // whose two arguments are not used.
    BindClick(panel.m_BtnJump, self_, [](Setting_PersonageMediator&) {
        GeneralOperationBox::Show(
            "跳转场景", 1, 0, 0,
            [](std::int32_t, std::int32_t) {
                host::UserLines::Say("settings: the stuck hero asks for a safe place");
                Message::SceneMessage::RequestJumpStickingPlace();
            },
            1, -1);
    });
    // Both sub-panels start hidden when a panel is bound; later their own buttons, OpenModify and
    // OnRenamed switch them.
    panel.Panel_Autoprepare->GetGameObject().SetActive(false);
    panel.Panel_Modify->GetGameObject().SetActive(false);
}

void Setting_PersonageMediator::HideModify() {
    if (Setting_PersonagePanel* view = mView.Get()) view->Panel_Modify->GetGameObject().SetActive(false);
}

void Setting_PersonageMediator::Fill() {
    Setting_PersonagePanel* view = mView.Get();
    const SettingProxy* settings = SettingProxy::Current();
    // The settings are needed for the whole tab, so without them even the role's texts stay as
    // they were. A missing role proxy skips only the role block.
    if (!view || !settings) return;
    if (RoleInfoProxy* role = RoleInfoProxy::Current()) {
        const RoleBaseInfoVO& info = role->roleBaseInfo();
        view->Text_RoleName->text = info.name();
        view->Text_RoleID->text = std::to_string(info.roleid);
        view->Text_Lv->text = KitLite::GetLevelString(info.level, true);
        view->Iamge_Career->sprite =
            host::Sprite{"SpriteSheet/main_ui", Util_ZAD::GetHeadIconByClan(info.clan)};
    }
    view->Text_ServerName->text = "暂时无法获得";
    const SettingModel& model = settings->settingModel;
    // Keep every SetIsOn call of this block between the two filling_ lines, or a shown value may
    // be handled as a player's change.
    filling_ = true;
    view->Toggle_BulletScreen_Team->SetIsOn(model.bBulletScreen_Team);
    view->Toggle_NormalAttackTip->SetIsOn(model.bNormalAttackTips);
    view->Toggle_SchoolQuickSwitch->SetIsOn(model.bSchooleQuick);
    view->Toggle_EnterMeiPai->SetIsOn(model.bEnterMeiPai);
    view->Toggle_BulletScreen_Friend->SetIsOn(model.bBulletScreen_Friend);
    view->Toggle_Invitation_Team->SetIsOn(model.bInvitation_Team);
    view->Toggle_PVPMode->SetIsOn(model.bPVPMode);
    view->Toggle_Dialog_Friend->SetIsOn(model.bDialog_Friend);
    view->Toggle_SystemNotice->SetIsOn(model.bSystemNotice);
    view->Toggle_ZhenJiangCompete->SetIsOn(model.bZhenJiangCompete);
    filling_ = false;
    // An empty answer leaves the button as it is; only a definite yes or no shows or hides it.
    if (const std::optional<bool> allowed = Neighbours().canLoginout())
        view->Btn_BackLogin->GetGameObject().SetActive(*allowed);
}

void Setting_PersonageMediator::OpenModify() {
    Setting_PersonagePanel* view = mView.Get();
    if (!view) return;
    view->Panel_Modify->GetGameObject().SetActive(true);
    Neighbours().showItemCell(view->Item_Cost_Modify->GetGameObject(), itemID, 1);
    // The add mark appears when the player holds no rename item: a count of 0 shows it, 1 or more
    // hides it.
    view->Image_Add->GetGameObject().SetActive(Util_ZAD::GetItemNumByItemID(itemID) < 1);
}

// Runs on the notification that closes the rename form. The new name is read from the role data
// and not from the input, so that data must already be updated when the notification arrives.
void Setting_PersonageMediator::OnRenamed() {
    Setting_PersonagePanel* view = mView.Get();
    if (!view) return;
    if (RoleInfoProxy* role = RoleInfoProxy::Current())
        view->Text_RoleName->text = role->roleBaseInfo().name();
    view->Panel_Modify->GetGameObject().SetActive(false);
    PopTips::ShowPopTips("重命名成功");
}

// Checks run from the cheapest refusal to the purchase: empty, unchanged, masked word, missing
// item. The item comes last, so nobody is led to buy one for a name that these checks refuse. The
// form stays open on every path, so the player can correct the name and submit again.
void Setting_PersonageMediator::SubmitRename() {
    Setting_PersonagePanel* view = mView.Get();
    if (!view) return;
    // The new name is not written to any log: it is the player's until the server takes it.
    const std::string name = view->InputField_Name->GetText();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if (name.empty()) {
        PopTips::ShowPopTips("请输入新名字");
        return;
    }
    // Without a role proxy there is no current name to compare with, and the check is skipped.
    if (role && name == role->roleBaseInfo().name()) {
        PopTips::ShowPopTips("与当前名称重名");
        return;
    }
    if (Neighbours().hasMaskWord(name)) {
        PopTips::ShowPopTips(LocalizationText::GetText("CREATEROLE_MASKWORD"));
        return;
    }
    // With no item held, the purchase is offered and the rename is not sent; the player has to
    // submit again afterwards.
    if (Util_ZAD::GetItemNumByItemID(itemID) < 1) {
        Neighbours().quickBuy(itemID, 1);
        return;
    }
    // Only asks for the change: the item count and the shown name are not touched here.
    if (SettingProxy* settings = SettingProxy::Current()) settings->ChangeName(name);
}

void Setting_PersonageMediator::OnPvpMode(bool on) {
    const std::optional<std::int32_t> mode = HeroPkMode();
    const std::shared_ptr<GameCD> cd = GameCDMgr::getInstance().getGameCD(GameCDMgr::pkmodeCD);
    // Only leaving duel mode is held back by the cool-down; switching it on skips this check. An
    // unknown mode or a missing cool-down also passes.
    if (!on && mode == 1 && cd && cd->isInCD()) {
        // Rounded up so that the tip never shows 0 while time remains: 4.2 left is shown as 5, and
        // 0.3 as 1.
        const auto seconds = static_cast<long long>(std::ceil(cd->leftTime()));
        PopTips::ShowPopTips(std::to_string(seconds) + "秒后才可以切换和平模式");
        // The toggle has already moved under the player's finger, so it is put back to the stored
        // mode.
        ShowStoredDuelMode();
        return;
    }
    const SettingProxy* settings = SettingProxy::Current();
    // The notification below carries no target mode, so it is sent only when the wanted mode
    // differs from the stored one.
    if (!settings || on == settings->settingModel.bPVPMode) return;
    NotifyFacade(N::ROLE_CHANGE_BATTLE_MODE_SEND);
    // Combat or the server may refuse the change: until the server confirms a new mode the switch
    // shows the one stored.
    ShowStoredDuelMode();
}

void Setting_PersonageMediator::ShowStoredDuelMode() {
    Setting_PersonagePanel* view = mView.Get();
    const SettingProxy* settings = SettingProxy::Current();
    if (!view || !settings) return;
    // Without the guard, correcting the toggle here could call OnPvpMode again through the
    // toggle's listener.
    filling_ = true;
    view->Toggle_PVPMode->SetIsOn(settings->settingModel.bPVPMode);
    filling_ = false;
}

// Takes nothing from the notification: it shows what the setting model holds at that moment, so
// the stored mode must be updated before the notification goes out.
void Setting_PersonageMediator::OnDuelModeConfirmed() { ShowStoredDuelMode(); }

void Setting_PersonageMediator::OnSchoolQuick(bool on) {
    SettingProxy* settings = SettingProxy::Current();
    if (!settings) return;
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    // A missing unlock proxy counts as locked, so the setting is written only when the feature is
    // known to be open.
    if (unlocks && unlocks->isSystemOpen(kSchoolQuickSystem)) {
        settings->SetbSchooleQuick(on);
        return;
    }
    // From here on the feature is locked: the switch returns to its stored value and nothing is
    // written.
    const bool stored = settings->settingModel.bSchooleQuick;
    if (Setting_PersonagePanel* view = mView.Get()) {
        filling_ = true;
        view->Toggle_SchoolQuickSwitch->SetIsOn(stored);
        filling_ = false;
    }
    // The tip is for a change that was refused. With false stored, switching on shows it and
    // switching off does not.
    if (on == stored) return;
    const OpenSystemPo* row = StaticDataManager::Instance().GetStaticData<OpenSystemPo>(kSchoolQuickSystem);
    // A row with openLv 30 gives "30级开启" followed by its name; without a row the level is 0 and
    // the name is empty.
    PopTips::ShowPopTips(std::to_string(row ? row->openLv : 0) + "级开启" +
                         (row ? row->name : std::string()));
}
