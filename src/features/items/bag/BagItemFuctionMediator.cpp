/*
 * Runs the compose window, where recipes are listed by type on the left and the chosen recipe's
 * product, materials and money cost are drawn on the right. The opening notification shows the
 * view, and BindData rebuilds the list from the compose proxy and opens the first type. A row's
 * click, a finished compose and a change of items all go through onsubToggleLeft, which stores the
 * choice and has setRightViewData redraw the costs from current counts. The choice lives in
 * choosePO and lastClickObj, the folding state in hasOpen and lastClickType. Callbacks reach the
 * mediator through self_, so they may outlive it.
 */
#include "features/items/bag/BagItemFuctionMediator.h"

#include <exception>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/items/bag/BagItemFuctionView.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/bag/BagViews.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/PropTip.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/util/Util_ZAD.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"
#include "ui/widget/TabWindow.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

using N = NotificationConstant;

namespace {

const NewItemPo* ItemRow(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<NewItemPo>(id);
}

// Leaves the picture as it was when the image is null or the sprite cannot be loaded.
void SetSprite(host::Image* image, const std::string& atlas, const std::string& name) {
    if (!image) return;
    if (const std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(atlas, name))
        image->sprite = *sprite;
}

// Null both when the child is missing and when it lacks the component, so callers test one
// pointer.
template <class W>
W* Part(host::GameObject& object, const char* name) {
    host::GameObject* child = object.FindChild(name);
    return child ? child->GetComponent<W>() : nullptr;
}

void DestroyChildren(host::GameObject& parent) {
    while (parent.ChildCount() > 0) {
        host::GameObject& child = parent.GetChild(parent.ChildCount() - 1);
        // Detaching lowers ChildCount at once, so the loop ends whether or not Destroy removes the
        // object immediately. It also keeps old children from being counted beside the new ones
        // that callers add straight afterwards.
        child.SetParent(nullptr, false);
        host::Engine::Destroy(child);
    }
}

// Alpha 1 marks the chosen row and 0 clears the mark; the background object itself stays active. A
// null row is accepted because the last chosen row may be gone or may never have been set.
void SetBackground(host::GameObject* row, float alpha) {
    if (!row) return;
    if (auto* background = Part<host::Image>(*row, "Background")) background->color = {1, 1, 1, alpha};
}

// A y scale of -1 flips the arrow upside down for a folded type, and 1 stands it upright for the
// open one.
void SetMarkScale(host::GameObject* button, float y) {
    if (!button) return;
    if (host::GameObject* mark = button->FindChild("mark")) mark->GetTransform().SetLocalScale({1, y, 1});
}

// The product's display name in the colour of its quality; empty for an item without a row.
std::string ProductName(std::int32_t itemId) {
    const NewItemPo* row = ItemRow(itemId);
    return row ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, nullptr), row->quality) : "";
}

// Counts as 0 while no point model exists, so a recipe with a positive money cost then reads as
// unaffordable.
std::int32_t Copper() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(BagItemFuctionMediator::kCopper) : 0;
}

// The amount of a "currency|amount" money cost; none for an empty or blank one.
std::optional<std::string> MoneyAmount(const std::string& costMoney) {
    // "1|500" gives "500". Text without a bar gives an empty string, which still counts as a cost
    // being present, unlike the blank case; callers read an amount that does not parse as 0.
    const std::size_t first = costMoney.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const std::size_t bar = costMoney.find('|');
    return bar == std::string::npos ? std::string() : costMoney.substr(bar + 1);
}

}  // namespace

// self_ is a shared cell holding this mediator's address. Callbacks keep weak references to the
// cell instead of a bare this pointer.
BagItemFuctionMediator::BagItemFuctionMediator()
    : TableMediator(NAME), self_(std::make_shared<BagItemFuctionMediator*>(this)) {
    RegisterBagViews();
}

// Emptying the cell covers a callback that has already locked it: it finds null inside. Once the
// cell is released, lock() itself fails. That is why callbacks test both.
BagItemFuctionMediator::~BagItemFuctionMediator() { *self_ = nullptr; }

