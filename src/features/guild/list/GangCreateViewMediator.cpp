/*
 * Drives the screen on which a player without a guild browses guilds to join, supports guilds
 * still being founded, or founds one. Bus notifications and button clicks come in through the
 * handlers; requests go out through GangProxy, and its answers return as further notifications
 * that redraw the lists or the details panel. The entries in mProxy->gangInfoList are the shared
 * source: pages, sorting and searching build filtered copies of that list, while selection is
 * written into the entries themselves. curPageIndex decides which of the two current entries the
 * panel and the search work on. Close drops the per-visit state, so a handler that may have closed
 * the screen has to stop afterwards.
 */
#include "features/guild/list/GangCreateViewMediator.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "features/chat/MaskWord.h"
#include "features/friends/FocusParameter.h"
#include "features/guild/list/GangApplicationInfo.h"
#include "features/guild/list/GangJoinInfo.h"
#include "features/guild/list/GangResponseInfo.h"
#include "features/guild/model/GangParams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/text/TextCollator.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {
using N = NotificationConstant;
using Entry = GangProxy::Entry;

// Colours are given as 0 to 255 channel values divided by 255.0f, since the label takes floats
// from 0 to 1; 51 becomes 0.2.
constexpr glm::vec4 kActiveLabel{23 / 255.0f, 51 / 255.0f, 75 / 255.0f, 1};
constexpr glm::vec4 kInactiveLabel{73 / 255.0f, 94 / 255.0f, 112 / 255.0f, 1};
constexpr const char* kAtlas = "common_ui";

std::string Text(std::string_view key) { return LocalizationText::GetText(key); }

std::string WithArgument(std::string_view key, const std::string& argument) {
    return TextFormat::FormatPositional(Text(key), {argument});
}

void SetSprite(host::Image* image, const char* name) {
    if (image) image->sprite = screen_parts::Sprite(kAtlas, name);
}

// Switches the clickable state and the label colour together, so a greyed label goes with a button
// that ignores clicks. Either pointer may be null.
void SetLook(host::Button* button, host::Text* label, bool active) {
    if (button) button->interactable = active;
    if (label) label->color = active ? kActiveLabel : kInactiveLabel;
}

// The code points of UTF-8 text; a malformed byte counts as one.
std::vector<char32_t> CodePoints(std::string_view text) {
    // Bytes after the lead are folded in without checking that they are continuation bytes, so the
    // result alone does not prove the text valid; OnCreate asks host::CodePoints::Valid for that.
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 110 means two bytes, 1110
        // three, 11110 four. Anything else, including a stray continuation byte, is taken as a
        // single unit.
        const std::size_t length = lead < 0x80       ? 1
                                   : lead >> 5 == 6  ? 2
                                   : lead >> 4 == 14 ? 3
                                   : lead >> 3 == 30 ? 4
                                                     : 1;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four. For C3 A9 the lead gives 3, and 3 shifted by six plus 0x29 gives 0xE9.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t k = 1;
        for (; k < length && i + k < text.size(); ++k)
            point = point << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        // k is the number of bytes really consumed, at least one, so the loop ends and a sequence
        // cut off by the end of the text does not run past it.
        i += k;
    }
    return points;
}

// Length in 16-bit units, as the name rules count it.
std::size_t Utf16Length(std::string_view text) {
    // Code points from 0x10000 up take a surrogate pair, hence two units: U+4E2D counts 1 and
    // U+20000 counts 2.
    std::size_t units = 0;
    for (const char32_t point : CodePoints(text)) units += point >= 0x10000 ? 2 : 1;
    return units;
}

// Accepts ASCII digits only; a full-width digit is not one and passes as a name character in
// OnFind.
bool IsDigit(char32_t point) { return point >= '0' && point <= '9'; }

// Splits entries by their valid field: 1 or more belongs to the Join page, 0 to the Founding page.
// The Create page matches nothing, which is how SelectPage clears every selection there.
bool OnPage(const GangSimpleVO& entry, std::int32_t page) {
    if (page == GangCreateViewMediator::Join) return entry.valid >= 1;
    if (page == GangCreateViewMediator::Founding) return entry.valid == 0;
    return false;
}

void Tip(std::string_view key) { PopTips::ShowPopTips(Text(key)); }
}  // namespace

// self_ is a shared cell holding the raw this pointer. Callbacks that may outlive the mediator go
// through it rather than capturing this. The proxies stay unset when no Facade exists, so the
// methods test them before use.
GangCreateViewMediator::GangCreateViewMediator()
    : TableMediator(NAME), self_(std::make_shared<GangCreateViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
        mProxy = facade->RetrieveProxy<GangProxy>();
        resProxy = facade->RetrieveProxy<ResourcePointProxy>();
    }
    UIViewLoader::RegisterView<GangCreateView>(GangCreateView::kAssetName, {GangCreateView::kAssetName});
    // The row components are registered under their type names so that templates can attach them
    // to the objects they build.
    host::Template::RegisterComponent(
        GangJoinInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangJoinInfo>(); });
    host::Template::RegisterComponent(
        GangResponseInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangResponseInfo>(); });
    host::Template::RegisterComponent(
        GangApplicationInfo::kType,
        [](host::GameObject& object, const nlohmann::json&) { object.AddComponent<GangApplicationInfo>(); });
}

