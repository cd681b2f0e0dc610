#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Task.h"

// Priority levels of a sequenced screen call; lower runs first.
enum class SequenceOrder : int32_t { One = 1000, Two = 2000, Three = 3000, Four = 4000 };

using ExecMethod = std::function<void()>;

struct ExecMethodEntry {
    ExecMethod execMethod;
    float duration = 0;
};

// Spaces out screen calls that would otherwise fire together (several unlock pop-ups announced at
// once): calls run one at a time, and the next waits until the current one's duration has run out.
// With calls waiting at several levels the levels take turns, one call each, lowest first.
class UISequence : public host::Component {
public:
    static constexpr float INTERVAL = 1;
    static constexpr float kTick = 0.1f;

    // The component on "UI Sequence", made on first use and kept across scene loads.
    static UISequence& instance();

    void EnSequence(SequenceOrder order, ExecMethod method, float duration);
    // Empties the map; the entry whose duration is running and `orders` stay, and the next tick
    // stops the sequence.
    void Clear() { uiSequence.clear(); }
    void DeSequence() {}

    bool IsTicking() const { return ticking_; }
    const std::vector<SequenceOrder>& Orders() const { return orders; }
    int32_t Index() const { return index; }
    bool HasCurrent() const { return curExecMethodEntry.has_value(); }

private:
    host::Task TickLoop();
    // One tick; false when the sequence has stopped.
    bool UpdateAfterSeconds();
    void Advance();

    std::map<SequenceOrder, std::deque<ExecMethodEntry>> uiSequence;
    std::vector<SequenceOrder> orders;
    int32_t index = 0;
    std::optional<ExecMethodEntry> curExecMethodEntry;
    bool ticking_ = false;
    double nextTick_ = 0;
};
