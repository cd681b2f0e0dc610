/*
 * Keeps the equipment list of one slot in step with what the player wears and carries. OnOpen goes
 * through ShowUI, which loads the panel and continues in OnViewLoaded, or refreshes by UpdateUI
 * when the panel is already visible. Both ways end in showEquipList with rows from getEquipList,
 * which also sets the worn record whose tip is shown, so the rows must be built first.
 * m_ShowEquipType holds the slot, and 0 marks the list as closed, even while the panel is still
 * loading.
 */
#include "features/items/equipment/EquipmentListMediator.h"

#include <algorithm>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/equipment/EquipListItem.h"
#include "features/items/equipment/EquipmentListView.h"
#include "features/items/equipment/EquipmentViews.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

using N = NotificationConstant;

namespace {

const NewItemPo* RowOf(std::int32_t itemId) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
}

void BindTap(host::Button* control, std::function<void()> handler) {
    if (!control) return;
    // Assigning replaces the earlier handler, so binding the same button on each load does not
    // stack up calls.
    PointerClickListener::Get(control->GetGameObject()).onClick =
        [handler = std::move(handler)](host::GameObject*) { handler(); };
}

void UnbindTap(host::Button* control) {
    if (!control) return;
    // Looks for an existing listener only, so that unbinding does not create one.
    if (auto* listener = control->GetGameObject().GetComponent<PointerClickListener>())
        listener->onClick = nullptr;
}

}  // namespace

EquipmentListMediator::EquipmentListMediator() : TableMediator(NAME) {
    // The proxies are fetched once, here. Without a facade they stay null, which is why each use
    // checks them.
    if (host::Facade* facade = host::Facade::Current()) {
        _roleProxy = facade->RetrieveProxy<RoleInfoProxy>();
        _itemProxy = facade->RetrieveProxy<ItemProxy>();
        _powerProxy = facade->RetrieveProxy<PowerProxy>();
    }
    RegisterEquipmentViews();
}

EquipmentListMediator::~EquipmentListMediator() = default;

EquipmentListMediator* EquipmentListMediator::Current() { return host::Registered<EquipmentListMediator>(); }

host::InterestTable<EquipmentListMediator> EquipmentListMediator::Interests() {
    using M = EquipmentListMediator;
    return {
        {N::EQUIPMENT_LIST_OPEN, &M::OnOpen},
        {N::EQUIPMENT_LIST_CLOSE, &M::CloseUI},
        {N::UPDATE_ROELEQUIPMENT_ITEM, &M::OnItemsChanged},
        {N::UPDATE_PARCEL_ITEM, &M::OnItemsChanged},
    };
}

int EquipmentListMediator::SortA(const EquipInfoVO& a1, const EquipInfoVO& a2) {
    // Powers 300 and 200 give -1, equal powers give 0. Comparing instead of subtracting avoids
    // overflow.
    return a2.power < a1.power ? -1 : (a1.power < a2.power ? 1 : 0);
}

std::vector<std::shared_ptr<EquipInfoVO>> EquipmentListMediator::getEquipList(std::int32_t type) {
    std::vector<std::shared_ptr<EquipInfoVO>> rows;
    const auto powerOf = [this](const ItemVO& record) {
        return _powerProxy ? _powerProxy->getEquipmentPower(record) : 0;
    };
    std::shared_ptr<EquipInfoVO> worn;
    std::int32_t wornPower = 0;
    if (_itemProxy) {
        for (const ItemVOPtr& record : _itemProxy->getRoleEquip()) {
            if (!record || record->subType != type) continue;
            wornPower = powerOf(*record);
            worn = std::make_shared<EquipInfoVO>();
            worn->itemVo = record;
            worn->power = wornPower;
            worn->curPower = wornPower;
            // A worn record whose table row is missing keeps a null itemPo and is left out of the
            // list below. Its power still serves as curPower for the bag rows.
            if (record->itemId >= 1) {
                if (const NewItemPo* row = RowOf(record->itemId)) {
                    worn->itemPo = row;
                    worn->IsWare = true;
                }
            }
            break;
        }
    }
    const std::int32_t clan = _roleProxy ? _roleProxy->roleBaseInfo().clan : 0;
    if (_itemProxy) {
        for (const ItemVOPtr& record : _itemProxy->getParcelEquip()) {
            if (!record || record->subType != type) continue;
            const NewItemPo* row = RowOf(record->itemId);
            // Career 0 fits every clan. Without a role proxy clan is 0 too, so only those pieces
            // are listed.
            if (!row || (row->career != 0 && row->career != clan)) continue;
            auto entry = std::make_shared<EquipInfoVO>();
            entry->itemPo = row;
            entry->itemVo = record;
            entry->power = powerOf(*record);
            // Each bag row carries the worn piece's power next to its own, 0 when nothing is worn
            // in the slot.
            entry->curPower = wornPower;
            rows.push_back(std::move(entry));
        }
    }
    host::Log::Info("EquipList count    ===   " + std::to_string(rows.size()));
    // The stable sort keeps bag order among equal powers. The worn piece is inserted afterwards
    // and so leads whatever its power: worn 150 with bag pieces 100, 300 and 200 gives 150, 300,
    // 200, 100.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return SortA(*a, *b) < 0; });
    if (worn && worn->itemPo) {
        rows.insert(rows.begin(), worn);
        m_itemVo = worn->itemVo;
    } else {
        // Cleared so that showEquipList does not open the tip of a piece that is no longer worn.
        m_itemVo = nullptr;
    }
    return rows;
}

bool EquipmentListMediator::ViewActive() const {
    const EquipmentListView* view = view_.Get();
    return view && view->GetGameObject().ActiveInHierarchy();
}