host::InterestTable<BagItemFuctionMediator> BagItemFuctionMediator::Interests() {
    using M = BagItemFuctionMediator;
    return {
        {N::OPEN_ITEM_COMPOSE_VIEW, &M::OnOpen},
        {N::COMPOSE_VIEW_UPDATE, &M::OnComposeSuccess},
        {N::GET_ITEM_ZAD, &M::OnItemsChanged},
    };
}

// Loads the success effect in the background and keeps one inactive copy in composeEffect for
// OnComposeSuccess. If the load or the parse fails, composeEffect stays null and the compose flow
// goes on without that copy.
void BagItemFuctionMediator::loadEffect() {
    std::weak_ptr<BagItemFuctionMediator*> self = self_;
    ResourcesMgr::getInstance().loadTemplateAsync(kEffectFolder, AssetType::Prefab, kEffectName,
                                                  ResourcesMgr::EFFECT_BUNDLE_NAME_SUFFIX,
                                                  [self](AssetObject loaded) {
                                                      const auto alive = self.lock();
                                                      if (!loaded || !alive || !*alive) return;
                                                      std::shared_ptr<const host::Template> effect;
                                                      try {
                                                          effect = host::Template::Parse(loaded->text);
                                                      } catch (const std::exception&) {
                                                          return;
                                                      }
                                                      // The copy has no parent, so closing or rebuilding
                                                      // the window does not remove it; OnOpen destroys it
                                                      // before asking for another.
                                                      host::GameObject& made = effect->Instantiate(nullptr);
                                                      made.SetActive(false);
                                                      (*alive)->composeEffect = &made;
                                                  });
}

void BagItemFuctionMediator::OnOpen() {
    // The last opening's copy goes before the new one is asked for, which may arrive at once.
    if (host::GameObject* old = composeEffect.Get()) host::Engine::Destroy(*old);
    composeEffect = nullptr;
    loadEffect();
    proxy = host::Registered<BagItemFuctionViewProxy>();
    itemproxy = host::Registered<ItemProxy>();
    auto* view = dynamic_cast<BagItemFuctionView*>(
        UIManager::ShowUI(assetPath, CanvasLayerOption::Game, true, true, false));
    // Without the compose proxy there is nothing to list, so the opening stops here. A missing
    // item proxy is tolerated: owned counts then read as 0 and onCompose sends nothing.
    if (!view || !proxy) return;
    view_ = view;
    view->DeclareWidgets();
    // The tab bar is built once per view; a view that already has one keeps it on later openings.
    if (!view->cwd) {
        view->cwd =
            TabWindow::PictureTabs("SpriteSheet/compose_item", {"tab_compose_normal"},
                                   {"tab_compose_selected"}, [](host::GameObject*, std::int32_t, bool) {});
        TabWindow::PlaceBar(view->cwd, &view->tabMenu->GetGameObject());
        view->GO_Effect->GetGameObject().SetActive(false);
    }
    CommonWidget::SetSelectedByIndex(view->cwd.get(), 0, true);

    std::weak_ptr<BagItemFuctionMediator*> self = self_;
    BindClick(view->closeBtn, self, &BagItemFuctionMediator::Close);
    BindClick(view->composeBtn, self, &BagItemFuctionMediator::onCompose);
    BindClick(view->targetIcon, self, &BagItemFuctionMediator::onTargetClick);
    // The toggle can outlive one opening, so the earlier listener is dropped first; otherwise each
    // reopening would add another call of checkFullCondition per change.
    view->showFull->onValueChanged.RemoveAllListeners();
    view->showFull->onValueChanged.AddListener([self](bool on) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->checkFullCondition(on);
    });
    BindData();
    NotifyFacade(N::START_DO_NOVICE, kNoviceOpened);
}

