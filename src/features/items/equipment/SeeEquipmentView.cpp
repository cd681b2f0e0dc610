/*
 * Sets up, fills and closes the inspection screen. ResetValue calls InitView first, so a summary
 * may arrive on a view that is not yet set up. Each summary rewrites the texts, the power number
 * and the slot map, and then shows the model, which may complete the summary's avatars. The item
 * cells are only prepared here; the mediator fills them afterwards through CellOf. Close ends with
 * the callback the mediator has set.
 */
#include "features/items/equipment/SeeEquipmentView.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/NewItemPo.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"
#include "util/sceneobject/SceneObjectUtil.h"

namespace {

constexpr const char* kSlotRoot = "Node/EquipList/RoleEquipList/";
constexpr const char* kShadowPath = "Node/Node/RoleShowModel/ModelObject/Shadows/ShadowsPlane";

}  // namespace

void SeeEquipmentView::InitView() {
    // Both the mediator and ResetValue call this. A second run would build another tab bar and
    // preview setup.
    if (initialised_) return;
    initialised_ = true;
    DeclareWidgets();
    // The callbacks hold a handle instead of this, so one that fires after the view is gone finds
    // null and does nothing.
    host::Handle<SeeEquipmentView> self(this);
    PointerClickListener::Get(m_btnClose->GetGameObject()).onClick = [self](host::GameObject*) {
        if (SeeEquipmentView* view = self.Get()) view->Close();
    };

    auto data = TabWindow::NamedTabs(
        {LocalizationText::GetText("SeeEquip_Zhuangbei"), LocalizationText::GetText("SeeEquip_Hunshi")},
        [self](host::GameObject* tab, int32_t index, bool selected) {
            if (SeeEquipmentView* view = self.Get()) view->OnClickTabToggle(tab, index, selected);
        });
    data->m_imageSpaceing = {5, 5};
    m_tabs = data;
    TabWindow::PlaceBar(data, &m_tabParentNode->GetGameObject());
    const float shifts[] = {kTabTextShift, -kTabTextShift};
    // The first label moves by +6 on x and the second by -6. The bound of 2 keeps the index inside
    // shifts if there are more tabs.
    for (std::size_t i = 0; i < data->m_tabObjList.size() && i < 2; ++i) {
        host::GameObject* tab = data->m_tabObjList[i].Get();
        host::GameObject* text = tab ? tab->FindChild(CommonWidget::TextName) : nullptr;
        if (!text) continue;
        host::Transform& at = text->GetTransform();
        at.SetLocalPosition(at.LocalPosition() + glm::vec3(shifts[i], 0, 0));
    }
    CommonWidget::SetSelectedByIndex(data.get(), 0, true);

    RoleShowModelView& preview = m_rsmvNode->GetGameObject().GetOrAddComponent<RoleShowModelView>();
    preview.InitPanel();
    m_rsmv = &preview;
    if (host::GameObject* shadow = GetGameObject().FindChild(kShadowPath)) m_shadow = shadow;
}

void SeeEquipmentView::OnClickTabToggle(host::GameObject*, int index, bool selected) {
    // The second tab has no page, so selecting it only shows a tip. Without the selected test,
    // leaving the tab would show the tip as well.
    if (index == 1 && selected) PopTips::ShowPopTips(LocalizationText::GetText("Function_Empty"));
}

ItemCellView* SeeEquipmentView::CellOf(const RoleEquipmentToggle& slot) const {
    host::GameObject* cell = slot.itemCellView.Get();
    return cell ? cell->GetComponent<ItemCellView>() : nullptr;
}

