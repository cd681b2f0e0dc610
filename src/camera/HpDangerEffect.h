/*
 * Holds the state and tuning of two effects that run independently: each has its own flag, image,
 * base colour and pair of tweens. Danger runs from StartDoEffect until StopDoEffect, while cure
 * ends by itself or by StopDoCureEffect. They share the parent layer and one node under it, found
 * or made on first need.
 */
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/tween/TweenManager.h"

namespace host {
class GameObject;
class Image;
class Transform;
}  // namespace host

// The low-HP edge and the cure flash: two full-screen images pulsed on the "UIEffect" layer.
class HpDangerEffect : public host::Component {
public:
    static constexpr const char* ImageAltasPath = "SpriteSheet/DangerTips";
    static constexpr const char* DangerImageNamePath = "hp_danger_effect";
    static constexpr const char* CureImageNamePath = "hp_safe_effect";
    static constexpr const char* kLayerObject = "UIEffect";
    // Fades run between these two alphas, so a shown image does not turn fully clear; hiding is
    // done by deactivating its object.
    static constexpr float MinAlpha = 0.2f;
    static constexpr float MaxAlpha = 0.7f;
    static constexpr float ToMaxAlphaTime = 1;
    static constexpr float ToMinAlphaTime = 1;
    static constexpr int kNoviceNoMedicine = 121;

    bool m_isDoingDanger = false;
    bool m_isDoingCure = false;
    host::Handle<host::GameObject> m_imageParent;
    host::Handle<host::GameObject> m_imageNode;
    host::Handle<host::Image> m_effectDangerImage;
    host::Handle<host::Image> m_effectCureImage;
    // Taken from the images when they are created; fades use the red, green and blue and ignore
    // the alpha.
    glm::vec4 m_baseDangerColor{1, 1, 1, 1};
    glm::vec4 m_baseCureColor{1, 1, 1, 1};

    void StartDoEffect();
    void StopDoEffect();
    void StartDoCureEffect();
    void StopDoCureEffect();

protected:
    void OnDestroy() override;

private:
    host::Image* SetImage(const std::string& imagePath, const std::string& name, bool danger);
    void dangerPulse();
    host::TweenHandle fadeTo(host::Image& image, const glm::vec4& base, float alpha, float seconds,
                             std::function<void()> done);

    // The fall is started from the rise's completion callback, so stopping an effect means killing
    // both of its handles.
    host::TweenHandle m_toDangerMaxAlphaT;
    host::TweenHandle m_toDangerMinAlphaT;
    host::TweenHandle m_toCureMaxAlphaT;
    host::TweenHandle m_toCureMinAlphaT;
};
