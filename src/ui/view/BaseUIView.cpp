#include "ui/view/BaseUIView.h"

#include <algorithm>
#include <iterator>

#include "host/scene/Engine.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/view/ObjectPath.h"

namespace {

constexpr float kAniSeconds = 0.3f;
constexpr float kShowDrop = 25;
constexpr float kHideY = -20;

}  // namespace

void BaseUIView::Awake() { initY = GetTransform().LocalPosition().y; }

host::CanvasGroup& BaseUIView::canvasGroup() {
    return GetGameObject().GetOrAddComponent<host::CanvasGroup>();
}

void BaseUIView::ShowAni(const std::function<void(BaseUIView&)>& callback) {
    if (callback) callback(*this);
}

void BaseUIView::DestoryUI() { UIManager::HideUI(uiAssetName(), true, true); }

void BaseUIView::HideAni(const std::function<void(BaseUIView&, bool)>& callback, bool isDestroyed) {
    if (callback) callback(*this, isDestroyed);
}

void BaseUIView::PauseTweens() {
    tweenerShowUIFade.Pause();
    tweenerShowUIMove.Pause();
    tweenerHideUIFade.Pause();
    tweenerHideUIMove.Pause();
}

void BaseUIView::Show(bool playAni) {
    PauseTweens();
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    if (playAni) {
        PlayUIShowAni();
    } else {
        canvasGroup().alpha = 1;
        resetView();
    }
    // A trigger list may name triggers destroyed since; they are skipped.
    const auto triggers = TriggerList;
    for (const auto& trigger : triggers) {
        if (trigger) SendNoviceTrigger(*trigger);
    }
}

void BaseUIView::Hide(bool playAni, bool destroyed) {
    destroyedWhenHide = destroyed;
    PauseTweens();
    if (playAni) {
        PlayUIHideAni();
        return;
    }
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
    if (destroyed) host::Engine::Destroy(GetGameObject());
}

namespace {

std::shared_ptr<host::Tween> MoveWorldY(host::Transform& transform, float y) {
    auto tween = host::Tweens::MoveY(transform, y, kAniSeconds);
    tween->SetAutoKill(false);
    return tween;
}

std::shared_ptr<host::Tween> Fade(BaseUIView& view, float alpha, void (BaseUIView::*end)()) {
    host::Handle<BaseUIView> owner{&view};
    auto tween = host::Tweens::Fade([owner] { return owner ? owner->canvasGroup().alpha : 0.0f; },
                                    [owner](float value) {
                                        if (owner) owner->canvasGroup().alpha = value;
                                    },
                                    alpha, kAniSeconds, owner);
    tween->SetAutoKill(false).SetUnscaled(true).OnComplete([owner, end] {
        if (owner) (owner.Get()->*end)();
    });
    return tween;
}

}  // namespace

void BaseUIView::PlayUIShowAni() {
    glm::vec3 local = GetTransform().LocalPosition();
    local.y = initY - kShowDrop;
    GetTransform().SetLocalPosition(local);
    canvasGroup().alpha = 0;
    if (tweenerShowUIMove) {
        tweenerShowUIMove.Restart();
    } else {
        tweenerShowUIMove = host::TweenManager::Instance().Start(MoveWorldY(GetTransform(), 0));
    }
    if (tweenerShowUIFade) {
        tweenerShowUIFade.Restart();
    } else {
        tweenerShowUIFade = host::TweenManager::Instance().Start(Fade(*this, 1, &BaseUIView::OnUIShowAniEnd));
    }
}

void BaseUIView::OnUIShowAniEnd() {
    if (!GetGameObject().ActiveSelf()) GetGameObject().SetActive(true);
    canvasGroup().alpha = 1;
}

void BaseUIView::PlayUIHideAni() {
    if (tweenerHideUIMove) {
        tweenerHideUIMove.Restart();
    } else {
        tweenerHideUIMove = host::TweenManager::Instance().Start(MoveWorldY(GetTransform(), kHideY));
    }
    if (tweenerHideUIFade) {
        tweenerHideUIFade.Restart();
    } else {
        tweenerHideUIFade = host::TweenManager::Instance().Start(Fade(*this, 0, &BaseUIView::OnUIHideAniEnd));
    }
}

void BaseUIView::OnUIHideAniEnd() {
    if (GetGameObject().ActiveSelf()) GetGameObject().SetActive(false);
    if (destroyedWhenHide) host::Engine::Destroy(GetGameObject());
}

