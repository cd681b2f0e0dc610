#pragma once

#include <cstdint>
#include <functional>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class GameObject;
class Text;
}  // namespace host

struct ActivityVO;

// One row of the reminder list: the activity's name, days and spans, and its switch.
class ActivityNotifyItemView : public host::Component {
public:
    enum class ClockType : std::int32_t { None = 1, On = 2, Off = 3 };

    // Points into the activity model's list, which outlives the screen until a logout.
    ActivityVO* data = nullptr;
    host::Handle<host::GameObject> bg;
    host::Handle<host::Text> txtName;
    host::Handle<host::Text> txtPeriod;
    host::Handle<host::Text> txtTime;
    host::Handle<host::GameObject> itemNotify;
    host::Handle<host::Button> btnNotify;
    host::Handle<host::GameObject> imgNotifyOn;
    host::Handle<host::GameObject> imgNotifyOff;

    void Build();
    void SetData(ActivityVO& record);
    ClockType clockType() const;

    static std::string PeriodText(const ActivityVO& record);
};
