/*
 * Times a cool-down on the engine's game clock and calls its listeners. Nothing is counted down:
 * the state is worked out from startTime whenever it is asked for, so resetCD restarts the length
 * by moving startTime. tick and end do not look at the time; their caller decides when they are
 * due.
 */
#include "util/cd/GameCD.h"

#include <algorithm>

#include "host/scene/Engine.h"

namespace {
float GameNow() { return static_cast<float>(host::Engine::Require().Time().time); }
}  // namespace

void GameCD::resetCD() {
    startTime = GameNow();
    runTime = 0;
    lastTickTime = startTime;
}

// With cd 5 and a start at 10, time 14 is still inside with 1 second left; at 15 the strict
// comparison ends it, just as leftTime reaches 0.
bool GameCD::isInCD() const { return GameNow() - startTime < cd; }

float GameCD::leftTime() const { return std::max(cd - (GameNow() - startTime), 0.0f); }

void GameCD::AddListener(std::vector<GameCDEvent>& list, const void* receiver, std::string method,
                         TimeEvent listener, bool isTick) {
    // Without a receiver or a method key there is nothing to compare, so such listeners are added
    // each time.
    if (receiver && !method.empty()) {
        const bool known = std::any_of(list.begin(), list.end(), [&](const GameCDEvent& entry) {
            return entry.receiver == receiver && entry.method == method;
        });
        if (known) return;
    }
    GameCDEvent entry{receiver, {}, {}, std::move(method)};
    (isTick ? entry.tick : entry.end) = std::move(listener);
    list.push_back(std::move(entry));
}

void GameCD::addTimeTickListener(const void* receiver, TimeEvent listener) {
    AddListener(listTimeTick, receiver, {}, std::move(listener), true);
}

void GameCD::addTimeEndListener(const void* receiver, TimeEvent listener) {
    AddListener(listTimeEnd, receiver, {}, std::move(listener), false);
}

void GameCD::removeTimeTickListener(const void* receiver) {
    // Backwards, because erase shifts just the entries already visited. The test precedes the
    // decrement, so an empty list stops at once without wrapping the unsigned index.
    for (std::size_t i = listTimeTick.size(); i-- > 0;) {
        if (listTimeTick[i].receiver == receiver)
            listTimeTick.erase(listTimeTick.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameCD::removeTimeEndListener(const void* receiver) {
    for (std::size_t i = listTimeEnd.size(); i-- > 0;) {
        if (listTimeEnd[i].receiver == receiver)
            listTimeEnd.erase(listTimeEnd.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GameCD::removeListener(const void* receiver) {
    removeTimeTickListener(receiver);
    removeTimeEndListener(receiver);
}

void GameCD::removeAllListener() {
    listTimeTick.clear();
    listTimeEnd.clear();
}

void GameCD::Call(std::vector<GameCDEvent>& list, bool isTick) {
    // By position with the count read afresh; each call works on a copy of the listener, as the
    // list may grow (or be emptied) while it runs.
    for (std::size_t i = 0; i < list.size(); ++i) {
        TimeEvent listener = isTick ? list[i].tick : list[i].end;
        if (listener) listener(*this);
    }
}

void GameCD::tick() { Call(listTimeTick, true); }

void GameCD::end() {
    Call(listTimeEnd, false);
    // Cleared after the calls, so a listener added to either list during them is dropped as well.
    removeAllListener();
}
