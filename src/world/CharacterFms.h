#pragma once

#include <any>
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
    ICharacterStatus* getStatus(int key) const;
    // Drops every status without exiting.
    void destory() { _fms.clear(); }

private:
    Character* _me;
    std::map<int, std::unique_ptr<ICharacterStatus>> _fms;
    int _currentStatus = 0;
};
