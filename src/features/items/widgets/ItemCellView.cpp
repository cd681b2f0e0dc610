/*
 * Draws one item cell and routes its taps. BindParts looks the widgets up by name into handles;
 * the update methods then find the item's row, set frame and icon, and switch the count and the
 * marks, while EmptyItemCell and LockedCell put the cell into its other two states. The state, the
 * record, the row and the cell-locked flag together decide whether BtnOnClick opens the tip or
 * calls the owner's action. InstallSeams hands the same drawing to the role and shop screens as
 * callbacks.
 */
#include "features/items/widgets/ItemCellView.h"

#include <memory>
#include <stdexcept>

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "features/items/widgets/ItemTipModel.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipPointerEventHandler.h"
#include "features/shops/ShopsSeams.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIScale.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr const char* kIconAtlas = "SpriteSheet/icon";
constexpr std::int32_t kEquipment = 2;

// Gives null both when the child is absent and when it lacks the component, so a template may
// leave parts out and their handles stay empty.
template <class W>
W* ChildWidget(host::GameObject& root, const char* name) {
    host::GameObject* child = root.FindChild(name);
    return child ? child->GetComponent<W>() : nullptr;
}

// Without a role the clan is 0, and UpdateClan then marks every piece of equipment whose career is
// not 0.
std::int32_t PlayerClan() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().clan : 0;
}

}  // namespace

ItemCellView* ItemCellView::Create(ClickAction onClickAction, host::GameObject* parent) {
    const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(kTemplatePath);
    if (!made) {
        host::Log::Error("no item cell template");
        return nullptr;
    }
    host::GameObject& object = made->Instantiate(parent);
    host::Template::StripClone(object);
    ItemCellView& cell = object.GetOrAddComponent<ItemCellView>();
    // Every cell gives way a little under the finger; a screen that scales the cell itself
    // removes this component.
    object.GetOrAddComponent<UIScale>();
    // Binds the parts again but leaves Up and Piece alone; those two are looked up in Awake only.
    cell.UpdateObjRef();
    cell.onClickAction_ = std::move(onClickAction);
    return &cell;
}

void ItemCellView::InstallSeams() {
    RoleSeams& items = RoleSeams::Instance();
    // GetOrAddComponent lets a screen pass a plain object: the first draw turns it into a cell and
    // later draws reuse that component.
    items.updateItemCellView = [](host::GameObject& cell, std::int32_t itemId,
                                  std::optional<std::int32_t> count) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        if (!count) return view.UpdateItemCellView(itemId);
        // With a count the cell gets a record of its own. This path throws for an id without a
        // row, while the id-only call above draws an empty icon.
        ItemVO item;
        item.itemId = itemId;
        item.num = *count;
        view.UpdateItemCellView(item);
    };
    ShopsSeams::Instance().drawItemCell = [](host::GameObject& cell, const ItemVOPtr& item) {
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        if (item)
            view.UpdateItemCellView(item);
        else
            view.EmptyItemCell();
    };
    ShopsSeams::Instance().createItemCell = [](host::GameObject& parent, const ItemVOPtr& item,
                                               std::function<void()> onClick) -> host::GameObject* {
        ItemCellView* cell = ItemCellView::Create({}, &parent);
        if (!cell) return nullptr;
        // A null item leaves the new cell as its template made it, because the update returns at
        // once; drawItemCell empties the cell in that case.
        cell->UpdateItemCellView(item);
        // Comes after the update, which would show the mark for a record whose select flag is set.
        cell->UpdateSelect(false);
        // With no callback the action stays empty, and a tap opens the item tip instead.
        if (onClick)
            cell->SetOnClickAction(
                [onClick = std::move(onClick)](const ItemCellView::ClickTarget&) { onClick(); });
        return &cell->GetGameObject();
    };
    items.UpdateItemCellView2 = [](host::GameObject& cell, std::int32_t itemId, std::int32_t count,
                                   bool cellLock) {
        cell.GetOrAddComponent<ItemCellView>().UpdateItemCellView2(itemId, count, cellLock);
    };
}

