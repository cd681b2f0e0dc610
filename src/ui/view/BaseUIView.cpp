#include "ui/view/BaseUIView.h"

#include "host/scene/Engine.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/view/LooseWidgets.h"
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

host::GameObject& BaseUIView::DeclareObject(std::string_view path) {
    return ObjectAtPath(GetGameObject(), path, [this](host::GameObject& made, host::GameObject& parent) {
        // Default widgets stand in a column from the top of the screen, so that none covers
        // another and each can be clicked.
        auto& rect = made.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({240, 48});
        // Where they first stand is only a start: the screen's parts are not all built yet, and
        // a column holds only so many. The first press gives each its place on the screen.
        LooseWidgets::Enlist(made);
        if (&parent == &GetGameObject()) {
            rect.SetAnchorMin({0.5f, 1});
            rect.SetAnchorMax({0.5f, 1});
            rect.SetAnchoredPosition({0, -40 - 60 * static_cast<float>(defaultWidgets_++)});
            // Where it stands, anchored at the screen's centre as a template's part is unless it
            // says otherwise: a screen's code that places one measures from the centre (from the
            // top it would put a place meant for the middle above the screen's top edge).
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            return;
        }
        // One made below another object would lie at that object's centre, where the next one
        // made there would hide it, and it would hide a parent that is itself a button. These
        // wait apart, in four columns either side of the screen's column from below its bottom
        // edge.
        const auto* screen = GetGameObject().GetComponent<host::RectTransform>();
        const auto* under = parent.GetComponent<host::RectTransform>();
        if (!screen || !under) return;
        static constexpr float kColumns[] = {300, -300, 550, -550};
        const int slot = nestedDefaultWidgets_++;
        const host::Rect whole = screen->WorldRect();
        const glm::vec2 at{whole.center().x + kColumns[slot % 4],
                           whole.min.y - 40 - 60 * static_cast<float>(slot / 4)};
        rect.SetAnchoredPosition(at - under->WorldRect().center());
    });
}
