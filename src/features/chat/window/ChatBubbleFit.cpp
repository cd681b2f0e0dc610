/*
 * Sizes a chat bubble to its text and then makes the chat line tall enough for the bubble. Fit()
 * runs once, from Start(), and sets the preferred size of the "Text" child. Update() watches the
 * bubble's actual size and, after a short delay, writes the height to the bubble's grandparent.
 */
#include "features/chat/window/ChatBubbleFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "util/string/StringUtil.h"

namespace {

// Which small head the line carries: the own line's on the right, another's on the left.
enum class Side { Own, Other, Unknown };

// Tells the side from the first child of the sibling "HeadRoot". Names are compared by prefix, so
// a suffix after the template name does no harm. No parent, no root or no head gives Unknown.
Side SideOf(host::GameObject& bubble) {
    host::GameObject* parent = bubble.Parent();
    host::GameObject* head = parent ? parent->FindChild("HeadRoot") : nullptr;
    if (!head || head->ChildCount() == 0) return Side::Unknown;
    const std::string& name = head->GetChild(0).Name();
    if (name.rfind("LittleHeadBGRightTemplate", 0) == 0) return Side::Own;
    if (name.rfind("LittleHeadBGTemplate", 0) == 0) return Side::Other;
    return Side::Unknown;
}

}  // namespace

void ChatBubbleFit::Start() {
    if (!bg) bg = GetGameObject().GetComponent<host::Image>();
    if (const host::RectTransform* rect = GetGameObject().GetComponent<host::RectTransform>())
        lastSize_ = rect->Size();
    Fit();
}

void ChatBubbleFit::Fit() {
    host::GameObject* child = GetGameObject().FindChild("Text");
    host::Text* text = child ? child->GetComponent<host::Text>() : nullptr;
    if (!text) return;
    host::LayoutElement& element = child->GetOrAddComponent<host::LayoutElement>();
    const std::string& markup = text->text;
    const bool big = StringUtil::containBigEmotion(markup);
    const float h = element.minHeight;
    const int size = static_cast<int>(text->fontSize);
    const float w = StringUtil::calTextWidth(StringUtil::buildOriginalString(markup), "", size, 0) +
                    StringUtil::calEmotoinLength(markup, text->fontSize);
    element.preferredWidth = std::min(w, kMaxWidth);
    // minHeight stands for one row, and each full kMaxWidth in w adds another: a text 2.5 times as
    // wide gets h + 2h = 3h.
    element.preferredHeight = w <= kMaxWidth ? h : h + h * std::floor(w / kMaxWidth);
    // A big emotion replaces the height just computed, hides the background and moves the bubble
    // to a fixed place for its side; on an unknown side it stays where it is.
    if (!big) return;
    if (host::Image* background = bg.Get()) background->SetEnabled(false);
    text->alignment = host::Text::Alignment::LowerLeft;
    element.preferredHeight = kBigHeight;
    host::RectTransform* rect = GetGameObject().GetComponent<host::RectTransform>();
    if (!rect) return;
    switch (SideOf(GetGameObject())) {
        case Side::Own:
            rect->SetAnchoredPosition({180, 37});
            break;
        case Side::Other:
            rect->SetAnchoredPosition({16, 37});
            break;
        case Side::Unknown:
            break;
    }
}

void ChatBubbleFit::Update() {
    const host::RectTransform* rect = GetGameObject().GetComponent<host::RectTransform>();
    if (!rect) return;
    const glm::vec2 size = rect->Size();
    if (size != lastSize_) {
        lastSize_ = size;
        // Each further change restarts the delay, so the line grows once the size has settled.
        growDue_ = kGrowDelay;
    }
    // Negative means nothing is due.
    if (growDue_ < 0) return;
    const host::Engine* engine = host::Engine::Current();
    // Without an engine there is no frame time, so the whole delay passes at once.
    growDue_ -= engine ? engine->Time().deltaTime : kGrowDelay;
    // The small tolerance keeps a rounding remainder from costing another frame.
    if (growDue_ > 1e-9) return;
    growDue_ = -1;
    host::GameObject* parent = GetGameObject().Parent();
    host::GameObject* line = parent ? parent->Parent() : nullptr;
    if (!line) return;
    line->GetOrAddComponent<host::LayoutElement>().preferredHeight = size.y + kLinePadding;
}
