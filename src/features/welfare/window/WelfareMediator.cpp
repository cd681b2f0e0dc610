/*
 * Runs the welfare window: opens it, draws its tab buttons, loads a tab's screen when it is first
 * needed and lights the red dots. OnShow stores the wanted tab and opens the window; Ready passes
 * on to initView, which settles on a tab and then takes the same two steps as a click, SeleCtedBtn
 * and SelectedPanel. The tab index ties everything together: kTabRows, the button list, the panel
 * list and Slot must keep the same order. A loaded screen stays in its slot and is raised again on
 * the next visit.
 */
#include "features/welfare/window/WelfareMediator.h"

#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/WelfareBtn.h"
#include "features/welfare/window/WelfareView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

constexpr const char* kAtlas = "SpriteSheet/Welfare";

// What a tab needs: its title, its two icon names, the path of its screen and the notification
// Raise sends with that screen. Row n belongs to button n, panel n and Slot(n).
struct TabRow {
    const char* title;
    const char* normal;
    const char* selected;
    const char* path;
    const char* open;
};
// clang-format off
constexpr TabRow kTabRows[WelfareMediator::kTabs] = {
    {"连续签到", "fuli01", "fuli02", UIType::Welfare_Panel_qiriqiandao, N::WELFARE_SEVEN_DAY_AWARD_OPEN},
    {"每日签到", "fuli11", "fuli12", UIType::Welfare_Panel_EveryDayAward, N::SHOW_EVERY_VIEW},
    {"升级有礼", "fuli21", "fuli22", UIType::Welfare_Panel_LevelGift, N::SHOW_FULI_DENGJIJIANGLIVIEW},
    {"奖励招领", "fuli31", "fuli32", UIType::Welfare_AwardFindPanel, N::WELFARE_AWARDGTDATA},
    {"其他福利", "fuli41", "fuli42", UIType::SurveyQuestionnaire, N::WELFARE_QUESTIONNAIREOPEN},
    {"在线奖励", "fuli51", "fuli52", UIType::Welfare_OnlineAward, N::WELFARE_ONLINRPANELOPEN},
    {"等级基金", "fuli61", "fuli62", UIType::Welfare_LevelFund, N::SHOW_LEVEL_FUND_VIEW},
    {"聚宝盆", "fuli71", "fuli72", UIType::Welfare_LoginReward, N::SHOW_LOGIN_REWARD_VIEW},
};
// clang-format on

bool ValidTab(int tab) { return tab >= 0 && tab < WelfareMediator::kTabs; }

// The colour is a rich-text tag inside the text, so a change of selection has to write the title
// again.
std::string TitleText(const char* title, bool selected) {
    return std::string(selected ? "<color=#F0DEC5FF>" : "<color=#A89F93FF>") + title + "</color>";
}

// Draws a tab button as selected or not.
void Look(WelfareBtn& button, int tab, bool selected) {
    const TabRow& row = kTabRows[tab];
    if (button.WelfareIcon)
        button.WelfareIcon->sprite = host::Sprite{kAtlas, selected ? row.selected : row.normal};
    if (button.title) button.title->text = TitleText(row.title, selected);
    if (button.Selected) button.Selected->SetActive(selected);
}

}  // namespace

WelfareMediator::WelfareMediator() : TableMediator(NAME), self_(std::make_shared<WelfareMediator*>(this)) {
    // WFProxy can stay null here, for one when there is no facade yet; initView then asks
    // WelfareProxy::Current().
    if (host::Facade* facade = host::Facade::Current()) WFProxy = facade->RetrieveProxy<WelfareProxy>();
    UIViewLoader::RegisterView<WelfareView>(WelfareView::kAssetName, {WelfareView::kAssetName});
    host::Template::RegisterComponent(WelfareBtn::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<WelfareBtn>();
    });
}

// The click handlers of initViewBtn test this address after locking the cell, so a late click
// finds no mediator.
WelfareMediator::~WelfareMediator() { *self_ = nullptr; }

host::InterestTable<WelfareMediator> WelfareMediator::Interests() {
    return {
        {N::SHOW_FULI_VIEW, &WelfareMediator::OnShow},
        {N::WELFAREREADPOINT, &WelfareMediator::OnRedPoints},
        {N::CLOSE_FULI_VIEW, &WelfareMediator::OnClose},
    };
}

// Null both for a tab out of range and for an empty slot. The const_cast only lets this method
// share Slot; nothing is changed through it.
BaseUIView* WelfareMediator::TabScreen(int tab) const {
    return const_cast<WelfareMediator*>(this)->Slot(tab)
               ? const_cast<WelfareMediator*>(this)->Slot(tab)->Get()
               : nullptr;
}

