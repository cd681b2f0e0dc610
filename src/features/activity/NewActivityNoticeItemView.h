#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/constants/Delegate.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class Text;
}  // namespace host

struct ActivityVO;

// One row of the tab's open-time list: the name and either the go-to button inside a span or the
// times of the activity.
class NewActivityNoticeItemView : public host::Component {
public:
    host::Handle<host::Text> TxtName;
    host::Handle<host::Button> BtnGoTo;
    host::Handle<host::Text> TxtOpenTime;
    host::Handle<host::Text> TxtCompleted;

    ActivityVO* vo = nullptr;
    BoolIntDelegate actPassLastTime;
    BoolIntDelegate actInOpenTime;
    std::function<void(std::int32_t activityId)> actionGoTo;

    void Build();
    void SetData(ActivityVO& record);
    void Bind();

    // The open-time text at a second of the day: between two spans the next span alone, in every
    // other case all spans one a line; empty without an open time.
    static std::string buildSingleTimeString(std::string_view openTime, std::int32_t secondOfDay);
};
