#pragma once

// The growth guides' screens.
namespace UIType {
inline constexpr const char* PATH_GROWTH_TASK_FINISH = "UI/QOVStrengthen/GrowthTaskFinishPanel";
inline constexpr const char* PATH_GROWTH_TASKS = "UI/QOVStrengthen/QOVStrengthen";
inline constexpr const char* PATH_GROW_STRONGER = "UI/GrowStronger/GrowStronger";
}  // namespace UIType
