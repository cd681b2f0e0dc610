#include "features/items/bag/BagPopUpView.h"

#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

namespace {

// The label of a paid panel's button is its first child's text; without art that child is made.
host::Text& FirstChildText(host::Button& button) {
    host::GameObject& object = button.GetGameObject();
    if (object.ChildCount() == 0) {
        host::GameObject& label = host::GameObject::Create("Text", &object);
        label.AddComponent<host::RectTransform>();
    }
    host::GameObject& first = object.GetChild(0);
    if (host::Text* text = first.GetComponent<host::Text>()) return *text;
    host::Text& made = first.AddComponent<host::Text>();
    made.raycastTarget = false;
    return made;
}

// Without art the parts stand apart: the title above, the price in a row, the two buttons below,
// the close button in the corner; only the buttons take taps.
void Place(host::Component& part, glm::vec2 at, glm::vec2 size) {
    auto& rect = part.GetGameObject().GetOrAddComponent<host::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

void LayOut(BagPopUpView::Parts& parts) {
    Place(*parts.title, {0, 80}, {400, 40});
    Place(*parts.cancel, {-100, -80}, {160, 50});
    Place(*parts.confirm, {100, -80}, {160, 50});
    if (!parts.price) return;
    Place(*parts.priceInfo, {-100, 20}, {160, 30});
    Place(*parts.price, {30, 20}, {80, 30});
    Place(*parts.icon, {100, 20}, {32, 32});
    parts.icon->raycastTarget = false;
}

}  // namespace

void BagPopUpView::InitView() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    // A screen without its template has no panels yet.
    if (!GetGameObject().FindChild(kPanelNames[0])) Place(*closeBtn, {220, 140}, {40, 40});
    for (std::size_t i = 0; i < kPanels; ++i) {
        const std::string name = kPanelNames[i];
        const bool made = GetGameObject().FindChild(name) == nullptr;
        Parts& parts = parts_[i];
        parts.root = &DeclareWidget<host::CanvasGroup>(name).GetGameObject();
        parts.title = &DeclareWidget<host::Text>(name + "/Text");
        parts.cancel = &DeclareWidget<host::Button>(name + "/BtnCancel");
        parts.confirm = &DeclareWidget<host::Button>(name + "/BtnConfirm");
        if (IsPaid(static_cast<Panel>(i))) {
            parts.priceInfo = &DeclareWidget<host::Text>(name + "/Currencyadequate/Text");
            parts.price = &DeclareWidget<host::Text>(name + "/Currencyadequate/Price");
            parts.icon = &DeclareWidget<host::Image>(name + "/Currencyadequate/Icon");
            parts.cancelLabel = &FirstChildText(*parts.cancel);
            parts.confirmLabel = &FirstChildText(*parts.confirm);
        } else {
            parts.cancelLabel = &DeclareWidget<host::Text>(name + "/BtnCancel/Text");
            parts.confirmLabel = &DeclareWidget<host::Text>(name + "/BtnConfirm/Text");
        }
        if (made) LayOut(parts);
    }
}

const BagPopUpView::Parts* BagPopUpView::Shown() const {
    for (const Parts& parts : parts_)
        if (parts.root && parts.root->ActiveSelf()) return &parts;
    return nullptr;
}
