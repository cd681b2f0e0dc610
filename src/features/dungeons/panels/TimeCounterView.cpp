/*
 * Runs the elapsed-time part of the corridor bar. Init takes the clock and the full widget sizes
 * once; after that each frame adds its delta time to m_curTime and redraws the marker, text and
 * bar from it, without asking the proxy again.
 */
#include "features/dungeons/panels/TimeCounterView.h"

#include <algorithm>

#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"

namespace {

// The time bar reaches a little past the marker.
constexpr float kBarPastDot = 3;

host::RectTransform& RectOf(host::Component& widget) {
    return widget.GetGameObject().GetOrAddComponent<host::RectTransform>();
}

}  // namespace

std::string TimeCounterView::TimeText(int seconds) {
    // 65 gives "01:05" and 600 gives "10:00": below 600 seconds the minutes have one digit and get
    // a leading zero.
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return std::string(seconds < 600 ? "0" : "") + std::to_string(minutes) + (rest < 10 ? ":0" : ":") +
           std::to_string(rest);
}

void TimeCounterView::Init() {
    if (inited_) return;
    inited_ = true;
    DeclareWidgets();
    if (const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current()) {
        m_totalTime = static_cast<float>(corridor->m_endlessRorridorVo.m_totalTime);
        m_remainTime = static_cast<float>(corridor->m_endlessRorridorVo.m_remainTime);
    }
    m_curTime = m_totalTime - m_remainTime;
    PlaceDot();
    // The size must be read before the first RefreshTimeBar, which overwrites it; read later, a
    // shortened bar would count as the full width.
    const glm::vec2 bar = RectOf(*m_currentTimeProgress).SizeDelta();
    m_timeWidth = bar.x;
    m_timeHegiht = bar.y;
    m_dotWidth = RectOf(*m_dotTran).SizeDelta().x;
    RefreshTimeBar();
}

void TimeCounterView::Update() {
    // Costs nothing after the first call, and covers a frame that comes before Start.
    Init();
    if (m_curTime < m_totalTime) {
        const host::Engine* engine = host::Engine::Current();
        m_curTime += static_cast<float>(engine ? engine->Time().deltaTime : 0.0);
        PlaceDot();
        m_timeText->text = TimeText(static_cast<int>(m_curTime));
    } else {
        // A frame can step past the whole time, say to 300.02 of 300; the next one brings it back
        // here.
        m_curTime = m_totalTime;
    }
    RefreshTimeBar();
}

// A floor without a time keeps the marker and the bar at their start.
void TimeCounterView::PlaceDot() {
    // At 75 of 300 seconds done is 0.25, so x is 46 - 92 = -46; the track runs from -92 to 92.
    const float done = m_totalTime > 0 ? m_curTime / m_totalTime : 0;
    m_dotTran->GetGameObject().GetTransform().SetLocalPosition({done * kDotTrack - kDotTrack / 2, 0, 0});
}

void TimeCounterView::RefreshTimeBar() {
    // With a width of 200, a marker of 10 and a quarter done, the bar is 50 + 10 + 3 = 63 wide;
    // min stops it at the full width near the end.
    const float done = m_totalTime > 0 ? m_curTime / m_totalTime : 0;
    RectOf(*m_currentTimeProgress)
        .SetSizeDelta({std::min(m_timeWidth, done * m_timeWidth + m_dotWidth + kBarPastDot), m_timeHegiht});
}
