#include "features/items/equipment/SeeEquipmentMediator.h"

#include <any>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/items/equipment/EquipmentViews.h"
#include "features/items/equipment/SeeEquipmentProxy.h"
#include "features/items/equipment/SeeEquipmentView.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

SeeEquipmentMediator* Current() { return host::Registered<SeeEquipmentMediator>(); }

// The role id of the open notification: a boxed int64, or an int32 from an older sender.
std::optional<std::int64_t> RoleIdOf(const std::any& body) {
    if (const auto* id = std::any_cast<std::int64_t>(&body)) return *id;
    if (const auto* id = std::any_cast<long long>(&body)) return static_cast<std::int64_t>(*id);
    if (const auto* id = std::any_cast<std::int32_t>(&body)) return *id;
    return std::nullopt;
}

// The equipment tip of the piece, with no anchor and nothing to compare it with.
void OpenPieceTip(const ItemVOPtr& piece) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(piece->itemId);
    host::UserLines::Say("inspect: tip of " + (row ? row->name : std::to_string(piece->itemId)));
    PropTip::Show(*piece, nullptr, nullptr);
}

}  // namespace

SeeEquipmentMediator::SeeEquipmentMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
    RegisterEquipmentViews();
}

SeeEquipmentMediator::~SeeEquipmentMediator() {
    // The screen may outlive the facade (at shutdown): it must not call back into it.
    if (SeeEquipmentView* view = view_.Get()) view->m_close = {};
}

host::InterestTable<SeeEquipmentMediator> SeeEquipmentMediator::Interests() {
    using M = SeeEquipmentMediator;
    return {
        {N::SEE_PLAYER_EQUIPMENT_SHOW, &M::OnShow},
        {N::SEND_TO_GET_PLAYER_EQUIP_INFO, &M::OnPlayerEquipInfo},
        {N::SEND_TO_GET_EQUIP_DETAIL, &M::OnEquipDetail},
    };
}

void SeeEquipmentMediator::Proxy() {
    if (m_sep) return;
    if (host::Facade* facade = host::Facade::Current()) m_sep = facade->RetrieveProxy<SeeEquipmentProxy>();
}

void SeeEquipmentMediator::OnShow(const host::Notification& n) {
    Proxy();
    const std::optional<std::int64_t> roleId = RoleIdOf(n.Body());
    if (!roleId) {
        DebugUtil::log("SEE_PLAYER_EQUIPMENT_SHOW without a role id", DebugUtil::ERROR);
        return;
    }
    const std::int64_t id = *roleId;
    OpenScreenFor<SeeEquipmentView>(
        &Current, SeeEquipmentView::kPath, {},
        [id](SeeEquipmentMediator& m, SeeEquipmentView& view) { m.OnViewLoaded(view, id); });
}

void SeeEquipmentMediator::OnViewLoaded(SeeEquipmentView& view, std::int64_t roleId) {
    view_ = &view;
    view.InitView();
    view.m_close = [] {
        if (SeeEquipmentMediator* self = Current()) self->Close();
    };
    if (m_sep) m_sep->SendToGetPlayEquipInfo(roleId);
}

void SeeEquipmentMediator::OnPlayerEquipInfo(const PlayerRoleEquipVO& summary) {
    Proxy();
    SeeEquipmentView* view = View();
    if (!view) return;
    PlayerRoleEquipVO s = summary;
    view->ResetValue(s);
    if (view->m_togEquipList) {
        for (const auto& [slot, toggle] : *view->m_togEquipList) {
            host::GameObject* cellObject = toggle.itemCellView.Get();
            ItemCellView* cell = view->CellOf(toggle);
            if (!cellObject || !cell) continue;
            const auto worn = s.roleEquipList.find(slot);
            if (worn != s.roleEquipList.end() && worn->second && worn->second->subType == slot) {
                cellObject->SetActive(true);
                cell->UpdateItemCellView(worn->second->id);
            } else {
                // A hidden cell holds nothing, so that a tap on an empty slot asks for nothing.
                cell->EmptyItemCell();
                cell->itemPo = nullptr;
                cellObject->SetActive(false);
            }
        }
    }
    m_prev = s;
    // Listeners go with their view, whatever m_isInit says: a view the screen manager destroyed
    // without the close button (a scene change) took them along, so the next view gets its own;
    // a view that outlived a data-model reset keeps its one set rather than getting a second.
    if (listened_.Get() == view) {
        m_isInit = true;
        return;
    }
    if (!view->m_togEquipList) {
        DebugUtil::log("view.TogEquipList == null", DebugUtil::ERROR);
        return;
    }
    for (const auto& [slot, toggle] : *view->m_togEquipList) {
        host::Toggle* control = toggle.equipToggle.Get();
        if (!control) continue;
        const std::int32_t type = slot;
        control->onValueChanged.AddListener([type](bool on) {
            if (SeeEquipmentMediator* self = Current()) self->OnSlotToggle(type, on);
        });
    }
    m_isInit = true;
    listened_ = view;
}

void SeeEquipmentMediator::OnSlotToggle(std::int32_t slot, bool on) {
    SeeEquipmentView* view = View();
    if (!view || !view->m_togEquipList || !m_prev) return;
    const auto toggle = view->m_togEquipList->find(slot);
    if (toggle == view->m_togEquipList->end()) return;
    ItemCellView* cell = view->CellOf(toggle->second);
    if (!cell || !cell->itemPo) return;
    if (!on) return;
    m_equipId = cell->itemPo->id;
    Proxy();
    if (m_sep) m_sep->SendToGetEquipDetail(m_prev->playerId, slot);
}

void SeeEquipmentMediator::OnEquipDetail(const ItemVOPtr* v) {
    if (!v || !*v) {
        PopTips::ShowPopTips(kOfflineTip);
        return;
    }
    // The record is this answer's own: nothing else holds it.
    const ItemVOPtr& piece = *v;
    piece->type = NewItemPo::kEquipmentType;
    piece->itemId = m_equipId;
    OpenPieceTip(piece);
}

void SeeEquipmentMediator::Close() {
    m_isInit = false;
    UIManager::HideUI(SeeEquipmentView::kAssetName, true, false);
}
