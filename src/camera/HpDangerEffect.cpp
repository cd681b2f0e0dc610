/*
 * Shows two full-screen images and animates their alpha with tweens. A start call creates its
 * image on first use or shows the hidden one again, then chains fades through completion
 * callbacks: the danger pair calls dangerPulse again and so loops, while the cure pair ends by
 * stopping itself. The flags m_isDoingDanger and m_isDoingCure refuse a second start and are
 * checked again in the callbacks before the next fade, so a stopped effect does not carry on.
 */
#include "camera/HpDangerEffect.h"

#include <memory>

#include "base/sprite/SpriteLoader.h"
#include "camera/CameraSeams.h"
#include "core/constants/NotificationConstant.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

// Anchors at the parent's corners with a zero size delta make the rectangle follow the parent's
// size at any resolution.
void Stretch(host::GameObject& object) {
    host::RectTransform* rect = object.GetComponent<host::RectTransform>();
    if (!rect) rect = &object.AddComponent<host::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

void HpDangerEffect::OnDestroy() {
    // The completion callbacks hold a bare this, so no tween may outlive the component.
    m_toDangerMaxAlphaT.Kill();
    m_toDangerMinAlphaT.Kill();
    m_toCureMaxAlphaT.Kill();
    m_toCureMinAlphaT.Kill();
}

host::Image* HpDangerEffect::SetImage(const std::string& imagePath, const std::string& name, bool danger) {
    // The layer is looked up by name until it is found, then kept by handle; without it no image
    // is made and the caller gets null.
    if (!m_imageParent) {
        if (host::GameObject* layer = host::GameObject::Find(kLayerObject)) m_imageParent = layer;
    }
    host::GameObject* parent = m_imageParent.Get();
    if (!parent) return nullptr;
    if (!m_imageNode) {
        host::GameObject& node = host::GameObject::Create("ImageEffectNode");
        node.SetParent(parent, false);
        Stretch(node);
        m_imageNode = &node;
    }
    host::GameObject& object = host::GameObject::Create(name);
    object.SetParent(m_imageNode.Get(), false);
    Stretch(object);
    host::Image& image = object.AddComponent<host::Image>();
    if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(ImageAltasPath, imagePath))
        image.sprite = *sprite;
    (danger ? m_baseDangerColor : m_baseCureColor) = image.color;
    // Danger goes first and cure last among the siblings, so the cure flash lies over the danger
    // edge when both are shown.
    if (danger)
        object.SetAsFirstSibling();
    else
        object.SetAsLastSibling();
    // The base colour is stored above, before alpha is lowered; fadeTo takes its red, green and
    // blue and supplies its own alpha.
    image.color.a = MinAlpha;
    // The images cover the whole screen, so they must not catch touches meant for the controls
    // beneath.
    image.raycastTarget = false;
    return &image;
}

host::TweenHandle HpDangerEffect::fadeTo(host::Image& image, const glm::vec4& base, float alpha,
                                         float seconds, std::function<void()> done) {
    host::Handle<host::Image> handle(&image);
    auto tween = std::make_shared<host::ValueTween<glm::vec4>>(
        [handle] { return handle ? handle->color : glm::vec4(0); },
        [handle](const glm::vec4& color) {
            if (handle) handle->color = color;
        },
        glm::vec4(base.r, base.g, base.b, alpha), seconds);
    tween->SetTarget(&image);
    host::Handle<HpDangerEffect> self(this);
    tween->SetLink([self, handle] { return self && handle; });
    if (done) tween->OnComplete(std::move(done));
    return host::TweenManager::Instance().Start(tween);
}

void HpDangerEffect::StartDoEffect() {
    if (m_isDoingDanger) return;
    const CameraSeams& sources = CameraSeams::Instance();
    // Comes after the running check, so the notification goes out once per danger spell and not on
    // each call.
    if (!(sources.medicineEquiped())) {
        if (host::Facade* facade = host::Facade::Current())
            facade->SendNotification(NotificationConstant::START_DO_NOVICE, kNoviceNoMedicine);
    }
    if (!m_effectDangerImage) {
        if (host::Image* image = SetImage(DangerImageNamePath, "HpDangerEffect", true))
            m_effectDangerImage = image;
    } else {
        m_effectDangerImage->GetGameObject().SetAsFirstSibling();
        m_effectDangerImage->GetGameObject().SetActive(true);
    }
    m_toDangerMaxAlphaT.Kill();
    m_toDangerMinAlphaT.Kill();
    m_isDoingDanger = true;
    // A pulse stopped midway leaves its alpha behind, and fadeTo starts from the current colour,
    // so the image is first put back to the low end.
    if (m_effectDangerImage) m_effectDangerImage->color.a = MinAlpha;
    dangerPulse();
}

void HpDangerEffect::dangerPulse() {
    host::Image* image = m_effectDangerImage.Get();
    if (!image || !m_isDoingDanger) return;
    // One cycle rises to 0.7 in 1 s and falls to 0.2 in 1 s, so the edge beats every 2 s until the
    // flag is cleared.
    m_toDangerMaxAlphaT = fadeTo(*image, m_baseDangerColor, MaxAlpha, ToMaxAlphaTime, [this] {
        host::Image* live = m_effectDangerImage.Get();
        if (!live || !m_isDoingDanger) return;
        m_toDangerMinAlphaT =
            fadeTo(*live, m_baseDangerColor, MinAlpha, ToMinAlphaTime, [this] { dangerPulse(); });
    });
}

void HpDangerEffect::StopDoEffect() {
    if (!m_isDoingDanger) return;
    m_isDoingDanger = false;
    m_toDangerMaxAlphaT.Kill();
    m_toDangerMinAlphaT.Kill();
    if (m_effectDangerImage) m_effectDangerImage->GetGameObject().SetActive(false);
}

void HpDangerEffect::StartDoCureEffect() {
    if (m_isDoingCure) return;
    if (!m_effectCureImage) {
        if (host::Image* image = SetImage(CureImageNamePath, "HpSafeEffect", false))
            m_effectCureImage = image;
    } else {
        m_effectCureImage->GetGameObject().SetAsLastSibling();
        m_effectCureImage->GetGameObject().SetActive(true);
    }
    m_toCureMaxAlphaT.Kill();
    m_toCureMinAlphaT.Kill();
    m_isDoingCure = true;
    host::Image* image = m_effectCureImage.Get();
    if (!image) return;
    // The flash rises for 0.2 s and falls for a third of a second, about 0.53 s in all; the last
    // callback hides the image and clears the flag for the next start.
    m_toCureMaxAlphaT = fadeTo(*image, m_baseCureColor, MaxAlpha, 0.2f, [this] {
        host::Image* live = m_effectCureImage.Get();
        if (!live || !m_isDoingCure) return;
        m_toCureMinAlphaT =
            fadeTo(*live, m_baseCureColor, MinAlpha, 1.0f / 3, [this] { StopDoCureEffect(); });
    });
}

void HpDangerEffect::StopDoCureEffect() {
    if (!m_isDoingCure) return;
    m_isDoingCure = false;
    m_toCureMaxAlphaT.Kill();
    m_toCureMinAlphaT.Kill();
    if (m_effectCureImage) m_effectCureImage->GetGameObject().SetActive(false);
}
