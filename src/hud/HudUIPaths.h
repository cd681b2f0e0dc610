#pragma once

#include "core/records/UIType.h"

// The main HUD's screens.
namespace UIType {
inline constexpr const char* PATH_MAIN_UI = "UI/MainUI/MainUIPrefab";
}  // namespace UIType
