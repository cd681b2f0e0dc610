/*
 * Drives the ordinary synthesis tab. OnShow takes the view from the notification, and ShowView
 * binds it, indexes the recipes by the gem they take and calls UpdateHaveGem, which rebuilds the
 * gem list and its cells. The selected entry goes to RefreshChooseGem, which works out the recipe,
 * the counts and the shortfalls that the button handlers read later. A bag change or a synthesis
 * result repeats the rebuild while the tab is visible, and SelectGem carries the selected position
 * across rebuilds.
 */
#include "features/enhance/gems/synthesis/OrdinarySynthesisMediator.h"

#include <algorithm>
#include <string>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/enhance/GemAgreement.h"
#include "features/enhance/gems/GemCellLook.h"
#include "features/enhance/gems/GemTables.h"
#include "features/enhance/gems/HaveGem.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

constexpr const char* kCommonAtlas = "SpriteSheet/common_ui";

const NewItemPo* Row(std::int32_t id) { return StaticDataManager::Instance().GetStaticData<NewItemPo>(id); }

void ShowSynthesisPart(host::Image* image, bool shown) { GemCellLook::Show(image, shown); }
void ShowSynthesisPart(host::Text* text, bool shown) { GemCellLook::Show(text, shown); }
// Buttons are switched through their game object, and a null button is ignored.
void ShowSynthesisPart(host::Button* button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

void Look(const NewItemPo* row, host::Image* quality, host::Image* icon) {
    GemCellLook::Gem(row, quality, icon, nullptr);
}

// The held count against the need, red when short; the need keeps the template's text.
std::string CountText(std::int32_t have, std::int32_t need) {
    // With 2 held and 3 needed this gives 2 in the kShort colour and then /3 in the dark one.
    // kShort and kEnough have to open the colour tag that is closed here.
    return std::string(have < need ? GemCellLook::kShort : GemCellLook::kEnough) + std::to_string(have) +
           "</color><color=#1c2832>/" + std::to_string(need) + "</color>";
}

}  // namespace

OrdinarySynthesisMediator::OrdinarySynthesisMediator() : TableMediator(NAME) {
    // Without a facade itemProxy_ stays null, and UpdateHaveGem and SynthesisBtnOnClick then
    // return early.
    if (host::Facade* facade = host::Facade::Current()) itemProxy_ = facade->RetrieveProxy<ItemProxy>();
    DataModelManager::RegisterDataModel(this);
}

OrdinarySynthesisMediator::~OrdinarySynthesisMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<OrdinarySynthesisMediator> OrdinarySynthesisMediator::Interests() {
    using M = OrdinarySynthesisMediator;
    return {
        {N::SHOW_ORDINARYSYNTHESIS, &M::OnShow},
        {N::GEMSYNTHESISRESULT, &M::OnRefill},
        {N::UPDATE_PARCEL_ITEM, &M::OnRefill},
    };
}

void OrdinarySynthesisMediator::OnShow(const host::Notification& notification) {
    OrdinarySynthesisView* view = nullptr;
    // The body is either the view itself, as the window's mediator sends it, or a game object that
    // carries the view as a component.
    if (auto* const* body = notification.BodyAs<OrdinarySynthesisView*>())
        view = *body;
    else if (auto* const* object = notification.BodyAs<host::GameObject*>(); object && *object)
        view = (*object)->GetComponent<OrdinarySynthesisView>();
    if (!view) {
        host::Log::Error("gems: " + notification.Name() + " needs the ordinary synthesis screen");
        return;
    }
    ShowView(view);
}

