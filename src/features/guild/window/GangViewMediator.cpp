/*
 * Opens and closes the guild window, wires its buttons, switches its pages and turns guild
 * notifications into redraws. An open request loads the view asynchronously; OnViewLoaded then
 * binds and fills it and a guild query goes out. Later notifications reach the refresh methods
 * through the interest table, and these read the guild proxy again. The mediator outlives the
 * window, so viewUI() is null between HideUI and the next load and has to be checked. HideUI also
 * resets the choices made in the window, so code that runs after a close must have copied what it
 * needs.
 */
#include "features/guild/window/GangViewMediator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/ChatProxy.h"
#include "features/friends/FocusParameter.h"
#include "features/guild/list/GangApplicationInfo.h"
#include "features/guild/model/GangParams.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/window/GangFuLiInfo.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangMemberXiangXiInfo.h"
#include "features/guild/window/GangQingJiaInfo.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "features/guild/window/GangHanHuaInfo.h"
#include "features/guild/window/GangMainResponseInfo.h"
#include "features/guild/window/GangView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/timer/TimerController.h"

namespace {
using N = NotificationConstant;

// One row per page, in the order of the kPage constants, so a page index reads its row directly.
// The key goes through LocalizationText for the title; the name serves the log lines and PageName.
struct PageRow {
    const char* titleKey;
    const char* name;
};
constexpr PageRow kPages[GangView::kPages] = {
    {"Gang_zy", "information"}, {"Gang_cy", "members"},         {"Gang_jz", "buildings"},
    {"Gang_fl", "welfare"},     {"Gang_pm", "auction records"},
};

// Accepts null, so a layout that lacks a part needs no check at the call.
void ShowGangPart(host::Component* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}
void SetGangText(host::Text* label, const std::string& text) {
    if (label) label->text = text;
}
// The welfare entries a player sees, each with its button's caption when it has one.
std::string ShownFuLi(const GangView& view) {
    std::string names;
    for (const host::Handle<GangFuLiInfo>& slot : view.fuliItemList) {
        const GangFuLiInfo* entry = slot.Get();
        // A hidden slot or one without a name label is left out, so the log line holds just what
        // is on display.
        if (!entry || !entry->GetGameObject().ActiveSelf() || !entry->txt_name) continue;
        names += (names.empty() ? "" : ", ") + entry->txt_name->text;
        const host::Button* button = entry->btn_open.Get();
        // A caption counts only when its button is showing and has a listener; a button that does
        // nothing when pressed is not reported.
        if (button && button->GetGameObject().ActiveSelf() && button->onClick.ListenerCount() > 0)
            if (const host::Text* caption = entry->Caption()) names += " [" + caption->text + "]";
    }
    return names.empty() ? "none" : names;
}

// The list cell a template names by its type.
template <class Cell>
void RegisterCell() {
    // The factory captures nothing, so the registration does not depend on this mediator staying
    // alive.
    host::Template::RegisterComponent(
        Cell::kType, [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<Cell>(); });
}
}  // namespace

// self_ is a shared cell holding this pointer. Callbacks keep a weak_ptr to the cell, and before
// acting they check both that it still exists and that the pointer in it is not null.
GangViewMediator::GangViewMediator() : TableMediator(NAME), self_(std::make_shared<GangViewMediator*>(this)) {
    // Without a facade the proxies stay null here; Gang() and Role() look theirs up again on first
    // use.
    if (host::Facade* facade = host::Facade::Current()) {
        mProxy = facade->RetrieveProxy<GangProxy>();
        roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
        resourceProxy = facade->RetrieveProxy<ResourcePointProxy>();
        mChatProxy = facade->RetrieveProxy<ChatProxy>();
    }
    UIViewLoader::RegisterView<GangView>(GangView::kAssetName, {GangView::kAssetName});
    RegisterCell<GangMemberInfo>();
    RegisterCell<GangMemberXiangXiInfo>();
    RegisterCell<GangApplicationInfo>();
    RegisterCell<GangQingJiaInfo>();
    host::Template::RegisterComponent(
        GangFuLiInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangFuLiInfo>(); });
    host::Template::RegisterComponent(
        GangMainResponseInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangMainResponseInfo>(); });
    host::Template::RegisterComponent(
        GangHanHuaInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangHanHuaInfo>(); });
}

