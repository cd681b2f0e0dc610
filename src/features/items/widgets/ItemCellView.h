#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <glm/glm.hpp>

#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"
#include "ui/press/IDefaultCellScale.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The one widget that draws an item everywhere: the quality frame and icon, the count (digit
// sprites up to 999, text beyond), and the marks (item locked, cell locked, selected, bind, better
// than worn, piece, clan mismatch). A tap opens the item tip, or calls back the screen that owns
// the cell. The cell finds its parts by child name, so one component serves templates that carry
// only some of them.
class ItemCellView : public host::Component,
                     public IDefaultCellScale,
                     public host::IPointerDownHandler,
                     public host::IPointerUpHandler {
public:
    static constexpr const char* kTemplatePath = "ItemCellView";
    static constexpr std::int32_t EMPTY_ITEM_CELL = 0;
    static constexpr std::int32_t LOCKED_ITEM_CELL = 1;
    static constexpr std::int32_t ITEM_CELL = 2;
    static constexpr std::int32_t kPieceSubType = 47;

    // What a tap hands the owner: the cell itself (a locked bag cell), the record or the row.
    using ClickTarget = std::variant<ItemCellView*, ItemVOPtr, const NewItemPo*>;
    using ClickAction = std::function<void(ClickTarget)>;

    // A new cell from the template of the built-in resources, parts bound; none (logged) when the
    // template is missing.
    static ItemCellView* Create(ClickAction onClickAction = {}, host::GameObject* parent = nullptr);

    // Lets the role screens draw item cells.
    static void InstallSeams();

    void UpdateObjRef();
    // Draws an owned record and keeps its handle. A record whose item has no row stops with
    // std::runtime_error "Item.xml不存在ID " + id, the cell left as it was.
    void UpdateItemCellView(const ItemVOPtr& record);
    // The same for a record of the caller's own, which the cell keeps a copy of.
    void UpdateItemCellView(const ItemVO& record);
    // An item id alone: frame and icon, no count and no marks.
    void UpdateItemCellView(std::int32_t itemId);
    void UpdateItemCellView2(std::int32_t itemId, std::int32_t itemCount, bool cellLock);
    // An item id with a count, equipment included.
    void UpdateItemCellView3(std::int32_t itemId, std::int32_t itemCount);
    void setCount(std::int32_t count);
    void hiddenCount();
    void UpdateClan(const ItemVO& itemvo);
    void UpdateSelect(bool select);
    bool IsEmpty() const { return itemCellState == EMPTY_ITEM_CELL; }
    void EmptyItemCell();
    void LockedCell();
    void doFade(float endValue, float duration);
    void BtnOnClick(host::GameObject* clicked);
    void ShowTip();

    void SetOnClickAction(ClickAction action) { onClickAction_ = std::move(action); }
    void SetOnClickAction2(std::function<void()> action) { onClickAction2_ = std::move(action); }
    bool cellLocked() const { return cellLocked_; }
    void cellLocked(bool value) { cellLocked_ = value; }

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;
    glm::vec2 DefaultCellScale() const override { return glm::vec2(defaultCellScale); }

    std::optional<NewItemPo> itemPo;
    ItemVOPtr itemVo;
    std::int32_t itemCellState = EMPTY_ITEM_CELL;
    glm::vec3 defaultCellScale{1, 1, 1};

    host::Handle<host::Button> btnOnClick;
    host::Handle<host::Text> txtItemCount;
    host::Handle<host::Image> Count1, Count2, Count3;
    host::Handle<host::Image> imgItemQuality;
    host::Handle<host::Image> imgItemIcon;
    host::Handle<host::Image> imgMask;
    host::Handle<host::Image> imgItemLock;
    host::Handle<host::Image> imgCellLock;
    host::Handle<host::Image> imgSelect;
    host::Handle<host::Image> imgBind;
    host::Handle<host::GameObject> Up;
    host::Handle<host::GameObject> Piece;

protected:
    void Awake() override;

private:
    // The parts every template may carry; the arrow and the piece mark only when the cell is made.
    void BindParts(bool withArrowAndPiece);
    // What the four update variants share: state 2, the row, the quality frame and the icon.
    // Returns the row, none for an id without one.
    const NewItemPo* DrawItem(std::int32_t itemId);
    // The count by the template's parts: text without digit images, else the digits.
    void ShowCount(bool shown, std::int32_t count);
    void ShowPiece(const NewItemPo* row);
    void SetQualityFrame(std::int32_t quality);

    ClickAction onClickAction_;
    std::function<void()> onClickAction2_;
    bool cellLocked_ = false;
};
