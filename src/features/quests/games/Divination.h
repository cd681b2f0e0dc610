#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "features/quests/games/SmallGameUnit.h"
#include "host/scene/Task.h"

namespace host {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace host

// The fortune stick: the player shakes the phone or presses the canister; the canister shakes as an
// effect, a stick slides out and its text shows. The stick is always the same. Showing it completes
// the step; the game then counts down and closes itself.
class Divination : public SmallGameUnit {
public:
    static constexpr const char* kName = "Divination";
    // How long the canister effect is waited for when its art does not come.
    static constexpr float kEffectWait = 1;

    host::Handle<host::GameObject> rollSign;
    host::Handle<host::Text> TitleInfo;
    host::Handle<host::GameObject> TitleInfoText;
    host::Handle<host::Button> rollBarrellBtn;
    host::Handle<host::GameObject> signCanister;
    host::Handle<host::GameObject> handle;
    host::Handle<host::GameObject> rollGroup;
    // The sticks' objects, the one that slides out last.
    std::vector<host::Handle<host::GameObject>> rollTransList;
    host::Handle<host::Button> closeBtn;
    host::Handle<host::Button> closeBtn2;
    host::Handle<host::GameObject> signInfo;
    host::Handle<host::Text> signLevel;
    host::Handle<host::Text> signName;
    host::Handle<host::Text> titleText;
    host::Handle<host::Text> signRiddleInfo;
    host::Handle<host::Text> CloseTip;

    float m_checkValue = 0.8f;
    glm::vec3 m_oldAcceleration{0, 0, 0};
    glm::vec3 m_newAcceleration{0, 0, 0};
    glm::vec3 m_detalAcceleration{0, 0, 0};

    // False when a path of the template is missing: the game cannot run.
    bool init();
    void rollBarrellBtnOnClick();
    void moveEnd();
    void closeBtnOnClick();
    int Draws() const { return draws_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool FindParts();
    static host::Task rollEnd(host::Handle<Divination> unit);
    static host::Task CloseView(host::Handle<Divination> unit);

    bool found_ = false;
    bool drawing_ = false;
    int draws_ = 0;
    // Bumped when the game hides, so that its pending routines end.
    int generation_ = 0;
};