// Emptying the cell covers a callback that has already locked it: the cell then outlives the
// mediator, but the pointer read from it is null.
GangViewMediator::~GangViewMediator() {
    *self_ = nullptr;
    ClearTimer();
}

// Maps notifications to handlers. A handler with a pointer parameter reads the notification's body
// through it and must cope with null, as OnRefreshInfo does.
host::InterestTable<GangViewMediator> GangViewMediator::Interests() {
    using M = GangViewMediator;
    return {
        {N::GANG_VIEW_OPEN_GANG_UI, &M::ShowUI},
        {N::GANG_VIEW_REFRESH_INFO, &M::OnRefreshInfo},
        {N::GANG_VIEW_EDIT_DECLARATION_SUCCESSED, &M::RefreshDeclaration},
        {N::GANG_VIEW_REFRESH_APPLY_LIST_DATA, &M::OnRefreshApplyList},
        {N::GANG_VIEW_HANDLE_APPLY_INFO_SUCCESSED, &M::OnHandleApplySucceeded},
        {N::GANG_VIEW_EDIT_QUANXIAN_SUCCESSED, &M::OnEditRightsSucceeded},
        {N::GANG_VIEW_CLOSE_GANG_UI, &M::OnCloseGangUI},
        {N::GANG_VIEW_HANDLE_QINGJIA_SUCCESSED, &M::OnHandleQingJiaSucceeded},
        {N::GANG_VIEW_BUILDING_LEVELUP_SUCCESSED, &M::RefreshBuildingData},
        {N::GANG_VIEW_KICK_OFF_SUCCESSED, &M::OnKickOffSucceeded},
        {N::GANG_VIEW_CHANGE_POSITION, &M::OnChangePosition},
        {N::GANG_VIEW_CHANGE_POSITION_SUCCESSED, &M::OnChangePositionSucceeded},
        {N::GANG_VIEW_REFRESH_QINGJIA_STATE, &M::RefreshQingJiaState},
        {N::GANG_VIEW_GET_FIRST_REWARD_SUCCESSED, &M::OnFirstReward},
        {N::GANG_VIEW_REFRESH_RESPONSE_INFO, &M::OnRefreshResponseInfo},
        {N::GANG_VIEW_ON_CLICK_QUIT, &M::GangQuit},
        {N::GANG_VIEW_REAL_CREATE_SUVVESSED, &M::OnRealCreate},
        {N::UPDATE_PM_MSGS, &M::OnPmMsgs},
    };
}

void GangViewMediator::OnPmMsgs() {
    if (GangView* view = viewUI(); view && view->pmPanel) view->pmPanel->UpdatePmMsg();
}

// Finds the proxy late when the constructor could not and caches it. The result can still be null,
// so callers test it.
GangProxy* GangViewMediator::Gang() {
    if (!mProxy) mProxy = GangProxy::Current();
    return mProxy;
}

RoleInfoProxy* GangViewMediator::Role() {
    if (!roleProxy) roleProxy = RoleInfoProxy::Current();
    return roleProxy;
}

void GangViewMediator::ShowUI(const std::int32_t* guildId) {
    std::weak_ptr<GangViewMediator*> self = self_;
    // Loading finishes after this call returns, when the caller's pointer may no longer be valid,
    // so the number itself is copied. An empty optional stays distinct from an id of 0.
    const std::optional<std::int32_t> id = guildId ? std::optional(*guildId) : std::nullopt;
    UIManager::ShowUIAsync(GangView::kPath, CanvasLayerOption::Game, true, false, false,
                           [self, id](BaseUIView& loaded) {
                               // The mediator may be gone, or the loaded view may be of another
                               // type, by the time the load completes; in either case nothing is
                               // opened.
                               const auto alive = self.lock();
                               auto* view = dynamic_cast<GangView*>(&loaded);
                               if (alive && *alive && view)
                                   (*alive)->OnViewLoaded(*view, id ? &*id : nullptr);
                           });
}

