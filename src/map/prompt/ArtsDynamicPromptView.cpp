/*
 * Runs two looping letter waves and one timed banner on the overlay's child objects. SetShow(true)
 * must come first, because it takes the references the rest works on; ResetValue then starts a
 * prompt. A wave is a chain of tweens in which Grow and Shrink start each other on completion
 * until CloseCaption kills them. The banner is driven by Update, which counts whole seconds and
 * then fades background and text.
 */
#include "map/prompt/ArtsDynamicPromptView.h"

#include <glm/glm.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"

using DynamicType = ArtsDynamicPromptType::DynamicType;

namespace {

// Keeps the children in sibling order, which becomes the order in which the wave visits the
// letters. A null parent gives an empty list, and Grow then starts no wave.
std::vector<host::Handle<host::GameObject>> ChildrenOf(host::GameObject* parent) {
    std::vector<host::Handle<host::GameObject>> children;
    if (!parent) return children;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) children.emplace_back(&parent->GetChild(i));
    return children;
}

host::GameObject* ObjectOf(host::Component* widget) { return widget ? &widget->GetGameObject() : nullptr; }

void SetAlpha(host::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

}  // namespace

void ArtsDynamicPromptView::SetShow(bool show, DynamicType type) {
    if (show) {
        // Showing only prepares the references, once; making a caption visible is left to
        // ResetValue. Later calls return here, so the child lists are not taken again.
        if (m_hasInit) return;
        DeclareWidgets();
        m_autoPathFinding = ObjectOf(autoPathRoot);
        m_pathParentNode = ObjectOf(autoPathFonts);
        m_pathImageList = ChildrenOf(m_pathParentNode.Get());
        m_followCaptain = ObjectOf(followRoot);
        m_textParentNode = ObjectOf(followFonts);
        m_imageList = ChildrenOf(m_textParentNode.Get());
        m_changeMapTips = ObjectOf(mapRoot);
        m_hasInit = true;
        return;
    }
    if (type == DynamicType::AutoPathFinding || type == DynamicType::FollowCaptain) CloseCaption(type);
}

bool ArtsDynamicPromptView::CaptionShowing(DynamicType type) const {
    const host::GameObject* caption = CaptionObject(type);
    return caption && caption->ActiveSelf();
}

host::GameObject* ArtsDynamicPromptView::CaptionObject(DynamicType type) const {
    switch (type) {
        case DynamicType::AutoPathFinding:
            return m_autoPathFinding.Get();
        case DynamicType::FollowCaptain:
            return m_followCaptain.Get();
        case DynamicType::ChangeMapTips:
            return m_changeMapTips.Get();
    }
    return nullptr;
}

// The result refers to the view's own members, so raising index or assigning a tween handle
// through it changes the view. Every type but FollowCaptain gets the auto-path state,
// ChangeMapTips included, so callers must pass a caption type.
ArtsDynamicPromptView::Caption ArtsDynamicPromptView::CaptionOf(DynamicType type) {
    if (type == DynamicType::FollowCaptain)
        return {m_imageList, m_followCaptainT1, m_followCaptainT2, m_fcCount};
    return {m_pathImageList, m_pathTweener1, m_pathTweener2, m_count};
}

void ArtsDynamicPromptView::ResetValue(const std::string& body, DynamicType type) {
    switch (type) {
        case DynamicType::AutoPathFinding: {
            // A following hero shows no auto-path caption, and a running wave goes on.
            if (CaptionShowing(DynamicType::AutoPathFinding) || CaptionShowing(DynamicType::FollowCaptain))
                return;
            if (host::GameObject* caption = m_autoPathFinding.Get()) caption->SetActive(true);
            // Grow reads this index, so it is reset first to make the wave start at the first
            // letter.
            m_count = 0;
            Grow(type);
            return;
        }
        case DynamicType::FollowCaptain: {
            if (CaptionShowing(DynamicType::FollowCaptain)) return;
            // Following takes precedence over auto-path: a running auto-path wave is ended first,
            // so the two captions do not show together.
            if (CaptionShowing(DynamicType::AutoPathFinding)) CloseCaption(DynamicType::AutoPathFinding);
            if (host::GameObject* caption = m_followCaptain.Get()) caption->SetActive(true);
            m_fcCount = 0;
            Grow(type);
            return;
        }
        case DynamicType::ChangeMapTips: {
            host::GameObject& self = GetGameObject();
            const host::GameObject* parent = self.Parent();
            const host::GameObject* grandparent = parent ? parent->Parent() : nullptr;
            // The banner starts only with a scene name and with this object, its parent and its
            // grandparent all present and active. Otherwise nothing changes, and a banner already
            // counting keeps its text and time.
            if (!self.ActiveSelf() || !parent || !parent->ActiveSelf() || !grandparent ||
                !grandparent->ActiveSelf() || body.empty())
                return;
            if (m_mapText) m_mapText->text = body;
            if (host::GameObject* banner = m_changeMapTips.Get()) banner->SetActive(true);
            counting_ = false;
            ResetBanner();
            counting_ = true;
            secondClock_ = 0;
            return;
        }
    }
}

