#pragma once

#include <array>
#include <string>

#include "ui/view/DeclaredView.h"

namespace host {
class Image;
class Text;
}  // namespace host

// The corridor floor's bar at the top of the screen: the floor, the goal bar, and the elapsed time
// with its bar and marker, which the view moves every frame from the corridor's clock as it was
// when the view was made, up to the floor's whole time.
class TimeCounterView : public DeclaredView<TimeCounterView> {
public:
    static constexpr const char* kType = "TimeCounterView";
    static constexpr const char* kAssetName = "CountTime";
    // The marker runs over this many units, centred on the bar.
    static constexpr float kDotTrack = 184;

    host::Text* m_layerText = nullptr;
    host::Text* m_timeText = nullptr;
    host::Image* m_dotTran = nullptr;
    host::Image* m_currentProgress = nullptr;
    host::Image* m_currentTimeProgress = nullptr;

    float m_curTime = 0;
    float m_totalTime = 0;
    float m_remainTime = 0;
    float m_timeWidth = 0;
    float m_timeHegiht = 0;
    float m_dotWidth = 0;

    static auto Widgets() {
        using V = TimeCounterView;
        return std::array{
            Widget<&V::m_layerText>("Image/Name"),
            Widget<&V::m_timeText>("Image/Count"),
            Widget<&V::m_dotTran>("Image/Slice/dot"),
            Widget<&V::m_currentProgress>("Image/Slice/Blood"),
            Widget<&V::m_currentTimeProgress>("Image/Slice/TimeBlood"),
        };
    }

    // The elapsed time as the bar writes it: 05:00, 10:05.
    static std::string TimeText(int seconds);

    // Takes the corridor's clock and places the marker and the time bar; the first frame does it
    // when nothing did before.
    void Init();

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void PlaceDot();
    void RefreshTimeBar();

    bool inited_ = false;
};
