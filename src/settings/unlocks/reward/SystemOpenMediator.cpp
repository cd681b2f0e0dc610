/*
 * Runs the level-reward window: opens it on request, shows one reward and asks the server for it
 * when the button is clicked. Which reward that is depends on the proxy's lvRewardState and is
 * worked out anew by both Fill and Take. A click changes nothing locally; the window moves on or
 * closes when LV_REWARD_UPDATE arrives.
 */
#include "settings/unlocks/reward/SystemOpenMediator.h"

#include <deque>
#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/unlocks/SystemOpenRecords.h"
#include "settings/unlocks/UnlockViews.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

SystemOpenMediator::SystemOpenMediator()
    : TableMediator(NAME), self_(std::make_shared<SystemOpenMediator*>(this)) {
    // Without a facade at this point the pointer isn't set here, and the methods below look the
    // proxy up through Current at each use.
    if (host::Facade* facade = host::Facade::Current())
        systemOpenProxy = facade->RetrieveProxy<SystemOpenProxy>();
    RegisterUnlockViews();
}

SystemOpenMediator::~SystemOpenMediator() { *self_ = nullptr; }

host::InterestTable<SystemOpenMediator> SystemOpenMediator::Interests() {
    return {
        {NotificationConstant::SYSTEM_OPEN_UI_OPEN, &SystemOpenMediator::OnOpen},
        {NotificationConstant::LV_REWARD_UPDATE, &SystemOpenMediator::OnUpdate},
    };
}

void SystemOpenMediator::OnOpen() {
    OpenScreenFor<SystemOpenView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                  &SystemOpenMediator::OnLoaded);
}

// The window is filled before START_DO_NOVICE goes out, so whatever reacts to it finds the reward
// already shown.
void SystemOpenMediator::OnLoaded(SystemOpenView& loaded) {
    view = &loaded;
    loaded.DeclareWidgets();
    BindClick(loaded.btnClose, self_, &SystemOpenMediator::Close);
    BindClick(loaded.btnTakeReward, self_, &SystemOpenMediator::Take);
    loaded.PlayShow();
    Fill();
    SendNotification(NotificationConstant::START_DO_NOVICE, kWindowTrigger);
}

// Shows the first reward of the list while none is taken, and after that the first untaken one. If
// nothing is untaken, the next reward is previewed with its real open state.
void SystemOpenMediator::Fill() {
    SystemOpenView* window = view.Get();
    SystemOpenProxy* proxy = systemOpenProxy ? systemOpenProxy : SystemOpenProxy::Current();
    if (!window || !proxy) return;
    const std::int32_t lv = SystemOpenProxy::RoleLevel();
    switch (proxy->lvRewardState) {
        case LvRewardState::UN_TAKE: {
            const std::vector<GameSystemVO>& list = proxy->getListGameSystem();
            if (!list.empty())
                window->showSystemOpen(list.front(), proxy->isSystemRewardOpen(list.front()), lv);
            break;
        }
        case LvRewardState::IN_TAKE: {
            const std::deque<GameSystemVO> untaken = proxy->getUnTakenGameSystem();
            if (!untaken.empty()) {
                // An untaken entry is shown as open without asking isSystemRewardOpen.
                window->showSystemOpen(untaken.front(), true, lv);
            } else if (const std::optional<GameSystemVO> next = proxy->getNextGameSystem()) {
                window->showSystemOpen(*next, proxy->isSystemRewardOpen(next), lv);
            }
            break;
        }
        // Nothing is left to show, so the widgets stay as they are.
        case LvRewardState::ALL_TAKE:
            break;
    }
}

void SystemOpenMediator::SendTake(std::int32_t id) {
    host::UserLines::Say("unlock: taking level reward " + std::to_string(id));
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_LEVEL_REWARD, Message::SystemIdRecord{id}));
}

// Follows the same choice as Fill, so that the id sent is the reward on display; a change to the
// selection in one must be made in the other. The view holds no id to read back.
void SystemOpenMediator::Take() {
    SystemOpenProxy* proxy = systemOpenProxy ? systemOpenProxy : SystemOpenProxy::Current();
    if (!proxy) return;
    switch (proxy->lvRewardState) {
        case LvRewardState::UN_TAKE: {
            const std::vector<GameSystemVO>& list = proxy->getListGameSystem();
            if (!list.empty()) SendTake(list.front().id);
            break;
        }
        case LvRewardState::IN_TAKE: {
            const std::deque<GameSystemVO> untaken = proxy->getUnTakenGameSystem();
            if (!untaken.empty()) {
                // Only the front entry is requested, so several untaken rewards need one click
                // each.
                SendTake(untaken.front().id);
            } else if (const std::optional<GameSystemVO> next = proxy->getNextGameSystem();
                       next && proxy->isSystemRewardOpen(next)) {
                // The previewed reward is requested only once it is open; until then a click does
                // nothing.
                SendTake(next->id);
            }
            break;
        }
        case LvRewardState::ALL_TAKE:
            break;
    }
}

// With rewards 3 and 4 untaken, an update after taking 3 refills the window with 4, and the update
// after 4 closes it. Fill's preview of the next reward is therefore reached only when the window
// is opened.
void SystemOpenMediator::OnUpdate() {
    if (!view) return;
    SystemOpenProxy* proxy = systemOpenProxy ? systemOpenProxy : SystemOpenProxy::Current();
    if (proxy && !proxy->getUnTakenGameSystem().empty())
        Fill();
    else
        Close();
}

// Clearing the view makes later updates return at once until the window is opened again.
void SystemOpenMediator::Close() {
    if (SystemOpenView* window = view.Get()) UIManager::HideUI(window->uiAssetName(), true, true);
    view = nullptr;
}
