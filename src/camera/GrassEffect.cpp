/*
 * Makes grass react to a hero within 2 units, in two independent components that write shader
 * properties on the renderer's first material. GrassEffect swaps in the swing shader and records
 * hero positions in a ring of slots; timers clear the slots and, after the hero leaves, restore
 * the first shader. GrassEffectSimple writes one position and direction, then lets a repeating
 * timer weaken the sway. In both, m_start marks a visit that still needs its leaving step, so that
 * step runs once.
 */
#include "camera/GrassEffect.h"

#include <string>

#include <glm/glm.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/ShaderLibrary.h"
#include "host/scene/Transform.h"
#include "util/timer/TimerController.h"

namespace {

// Gives null for a lost renderer or an empty material list. The pointer leads into the renderer's
// own vector, so callers fetch it anew at each use and do not store it.
host::Material* FirstMaterial(const host::Handle<host::Renderer>& renderer) {
    host::Renderer* live = renderer.Get();
    return live && !live->materials.empty() ? &live->materials.front() : nullptr;
}

}  // namespace

void GrassEffect::Start() {
    m_vecArray.fill(glm::vec4(0));
    renderer_ = GetGameObject().GetComponent<host::Renderer>();
    // The shader has to be remembered before LateUpdate replaces it, as the leaving timer puts
    // this name back.
    if (host::Material* material = FirstMaterial(renderer_)) m_preShader = material->shader;
    m_curShader = host::ShaderLibrary::Find(kSwingShader) ? kSwingShader : "";
}

void GrassEffect::OnDestroy() {
    for (const std::shared_ptr<Timer>& timer : timers_) TimerController::getInstance().deleteTimer(timer);
    timers_.clear();
}

void GrassEffect::keepTimer(std::shared_ptr<Timer> timer) {
    // Finished timers are dropped on each addition, so the list does not grow with every bend.
    // Callers start a timer before handing it over, since the next call drops those not running.
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& kept) { return !kept->isRuning; });
    timers_.push_back(std::move(timer));
}

void GrassEffect::passArray() {
    host::Material* material = FirstMaterial(renderer_);
    if (!material) return;
    // A vector array reaches the shader element by element: "_PosArray[0]" to "_PosArray[8]".
    for (std::size_t i = 0; i < m_vecArray.size(); ++i)
        material->colors[std::string(kPosArray) + "[" + std::to_string(i) + "]"] = m_vecArray[i];
}

void GrassEffect::LateUpdate() {
    host::GameObject* heroObject = m_targetHero.Get();
    if (!heroObject) return;
    host::Transform* hero = &heroObject->GetTransform();
    host::Transform& own = GetGameObject().GetTransform();
    host::Handle<GrassEffect> self(this);
    if (glm::length(hero->Position() - own.Position()) < kNear) {
        if (host::Material* material = FirstMaterial(renderer_)) material->shader = m_curShader;
        // Points are kept in the grass's local space, so the spacing test below is in local units
        // while the nearness test above uses world units.
        const glm::vec3 p = own.InverseTransformPoint(hero->Position());
        bool close = false;
        for (const glm::vec4& point : m_vecArray)
            if (glm::length(glm::vec3(point) - p) < kSpacing) close = true;
        if (!close) {
            m_start = true;
            // The index advances before use: from 0 the first point takes slot 1, and after slot 8
            // comes slot 0.
            m_index = m_index < kPoints - 1 ? m_index + 1 : 0;
            const int slot = m_index;
            m_vecArray[static_cast<std::size_t>(slot)] = glm::vec4(p, 0);
            std::shared_ptr<Timer> timer = TimerController::getInstance().createTimer(kPointSeconds, 1);
            timer->addTimerEventListener([self, slot](Timer&) {
                if (!self) return;
                self->m_vecArray[static_cast<std::size_t>(slot)] = glm::vec4(0);
                // LateUpdate stops passing the array once the hero is away, so the listener passes
                // it itself, or the expired bend would stay in the material.
                self->passArray();
            });
            timer->start();
            keepTimer(timer);
        }
        passArray();
    } else if (m_start) {
        // The newest bend may have up to 2 s left, so the swing shader stays for the same time
        // instead of cutting it off.
        std::shared_ptr<Timer> timer = TimerController::getInstance().createTimer(kPointSeconds, 1);
        timer->addTimerEventListener([self](Timer&) {
            if (!self) return;
            if (host::Material* material = FirstMaterial(self->renderer_))
                material->shader = self->m_preShader;
        });
        timer->start();
        keepTimer(timer);
        m_start = false;
    }
}

void GrassEffectSimple::Start() { renderer_ = GetGameObject().GetComponent<host::Renderer>(); }

void GrassEffectSimple::OnDestroy() {
    if (timer_) TimerController::getInstance().deleteTimer(timer_);
    timer_.reset();
}

void GrassEffectSimple::LateUpdate() {
    host::GameObject* heroObject = m_targetHero.Get();
    host::Material* material = FirstMaterial(renderer_);
    if (!heroObject || !material) return;
    host::Transform* hero = &heroObject->GetTransform();
    host::Transform& own = GetGameObject().GetTransform();
    if (glm::length(hero->Position() - own.Position()) < 2) {
        material->floats["_Delay"] = 0;
        material->colors["_Pos"] = glm::vec4(own.InverseTransformPoint(hero->Position()), 0);
        material->colors["_Direction"] = {0.06f, 0.06f, 0.06f, 0};
        m_start = true;
    } else if (m_start) {
        material->floats["_Delay"] = 1;
        Direction = {0.04f, 0.04f, 0.04f, 0};
        // Each step is (0.04 - 0.02) / 10 = 0.002, so ten ticks bring the direction from 0.04 to
        // 0.02.
        PerDirection = (Direction - glm::vec4(0.02f, 0.02f, 0.02f, 0)) / 10.0f;
        material->colors["_Direction"] = Direction;
        // The hero can leave a second time before the last sway has finished; without this, two
        // timers would both subtract from Direction.
        if (timer_) TimerController::getInstance().deleteTimer(timer_);
        timer_ = TimerController::getInstance().createTimer(1, 10);
        host::Handle<GrassEffectSimple> self(this);
        timer_->addTimerEventListener([self](Timer&) {
            if (!self) return;
            host::Material* live = FirstMaterial(self->renderer_);
            if (!live) return;
            live->floats["_Delay"] = 1;
            self->Direction -= self->PerDirection;
            live->colors["_Direction"] = self->Direction;
        });
        timer_->start();
        m_start = false;
    }
}
