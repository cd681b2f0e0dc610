#include "features/items/bag/ParcelView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "assets/ResourcesMgr.h"
#include "features/items/bag/BagUIPaths.h"
#include "features/items/bag/bagLoopItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/view/ObjectPath.h"

namespace {

constexpr const char* kTabs[] = {"AllTab", "EquipmentTab", "ConsumeTab", "OtherTab"};
constexpr float kCellSize = 96;
constexpr float kGridHeight = 480;
constexpr float kTabWidth = 100;
constexpr float kTabHeight = 40;
constexpr float kTabGap = 10;
constexpr float kButtonWidth = 160;
constexpr float kButtonHeight = 50;
constexpr float kBesidePanel = 300;
// Down from the panel's top row, which the currency bar along the top of the screen covers.
constexpr float kBelowCurrencyBar = -70;
// The tabs' top edge, down from the screen's top edge: below the currency bar, 60 high.
constexpr float kTabsTop = -70;

// A part the template lacks is made bare, with the widget its row asks for added after.
void Bare(host::GameObject&, host::GameObject&) {}

}  // namespace

void ParcelView::InitView() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    host::GameObject& group = titleGroup->GetGameObject();
    bare_ = group.FindChild(kTabs[0]) == nullptr;
    if (bare_) {
        // Without art the panel's buttons stand beside it, below the currency bar, the action list
        // further right.
        for (host::Component* widget :
             {static_cast<host::Component*>(btnUser), static_cast<host::Component*>(userText),
              static_cast<host::Component*>(btnEquip), static_cast<host::Component*>(equipText)})
            if (auto* rect = widget->GetGameObject().GetComponent<host::RectTransform>())
                rect->SetAnchoredPosition({kBesidePanel, kBelowCurrencyBar});
        if (auto* rect = propBtnParent->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition({kBesidePanel + kButtonWidth + kTabGap, kBelowCurrencyBar});
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string tab = kTabs[i];
        const bool made = group.FindChild(tab) == nullptr;
        host::GameObject& tabObject = ObjectAtPath(group, tab, &Bare);
        if (made) {
            // Without art the tabs stand in a row, each with a picture that takes the taps.
            host::Template::AddWidget(tabObject, "Image");
            auto& rect = tabObject.GetOrAddComponent<host::RectTransform>();
            rect.SetSizeDelta({kTabWidth, kTabHeight});
            rect.SetAnchoredPosition({static_cast<float>(i) * (kTabWidth + kTabGap), 0});
        }
        host::Toggle& toggle = tabObject.GetOrAddComponent<host::Toggle>();
        toggle.group = titleGroup;
        titleGroup->Register(toggle);
        tabs[i] = &toggle;
        host::GameObject& text = ObjectAtPath(tabObject, tab + "Text", &Bare);
        tabTexts[i] = &text.GetOrAddComponent<host::Text>();
    }
    if (bare_) StandBelowTheCurrencyBar();
    host::LoopScrollRect& grid = scrollObject->GetGameObject().GetOrAddComponent<host::LoopScrollRect>();
    if (!scrollContent->GetGameObject().GetComponent<host::RectTransform>())
        scrollContent->GetGameObject().AddComponent<host::RectTransform>();
    grid.content = scrollContent->GetGameObject().GetComponent<host::RectTransform>();
    grid.columns = kColumns;
    grid.cellWidth = kCellSize;
    grid.cellHeight = kCellSize;
    grid.viewHeight = kGridHeight;
    grid.cellTemplatePath = UIType::ParcelCellTemplate;
    grid.prepareCell = [](host::GameObject& cell) {
        host::Template::StripClone(cell);
        ItemCellView& view = cell.GetOrAddComponent<ItemCellView>();
        view.UpdateObjRef();
        cell.GetOrAddComponent<bagLoopItem>();
    };
    grid_ = &grid;
    host::GameObject& cellObjectRoot = cellObject->GetGameObject();
    ItemCellView* cell = cellObjectRoot.GetComponent<ItemCellView>();
    if (!cell) {
        // The panel's cell is the item cell template under its place.
        cell = ItemCellView::Create({}, &cellObjectRoot);
    }
    cell_ = cell;
}

void ParcelView::StandBelowTheCurrencyBar() {
    // Without art the page's parts stand in a column from the top of the screen, placed while the
    // page was a screen of its own; the bag window then hung it from its content area, which
    // stands near the window's top, and carried the column past the screen's top edge. The page
    // moves so that its first row, the tabs, stands below the currency bar.
    const host::RectTransform* screen = nullptr;
    for (const host::GameObject* at = &GetGameObject(); at && !screen; at = at->Parent()) {
        const auto* canvas = at->GetComponent<host::Canvas>();
        if (canvas && canvas->IsRootCanvas()) screen = at->GetComponent<host::RectTransform>();
    }
    if (!screen) return;
    float top = -std::numeric_limits<float>::infinity();
    for (const host::Toggle* tab : tabs)
        if (const auto* rect = tab->GetGameObject().GetComponent<host::RectTransform>())
            top = std::max(top, rect->WorldRect().max().y);
    if (!std::isfinite(top)) return;
    GetTransform().Translate({0, screen->WorldRect().max().y + kTabsTop - top, 0});
}

host::GameObject& ParcelView::MakePropButton() {
    host::GameObject* made = nullptr;
    if (const std::shared_ptr<const host::Template> loaded = ResourcesMgr::Load(UIType::BagBtnLeft)) {
        made = &loaded->Instantiate(nullptr);
    } else {
        made = &host::GameObject::Create("BtnLeft");
        made->AddComponent<host::RectTransform>().SetSizeDelta({kButtonWidth, kButtonHeight});
    }
    made->SetActive(true);
    if (!made->GetComponent<host::Button>()) host::Template::AddWidget(*made, "Button");
    if (!made->GetComponent<host::Button>()) made->AddComponent<host::Button>();
    screen_parts::Part<host::Text>(*made, "Text");
    screen_parts::Part<host::Image>(*made, "Image").GetGameObject().SetActive(false);
    return *made;
}

void ParcelView::PlacePropButtons() {
    if (!bare_) return;
    host::GameObject& parent = propBtnParent->GetGameObject();
    for (std::size_t i = 0; i < parent.ChildCount(); ++i)
        if (auto* rect = parent.GetChild(i).GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition({0, -static_cast<float>(i) * (kButtonHeight + kTabGap)});
}

bool ParcelView::IsShown() const { return GetGameObject().ActiveInHierarchy(); }

void ParcelView::OnEnable() {
    BaseUIView::OnEnable();
    if (onEnableAction) StartCoroutine(EnableAtFrameEnd());
}

host::Task ParcelView::EnableAtFrameEnd() {
    co_await host::WaitForEndOfFrame{};
    if (onEnableAction) onEnableAction();
}
