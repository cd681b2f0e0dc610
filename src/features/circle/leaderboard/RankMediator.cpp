/*
 * Runs the leaderboard screen, from opening it at a chosen board to drawing the answer. Toggles
 * drive it as a chain: Bind switches on a header, OnHeaderChanged a board and LayoutFilters a
 * filter, whose listener reaches OnFilterChosen and sends FILTER_RANK. UPDATE_RANK later leads to
 * DrawAnswer, which reads the proxy's stored answer. The check fields carry an asked-for board and
 * filter through the chain and are cleared after it, while NowRankID and NowRankFilterID keep what
 * was last chosen. Callbacks hold self_ weakly, so one that outlives the mediator does nothing.
 */
#include "features/circle/leaderboard/RankMediator.h"

#include <algorithm>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/CareerPo.h"
#include "core/records/HeroPo.h"
#include "features/circle/leaderboard/RankColumns.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankItemView.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "features/circle/leaderboard/RankSprites.h"
#include "features/circle/leaderboard/RankTab.h"
#include "features/circle/leaderboard/RankUIPaths.h"
#include "features/circle/leaderboard/RankView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "session/chat/ChatLineBuilder.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr float kTurnSeconds = 0.3f;
constexpr float kCellHeight = 42;
constexpr const char* kLevelAtlas = "main_ui";

// The local x of a podium name, with and without a camp badge beside it.
struct SlotPlace {
    // Drawn in place of a player's head on boards 16, 17 and 18.
    const char* guildSprite;
    float withCamp;
    float withoutCamp;
};
// The index is the podium slot and also the row's index in the answer, so the view's podium may
// not have more slots than this table. A camp badge moves the name 10 units to the right, for
// example from 85 to 95.
constexpr SlotPlace kSlots[] = {{"guildRand1", 95, 85}, {"guildRand2", -121, -131}, {"guildRand3", 321, 311}};

std::string BoardLabel(const std::string& name) { return " <color=#17334b>" + name + "</color>"; }

