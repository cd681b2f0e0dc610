/*
 * Runs the gift window: it keeps one chosen friend, one chosen gift and one count, and reports
 * them through callbacks. `ResetValue` takes the friends and opens the friend gift tab, and
 * `SelectTab` builds a tab's gift cells on its first showing and afterwards refreshes their
 * counts. A new friend or gift sets the count back to zero, and the buttons and keypad then raise
 * it up to what the bag holds. `OnClickBtnSend` checks the choice again before it calls
 * `m_actSend`.
 */
#include "features/friends/gift/SendGiftsView.h"

#include <algorithm>
#include <string>

#include "assets/ResourcesMgr.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/chat/MaskWord.h"
#include "features/friends/gift/GiftCellView.h"
#include "features/friends/gift/GiftRecipientCellView.h"
#include "features/friends/gift/GiftTexts.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ScrolledRows.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"
#include "util/string/StringUtil.h"

namespace {

// When the template can't be loaded, a bare object with a `RectTransform` stands in, so callers
// get a usable reference either way.
host::GameObject& MakeCell(const char* path, host::GameObject& parent, const char* name) {
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(path)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    host::GameObject& object = host::GameObject::Create(name, &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

void Place(host::Component* widget, float x, float y) {
    if (widget) widget->GetGameObject().GetTransform().SetLocalPosition({x, y, 0});
}

// A missing parameter row reads as an empty string, which `GetGiftStaticData` turns into an empty
// list.
std::string ParamOf(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

}  // namespace

// Tab 0 splits its parameter at '|', so "11|12" gives 11 and 12. Tab 1 splits at ',' and keeps
// what stands before the first '|' of each entry, so "11|5,12|7" also gives 11 and 12. Entries
// that aren't numbers are left out, and the order of the parameter is the order of the cells.
std::vector<std::int32_t> SendGiftsView::GetGiftStaticData(std::int32_t tab) {
    std::vector<std::int32_t> ids;
    const std::string param = ParamOf(tab == 0 ? 185 : 229);
    if (param.empty()) return ids;
    for (const std::string& entry : StringUtil::Split(param, tab == 0 ? '|' : ',')) {
        const std::string id = tab == 0 ? entry : entry.substr(0, entry.find('|'));
        if (const auto value = StringUtil::TryParseInt(id)) ids.push_back(*value);
    }
    return ids;
}

void SendGiftsView::Init() {
    if (initialised_) return;
    // Set before the wiring, so a `SelectTab` or `SetCount` reached from within it returns from
    // `Init` at once instead of wiring twice.
    initialised_ = true;
    DeclareWidgets();
    // The callbacks hold a handle rather than `this`, so one that fires after the window is
    // destroyed finds it empty and does nothing.
    host::Handle<SendGiftsView> self(this);
    auto cwd =
        TabWindow::NamedTabs({"人气", "好友"}, [self](host::GameObject*, std::int32_t index, bool selected) {
            if (self && selected) self->SelectTab(index);
        });
    cwd->m_imageSize = {110, 44};
    m_cwd = cwd;
    TabWindow::PlaceBar(cwd, &m_tabParent->GetGameObject());
    BindClick(m_add, self, &SendGiftsView::OnClickAdd);
    BindClick(m_min, self, &SendGiftsView::OnClickMin);
    BindClick(m_countButton, self, &SendGiftsView::OnClickCount);
    BindClick(m_send, self, &SendGiftsView::OnClickBtnSend);
    BindClick(m_close, self, &SendGiftsView::Close);
    BindClick(m_face, self, [](SendGiftsView& shown) {
        // The callback is read at the click, so it may be set or changed after `Init`.
        if (shown.m_actFace) shown.m_actFace();
    });
}

// A target found in the list moves to the front, because `CreateFriendsCell` chooses the first
// friend: [A, B, C] with target C becomes [C, A, B]. Friends are matched by id, so the target may
// be another object than the one in the list. Without a target the first friend is chosen, and an
// empty list clears the choice and shows a tip.
void SendGiftsView::ResetValue(const FriendList& list, const FriendRef& target) {
    Init();
    m_fvList = list;
    bool build = false;
    if (target) {
        const auto it = std::find_if(m_fvList.begin(), m_fvList.end(),
                                     [&](const FriendRef& f) { return f && f->id == target->id; });
        if (it != m_fvList.end()) {
            // Copied before the erase, which invalidates `it`.
            const FriendRef found = *it;
            m_fvList.erase(it);
            m_fvList.insert(m_fvList.begin(), found);
            m_selectFv = found;
            build = true;
        } else if (m_selectFv) {
            build = true;
        } else {
            PopTips::ShowPopTips("当前没有在线好友，无法赠送礼物！");
        }
    } else if (m_fvList.empty()) {
        m_selectFv = nullptr;
        PopTips::ShowPopTips("当前没有在线好友，无法赠送礼物！");
    } else {
        m_selectFv = m_fvList.front();
        build = true;
    }
    if (build) CreateFriendsCell();
    // Done on each path, even when no friend rows were built.
    CommonWidget::SetSelectedByIndex(m_cwd.get(), 1, true);
}

namespace {

std::shared_ptr<const host::Template> RecipientTemplate() {
    return BareCellTemplate<GiftRecipientCellView>("GiftRecipientTemplate", SendGiftsView::kRecipientCell);
}

}  // namespace

// Made the first time the recipients are shown.
DynamicInfinityListRenderer& SendGiftsView::RecipientList() {
    if (recipients_) return *recipients_;
    auto& list =
        MakeScrolledRows(m_friendList->GetGameObject(),
                         {kRecipientCell, kRecipientSpacing, kRecipientsInView}, RecipientTemplate());
    host::Handle<SendGiftsView> self(this);
    for (DynamicInfinityItem* item : list.Items()) {
        auto* cell = dynamic_cast<GiftRecipientCellView*>(item);
        if (!cell) continue;
        cell->GetGameObject().SetName("GiftRecipientTemplate");
        cell->Bind();
        cell->GetTransform().SetLocalScale(glm::vec3(1));
        // The cell asks the window whether its friend is the chosen one, by object identity. The
        // cells are recycled while scrolling, so a toggle can't hold the choice itself.
        cell->isChosen = [self](const FriendVO& fv) { return self && self->m_selectFv.get() == &fv; };
        host::Handle<GiftRecipientCellView> shown(cell);
        cell->m_toggle->onValueChanged.AddListener([self, shown](bool on) {
            if (!self || !shown || !shown->M_FV()) return;
            // As in a toggle group, the chosen friend stays on when tapped again.
            if (!on) {
                if (self->m_selectFv == shown->M_FV()) shown->m_toggle->SetIsOnWithoutNotify(true);
                return;
            }
            // The other visible cells are switched off by hand and without notice, so their
            // listeners don't run in the middle of this choice.
            for (GiftRecipientCellView* other : self->RecipientCells())
                if (other != shown.Get()) other->m_toggle->SetIsOnWithoutNotify(false);
            self->OnFriendSelected(shown->M_FV());
        });
    }
    recipients_ = &list;
    return list;
}

// Returns an empty list until `RecipientList` has made the renderer.
std::vector<GiftRecipientCellView*> SendGiftsView::RecipientCells() const {
    std::vector<GiftRecipientCellView*> cells;
    if (!recipients_) return cells;
    for (DynamicInfinityItem* item : recipients_->Items()) {
        auto* cell = dynamic_cast<GiftRecipientCellView*>(item);
        // A pooled cell may have no row, be inactive or hold no friend; such cells are skipped.
        if (cell && cell->DRect() && cell->GetGameObject().ActiveSelf() && cell->M_FV()) cells.push_back(cell);
    }
    // Recycling lets the order of the pool differ from the order of the rows, so the cells are
    // sorted by row index.
    std::sort(cells.begin(), cells.end(), [](const GiftRecipientCellView* a, const GiftRecipientCellView* b) {
        return a->DRect()->Index < b->DRect()->Index;
    });
    return cells;
}

void SendGiftsView::CreateFriendsCell() {
    DynamicInfinityListRenderer& rows = RecipientList();
    const host::Handle<SendGiftsView> self(this);
    // The rows read `m_fvList` through the index when they are asked for, not from a copy. The
    // list and this count must therefore change together, as they do when `ResetValue` leads here;
    // an index outside the list yields a null record.
    rows.SetDataSource(static_cast<std::int32_t>(m_fvList.size()), [self](std::int32_t index) -> ListRecord {
        if (!self || index < 0 || static_cast<std::size_t>(index) >= self->m_fvList.size()) return nullptr;
        return self->m_fvList[static_cast<std::size_t>(index)];
    });
    // The first friend is the one chosen, as the window opens.
    if (!m_fvList.empty()) OnFriendSelected(m_fvList.front());
    // Drawn now, not at the next frame: the window shows its friends as it opens.
    rows.UpdateRender();
}

// Index 0 is the popularity tab, and any other index counts as tab 1. The count controls and the
// keypad node are shared by both tabs, so each switch moves them to the place that suits the tab.
void SendGiftsView::SelectTab(std::int32_t index) {
    Init();
    m_tabIndex = index == 0 ? 0 : 1;
    if (m_tabIndex == 0) {
        SetShown(m_friendView, false);
        // Cells that exist already only get fresh bag counts, which keeps their toggles as they
        // are. Without `m_bagCount` an item counts as not held.
        if (built_[0])
            for (const auto& cell : gifts_[0])
                if (cell && cell->M_ItemPo())
                    cell->setCount(m_bagCount ? m_bagCount(cell->M_ItemPo()->id) : 0);
        if (!built_[0]) CreateItemCell(0);
        Place(m_operaNum, 95, -248);
        Place(m_keyBoardNode, 100, -80);
        SetShown(m_renqiView, true);
    } else {
        SetShown(m_renqiView, false);
        m_countText->text = std::to_string(m_itemCount);
        if (built_[1])
            for (const auto& cell : gifts_[1])
                if (cell && cell->M_ItemPo())
                    cell->setCount(m_bagCount ? m_bagCount(cell->M_ItemPo()->id) : 0);
        if (!built_[1]) CreateItemCell(1);
        Place(m_operaNum, 295, -125);
        Place(m_keyBoardNode, 280, 55);
        SetShown(m_friendView, true);
    }
}

void SendGiftsView::RefreshTab() { SelectTab(m_tabIndex); }

void SendGiftsView::CreateItemCell(std::int32_t tab) {
    auto& cells = gifts_[tab];
    for (const auto& cell : cells)
        if (cell) host::Engine::Destroy(cell->GetGameObject());
    cells.clear();
    // Set even if no cell results, so a tab with an empty parameter isn't built again at each
    // `SelectTab`.
    built_[tab] = true;
    host::ToggleGroup* list = tab == 0 ? m_renqiList : m_friendGiftList;
    host::Handle<SendGiftsView> self(this);
    for (std::int32_t id : GetGiftStaticData(tab)) {
        const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
        // An id without an item row makes no cell and leaves no gap, since the position below
        // follows the number of cells made, not the place in the parameter.
        if (!row) continue;
        host::GameObject& object = MakeCell(GiftCellView::kTemplate, list->GetGameObject(), "GiftTemplate");
        GiftCellView& cell = object.GetOrAddComponent<GiftCellView>();
        const std::int32_t held = m_bagCount ? m_bagCount(id) : 0;
        cell.ResetValue(*row, held);
        // Switched off silently and before the listener is added, so the template's own state
        // isn't taken for a choice.
        cell.m_toggle->SetIsOnWithoutNotify(false);
        cell.m_toggle->group = host::Handle<host::ToggleGroup>(list);
        list->Register(*cell.m_toggle);
        host::Handle<GiftCellView> handle(&cell);
        cell.m_toggle->onValueChanged.AddListener([self, handle](bool on) {
            if (on && self && handle) self->OnGiftSelected(*handle);
        });
        BindClick(cell.m_itemButton, self, [id](SendGiftsView& shown) {
            if (shown.m_actShowDetail) shown.m_actShowDetail(id);
        });
        object.GetTransform().SetLocalScale(glm::vec3(1));
        // Cells stack downwards 100 units apart: the first lies at 0, the third at -200.
        object.GetTransform().SetLocalPosition({0, -100.0f * static_cast<float>(cells.size()), 0});
        cells.push_back(handle);
    }
    if (!cells.empty()) {
        // The first gift is chosen by default. Switching its toggle on runs the listener above,
        // which reaches `OnGiftSelected` and so sets the count to zero.
        m_selectNip = cells.front()->M_ItemPo();
        cells.front()->m_toggle->SetIsOn(true);
    }
}

void SendGiftsView::OnGiftSelected(GiftCellView& cell) {
    m_selectNip = cell.M_ItemPo();
    // A count is bounded by the holding of one gift, so it isn't carried over to the next. The
    // reset comes before `CheckAddFriendly`, whose preview multiplies by the count.
    SetCount(0);
    if (m_selectFv && m_tabIndex == 1) CheckAddFriendly();
}

void SendGiftsView::OnFriendSelected(const FriendRef& fv) {
    m_selectFv = fv;
    SetCount(0);
    if (SelectionCheck() && m_tabIndex == 1) CheckAddFriendly();
}

// Shows a tip for the first thing that is missing, friend before gift. After true, both
// `m_selectFv` and `m_selectNip` may be dereferenced.
bool SendGiftsView::SelectionCheck() const {
    if (!m_selectFv) {
        PopTips::ShowPopTips("请选择要送礼物的好友！");
        return false;
    }
    if (!m_selectNip) {
        PopTips::ShowPopTips("请选择要送的礼物！");
        return false;
    }
    return true;
}

// Returns 0 without a friend or gift. With a gift worth 10 and a count of 3 the preview shows 30,
// while the result is 10, the value of a single gift. Both refusals leave before the preview is
// written, so the old text stays.
std::int32_t SendGiftsView::CheckAddFriendly() {
    if (!m_selectFv || !m_selectNip) return 0;
    // Without `m_sameGender` the two count as being of different genders.
    const bool same = m_sameGender && m_sameGender(*m_selectFv);
    const std::int32_t id = m_selectNip->id;
    if (same && id != kSameGenderGift) return -1;
    if (!same && id != kOtherGenderGifts[0] && id != kOtherGenderGifts[1]) return -2;
    m_friendlyPreview->text = "好友度提升：" + std::to_string(m_selectNip->useValue2 * m_itemCount);
    return m_selectNip->useValue2;
}

void SendGiftsView::SetCount(std::int32_t count) {
    Init();
    m_itemCount = count;
    m_countText->text = std::to_string(count);
}

// Stops at the number held: with 5 in the bag and a count of 5, the tip appears and the count
// stays. On the friend tab a change also refreshes the preview and asks for the counts so far.
void SendGiftsView::OnClickAdd() {
    if (!SelectionCheck()) return;
    const std::int32_t held = m_bagCount ? m_bagCount(m_selectNip->id) : 0;
    if (m_itemCount < held) {
        SetCount(m_itemCount + 1);
        if (m_tabIndex == 1) {
            CheckAddFriendly();
            if (m_actItemPlus) m_actItemPlus();
        }
    } else {
        PopTips::ShowPopTips(GiftTexts::Text("Tovan_djslbz"));
    }
}

void SendGiftsView::OnClickMin() {
    if (!SelectionCheck()) return;
    if (m_itemCount > 0) {
        SetCount(m_itemCount - 1);
        if (m_tabIndex == 1) {
            CheckAddFriendly();
            if (m_actItemPlus) m_actItemPlus();
        }
    } else {
        PopTips::ShowPopTips("单次输入已达最小数量！");
    }
}

void SendGiftsView::OnClickCount() {
    if (!SelectionCheck()) return;
    // Keypad digits are appended to the count, so it has to start from zero.
    SetCount(0);
    if (m_actKeyboard) m_actKeyboard(m_keyBoardNode->GetGameObject());
}

// Digits are appended on the right: 12 and key 3 give 123. If the bag holds only 100, the tip
// appears and 12 stays. `kBack` drops the last digit, so 123 becomes 12, `kNull` clears the count,
// and `kSure` leaves both count and preview alone.
void SendGiftsView::SetNum(std::int32_t key) {
    constexpr std::int32_t kBack = 10, kSure = 11, kNull = 12;
    if (key >= 0 && key <= 9) {
        if (!(key == 0 && m_countText->text == "0")) {
            // Computed in 64 bits, so multiplying a large count by ten can't overflow before it is
            // compared with the holding.
            const std::int64_t candidate = static_cast<std::int64_t>(m_itemCount) * 10 + key;
            const std::int32_t held = m_selectNip && m_bagCount ? m_bagCount(m_selectNip->id) : 0;
            if (candidate > held) {
                PopTips::ShowPopTips(GiftTexts::Text("Tovan_djslbz"));
            } else {
                m_itemCount = static_cast<std::int32_t>(candidate);
                if (m_tabIndex == 1 && m_actItemPlus) m_actItemPlus();
            }
        }
    } else if (key == kBack) {
        m_itemCount /= 10;
    } else if (key == kNull) {
        m_itemCount = 0;
    }
    m_countText->text = std::to_string(m_itemCount);
    if (m_tabIndex == 1 && key != kSure) CheckAddFriendly();
}

void SendGiftsView::AddMessage(std::int32_t kind, const std::string& token) {
    Init();
    const std::string current = m_message->GetText();
    // Kind 1 puts '#' before the token: "hi" and "12" give "hi#12". Any other kind appends the
    // token as it is.
    const std::string candidate = kind == 1 ? current + "#" + token : current + token;
    if (GiftTexts::WithinLength(current, MaxInputCount) && GiftTexts::WithinLength(candidate, MaxInputCount))
        m_message->SetText(candidate);
}

// The checks run from the choice to the count, then on the friend tab to the gender rule and the
// masked words. The first one that fails ends the call, and `m_actSend` isn't reached.
void SendGiftsView::OnClickBtnSend() {
    if (!SelectionCheck()) return;
    if (m_countText->text == "0") {
        PopTips::ShowPopTips("请选择要赠送礼物的数量！");
        return;
    }
    if (m_tabIndex == 1) {
        const std::int32_t check = CheckAddFriendly();
        if (check == -2) {
            PopTips::ShowPopTips("该礼物只能赠送给同性玩家！");
            return;
        }
        if (check == -1) {
            PopTips::ShowPopTips("该礼物只能赠送给异性玩家！");
            return;
        }
        // The message is tested only on the friend tab, where its field is shown.
        if (MaskWord::Instance().BlMaskWords(m_message->GetText())) return;
    }
    if (m_actSend) m_actSend(m_selectFv, m_selectNip->id, m_itemCount);
}

// Toggles are cleared without notice, so no selection listener runs while the window closes. The
// recipient cells are cleared through their own list, which covers just those showing a friend.
void SendGiftsView::Close() {
    for (host::ToggleGroup* list : {m_friendList, m_renqiList, m_friendGiftList})
        for (host::Toggle* toggle : list->Toggles()) toggle->SetIsOnWithoutNotify(false);
    for (GiftRecipientCellView* cell : RecipientCells()) cell->m_toggle->SetIsOnWithoutNotify(false);
    if (m_actClose) m_actClose();
}