// Answers the handle's address rather than its screen, so that Load can fill it.
host::Handle<BaseUIView>* WelfareMediator::Slot(int tab) {
    switch (tab) {
        case 0:
            return &qiriqiandaoPanel;
        case 1:
            return &everyDayAwardpanel;
        case 2:
            return &LevelGiftPanel;
        case 3:
            return &awardFindPanel;
        case 4:
            return &questionPanel;
        case 5:
            return &onlinePanel;
        case 6:
            return &levelFundPannel;
        case 7:
            return &loginRewardPannel;
        default:
            return nullptr;
    }
}

void WelfareMediator::OnShow(const std::int32_t* tab) {
    // Kept in a member because the window is handed to Ready later, without the tab. A null tab
    // means tab 0.
    showNum = tab ? *tab : 0;
    OpenScreenFor<WelfareView>(self_, WelfareView::kPath, {CanvasLayerOption::Game, true, true, false},
                               &WelfareMediator::Ready);
}

void WelfareMediator::Ready(WelfareView& window) {
    WFView = &window;
    // The handle and the window's own setup come before initView, whose steps do nothing without a
    // window.
    window.initUI();
    initView(showNum);
    NotifyFacade(N::OPEN_NAVIGATION, window.uiAssetName());
}

void WelfareMediator::initView(std::int32_t tab) {
    if (!WFProxy) WFProxy = WelfareProxy::Current();
    // Without a proxy there are no states to go by, so no button is drawn and no tab is chosen.
    if (!WFProxy) return;
    WFProxy->IsShowOtherWelfareBtn();
    // Copied after the call above, so a change it makes to BtnStateList is included, and the
    // buttons and the choice work from the same states.
    const std::vector<int> states(WFProxy->BtnStateList.begin(), WFProxy->BtnStateList.end());
    // Only a state of 1 can be chosen on opening, whereas initViewBtn hides a button only for 0 or
    // a missing entry.
    const auto shown = [&states](int i) {
        return i >= 0 && static_cast<std::size_t>(i) < states.size() &&
               states[static_cast<std::size_t>(i)] == 1;
    };
    int chosen = 0;
    // The wanted tab wins if it is shown, otherwise the first shown one does: with states 0, 1, 1
    // a request for tab 2 opens tab 2 and a request for tab 0 opens tab 1. When none is shown,
    // chosen stays 0.
    if (shown(tab)) {
        chosen = tab;
    } else {
        for (int i = 0; i < static_cast<int>(states.size()); ++i)
            if (shown(i)) {
                chosen = i;
                break;
            }
    }
    // Has to go before SeleCtedBtn, because it draws the buttons as unselected and would wipe the
    // highlight.
    initViewBtn(states);
    SeleCtedBtn(chosen);
    SelectedPanel(chosen);
}

void WelfareMediator::initViewBtn(const std::vector<int>& states) {
    WelfareView* window = view();
    if (!window) return;
    const std::weak_ptr<WelfareMediator*> self = self_;
    // Stops at kTabs even if the window has more buttons, as kTabRows has no row for them.
    for (int i = 0; i < static_cast<int>(window->BtnList.size()) && i < kTabs; ++i) {
        WelfareBtn& button = *window->BtnList[static_cast<std::size_t>(i)];
        button.id = i;
        // A tab without an entry is as hidden as one whose entry is 0.
        if (static_cast<std::size_t>(i) >= states.size() || states[static_cast<std::size_t>(i)] == 0)
            button.GetGameObject().SetActive(false);
        button.titleString = kTabRows[i].title;
        Look(button, i, false);
        // Holds the cell weakly, so a button does not keep it alive. Both tests are needed: the
        // lock fails once the cell is gone, and the address is null once the destructor has run.
        button.itemGotoOnClick = [self](int clicked) {
            if (const auto m = self.lock(); m && *m) (*m)->Selescted(clicked);
        };
    }
}

void WelfareMediator::Selescted(int tab) {
    // The button goes first: SeleCtedBtn needs LastSeletcdId to name the previous tab, and
    // SelectedPanel overwrites it at its end.
    SeleCtedBtn(tab);
    SelectedPanel(tab);
}

void WelfareMediator::SeleCtedBtn(int tab) {
    SeletecdId = tab;
    WelfareView* window = view();
    if (!window) return;
    const auto button = [window](int i) -> WelfareBtn* {
        return ValidTab(i) && static_cast<std::size_t>(i) < window->BtnList.size()
                   ? window->BtnList[static_cast<std::size_t>(i)]
                   : nullptr;
    };
    if (WelfareBtn* chosen = button(tab)) Look(*chosen, tab, true);
    // Going from tab 2 to tab 5 draws 5 as selected and 2 as plain. Without the test, a second
    // click on the same tab would take away the highlight just drawn.
    if (LastSeletcdId != tab)
        if (WelfareBtn* last = button(LastSeletcdId)) Look(*last, LastSeletcdId, false);
}

