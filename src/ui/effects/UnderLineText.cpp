#include "ui/effects/UnderLineText.h"

#include <cmath>
#include <string>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/TextMetrics.h"
#include "ui/pointer/PointerClickListener.h"

void UnderLineText::Awake() { linkText = GetGameObject().GetComponent<host::Text>(); }

int UnderLineText::UnderscoreCount(float width, float underscoreWidth) {
    if (!(underscoreWidth > 0)) return 1;
    const int n = static_cast<int>(std::nearbyint(width / underscoreWidth));  // ties to even
    return n < 1 ? 1 : n;
}

void UnderLineText::CreateLink(std::function<void()> onClickBtn, float height) {
    host::Text* text = linkText.Get();
    if (!text) return;
    host::GameObject& owner = GetGameObject();
    // The underline copies the text's look; this component is not carried over.
    host::GameObject& line = host::GameObject::Create("Underline", &owner);
    if (const auto* rect = owner.GetComponent<host::RectTransform>()) {
        auto& copy = line.AddComponent<host::RectTransform>();
        copy.SetAnchorMin(rect->AnchorMin());
        copy.SetAnchorMax(rect->AnchorMax());
        copy.SetPivot(rect->Pivot());
        copy.SetSizeDelta(rect->SizeDelta());
    }
    auto& underline = line.AddComponent<host::Text>();
    underline.fontSize = text->fontSize;
    underline.color = text->color;
    underline.alignment = text->alignment;
    underline.richText = text->richText;
    underline.raycastTarget = false;
    line.GetTransform().SetLocalPosition({0, height, 0});
    const float one = host::TextMetrics::PreferredWidth("_", text->fontSize, false);
    underline.text = std::string(static_cast<size_t>(UnderscoreCount(text->PreferredWidth(), one)), '_');
    if (!owner.GetComponent<host::Button>()) owner.AddComponent<host::Button>();
    PointerClickListener::Get(owner).onClick = [click = std::move(onClickBtn)](host::GameObject*) {
        if (click) click();
    };
}