// Emptying the cell tells a callback that still reaches it that the mediator is gone, even if
// something else keeps the cell itself alive.
GangCreateViewMediator::~GangCreateViewMediator() { *self_ = nullptr; }

// Maps each notification to its handler. Handlers that take a const bool pointer receive the
// notification's payload and must cope with null.
host::InterestTable<GangCreateViewMediator> GangCreateViewMediator::Interests() {
    using M = GangCreateViewMediator;
    return {
        {N::GANG_VIEW_OPEN_CREATE_UI, &M::OnOpenCreate},
        {N::GANG_VIEW_OPEN_GANG_LIST_UI, &M::OnOpenList},
        {N::GANG_VIEW_REFRESH_LIST_INFO, &M::OnRefreshList},
        {N::GANG_VIEW_REFRESH_INFO, &M::OnRefreshInfo},
        {N::GANG_VIEW_REFRESH_APPLY_OR_RESPONSE_INFO, &M::OnApplyOrResponse},
        {N::GANG_VIEW_CREATE_SUCCESSED, &M::OnCreateSuccessed},
        {N::GANG_VIEW_ONE_KEY_APPLE_SUCCESSED, &M::OnOneKeySuccessed},
    };
}

// Guild ids start at 1, so 0 means no guild. Without a role proxy the answer is also false.
bool GangCreateViewMediator::OwnGuild() const { return roleProxy && roleProxy->roleBaseInfo().guildId >= 1; }

// A player who already has a guild is sent to that guild's screen instead; otherwise the screen
// opens in create mode, which adds the third page.
void GangCreateViewMediator::OnOpenCreate() {
    if (!roleProxy) return;
    if (OwnGuild()) {
        SendNotification(N::GANG_VIEW_OPEN_GANG_UI);
        return;
    }
    Open(true, true, std::nullopt);
}

// A missing flag becomes nullopt rather than false, so Open can tell "not given" from "given as
// false" and leaves isGoTo alone in the first case.
void GangCreateViewMediator::OnOpenList(const bool* goTo) {
    Open(false, false, goTo ? std::optional<bool>(*goTo) : std::nullopt);
}

void GangCreateViewMediator::Open(bool createMode, bool playAni, std::optional<bool> goTo) {
    // The callback receives the mediator and the view once the screen is there. view_ and the
    // parts must be set first, because everything after reaches the widgets through viewUI().
    OpenScreenFor<GangCreateView>(
        self_, GangCreateView::kPath, {CanvasLayerOption::Game, true, playAni, false},
        [createMode, goTo](GangCreateViewMediator& mediator, GangCreateView& view) {
            mediator.view_ = &view;
            view.BindParts();
            // Has to be set before InitView: a list refresh consults isGoTo to decide whether to
            // leave for a guild the player already supports.
            if (!createMode && goTo) mediator.isGoTo = *goTo;
            mediator.InitView(createMode);
            // InitView can end up in RedirectToResponded, which closes the screen. With the view
            // gone there is nothing left to bind or label.
            if (!mediator.viewUI()) return;
            mediator.BindButtons();
            // Runs after InitView because the labels quote the level, gold and player numbers that
            // ReadFoundingParams loads there.
            mediator.SetLabels();
            if (!createMode) return;
            mediator.SendNotification(N::START_DO_NOVICE, kNoviceTrigger);
            mediator.SendNotification(N::OPEN_NAVIGATION, std::string(GangCreateView::kAssetName));
        });
}

// Each number is replaced on its own: a missing row, or a value that cannot be read from it,
// leaves the field as it was.
void GangCreateViewMediator::ReadFoundingParams() {
    const std::optional<std::string> row = GangParams::Row(GangParams::kFounding);
    if (!row || row->empty()) return;
    if (const auto level = GangParams::FoundingLevel(*row)) createNeedLevel = *level;
    if (const auto gold = GangParams::FoundingCost(*row)) createNeedGold = *gold;
    if (const auto needed = GangParams::FoundingNeeded(*row)) createNeedPlayerNum = *needed;
}

void GangCreateViewMediator::InitView(bool createMode) {
    GangCreateView* view = viewUI();
    if (!view) return;
    std::weak_ptr<GangCreateViewMediator*> self = self_;
    // Builds one click handler per list. The founding flag records which list the row belongs to,
    // and the weak handle makes a late click on a destroyed mediator do nothing.
    auto handler = [self](bool founding) {
        return [self, founding](DynamicInfinityItem* item) {
            if (const auto m = self.lock(); m && *m) (*m)->OnCellSelected(item, founding);
        };
    };
    view->response_scroll->InitRendererList(handler(true), nullptr);
    view->join_scroll->InitRendererList(handler(false), nullptr);
    // The cooldown is checked when the screen opens, not by a timer. A time of 0 means no one-key
    // application is being waited for; otherwise kOneKeyCooldown seconds must have passed before
    // the shared flag is lifted.
    if (curOneKeyJoinTime > 0 && GameApp::serverSecond.load() - curOneKeyJoinTime >= kOneKeyCooldown) {
        GangProxy::s_isOnClickAllApply = false;
        curOneKeyJoinTime = 0;
        DrawOneKeyButton();
    }
    // The page for founding a guild can be reached only when the screen was opened in create mode.
    SetShown(view->btn_page3, createMode);
    HideSortArrows();
    RefreshDetails();
    ReadFoundingParams();
    std::string cost = std::to_string(createNeedGold);
    // The price turns red when the player has less gold than it asks for; having exactly the
    // amount is enough. Without a resource proxy the plain price is shown.
    if (resProxy && resProxy->getPoint(kGoldIngots) < createNeedGold)
        cost = "<color=#FF0000>" + cost + "</color>";
    SetTextOf(view->txt_create_money, cost);
    DrawOneKeyButton();
    // The page is laid out with whatever entries the proxy already holds; the query then asks for
    // a fresh list, which arrives through OnRefreshList.
    SelectPage(Join);
    if (mProxy) mProxy->QueryGuildList();
}