void OrdinarySynthesisMediator::ShowView(OrdinarySynthesisView* view) {
    if (!view) return;
    view_ = view;
    view->DeclareWidgets();
    using M = OrdinarySynthesisMediator;
    BindButton(view->targetGemButton, self_, &M::TargetGemBtnOnClick);
    // BuyGem belongs to the one-material layout and BuyGem1 to the two-material one, but both
    // stand for the first material and share a handler.
    for (host::Button* button : {view->BuyGem, view->BuyGem1})
        BindButton(button, self_, &M::BuyGemBtnOnClick);
    BindButton(view->BuyGem2, self_, &M::BuyGemBtnOnClick2);
    BindButton(view->SynthesisBtn, self_, &M::SynthesisBtnOnClick);
    // Filled once and then kept. The values point into the recipe list of GemTables, so that list
    // must stay in place. If two recipes take the same gem, emplace keeps the first.
    if (GemformulaBycusGemId.empty())
        for (const GemComposePo& recipe : GemTables::Get().Recipes())
            GemformulaBycusGemId.emplace(recipe.GemItemId(), &recipe);
    view->localizationTitle->SetMarkup(host::Markup::Own(LocalizationText::GetText("Gem_NowHaveMaterial")));
    view->localizationTitle2->SetMarkup(host::Markup::Own(LocalizationText::GetText("Gem_CousMaterial")));
    view->SynthesisText->SetMarkup(host::Markup::Own(LocalizationText::GetText("BtnSynthesis")));
    // This is the template the cells are copied from, so it stays hidden and each copy is switched
    // on by itself.
    ShowSynthesisPart(view->HaveGem, false);
    UpdateHaveGem();
}

void OrdinarySynthesisMediator::OnRefill() {
    OrdinarySynthesisView* view = view_.Get();
    // A hidden tab skips the work, because ShowView runs the whole update when the tab is shown
    // again.
    if (view && view->GetGameObject().ActiveInHierarchy()) UpdateHaveGem();
}

// Returns the cells in child order. Cells from before a rebuild may still hang under the parent,
// so those already marked for destruction are left out.
std::vector<HaveGem*> OrdinarySynthesisMediator::Cells() const {
    std::vector<HaveGem*> cells;
    if (OrdinarySynthesisView* view = view_.Get()) {
        host::GameObject& parent = view->LeftScrollViewParent->GetGameObject();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (HaveGem* cell = parent.GetChild(i).GetComponent<HaveGem>();
                cell && !parent.GetChild(i).IsDestroyRequested())
                cells.push_back(cell);
    }
    return cells;
}

