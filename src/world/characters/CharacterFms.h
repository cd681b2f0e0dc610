#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Character;

// Keys of the body machine and of the AI machines.
struct CharacterStatusType {
    static constexpr int IDLE = 0;
    static constexpr int MOVE = 1;
    static constexpr int JUMP_UP = 2;
    static constexpr int JUMP_DOWN = 3;
    static constexpr int JUMP_CUSION = 4;
    static constexpr int DIE = 5;
    static constexpr int PLAY_ANIMATION = 6;
    static constexpr int Battle = 7;
};
// How a MOVE runs: steered along moveDirect, straight to a point by the mover, along a path.
struct CharacterMoveType {
    static constexpr int MOVE_DIRECT = 0;
    static constexpr int MOVE_TO = 1;
    static constexpr int FIND_TO = 2;
};
// The posture PLAY_ANIMATION plays, as the animator's "MoveSubType" reads it.
struct CharacterAnimationSubType {
    static constexpr int NULL_ = 0;
    static constexpr int WALK = 1;
    static constexpr int RUN = 2;
    static constexpr int Collection = 4;
    static constexpr int Meditation = 5;
    static constexpr int ZUOYI = 6;
    static constexpr int GTKL = 7;
    static constexpr int HUISHOU = 8;
    static constexpr int Collection2 = 9;
    static constexpr int Dancing = 10;
    static constexpr int PassOn = 11;
    static constexpr int ZuoGuYouPan = 12;
    static constexpr int MarryDancing = 20;
};
struct AIStatusType {
    static constexpr int AI_NOTHING = 100;
    static constexpr int AI_PLAYER_IDLE = 101;
    static constexpr int AI_PLAYER_FOLLOW = 102;
    static constexpr int AI_PLAYER_AUTOBATTLE = 103;
    static constexpr int AI_NPC_IDLE = 200;
    static constexpr int AI_NPC_FOLLOW = 201;
};

using StatusParameters = std::vector<std::any>;

// One status of a machine.
class ICharacterStatus {
public:
    virtual ~ICharacterStatus() = default;
    virtual bool isEnter(const StatusParameters& parameters) = 0;
    virtual void enter() = 0;
    virtual void update() = 0;
    virtual void exit() = 0;
};

// A status machine of a character: one status object per registered key, one current key.
class CharacterFms {
public:
    explicit CharacterFms(Character& owner) : _me(&owner) {}

    // Makes the status of a key once; a key without a status class is logged and not registered.
    void registStatus(int type);
    // Nothing for the current key without reset, or for an unregistered key; else asks the new
    // status, exits the current one and enters the new one.
    void changeStatus(int type, bool isReset) { changeStatus(type, isReset, {}); }
    void changeStatus(int type, bool isReset, const StatusParameters& parameters);
    void update();
    int currentStatus() const { return _currentStatus; }
    Character& owner() const { return *_me; }
    ICharacterStatus* getStatus(int key) const;
    // Drops every status without exiting.
    void destory() { _fms.clear(); }

    // Called on every change a machine makes (a reset of the current key too), after the old status
    // has exited and before the new one enters; one hook for the process, none by default.
    using StatusTrace = std::function<void(const CharacterFms& machine, int from, int to)>;
    static void SetStatusTrace(StatusTrace trace) { Trace() = std::move(trace); }

private:
    static StatusTrace& Trace() {
        static StatusTrace trace;
        return trace;
    }

    Character* _me;
    std::map<int, std::unique_ptr<ICharacterStatus>> _fms;
    int _currentStatus = 0;
};