// The board table's "|" lists can be shorter than the widgets they fill; an index past the end
// gives an empty text, which also wipes what the previous board left there.
std::string Entry(const std::vector<std::string>& entries, std::size_t at) {
    return at < entries.size() ? entries[at] : std::string();
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text has no first character to find, and has to leave here before npos
    // enters the length calculation.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The help text's own notation: "\n" written out, and rich-text brackets as parentheses.
std::string HelpText(const std::string& entry) {
    std::string text;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        const char c = entry[i];
        // Two characters become one line break, and ++i skips the "n". A backslash at the very end
        // or before another letter is copied unchanged.
        if (c == '\\' && i + 1 < entry.size() && entry[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else if (c == '(') {
            text += '<';
        } else if (c == ')') {
            text += '>';
        } else {
            text += c;
        }
    }
    return text;
}

// Copies a template toggle into a strip. The copied listeners go and the toggle is switched off
// without notice before it joins the group, so that building a strip cannot start the selection
// chain. The copy is activated at the end, whatever state the template was in.
host::Toggle& MakeToggle(const host::Toggle& original, host::GameObject& parent, host::ToggleGroup& group) {
    host::GameObject& object = host::GameObject::Instantiate(original.GetGameObject(), &parent);
    host::Toggle& toggle = WidgetOn<host::Toggle>(object);
    toggle.onValueChanged.RemoveAllListeners();
    toggle.SetIsOnWithoutNotify(false);
    group.Register(toggle);
    object.SetActive(true);
    return toggle;
}

// Returns the toggles in child order, hidden ones included. LayoutFilters depends on both: it
// takes the first and last as the strip's ends and reuses hidden toggles.
std::vector<host::Toggle*> StripToggles(const RankView& view) {
    std::vector<host::Toggle*> toggles;
    for (std::size_t i = 0; i < view.RankFilterParent->ChildCount(); ++i)
        if (auto* toggle = view.RankFilterParent->GetChild(i).GetComponent<host::Toggle>())
            toggles.push_back(toggle);
    return toggles;
}

// The first row with this id wins. Null means an unknown board, which the open handlers use to
// refuse a request.
const RankPo* BoardRow(std::int32_t rankId) {
    for (const RankPo& row : StaticDataManager::Instance().GetStaticData<RankPo>())
        if (row.rankId == rankId) return &row;
    return nullptr;
}

}  // namespace

RankMediator::RankMediator() : TableMediator(NAME), self_(std::make_shared<RankMediator*>(this)) {
    UIViewLoader::RegisterView<RankView>("RankView", {RankView::kAssetName});
    // Where rankProxy is null, the methods that read the answer fall back to RankProxy::Current().
    if (host::Facade* facade = host::Facade::Current()) {
        rankProxy = facade->RetrieveProxy<RankProxy>();
        facade->RetrieveProxy("RoleInfoProxy");
    }
    DataModelManager::RegisterDataModel(this);
}

// A callback that has locked self_ keeps the shared pointer alive beyond this point, so the null
// inside it is what tells that the mediator is gone.
RankMediator::~RankMediator() { *self_ = nullptr; }

host::InterestTable<RankMediator> RankMediator::Interests() {
    return {
        {N::OPEN_RANK, &RankMediator::OnOpen},
        {N::OPEN_RANKBYRANKID, &RankMediator::OnOpenByRankId},
        {N::OPEN_RANKBYID_TITLE, &RankMediator::OnOpenByTitle},
        {N::UPDATE_RANK, &RankMediator::OnUpdate},
    };
}

RankView* RankMediator::View() const { return mRankView.Get(); }

void RankMediator::Reset() {
    Tab2RankListByTab1Type.clear();
    Tab1NameByTab1Type.clear();
    // Cleared together with the maps, so that the next Bind builds them again from the table.
    mapsBuilt_ = false;
    rankPo.reset();
    NowRankID = NowRankFilterID = 0;
    checkRank = checkTitle = false;
    checkRankId = checkTitleId = 0;
}

void RankMediator::OnOpen() { Open(); }

void RankMediator::OnOpenByRankId(std::int32_t rankId) {
    // Refused before a check field is set, so that an unknown id cannot linger and steer the next
    // opening.
    if (!BoardRow(rankId)) {
        host::Log::Error("ranks: no board " + std::to_string(rankId) + " in the board table; nothing opens");
        return;
    }
    checkRank = true;
    checkRankId = rankId;
    Open();
}

void RankMediator::OnOpenByTitle(const std::vector<std::int32_t>& boardAndFilter) {
    // The size is tested first, so index 0 is read only when both entries are there.
    if (boardAndFilter.size() < 2 || !BoardRow(boardAndFilter[0])) {
        host::Log::Error(
            "ranks: no board " +
            (boardAndFilter.empty() ? std::string("at all") : std::to_string(boardAndFilter[0])) +
            " with a filter to open; nothing opens");
        return;
    }
    // checkRank leads the chain to the board and checkTitle to the filter. The pair {10, 2} asks
    // for board 10 and its third filter, since positions count from 0.
    checkRank = checkTitle = true;
    checkRankId = boardAndFilter[0];
    checkTitleId = boardAndFilter[1];
    Open();
}

void RankMediator::Open() {
    // The check fields have to be set before this call, because OnDelivered uses them through
    // Bind.
    OpenScreenFor<RankView>(self_, UIType::PATH_RANK, {CanvasLayerOption::Game, true, true, false},
                            &RankMediator::OnDelivered);
}

void RankMediator::OnDelivered(RankView& view) {
    // Close empties the handle, so the next delivered view is taken. While a view is held, a
    // further delivery binds that one again.
    if (!mRankView) mRankView = host::Handle<RankView>(&view);
    if (RankView* held = View()) Bind(*held);
    // Cleared only after Bind, since the toggles switched on in there still read these fields.
    // From here on a tap by the user is not steered by an old request.
    checkRank = checkTitle = false;
    checkRankId = checkTitleId = -1;
    NotifyFacade(N::OPEN_NAVIGATION, std::string(RankView::kAssetName));
}

void RankMediator::Bind(RankView& view) {
    view.BindParts();
    std::weak_ptr<RankMediator*> weak = self_;
    BindClick(view.CloseBtn, weak, &RankMediator::Close);
    BindClick(view.Info, weak, &RankMediator::ShowHelp);
    BindClick(view.RankInfoBtn, weak, [](RankMediator& m) {
        if (RankView* v = m.View()) SetShown(v->RankInfoBtn, false);
    });
    // k is captured by value: it names both the podium slot and the row of the answer that a tap
    // refers to.
    for (std::size_t k = 0; k < view.podium.size(); ++k)
        BindClick(view.podium[k].HeadBg, weak, [k](RankMediator& m) { m.OnHeadClicked(k); });
    if (!mapsBuilt_) BuildMaps();
    view.Titlename->SetMarkup(host::Markup::Own(LocalizationText::GetText("排行榜")));
    SetShown(view.RankInfoBtn, false);
    // Tabs are built only into an empty parent, so binding the same view again keeps its tabs and
    // their listeners.
    if (view.TabLevelParent->ChildCount() == 0) BuildTabList(view);

    // With all headers off, switching one on below is a real change, even if the same group was
    // open before.
    view.TabLevel1Group->SetAllTogglesOff();
    std::size_t p = 0;
    std::int32_t type = 0;
    if (checkRank) {
        if (const RankPo* row = BoardRow(checkRankId)) {
            type = row->type;
            std::size_t boardsBefore = 0;
            for (const auto& [groupType, boards] : Tab2RankListByTab1Type)
                if (groupType < type) boardsBefore += boards.size();
            // The tabs lie as a header, its boards, the next header and so on. If groups 1 and 2
            // hold 4 and 3 boards, a board of type 3 has 2 headers and 7 boards before its own
            // header, which is therefore at index 9.
            p = static_cast<std::size_t>(std::max(type - 1, 0)) + boardsBefore;
        }
    }
    const std::vector<RankTab*> tabs = Tabs();
    // Where the groups are not numbered 1, 2, 3 in table order the position misses the header: the
    // group's own header is switched on then.
    if (checkRank && (p >= tabs.size() || !tabs[p]->IsHeader() || tabs[p]->RankType != type)) {
        const auto header = std::find_if(tabs.begin(), tabs.end(), [type](const RankTab* t) {
            return t->IsHeader() && t->RankType == type;
        });
        // Without a matching header the first tab is taken, just as when no board was asked for.
        p = header == tabs.end() ? 0 : static_cast<std::size_t>(header - tabs.begin());
    }
    // p can still be out of range when there are no tabs at all. Switching the header on starts
    // the chain that ends in a request.
    if (p < tabs.size())
        if (auto* toggle = tabs[p]->GetGameObject().GetComponent<host::Toggle>()) toggle->SetIsOn(true);
}

void RankMediator::BuildMaps() {
    Tab2RankListByTab1Type.clear();
    Tab1NameByTab1Type.clear();
    for (const RankPo& row : StaticDataManager::Instance().GetStaticData<RankPo>()) {
        auto& boards = Tab2RankListByTab1Type[row.type];
        // The list is empty only at the first row of a type, so each type gets one header, in the
        // order in which the table first mentions it.
        if (boards.empty()) Tab1NameByTab1Type.emplace_back(row.type, row.typeName);
        boards.push_back(row);
    }
    mapsBuilt_ = true;
}

void RankMediator::BuildTabList(RankView& view) {
    std::weak_ptr<RankMediator*> weak = self_;
    // Headers and boards become siblings under one parent, each header directly before its boards.
    // Bind's index calculation counts on this order.
    for (const auto& [type, header] : Tab1NameByTab1Type) {
        host::Toggle& head = MakeToggle(*view.TabLevel1, *view.TabLevelParent, *view.TabLevel1Group);
        head.GetGameObject().SetName("TabLevel1_" + std::to_string(type));
        head.GetGameObject().AddComponent<RankTab>().init(std::nullopt, header, type);
        const std::int32_t group = type;
        // A header reports both directions, because its boards have to be hidden again when it
        // goes off. The board listener below reacts only to being switched on.
        head.onValueChanged.AddListener([weak, group](bool isOn) {
            if (const auto m = weak.lock(); m && *m) (*m)->OnHeaderChanged(group, isOn);
        });
        for (const RankPo& row : Tab2RankListByTab1Type[type]) {
            host::Toggle& board = MakeToggle(*view.TabLevel2, *view.TabLevelParent, *view.TabLevel2Group);
            board.GetGameObject().SetName("TabLevel2_" + std::to_string(row.rankId));
            board.GetGameObject().AddComponent<RankTab>().init(row, row.name, type);
            // Boards stay hidden until OnHeaderChanged opens their group.
            board.GetGameObject().SetActive(false);
            // The listener keeps its own copy of the row, as Reset may clear the maps while the
            // toggle still exists.
            const RankPo chosen = row;
            board.onValueChanged.AddListener([weak, chosen](bool isOn) {
                if (const auto m = weak.lock(); isOn && m && *m) (*m)->OnBoardSelected(chosen);
            });
        }
    }
}

// Collects the tabs afresh from the view's children, in child order and with hidden boards
// included; OnHeaderChanged needs the hidden ones to show them. Without a view the list is empty.
std::vector<RankTab*> RankMediator::Tabs() const {
    std::vector<RankTab*> tabs;
    const RankView* view = View();
    if (!view || !view->TabLevelParent) return tabs;
    for (std::size_t i = 0; i < view->TabLevelParent->ChildCount(); ++i)
        if (auto* tab = view->TabLevelParent->GetChild(i).GetComponent<RankTab>()) tabs.push_back(tab);
    return tabs;
}

void RankMediator::OnHeaderChanged(std::int32_t type, bool on) {
    RankView* view = View();
    if (!view) return;
    // Clears the board selection first, so that the board switched on at the end is a change and
    // its listener runs.
    view->TabLevel2Group->SetAllTogglesOff();
    host::Toggle* first = nullptr;
    host::Toggle* asked = nullptr;
    for (RankTab* tab : Tabs()) {
        if (tab->RankType != type) continue;
        host::GameObject& object = tab->GetGameObject();
        if (tab->IsHeader()) {
            host::Transform& mark = CellObject(object, "Checkmark").GetTransform();
            // The mark turns to 0 degrees for an open group and to 180 for a closed one.
            host::TweenManager::Instance().Start(
                host::Tweens::Rotate(mark, glm::vec3(0, 0, on ? 0.0f : 180.0f), kTurnSeconds));
            continue;
        }
        object.SetActive(on);
        tab->RankName->text = BoardLabel(tab->rankPo->name);
        auto* toggle = object.GetComponent<host::Toggle>();
        if (!first) first = toggle;
        // Noted only while a board was asked for from outside; otherwise the group's first board
        // is chosen below.
        if (checkRank && !asked && tab->rankPo->rankId == checkRankId) asked = toggle;
    }
    if (!on) return;
    host::Toggle* chosen = asked ? asked : first;
    // The request is used up as soon as its board is found, so opening a group later starts at its
    // first board.
    if (asked) checkRank = false;
    if (chosen) chosen->SetIsOn(true);
}

void RankMediator::OnBoardSelected(const RankPo& row) {
    RankView* view = View();
    if (!view) return;
    for (RankTab* tab : Tabs())
        if (!tab->IsHeader()) tab->RankName->text = BoardLabel(tab->rankPo->name);
    // Stored before the filters are laid out: LayoutFilters switches a filter on, and
    // OnFilterChosen and ShowHelp then read this copy.
    rankPo = row;
    std::vector<std::string> filters = StringUtil::Split(row.subType, '|');
    const std::vector<std::string> titles = StringUtil::Split(row.description, '|');
    for (std::size_t n = 0; n < view->RankListTitle.size(); ++n)
        view->RankListTitle[n]->text = Entry(titles, n);
    SetShown(view->AdditionalIcon1, !row.myRankDescription.empty());
    SetShown(view->AdditionalInfo1, !row.myRankDescription.empty());
    SetShown(view->AdditionalIcon2, !row.myScoreDescription.empty());
    SetShown(view->AdditionalInfo2, !row.myScoreDescription.empty());
    const std::size_t n = filters.size();
    // More filters get narrower cells: 4 at 120 take 480 units, 6 at 100 take 600, and 7 at 70
    // take 490.
    const float width = n <= 4 ? 120.0f : (n <= 6 ? 100.0f : 70.0f);
    view->RankFilterParent->GetOrAddComponent<host::GridLayoutGroup>().SetCellSize(
        glm::vec2(width, kCellHeight));
    // The strip starts with a left end, a middle and a right end, built once. LayoutFilters relies
    // on all three, since it uses the middle one by index for a board with a single filter.
    if (StripToggles(*view).empty()) {
        MakeToggle(*view->RankFilterItemArrowLeft, *view->RankFilterParent, *view->RankFilterGroup);
        MakeToggle(*view->RankFilterItemMid, *view->RankFilterParent, *view->RankFilterGroup);
        MakeToggle(*view->RankFilterItemArrowRight, *view->RankFilterParent, *view->RankFilterGroup);
    }
    // The strip keeps the toggles added for a board with more filters, so all are hidden here and
    // LayoutFilters shows the ones it uses.
    for (host::Toggle* toggle : StripToggles(*view)) toggle->GetGameObject().SetActive(false);
    LayoutFilters(*view, row, n);
}

void RankMediator::LayoutFilters(RankView& view, const RankPo& row, std::size_t n) {
    const std::vector<std::string> labels = StringUtil::Split(row.subType, '|');
    if (n >= 3) {
        while (StripToggles(view).size() < n) {
            host::Toggle& added =
                MakeToggle(*view.RankFilterItemMid, *view.RankFilterParent, *view.RankFilterGroup);
            // Index 1 lies just behind the left end, so the right end stays last however many
            // middles are added.
            added.GetGameObject().SetSiblingIndex(1);
        }
    }
    const std::vector<host::Toggle*> strip = StripToggles(view);
    // Toggle position to the filter it carries.
    std::vector<std::pair<host::Toggle*, std::size_t>> used;
    if (n <= 1) {
        used.emplace_back(strip[1], 0);
    } else if (n == 2) {
        used.emplace_back(strip.front(), 0);
        used.emplace_back(strip.back(), 1);
    } else {
        // With 4 filters on a strip of 6, toggles 0 to 2 carry filters 0 to 2 and toggle 5, the
        // right end, carries filter 3. Toggles 3 and 4 stay hidden.
        for (std::size_t f = 0; f + 1 < n; ++f) used.emplace_back(strip[f], f);
        used.emplace_back(strip.back(), n - 1);
    }
    std::weak_ptr<RankMediator*> weak = self_;
    const std::int32_t rankId = row.rankId;
    for (const auto& [toggle, filter] : used) {
        CellWidget<host::Text>(toggle->GetGameObject(), "Label").text = Entry(labels, filter);
        // The old listener still holds the previous board's id and position; if it stayed, one tap
        // would send two requests.
        toggle->onValueChanged.RemoveAllListeners();
        const auto position = static_cast<std::int32_t>(filter);
        toggle->onValueChanged.AddListener([weak, position, rankId](bool isOn) {
            if (const auto m = weak.lock(); isOn && m && *m) (*m)->OnFilterChosen(position, rankId);
        });
        // Only a career board with three or more filters can hide a toggle, and its last filter is
        // exempt.
        const bool shown = row.isCareer != 1 || n < 3 || filter + 1 >= n || CareerFilterShown(row, filter);
        toggle->GetGameObject().SetActive(shown);
        toggle->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
    }
    // Switching off sends nothing, as the listeners react only to being switched on, and it makes
    // the choice below a real change.
    view.RankFilterGroup->SetAllTogglesOff();
    // An asked-for id is converted only when above 0, so a negative one never becomes a huge
    // unsigned position. Position 0 is the default anyway.
    std::size_t wanted = checkTitle && checkTitleId > 0 ? static_cast<std::size_t>(checkTitleId) : 0;
    if (n <= 1) wanted = 0;
    // The max keeps position 0 valid for a board without filter entries, which still uses its one
    // middle toggle.
    if (wanted >= std::max<std::size_t>(n, 1)) {
        host::Log::Error("ranks: board " + std::to_string(rankId) + " has no filter " +
                         std::to_string(wanted) + "; its first is chosen");
        wanted = 0;
    }
    for (const auto& [toggle, filter] : used)
        if (filter == wanted) {
            // Runs the listener added above and so sends the board's request; the rest of the
            // board has to be set up by now.
            toggle->SetIsOn(true);
            break;
        }
}

// Careers are matched by their position in the table, not by id. When total is 1, filter 0 stands
// apart and is shown, and the careers start at filter 1, so filter 3 tests careers[2]; otherwise
// it tests careers[3]. A position beyond the table is not shown.
bool RankMediator::CareerFilterShown(const RankPo& row, std::size_t filter) const {
    if (row.total == 1 && filter == 0) return true;
    const std::size_t position = row.total == 1 ? filter - 1 : filter;
    const auto& careers = StaticDataManager::Instance().GetStaticData<CareerPo>();
    return position < careers.size() && careers[position].isOpen == 1;
}

// Turns a toggle position into the id the server gets: the position itself, or the career's id on
// a career board. When total is 1, position 0 sends 0 and position 3 sends careers[2].id. The
// offset has to match CareerFilterShown, or a toggle would request a different career from the one
// it was tested for.
std::int32_t RankMediator::RequestFilterId(const RankPo& row, std::int32_t position) const {
    if (row.isCareer != 1) return position;
    if (row.total == 1 && position == 0) return 0;
    const auto at = static_cast<std::size_t>(row.total == 1 ? position - 1 : position);
    const auto& careers = StaticDataManager::Instance().GetStaticData<CareerPo>();
    if (at < careers.size()) return careers[at].id;
    host::Log::Error("ranks: board " + std::to_string(row.rankId) + " has no career at filter " +
                     std::to_string(position) + "; the position is sent");
    return position;
}

void RankMediator::OnFilterChosen(std::int32_t position, std::int32_t rankId) {
    NowRankID = rankId;
    // Keeps the position and not the id that is sent, because ShowHelp and DrawOwnLines work by
    // position.
    NowRankFilterID = position;
    // Prefers the selected board's copy over a search of the table. If neither has the board, the
    // position is sent unchanged and the help button is left as it was.
    const RankPo* row = rankPo && rankPo->rankId == rankId ? &*rankPo : BoardRow(rankId);
    FilterRankRequestVO request;
    request.rankId = rankId;
    request.filterId = row ? RequestFilterId(*row, position) : position;
    request.asc = RankColumns::IsTimeBoard(rankId) ? 0 : 1;
    if (RankView* view = View(); view && row) {
        const std::vector<std::string> help = StringUtil::Split(row->helpDescription, '|');
        const std::string entry = Entry(help, static_cast<std::size_t>(position));
        // The help button depends on the entry of this very filter; an entry of "0" counts as no
        // help.
        SetShown(view->Info, !Trimmed(row->helpDescription).empty() && !entry.empty() && entry != "0");
    }
    host::UserLines::Say("ranks: board " + std::to_string(rankId) + " filter " + std::to_string(position));
    NotifyFacade(N::FILTER_RANK, request);
}

void RankMediator::ShowHelp() {
    RankView* view = View();
    if (!view || !rankPo) return;
    const std::vector<std::string> help = StringUtil::Split(rankPo->helpDescription, '|');
    // Help entries are lined up with the filters by position, and the max keeps a negative
    // position from being converted to a huge index.
    view->RankInfoText->text = HelpText(Entry(help, static_cast<std::size_t>(std::max(NowRankFilterID, 0))));
    SetShown(view->RankInfoBtn, true);
}

void RankMediator::Close() {
    NotifyFacade(N::CLOSE_NAVIGATION, std::string(RankView::kAssetName));
    // Dropped before the screen is hidden, so that callbacks arriving from now on find no view and
    // return.
    mRankView = {};
    UIManager::HideUI(RankView::kAssetName, true, true);
}

void RankMediator::OnUpdate() {
    // An answer that arrives while no view is held is not drawn.
    if (View()) DrawAnswer();
}

void RankMediator::DrawAnswer() {
    RankView* view = View();
    const RankProxy* proxy = rankProxy ? rankProxy : RankProxy::Current();
    if (!view || !proxy) return;
    const RankVO& answer = proxy->rankVo;
    if (answer.rankId != NowRankID && answer.filterId != NowRankFilterID) return;
    const std::size_t c = answer.rankList.size();
    // The podium repeats the answer's first rows, which DrawRows lists as well. With two rows,
    // slots 0 and 1 are drawn and all parts of slot 2 are hidden.
    for (std::size_t k = 0; k < view->podium.size(); ++k) {
        const RankView::Slot& slot = view->podium[k];
        if (k < c) {
            SetShown(slot.RankBg, true);
            SetShown(slot.RankIcon, true);
            DrawSlot(*view, k, answer.rankList[k], answer.rankId);
            continue;
        }
        // Parts are hidden one by one, so a part added to Slot has to be listed here too, or it
        // would stay visible from an earlier answer.
        const host::Component* parts[] = {slot.RankBg,   slot.RankIcon,    slot.HeadBg,
                                          slot.HeadIcon, slot.RoleLevelBg, slot.RoleLevelText,
                                          slot.Camp,     slot.RoleName,    slot.RoleSore};
        for (const host::Component* part : parts) SetShown(part, false);
    }
    DrawRows(*view, answer);
    DrawOwnLines(*view, answer);
    host::UserLines::Say("ranks: board " + std::to_string(answer.rankId) + " drawn with " +
                         std::to_string(c) + " rows");
}

void RankMediator::DrawSlot(RankView& view, std::size_t k, const RankItemVO& row, std::int32_t rankId) {
    const RankView::Slot& slot = view.podium[k];
    SetShown(slot.HeadBg, NowRankID != kCompanionBoard);
    // On these boards the picture depends on the slot and not on the row's icon id.
    if (rankId == 16 || rankId == 17 || rankId == 18) {
        rank_sprites::Set(*slot.HeadIcon, rank_sprites::kRankAtlas, kSlots[k].guildSprite);
    } else if (rankId == kCompanionBoard) {
        const std::optional<std::int32_t> heroId = RankColumns::Number(row.rankInfo3);
        const HeroPo* hero = heroId ? StaticDataManager::Instance().GetStaticData<HeroPo>(*heroId) : nullptr;
        // Emptied first, so that an unknown hero leaves no picture from the previous answer.
        slot.HeadIcon->sprite = host::Sprite{};
        if (hero) rank_sprites::Set(*slot.HeadIcon, rank_sprites::kIconAtlas, hero->icon);
    } else {
        // An icon id that is no number is looked up as 0.
        slot.HeadIcon->sprite =
            ChatLineBuilder::getLittleHeadIcon(RankColumns::Number(row.iconId).value_or(0), 0);
    }
    SetShown(slot.HeadIcon, true);

    const std::optional<std::int32_t> level = RankColumns::Number(row.level);
    // A level of "0" hides the badge, text that is no number shows the badge with "-", and other
    // numbers show the level.
    const bool levelShown = !level || *level != 0;
    SetShown(slot.RoleLevelBg, levelShown);
    SetShown(slot.RoleLevelText, levelShown);
    if (levelShown) {
        const char* badge = level && KitLite::IsLevelOver(*level) ? "levelcbg" : "PetLvAndHealthPointBG";
        // If the atlas lookup finds no picture, the sprite is made from the atlas and badge names
        // instead.
        slot.RoleLevelBg->sprite =
            KitLite::GetPicByAtlas(kLevelAtlas, badge).value_or(host::Sprite{kLevelAtlas, badge});
        slot.RoleLevelText->text = level ? KitLite::GetLevelString(*level) : RankColumns::kNotNumber;
    }

    // An unreadable camp counts as 0, which means no badge.
    const std::int32_t camp = RankColumns::Number(row.camp).value_or(0);
    SetShown(slot.Camp, camp != 0 && rankId != kCompanionBoard);
    if (camp != 0) rank_sprites::Set(*slot.Camp, rank_sprites::kRankAtlas, "camp_" + std::to_string(camp));

    host::Transform& name = slot.RoleName->GetGameObject().GetTransform();
    const glm::vec3 was = name.LocalPosition();
    // x is set from the table and not added to the old position, so drawing the slot repeatedly
    // does not shift the name.
    name.SetLocalPosition(glm::vec3(camp != 0 ? kSlots[k].withCamp : kSlots[k].withoutCamp, was.y, was.z));
    SetShown(slot.RoleName, true);
    // Markup::Own is given finished markup, so the server's name is escaped here, while a hero's
    // name comes from the static table.
    slot.RoleName->SetMarkup(host::Markup::Own(
        rankId == kCompanionBoard ? RankColumns::HeroName(row.rankInfo3) : host::RichText::Escape(row.name)));
    // Comes after the name has its text and position, since the badge is placed relative to it.
    rank_sprites::PlaceLeftOf(*slot.Camp, *slot.RoleName);

    SetShown(slot.RoleSore, true);
    // The titles are read back from the column headers, so OnBoardSelected must have filled them,
    // and the view needs at least five.
    slot.RoleSore->text =
        RankColumns::PodiumScore(row, rankId, view.RankListTitle[3]->text, view.RankListTitle[4]->text);
}

void RankMediator::DrawRows(RankView& view, const RankVO& answer) {
    host::GameObject& parent = *view.RankListParent;
    std::vector<RankItemView*> rows;
    // Only the rows past the answer's end go hidden: a row drawn again stays shown, so that its
    // children are not switched off and on for every answer.
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        host::GameObject& child = parent.GetChild(i);
        auto* row = child.GetComponent<RankItemView>();
        if (row && rows.size() < answer.rankList.size()) {
            rows.push_back(row);
            continue;
        }
        child.SetActive(false);
    }
    // Rows are kept between answers and made only when too few exist: after 50 rows, an answer of
    // 20 hides 30, and the next one of 50 creates none.
    while (rows.size() < answer.rankList.size()) {
        host::GameObject& made = host::GameObject::Instantiate(view.RankListItem->GetGameObject(), &parent);
        made.SetName("RankListItem" + std::to_string(rows.size()));
        rows.push_back(&made.GetOrAddComponent<RankItemView>());
    }
    std::weak_ptr<RankMediator*> weak = self_;
    for (std::size_t i = 0; i < answer.rankList.size(); ++i) {
        RankItemView& row = *rows[i];
        row.updateRankItemView(answer.rankList[i], answer.rankId);
        // Replaces the callback of an earlier answer. The cell passes its own stored row, so the
        // tap does not reach into the answer drawn here.
        row.RankItemOnClick = [weak](const RankItemVO& clicked) {
            if (const auto m = weak.lock(); m && *m) (*m)->OnRowClicked(clicked);
        };
        // Shown after it is filled, so that a reused row does not appear with its old content.
        row.GetGameObject().SetActive(true);
    }
}

