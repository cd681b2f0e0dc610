#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "features/activity/ActivityNotifyMessageVo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class ActivityGroupItemView;

// The strip of reminder buttons on the HUD's chat bar, one per reminder id. It only adds and
// refreshes buttons; a button leaves the strip only when it is deleted by its id.
class ActivityGroupView : public host::Component {
public:
    static constexpr const char* kParent = "Parent";
    static constexpr const char* kActivityChild = "ActivityChild";
    static constexpr const char* kTeamChild = "TeamChild";

    // The strip on the group object, added with its parts when the object has none.
    static ActivityGroupView& On(host::GameObject& group);

    std::map<std::int32_t, host::Handle<ActivityGroupItemView>> dicItemView;
    host::Handle<host::GameObject> parent;
    host::Handle<host::GameObject> activityChild;
    host::Handle<host::GameObject> teamChild;

    void setData(const std::vector<ActivityNotifyMessageVo>& datas);
    void updateItemView(const ActivityNotifyMessageVo& vo);
    void delItemView(std::int32_t id);

    // The buttons in strip order (for the dump and the tests).
    std::vector<ActivityGroupItemView*> Items() const;

private:
    void Build();
    ActivityGroupItemView& CopyOf(host::GameObject& templ);
};
