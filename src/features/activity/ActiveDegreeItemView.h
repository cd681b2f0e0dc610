#pragma once

#include <cstdint>
#include <functional>

#include "core/constants/Delegate.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

struct ActivityVO;

// One row of the active degree tab: the activity, the live points it gives, its progress and the
// one button or text its state allows.
class ActiveDegreeItemView : public host::Component {
public:
    host::Handle<host::Image> ImageIcon;
    host::Handle<host::Image> ImageTag;
    host::Handle<host::Text> TxtName;
    host::Handle<host::Text> TxtDes;
    host::Handle<host::Text> TxtActiveDegree;
    host::Handle<host::Text> TxtOpenTime;
    host::Handle<host::Text> TxtCompleted;
    host::Handle<host::Button> BtnGoTo;
    host::Handle<host::Button> BtnTakeReward;
    host::Handle<host::Text> TxtProgress;

    ActivityVO* vo = nullptr;
    BoolIntDelegate actInOpenTime;
    std::function<void(std::int32_t activityId)> actionGoTo;
    std::function<void(std::int32_t activityId)> actionTakeReward;

    void Build();
    void SetData(ActivityVO& record);
    void Bind();
};
