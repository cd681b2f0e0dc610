#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Character;

// Drives the dissolve of a dying body from nothing to whole, on the object of its body renderer;
// it stays until the character is disposed.
class DissolveEffect : public host::Component {
public:
    static constexpr const char* NAME = "DissolveEffect";
    static constexpr const char* kAmountProperty = "_Amount";

    host::Handle<Character> character;
    // Amount per second: a full dissolve takes about 1.43 s.
    float speed = 0.7f;
    float amount = 0;

protected:
    void Update() override;
};