// The order matters: viewUI_ has to be set first because the Init methods fetch the view through
// it, and BindParts has to run before they touch the view's widgets.
void GangViewMediator::OnViewLoaded(GangView& view, const std::int32_t* guildId) {
    viewUI_ = &view;
    // With no id given, curGuildId keeps its value, which is -1 after a close and makes
    // SendQueryGuild ask for the player's own guild.
    if (guildId) curGuildId = *guildId;
    view.BindParts();
    InitView();
    InitUIEvent();
    InitLocalizationText();
    InitOpenState();
    // A one-time request to open straight on the appointment panel. The flag is cleared before
    // use, so the next opening starts normally.
    if (isShowSetZhiWeiUI) {
        isShowSetZhiWeiUI = false;
        curPageIndex = kPageMember;
        ShowZhiWeiUI();
    }
    host::UserLines::Say("on screen: the guild window");
    // Sent under the same asset name that HideUI uses for CLOSE_NAVIGATION, so the two must stay
    // in step.
    NotifyFacade(N::OPEN_NAVIGATION, std::string(GangView::kAssetName));
}

void GangViewMediator::InitView() {
    GangView* view = viewUI();
    if (!view) return;
    // The number of members a founding guild needs comes from a parameter row. If the row is
    // missing, has two fields or fewer, or does not parse, createMaxNum keeps its earlier value.
    // At the initial 0, a guild with 3 members is not founding, since 3 < 0 is false.
    if (const std::optional<std::string> row = GangParams::Row(GangParams::kFounding)) {
        if (GangParams::Fields(*row).size() > 2)
            if (const std::optional<std::int32_t> needed = GangParams::FoundingNeeded(*row))
                createMaxNum = *needed;
    }
    // Blanked so that neither layout text nor a previous guild's data shows before the guild
    // record is read.
    for (host::Text* label : {view->txt_response_gang_id, view->txt_response_num, view->txt_response_time,
                              view->txt_response_gangName, view->txt_response_des,
                              view->txt_response_bangZhuName, view->txt_gangName})
        SetGangText(label, "");
    for (host::Component* hidden : std::initializer_list<host::Component*>{
             view->btn_response_xiangYing, view->btn_response_cancelXiangYing, view->btn_response_list,
             view->img_gangCamp_blue, view->img_gangCamp_red, view->img_Pm_redPoint})
        ShowGangPart(hidden, false);
    if (view->response_scroll) view->response_scroll->InitRendererList(nullptr, nullptr);
    if (view->response_hanHua_scroll) {
        std::weak_ptr<GangViewMediator*> self = self_;
        // The rows of this list are plain strings; choosing one hands the old shout to
        // OnSelectHanHuaHandler.
        view->response_hanHua_scroll->InitRendererList(
            [self](DynamicInfinityItem* item) {
                const auto m = self.lock();
                if (!m || !*m || !item) return;
                if (const std::shared_ptr<std::string> line = item->GetData<std::string>())
                    (*m)->OnSelectHanHuaHandler(*line);
            },
            nullptr);
    }
    InitFuLi();
    InitPagesView();
    // Asked last, once the lists have their renderers and the welfare and other pages are set up
    // to take data.
    SendQueryGuild();
}

// A guild id of 0 or more asks for that guild; -1 stands for no choice and falls back to the guild
// in the player's role record. Without a role record nothing is sent.
void GangViewMediator::SendQueryGuild() {
    GangProxy* gang = Gang();
    if (!gang) return;
    if (curGuildId >= 0)
        gang->QueryGuild(curGuildId, true);
    else if (RoleInfoProxy* role = Role())
        gang->QueryGuild(role->roleBaseInfo().guildId, true);
}

