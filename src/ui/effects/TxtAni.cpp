#include "ui/effects/TxtAni.h"

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"

namespace {

void MoveY(host::GameObject& object, float y, float seconds) {
    glm::vec3 to = object.GetTransform().LocalPosition();
    to.y = y;
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(object.GetTransform(), to, seconds));
}

}  // namespace

void TxtAni::OnEnable() {
    for (const auto& handle : m_Objs) {
        host::GameObject* object = handle.Get();
        if (!object) continue;
        if (auto* rect = object->GetComponent<host::RectTransform>()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, static_cast<float>(m_InitYPos)});
        } else {
            glm::vec3 at = object->GetTransform().LocalPosition();
            at.y = static_cast<float>(m_InitYPos);
            object->GetTransform().SetLocalPosition(at);
        }
    }
    wave_ = StartCoroutine(Wave());
}

void TxtAni::OnDisable() { StopCoroutine(wave_); }

host::Task TxtAni::Wave() {
    co_await host::WaitForSeconds{0.1};
    for (;;) {
        for (const auto& handle : m_Objs) {
            if (host::GameObject* object = handle.Get()) {
                glm::vec3 up = object->GetTransform().LocalPosition();
                up.y = static_cast<float>(m_InitYPos + m_Offset);
                auto rise = host::Tweens::LocalMove(object->GetTransform(), up, 0.2f);
                host::TweenManager::Instance().Start(rise);
                co_await host::WaitForSeconds{0.1};
                // The fall is attached to the rise that is already running.
                const float back = static_cast<float>(m_InitYPos);
                rise->OnComplete([handle, back] {
                    if (host::GameObject* live = handle.Get()) MoveY(*live, back, 0.2f);
                });
                co_await host::WaitForSeconds{0.1};
            }
        }
        co_await host::WaitForSeconds{0.5};
    }
}
