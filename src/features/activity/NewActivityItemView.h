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

// One row of the new activity tab: icon, name, tag, progress, rewards and the one button or text
// the activity's state allows.
class NewActivityItemView : public host::Component {
public:
    using Action = std::function<void(std::int32_t activityId)>;

    host::Handle<host::Image> ImageIcon;
    host::Handle<host::Image> ImageTag;
    host::Handle<host::Text> TxtName;
    host::Handle<host::Text> TxtProgress;
    host::Handle<host::Image> RewardParent;
    host::Handle<host::Button> BtnGoTo;
    host::Handle<host::Button> BtnTakeReward;
    host::Handle<host::Button> BtnSelf;
    host::Handle<host::Text> TxtOpenTime;
    host::Handle<host::Text> TxtCompleted;

    // Points into the activity model's list, which outlives the tab's rows until a logout.
    ActivityVO* vo = nullptr;
    BoolIntDelegate actPassLastTime;
    BoolIntDelegate actInOpenTime;
    Action actionGoTo;
    Action actionTakeReward;
    Action actionOpenDetail;

    void Build();
    void SetData(ActivityVO& record);
    // The row's three buttons; nothing while the row has no record or the action is missing.
    void Bind();

    static void SetTag(host::Image& tag, std::int32_t value);

private:
    void BuildRewards();
};
