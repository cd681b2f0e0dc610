// The guest lists of the confirmation's step 5: online friends and online guild members who reached
// the marriage level, each tab a recycling list that draws the people in view into a few cells,
// the count of the chosen and what step 5 sends.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/log/DebugUtil.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/tab/MarryPeopleCellTemplateView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ScrolledRows.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"

namespace {

// The level a guest must have reached; 0 when the parameters are malformed (then nobody is kept
// out for the level).
std::int32_t LevelLimit() {
    const std::optional<MarryParamVO> params = MarryParams::Current(21);
    return params ? params->LevelLimit : 0;
}

// Adds to the current position rather than setting one, so a second call on the same object shifts
// it again; CreateTab therefore calls it just once per tab, while building the bar. A child that
// was not found arrives as null and is ignored.
void MoveLocal(host::GameObject* object, glm::vec3 by) {
    if (object) object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() + by);
}

// A guest cell's size and step as the person template draws it; a list whose viewport has no
// room for a cell (the stand-in widgets) shows this many rows.
constexpr glm::vec2 kGuestCell{300, 80};
constexpr glm::vec2 kGuestSpacing{0, 10};
constexpr int kGuestRowsInView = 5;

// The person the list handed the cell, with its choice, and a fresh head when the person changed.
void Fill(MarryPeopleCellTemplateView& cell, const GuestCandidate& person) {
    cell.Bind();
    cell.m_isSelected = person.selected;
    // Touched only when the state differs, so redrawing an unchanged cell does not switch the
    // object on or off again.
    if (cell.m_checkMark && cell.m_checkMark->ActiveSelf() != person.selected)
        cell.m_checkMark->SetActive(person.selected);
    // The choice above is refreshed on each call, but the name and head below are redone only when
    // the cell gets another person, because cells are reused while scrolling and a head has to be
    // built anew.
    if (cell.m_peopleId == person.id) return;
    cell.m_peopleId = person.id;
    if (cell.m_textName) cell.m_textName->SetMarkup(host::Markup::Escape(person.name));
    // The old head belongs to the previous person and goes before the clan check, so a person
    // without a usable clan leaves the place empty instead of under someone else's face. Clan 0 or
    // 7 ends here with no head; 1 to 6 get one.
    if (cell.m_head) host::Engine::Destroy(*cell.m_head);
    cell.m_head.Reset();
    if (!cell.m_headParentNode || person.clan < 1 || person.clan > 6) return;
    host::GameObject& head =
        CommonWidget::CreateHeadObj(person.clan, person.sex, person.level, false, false, false, 1);
    head.SetParent(&cell.m_headParentNode->GetGameObject(), false);
    head.GetTransform().SetLocalPosition(glm::vec3(0));
    head.GetTransform().SetLocalScale(glm::vec3(1));
    // Kept so that the next change of person can destroy this head.
    cell.m_head = &head;
}

// A set of ids for one walk over a list, in a table the caller keeps: a few nanoseconds an id,
// and nothing allocated once the table has grown to the lists' length.
constexpr std::int64_t kNoId = std::numeric_limits<std::int64_t>::min();

// Empties the table and sizes it to a power of two, at least 16 and at least twice the count. For
// 20 ids the size goes 16, 32, 64. SlotOf relies on both: the power of two makes size - 1 a bit
// mask, and the free half guarantees that its search ends. Pass an upper bound of the ids to be
// added.
void ClearIds(std::vector<std::int64_t>& slots, std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    slots.assign(size, kNoId);
}

// Returns the slot that holds the id or, if it is absent, the free slot where it belongs. The
// table must have been through ClearIds, as an empty one has no slot to look at.
std::size_t SlotOf(const std::vector<std::int64_t>& slots, std::int64_t id) {
    const std::size_t mask = slots.size() - 1;
    // The multiplication spreads neighbouring ids over the table and the mask cuts the result to a
    // valid index. A taken slot moves the search on by one, wrapping at the end: in a table of 16,
    // slot 15 is followed by (15 + 1) & 15 = 0.
    std::size_t at =
        static_cast<std::size_t>((static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15ull) >> 20) & mask;
    while (slots[at] != kNoId && slots[at] != id) at = (at + 1) & mask;
    return at;
}