void GangCreateViewMediator::BindButtons() {
    GangCreateView* view = viewUI();
    if (!view) return;
    // Clicks are bound with the weak handle, so the view's buttons never keep the mediator's cell
    // alive.
    std::weak_ptr<GangCreateViewMediator*> self = self_;
    using M = GangCreateViewMediator;
    BindClick(view->btn_close, self, [](M& m) { m.Close(); });
    BindClick(view->btn_info_chat, self, [](M& m) { m.OnContactLeader(); });
    BindClick(view->btn_info_find, self, [](M& m) { m.OnFind(); });
    BindClick(view->btn_create, self, [](M& m) { m.OnCreate(); });
    BindClick(view->btn_page1, self, [](M& m) { m.SelectPage(Join); });
    BindClick(view->btn_page2, self, [](M& m) { m.SelectPage(Founding); });
    BindClick(view->btn_page3, self, [](M& m) { m.SelectPage(Create); });
    BindClick(view->btn_join, self, [](M& m) { m.OnJoin(); });
    BindClick(view->btn_oneKeyJoin, self, [](M& m) { m.OnOneKeyJoin(); });
    BindClick(view->btn_response, self, [](M& m) { m.OnResponse(); });
    BindClick(view->btn_cancelResponse, self, [](M& m) { m.OnCancelResponse(); });
    BindClick(view->btn_response_sort_name, self, [](M& m) { m.OnSort(Sort::ResponseName); });
    BindClick(view->btn_response_sort_num, self, [](M& m) { m.OnSort(Sort::ResponseNum); });
    BindClick(view->btn_response_sort_time, self, [](M& m) { m.OnSort(Sort::ResponseTime); });
    BindClick(view->btn_join_sort_name, self, [](M& m) { m.OnSort(Sort::JoinName); });
    BindClick(view->btn_join_sort_num, self, [](M& m) { m.OnSort(Sort::JoinNum); });
    BindClick(view->btn_join_sort_level, self, [](M& m) { m.OnSort(Sort::JoinLevel); });
    BindClick(view->btn_join_sort_fanRongDu, self, [](M& m) { m.OnSort(Sort::JoinFanRongDu); });
}

void GangCreateViewMediator::SetLabels() {
    GangCreateView* view = viewUI();
    if (!view) return;
    const std::string level = std::to_string(createNeedLevel);
    SetTextOf(view->txt_btn_join, Text("Gang_sqjr"));
    SetTextOf(view->txt_btn_oneKeyJoin, Text("Gang_yjjr"));
    for (host::Text* label :
         {view->txt_join_gangNameDes, view->txt_response_gangNameDes, view->txt_create_gangName})
        SetTextOf(label, Text("Gang_bhmc"));
    SetTextOf(view->txt_join_gangLevel, Text("Gang_bhdj"));
    SetTextOf(view->txt_join_gangNum, Text("Activity_rs"));
    SetTextOf(view->txt_response_gangNum, Text("Activity_rs"));
    SetTextOf(view->txt_join_gangFanRong, Text("Gang_frd"));
    SetTextOf(view->txt_response_gangTime, Text("Gang_sysj"));
    SetTextOf(view->txt_response_prompt,
            WithArgument("Gang_xyrsm20rckcgcjbh", std::to_string(createNeedPlayerNum)));
    SetTextOf(view->txt_btn_reponse, Text("Gang_wyxy"));
    SetTextOf(view->txt_btn_cancelResponse, Text("Gang_qxxy"));
    SetTextOf(view->txt_create_requireTitle, Text("Gang_chyq"));
    SetTextOf(view->txt_create_require1, WithArgument("Gang_bhcjzjsdjdydy16j", level));
    SetTextOf(view->txt_create_require2, WithArgument("Gang_cjbhsxxh300yb", std::to_string(createNeedGold)));
    SetTextOf(view->txt_create_shuoMingTitle, Text("Gang_chsm"));
    SetTextOf(view->txt_create_shuoMing1, Text("Gang_bhcjhjjrxyzt"));
    SetTextOf(view->txt_create_shuoMing2, Text("Gang_r24xsnmyzgdrsxy"));
    SetTextOf(view->txt_create_xuanYan, Text("Gang_zrxy"));
    SetTextOf(view->txt_info_title, Text("Gang_zrxy"));
    view->nameHint = Text("Gang_qsrbpmz");
    view->declarationHint = Text("Gang_xxzrxygkzdztdhdhb");
    view->findHint = Text("Gang_srbhmchbh");
    SetTextOf(view->txt_btn_create, Text("Gang_cjbh"));
    SetTextOf(view->txt_info_bangZhu, WithArgument("Gang_bz", "") + "：");
}