void OrdinarySynthesisMediator::UpdateHaveGem() {
    OrdinarySynthesisView* view = view_.Get();
    if (!view || !itemProxy_) return;
    host::GameObject& parent = view->LeftScrollViewParent->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) host::Engine::Destroy(parent.GetChild(i));
    gemList.clear();
    // Stacks of the same gem are merged, so stacks with the ids 5, 5 and 7 give two entries. The
    // count of an entry is asked from the proxy by id, not taken from the stack.
    for (const ItemVOPtr& stack : itemProxy_->getParcelCanUseGemstone()) {
        const bool known = std::any_of(gemList.begin(), gemList.end(), [&](const ItemVOPtr& entry) {
            return entry->itemId == stack->itemId;
        });
        if (known) continue;
        // A new record is made, so that writing num does not alter the stack in the bag.
        auto entry = std::make_shared<ItemVO>();
        entry->itemId = stack->itemId;
        entry->subType = stack->subType;
        entry->num = itemProxy_->GetParcelItemNumByID(stack->itemId);
        gemList.push_back(entry);
    }
    haveGem = !gemList.empty();
    ShowSynthesisPart(view->GemLevel, haveGem);
    ShowSynthesisPart(view->targetGemIcon, haveGem);
    ShowSynthesisPart(view->BuyGemIcon, haveGem);
    for (host::Text* count : {view->hvaeCount, view->hvaeCount1, view->hvaeCount2})
        ShowSynthesisPart(count, haveGem);
    ShowSynthesisPart(view->NoGemText, !haveGem);
    ShowSynthesisPart(view->BuyGemAdd, !haveGem);
    // This changes the picture alone; whether a click does anything is decided in
    // SynthesisBtnOnClick.
    view->SynthesisImage->sprite = host::Sprite{kCommonAtlas, haveGem ? "img_big_btn_0" : "img_big_btn_1"};
    // Without gems the one-material layout is shown blank. targetItemPo keeps its last value here,
    // which is harmless because each button handler tests haveGem.
    if (!haveGem) {
        view->targetGemQuality->sprite = host::Sprite{kCommonAtlas, "quality_icon_1"};
        view->BuyGemQuality->sprite = host::Sprite{kCommonAtlas, "quality_icon_1"};
        ShowSynthesisPart(view->BuyGem7, false);
        ShowSynthesisPart(view->BuyGem, true);
        nowGemCompose = nullptr;
        MaterialVO1 = nullptr;
        host::UserLines::Say("gems: the ordinary synthesis has no gem to combine");
        return;
    }
    // The position is kept, not the gem, and it may now lie past the end: with position 4 and 3
    // gems left, the first gem is selected.
    if (SelectGem >= static_cast<std::int32_t>(gemList.size())) SelectGem = 0;
    for (std::size_t i = 0; i < gemList.size(); ++i) {
        host::GameObject& made = host::GameObject::Instantiate(view->HaveGem->GetGameObject(), &parent);
        made.SetName("HaveGem_" + std::to_string(i));
        made.SetActive(true);
        HaveGem& cell = made.GetOrAddComponent<HaveGem>();
        const auto position = static_cast<std::int32_t>(i);
        cell.UpdateGem(gemList[i], position, SelectGem);
        // SelectGem was brought below the list size above, so the matching cell also fills the
        // right side during the rebuild.
        if (position == SelectGem) RefreshChooseGem(gemList[i]);
        cell.onClick = [self = std::weak_ptr<OrdinarySynthesisMediator*>(self_)](const ItemVOPtr& entry,
                                                                                 std::int32_t at) {
            if (const auto live = self.lock(); live && *live) (*live)->HaveGemBtnOnClick(entry, at);
        };
    }
}

// A tap changes the marks and the right side but does not rebuild the list, so the tapped cell and
// its entry stay valid.
void OrdinarySynthesisMediator::HaveGemBtnOnClick(const ItemVOPtr& entry, std::int32_t position) {
    SelectGem = position;
    for (HaveGem* cell : Cells()) cell->SetChoose(cell->index, SelectGem);
    RefreshChooseGem(entry);
}

