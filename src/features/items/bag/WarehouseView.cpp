#include "features/items/bag/WarehouseView.h"

#include <string>

#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/parcelLoopItem.h"
#include "features/items/bag/warehouseLoopItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/view/ObjectPath.h"

namespace {

constexpr const char* kTabs[] = {"AllTab", "EquipmentTab", "ConsumeTab", "OtherTab"};
constexpr float kCellSize = 84;
constexpr float kGridHeight = 252;
constexpr float kHalfOffset = 340;
constexpr float kTabWidth = 100;
constexpr float kTabHeight = 40;
constexpr float kTabGap = 10;

// A part the template lacks is made bare, with the widget its row asks for added after.
void Bare(host::GameObject&, host::GameObject&) {}

host::RectTransform& RectOf(host::Component* widget) {
    return widget->GetGameObject().GetOrAddComponent<host::RectTransform>();
}

void Place(host::RectTransform& rect, glm::vec2 at, glm::vec2 size) {
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

template <class Cell>
host::LoopScrollRect& MakeGrid(host::CanvasGroup* scroll, host::CanvasGroup* content,
                               const char* cellTemplate) {
    host::LoopScrollRect& grid = scroll->GetGameObject().GetOrAddComponent<host::LoopScrollRect>();
    grid.content = &RectOf(content);
    grid.columns = WarehouseView::kColumns;
    grid.cellWidth = kCellSize;
    grid.cellHeight = kCellSize;
    grid.viewHeight = kGridHeight;
    grid.cellTemplatePath = cellTemplate;
    grid.prepareCell = [](host::GameObject& cell) {
        host::Template::StripClone(cell);
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        view.UpdateObjRef();
        cell.GetOrAddComponent<Cell>();
    };
    return grid;
}

}  // namespace

void WarehouseView::InitView() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    host::GameObject& group = titleGroup->GetGameObject();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string tab = kTabs[i];
        const bool made = group.FindChild(tab) == nullptr;
        host::GameObject& tabObject = ObjectAtPath(group, tab, &Bare);
        if (made) {
            // Without art a tab is a picture that takes the taps, over a mark and its label.
            host::Template::AddWidget(tabObject, "Image");
            Place(tabObject.GetOrAddComponent<host::RectTransform>(),
                  {(static_cast<float>(i) - 1.5f) * (kTabWidth + kTabGap), 0}, {kTabWidth, kTabHeight});
            host::GameObject::Create("Checkmark", &tabObject).AddComponent<host::RectTransform>();
            host::GameObject::Create("Label", &tabObject).AddComponent<host::RectTransform>();
        }
        host::Toggle& toggle = tabObject.GetOrAddComponent<host::Toggle>();
        toggle.group = titleGroup;
        titleGroup->Register(toggle);
        tabs[i] = &toggle;
        // The label is the text of the toggle's second child.
        while (tabObject.ChildCount() < 2)
            host::GameObject::Create("Label", &tabObject).AddComponent<host::RectTransform>();
        tabTexts[i] = &tabObject.GetChild(1).GetOrAddComponent<host::Text>();
    }
    parcelGrid_ = &MakeGrid<parcelLoopItem>(parcelScroll, parcelContent, UIType::WarehouseParcelCellTemplate);
    warehouseGrid_ =
        &MakeGrid<warehouseLoopItem>(warehouseScroll, warehouseContent, UIType::WarehouseCellTemplate);
    // A page built from its class alone, without a template of its art, lays itself out.
    if (!host::Resources::Instance().LoadTemplate(UIType::WarehouseView)) LayOutWithoutArt();
}

void WarehouseView::LayOutWithoutArt() {
    // The parts at the page's top level stand around the window's middle, wherever the window
    // hangs the page, the two halves clear of the window's tabs at its left edge and of the
    // currency bar's column down its middle.
    const auto atWindow = [](host::RectTransform& rect, glm::vec2 at, glm::vec2 size) {
        Place(rect, {0, 0}, size);
        rect.GetTransform().SetPosition({at.x, at.y, rect.GetTransform().Position().z});
    };
    const float gridWidth = kCellSize * kColumns;
    for (const float side : {-1.0f, 1.0f}) {
        host::GameObject& half = *GetGameObject().FindChild(side < 0 ? "ParcelModular" : "WarehouseModular");
        atWindow(half.GetOrAddComponent<host::RectTransform>(), {side * kHalfOffset, 0},
                 {gridWidth + 40, 640});
    }
    Place(RectOf(titleGroup), {0, 260}, {4 * (kTabWidth + kTabGap), kTabHeight});
    atWindow(RectOf(parcelCapacity), {-kHalfOffset, 220}, {240, 30});
    atWindow(RectOf(warehouseTitle), {kHalfOffset, 260}, {240, 30});
    atWindow(RectOf(warehouseInfo), {kHalfOffset, 220}, {400, 30});
    // The grids' cells run right and down from the top left of their views.
    for (host::CanvasGroup* scroll : {parcelScroll, warehouseScroll})
        Place(RectOf(scroll), {0, 20}, {gridWidth, kGridHeight + kCellSize});
    for (host::CanvasGroup* content : {parcelContent, warehouseContent})
        Place(RectOf(content), {-gridWidth / 2 + kCellSize / 2, kGridHeight / 2}, {gridWidth, kCellSize});
    for (host::Button* sort : {parcelArrangementBtn, warehouseArrangementBtn})
        Place(RectOf(sort), {0, -270}, {200, 44});
    Place(RectOf(propTipPosPreset), {0, 0}, {10, 10});
}

host::RectTransform* WarehouseView::TipAnchor() const {
    return propTipPosPreset ? propTipPosPreset->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
}

bool WarehouseView::IsShown() const { return GetGameObject().ActiveInHierarchy(); }

void WarehouseView::OnEnable() {
    BaseUIView::OnEnable();
    if (onEnableAction) StartCoroutine(EnableAtFrameEnd());
}

host::Task WarehouseView::EnableAtFrameEnd() {
    co_await host::WaitForEndOfFrame{};
    if (onEnableAction) onEnableAction();
}
