#pragma once

#include "core/records/UIType.h"

// The activity screens: the activity window (under two names) and its panels.
namespace UIType {
inline constexpr const char* PATH_UI_ACTIVITY = "UI/QOVActivity/QOVActivityUITemplate";
inline constexpr const char* uiPath_Root_Activity = "UI/QOVActivity/QOVActivityUITemplate";
inline constexpr const char* uiPath_Panel_Activity = "UI/QOVActivity/QOVActivity_Panel_Activity_View";
}  // namespace UIType