void GangViewMediator::InitUIEvent() {
    GangView* view = viewUI();
    if (!view) return;
    std::weak_ptr<GangViewMediator*> self = self_;
    // Skips missing buttons and wraps the action so that a click does nothing once the mediator is
    // gone. Actions receive the mediator as an argument and so need no capture of their own.
    const auto bind = [self](host::Button* button, std::function<void(GangViewMediator&)> action) {
        if (!button) return;
        PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, [self, action] {
            if (const auto m = self.lock(); m && *m) action(**m);
        });
    };
    bind(view->btn_response_dangQian, [](GangViewMediator& m) { m.SendChat(kChannelCurrent); });
    bind(view->btn_response_shiJie, [](GangViewMediator& m) { m.SendChat(kChannelWorld); });
    // Starts with an empty input and the history folded away, whatever state the panel was left
    // in.
    bind(view->btn_response_hanHua, [](GangViewMediator& m) {
        GangView* v = m.viewUI();
        ShowGangPart(v->gb_hanHuaList, false);
        if (v->input_response_hanHua) v->input_response_hanHua->SetText("");
        ShowGangPart(v->gb_hanHua, true);
    });
    bind(view->btn_response_hanHua_close, [](GangViewMediator& m) { ShowGangPart(m.viewUI()->gb_hanHua, false); });
    bind(view->btn_response_liShi, [](GangViewMediator& m) {
        GangView* v = m.viewUI();
        if (!v->gb_hanHuaList) return;
        // The same button opens and folds the history, so the new state is the opposite of the
        // current one. The list is filled only on opening, and only if something has been shouted.
        const bool shown = !v->gb_hanHuaList->GetGameObject().ActiveSelf();
        ShowGangPart(v->gb_hanHuaList, shown);
        if (shown && !m.hanHuaList.empty()) {
            // The rows get their own copies of the lines, as shared strings, because the list
            // callback set in InitView reads them back as that type and hanHuaList can change
            // meanwhile.
            std::vector<std::shared_ptr<std::string>> history;
            for (const std::string& line : m.hanHuaList)
                history.push_back(std::make_shared<std::string>(line));
            if (v->response_hanHua_scroll)
                v->response_hanHua_scroll->SetDataProvider(MakeListRecords(history));
            std::string lines;
            for (const std::string& line : m.hanHuaList) lines += (lines.empty() ? "" : " | ") + line;
            host::UserLines::Say("on screen: guild shout history " + lines);
        }
    });
    if (host::InputField* input = view->input_response_hanHua) {
        // Cleared first so that wiring the same field again does not make one keystroke call
        // OnShoutChanged twice. This also drops listeners added elsewhere.
        input->onValueChanged.RemoveAllListeners();
        input->onValueChanged.AddListener([self](const std::string& text) {
            if (const auto m = self.lock(); m && *m) (*m)->OnShoutChanged(text);
        });
    }
    bind(view->btn_main_tips, [](GangViewMediator& m) { ShowGangPart(m.viewUI()->gb_populartity, true); });
    bind(view->btn_populartity_close, [](GangViewMediator& m) { ShowGangPart(m.viewUI()->gb_populartity, false); });
    bind(view->btn_response_chat, [](GangViewMediator& m) {
        GangProxy* gang = m.Gang();
        if (!gang || !gang->gangVO) return;
        // Filled before the window closes and captured by value, so the notification does not
        // depend on anything the close resets.
        FocusParameter focus;
        focus.m_roleId = gang->gangVO->leaderRoleId;
        focus.m_tab = 0;
        focus.m_view = SocialConnectionType::Friend;
        m.CloseThen([focus] { NotifyFacade(N::SOCIAL_CONNECTIONS_OPEN, focus); });
    });
    bind(view->btn_response_cancelXiangYing, [](GangViewMediator& m) {
        // Needs an explicit guild id; a window opened without one has -1 and sends nothing.
        if (m.curGuildId >= 0 && m.Gang()) m.Gang()->GuildGiveUpApplication(m.curGuildId, 0);
    });
    bind(view->btn_main_backGang,
         [](GangViewMediator& m) { m.CloseThen([] { NotifyFacade(N::FACTION_BONFIRE_START); }); });
    bind(view->btn_close, [](GangViewMediator& m) { m.HideUI(true); });
    const std::array<host::Button*, GangView::kPages> pages = view->PageButtons();
    // The index is captured by value, so button 3 still selects page 3 after the loop has ended.
    for (std::size_t i = 0; i < pages.size(); ++i)
        bind(pages[i], [i](GangViewMediator& m) { m.SelectPage(static_cast<std::int32_t>(i)); });
    bind(view->btn_main_gangList, [](GangViewMediator& m) {
        // Passing false leaves the navigation open, because the guild list takes over from this
        // window directly.
        m.HideUI(false);
        NotifyFacade(N::GANG_VIEW_OPEN_GANG_LIST_UI);
    });
    bind(view->btn_response_list, [](GangViewMediator& m) {
        m.HideUI(false);
        NotifyFacade(N::GANG_VIEW_OPEN_GANG_LIST_UI, true);
    });
    // Opens the same notice window as the edit button below; the body, 0 here and 1 there, tells
    // the two entries apart.
    bind(view->btn_response_notice, [](GangViewMediator&) { NotifyFacade(N::GANG_VIEW_OPEN_NOTICE_UI, 0); });
    bind(view->btn_main_editNotice, [](GangViewMediator&) { NotifyFacade(N::GANG_VIEW_OPEN_NOTICE_UI, 1); });
    InitPagesUIEvent();
}

