#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GameCD;

// A cool-down listener.
using TimeEvent = std::function<void(GameCD&)>;

// One listener entry: whom it belongs to (any object, or none) and the callable. Entries made from
// a receiver's method also carry the method's identity, so that the same method of the same
// receiver is added once.
struct GameCDEvent {
    const void* receiver = nullptr;
    TimeEvent tick;
    TimeEvent end;
    std::string method;  // empty when the listener is not a method of the receiver
};

// One cool-down of GameCDMgr: a length and a tick rate on the game clock, with tick and end
// listeners.
class GameCD {
public:
    // Starts the length again from now.
    void resetCD();
    bool isInCD() const;
    // The seconds left, never below 0.
    float leftTime() const;

    // Listeners of a receiver's method (the same method of the same receiver is added once) or of
    // any callable (added each time). A listener added while its list is being called is called in
    // that same call.
    template <class T>
    void addTimeTickListener(T* receiver, void (T::*method)(GameCD&)) {
        AddListener(
            listTimeTick, receiver, MethodKey(method),
            [receiver, method](GameCD& cd) { (receiver->*method)(cd); }, true);
    }
    template <class T>
    void addTimeEndListener(T* receiver, void (T::*method)(GameCD&)) {
        AddListener(
            listTimeEnd, receiver, MethodKey(method),
            [receiver, method](GameCD& cd) { (receiver->*method)(cd); }, false);
    }
    void addTimeTickListener(const void* receiver, TimeEvent listener);
    void addTimeEndListener(const void* receiver, TimeEvent listener);

    // Removes every entry of the receiver, from the last to the first.
    void removeTimeTickListener(const void* receiver);
    void removeTimeEndListener(const void* receiver);
    void removeListener(const void* receiver);
    void removeAllListener();

    void tick();
    // Calls the end listeners, then empties both lists.
    void end();

    std::int32_t key = 0;
    float cd = 0;
    float runTime = 0;
    float rate = 0;
    float lastTickTime = 0;
    bool isPermanent = false;
    std::optional<std::vector<std::any>> listParams;
    std::vector<GameCDEvent> listTimeTick;
    std::vector<GameCDEvent> listTimeEnd;
    float startTime = 0;

private:
    template <class M>
    static std::string MethodKey(M method) {
        std::string bytes(sizeof method, '\0');
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }
    static void AddListener(std::vector<GameCDEvent>& list, const void* receiver, std::string method,
                            TimeEvent listener, bool isTick);
    void Call(std::vector<GameCDEvent>& list, bool isTick);
};
