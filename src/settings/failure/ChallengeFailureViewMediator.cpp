/*
 * Answers an open and a close notification for the failure advice screen. Opening is asynchronous
 * in form: OnOpen hands OnLoaded to the screen loader, and OnLoaded stores the view, binds its
 * buttons and fills the rows. GoBack and Hide then work on that stored view, so Hide does nothing
 * until a load has finished.
 */
#include "settings/failure/ChallengeFailureViewMediator.h"

#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "settings/window/SettingWindowViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;

}  // namespace

// self_ is a shared cell holding the mediator's address. The destructor blanks it, so a callback
// that still holds the cell can tell that the mediator is gone.
ChallengeFailureViewMediator::ChallengeFailureViewMediator()
    : TableMediator(NAME), self_(std::make_shared<ChallengeFailureViewMediator*>(this)) {
    RegisterSettingWindowViews();
}

ChallengeFailureViewMediator::~ChallengeFailureViewMediator() { *self_ = nullptr; }

host::InterestTable<ChallengeFailureViewMediator> ChallengeFailureViewMediator::Interests() {
    return {
        {N::CHALLENGEFAILUREVIEW_OPEN, &ChallengeFailureViewMediator::OnOpen},
        {N::CHALLENGEFAILUREVIEW_CLOSE, &ChallengeFailureViewMediator::Hide},
    };
}

void ChallengeFailureViewMediator::OnOpen() {
    OpenScreenFor<ChallengeFailureView>(self_, kPath, {CanvasLayerOption::Game, true, true, false},
                                        &ChallengeFailureViewMediator::OnLoaded);
}

void ChallengeFailureViewMediator::OnLoaded(ChallengeFailureView& view) {
    mView = &view;
    view.DeclareWidgets();
    BindClick(view.Btn_Mask, self_, &ChallengeFailureViewMediator::GoBack);
    BindClick(view.Btn_Main, self_, &ChallengeFailureViewMediator::GoBack);
    // The window id is all this handler needs; it captures nothing and so does not depend on the
    // mediator's lifetime.
    view.recommendOnClick = [](std::int32_t windowId) { ElfProxy::OpenUIByID(windowId); };
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    // Without a role model the level counts as 0, and without the unlock model the rows stay
    // empty; the screen opens in both cases.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::vector<OpenSystemPo> rows =
        unlocks ? unlocks->getRecommendSuitForLv(level, kRecommendations) : std::vector<OpenSystemPo>{};
    // Without a recommendation the row keeps what it showed.
    if (!rows.empty()) view.BuildButtons(rows);
    std::string names;
    for (const OpenSystemPo& row : rows) names += (names.empty() ? "" : ", ") + row.name;
    host::UserLines::Say("failure: the advice screen recommends " +
                         (names.empty() ? std::string("nothing") : names));
}

void ChallengeFailureViewMediator::GoBack() {
    // Both notifications go out before the screen is hidden, and they go out even if no view is
    // stored.
    NotifyFacade(N::FACTION_BONFIRE_START);
    NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
    Hide();
}

void ChallengeFailureViewMediator::Hide() {
    ChallengeFailureView* view = mView.Get();
    if (!view) return;
    // The handle is cleared before HideUI, so a further Hide returns at the check above; the local
    // pointer still serves the call below.
    mView = nullptr;
    UIManager::HideUI(view->uiAssetName(), false, true);
}
