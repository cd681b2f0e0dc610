/*
 * Gathers the asset paths of this feature's screens as constants, so that code can name a screen
 * without repeating its path.
 */
#pragma once

// The growth guides', the divination's and the personal fortune's screens.
namespace UIType {
// `inline` lets the header be included in many sources while the program keeps a single definition
// of each constant.
inline constexpr const char* PATH_DIVINATION = "UI/DivinationView/DivinationView";
inline constexpr const char* PATH_GROWTH_TASK_FINISH = "UI/QOVStrengthen/GrowthTaskFinishPanel";
// The folder and the asset share one name here, so the repeated part is intended to be there
// twice.
inline constexpr const char* PATH_GROWTH_TASKS = "UI/QOVStrengthen/QOVStrengthen";
inline constexpr const char* PATH_GROW_STRONGER = "UI/GrowStronger/GrowStronger";
inline constexpr const char* PATH_PERSONLUCK = "UI/PersonLuck/PersonLuckPanel";
// The temperament's screens and tips.
inline constexpr const char* PATH_XINGGE_VIEW = "UI/XingGeView/XingGeView";
inline constexpr const char* PATH_XINGGE_CHANGE_VIEW = "UI/XingGeView/XingGeChangeView";
inline constexpr const char* PATH_XINGGE_BUFF_VIEW = "UI/XingGeView/XingGeBuffView";
inline constexpr const char* PATH_XINGGE_CHANGE_TIP = "UI/XingGeView/XingGeValueChangeView";
inline constexpr const char* PATH_UNLOCK_BUFF = "UI/XingGeView/UnlockBuffView";
}  // namespace UIType
