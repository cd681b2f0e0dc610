/*
 * Runs the choose-affix popup from opening to confirmation. The open notification loads the view
 * once, and Arrived then binds the listeners and builds one button per suit; later openings reuse
 * all of this. Control runs down a chain: a rank tab calls ChooseType, which shows that rank's
 * suits and calls ChooseSuit, which fills the seal and affix rows and selects the first affix. The
 * members vo, affixId, soulIndiaId and SoulIndia hold the current choice, and confirming sends the
 * affix and the seal item on.
 */
#include "features/soulstone/affix/ChooseAffixMediator.h"

#include <any>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/soulstone/SoulStonePopupPlace.h"
#include "features/soulstone/SoulStoneViews.h"
#include "features/soulstone/affix/AffixBtn.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;

// Children without the component are skipped, and a null parent gives an empty list.
template <class Cell>
std::vector<Cell*> RowsUnder(host::GameObject* parent) {
    std::vector<Cell*> rows;
    if (!parent) return rows;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        if (Cell* cell = parent->GetChild(i).GetComponent<Cell>()) rows.push_back(cell);
    return rows;
}

template <class Cell>
Cell* MakeRow(host::GameObject* templ, host::GameObject* parent) {
    if (!templ || !parent) return nullptr;
    host::GameObject& made = host::GameObject::Instantiate(*templ, parent);
    // The templates are hidden by CreateUI and a copy starts with the same state, so it has to be
    // switched on.
    made.SetActive(true);
    return &made.GetOrAddComponent<Cell>();
}

}  // namespace

ChooseAffixMediator::ChooseAffixMediator()
    : TableMediator(NAME), self_(std::make_shared<ChooseAffixMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        itemProxy = facade->RetrieveProxy<ItemProxy>();
        soulStoneProxy = facade->RetrieveProxy<SoulStoneProxy>();
    }
    DataModelManager::RegisterDataModel(this);
    // The screen and the cells its templates name have to be known before OnOpen can load the
    // view.
    RegisterSoulStoneViews();
}

// The handlers and the screen load are given self_ instead of a plain pointer. Setting its content
// to null tells them that the mediator is gone.
ChooseAffixMediator::~ChooseAffixMediator() {
    *self_ = nullptr;
    DataModelManager::UnregisterDataModel(this);
}

host::InterestTable<ChooseAffixMediator> ChooseAffixMediator::Interests() {
    return {{N::OPEN_SOULSTONE_CHOOSEAFFIX, &ChooseAffixMediator::OnOpen}};
}

// Clears the chosen affix and its suit record. The view and the suit buttons stay, because only
// the first arrival builds them, and Init makes a fresh choice at the next opening.
void ChooseAffixMediator::Reset() {
    vo = SoulStoneSuitAffixVO{};
    affixId = 0;
}

void ChooseAffixMediator::OnOpen() {
    if (ChooseAffixView* view = View()) {
        view->GetGameObject().SetActive(true);
        Init();
        return;
    }
    // Any view is taken, so that a wrong one is logged.
    OpenScreenFor<BaseUIView>(self_, ChooseAffixView::PATH_SOULSTONE_CHOOSEAFFIX_VIEW,
                              {CanvasLayerOption::Game, false, false, false}, &ChooseAffixMediator::Arrived);
}

void ChooseAffixMediator::Arrived(BaseUIView& loaded) {
    // The setup runs for the first view only. CreateUI empties SuitList without destroying the
    // button objects, so a second run would leave a double set in the popup.
    if (!View()) {
        auto* view = dynamic_cast<ChooseAffixView*>(&loaded);
        if (!view) {
            host::Log::Error("soulstone: the choose-affix screen is not one");
            return;
        }
        view_ = view;
        // The widget pointers are null until this call, and both steps below read them.
        view->DeclareWidgets();
        BindListeners();
        CreateUI();
    }
    ChooseAffixView* view = View();
    // The popup stands over the soul-stone window's tabs.
    SoulStonePopupPlace::Under(*view);
    // Init has to follow CreateUI, since switching on the first tab leads to ChooseType, which
    // searches SuitList.
    Init();
}