// Puts the window back to its starting state and rebuilds both levels of the left list: a button
// for each type, followed by its recipe rows. Rows and buttons are kept by id, so that folding and
// filtering can switch them on and off without building them again.
void BagItemFuctionMediator::BindData() {
    BagItemFuctionView* view = View();
    if (!view || !proxy) return;
    showFullCond = false;
    // lastClickType survives from the previous opening. Clearing hasOpen is what makes the first
    // setOpenTabType below open its type rather than fold it when both happen to be the same.
    hasOpen = false;
    // Set silently, because a notification would run checkFullCondition while the old rows are
    // being torn down.
    view->showFull->SetIsOnWithoutNotify(false);
    DestroyChildren(view->leftTabRoot->GetGameObject());
    DestroyChildren(view->rightDownRoot->GetGameObject());
    typeBtn.Clear();
    tabDicObj.Clear();
    choosePO = nullptr;
    lastClickObj = nullptr;
    targetItemId = 0;

    view->money->GetGameObject().SetActive(false);
    view->targetName->text = "无";
    view->composeBtn->GetGameObject().SetActive(false);

    host::GameObject& left = view->leftTabRoot->GetGameObject();
    view->tabLevel1->GetGameObject().SetActive(true);
    view->tabLevel2->GetGameObject().SetActive(true);
    std::weak_ptr<BagItemFuctionMediator*> self = self_;
    std::string types;
    for (const auto& [type, recipes] : proxy->getRefrenceMap()) {
        host::GameObject& button = BagItemFuctionView::MakeTypeButton(left);
        const std::string name = proxy->getNameByType(type);
        if (auto* label = Part<host::Text>(button, "Label")) label->text = name;
        types += (types.empty() ? "" : ", ") + name;
        // The click handler needs its own copy of the type, since it runs long after this loop has
        // ended.
        const std::int32_t clicked = type;
        BindClick(button.GetComponent<host::Button>(), self,
                  [clicked](BagItemFuctionMediator& m) { m.setOpenTabType(clicked); });
        button.GetTransform().SetLocalPosition(glm::vec3(0));
        button.GetTransform().SetLocalScale(glm::vec3(1));
        typeBtn.TryAdd(type, &button);
        auto& rows = *tabDicObj.TryAdd(type, {}).first;
        for (const auto& [id, recipe] : recipes) {
            host::GameObject& row = BagItemFuctionView::MakeRecipeRow(left);
            const NewItemPo* product = ItemRow(recipe->makeItem);
            if (auto* label = Part<host::Text>(row, "Label")) label->text = ProductName(recipe->makeItem);
            if (product) {
                SetSprite(Part<host::Image>(row, "Image"), "SpriteSheet/icon", product->icon);
                SetSprite(Part<host::Image>(row, "quality"), "SpriteSheet/common_ui",
                          "quality_icon_" + std::to_string(product->quality));
            }
            const ComposePo* chosen = recipe;
            // The handle yields null once the row is destroyed, so a late click cannot touch a
            // dead object. The recipe is held as a plain pointer, so the proxy's records must
            // outlive these rows.
            host::Handle<host::GameObject> handle(&row);
            BindClick(row.GetComponent<host::Button>(), self, [handle, chosen](BagItemFuctionMediator& m) {
                m.onsubToggleLeft(handle.Get(), chosen);
            });
            rows.TryAdd(id, handle);
        }
    }
    view->tabLevel1->GetGameObject().SetActive(false);
    view->tabLevel2->GetGameObject().SetActive(false);
    host::UserLines::Say("compose: material " + std::to_string(proxy->materialId) + ", recipe types [" +
                         types + "]");
    // Opening the first type may also choose a recipe, if one of its rows uses the proxy's
    // material. If none does, the target name stays at the placeholder set above, and the next
    // line logs it.
    if (!typeBtn.empty()) setOpenTabType(typeBtn.begin()->first);
    if (!choosePO) host::UserLines::Say("compose: " + view->targetName->text);
}

// Works as an accordion: everything is folded first, then the clicked type is opened unless it was
// the open one. With type 1 open, a click on 2 hides 1's rows and shows 2's; a second click on 2
// finds hasOpen true and lastClickType 2, so it clears hasOpen and returns with all rows hidden; a
// third click opens 2 again. Folding leaves choosePO alone, so the right side keeps its recipe.
void BagItemFuctionMediator::setOpenTabType(std::int32_t type) {
    BagItemFuctionView* view = View();
    if (!view) return;
    selectCurrentType = type;
    for (auto& [id, rows] : tabDicObj)
        for (auto& [recipe, row] : rows)
            if (host::GameObject* object = row.Get()) {
                SetBackground(object, 0);
                object->SetActive(false);
            }
    for (auto& [id, button] : typeBtn) SetMarkScale(button.Get(), -1);
    const auto* rows = tabDicObj.Find(type);
    if (!rows || rows->empty()) return;
    view->composeBtn->GetGameObject().SetActive(true);
    if (type == lastClickType && hasOpen) {
        hasOpen = false;
        return;
    }
    showRowsOfType(true);
    hasOpen = true;
    if (auto* button = typeBtn.Find(type)) SetMarkScale(button->Get(), 1);
    lastClickType = type;
}

