#pragma once

#include <array>

#include "ui/view/DeclaredView.h"

// The list screen of the reminders. Its screen asset holds the whole of it; the client reaches
// none of its parts (the HUD's strip shows the reminders).
class ActivityNotifyMessageView : public DeclaredView<ActivityNotifyMessageView> {
public:
    static constexpr const char* kAssetName = "ActivityNotifyMessagePrefab";

    static auto Widgets() { return std::array<WidgetRow<ActivityNotifyMessageView>, 0>{}; }
};
