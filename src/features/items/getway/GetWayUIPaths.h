#pragma once

// The ways-to-obtain and quick-buy screens and the entry template of the ways.
namespace UIType {
// More than two ways scroll; two or fewer stand in a window that does not.
inline constexpr const char* GetWayViewScroll = "UI/GetWay/GetWayView-ScrollView";
inline constexpr const char* GetWayViewNoScroll = "UI/GetWay/GetWayView-NoScrollView";
inline constexpr const char* GetWayItem = "UI/GetWay/GetWayItem";
inline constexpr const char* GetWayDescText = "UI/PropTip/Text";
inline constexpr const char* QuickBuyView = "UI/QuickBuyView/QuickBuyView";
}  // namespace UIType