void RankMediator::DrawOwnLines(RankView& view, const RankVO& answer) {
    // The labels come from the selected board's row and are empty while no board is selected.
    const std::string placeLabel = rankPo ? rankPo->myRankDescription : std::string();
    const std::string scoreLabel = rankPo ? rankPo->myScoreDescription : std::string();
    view.AdditionalInfo1->text = RankColumns::OwnPlace(answer.rankId, placeLabel, answer.myRankDescription);
    if (const std::optional<std::string> score =
            RankColumns::OwnScore(answer.rankId, NowRankFilterID, scoreLabel, answer.myScoreDescription))
        view.AdditionalInfo2->text = *score;
}

void RankMediator::OnRowClicked(const RankItemVO& row) {
    // Boards 16, 17 and 18, whose podium shows guild pictures, open no role menu, neither from a
    // row nor from a podium head.
    if (NowRankID == 16 || NowRankID == 17 || NowRankID == 18) return;
    // Role ids are parsed with 64 bits, as they can exceed what Number accepts.
    const std::optional<std::int64_t> roleId = RankColumns::Number64(row.roleId);
    if (!roleId) {
        host::Log::Error("ranks: a row without a role id opens no menu");
        return;
    }
    host::UserLines::Say("ranks: row " + std::to_string(row.rank) + " tapped");
    NotifyFacade(N::ROLE_OPERATION_VIEW_SHOW, *roleId);
}

void RankMediator::OnHeadClicked(std::size_t slot) {
    const RankProxy* proxy = rankProxy ? rankProxy : RankProxy::Current();
    // The row is looked up at the time of the tap, and the range check covers an answer shorter
    // than the podium. A head then follows the same path as a list row.
    if (!proxy || slot >= proxy->rankVo.rankList.size()) return;
    OnRowClicked(proxy->rankVo.rankList[slot]);
}