void ArtsDynamicPromptView::ResetBanner() {
    // Finishing a fade leaves its target at alpha 0, so both are completed before the alphas go
    // back to 1. The other way round, a banner restarted during its fade would turn invisible.
    m_mapT1.Complete();
    m_mapT2.Complete();
    SetAlpha(m_mapBg, 1);
    SetAlpha(m_mapText, 1);
    m_countTime = 0;
}

void ArtsDynamicPromptView::Grow(DynamicType type) {
    Caption caption = CaptionOf(type);
    if (caption.letters.empty()) return;
    float delay = 0;
    // Past the last letter the wave wraps to the first and rests before it. With four letters,
    // each takes 0.2 s up and 0.2 s down, so a round lasts 1.6 s, and the next begins after a
    // further 0.8 s.
    if (caption.index >= static_cast<int>(caption.letters.size())) {
        caption.index = 0;
        delay = PahtAniDelayTime;
    }
    host::GameObject* letter = caption.letters[static_cast<std::size_t>(caption.index)].Get();
    if (!letter) return;
    auto grow = host::Tweens::Scale(letter->GetTransform(), glm::vec3(PathAniBigScale), PathAniTime);
    grow->SetDelay(delay);
    const host::Handle<host::GameObject> self(&GetGameObject());
    // The callback captures the raw this, so the handle to the view's object is tested first; once
    // that object is gone the chain ends without touching the view.
    grow->OnComplete([this, self, type] {
        if (self) Shrink(type);
    });
    caption.grow = host::TweenManager::Instance().Start(grow);
}

void ArtsDynamicPromptView::Shrink(DynamicType type) {
    Caption caption = CaptionOf(type);
    if (caption.index < 0 || caption.index >= static_cast<int>(caption.letters.size())) return;
    host::GameObject* letter = caption.letters[static_cast<std::size_t>(caption.index)].Get();
    if (!letter) return;
    auto shrink = host::Tweens::Scale(letter->GetTransform(), glm::vec3(PathAniSmallScale), PathAniTime);
    const host::Handle<host::GameObject> self(&GetGameObject());
    shrink->OnComplete([this, self, type] {
        if (self) Grow(type);
    });
    // Advanced only after the current letter was looked up, and before the tween can complete, so
    // the Grow that follows takes the next letter. The index may now equal the letter count, which
    // Grow wraps.
    ++caption.index;
    caption.shrink = host::TweenManager::Instance().Start(shrink);
}

void ArtsDynamicPromptView::CloseCaption(DynamicType type) {
    Caption caption = CaptionOf(type);
    // Both halves of the wave are killed before the letters are reset; a live one would keep
    // scaling its letter and start the next step. Letters caught mid-swell then get a tween back
    // to scale 1, while the caption itself is hidden at once.
    caption.grow.Kill();
    caption.shrink.Kill();
    for (const auto& handle : caption.letters) {
        host::GameObject* letter = handle.Get();
        if (!letter || letter->GetTransform().LocalScale() == glm::vec3(1)) continue;
        host::TweenManager::Instance().Start(
            host::Tweens::Scale(letter->GetTransform(), glm::vec3(1), PathAniTime));
    }
    if (host::GameObject* object = CaptionObject(type)) object->SetActive(false);
}

void ArtsDynamicPromptView::CloseMapAni() {
    counting_ = false;
    if (host::GameObject* banner = m_changeMapTips.Get(); banner && banner->ActiveSelf())
        banner->SetActive(false);
}

void ArtsDynamicPromptView::OnEnable() {
    BaseUIView::OnEnable();
    // Enabling the overlay discards any banner left from before, so it reappears without an old
    // scene name or a half-run count.
    CloseMapAni();
}

void ArtsDynamicPromptView::Update() {
    if (!counting_) return;
    const host::Engine* engine = host::Engine::Current();
    secondClock_ += engine ? static_cast<float>(engine->Time().deltaTime) : 0.0f;
    if (secondClock_ < 1.0f) return;
    // Taking off one second instead of clearing keeps the remainder: frames of 0.4 s reach 1.2 on
    // the third, which counts one second and carries 0.2 over. At most one second is counted per
    // frame, however long the frame was.
    secondClock_ -= 1.0f;
    ++m_countTime;
    if (m_countTime < kBannerSeconds) return;
    // Stops the count so the fades start once. The banner object stays active afterwards, with its
    // graphics at alpha 0.
    counting_ = false;
    const host::Handle<host::Object> owner(&GetGameObject());
    if (m_mapBg) {
        host::Graphic* bg = m_mapBg;
        const host::Handle<host::Graphic> graphic(bg);
        m_mapT1 = host::TweenManager::Instance().Start(
            host::Tweens::Fade([graphic] { return graphic ? graphic->color.a : 0.0f; },
                               [graphic](float a) { SetAlpha(graphic.Get(), a); }, 0, kFadeSeconds, owner));
    }
    if (m_mapText) {
        const host::Handle<host::Graphic> graphic(static_cast<host::Graphic*>(m_mapText));
        m_mapT2 = host::TweenManager::Instance().Start(
            host::Tweens::Fade([graphic] { return graphic ? graphic->color.a : 0.0f; },
                               [graphic](float a) { SetAlpha(graphic.Get(), a); }, 0, kFadeSeconds, owner));
    }
}
