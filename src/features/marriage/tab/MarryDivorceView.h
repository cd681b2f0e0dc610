#pragma once

#include "features/marriage/tab/MarryTwoSidedView.h"

// The agreed divorce's window, in which both spouses accept or refuse.
class MarryDivorceView : public MarryTwoSidedView {
public:
    static constexpr const char* kAssetName = "MarryDivorceView";
    static constexpr const char* kPath = "UI/SocialConnections/MarryFunction/MarryDivorceView";
};
