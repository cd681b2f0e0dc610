#pragma once

#include "features/marriage/tab/MarryTwoSidedView.h"

// The couple task's window, in which both spouses accept or refuse the task.
class MarryTaskView : public MarryTwoSidedView {
public:
    static constexpr const char* kAssetName = "MarryTaskView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryTaskView";
};