void OrdinarySynthesisMediator::RefreshChooseGem(const ItemVOPtr& entry) {
    OrdinarySynthesisView* view = view_.Get();
    if (!view || !entry) return;
    MaterialVO1 = entry;
    const auto it = GemformulaBycusGemId.find(entry->itemId);
    nowGemCompose = it == GemformulaBycusGemId.end() ? nullptr : it->second;
    // Cleared for every gem, because a recipe with one material does not set them again. The test
    // for the second material in SynthesisBtnOnClick is then 0 < 0 and does not block.
    needCount2 = MaterialCount2 = needBuyCount2 = 0;
    cusItemPo2 = nullptr;
    if (!nowGemCompose) {
        // A bag gem no recipe consumes: the table breaks its rules; nothing can be made of it.
        host::Log::Error("gems: no synthesis recipe takes gem " + std::to_string(entry->itemId));
        targetItemPo = cusItemPo = nullptr;
        needCount1 = needBuyCount = 0;
        return;
    }
    targetItemPo = Row(nowGemCompose->makeItem);
    Look(targetItemPo, view->targetGemQuality, view->targetGemIcon);
    view->GemLevel->text = KitLite::GetItemName(targetItemPo, nullptr);
    cusItemPo = Row(nowGemCompose->GemItemId());
    needCount1 = nowGemCompose->GemItemCount();
    // With 3 needed and 2 held, 1 is left to get; with 5 held the result is 0, not -2.
    needBuyCount = std::max(0, needCount1 - entry->num);
    // BuyGem and BuyGem7 exclude each other: one is switched on and the other off in both
    // branches.
    if (!nowGemCompose->HasCostItem()) {
        ShowSynthesisPart(view->BuyGem7, false);
        ShowSynthesisPart(view->BuyGem, true);
        Look(cusItemPo, view->BuyGemQuality, view->BuyGemIcon);
        ShowSynthesisPart(view->BuyGemAdd, entry->num < needCount1);
        view->hvaeCount->text = CountText(entry->num, needCount1);
    } else {
        ShowSynthesisPart(view->BuyGem7, true);
        ShowSynthesisPart(view->BuyGem, false);
        Look(cusItemPo, view->BuyGemQuality1, view->BuyGemIcon1);
        ShowSynthesisPart(view->BuyGemAdd1, entry->num < needCount1);
        view->hvaeCount1->text = CountText(entry->num, needCount1);
        cusItemPo2 = Row(nowGemCompose->CostItemId());
        // The first material's count comes from the entry, but the second may not be in gemList,
        // so the bag is asked for it directly.
        MaterialCount2 = itemProxy_ ? itemProxy_->GetParcelItemNumByID(nowGemCompose->CostItemId()) : 0;
        needCount2 = nowGemCompose->CostItemCount();
        Look(cusItemPo2, view->BuyGemQuality2, view->BuyGemIcon2);
        ShowSynthesisPart(view->BuyGemAdd2, MaterialCount2 < needCount2);
        view->hvaeCount2->text = CountText(MaterialCount2, needCount2);
        needBuyCount2 = std::max(0, needCount2 - MaterialCount2);
    }
    view->Info->SetMarkup(host::Markup::Own(LocalizationText::GetText("Gem_SuccessRate") +
                                            std::to_string(nowGemCompose->chance) + "%," +
                                            LocalizationText::GetText("Gem_FailInfo")));
    host::UserLines::Say("gems: the ordinary synthesis shows recipe " + std::to_string(nowGemCompose->id) +
                         " with " + std::to_string(entry->num) + "/" + std::to_string(needCount1) +
                         " of gem " + std::to_string(entry->itemId));
}

void OrdinarySynthesisMediator::TargetGemBtnOnClick() {
    if (!haveGem || !targetItemPo) return;
    PropTip::Show(*targetItemPo);
}

void OrdinarySynthesisMediator::BuyGemBtnOnClick() {
    if (!haveGem || !nowGemCompose) return;
    // The body is a pair in fixed order, the item id and then the amount still lacking, which is 0
    // when enough is held.
    SendNotification(N::SHOW_GET_WAY_VIEW,
                     std::vector<std::int32_t>{nowGemCompose->GemItemId(), needBuyCount});
}

void OrdinarySynthesisMediator::BuyGemBtnOnClick2() {
    // The extra test keeps the cost item from being read on a recipe that has none.
    if (!haveGem || !nowGemCompose || !nowGemCompose->HasCostItem()) return;
    SendNotification(N::SHOW_GET_WAY_VIEW,
                     std::vector<std::int32_t>{nowGemCompose->CostItemId(), needBuyCount2});
}

void OrdinarySynthesisMediator::SynthesisBtnOnClick() {
    // With no room in the bag nothing is sent, and this handler adds no tip of its own.
    if (!itemProxy_ || !itemProxy_->canPutinBackpack()) return;
    if (!haveGem || !nowGemCompose || !MaterialVO1) return;
    // Compares the counts of the last RefreshChooseGem. They follow the bag because
    // UPDATE_PARCEL_ITEM refreshes them while the tab is visible.
    if (MaterialVO1->num < needCount1 || MaterialCount2 < needCount2) {
        PopTips::ShowPopTips(LocalizationText::GetText("MaterialNotEnough"));
        return;
    }
    GemAgreement agreement;
    // The request names the recipe alone; the materials are not listed in it.
    agreement.Agreement1 = nowGemCompose->id;
    host::UserLines::Say("gems: ordinary synthesis of recipe " + std::to_string(nowGemCompose->id));
    SendNotification(N::SEND_SYNTHESISGEM, agreement);
}
