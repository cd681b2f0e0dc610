/*
 * Runs the level-up panel: a notification opens it, its buttons are wired and enabled by the
 * role's level, and the server is asked for the world level. The level texts and the bonus are
 * written when the table arrives, and a table that finds no panel is dropped. Tap handlers look
 * the mediator up at the moment of the tap instead of capturing it.
 */
#include "hud/levelup/LevelUpsMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/ActivityType.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/HudViews.h"
#include "hud/levelup/LevelUpsPanel.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

LevelUpsMediator* Current() { return host::Registered<LevelUpsMediator>(); }

std::int32_t Entry(const std::map<std::string, std::int32_t>& table, const char* key) {
    const auto found = table.find(key);
    // A missing key reads as 0, so a table without addRate shows "0%".
    return found == table.end() ? 0 : found->second;
}

}  // namespace

LevelUpsMediator::LevelUpsMediator() : TableMediator(NAME) { RegisterHudViews(); }

host::InterestTable<LevelUpsMediator> LevelUpsMediator::Interests() {
    using M = LevelUpsMediator;
    return {
        {N::OPEN_LEVELUPSPANEL, &M::OnOpen},
        {N::EXP_ADDREDUCE_SERVERLV, &M::OnServerLevel},
    };
}

int LevelUpsMediator::RoleLevel() const {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Level 0 stands in while there is no role proxy.
    return role ? role->roleBaseInfo().level : 0;
}

void LevelUpsMediator::OnOpen() {
    OpenScreenFor<LevelUpsPanel>(&Current, LevelUpsPanel::PATH, {CanvasLayerOption::Game, true, true, false},
                                 [](LevelUpsMediator& self, LevelUpsPanel& panel) {
                                     // The panel is stored first because AddUiEvent and
                                     // InitDataList fetch it through Panel(). The request goes
                                     // last, so its answer meets a panel that is already wired.
                                     self.panel_ = &panel;
                                     self.AddUiEvent();
                                     self.InitDataList();
                                     NetMgr::Instance().SendRequest(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV,
                                                                    {});
                                 });
}

void LevelUpsMediator::OnServerLevel(const std::map<std::string, std::int32_t>& table) {
    if (Panel()) SetLevelInfos(table);
}

void LevelUpsMediator::AddUiEvent() {
    LevelUpsPanel* panel = Panel();
    if (!panel) return;
    if (host::Button* close = panel->m_BtnClose.Get())
        PointerClickListener::Get(close->GetGameObject()).onClick = [](host::GameObject*) {
            LevelUpsMediator* self = Current();
            if (LevelUpsPanel* open = self ? self->Panel() : nullptr) open->DestoryUI();
        };
    for (host::Button* button : {panel->m_Btn0.Get(), panel->m_Btn1.Get(), panel->m_Btn2.Get()}) {
        if (!button) continue;
        // A handle instead of the raw pointer, because the handler may be called after the button
        // is destroyed and the handle then tests false.
        host::Handle<host::Button> tapped{button};
        PointerClickListener::Get(button->GetGameObject()).onClick = [tapped](host::GameObject*) {
            LevelUpsMediator* self = Current();
            // The tap comes from the click listener and not from the button's own click, so a
            // disabled button has to be turned away here.
            if (self && tapped && tapped->interactable) self->OpenActivity();
        };
    }
}

void LevelUpsMediator::InitDataList() {
    LevelUpsPanel* panel = Panel();
    if (!panel) return;
    const int level = RoleLevel();
    const host::Handle<host::Button> buttons[] = {panel->m_Btn0, panel->m_Btn1, panel->m_Btn2};
    // The level must exceed the threshold, not just reach it: an entry of 30 would enable its
    // button from level 31. The buttons stand in the same order as kBtnLevels, which needs an
    // entry for each.
    for (int i = 0; i < 3; ++i)
        if (host::Button* button = buttons[i].Get()) button->interactable = level > kBtnLevels[i];
}

void LevelUpsMediator::SetLevelInfos(const std::map<std::string, std::int32_t>& table) {
    LevelUpsPanel* panel = Panel();
    if (!panel) return;
    if (host::Text* mine = panel->m_TxtMyLv.Get()) mine->text = KitLite::GetLevelString(RoleLevel(), true);
    if (host::Text* world = panel->m_TxtWorldLv.Get())
        world->text = KitLite::GetLevelString(Entry(table, "lv"), true);
    // The rate is shown as a whole percentage without scaling, so 50 becomes "50%".
    if (host::Text* bonus = panel->m_TxtAcc.Get())
        bonus->text = std::to_string(Entry(table, "addRate")) + "%";
}

void LevelUpsMediator::OpenActivity() {
    // All three buttons lead here. Both point queries are sent before the activity hall is opened,
    // and the hall does not wait for their answers.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_POINT_QUERY,
                                   {std::int32_t{ActivityType::DREAMLAND_POINTS}});
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_POINT_QUERY,
                                   {std::int32_t{ActivityType::DREAMLAND_BURNING}});
    NotifyFacade(N::UI_ACTIVITYHALLVIEW_OPEN);
}
