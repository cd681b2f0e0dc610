#include "features/chat/TextPic.h"

#include "features/chat/TextHref.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"

host::Text* TextPic::TextComponent() const { return GetGameObject().GetComponent<host::Text>(); }

std::string TextPic::text() const {
    const host::Text* label = TextComponent();
    return label ? label->text : std::string();
}

void TextPic::SetText(const std::string& markup) {
    if (host::Text* label = TextComponent()) {
        label->text = markup;
        label->SetVerticesDirty();
    }
}

std::optional<std::string> TextPic::LinkAt(glm::vec2 canvasPoint) const {
    const host::Text* label = TextComponent();
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    if (!label || !rect) return std::nullopt;
    const host::Rect area = rect->WorldRect();
    const host::RichText layout(label->text, label->fontSize, area.size.x);
    return layout.LinkAt(host::RichText::ToTextSpace(area, canvasPoint));
}

void TextPic::OnPointerClick(host::PointerEventData& data) {
    if (const std::optional<std::string> link = LinkAt(data.position)) {
        if (TextHref* href = GetGameObject().GetComponent<TextHref>()) href->OnHrefClick(*link);
        return;
    }
    onTextClick.Invoke();
}
