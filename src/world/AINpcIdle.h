#pragma once

#include "world/CharacterFms.h"

class NPC;

// A robot follower standing by its master: once the master is farther than the follow distance
// it follows.
class AINpcIdle : public ICharacterStatus {
public:
    explicit AINpcIdle(NPC& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // System parameter 116 in centimetres, plus 2 m, measured horizontally.
    static float followDistance();

private:
    NPC& _me;
};