void ItemCellView::Awake() {
    BindParts(true);
    if (!GetGameObject().GetComponent<PropTipPointerEventHandler>())
        GetGameObject().AddComponent<PropTipPointerEventHandler>();
    SetShown(Piece.Get(), false);
}

void ItemCellView::UpdateObjRef() {
    if (host::Button* button = GetGameObject().GetComponent<host::Button>())
        button->onClick.RemoveAllListeners();
    BindParts(false);
}

void ItemCellView::BindParts(bool withArrowAndPiece) {
    host::GameObject& root = GetGameObject();
    btnOnClick = root.GetComponent<host::Button>();
    host::Handle<ItemCellView> self{this};
    // The listener holds a handle rather than a bare pointer, so a click after the cell is gone
    // does nothing. It is assigned, not added, so binding again does not make one tap count twice.
    PointerClickListener::Get(root).onClick = [self](host::GameObject* clicked) {
        if (self) self->BtnOnClick(clicked);
    };
    txtItemCount = ChildWidget<host::Text>(root, "Count");
    Count1 = ChildWidget<host::Image>(root, "Count1");
    Count2 = ChildWidget<host::Image>(root, "Count2");
    Count3 = ChildWidget<host::Image>(root, "Count3");
    // The quality frame is the image of the root itself, not of a child.
    imgItemQuality = root.GetComponent<host::Image>();
    imgItemIcon = ChildWidget<host::Image>(root, "ItemIcon");
    imgMask = ChildWidget<host::Image>(root, "Mask");
    imgItemLock = ChildWidget<host::Image>(root, "ItemLock");
    imgCellLock = ChildWidget<host::Image>(root, "CellLock");
    imgSelect = ChildWidget<host::Image>(root, "Select");
    imgBind = ChildWidget<host::Image>(root, "Bind");
    if (withArrowAndPiece) {
        Up = root.FindChild("Up");
        Piece = root.FindChild("Piece");
    }
}

// Quality 3 loads "quality_icon_3". Quality 0 stands for empty and locked cells and for an id
// without a row; a sprite that fails to load leaves the frame blank.
void ItemCellView::SetQualityFrame(std::int32_t quality) {
    if (host::Image* frame = imgItemQuality.Get())
        frame->sprite = SpriteLoader::LoadSprite(kIconAtlas, "quality_icon_" + std::to_string(quality))
                            .value_or(host::Sprite{});
}

const NewItemPo* ItemCellView::DrawItem(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    itemCellState = ITEM_CELL;
    itemPo = row;
    SetQualityFrame(row ? row->quality : 0);
    if (host::Image* icon = imgItemIcon.Get()) {
        icon->sprite = row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
        // EmptyItemCell and LockedCell switch the icon off, so a reused cell has to switch it on
        // again.
        icon->GetGameObject().SetActive(true);
    }
    return row;
}

void ItemCellView::ShowPiece(const NewItemPo* row) {
    SetShown(Piece.Get(), row && row->subType == kPieceSubType);
}

void ItemCellView::ShowCount(bool shown, std::int32_t count) {
    // All three digit images are needed; a template with only one or two of them uses the text.
    const bool digits = Count1 && Count2 && Count3;
    if (!digits) {
        if (host::Text* text = txtItemCount.Get()) {
            text->text = std::to_string(count);
            text->GetGameObject().SetActive(shown);
        }
        return;
    }
    if (shown)
        setCount(count);
    else
        hiddenCount();
}

void ItemCellView::UpdateItemCellView(const ItemVO& record) {
    UpdateItemCellView(std::make_shared<ItemVO>(record));
}

void ItemCellView::UpdateItemCellView(const ItemVOPtr& handle) {
    if (!handle) return;
    const ItemVO& record = *handle;
    // The row is looked up before anything is drawn, because DrawItem accepts an id without a row
    // and would already have changed the cell when the exception is thrown.
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
    if (!row) throw std::runtime_error("Item.xml不存在ID " + std::to_string(record.itemId));
    DrawItem(record.itemId);
    itemVo = handle;
    // A stack of 5 shows its number; a single item shows none, and neither does equipment whatever
    // its number.
    ShowCount(record.num > 1 && row->type != kEquipment, record.num);
    SetShown(imgItemLock.Get(), record.locked == 1);
    SetShown(imgCellLock.Get(), false);
    SetShown(imgSelect.Get(), record.select);
    SetShown(imgBind.Get(), record.bind != 1);
    SetShown(imgMask.Get(), false);
    SetShown(Up.Get(), ItemTipModel::PowerUp(record));
    ShowPiece(row);
}

