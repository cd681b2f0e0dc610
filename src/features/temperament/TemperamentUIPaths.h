#pragma once

// The growth guides' screens.
namespace UIType {
inline constexpr const char* PATH_GROWTH_TASK_FINISH = "UI/QOVStrengthen/GrowthTaskFinishPanel";
}  // namespace UIType
