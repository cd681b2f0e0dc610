#pragma once

#include "core/records/UIType.h"

// The chat screens.
namespace UIType {
inline constexpr const char* PATH_CHAT = "UI/Chat/ChatTemplate";
}  // namespace UIType