// Returns a reference, since SelectIn and OnFind assign through it. Every page other than Join
// maps to the founding entry, so curPageIndex must be right before the call.
Entry& GangCreateViewMediator::CurrentEntry() {
    return curPageIndex == Join ? curJoinSimpleVO : curResponseSimpleVO;
}

void GangCreateViewMediator::HideSortArrows() {
    GangCreateView* view = viewUI();
    if (!view) return;
    for (host::Image* arrow :
         {view->img_join_sort_name_up, view->img_join_sort_name_down, view->img_join_sort_level_up,
          view->img_join_sort_level_down, view->img_join_sort_num_up, view->img_join_sort_num_down,
          view->img_join_sort_fanRongDu_up, view->img_join_sort_fanRongDu_down,
          view->img_response_sort_name_up, view->img_response_sort_name_down, view->img_response_sort_num_up,
          view->img_response_sort_num_down, view->img_response_sort_time_up,
          view->img_response_sort_time_down})
        SetShown(arrow, false);
}

// isFind means the lists show a sorted or searched copy instead of the full set. The name and
// member-number flags are shared by both pages, so clearing them resets the direction on both.
void GangCreateViewMediator::ClearSortState() {
    isFind = false;
    isSortNameDesc = isSortResponseNumDesc = isSortResponseTimeDesc = false;
    isSortJoinLevelDesc = isSortJoinFanRongDuDesc = false;
}

void GangCreateViewMediator::SelectPage(std::int32_t index) {
    GangCreateView* view = viewUI();
    if (!view) return;
    // Set before anything else because SelectIn and RefreshDetails pick their entry through
    // CurrentEntry, which reads it.
    curPageIndex = index;
    Entry first;
    if (mProxy)
        for (const Entry& entry : mProxy->gangInfoList) {
            // Only the first entry that fits the page is marked; the test on first turns false for
            // later ones, and their old marks are wiped in the same pass.
            const bool mine = OnPage(*entry, index) && !first;
            if (mine) first = entry;
            entry->isSelected = mine;
        }
    if (index == Join) {
        if (first) SelectIn(view->join_scroll, first);
        SetTextOf(view->txt_title, Text("Gang_sqjr"));
    } else if (index == Founding) {
        if (first) SelectIn(view->response_scroll, first);
        SetTextOf(view->txt_title, Text("Gang_xybh"));
    } else {
        SetTextOf(view->txt_title, Text("Gang_cjbh"));
    }
    SetShown(view->gb_joinGang, index == Join);
    SetShown(view->gb_responseGang, index == Founding);
    SetShown(view->gb_createGang, index == Create);
    SetShown(view->gb_gangInfo, index != Create);
    SetShown(view->img_pageSelected1, index == Join);
    SetShown(view->img_pageSelected2, index == Founding);
    SetShown(view->img_pageSelected3, index == Create);
    RefreshDetails();
    // After a sort or a search the full lists are put back on a page change. This comes last
    // because RefreshLists may redirect and close the screen.
    if (isFind) {
        ClearSortState();
        HideSortArrows();
        RefreshLists();
    }
}

// Rebuilds the list of founding guilds the player supports, without duplicates, and leaves for the
// first of them unless isGoTo holds the player here. True means the screen has been closed and the
// caller must return at once. Even when it returns false the rebuilt list matters, as
// RefreshDetails chooses the support buttons from it.
bool GangCreateViewMediator::RedirectToResponded() {
    gangAlreadyResponseList.clear();
    if (mProxy)
        for (const Entry& entry : mProxy->gangInfoList)
            if (entry->valid == 0 && entry->inResponse > 0 &&
                std::find(gangAlreadyResponseList.begin(), gangAlreadyResponseList.end(), entry->id) ==
                    gangAlreadyResponseList.end())
                gangAlreadyResponseList.push_back(entry->id);
    if (gangAlreadyResponseList.empty() || isGoTo) return false;
    // Copied out first, because Close empties the list it comes from.
    const std::int32_t guildId = gangAlreadyResponseList.front();
    SendNotification(N::GANG_VIEW_OPEN_GANG_UI, guildId);
    Close();
    return true;
}

void GangCreateViewMediator::RefreshLists() {
    GangCreateView* view = viewUI();
    if (!view || !mProxy) return;
    std::vector<Entry> join;
    std::vector<Entry> founding;
    for (const Entry& entry : mProxy->gangInfoList) (entry->valid >= 1 ? join : founding).push_back(entry);
    // Checked before the providers are filled, since a redirect closes the view that would show
    // them.
    if (RedirectToResponded()) return;
    // What the player sees of the two lists.
    const auto names = [](const std::vector<Entry>& entries, bool withNeeded, std::int32_t needed) {
        // Joins the entries for the log line: a joinable guild reads "Foo (3 members)", a founding
        // one "Foo (3/20)" when 20 players are needed. An empty list reads "none".
        std::string shown;
        for (const Entry& entry : entries)
            shown += (shown.empty() ? "" : ", ") + entry->name + " (" + std::to_string(entry->memberAmount) +
                     (withNeeded ? "/" + std::to_string(needed) : std::string(" members")) + ")";
        return shown.empty() ? std::string("none") : shown;
    };
    host::UserLines::Say("guild: the list, to join " + names(join, false, 0) + "; founding " +
                         names(founding, true, createNeedPlayerNum));
    view->join_scroll->SetDataProvider(MakeListRecords(join));
    view->response_scroll->SetDataProvider(MakeListRecords(founding));
    // SelectPage may have run before any entries arrived, leaving the Join page without a
    // selection. The first row is then chosen here, after SetDataProvider, because SelectIn needs
    // a provider to work on.
    if (curPageIndex == Join && !curJoinSimpleVO && !join.empty()) SelectIn(view->join_scroll, join.front());
}

