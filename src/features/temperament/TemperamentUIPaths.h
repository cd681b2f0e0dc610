#pragma once

// The growth guides' screens.
namespace UIType {
inline constexpr const char* PATH_GROWTH_TASK_FINISH = "UI/QOVStrengthen/GrowthTaskFinishPanel";
inline constexpr const char* PATH_GROWTH_TASKS = "UI/QOVStrengthen/QOVStrengthen";
inline constexpr const char* PATH_GROW_STRONGER = "UI/GrowStronger/GrowStronger";
// The temperament's screens and tips.
inline constexpr const char* PATH_XINGGE_VIEW = "UI/XingGeView/XingGeView";
inline constexpr const char* PATH_XINGGE_CHANGE_VIEW = "UI/XingGeView/XingGeChangeView";
inline constexpr const char* PATH_XINGGE_BUFF_VIEW = "UI/XingGeView/XingGeBuffView";
inline constexpr const char* PATH_XINGGE_CHANGE_TIP = "UI/XingGeView/XingGeValueChangeView";
inline constexpr const char* PATH_UNLOCK_BUFF = "UI/XingGeView/UnlockBuffView";
}  // namespace UIType
