#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// Where the HUD screen meets the subsystems it may not include: the examination's retrial
// record and the activity hall's open times (the examination item's count), the activity table's
// names (the parkour item), the right-top entries' sorting and the chat bar's collapse of its
// background. Each provider fills its entries when it registers; an empty one is a subsystem that
// is absent, and the screen then does what it does when the data is missing.
struct MainUIViewSeams : SeamOwner<MainUIViewSeams> {
    // The examination's retrial record, as the screen reads it.
    struct ExamRetrial {
        std::int32_t length = 0;
        bool isEnd = false;
        std::int32_t npcId = 0;
        std::int64_t stageTime = 0;
    };
    Seam<ExamRetrial()> examRetrial{this, "examRetrial", Provider::Quests};
    // Whether the activity of that id is in its open time.
    Seam<bool(std::int32_t activityId)> activityInOpenTime{this, "activityInOpenTime", Provider::Activity};
    // The name of the activity row of that id, nullopt without the row.
    Seam<std::optional<std::string>(std::int32_t id)> activityName{this, "activityName", Provider::Activity};
    // Sorts the right-top entry buttons of "OtherEntrysPrefab" by their state.
    Seam<void(host::GameObject& otherEntrys)> sortRightTopEntries{this, "sortRightTopEntries", Provider::Hud};
    // The chat bar's "setChatBGWhileInActive" on "CenterBottom", when its view is bound.
    Seam<void(host::GameObject& centerBottom)> setChatBGWhileInActive{this, "setChatBGWhileInActive",
                                                                      Provider::Hud};

    // The task panel's view on the screen's "NewTaskMiniPanel" object, made there when missing;
    // without the object an empty handle.
    static host::Handle<host::Component> TaskMiniPanelOn(host::GameObject* panel);
};