// Shows the rows of the current type that pass the "can be made" filter. The choose flag is true
// when a type is opened and false when the filter is toggled, so that toggling never changes the
// player's selection.
void BagItemFuctionMediator::showRowsOfType(bool choose) {
    const auto* rows = tabDicObj.Find(selectCurrentType);
    if (!rows || !proxy) return;
    const std::string material = std::to_string(proxy->materialId);
    for (const auto& [id, row] : *rows) {
        const ComposePo* recipe = proxy->getComposePoById(id);
        host::GameObject* object = row.Get();
        if (!recipe || !object) continue;
        const bool shown = !showFullCond || checkTargetIsFull(*recipe);
        object->SetActive(shown);
        // Each shown recipe that uses the material is chosen in turn: the last one stays.
        if (choose && shown && BagItemFuctionViewProxy::CostsItem(*recipe, material))
            onsubToggleLeft(object, recipe);
    }
}

// Also used to refresh the current choice by passing lastClickObj back in. The old row is cleared
// before the new one is marked; in the reverse order a refresh of the same row would end unmarked.
void BagItemFuctionMediator::onsubToggleLeft(host::GameObject* row, const ComposePo* recipe) {
    if (!recipe) return;
    SetBackground(lastClickObj.Get(), 0);
    SetBackground(row, 1);
    lastClickObj = row;
    choosePO = recipe;
    targetItemId = recipe->id;
    setRightViewData();
}

// Redraws the product, one cell per material and the money line from choosePO. Cells are thrown
// away and made anew each time, so a cell that was short of material loses its "add" mark and its
// click once enough is owned.
void BagItemFuctionMediator::setRightViewData() {
    BagItemFuctionView* view = View();
    if (!view || !choosePO) return;
    const NewItemPo* product = ItemRow(choosePO->makeItem);
    view->targetName->text = ProductName(choosePO->makeItem);
    if (product) {
        SetSprite(view->targetIcon, "SpriteSheet/icon", product->icon);
        SetSprite(view->targetQuality, "SpriteSheet/common_ui",
                  "quality_icon_" + std::to_string(product->quality));
    }
    host::GameObject& down = view->rightDownRoot->GetGameObject();
    DestroyChildren(down);
    const std::vector<ComposeCost> costs = BagItemFuctionViewProxy::Costs(*choosePO);
    std::weak_ptr<BagItemFuctionMediator*> self = self_;
    std::string line =
        "compose: " + (product ? product->name : std::to_string(choosePO->makeItem)) + " needs";
    for (const ComposeCost& cost : costs) {
        host::GameObject& cell = BagItemFuctionView::MakeCostCell(down);
        if (const NewItemPo* material = ItemRow(cost.itemId)) {
            SetSprite(Part<host::Image>(cell, "icon"), "SpriteSheet/icon", material->icon);
            SetSprite(Part<host::Image>(cell, "quality"), "SpriteSheet/common_ui",
                      "quality_icon_" + std::to_string(material->quality));
        }
        const std::int32_t owned = itemproxy ? itemproxy->GetParcelItemNumByID(cost.itemId) : 0;
        // Owning 3 of 5 gives a red 3 followed by "/5", the "add" mark and a click that opens the
        // ways to get the item. Owning 5 of 5 gives plain text and no click.
        const bool shortOf = owned < cost.count;
        const std::string ownedText =
            shortOf ? "<color=#FF0000>" + std::to_string(owned) + "</color>" : std::to_string(owned);
        if (auto* text = Part<host::Text>(cell, "Text"))
            text->text = ownedText + "/" + std::to_string(cost.count);
        if (host::GameObject* add = cell.FindChild("add")) add->SetActive(shortOf);
        const std::int32_t materialId = cost.itemId;
        if (shortOf)
            PointerClickListener::Bind(host::Handle<host::Button>(cell.GetComponent<host::Button>()), nullptr,
                                       [materialId] { Util_ZAD::SHOW_GET_WAY_VIEW(materialId, 1); });
        line += " " + cost.idText + " " + std::to_string(owned) + "/" + std::to_string(cost.count);
    }
    const float n = static_cast<float>(costs.size());
    // Each further material moves the row 50 to the left: one cost puts x at 0, two at -50, three
    // at -100.
    down.GetTransform().SetLocalPosition({50 - 50 * n, 15, 0});
    view->costItem->GetGameObject().SetActive(false);
    if (const std::optional<std::string> amount = MoneyAmount(choosePO->costMoney)) {
        view->money->GetGameObject().SetActive(true);
        view->money->SetMarkup(host::Markup::Own(
            Copper() < StringUtil::TryParseInt(*amount).value_or(0) ? "<color=#ff0000>" + *amount + "</color>" : *amount));
        line += ", money " + *amount;
    } else {
        view->money->GetGameObject().SetActive(false);
    }
    host::UserLines::Say(line);
}

