/*
 * Holds the UI paths of the new-server event window, its list item and its pages as compile-time
 * strings. Being inline constexpr, they can be included by many source files without clashing
 * definitions. They are plain character pointers, so two paths are compared by content and not
 * with ==.
 */
#pragma once

// The new-server event window and its pages.
namespace UIType {
inline constexpr const char* NewAreaActivityPanel = "UI/ActivityNotify/NewAreaActivityPanel";
inline constexpr const char* NewAreaActivityItem = "UI/ActivityNotify/NewAreaActivityItem";
inline constexpr const char* AccumulativeRechargePage = "UI/ActivityNotify/AccumulativeRechargePage";
inline constexpr const char* DailyCumulativeRechargePage = "UI/ActivityNotify/DailyCumulativeRechargePage";
inline constexpr const char* SingleOrderRechargePage = "UI/ActivityNotify/SingleOrderRechargePage";
inline constexpr const char* DailyRechargePage = "UI/ActivityNotify/DailyRechargePage";
inline constexpr const char* TotalRechargeGoldPage = "UI/ActivityNotify/TotalRechargeGoldPage";
// The fund, consumption and functional pages are the entry-list ones; their mediators share
// ActivityEntryMediator.
inline constexpr const char* ActivityFundPage = "UI/ActivityNotify/ActivityFundPage";
inline constexpr const char* ActivityConsumePage = "UI/ActivityNotify/ActivityConsumePage";
inline constexpr const char* ActivityFunctionalPage = "UI/ActivityNotify/ActivityFunctionalPage";
inline constexpr const char* ActivityLuckPage = "UI/ActivityNotify/ActivityLuckPage";
}  // namespace UIType