void SeeEquipmentView::ResetValue(PlayerRoleEquipVO& s) {
    InitView();
    m_prev = s;
    // The name is another player's own text: it must not open or close tags of the screen.
    m_name->SetMarkup(host::Markup::Escape(s.playerName));
    m_lv->text = std::to_string(s.level);
    m_clan->sprite = CommonWidget::LoadClanFont(s.clan);
    ShowPower(s.power);

    // This replaces the whole map, so references into the old one end with each summary. The
    // mediator's toggle listeners therefore keep the slot number and look the entry up again.
    m_togEquipList.emplace();
    for (const Slot& slot : kSlots) {
        RoleEquipmentToggle record;
        record.equipType = slot.type;
        record.name = std::string(slot.name);
        // Slot 1 gives "Node/EquipList/RoleEquipList/WeaponToggle", and its cell lies below that
        // at "/Background/ItemCellView". The names in kSlots must match the layout.
        const std::string path = kSlotRoot + record.name + "Toggle";
        record.equipToggle = &DeclareWidget<host::Toggle>(path);
        host::GameObject& cell =
            DeclareWidget<host::Image>(path + "/Background/ItemCellView").GetGameObject();
        cell.GetOrAddComponent<ItemCellView>();
        // A tap on a worn piece is the slot's: the cell only shows the piece.
        SceneObjectUtil::clearRaycastTarget(cell);
        record.itemCellView = &cell;
        (*m_togEquipList)[slot.type] = record;
    }
    ShowModel(s);
    // Stored a second time because ShowModel may have replaced avatars of -1 in s with the clan's
    // defaults.
    m_prev = s;
    host::UserLines::Say("inspect: " + s.playerName + " level " + std::to_string(s.level) + ", power " +
                         std::to_string(s.power) + ", " + std::to_string(s.roleEquipList.size()) + " worn");
}

void SeeEquipmentView::ShowPower(std::int64_t power) {
    // The old number goes before the test for zero, so a player with no power does not keep the
    // previous player's number.
    if (host::GameObject* old = m_powObj.Get()) host::Engine::Destroy(*old);
    m_powObj = nullptr;
    if (power <= 0) return;
    // The digit row takes 32 bits; a larger power shows as the largest it can.
    const auto digits =
        static_cast<std::uint32_t>(std::min<std::int64_t>(power, std::numeric_limits<std::uint32_t>::max()));
    host::GameObject& number =
        NumberAtlasUtility::GetAssembledNumber(kNumberAtlas, {}, "power", digits, kPowerSpacing);
    number.SetParent(&m_powParentNode->GetGameObject(), false);
    auto& rect = number.GetOrAddComponent<host::RectTransform>();
    // With the pivot on the left edge, the number starts at the same point however many digits it
    // has.
    rect.SetPivot({0, 0.5f});
    number.GetTransform().SetLocalPosition(glm::vec3(0));
    number.SetActive(true);
    m_powObj = &number;
}

void SeeEquipmentView::ShowModel(PlayerRoleEquipVO& s) {
    const std::vector<CareerPo>& careers = StaticDataManager::Instance().GetStaticData<CareerPo>();
    // Clans count from 1 and the table from 0: with three careers, clan 3 reads entry 2, while 0
    // and 4 are refused. On refusal the avatars stay as they came and the preview is not touched.
    if (s.clan < 1 || static_cast<std::size_t>(s.clan) > careers.size()) {
        DebugUtil::log("Character is null!!", DebugUtil::ERROR);
        return;
    }
    const CareerPo& career = careers[static_cast<std::size_t>(s.clan - 1)];
    // The defaults are filled in before the preview is checked, so the stored summary has them
    // even when there is no preview to show.
    if (s.modelAvatar == -1) s.modelAvatar = career.defaultModel;
    if (s.weaponAvatar == -1) s.weaponAvatar = career.defaultWeapon;
    RoleShowModelView* preview = m_rsmv.Get();
    if (!preview) return;
    ModelVariable mv;
    mv.ModelAvatar = s.modelAvatar;
    mv.WeaponAvatar = s.weaponAvatar;
    mv.CareerId = s.clan;
    mv.ShowShadows = true;
    mv.ShowMirror = true;
    mv.Source = "SeeEquipmentView";
    mv.id = s.playerId;
    mv.bodyDressId = s.dressId;
    preview->showRoleModal(mv);
    preview->GetGameObject().SetActive(true);
    if (host::GameObject* shadow = m_shadow.Get()) shadow->SetActive(true);
}

void SeeEquipmentView::Close() {
    // InitView does not run again for this view, so only what the next ResetValue restores is
    // taken down: it builds a new number and switches the preview on again.
    if (host::GameObject* old = m_powObj.Get()) host::Engine::Destroy(*old);
    m_powObj = nullptr;
    if (RoleShowModelView* preview = m_rsmv.Get()) preview->GetGameObject().SetActive(false);
    // The call runs on a copy, because the action hides the screen and may destroy this view or
    // clear m_close while it is running. Nothing of the view is used after it.
    if (auto close = m_close) close();
}