void GangCreateViewMediator::OnRefreshList() { RefreshLists(); }

// founding comes from the handler bound in InitView and names the list that was clicked. Rows
// whose record is not a guild entry are ignored.
void GangCreateViewMediator::OnCellSelected(DynamicInfinityItem* item, bool founding) {
    GangCreateView* view = viewUI();
    if (!view || !item) return;
    const ListRecord& record = item->GetData();
    const Entry entry = record.If<GangSimpleVO>();
    if (!entry) return;
    if (entry) SelectIn(founding ? view->response_scroll : view->join_scroll, entry);
}

void GangCreateViewMediator::SelectEntry(const Entry& entry) {
    if (GangCreateView* view = viewUI())
        SelectIn(curPageIndex == Join ? view->join_scroll : view->response_scroll, entry);
}

// Makes entry the single selected row of the list and the current entry of the page. Does nothing
// while the list has no provider, so calls made before the first fill have no effect.
void GangCreateViewMediator::SelectIn(DynamicInfinityListRenderer* list, const Entry& entry) {
    if (!list || !entry || !list->GetDataProvider()) return;
    // Marks are compared by id, so with rows 11, 12 and 13 a choice of 12 clears the other two.
    // They are written before RefreshDataProvider so that the redraw sees them.
    for (const ListRecord& record : *list->GetDataProvider())
        if (const auto bound = record.As<GangSimpleVO>()) bound->isSelected = bound->id == entry->id;
    list->RefreshDataProvider();
    Entry& current = CurrentEntry();
    // Choosing the same guild again just redraws the panel. A different guild needs its full
    // record, so it is queried and the panel follows when OnRefreshInfo runs.
    if (current && current->id == entry->id) {
        RefreshDetails();
        return;
    }
    current = entry;
    if (mProxy) mProxy->QueryGuild(entry->id, false);
}

void GangCreateViewMediator::OnRefreshInfo(const bool* own) {
    // Only an explicit false, meaning another guild's record, is of use here; a missing flag or
    // the player's own guild is skipped.
    if (!own || *own) return;
    // The first record received for an id is kept until Close empties the cache; later answers for
    // that id do not replace it.
    if (mProxy && mProxy->otherGangVO && !otherGangVODic.contains(mProxy->otherGangVO->id))
        otherGangVODic[mProxy->otherGangVO->id] = mProxy->otherGangVO;
    RefreshDetails();
}

// Draws the panel from two sources: the list entry gives camp and application state at once, while
// name, declaration and leader come from the cached record once it has arrived.
void GangCreateViewMediator::RefreshDetails() {
    GangCreateView* view = viewUI();
    if (!view || !roleProxy) return;
    const Entry& entry = CurrentEntry();
    // With nothing selected the texts and camp marks are emptied and the support buttons hidden,
    // while the two join buttons stay visible.
    if (!entry) {
        SetShown(view->btn_join, true);
        SetShown(view->btn_oneKeyJoin, true);
        SetSprite(view->img_btn_join, "img_small_btn1");
        SetSprite(view->img_btn_oneKeyJoin, "img_small_btn1");
        SetShown(view->btn_response, false);
        SetShown(view->btn_cancelResponse, false);
        SetTextOf(view->txt_info_name, "");
        SetTextOf(view->txt_info_xuanYan, "");
        SetTextOf(view->txt_bangZhuName, "");
        SetShown(view->img_info_redCamp, false);
        SetShown(view->img_info_blueCamp, false);
        return;
    }
    SetShown(view->gb_gangInfoRight_bg, true);
    SetShown(view->txt_response_prompt, true);
    if (const auto found = otherGangVODic.find(entry->id); found != otherGangVODic.end()) {
        const GangVO& record = *found->second;
        // Other players wrote these: they must not carry markup into the panel.
        SetTextOf(view->txt_info_name, host::RichText::Escape(record.name));
        SetTextOf(view->txt_info_xuanYan, host::RichText::Escape(record.declaration));
        SetTextOf(view->txt_bangZhuName, host::RichText::Escape(record.leaderName));
        // The chat button is hidden when the player is the leader, as there would be nobody else
        // to write to.
        SetShown(view->btn_info_chat, record.leaderRoleId != roleProxy->roleBaseInfo().roleid);
    }
    // Camp 2 gets the red mark and every other value the blue one, so exactly one of the two
    // shows.
    SetShown(view->img_info_redCamp, entry->camp == 2);
    SetShown(view->img_info_blueCamp, entry->camp != 2);
    // Members of a guild may look but not apply, so all four action buttons go and the rest of the
    // drawing is skipped.
    if (OwnGuild()) {
        for (host::Button* button :
             {view->btn_join, view->btn_oneKeyJoin, view->btn_response, view->btn_cancelResponse})
            SetShown(button, false);
        return;
    }
    // A pending application leaves the join button visible but greyed, with a label of its own.
    const bool canApply = entry->inApply < 1;
    SetShown(view->btn_join, true);
    SetLook(view->btn_join, view->txt_btn_join, canApply);
    SetTextOf(view->txt_btn_join, Text(canApply ? "Gang_sqjr" : "Gang_ysq"));
    SetSprite(view->img_btn_join, canApply ? "img_small_btn_0" : "img_small_btn1");
    SetShown(view->btn_oneKeyJoin, true);
    DrawOneKeyButton();
    // Three cases follow. If the player supports guild 7 and 7 is shown, only cancelling is
    // offered. If 9 is shown instead, the support button appears disabled, since another guild is
    // already supported. With no supported guild listed, the entry's own inResponse picks the
    // button.
    const bool responded = std::find(gangAlreadyResponseList.begin(), gangAlreadyResponseList.end(),
                                     entry->id) != gangAlreadyResponseList.end();
    if (responded) {
        SetShown(view->btn_response, false);
        SetShown(view->btn_cancelResponse, true);
    } else if (gangAlreadyResponseList.empty()) {
        isResponseState = true;
        SetShown(view->btn_response, entry->inResponse < 1);
        SetShown(view->btn_cancelResponse, entry->inResponse > 0);
    } else {
        isResponseState = false;
        SetShown(view->btn_response, true);
        SetShown(view->btn_cancelResponse, false);
    }
    // isResponseState also guards OnResponse, so the look of the button and what a click may do
    // follow the same value.
    SetLook(view->btn_response, view->txt_btn_reponse, isResponseState);
    if (view->img_btn_response) view->img_btn_response->raycastTarget = isResponseState;
}

