/*
 * Builds and fills the widgets of the medicine panel: the slot buttons and the entries of the drug
 * and pool lists. Clicks do not call the model but go out as facade notifications with an item id
 * or a bag place. An entry from Create stays blank until SetDrugType reads the bag and decides
 * what its button does. Slot buttons need BindSlots first, since Show draws nothing without a
 * button. Click handlers hold handles and check them, so a click on a destroyed entry or view does
 * nothing.
 */
#include "features/items/medicine/MedicamentView.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/util/Util_ZAD.h"
#include "util/kit/KitLite.h"

namespace {

using N = NotificationConstant;

constexpr float kEntryWidth = 360;
constexpr float kEntryHeight = 64;
constexpr float kButtonWidth = 100;
constexpr float kColumnOffset = 420;
constexpr float kFirstRow = -120;

// The pool uses and the drugs shown, in the player's words.
std::string NameOf(const NewItemPo* row) { return row ? row->name : std::string(); }

// A child of the entry carrying one widget of the kind.
host::GameObject& Part(host::GameObject& parent, const char* name, const char* kind) {
    host::GameObject& child = host::GameObject::Create(name, &parent);
    host::Template::AddWidget(child, kind);
    return child;
}

// The table's line breaks are written as a backslash and an n.
std::string Descrip(std::string text) {
    // The text searched for is two characters, and the newline put in its place is one, so at + 1
    // is the first character not yet looked at.
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

// The row is stored before the button check, because the slot's click handler reads mItem to learn
// which drug to take out. A row without a sprite leaves the picture as it was.
void MedicamentView_Drug_Wield::Show(const NewItemPo* row) {
    mItem = row;
    if (!button) return;
    if (name) name->text.clear();
    if (!row) {
        button->GetGameObject().SetActive(false);
        return;
    }
    if (background)
        if (auto sprite = row->GetCircularQualityIconSprite()) background->sprite = *sprite;
    if (icon)
        if (auto sprite = row->GetItemIcon()) icon->sprite = *sprite;
    button->GetGameObject().SetActive(true);
}

MedicamentView_Item_Drug& MedicamentView_Item_Drug::Create(const NewItemPo& row, host::GameObject& parent,
                                                           int place, int side) {
    host::GameObject& object = host::GameObject::Create("Drug_" + std::to_string(row.id), &parent);
    // The entries stand in a column beside the panel's middle, clear of the top bar.
    auto& rect = object.AddComponent<host::RectTransform>();
    rect.SetSizeDelta({kEntryWidth, kEntryHeight});
    // Each place lies one entry height below the last: side 1 and place 2 give x = 420 and y =
    // -120 - 64 * 2 = -248.
    rect.SetAnchoredPosition(
        {static_cast<float>(side) * kColumnOffset, kFirstRow - kEntryHeight * static_cast<float>(place)});
    auto& entry = object.AddComponent<MedicamentView_Item_Drug>();
    // The entry points at the caller's row and makes no copy, so the row must outlive it.
    entry.mItemPo = &row;
    entry.cell = ItemCellView::Create({}, &object);
    entry.txtName = &Part(object, "Name", "Text").GetOrAddComponent<host::Text>();
    entry.txtDescrip = &Part(object, "Descrip", "Text").GetOrAddComponent<host::Text>();
    host::GameObject& button = Part(object, "BtnAction", "Button");
    auto& buttonRect = button.GetOrAddComponent<host::RectTransform>();
    buttonRect.SetSizeDelta({kButtonWidth, kEntryHeight - 8});
    // Given centred anchors and pivots, x = 360 / 2 - 100 / 2 = 130 puts the button's right edge
    // on the entry's.
    buttonRect.SetAnchoredPosition({kEntryWidth / 2 - kButtonWidth / 2, 0});
    entry.btnAction = &button.GetOrAddComponent<host::Button>();
    entry.txtAction = &Part(button, "Text", "Text").GetOrAddComponent<host::Text>();
    entry.imgAdd = &Part(object, "Add", "Image").GetOrAddComponent<host::Image>();
    host::Handle<MedicamentView_Item_Drug> self(&entry);
    PointerClickListener::Get(button).onClick = [self](host::GameObject*) {
        if (MedicamentView_Item_Drug* live = self.Get()) live->OnAction();
    };
    return entry;
}

// Can be called again at any time to refill the entry. shownCount returns to the bag's number,
// which drops whatever OnAction had taken off for uses already sent.
void MedicamentView_Item_Drug::SetDrugType(DrugType type, std::int32_t slot) {
    mType = type;
    mSlot = slot;
    if (!mItemPo) return;
    const std::int32_t id = mItemPo->id;
    const ItemProxy* items = ItemProxy::Current();
    mItenVO = items ? items->GetParcelItemVOByID(id) : nullptr;
    shownCount = items ? items->GetParcelItemNumByID(id) : 0;
    if (cell) {
        // A tap on the cell leads to the item's ways to obtain it.
        Util_ZAD::SetItemCellViewOnClick(cell->GetGameObject(), id, 0);
        if (mItenVO && shownCount > 0)
            cell->UpdateItemCellView3(id, shownCount);
        else
            cell->UpdateItemCellView(id);
    }
    // The "add" picture and the button exclude each other. A slotted drug with none left in the
    // bag therefore has no button here, and is taken out through its slot button instead.
    const bool held = mItenVO && shownCount > 0;
    if (imgAdd) imgAdd->GetGameObject().SetActive(!held);
    if (btnAction) btnAction->GetGameObject().SetActive(held);
    if (txtName) txtName->text = KitLite::GetItemName(mItemPo, mItenVO.get());
    if (txtDescrip) txtDescrip->text = Descrip(mItemPo->descrip);
    if (txtAction) {
        // These tests mirror the branches of OnAction; change both together, or the label will
        // promise another action than the click performs.
        const char* key = type == DrugType::Use ? "MEDICAMENT_USE"
                          : slot == kNoSlot     ? "MEDICAMENT_WIELD"
                                                : "MEDICAMENT_UNWIELD";
        txtAction->SetMarkup(host::Markup::Own(LocalizationText::GetText(key)));
    }
}

void MedicamentView_Item_Drug::OnAction() {
    if (!mItemPo) return;
    const std::int32_t id = mItemPo->id;
    if (mType == DrugType::Wield) {
        if (mSlot == kNoSlot) {
            host::UserLines::Say("medicine: wield " + NameOf(mItemPo));
            NotifyFacade(N::START_DO_NOVICE, std::int32_t{38});
            NotifyFacade(N::MEDICAMENTVIEW_WIELD, id);
        } else {
            host::UserLines::Say("medicine: unwield " + NameOf(mItemPo));
            NotifyFacade(N::MEDICAMENTVIEW_UNWIELD, id);
        }
        return;
    }
    // Without a bag record there is no place to send, so the click ends here.
    if (!mItenVO) return;
    host::UserLines::Say("medicine: use " + NameOf(mItemPo));
    NotifyFacade(N::START_DO_NOVICE, std::int32_t{36});
    // Wield and unwield carry the item id, but a use carries the bag place, the kind of value
    // MedicamentProxy::SenUse looks up.
    NotifyFacade(N::MEDICAMENTVIEW_USE, mItenVO->index);
    // The entry counts the use at once; the shared record keeps the server's count until the
    // item messages that follow, so a refused use does not leave the model one short.
    --shownCount;
    if (cell) {
        if (shownCount > 0)
            cell->UpdateItemCellView3(id, shownCount);
        else
            cell->UpdateItemCellView(id);
    }
    // From a count of 2, the first click leaves 1 and keeps the button, the second leaves 0 and
    // hides it, so no further use can be sent. The "add" picture waits for the next SetDrugType.
    if (shownCount < 1 && btnAction) btnAction->GetGameObject().SetActive(false);
}

void MedicamentView::BindSlots() {
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Widget names count from 1 and the array from 0, so slots[0] binds "DrugWield/Wield1".
        // The slot field keeps the 0-based number, unlike the slot in the server's messages.
        const std::string path = "DrugWield/Wield" + std::to_string(i + 1);
        MedicamentView_Drug_Wield& slot = slots[i];
        slot.slot = static_cast<std::int32_t>(i);
        slot.button = &DeclareWidget<host::Button>(path);
        // The background is the image on the button's own object and the icon and name are its
        // children, so hiding the button in Show hides them all.
        slot.background = &DeclareWidget<host::Image>(path);
        slot.icon = &DeclareWidget<host::Image>(path + "/Image_Drug_Item");
        slot.name = &DeclareWidget<host::Text>(path + "/Text_Name");
        host::Handle<MedicamentView> self(this);
        // The handler captures the index, not the drug, so one binding serves whatever Show puts
        // into the slot later.
        PointerClickListener::Get(slot.button->GetGameObject()).onClick = [self, i](host::GameObject*) {
            MedicamentView* view = self.Get();
            if (!view) return;
            const NewItemPo* drug = view->slots[i].mItem;
            if (!drug) {
                DebugUtil::log("mItem为空不发送消息~");
                return;
            }
            host::UserLines::Say("medicine: unwield " + NameOf(drug) + " from slot " + std::to_string(i + 1));
            NotifyFacade(N::MEDICAMENTVIEW_UNWIELD, drug->id);
        };
    }
}

void MedicamentView::ClearEntries() {
    for (auto* list : {&drugItems, &poolItems}) {
        for (auto& [id, entry] : *list) {
            (void)id;
            if (MedicamentView_Item_Drug* live = entry.Get()) {
                host::GameObject& object = live->GetGameObject();
                // Detaching takes the entry out of the list's children at once, whenever Destroy
                // takes effect. Handles whose entry is already gone are skipped and then dropped
                // by the clear.
                object.SetParent(nullptr, false);
                host::Engine::Destroy(object);
            }
        }
        list->clear();
    }
}

void MedicamentView::OnEnable() {
    BaseUIView::OnEnable();
    // The callback is optional, and calling an empty std::function would throw.
    if (onEnable) onEnable();
}
