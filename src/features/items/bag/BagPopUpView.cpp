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
    return object.GetChild(0).GetOrAddComponent<host::Text>();
}

}  // namespace

void BagPopUpView::InitView() {
    DeclareWidgets();
    if (initialised_) return;
    initialised_ = true;
    for (std::size_t i = 0; i < kPanels; ++i) {
        const std::string name = kPanelNames[i];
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
    }
}

const BagPopUpView::Parts* BagPopUpView::Shown() const {
    for (const Parts& parts : parts_)
        if (parts.root && parts.root->ActiveSelf()) return &parts;
    return nullptr;
}