// Reads the static flag on GangProxy rather than a field here, so a reopened screen still shows
// the button as used.
void GangCreateViewMediator::DrawOneKeyButton() {
    GangCreateView* view = viewUI();
    if (!view) return;
    const bool usable = !GangProxy::s_isOnClickAllApply;
    SetLook(view->btn_oneKeyJoin, view->txt_btn_oneKeyJoin, usable);
    SetSprite(view->img_btn_oneKeyJoin, usable ? "img_small_btn2" : "img_small_btn1");
}

void GangCreateViewMediator::OnOneKeyJoin() {
    if (!roleProxy || !mProxy || GangProxy::s_isOnClickAllApply) return;
    if (roleProxy->roleBaseInfo().camp == 0) return Tip("Gang_qxjrzy");
    if (mProxy->gangInfoList.empty()) return Tip("Gang_mykyjrdbh");
    // The start time is what InitView later measures the cooldown from. The button is redrawn
    // after the request so that it shows the flag as GuildApplyAll leaves it.
    curOneKeyJoinTime = GameApp::serverSecond.load();
    mProxy->GuildApplyAll();
    DrawOneKeyButton();
}

void GangCreateViewMediator::OnOneKeySuccessed() { RefreshDetails(); }

// Tests run from the general to the specific: a guild must be chosen, not already applied to, and
// of the player's own camp. Camp 0 is refused before the comparison and has its own tip.
void GangCreateViewMediator::OnJoin() {
    if (!curJoinSimpleVO || !roleProxy) return Tip("Gang_qxzygyjrdbh");
    if (curJoinSimpleVO->inApply > 0) return;
    const std::int32_t camp = roleProxy->roleBaseInfo().camp;
    if (camp == 0) return Tip("Gang_qxjrzy");
    if (camp != curJoinSimpleVO->camp) return Tip("Gang_zybtwfzxccz");
    // The second argument is 1 for a guild open to members; OnResponse and OnCancelResponse pass 0
    // for one still being founded.
    if (mProxy) mProxy->GuildApply(curJoinSimpleVO->id, 1);
}

void GangCreateViewMediator::OnResponse() {
    if (!curResponseSimpleVO || !roleProxy) return;
    const std::int32_t camp = roleProxy->roleBaseInfo().camp;
    if (camp == 0) return Tip("Gang_qxjrzy");
    if (camp != curResponseSimpleVO->camp) return Tip("Gang_zybtwfzxccz");
    if (isResponseState && mProxy) mProxy->GuildApply(curResponseSimpleVO->id, 0);
}

void GangCreateViewMediator::OnCancelResponse() {
    if (curResponseSimpleVO && mProxy) mProxy->GuildGiveUpApplication(curResponseSimpleVO->id, 0);
}

void GangCreateViewMediator::OnContactLeader() {
    // Taken as a copy, because Close resets the slot that CurrentEntry refers to.
    const Entry entry = CurrentEntry();
    if (!entry) return;
    const auto found = otherGangVODic.find(entry->id);
    if (found == otherGangVODic.end()) return;
    FocusParameter focus;
    // The leader's id must be read before Close, which clears the cache and would leave found
    // dangling.
    focus.m_roleId = found->second->leaderRoleId;
    focus.m_tab = 0;
    Close();
    SendNotification(N::SOCIAL_CONNECTIONS_OPEN, focus);
}

