/*
 * Builds one card and turns it over. Init finds or creates the parts below the card's object and
 * must run before the other methods, which use the stored pointers unchecked. A tap on the flower
 * button hands the card's index to m_takeReward, and ExpandReward later runs a shrinking tween
 * beside a coroutine that swaps the closed side for the open one.
 */
#include "features/dungeons/dreamland/DreamlandEndReward.h"

#include <memory>

#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"

namespace {

// Walks the path one name at a time and creates each missing step under the last one found. For
// "Open/Select" it looks up Open, then Select below it. The flag is only ever set to true, so one
// flag can gather the result of several calls.
host::GameObject* Part(host::GameObject& card, std::string_view path, bool& built) {
    host::GameObject* at = &card;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string name(path.substr(0, slash));
        host::GameObject* next = at->FindChild(name);
        if (!next) {
            next = &host::GameObject::Create(name, at);
            built = true;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

// Takes a handle instead of a pointer because the card may be destroyed during the wait; the
// coroutine then ends without touching it.
host::Task FaceUpAfter(host::Handle<DreamlandEndReward> card, float time, bool isSelect) {
    co_await host::WaitForSeconds{time};
    DreamlandEndReward* shown = card.Get();
    if (!shown) co_return;
    shown->close->SetActive(false);
    shown->open->SetActive(true);
    // Cards that were not chosen keep both marks as they are.
    if (isSelect) {
        shown->select->SetActive(true);
        shown->unSelect->SetActive(false);
    }
}

}  // namespace

// Returns the component already there, if any, so repeated calls for one path do not stack
// components. Init is left to the caller.
DreamlandEndReward& DreamlandEndReward::At(host::GameObject& under, std::string_view path) {
    bool unused = false;
    host::GameObject& card = *Part(under, path, unused);
    if (auto* found = card.GetComponent<DreamlandEndReward>()) return *found;
    return card.AddComponent<DreamlandEndReward>();
}

void DreamlandEndReward::Init(std::int32_t index) {
    m_index = index;
    host::GameObject& card = GetGameObject();
    bool builtOpen = false;
    bool builtMarks = false;
    bool unused = false;
    close = Part(card, "Close", unused);
    flower = &RowWidget<host::Button>(card, "Close/Flower", "Button");
    closeImage = &RowWidget<host::Image>(card, "Close/Image", "Image");
    // ExpandReward animates this rect and skips the tween when there is none.
    if (!closeImage->GetGameObject().GetComponent<host::RectTransform>())
        closeImage->GetGameObject().AddComponent<host::RectTransform>();
    // Asked for before its children, so the flag tells whether Open itself was missing. An
    // existing Open keeps the visibility it came with.
    open = Part(card, "Open", builtOpen);
    select = Part(card, "Open/Select", unused);
    unSelect = Part(card, "Open/UnSelect", unused);
    rewardFrame = &RowWidget<host::Image>(card, "Open/RewardFrame", "Image");
    if (!rewardFrame->GetGameObject().GetComponent<host::Button>())
        host::Template::AddWidget(rewardFrame->GetGameObject(), "Button");
    reward = &RowWidget<host::Image>(card, "Open/RewardFrame/Reward", "Image");
    nameText = &RowWidget<host::Text>(card, "Open/Image/Text", "Text");
    rich = Part(card, "Rich", builtMarks);
    poor = Part(card, "Poor", builtMarks);
    if (builtOpen) open->SetActive(false);
    // Both marks share one flag: if either had to be built, both are hidden.
    if (builtMarks) {
        rich->SetActive(false);
        poor->SetActive(false);
    }
    BindClick(flower, host::Handle<DreamlandEndReward>(this), &DreamlandEndReward::OnClickFlower);
}

void DreamlandEndReward::OnClickFlower() {
    if (m_takeReward) m_takeReward(m_index);
}

// Only the height changes: a picture of 200 by 400 ends at 200 by 271. The coroutine is started
// even without a rect, so the card still turns face up.
void DreamlandEndReward::ExpandReward(float time, bool isSelect) {
    if (auto* rect = closeImage->GetGameObject().GetComponent<host::RectTransform>()) {
        const host::Handle<host::RectTransform> held(rect);
        const glm::vec2 to(rect->SizeDelta().x, kFlipHeight);
        auto narrow = std::make_shared<host::ValueTween<glm::vec2>>(
            [held] { return held ? held->SizeDelta() : glm::vec2(0); },
            [held](const glm::vec2& size) {
                if (held) held->SetSizeDelta(size);
            },
            to, time);
        // Ties the tween to the life of the rect it resizes.
        narrow->SetLink([held] { return bool(held); });
        host::TweenManager::Instance().Start(narrow);
    }
    StartCoroutine(FaceUpAfter(host::Handle<DreamlandEndReward>(this), time, isSelect));
}

void DreamlandEndReward::ShowTakeButton(bool shown) { flower->GetGameObject().SetActive(shown); }

// Reads the open side itself, so a card that is still turning does not count as face up until the
// wait has ended.
bool DreamlandEndReward::IsFaceUp() const { return open->ActiveSelf(); }