// Whether the id was not in the set; it is now.
bool AddId(std::vector<std::int64_t>& slots, std::int64_t id) {
    // This value marks a free slot and cannot be stored, so it is reported as new on every call.
    if (id == kNoId) return true;
    const std::size_t at = SlotOf(slots, id);
    if (slots[at] == id) return false;
    slots[at] = id;
    return true;
}

// The emptiness test comes before SlotOf, which would otherwise read from a table without slots.
bool HasId(const std::vector<std::int64_t>& slots, std::int64_t id) {
    return id != kNoId && !slots.empty() && slots[SlotOf(slots, id)] == id;
}

// The person at `index` of the new list: the one listed there before when it is the same, so that
// a list walked again as it was costs no allocation; a new record otherwise.
std::shared_ptr<GuestCandidate> Candidate(const GuestCandidates& before, std::size_t index, std::int64_t id,
                                          const std::string& name, std::int32_t clan, std::int32_t sex,
                                          std::int32_t level) {
    // Matches by position as well as id. With A, B, C before and A, C now, A keeps its record, but
    // C at index 1 meets B and gets a new one with no choice set; FillCells then restores the
    // choice by id.
    if (index < before.size() && before[index] && before[index]->id == id) {
        // Changed in place, so whoever shares this record sees the new values, and its selected
        // flag stays as it was.
        GuestCandidate& kept = *before[index];
        if (kept.name != name) kept.name = name;
        kept.clan = clan;
        kept.sex = sex;
        kept.level = level;
        return before[index];
    }
    return std::make_shared<GuestCandidate>(GuestCandidate{id, name, clan, sex, level, false});
}

}  // namespace

void MarryConfirmMediator::CreateTab() {
    if (!m_mcv5) return;
    // The bar is built once and kept; later calls skip to the selection at the end. The label
    // order fixes the indexes OnClickTabToggle works with: 0 for friends, 1 for the guild.
    if (!m_cwd) {
        // The callback may outlive the mediator, so it holds a weak reference and tests both the
        // lock and the pointer inside before calling.
        std::weak_ptr<MarryConfirmMediator*> self = self_;
        m_cwd = TabWindow::NamedTabs({"我的好友", "帮会成员"},
                                     [self](host::GameObject* tab, std::int32_t index, bool selected) {
                                         if (const auto m = self.lock(); m && *m)
                                             (**m).OnClickTabToggle(tab, index, selected);
                                     });
        m_cwd->m_imageSize = glm::vec2(150, 44);
        TabWindow::PlaceBar(m_cwd, m_mcv5->m_tabNode);
        for (std::size_t i = 0; i < m_cwd->m_tabObjList.size(); ++i) {
            host::GameObject* tab = m_cwd->m_tabObjList[i].Get();
            if (!tab) continue;
            MoveLocal(tab->FindChild("ImageNode/ImageHighLight"), glm::vec3(0, 2, 0));
            // The two labels move towards each other, the first 6 to the right and the second 6 to
            // the left.
            if (i < 2) MoveLocal(tab->FindChild("Text"), glm::vec3(i == 0 ? 6.0f : -6.0f, 0, 0));
        }
    }
    CommonWidget::SetSelectedByIndex(m_cwd.get(), 0, true);
}