// True when the bag holds enough for each material cost and the copper covers the money cost. With
// all materials present, a cost of "1|300" and 250 copper give false; a recipe without a money
// cost depends on its materials alone.
bool BagItemFuctionMediator::checkTargetIsFull(const ComposePo& recipe) const {
    for (const ComposeCost& cost : BagItemFuctionViewProxy::Costs(recipe))
        if (!itemproxy || itemproxy->GetParcelItemNumByID(cost.itemId) < cost.count) return false;
    if (const std::optional<std::string> amount = MoneyAmount(recipe.costMoney))
        return Copper() >= StringUtil::TryParseInt(*amount).value_or(0);
    return true;
}

void BagItemFuctionMediator::checkFullCondition(bool on) {
    showFullCond = on;
    // With all types folded the new setting is just stored; it takes effect when a type is next
    // opened.
    if (hasOpen) showRowsOfType(false);
}

// Sends the request and leaves the display alone; the counts are redrawn when OnComposeSuccess or
// OnItemsChanged is notified. Nothing is sent without a chosen recipe or when the item model
// reports that the bag cannot take more.
void BagItemFuctionMediator::onCompose() {
    if (!choosePO || !proxy || !itemproxy || !itemproxy->canPutinBackpack()) return;
    host::UserLines::Say("compose: compose request for recipe " + std::to_string(choosePO->id));
    proxy->Compose(choosePO->id);
    NotifyFacade(N::START_DO_NOVICE, kNoviceComposed);
}

void BagItemFuctionMediator::onTargetClick() {
    if (!choosePO) return;
    if (const NewItemPo* product = ItemRow(choosePO->makeItem)) PropTip::Show(*product);
}

void BagItemFuctionMediator::OnComposeSuccess() {
    BagItemFuctionView* view = View();
    if (!view) return;
    if (host::GameObject* effect = composeEffect.Get()) {
        // The copy may still be active from the previous compose, and activating it again would
        // then change nothing. Switching it off first gives each success a fresh activation.
        effect->SetActive(false);
        effect->SetActive(true);
        effect->GetTransform().SetPosition(view->targetIcon->GetGameObject().GetTransform().Position());
    }
    host::GameObject& holder = view->GO_Effect->GetGameObject();
    holder.SetActive(true);
    if (EffectController* effects = EffectController::instance())
        effects->playEffect(kEffectFolder, kEffectName, &holder, glm::vec3(0), true, 1);
    host::UserLines::Say(std::string("compose: success, effect ") + kEffectName);
    // Choosing the same recipe again redraws its owned counts and money after the compose.
    if (choosePO) onsubToggleLeft(lastClickObj.Get(), choosePO);
}

// Keeps the shown counts current when items change while a recipe is chosen; without a view or a
// choice there is nothing to redraw.
void BagItemFuctionMediator::OnItemsChanged() {
    if (View() && choosePO) onsubToggleLeft(lastClickObj.Get(), choosePO);
}

// The choice and the folding state are not cleared here; BindData resets them on the next opening.
void BagItemFuctionMediator::Close() {
    NotifyFacade(N::START_DO_NOVICE, kNoviceClosed);
    UIManager::HideUI(BagItemFuctionView::kAssetName, true, true);
}