// By the time the action runs, viewUI() is null and curGuildId is -1, so it must not read the
// window's state.
void GangViewMediator::CloseThen(const std::function<void()>& action) {
    HideUI(true);
    action();
}

// Switches panels by setting the visibility of all of them, so the result does not depend on the
// page shown before. Index 0 in a founding guild shows gb_info and gb_response and hides gb_main;
// index 1 makes response false and leaves gb_member alone visible.
void GangViewMediator::SelectPage(std::int32_t index) {
    GangView* view = viewUI();
    if (!view || index < 0 || index >= static_cast<std::int32_t>(GangView::kPages)) return;
    // Stored before the member data is set up, because RefreshMemberListData checks it to decide
    // whether to report the rows.
    curPageIndex = index;
    GangProxy* gang = Gang();
    const bool response = index == kPageInfo && IsFounding();
    if (index == kPageMember) {
        if (gang && gang->gangVO) gang->GuildApplyList(gang->gangVO->id);
        InitMemberData();
    }
    SetGangText(view->txt_title, LocalizationText::GetText(kPages[index].titleKey));
    for (std::size_t i = 0; i < view->pageSelectedList.size(); ++i)
        if (host::GameObject* mark = view->pageSelectedList[i].Get())
            mark->SetActive(static_cast<std::int32_t>(i) == index);
    ShowGangPart(view->gb_info, index == kPageInfo);
    ShowGangPart(view->gb_main, index == kPageInfo && !response);
    ShowGangPart(view->gb_response, response);
    ShowGangPart(view->gb_member, index == kPageMember);
    ShowGangPart(view->gb_building, index == kPageBuilding);
    ShowGangPart(view->gb_fuli, index == kPageFuLi);
    ShowGangPart(view->gb_pm, index == 4);
    std::string seen = std::string("guild: page ") + kPages[index].name;
    if (index == kPageInfo) seen += response ? ", the response panel" : ", the main panel";
    if (index == kPageFuLi) seen += ", entries " + ShownFuLi(*view);
    // Reported after the panels have switched, so the line describes the page now open.
    host::UserLines::Say(seen);
    if (index == kPageMember) SayMembers();
    if (index == kPageBuilding) SayBuilding();
    // Asks for the player's own guild, not curGuildId, even when the window was opened for another
    // one.
    if (RoleInfoProxy* role = Role(); role && gang) gang->QueryGuild(role->roleBaseInfo().guildId, true);
}

const char* GangViewMediator::PageName() const {
    // curPageIndex is a public field, so it is range-checked before it indexes the table.
    return curPageIndex >= 0 && curPageIndex < static_cast<std::int32_t>(GangView::kPages)
               ? kPages[curPageIndex].name
               : "none";
}

// Founding means the guild is not yet valid and still short of members. With 10 needed and valid
// at 0, 9 members give the response panel and 10 give the main one. Being const, it cannot use
// Gang() and looks the proxy up without caching it.
bool GangViewMediator::IsFounding() const {
    const GangProxy* gang = mProxy ? mProxy : GangProxy::Current();
    return gang && gang->gangVO && gang->gangVO->valid <= 0 && gang->gangVO->memberAmount < createMaxNum;
}

// A founding guild keeps just the information tab. The auction tab has a second condition, the
// system being open, so it can stay hidden in an established guild.
void GangViewMediator::ShowTabs(bool founding) {
    GangView* view = viewUI();
    if (!view) return;
    for (host::Button* tab : {view->btn_page2, view->btn_page3, view->btn_page4}) ShowGangPart(tab, !founding);
    ShowGangPart(view->btn_page5, !founding && SystemOpenProxy::GetSystemOpenState(kAuctionSystem));
}