void ChooseAffixMediator::BindListeners() {
    ChooseAffixView* view = View();
    BindButton(view->CloseBtn, self_, &ChooseAffixMediator::CloseView);
    BindButton(view->GetSoulIndiaBtn, self_, &ChooseAffixMediator::GetSoulIndiaBtnOnClick);
    BindButton(view->ConfirmBtn, self_, &ChooseAffixMediator::ConfirmBtnOnClick);
    const auto toggles = view->ToggleList();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        host::Toggle* toggle = toggles[i];
        if (!toggle) continue;
        if (view->ToggleGroup) view->ToggleGroup->Register(*toggle);
        toggle->onValueChanged.RemoveAllListeners();
        // Tabs count from 0 and ranks from 1, so Toggle3 at index 2 chooses rank 3.
        const auto rank = static_cast<std::int32_t>(i) + 1;
        toggle->onValueChanged.AddListener([this, rank](bool on) {
            // Moving from one tab to another also reports the old one going off, and that report
            // is ignored.
            if (on) ChooseType(rank);
        });
    }
    // Emptying the seal's cell drops a tap action; its own tap shows the tip of the item it shows.
    if (view->SoulIndiaBtn) view->SoulIndiaBtn->GetOrAddComponent<ItemCellView>();
}

void ChooseAffixMediator::CreateUI() {
    ChooseAffixView* view = View();
    if (!soulStoneProxy) return;
    // These two objects are only patterns to copy, so they are hidden and just the copies show.
    if (view->SuitSquareBtn) view->SuitSquareBtn->SetActive(false);
    if (view->AffixBtn) view->AffixBtn->SetActive(false);
    SuitList.clear();
    for (std::int32_t suitId : soulStoneProxy->SuitOrder()) {
        const auto& rows = soulStoneProxy->SoulStoneSuitDic()[suitId];
        // A suit without rows gets no button, because the suit id is taken from its first row
        // below.
        if (rows.empty()) continue;
        SuitSquareBtn* button = MakeRow<SuitSquareBtn>(view->SuitSquareBtn, view->TopTransformParent);
        if (!button) return;
        button->SuitBtnCallBack = [this](std::int32_t suit) { ChooseSuit(suit); };
        button->UpdateSuitBtn(soulStoneProxy->getSoulStoneSuitVOBySuitId(rows.front()->suitid));
        // Each button starts hidden, and ChooseType shows those of the chosen rank.
        button->GetGameObject().SetActive(false);
        SuitList.push_back(button);
    }
}

void ChooseAffixMediator::Init() {
    ChooseAffixView* view = View();
    if (!view) return;
    // All tabs are switched off first so that switching on Toggle1 is a real change, even if it
    // was on when the popup closed. That change is what starts the chain of rank, suit and affix.
    if (view->ToggleGroup) view->ToggleGroup->SetAllTogglesOff();
    for (host::Toggle* toggle : view->ToggleList())
        if (toggle && toggle->IsOn()) toggle->SetIsOn(false);
    if (host::Toggle* first = view->Toggle1) first->SetIsOn(true);
}

void ChooseAffixMediator::ChooseType(std::int32_t rank) {
    SuitSquareBtn* first = nullptr;
    for (SuitSquareBtn* button : SuitList) {
        const bool ofRank = button->Rank == rank;
        button->GetGameObject().SetActive(ofRank);
        // The first button of the rank, in the model's suit order, becomes the chosen suit.
        if (ofRank && !first) first = button;
    }
    if (first) ChooseSuit(first->SuitId);
}

void ChooseAffixMediator::ChooseSuit(std::int32_t suit) {
    for (SuitSquareBtn* button : SuitList) button->UpdateSelect(button->SuitId == suit);
    UpdateSelectSuitUI(suit);
}