void GangCreateViewMediator::OnFind() {
    GangCreateView* view = viewUI();
    if (!view) return;
    const std::string text = view->input_info_find ? view->input_info_find->GetText() : std::string();
    if (text.empty()) return Tip("Gang_qsrbhmzhbh");
    const std::vector<char32_t> points = CodePoints(text);
    // The first character picks the kind of search: an ASCII digit means by id, a character from
    // 128 up means by name, and any other ASCII character is refused with both hints. The text is
    // not empty here, so front() is valid.
    const bool byId = IsDigit(points.front());
    if (!byId && points.front() < 128)
        return PopTips::ShowPopTips(Text("Gang_bhmzznszw") + "，" + Text("Gang_bhbhznssz"));
    // The rest must match the first character's kind, so a mix such as digits followed by a name
    // is turned down.
    if (byId && !std::all_of(points.begin(), points.end(), IsDigit)) return Tip("Gang_bhbhznssz");
    if (!byId && !std::all_of(points.begin(), points.end(), [](char32_t c) { return c >= 128; }))
        return Tip("Gang_bhmzznszw");
    // Emptied once the format is accepted, before it is known whether anything matches.
    if (view->input_info_find) view->input_info_find->SetText("");
    // Digits that do not fit a 32-bit id give no value; nothing matches then, and the player gets
    // the ordinary not-found tip.
    const std::optional<std::int32_t> id = byId ? StringUtil::TryParseInt(text) : std::nullopt;
    std::vector<Entry> matches;
    if (mProxy)
        for (const Entry& entry : mProxy->gangInfoList) {
            if (!OnPage(*entry, curPageIndex)) continue;
            // An id must match exactly, so 12 does not find 120, whereas a name matches wherever
            // the typed text occurs in it.
            if (byId ? id && entry->id == *id : entry->name.find(text) != std::string::npos)
                matches.push_back(entry);
        }
    if (matches.empty()) return Tip("Gang_myczdxgdbh");
    for (const Entry& match : matches) match->isSelected = match == matches.front();
    // The first match becomes current by direct assignment, so its record is queried here rather
    // than through SelectIn.
    CurrentEntry() = matches.front();
    if (mProxy)
        mProxy->QueryGuild(matches.front()->id,
                           roleProxy && matches.front()->id == roleProxy->roleBaseInfo().guildId);
    // Tells SelectPage that the list holds search results and has to be refilled on the next page
    // change.
    isFind = true;
    ShowList(curPageIndex, matches);
    RefreshDetails();
}

void GangCreateViewMediator::ShowList(std::int32_t page, const std::vector<Entry>& entries) {
    GangCreateView* view = viewUI();
    if (!view) return;
    if (page == Join) view->join_scroll->SetDataProvider(MakeListRecords(entries));
    if (page == Founding) view->response_scroll->SetDataProvider(MakeListRecords(entries));
}

// Sorts a copy of one page's entries by the clicked column, flipping that column's direction on
// each click. The proxy's own order is untouched, which lets RefreshLists bring it back.
void GangCreateViewMediator::OnSort(Sort sort) {
    GangCreateView* view = viewUI();
    if (!view || !mProxy) return;
    // Describes a column: its page, its direction flag, the number to sort by and its two arrows.
    // A null key means sorting by name through the text collator.
    struct Column {
        std::int32_t page;
        bool* desc;
        std::int32_t (*key)(const GangSimpleVO&);
        host::Image* up;
        host::Image* down;
    };
    auto members = [](const GangSimpleVO& e) { return e.memberAmount; };
    const Column column = [&]() -> Column {
        switch (sort) {
            case Sort::ResponseName:
                return {Founding, &isSortNameDesc, nullptr, view->img_response_sort_name_up,
                        view->img_response_sort_name_down};
            case Sort::ResponseNum:
                return {Founding, &isSortResponseNumDesc, members, view->img_response_sort_num_up,
                        view->img_response_sort_num_down};
            case Sort::ResponseTime:
                return {Founding, &isSortResponseTimeDesc, [](const GangSimpleVO& e) { return e.createSec; },
                        view->img_response_sort_time_up, view->img_response_sort_time_down};
            case Sort::JoinName:
                return {Join, &isSortNameDesc, nullptr, view->img_join_sort_name_up,
                        view->img_join_sort_name_down};
            case Sort::JoinNum:
                return {Join, &isSortResponseNumDesc, members, view->img_join_sort_num_up,
                        view->img_join_sort_num_down};
            case Sort::JoinLevel:
                return {Join, &isSortJoinLevelDesc, [](const GangSimpleVO& e) { return e.building1Lv; },
                        view->img_join_sort_level_up, view->img_join_sort_level_down};
            case Sort::JoinFanRongDu:
                break;
        }
        // JoinFanRongDu breaks out of the switch to this return, so every path yields a column.
        return {Join, &isSortJoinFanRongDuDesc, [](const GangSimpleVO& e) { return e.prosperity; },
                view->img_join_sort_fanRongDu_up, view->img_join_sort_fanRongDu_down};
    }();
    *column.desc = !*column.desc;
    std::vector<Entry> copy;
    for (const Entry& entry : mProxy->gangInfoList)
        if (column.page == Join ? entry->valid == 1 : entry->valid == 0) copy.push_back(entry);
    if (copy.empty()) return;
    // The flag has already been flipped, so from cleared flags the first click sorts downwards:
    // members 3, 9, 5 become 9, 5, 3, and the next click gives 3, 5, 9.
    const bool desc = *column.desc;
    std::sort(copy.begin(), copy.end(), [&](const Entry& a, const Entry& b) {
        // Descending order swaps the operands instead of negating the result. Negating would make
        // equal entries each come before the other, which breaks the strict ordering std::sort
        // requires.
        const Entry& first = desc ? b : a;
        const Entry& second = desc ? a : b;
        if (!column.key) return host::TextCollator::Compare(first->name, second->name) < 0;
        return column.key(*first) < column.key(*second);
    });
    isFind = true;
    // Just the arrows of the sorted page are cleared before the one for the new direction is
    // shown; those of the other page stay.
    if (column.page == Join)
        for (host::Image* arrow :
             {view->img_join_sort_name_up, view->img_join_sort_name_down, view->img_join_sort_level_up,
              view->img_join_sort_level_down, view->img_join_sort_num_up, view->img_join_sort_num_down,
              view->img_join_sort_fanRongDu_up, view->img_join_sort_fanRongDu_down})
            SetShown(arrow, false);
    else
        for (host::Image* arrow : {view->img_response_sort_name_up, view->img_response_sort_name_down,
                                   view->img_response_sort_num_up, view->img_response_sort_num_down,
                                   view->img_response_sort_time_up, view->img_response_sort_time_down})
            SetShown(arrow, false);
    SetShown(column.up, !desc);
    SetShown(column.down, desc);
    if (curPageIndex == column.page) ShowList(column.page, copy);
}

