#include "ui/sequence/UISequence.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

UISequence& UISequence::instance() {
    static host::Handle<UISequence> current;
    if (UISequence* live = current.Get()) return *live;
    host::GameObject& object = host::GameObject::Create("UI Sequence");
    host::Engine::Require().Scenes().DontDestroyOnLoad(object);
    UISequence& made = object.AddComponent<UISequence>();
    current = &made;
    return made;
}

void UISequence::EnSequence(SequenceOrder order, ExecMethod method, float duration) {
    auto level = uiSequence.find(order);
    if (level == uiSequence.end()) {
        level = uiSequence.emplace(order, std::deque<ExecMethodEntry>{}).first;
        orders.clear();
        for (const auto& [key, queue] : uiSequence) orders.push_back(key);
    }
    level->second.push_back({std::move(method), duration});
    if (!ticking_) {
        ticking_ = true;
        StartCoroutine(TickLoop());
    }
}

// The first tick comes at the end of the frame the sequence started in, so that the call being
// queued (and any queued after it in that frame) is in the map when it looks. Ticks keep to a fixed
// schedule from the first one, so a frame that ends a little late does not push every later tick
// back.
host::Task UISequence::TickLoop() {
    co_await host::WaitForEndOfFrame{};
    nextTick_ = host::Engine::Require().Time().time;
    auto due = [this] { return host::Engine::Require().Time().time + 1e-6 >= nextTick_; };
    while (UpdateAfterSeconds()) {
        nextTick_ += kTick;
        co_await host::WaitUntil(due);
    }
}

bool UISequence::UpdateAfterSeconds() {
    if (uiSequence.empty()) {
        ticking_ = false;
        index = 0;
        return false;
    }
    if (curExecMethodEntry) {
        curExecMethodEntry->duration -= kTick;
        if (curExecMethodEntry->duration > 0) return true;
        curExecMethodEntry.reset();
        Advance();
        return true;
    }
    // After a Clear, a call queued before the next tick rebuilds `orders` while `index` may still
    // point past its end; reading there would stop every later call.
    if (index < 0 || static_cast<size_t>(index) >= orders.size()) index = 0;
    const SequenceOrder order = orders[static_cast<size_t>(index)];
    auto level = uiSequence.find(order);
    if (level != uiSequence.end() && !level->second.empty()) {
        curExecMethodEntry = std::move(level->second.front());
        level->second.pop_front();
        if (curExecMethodEntry->execMethod) curExecMethodEntry->execMethod();
        return true;
    }
    if (level != uiSequence.end()) uiSequence.erase(level);
    orders.erase(orders.begin() + index);
    Advance();
    return true;
}

void UISequence::Advance() {
    ++index;
    if (static_cast<size_t>(index) >= uiSequence.size()) index = 0;
}