void MarryConfirmMediator::OnClickTabToggle(host::GameObject*, std::int32_t index, bool isSelected) {
    // The tab being left reports too, with isSelected false; the newly selected one does all the
    // work, including hiding the other group.
    if (!isSelected || !m_mcv5) return;
    // Must be set before the data is asked for: MarryPeopleTemplateCallBack reads it to decide
    // which list to fill, possibly much later when the template has to be loaded first.
    m_curIndex = index;
    if (index == 1) {
        GetGangData();
        if (m_mcv5->m_showGangGroup) m_mcv5->m_showGangGroup->SetActive(true);
        if (m_mcv5->m_showFriendGroup) m_mcv5->m_showFriendGroup->SetActive(false);
    } else if (index == 0) {
        GetFriendData();
        if (m_mcv5->m_showFriendGroup) m_mcv5->m_showFriendGroup->SetActive(true);
        if (m_mcv5->m_showGangGroup) m_mcv5->m_showGangGroup->SetActive(false);
    } else {
        DebugUtil::log("wrong type of index!!!!!!", DebugUtil::WARNING);
    }
}

void MarryConfirmMediator::GetFriendData() {
    if (!m_ffp) m_ffp = FriendFunctionProxy::Current();
    if (!m_ffp) {
        DebugUtil::log("the online friend is none !!!!", DebugUtil::WARNING);
        return;
    }
    // Both tabs draw with the same template, so once either has loaded it the list is filled at
    // once, without another load.
    if (m_mpcTemplate) {
        MarryPeopleTemplateCallBack(m_mpcTemplate);
        return;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    // If the tab changes while this load runs, the answer fills whichever tab is current by then.
    // A second answer finds the template kept and the source unchanged, and merely shows the list
    // again.
    UIViewLoader::LoadUIViewAsync(kPeopleTemplatePath, [self](std::shared_ptr<const host::Template> loaded) {
        if (const auto m = self.lock(); m && *m) (**m).MarryPeopleTemplateCallBack(std::move(loaded));
    });
}

void MarryConfirmMediator::GetGangData() {
    // The cast gives null for a missing proxy as well as for one of another type, so one test
    // covers both.
    if (!dynamic_cast<GangProxy*>(m_gp)) {
        DebugUtil::log("the online friend is none !!!!", DebugUtil::WARNING);
        return;
    }
    if (m_mpcTemplate) {
        MarryPeopleTemplateCallBack(m_mpcTemplate);
        return;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    UIViewLoader::LoadUIViewAsync(kPeopleTemplatePath, [self](std::shared_ptr<const host::Template> loaded) {
        if (const auto m = self.lock(); m && *m) (**m).MarryPeopleTemplateCallBack(std::move(loaded));
    });
}

void MarryConfirmMediator::MarryPeopleTemplateCallBack(std::shared_ptr<const host::Template> obj) {
    // The first template that arrives is kept and later ones are dropped. After a failed load the
    // member stays null, so the next tab selection tries again.
    if (!m_mpcTemplate) m_mpcTemplate = std::move(obj);
    if (!m_mpcTemplate) {
        DebugUtil::log(std::string(kPeopleTemplatePath) + " does not load", DebugUtil::ERROR);
        return;
    }
    if (m_curIndex == 1)
        GetOnLineGangMemberList();
    else if (m_curIndex == 0)
        ResetFriendData();
    else
        DebugUtil::log("wrong type of m_curIndex !!!!", DebugUtil::WARNING);
}

// Rebuilds the friend list only if something it depends on has changed; otherwise the records from
// the last walk are shown again.
void MarryConfirmMediator::ResetFriendData() {
    if (!m_ffp || !m_mcv5) return;
    const std::int32_t level = LevelLimit();
    const MarryListVO couple = m_mcp && m_mcp->m_mlv ? *m_mcp->m_mlv : MarryListVO{};
    // Holds all that the filter below depends on: the proxy, its revision, the online list's
    // version and length, the couple and the level limit. A new input to the filter has to be
    // added here too, or the list stays stale when that input changes.
    const GuestSource source{m_ffp,         m_ffp->Revision(),  m_ffp->m_onLineFriend.Version(),
                             m_ffp->m_onLineFriend.size(), couple.HusbandId, couple.WifeId, level};
    if (friendSource_ == source) {
        ShowGuests(m_friendGuestList, m_mcv5->m_friendNode, m_friendGuests);
        return;
    }
    GuestCandidates candidates;
    candidates.reserve(m_ffp->m_onLineFriend.size());
    // Sized for the whole online list, the most that can be added even if no one is filtered out.
    ClearIds(seenSlots_, m_ffp->m_onLineFriend.size());
    for (const FriendRef& friendVo : m_ffp->m_onLineFriend) {
        if (!friendVo || friendVo->id == couple.HusbandId || friendVo->id == couple.WifeId) continue;
        if (friendVo->lv < level) continue;
        // Comes after the other tests so that a person turned away takes no slot. Of two entries
        // with the same id the first is kept.
        if (!AddId(seenSlots_, friendVo->id)) continue;
        // The index is the place in the filtered list, not in the source: if the first friend is
        // below the level, the second becomes candidate 0. The old records are still in
        // m_friendGuests here, since FillCells replaces them afterwards.
        candidates.push_back(Candidate(m_friendGuests, candidates.size(), friendVo->id, friendVo->name,
                                       friendVo->clan, friendVo->sex, friendVo->lv));
    }
    FillCells(m_friendGuestList, m_mcv5->m_friendNode, m_friendGuests, std::move(candidates));
    friendSource_ = source;
}

void MarryConfirmMediator::GetOnLineGangMemberList() {
    auto* gang = dynamic_cast<GangProxy*>(m_gp);
    if (!m_mcv5) return;
    if (!gang) {
        DebugUtil::log("没有帮会成员！", DebugUtil::WARNING);
        // Forgets the last source, so that a proxy that returns unchanged leads to a new walk
        // instead of matching and showing the list emptied here.
        gangSource_.reset();
        FillCells(m_gangGuestList, m_mcv5->m_gangNode, m_gangGuests, {});
        return;
    }
    const std::int32_t level = LevelLimit();
    const MarryListVO couple = m_mcp && m_mcp->m_mlv ? *m_mcp->m_mlv : MarryListVO{};
    // Besides the revision, the address of the member array is compared, so a list held in another
    // buffer counts as changed even with the same revision and length.
    const GuestSource source{gang,
                             gang->MembersRevision(),
                             static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(gang->gangMemberList.data())),
                             gang->gangMemberList.size(),
                             couple.HusbandId,
                             couple.WifeId,
                             level};
    if (gangSource_ == source) {
        ShowGuests(m_gangGuestList, m_mcv5->m_gangNode, m_gangGuests);
        return;
    }
    GuestCandidates candidates;
    candidates.reserve(gang->gangMemberList.size());
    for (const GangProxy::Member& member : gang->gangMemberList) {
        if (!member || member->roleId == couple.HusbandId || member->roleId == couple.WifeId) continue;
        // A last logoff later than the last login means offline. Login 100 and logoff 120 is left
        // out; login 100 and logoff 90 stays, as do equal times. A level equal to the limit is
        // enough.
        if (member->level < level || member->lastLoginDttm < member->lastLogoffDttm) continue;
        candidates.push_back(Candidate(m_gangGuests, candidates.size(), member->roleId, member->name,
                                       member->clan, member->gender, member->level));
    }
    FillCells(m_gangGuestList, m_mcv5->m_gangNode, m_gangGuests, std::move(candidates));
    gangSource_ = source;
}

// Replaces the records behind one tab and shows them. A choice is carried over by id, so a person
// missing from the new list loses it.
void MarryConfirmMediator::FillCells(host::Handle<DynamicInfinityListRenderer>& list,
                                     host::GameObject* content, GuestCandidates& guests,
                                     GuestCandidates fresh) {
    // Someone chosen keeps the choice wherever the new list puts them.
    const bool chosen =
        std::any_of(guests.begin(), guests.end(), [](const auto& g) { return g && g->selected; });
    // The table is built only when there is a choice to carry over. Records reused by Candidate
    // still have theirs; the lookup serves people who moved and got a new record.
    if (chosen) {
        ClearIds(chosenSlots_, guests.size());
        for (const auto& guest : guests)
            if (guest && guest->selected) AddId(chosenSlots_, guest->id);
        for (const auto& guest : fresh)
            if (!guest->selected && HasId(chosenSlots_, guest->id)) guest->selected = true;
    }
    // Moves the contents into the same vector object, whose address the list's data callback
    // holds.
    guests = std::move(fresh);
    ShowGuests(list, content, guests);
}

void MarryConfirmMediator::ShowGuests(host::Handle<DynamicInfinityListRenderer>& list,
                                      host::GameObject* content, GuestCandidates& guests) {
    // Without a list nothing is drawn, but the records are already stored, so inviting all and
    // sending still work on them.
    DynamicInfinityListRenderer* rows = GuestList(list, content);
    if (!rows) return;
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    // The callback reads this vector at each draw, so guests must be a member of the mediator; a
    // local one would dangle. The lock on self shows that the mediator, and with it the vector,
    // still exists.
    GuestCandidates* shown = &guests;
    rows->SetDataSource(static_cast<std::int32_t>(guests.size()),
                        [self, shown](std::int32_t index) -> ListRecord {
                            const auto m = self.lock();
                            if (!m || !*m || index < 0 || static_cast<std::size_t>(index) >= shown->size())
                                return nullptr;
                            // Hands out the shared record itself, so a click on a cell changes the
                            // very record that is counted and sent.
                            return (*shown)[static_cast<std::size_t>(index)];
                        });
    // Drawn now, not at the next frame: the tab shows its people as it opens.
    rows->UpdateRender();
}

// Finds or makes the list under content. It returns null as long as the template is missing or no
// cell can be made from it, and the next call tries again.
DynamicInfinityListRenderer* MarryConfirmMediator::GuestList(host::Handle<DynamicInfinityListRenderer>& list,
                                                             host::GameObject* content) {
    if (list) return list.Get();
    if (!content || !m_mpcTemplate) return nullptr;
    // A screen opened again keeps the list it made, its cells wired.
    if (auto* made = content->GetComponent<DynamicInfinityListRenderer>(); made && made->HasInited()) {
        list = made;
        return made;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    DynamicInfinityListRenderer* made = nullptr;
    // Building the list can throw. The screen then goes on without this list instead of failing as
    // a whole.
    try {
        made = &MakeScrolledRows(*content, {kGuestCell, kGuestSpacing, kGuestRowsInView}, m_mpcTemplate,
                                 [self](DynamicInfinityItem* item) {
                                     const auto m = self.lock();
                                     auto* cell = dynamic_cast<MarryPeopleCellTemplateView*>(item);
                                     if (m && *m && cell) (**m).DrawGuest(*cell);
                                 });
    } catch (const std::exception& error) {
        DebugUtil::log(std::string("the person template makes no list cell: ") + error.what(),
                       DebugUtil::ERROR);
        // Removes a half-built list, so that a later attempt does not start from its remains.
        if (auto* rows = content->GetComponent<DynamicInfinityListRenderer>()) host::Engine::Destroy(*rows);
        return nullptr;
    }
    DynamicInfinityListRenderer& rows = *made;
    // These are the few reused cells, not the people. Each is wired once here, and its click acts
    // on whoever it shows at that moment.
    for (DynamicInfinityItem* item : rows.Items()) {
        auto* cell = dynamic_cast<MarryPeopleCellTemplateView*>(item);
        if (!cell) continue;
        cell->Bind();
        cell->GetTransform().SetLocalScale(glm::vec3(1));
        // The list places a cell by its bottom-left corner under the content's top-left one.
        if (auto* cellRect = cell->GetGameObject().GetComponent<host::RectTransform>()) {
            cellRect->SetAnchorMin({0, 1});
            cellRect->SetAnchorMax({0, 1});
            cellRect->SetPivot({0, 0});
            cellRect->SetSizeDelta(kGuestCell);
        }
        host::Handle<MarryPeopleCellTemplateView> handle(cell);
        if (cell->m_btnSelected)
            BindClick(cell->m_btnSelected, self, [handle](MarryConfirmMediator& m) {
                // False asks for a toggle, so a second click takes the choice back.
                if (handle) m.OnClickBtnSelect(*handle, false);
            });
    }
    list = &rows;
    return list.Get();
}

void MarryConfirmMediator::DrawGuest(MarryPeopleCellTemplateView& cell) {
    if (const auto person = cell.DataIf<GuestCandidate>()) Fill(cell, *person);
}

// The cells in view show the choices of their people again.
void MarryConfirmMediator::RedrawGuests() {
    // Only the cells that exist are redrawn; people out of view carry the choice in their record
    // and show it when scrolled to.
    for (const auto* list : {&m_friendGuestList, &m_gangGuestList}) {
        if (!*list) continue;
        for (DynamicInfinityItem* item : (*list)->Items()) {
            auto* cell = dynamic_cast<MarryPeopleCellTemplateView*>(item);
            if (cell && cell->DRect()) DrawGuest(*cell);
        }
    }
}

// With isSelected true the person ends up chosen whatever the state was; with false the choice
// flips. The record is changed first, because the count and the cell are both drawn from it.
void MarryConfirmMediator::OnClickBtnSelect(MarryPeopleCellTemplateView& mpcpv, bool isSelected) {
    const auto person = mpcpv.DataIf<GuestCandidate>();
    if (!person || !mpcpv.DRect()) return;
    person->selected = isSelected ? true : !person->selected;
    UpdateInviteCount();
    Fill(mpcpv, *person);
}

void MarryConfirmMediator::UpdateInviteCount() {
    // Counted afresh from the records of both tabs rather than kept as a running number, so it
    // fits whichever path changed a choice.
    std::size_t count = 0;
    for (const auto* list : {&m_friendGuests, &m_gangGuests})
        for (const auto& guest : *list)
            if (guest && guest->selected) ++count;
    if (m_mcv5 && m_mcv5->m_textNum) m_mcv5->m_textNum->text = "已邀请：" + std::to_string(count);
}

// Covers both tabs, not just the visible one. A tab whose list has not been filled yet has no
// records and adds no one.
void MarryConfirmMediator::OnClickBtnInviteAll() {
    for (auto* list : {&m_friendGuests, &m_gangGuests})
        for (const auto& guest : *list)
            if (guest) guest->selected = true;
    UpdateInviteCount();
    RedrawGuests();
}

void MarryConfirmMediator::OnClickBtnSureView5() {
    if (m_mcv5) {
        // The buttons go before anything is sent, so the answer is not given twice;
        // MarryConfirmView5::Init brings them back.
        if (m_mcv5->m_btnInviteAll) m_mcv5->m_btnInviteAll->GetGameObject().SetActive(false);
        if (m_mcv5->m_btnSure) m_mcv5->m_btnSure->GetGameObject().SetActive(false);
        if (m_mcv5->m_textPromt) m_mcv5->m_textPromt->GetGameObject().SetActive(true);
    }
    std::vector<std::int64_t> ids;
    // Someone may be chosen both as a guild member and as a friend but is sent once. Guild choices
    // 7, 9 and friend choices 9, 4 give 7, 9, 4. The table is shared with ResetFriendData, and
    // each clears it before use.
    ClearIds(seenSlots_, m_gangGuests.size() + m_friendGuests.size());
    for (const auto* list : {&m_gangGuests, &m_friendGuests})
        for (const auto& guest : *list)
            if (guest && guest->selected && AddId(seenSlots_, guest->id)) ids.push_back(guest->id);
    // Sent even when no one is chosen, with the text made from an empty list, so the step can be
    // finished without guests.
    if (m_mcp) m_mcp->SendAgree(5, 2, MarryConfirmProxy::GuestText(ids));
}
