#pragma once

#include <vector>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// The drum: spots light up one a second at random places; each press on a lit spot strikes the
// drum and fills the bar, which drains once the player stops striking. A full bar tells the player
// the drum was heard, moves the task on and closes. It needs no start call: it starts when shown.
class RapPanel : public SmallGameUnit {
public:
    static constexpr const char* kName = "RapPanel";
    static constexpr float kSpotSeconds = 2;
    static constexpr float kHintSeconds = 1;

    host::Handle<host::Button> m_BtnClose;
    host::Handle<host::Image> m_ImgContent;
    host::Handle<host::Image> m_ImgBarAsset;
    host::Handle<host::GameObject> m_GoBarEffect;
    host::Handle<host::GameObject> m_GoFingerLeft;
    host::Handle<host::GameObject> m_GoFingerRight;
    host::Handle<host::Text> m_TxtBarValue;
    std::vector<host::Handle<host::GameObject>> m_GoBs;
    host::Handle<host::GameObject> m_GoBigEffect;

    float m_AddValue = 5;
    float m_RemoveValue = 2;
    float m_DelaySecond = 3;
    float m_SpringTime = 0.08f;
    float m_ShakeDuring = 0.2f;
    float m_ShakeStren = 10;
    int m_ShakeVib = 10;
    float m_ShakeRan = 90;
    bool m_ShakeFade = false;

    void RapDownHandler(host::GameObject& spot);
    void RapUpHandler(host::GameObject& spot);
    void UpdateBar();
    host::GameObject* FindEmptyGbo();

    float Value() const { return currentProcess; }
    // For the game's own tests and the screens' dump: the bar as the next frame reads it.
    void SetValue(float value) { currentProcess = value; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void FindParts();
    void ShowFresh();
    static host::Task ShowSpots(host::Handle<RapPanel> unit);
    static host::Task HideSpotLater(host::Handle<host::GameObject> spot, float seconds);
    static host::Task ShakeLater(host::Handle<RapPanel> unit);

    float currentProcess = 0;
    float passedTime = 0;
    bool showBos = false;
    float stepChangeSecPassed = 0;
    float stepChangeSec = 1;
    bool found_ = false;
    bool won_ = false;
};
