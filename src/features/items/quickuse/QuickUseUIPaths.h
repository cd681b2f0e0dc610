/*
 * Names the asset path used to open the quick-use screen.
 */
#pragma once

namespace UIType {
inline constexpr const char* QuickUse = "UI/QuickUse/QuickUse";
}  // namespace UIType