void BaseUIView::setParent(host::Transform& child, host::Transform& parent) {
    child.GetGameObject().SetParent(&parent.GetGameObject(), true);
    if (auto* rect = child.GetGameObject().GetComponent<host::RectTransform>()) {
        rect->SetAnchoredPosition({0, 0});
        glm::vec3 local = child.LocalPosition();
        local.z = 0;
        child.SetLocalPosition(local);
    } else {
        child.SetLocalPosition({0, 0, 0});
    }
    child.SetLocalEulerAngles({0, 0, 0});
    child.SetLocalScale({1, 1, 1});
}

namespace {

// The rectangle of the screen the view stands on: its root canvas's; none before it stands under one.
const host::RectTransform* ScreenRectOf(const host::GameObject& view) {
    for (const host::GameObject* at = &view; at; at = at->Parent()) {
        const auto* canvas = at->GetComponent<host::Canvas>();
        if (canvas && canvas->IsRootCanvas()) return at->GetComponent<host::RectTransform>();
    }
    return nullptr;
}

// Default widgets stand in a grid over the screen, a column at its centre first and then columns
// either side of it, each filled from the top; a screen that builds more than the grid holds starts
// over at the top. So every one lies on the screen, where a finger reaches it.
constexpr float kSlotWidth = 240;
constexpr float kSlotHeight = 48;
constexpr float kRowStep = 54;
constexpr float kTopMargin = 36;
constexpr float kColumns[] = {0, 260, -260, 520, -520};

int Rows(float screenHeight) {
    return std::max(1, static_cast<int>((screenHeight - kTopMargin + kRowStep - kSlotHeight) / kRowStep));
}

int SlotCount(float screenHeight) { return Rows(screenHeight) * static_cast<int>(std::size(kColumns)); }

glm::vec2 SlotOffset(int slot, float screenHeight) {
    const int rows = Rows(screenHeight);
    const int wrapped = slot % SlotCount(screenHeight);
    // From the screen's top centre.
    return {kColumns[wrapped / rows], -kTopMargin - kRowStep * static_cast<float>(wrapped % rows)};
}

}  // namespace

host::GameObject& BaseUIView::DeclareObject(std::string_view path) {
    return ObjectAtPath(GetGameObject(), path, [this](host::GameObject& made, host::GameObject& parent) {
        // Default widgets stand apart, so that none covers another and each can be clicked: the
        // view's own ones and those made below other objects take their places in one sequence.
        auto& rect = made.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({kSlotWidth, kSlotHeight});
        const bool own = &parent == &GetGameObject();
        const int slot =
            own ? defaultWidgets_++ + nestedDefaultWidgets_ : defaultWidgets_ + nestedDefaultWidgets_++;
        const auto* under = parent.GetComponent<host::RectTransform>();
        const host::RectTransform* screen = ScreenRectOf(GetGameObject());
        if (screen && under) {
            // On the screen wherever the view's own rectangle lies: a view larger than the screen,
            // or one moved off its centre, still shows them all.
            // A slot that something already shown takes (the parts of the screen the view opens
            // over, or of a view that holds this one) is passed over while a free one remains.
            const host::Rect whole = screen->WorldRect();
            const glm::vec2 top(whole.center().x, whole.max().y);
            glm::vec2 at = top + SlotOffset(slot, whole.size.y);
            for (int k = 0, count = SlotCount(whole.size.y); k < count; ++k) {
                const glm::vec2 free = top + SlotOffset(slot + k, whole.size.y);
                if (!host::EventSystem::RaycastAll(free).empty()) continue;
                at = free;
                break;
            }
            rect.SetAnchoredPosition(at - under->WorldRect().center());
            return;
        }
        if (own) {
            // Before the view stands on a screen: from the top of the view, which a screen fills.
            rect.SetAnchorMin({0.5f, 1});
            rect.SetAnchorMax({0.5f, 1});
            rect.SetAnchoredPosition(SlotOffset(slot, host::Canvas::kDefaultSize.y));
            return;
        }
        const auto* view = GetGameObject().GetComponent<host::RectTransform>();
        if (!view || !under) return;
        const host::Rect whole = view->WorldRect();
        const glm::vec2 at = glm::vec2(whole.center().x, whole.max().y) + SlotOffset(slot, whole.size.y);
        rect.SetAnchoredPosition(at - under->WorldRect().center());
    });
}
