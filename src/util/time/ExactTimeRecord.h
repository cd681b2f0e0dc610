#pragma once

#include <functional>

// A delay on the game clock (scaled game seconds): when it started, when it ends and whether it has
// begun or is over. Screens that count down a server-given number of seconds keep one.
class ExactTimeRecord {
public:
    ExactTimeRecord() : ExactTimeRecord(0) {}
    explicit ExactTimeRecord(float delaySec) { SetDelay(delaySec); }

    // Restarts the record from now.
    void SetDelay(float delaySec);

    float GetLapseSec() const;
    // Negative once the end has passed.
    float GetRemainSec() const;
    bool IsStarted() const;
    bool IsOutdated() const;

    // One end handler, kept and called only on request.
    void AddOutdatedEvent(std::function<void()> handler) { m_OutdatedHandler = std::move(handler); }
    void RemoveOutdatedEvent() { m_OutdatedHandler = nullptr; }
    void DispatchOutdatedEvent() const {
        if (m_OutdatedHandler) m_OutdatedHandler();
    }

    float m_StartTime = 0;
    float m_EndTime = 0;
    float m_DelaySec = 0;
    std::function<void()> m_OutdatedHandler;
};
