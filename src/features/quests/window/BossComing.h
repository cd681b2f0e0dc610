#pragma once

#include "features/quests/window/NewTaskHasFinishPanel.h"

// The boss-coming banner of the endless corridor and the guild lord: the same banner, whose
// picture is that of its child "BossComing".
class BossComing : public NewTaskHasFinishPanel {
public:
    static constexpr const char* kAssetName = "BossComing";
    static constexpr const char* kUIPath = "UI/QOVActivity/EndlessCorridor/BossComing";

protected:
    const char* ImagePath() const override { return kAssetName; }
};