// Checks everything locally and stops at the first failure with its tip, so one problem is
// reported at a time. The request goes out only when all tests pass, and the outcome comes back
// through OnCreateSuccessed.
void GangCreateViewMediator::OnCreate() {
    GangCreateView* view = viewUI();
    if (!view || !mProxy || !roleProxy) return;
    const RoleBaseInfoVO& role = roleProxy->roleBaseInfo();
    if (role.camp == 0) return Tip("Gang_qxjrzy");
    if (role.level < createNeedLevel)
        return PopTips::ShowPopTips(WithArgument("Gang_cjbpxydsj", std::to_string(createNeedLevel)));
    const std::string name = view->input_create_name ? view->input_create_name->GetText() : std::string();
    const std::string declaration =
        view->input_create_xuanyan ? view->input_create_xuanyan->GetText() : std::string();
    const MaskWord& mask = MaskWord::Instance();
    // The masked-word tests come before the tests for empty input, so a forbidden declaration is
    // reported even while the name is still blank.
    if (mask.BlMaskWords(name)) return Tip("Gang_bhmzczffwzqcxsr");
    if (mask.BlMaskWords(declaration)) return Tip("Gang_bhxyczffwzqcxsr");
    if (name.empty()) return Tip("Gang_qsrbhmz");
    const std::vector<char32_t> points = CodePoints(name);
    // A stray byte is no Chinese character, whatever its value.
    if (!host::CodePoints::Valid(name) ||
        std::any_of(points.begin(), points.end(), [](char32_t c) { return c < 128; }))
        return Tip("Gang_bpmzznszw");
    const std::size_t length = Utf16Length(name);
    // Counts 16-bit units, not characters: three common Chinese characters give 3 and pass, while
    // four characters beyond U+FFFF give 8 and are refused.
    if (length < 3 || length > 7) return Tip("Gang_bhmzbfhgf");
    if (declaration.empty()) return Tip("Gang_qsrbhxy");
    // A missing resource proxy is treated like too little gold, so no request is sent on an
    // unknown balance.
    if (!resProxy || resProxy->getPoint(kGoldIngots) < createNeedGold) return Tip("COMMERCE_DES08");
    mProxy->GuildCreate(name, declaration);
}

void GangCreateViewMediator::OnApplyOrResponse() {
    GangCreateView* view = viewUI();
    if (!view) return;
    // Besides a possible redirect, this rebuilds the supported-guild list from the changed
    // entries, which RefreshDetails below relies on.
    if (RedirectToResponded()) return;
    view->join_scroll->RefreshDataProvider();
    view->response_scroll->RefreshDataProvider();
    RefreshDetails();
}

// The founding screen closes in any case; the guild's own screen follows only if the proxy reports
// a created guild.
void GangCreateViewMediator::OnCreateSuccessed() {
    Close();
    if (mProxy && mProxy->isCreateGang) SendNotification(N::GANG_VIEW_OPEN_GANG_UI);
}

// Resets the state of the visit first, so that happens even when no view is open.
// curOneKeyJoinTime is left alone, so the one-key cooldown outlasts the screen.
void GangCreateViewMediator::Close() {
    ClearSortState();
    isGoTo = false;
    if (mProxy)
        for (const Entry& entry : mProxy->gangInfoList) entry->isSelected = false;
    // With both slots empty the next visit counts its first selection as new and queries it again,
    // which it needs as the record cache is cleared too.
    curJoinSimpleVO.reset();
    curResponseSimpleVO.reset();
    curPageIndex = Closed;
    otherGangVODic.clear();
    gangAlreadyResponseList.clear();
    GangCreateView* view = viewUI();
    if (!view) return;
    SendNotification(N::CLOSE_NAVIGATION, std::string(GangCreateView::kAssetName));
    SendNotification(N::CLOSE_NAVIGATION, std::string("GangView"));
    // The local pointer is still needed for the asset name, but view_ is dropped before hiding, so
    // a Close reached from within HideUI finds no view and returns.
    view_.Reset();
    UIManager::HideUI(view->uiAssetName(), true, true);
}
