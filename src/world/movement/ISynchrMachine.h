#pragma once

class Character;

// Tells the server how a character moves. Every report reads what it sends from its owner, so
// the callers only say when.
class ISynchrMachine {
public:
    virtual ~ISynchrMachine() = default;
    // Every frame while the owner moves: the periodic position report.
    virtual void update() = 0;
    virtual void synMove() = 0;
    virtual void synMoveEnd() = 0;
    virtual void synMovePos() = 0;
    virtual void synJump() = 0;
    virtual void synJumpDirection() = 0;
    virtual void synJumpDown() = 0;
    virtual void synJumpEnd() = 0;
    virtual void synJumpPos() = 0;
};

// The reporter of a character whose moves the server already knows: it reports nothing.
class CharacterSynchrMachine : public ISynchrMachine {
public:
    explicit CharacterSynchrMachine(Character& me) : _me(me) {}
    void update() override {}
    void synMove() override {}
    void synMoveEnd() override {}
    void synMovePos() override {}
    void synJump() override {}
    void synJumpDirection() override {}
    void synJumpDown() override {}
    void synJumpEnd() override {}
    void synJumpPos() override {}

private:
    [[maybe_unused]] Character& _me;
};
