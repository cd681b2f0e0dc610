/*
 * Stamps a start and an end on the engine's game clock, then answers each query by comparing a
 * stamp with the clock's current reading.
 */
#include "util/time/ExactTimeRecord.h"

#include "host/scene/Engine.h"

namespace {
float GameNow() { return static_cast<float>(host::Engine::Require().Time().time); }
}  // namespace

void ExactTimeRecord::SetDelay(float delaySec) {
    m_DelaySec = delaySec;
    m_StartTime = GameNow();
    m_EndTime = m_StartTime + delaySec;
}

float ExactTimeRecord::GetLapseSec() const { return GameNow() - m_StartTime; }
float ExactTimeRecord::GetRemainSec() const { return m_EndTime - GameNow(); }
bool ExactTimeRecord::IsStarted() const { return GameNow() - m_StartTime >= 0; }
// Strict comparison: at the exact end time the record is not yet outdated.
bool ExactTimeRecord::IsOutdated() const { return m_EndTime - GameNow() < 0; }