void ChooseAffixMediator::UpdateSelectSuitUI(std::int32_t suit) {
    ChooseAffixView* view = View();
    if (!view || !soulStoneProxy) return;
    const auto& parts = soulStoneProxy->getSoulStoneSuitPartsListBySuitId(suit);
    // The first part's seal item stands for the whole suit. A suit without parts gives id 0.
    soulIndiaId = parts.empty() ? 0 : parts.front()->sealItemId;
    // A null SoulIndia means that no seal is held. It decides the get-seal button and the colour
    // of the count below, and it blocks ConfirmBtnOnClick.
    SoulIndia = itemProxy ? itemProxy->GetItemById(soulIndiaId) : nullptr;
    if (view->SoulIndiaBtn) {
        ItemCellView& cell = view->SoulIndiaBtn->GetOrAddComponent<ItemCellView>();
        cell.EmptyItemCell();
        cell.UpdateItemCellView(soulIndiaId);
    }
    if (view->GetSoulIndiaBtn) view->GetSoulIndiaBtn->GetGameObject().SetActive(!SoulIndia);
    const NewItemPo* seal = StaticDataManager::Instance().GetStaticData<NewItemPo>(soulIndiaId);
    if (view->SoulIndiaName) view->SoulIndiaName->text = seal ? seal->name : "";
    if (view->Info) view->Info->text = seal ? seal->descrip : "";
    const std::int32_t held = itemProxy ? itemProxy->GetParcelItemNumByID(soulIndiaId) : 0;
    // With a seal held only the count shows. Without one the count is red and followed by the
    // need, as in "0/1".
    if (view->SoulIndiaNum)
        view->SoulIndiaNum->SetMarkup(
            host::Markup::Own(SoulIndia ? "<color=#17334b>" + std::to_string(held) + "</color>"
                                        : "<color=#ca0f31>" + std::to_string(held) + "</color>/1"));

    vo = soulStoneProxy->getSoulStoneSuitVOBySuitId(suit);
    // Rows are reused between suits. Going from five affixes to three hides all five, refills the
    // first three and leaves two hidden; going back to five builds none. New rows are made only
    // when a suit has more affixes than any shown before.
    std::vector<AffixBtn*> rows = AffixRows();
    for (AffixBtn* row : rows) row->GetGameObject().SetActive(false);
    while (rows.size() < vo.SuitAffixList.size()) {
        AffixBtn* row = MakeRow<AffixBtn>(view->AffixBtn, view->BottomTransformParent);
        if (!row) return;
        row->AffixBtnCallBack = [this](std::int32_t affix) { AffixBtnOnClick(affix); };
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < vo.SuitAffixList.size(); ++i) {
        rows[i]->UpdateAffixBtnBtn(vo.SuitAffixList[i]);
        rows[i]->GetGameObject().SetActive(true);
    }
    // The first affix is preselected, so affixId belongs to the suit now shown.
    if (!vo.SuitAffixList.empty()) AffixBtnOnClick(vo.SuitAffixList.front().Id);
}

std::vector<AffixBtn*> ChooseAffixMediator::AffixRows() const {
    ChooseAffixView* view = View();
    return RowsUnder<AffixBtn>(view ? view->BottomTransformParent : nullptr);
}

void ChooseAffixMediator::AffixBtnOnClick(std::int32_t affix) {
    affixId = affix;
    const std::vector<AffixBtn*> rows = AffixRows();
    // Rows past the suit's affix count are hidden leftovers that still carry an old affix id, so
    // the loop stops before them.
    for (std::size_t i = 0; i < rows.size() && i < vo.SuitAffixList.size(); ++i)
        rows[i]->UpdateSelect(rows[i]->AffixId == affix);
}

void ChooseAffixMediator::ConfirmBtnOnClick() {
    // Without a held seal the click does nothing and the popup stays open.
    if (!SoulIndia) return;
    host::UserLines::Say("soulstone: affix " + std::to_string(affixId) + " is chosen with seal item " +
                         std::to_string(soulIndiaId));
    // The receiver has to unpack by position and exact type: first the affix id as std::int32_t,
    // then the seal as ItemVOPtr. Changing either type here makes an any_cast to the old one fail.
    SendNotification(N::CHOOSE_SOULINDIA, std::vector<std::any>{affixId, SoulIndia});
    CloseView();
}

void ChooseAffixMediator::GetSoulIndiaBtnOnClick() {
    SendNotification(N::SHOW_GET_WAY_VIEW, std::vector<std::int32_t>{soulIndiaId, 1});
}

void ChooseAffixMediator::CloseView() {
    // The view is hidden, not destroyed, so OnOpen can show it again without loading.
    if (ChooseAffixView* view = View()) view->GetGameObject().SetActive(false);
}