void ItemCellView::UpdateItemCellView(std::int32_t itemId) {
    const NewItemPo* row = DrawItem(itemId);
    ShowCount(false, 0);
    SetShown(imgItemLock.Get(), false);
    SetShown(imgCellLock.Get(), false);
    SetShown(imgSelect.Get(), false);
    SetShown(imgBind.Get(), false);
    ShowPiece(row);
}

void ItemCellView::UpdateItemCellView2(std::int32_t itemId, std::int32_t itemCount, bool cellLock) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    itemCellState = ITEM_CELL;
    itemPo = row;
    // A failure while loading the frame is logged and swallowed here, so the icon, count and marks
    // are still drawn.
    try {
        SetQualityFrame(row ? row->quality : 0);
    } catch (const std::exception& error) {
        host::Log::Warning(std::string("item cell frame: ") + error.what());
    }
    host::Image* icon = imgItemIcon.Get();
    // Without an icon part the method ends here, and count and marks stay as they were.
    if (!icon) return;
    icon->sprite = row ? row->GetItemIcon().value_or(host::Sprite{}) : host::Sprite{};
    icon->GetGameObject().SetActive(true);
    ShowCount(itemCount > 1 && !(row && row->type == kEquipment), itemCount);
    SetShown(imgItemLock.Get(), false);
    SetShown(imgCellLock.Get(), cellLock);
    SetShown(imgSelect.Get(), false);
    SetShown(imgBind.Get(), false);
    ShowPiece(row);
}

void ItemCellView::UpdateItemCellView3(std::int32_t itemId, std::int32_t itemCount) {
    const NewItemPo* row = DrawItem(itemId);
    ShowCount(itemCount > 1, itemCount);
    SetShown(imgItemLock.Get(), false);
    SetShown(imgCellLock.Get(), false);
    SetShown(imgSelect.Get(), false);
    SetShown(imgBind.Get(), false);
    ShowPiece(row);
}

void ItemCellView::hiddenCount() {
    SetShown(txtItemCount.Get(), false);
    SetShown(Count1.Get(), false);
    SetShown(Count2.Get(), false);
    SetShown(Count3.Get(), false);
}

void ItemCellView::setCount(std::int32_t count) {
    // Clears the previous number first: going from 120 to 7 sets only the first digit, and the old
    // 2 and 1 would otherwise remain beside it.
    hiddenCount();
    host::Image* digits[3] = {Count1.Get(), Count2.Get(), Count3.Get()};
    if (count >= 1 && count <= 999 && digits[0] && digits[1] && digits[2]) {
        std::int32_t rest = count;
        // Count1 takes the ones, Count2 the tens and Count3 the hundreds. 305 sets 5, 0 and 3; 40
        // sets 0 and 4, then stops with rest 0, so no leading zero appears. Numbers outside 1 to
        // 999 go to the text below.
        for (host::Image* digit : digits) {
            if (rest == 0) break;
            digit->sprite =
                SpriteLoader::LoadSprite(kIconAtlas, std::to_string(rest % 10)).value_or(host::Sprite{});
            digit->GetGameObject().SetActive(true);
            rest /= 10;
        }
        return;
    }
    if (host::Text* text = txtItemCount.Get()) {
        text->text = std::to_string(count);
        text->GetGameObject().SetActive(true);
    }
}

// Call this after UpdateItemCellView, which hides the mask and the cell lock that are shown here.
// It only adds the marks and never removes them; career 0 fits every clan.
void ItemCellView::UpdateClan(const ItemVO& itemvo) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemvo.itemId);
    if (!row || row->type != kEquipment) return;
    if (row->career == 0 || row->career == PlayerClan()) return;
    SetShown(imgMask.Get(), true);
    SetShown(imgCellLock.Get(), true);
}

void ItemCellView::UpdateSelect(bool select) { SetShown(imgSelect.Get(), select); }