void EquipmentListMediator::OnOpen(std::int32_t slot) {
    if (!ViewActive()) {
        ShowUI(slot);
        return;
    }
    m_ShowEquipType = slot;
    UpdateUI(slot);
}

// Changes also arrive while the list is closed; UpdateUI then returns before building any rows.
void EquipmentListMediator::OnItemsChanged() { UpdateUI(m_ShowEquipType); }

void EquipmentListMediator::ShowUI(std::int32_t type) {
    std::vector<std::shared_ptr<EquipInfoVO>> rows = getEquipList(type);
    if (rows.empty()) {
        m_ShowEquipType = 0;
        host::Log::Info("身上和背包中都没有装备。。关闭背包列表");
        NotifyFacade(N::EQUIPMENT_LIST_CLOSE);
        return;
    }
    // Must be set before the screen is opened, because OnViewLoaded takes 0 to mean that the list
    // was closed in the meantime.
    m_ShowEquipType = type;
    OpenScreenFor<EquipmentListView>(
        &EquipmentListMediator::Current, EquipmentListView::kPath,
        {CanvasLayerOption::Game, false, true, false},
        [rows](EquipmentListMediator& m, EquipmentListView& view) { m.OnViewLoaded(view, rows); });
}

void EquipmentListMediator::OnViewLoaded(EquipmentListView& view,
                                         const std::vector<std::shared_ptr<EquipInfoVO>>& rows) {
    // A close that came while the panel loaded wins: the panel does not stay open behind it.
    if (m_ShowEquipType == 0) {
        UIManager::HideUI(EquipmentListView::kAssetName, true, false);
        return;
    }
    view_ = &view;
    view.BindParts();
    view.m_dynList->InitRendererList([this](DynamicInfinityItem* item) { OnListItemSelect(item); }, nullptr);
    view.GetGameObject().SetActive(true);
    BindTap(view.m_CloseBtn, [] {
        if (EquipmentListMediator* self = Current()) self->OnCloseBtnClick();
    });
    BindTap(view.m_Mask, [] {
        if (EquipmentListMediator* self = Current()) self->OnCloseBtnClick();
    });
    BindTap(view.m_EquipMakeBtn, [] {
        if (EquipmentListMediator* self = Current()) self->OnEquipMakeBtnClick();
    });
    // From level 35 on the button shows and the label hides; below that it is the other way round.
    // Without a role proxy the level counts as 0.
    const std::int32_t level = _roleProxy ? _roleProxy->roleBaseInfo().level : 0;
    const bool canMake = level >= kMakeLevel;
    if (view.m_EquipMakeBtn) view.m_EquipMakeBtn->GetGameObject().SetActive(canMake);
    if (view.m_EquipMakeLabel) view.m_EquipMakeLabel->GetGameObject().SetActive(!canMake);
    showEquipList(rows);
}

void EquipmentListMediator::showEquipList(const std::vector<std::shared_ptr<EquipInfoVO>>& equipList) {
    EquipmentListView* view = view_.Get();
    if (!view || !view->m_dynList) return;
    records_ = MakeListRecords(equipList);
    view->m_dynList->SetDataProvider(records_);
    // Scrolls back to the top on every fill by setting y to 0, while x is kept.
    if (auto* content = view->m_dynList->GetGameObject().GetComponent<host::RectTransform>())
        content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    host::UserLines::Say("equipment list: slot " + std::to_string(m_ShowEquipType) + ", " +
                         std::to_string(equipList.size()) + " rows");
    // The old tip goes first, so none stays open when the slot has no worn piece to show.
    PropTip::Hide();
    if (!m_itemVo) return;
    const NewItemPo* row = RowOf(m_itemVo->itemId);
    host::UserLines::Say("equipment list: worn " + (row ? row->name : std::to_string(m_itemVo->itemId)) +
                         " in cell " + std::to_string(m_itemVo->index));
    PropTip::Show(*m_itemVo, view->m_TipPosPreset, nullptr);
}

// Does nothing unless the panel is active. Unlike ShowUI it does not close on an empty result:
// when the last piece of the slot goes, the list stays open without rows.
void EquipmentListMediator::UpdateUI(std::int32_t type) {
    EquipmentListView* view = view_.Get();
    if (!view || !view->IsActiveAndEnabled()) return;
    showEquipList(getEquipList(type));
}

void EquipmentListMediator::CloseUI() {
    // Reset before the visibility test, so a close during loading, when no view is active yet, is
    // still seen by OnViewLoaded.
    m_ShowEquipType = 0;
    if (!ViewActive()) return;
    EquipmentListView* view = view_.Get();
    UnbindTap(view->m_CloseBtn);
    UnbindTap(view->m_Mask);
    UnbindTap(view->m_EquipMakeBtn);
    UIManager::HideUI(EquipmentListView::kAssetName, true, true);
}

void EquipmentListMediator::OnCloseBtnClick() { NotifyFacade(N::EQUIPMENT_LIST_CLOSE); }

void EquipmentListMediator::OnEquipMakeBtnClick() {
    // Copied first because the close notification leads to CloseUI, which resets the member to 0.
    // The make view is opened before it is told the slot.
    const std::int32_t slot = m_ShowEquipType;
    NotifyFacade(N::EQUIPMAKEVIEW_OPEN, 0);
    NotifyFacade(N::MAKEVIEW_CURTYPE, slot);
    NotifyFacade(N::EQUIPMENT_LIST_CLOSE);
}

void EquipmentListMediator::OnListItemSelect(DynamicInfinityItem*) {}
