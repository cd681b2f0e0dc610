#pragma once

#include <array>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Timer;
namespace host {
class GameObject;
class Renderer;
}  // namespace host

// Grass that bends around the hero: up to nine bend points, each lasting 2 s and at least 1 apart,
// drawn by the swing shader while the hero is near; the grass's own shader returns 2 s after the
// hero has gone.
class GrassEffect : public host::Component {
public:
    static constexpr const char* kSwingShader = "Consume/Leaf Swing";
    static constexpr const char* kPosArray = "_PosArray";
    static constexpr int kPoints = 9;
    static constexpr float kNear = 2;
    static constexpr float kSpacing = 1;
    static constexpr float kPointSeconds = 2;

    host::Handle<host::GameObject> m_targetHero;
    std::string m_preShader;
    std::string m_curShader;
    std::array<glm::vec4, kPoints> m_vecArray{};
    int m_index = 0;
    bool m_start = false;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void passArray();
    void keepTimer(std::shared_ptr<Timer> timer);

    host::Handle<host::Renderer> renderer_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

// The simple grass: one bend near the hero, a sway dying down from 0.04 to 0.02 over 10 s after.
class GrassEffectSimple : public host::Component {
public:
    host::Handle<host::GameObject> m_targetHero;
    bool m_start = false;
    glm::vec4 Direction{0, 0, 0, 0};
    glm::vec4 PerDirection{0, 0, 0, 0};

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    host::Handle<host::Renderer> renderer_;
    std::shared_ptr<Timer> timer_;
};