// Also drops the owner's action and the cell-locked flag, so a tap on the emptied cell does
// nothing. An owner that wants taps on empty cells must set its action again afterwards.
void ItemCellView::EmptyItemCell() {
    itemCellState = EMPTY_ITEM_CELL;
    SetShown(imgItemIcon.Get(), false);
    SetShown(imgCellLock.Get(), false);
    SetShown(imgItemLock.Get(), false);
    SetShown(txtItemCount.Get(), false);
    SetShown(imgMask.Get(), false);
    SetShown(Up.Get(), false);
    SetShown(Count1.Get(), false);
    SetShown(Count2.Get(), false);
    SetShown(Count3.Get(), false);
    SetShown(imgSelect.Get(), false);
    SetShown(imgBind.Get(), false);
    SetShown(Piece.Get(), false);
    SetQualityFrame(0);
    itemVo.reset();
    cellLocked_ = false;
    onClickAction_ = nullptr;
}

// Unlike EmptyItemCell this keeps the owner's action and leaves cellLocked_ as it is; only when
// that flag is set does a tap hand over the cell itself.
void ItemCellView::LockedCell() {
    itemCellState = LOCKED_ITEM_CELL;
    SetShown(imgItemIcon.Get(), false);
    SetShown(imgItemLock.Get(), false);
    SetShown(txtItemCount.Get(), false);
    SetShown(Up.Get(), false);
    SetShown(Count1.Get(), false);
    SetShown(Count2.Get(), false);
    SetShown(Count3.Get(), false);
    SetShown(imgSelect.Get(), false);
    SetShown(imgBind.Get(), false);
    SetShown(imgMask.Get(), false);
    SetShown(Piece.Get(), false);
    SetShown(imgCellLock.Get(), true);
    itemVo.reset();
    SetQualityFrame(0);
}

void ItemCellView::doFade(float endValue, float duration) {
    // Only frame and icon fade, each in its own tween that starts from the image's current alpha.
    // The tweens hold handles, since an image may be destroyed before its fade ends.
    for (host::Image* image : {imgItemQuality.Get(), imgItemIcon.Get()}) {
        if (!image) continue;
        host::Handle<host::Image> target{image};
        host::TweenManager::Instance().Start(
            host::Tweens::Fade([target] { return target ? target->color.a : 0.0f; },
                               [target](float value) {
                                   if (target) target->color.a = value;
                               },
                               endValue, duration, target));
    }
}

void ItemCellView::BtnOnClick(host::GameObject*) {
    // The tip is the default for a drawn item; setting an owner action replaces it.
    if (!onClickAction_ && itemCellState == ITEM_CELL) ShowTip();
    // The action is copied because the owner may replace it or empty this cell while it runs,
    // which would destroy the function being executed.
    const ClickAction action = onClickAction_;
    if (cellLocked_) {
        if (action) action(this);
        return;
    }
    if (!action) return;
    // The record wins over the row, since it carries the data of the owned item.
    if (itemVo)
        action(itemVo);
    else if (itemPo)
        action(itemPo);
}

void ItemCellView::ShowTip() {
    if (itemVo)
        PropTip::Show(*itemVo, nullptr, nullptr);
    else if (itemPo)
        PropTip::Show(*itemPo, nullptr, nullptr);
    // Runs after every ShowTip call, even when there was neither a record nor a row to show.
    if (onClickAction2_) onClickAction2_();
}

void ItemCellView::OnPointerDown(host::PointerEventData&) {
    host::Image* icon = imgItemIcon.Get();
    // The press subtracts 0.2 from each axis, so a scale of 1 becomes 0.8 until OnPointerUp
    // restores defaultCellScale. A blank icon is left alone.
    if (icon && !icon->sprite.IsNone())
        icon->GetGameObject().GetTransform().SetLocalScale(defaultCellScale - glm::vec3(0.2f));
}

void ItemCellView::OnPointerUp(host::PointerEventData&) {
    host::Image* icon = imgItemIcon.Get();
    if (icon && !icon->sprite.IsNone()) icon->GetGameObject().GetTransform().SetLocalScale(defaultCellScale);
}