void GangViewMediator::OnRefreshInfo(const bool* own) {
    // A missing body or false means the record is not the player's own, and the pages are left as
    // they are.
    if (!own || !*own) return;
    RefreshGangInfo();
    RefreshMemberListData();
    InitGangBuildingData(false);
    RefreshRedPoint();
}

void GangViewMediator::OnRefreshApplyList() { RefreshApplyOrResponeListData(); }

void GangViewMediator::OnFirstReward() {
    RefreshGangFuLiData();
    RefreshRedPoint();
}

void GangViewMediator::OnRefreshResponseInfo() {
    // With the window closed this must not bring up the creation window unasked.
    if (!viewUI()) return;
    HideUI(true);
    NotifyFacade(N::GANG_VIEW_OPEN_CREATE_UI);
}

// Sets the red points from the player's own member record and the rights of its position. It
// returns early where data is missing, which leaves the remaining points unchanged.
void GangViewMediator::RefreshRedPoint() {
    GangView* view = viewUI();
    GangProxy* gang = Gang();
    RoleInfoProxy* role = Role();
    if (!view || !gang || !role) return;
    // Sent before the member lookup, so other listeners are told even if the player is not in the
    // member list.
    NotifyFacade(N::GANG_VIEW_REFRESH_RED_POINT_DATA);
    const GangProxy::Member self = gang->GetGangMemberVO(role->roleBaseInfo().roleid);
    if (!self) return;
    ShowGangPart(view->img_fuli_redPoint, self->getReward < 1);
    ShowGangPart(view->img_fuli_reward_redPoint, self->getReward < 1);
    const std::vector<std::int32_t>* rights = gang->gangVO ? gang->gangVO->RightsOf(self->position) : nullptr;
    if (!rights) return;
    const auto holds = [rights](std::int32_t right) {
        return std::find(rights->begin(), rights->end(), right) != rights->end();
    };
    bool leaveMark = false;
    if (holds(GangProxy::kRightLeave)) {
        // Lit by a member whose off is 1; the value 2, which SayMembers reports as on leave, does
        // not light it.
        for (const GangProxy::Member& member : gang->gangMemberList) leaveMark |= member->off == 1;
        ShowGangPart(view->img_member_qingJia_redPoint, leaveMark);
    }
    const bool applications = holds(GangProxy::kRightApplications) && !gang->gangApplyMemberList.empty();
    if (holds(GangProxy::kRightApplications)) ShowGangPart(view->img_member_shenqing_redPoint, applications);
    // The tab's point sums up the two buttons. A player holding the leave right alone, with one
    // member at off 1, gives true || false and lights it; a position with neither right clears it.
    ShowGangPart(view->img_member_redPoint, leaveMark || applications);
}

// Can be called repeatedly, as both HideUI and the destructor do. The pointer is reset last
// because deleteTimer still needs it to find the timer.
void GangViewMediator::ClearTimer() {
    if (!createTimer_) return;
    createTimer_->stop();
    TimerController::Instance().deleteTimer(createTimer_);
    createTimer_.reset();
}

// The choices and the timer are cleared before the view is checked, so a call with no window open
// still stops the count-down. hanHuaList is left out on purpose of the process-long history.
void GangViewMediator::HideUI(bool isHideNavigation) {
    curGuildId = -1;
    curPosition = -1;
    curRoleId = -1;
    curPowerPosition = -1;
    curMemberPageIndex = -1;
    isInit = true;
    ClearTimer();
    gangPowerList.clear();
    GangView* view = viewUI();
    if (!view) return;
    if (isHideNavigation) NotifyFacade(N::CLOSE_NAVIGATION, std::string(GangView::kAssetName));
    curPageIndex = 0;
    // Dropped before the UI manager hides the window, so code called during the hiding sees no
    // view instead of one being torn down.
    viewUI_.Reset();
    UIManager::HideUI(GangView::kAssetName, true, false);
    host::UserLines::Say("on screen: the guild window closes");
}
