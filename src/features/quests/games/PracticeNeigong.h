#pragma once

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}
class NeigongCircle;

// The inner-power box: a tap opens the closed box onto a ring, the player turns the ring by holding
// a finger on it, and once it has turned far enough the box opens with its effects and a tip; two
// seconds later the task moves on and the game closes. Each stage is marked by effects that sit in
// the template as placeholders named after them.
class PracticeNeigong : public SmallGameUnit {
public:
    static constexpr const char* kName = "PracticeNeigong";
    static constexpr float kStageSeconds = 2;

    host::Handle<host::GameObject> m_close;
    host::Handle<host::GameObject> m_boxNode;
    host::Handle<host::GameObject> m_boxClose;
    host::Handle<host::GameObject> m_boxOpen;
    host::Handle<host::GameObject> m_clickArea;
    host::Handle<host::GameObject> m_circleNode;
    host::Handle<host::GameObject> m_circlePre;
    host::Handle<NeigongCircle> mCircleScript;
    host::Handle<host::GameObject> m_aniNode;
    host::Handle<host::GameObject> m_ani1;
    host::Handle<host::GameObject> m_ani2;
    host::Handle<host::GameObject> m_ani3;
    host::Handle<host::GameObject> m_ani4;
    host::Handle<host::GameObject> m_ani5;
    bool m_isComplete = false;

    // False when a part is missing or the ring carries no dial: the game cannot run.
    bool Init();
    void OnClickArea();
    void OnCircleCompleteHandler();
    void OnCloseClick();

    void PlayParticleEffect(const host::Handle<host::GameObject>& effect);
    void StopEffect(const host::Handle<host::GameObject>& effect);

private:
    static host::Task AfterRing(host::Handle<PracticeNeigong> unit, std::optional<NewTaskPo> row);
    static host::Task StopRingEffect(host::Handle<PracticeNeigong> unit);
};