void WelfareMediator::SelectedPanel(int tab) {
    WelfareView* window = view();
    if (window && ValidTab(tab)) {
        // Hides the other panels without touching their screens, so coming back to a tab needs no
        // new load.
        for (std::size_t i = 0; i < window->panelList.size(); ++i)
            window->panelList[i]->SetActive(static_cast<int>(i) == tab);
        host::UserLines::Say("welfare: tab " + std::to_string(tab) + " \"" + kTabRows[tab].title +
                             "\" is shown");
        if (tab == kLoginRewardTab && WFProxy) WFProxy->saveLoginRewawrdViewed();
        // A screen already in its slot only gets its opening notification again. Otherwise the
        // level fund tab first asks whether its system is open; if not, a tip appears and nothing
        // is loaded, yet the tab still counts as the selected one.
        if (TabScreen(tab)) {
            Raise(tab);
        } else if (tab == kLevelFundTab && !SharedFactsSeams::SystemOpen(kLevelFundSystem)) {
            PopTips::ShowPopTips("功能暂未开启");
        } else {
            Load(tab);
        }
    }
    LastSeletcdId = tab;
}

void WelfareMediator::Load(int tab) {
    // The tab is captured by value, since another one may be selected by the time the screen
    // arrives; the screen still goes into the panel it was loaded for.
    OpenScreenFor<BaseUIView>(self_, kTabRows[tab].path, {CanvasLayerOption::Game, false, false, false},
                              [tab](WelfareMediator& mediator, BaseUIView& loaded) {
                                  WelfareView* window = mediator.view();
                                  // A screen that arrives after the window closed goes nowhere.
                                  if (!window || static_cast<std::size_t>(tab) >= window->panelList.size())
                                      return;
                                  // Slot has an answer here, because SelectedPanel checks the tab
                                  // before it calls Load.
                                  host::Handle<BaseUIView>& slot = *mediator.Slot(tab);
                                  // If a tab was asked for twice before its screen came, the first
                                  // to arrive keeps the slot and the later one is not placed.
                                  if (slot) return;
                                  slot = &loaded;
                                  host::GameObject& object = loaded.GetGameObject();
                                  object.SetParent(window->panelList[static_cast<std::size_t>(tab)], false);
                                  auto* placed = object.GetComponent<host::RectTransform>();
                                  // The offset is set after SetParent, as an anchored position is
                                  // relative to the parent.
                                  if (tab == kLevelFundTab && placed) placed->SetAnchoredPosition({17, -29});
                                  if (tab == kLoginRewardTab && placed)
                                      placed->SetAnchoredPosition({-8, -16});
                                  // Needs the filled slot: Raise fetches the screen through
                                  // TabScreen and sends nothing while the slot is empty.
                                  mediator.Raise(tab);
                                  // Comes after Raise, so it also overrides a position set during
                                  // that call.
                                  if (tab == 1) object.GetTransform().SetLocalPosition(glm::vec3(0));
                              });
}

void WelfareMediator::Raise(int tab) {
    // The body is sent as a BaseUIView pointer, one of the forms TabScreenBody accepts.
    if (BaseUIView* screen = TabScreen(tab)) NotifyFacade(kTabRows[tab].open, screen);
}

void WelfareMediator::OnRedPoints(const std::map<int, int>& points) {
    WelfareView* window = view();
    if (!window) return;
    std::string lit;
    for (std::size_t i = 0; i < window->BtnList.size(); ++i) {
        const auto found = points.find(static_cast<int>(i));
        // A tab missing from the map counts as off, so a message has to name all lit tabs: 0 and 3
        // mapped to 1 light those two, put out the others and log "0, 3".
        const bool on = found != points.end() && found->second == 1;
        if (window->BtnList[i]->readPoint) window->BtnList[i]->readPoint->GetGameObject().SetActive(on);
        if (on) lit += (lit.empty() ? "" : ", ") + std::to_string(i);
    }
    host::UserLines::Say("welfare: red dots on tabs " + (lit.empty() ? std::string("none") : lit));
}

void WelfareMediator::OnClose() {
    WelfareView* window = view();
    if (!window) return;
    // The name is copied out first, so that nothing is read from the window once it is being
    // hidden.
    const std::string name = window->uiAssetName();
    NotifyFacade(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
    // With the handle cleared, a repeated close ends at the check above, and a tab screen that is
    // still loading finds no window to go into.
    WFView.Reset();
    host::UserLines::Say("welfare: the window is closed");
}
