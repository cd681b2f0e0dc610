#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/constants/Delegate.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

class ActiveDegreeBoxView;
class ActiveDegreeItemView;
struct ActiveDegreeBoxVO;
struct ActivityVO;

// The second tab of the activity hall: today's point-giving activities, the day's live points
// as a number and a bar, and the five boxes the points open.
class ActiveDegreeView : public DeclaredView<ActiveDegreeView> {
public:
    static constexpr const char* kAssetName = "Active_Degree_View";
    static constexpr const char* kPath = "UI/QOVActivity/Active_Degree_View";

    host::Image* Content = nullptr;
    host::Image* Child = nullptr;
    host::Image* ChildPool = nullptr;
    host::Text* TxtActiveDegree = nullptr;
    host::Image* Bar = nullptr;
    host::Button* BtnCalendar = nullptr;
    host::Button* BtnTips = nullptr;

    static auto Widgets() {
        using V = ActiveDegreeView;
        return std::array{
            Widget<&V::Content>("Scroll View/Viewport/Content"),
            Widget<&V::Child>("Child"),
            Widget<&V::ChildPool>("ChildPool"),
            Widget<&V::TxtActiveDegree>("ActiveBig/TxtActiveDegree"),
            Widget<&V::Bar>("BarBG/Bar"),
            Widget<&V::BtnCalendar>("BtnCalendar"),
            Widget<&V::BtnTips>("BtnTips"),
        };
    }

    BoolIntDelegate actInOpenTime;
    std::function<void(std::int32_t)> actionGoTo;
    std::function<void(std::int32_t)> actionOpenBox;
    std::function<void(std::int32_t)> actionTakeReward;

    void Prepare();
    void UpdateItem(ActivityVO& vo);
    void SortItems(const std::vector<ActivityVO*>& order);
    void RefreshBoxes(const std::vector<ActiveDegreeBoxVO>& boxes);
    void RefreshPoints(std::int32_t points, const std::vector<ActiveDegreeBoxVO>& boxes);

    // The bar's fill: each of the five boxes owns one fifth of the bar, whatever its threshold.
    static float BarRate(std::int32_t points, const std::vector<ActiveDegreeBoxVO>& boxes);

    const std::map<std::int32_t, ActiveDegreeItemView*>& Items() const { return items_; }
    const std::vector<ActiveDegreeBoxView*>& Boxes() const { return boxes_; }

private:
    bool prepared_ = false;
    std::map<std::int32_t, ActiveDegreeItemView*> items_;
    std::vector<ActiveDegreeBoxView*> boxes_;
};
