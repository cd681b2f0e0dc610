#pragma once

#include <string>

#include "host/anim/Animator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Character;

// The receiver of the clip events of a world character's model: combat events go to the running
// action of the character's battle entity, and two cutscene events become cutscene messages while
// a cutscene plays. The camera and trail events the clips carry are taken and ignored.
class CharacterEvent : public host::Component, public host::AnimationEventReceiver {
public:
    // Puts one on the model of a player, monster, knight or cutscene actor that has none, and
    // points it at the character; other characters' models take no clip events.
    static void attachTo(Character& character, host::GameObject& model);

    void setCharacter(Character* character);
    Character* character() const { return _me.Get(); }

    void OnAnimationEvent(const host::AnimationEvent& event) override;

    void actionEventHandler(const host::AnimationEvent& event);
    void storyQte(int number);
    void cameraPath(const std::string& name);

private:
    host::Handle<Character> _me;
};
