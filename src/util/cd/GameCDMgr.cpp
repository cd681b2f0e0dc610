/*
 * Keeps cool-downs in a map by key and advances them in update(), which refreshes run times, fires
 * tick listeners and retires timers that have run out. The map owns the timers, while dicKeys
 * gives the order of the walk. A key can outlast its timer in dicKeys until a later pass drops it.
 */
#include "util/cd/GameCDMgr.h"

#include <algorithm>

#include "host/scene/Engine.h"

namespace {

float GameNow() { return static_cast<float>(host::Engine::Require().Time().time); }

}  // namespace

std::shared_ptr<GameCD> GameCDMgr::startCDTimer(std::int32_t key, float cdTime, float rate,
                                                std::optional<std::vector<std::any>> listParams,
                                                bool isPermanent) {
    // removeCD leaves the key listed, so a restart before the next pass may find it here; a second
    // entry would make update() handle the timer twice in a pass.
    if (std::find(dicKeys.begin(), dicKeys.end(), key) == dicKeys.end()) dicKeys.push_back(key);
    const float length = std::max(isPermanent ? permanentCD : cdTime, 0.0f);
    auto it = gameCDList.find(key);
    if (it != gameCDList.end()) {
        // A restart keeps the first rate and every listener attached so far.
        GameCD& running = *it->second;
        running.resetCD();
        running.cd = length;
        running.listParams = std::move(listParams);
        running.isPermanent = isPermanent;
        return it->second;
    }
    auto cd = std::make_shared<GameCD>();
    cd->resetCD();
    cd->cd = length;
    cd->key = key;
    cd->rate = rate;
    cd->listParams = std::move(listParams);
    cd->isPermanent = isPermanent;
    gameCDList.emplace(key, cd);
    return cd;
}

std::shared_ptr<GameCD> GameCDMgr::getGameCD(std::int32_t key) const {
    auto it = gameCDList.find(key);
    return it == gameCDList.end() ? nullptr : it->second;
}

bool GameCDMgr::checkGameCD(std::int32_t key) const {
    auto cd = getGameCD(key);
    // runTime is only as fresh as the last update() pass, so the clock is read as well. With a
    // start at 100 and a length of 5, the answer is still true at exactly 105.
    if (!cd || cd->runTime > cd->cd) return false;
    return GameNow() - cd->startTime <= cd->cd;
}

void GameCDMgr::removeCD(std::int32_t key, bool invokeEnd) {
    auto cd = getGameCD(key);
    if (!cd) return;
    if (invokeEnd) cd->end();
    // Only the map entry goes. Erasing from dicKeys here would shift positions under update() when
    // a listener makes this call.
    gameCDList.erase(key);
}

void GameCDMgr::runTimeEvent(std::shared_ptr<std::deque<QueEvent>> queue, std::int32_t key) {
    if (!queue) return;
    float total = 0;
    for (const QueEvent& event : *queue) total += event.time;
    auto cd = startCDTimer(key, total, 1, std::nullopt, false);
    auto countdown = std::make_shared<float>(0.0f);
    cd->addTimeTickListener(nullptr, [queue, countdown](GameCD&) {
        if (queue->empty()) return;
        if (*countdown <= 0) {
            // Moved out and popped before it runs, so an event that changes the queue cannot
            // invalidate it. Times of 2 and 3 give a total of 5, with the events on ticks 1 and 3.
            QueEvent event = std::move(queue->front());
            queue->pop_front();
            *countdown = event.time;
            if (event.sub) event.sub();
        }
        *countdown -= 1;
    });
}

void GameCDMgr::update() {
    const host::FrameTime& time = host::Engine::Require().Time();
    if (time.frameCount % 2 != 0) return;
    const float now = static_cast<float>(time.time);
    // From the last key to the first: keys started by listeners are appended after the position.
    for (std::size_t i = dicKeys.size(); i-- > 0;) {
        const std::int32_t key = dicKeys[i];
        auto it = gameCDList.find(key);
        if (it == gameCDList.end()) {
            dicKeys.erase(dicKeys.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        std::shared_ptr<GameCD> cd = it->second;  // alive through its own listeners
        cd->runTime = now - cd->startTime;
        // At most one tick a pass, and missed ones are not made up: at rate 1, a gap of 3.2 s
        // gives a single tick.
        if (now - cd->lastTickTime > cd->rate) {
            cd->lastTickTime = now;
            cd->tick();
        }
        if (cd->isInCD()) continue;
        cd->end();
        // An end listener that started the key again keeps its new cool-down.
        if (cd->isInCD() && getGameCD(key) == cd) continue;
        gameCDList.erase(key);
        dicKeys.erase(dicKeys.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
