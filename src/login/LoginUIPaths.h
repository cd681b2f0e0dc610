/*
 * Gives the login screens and list cells their paths as compile-time strings. They are inline, so
 * many sources can include the header without duplicate definitions. Each is a plain character
 * pointer, so == between two of them compares addresses and not text.
 */
#pragma once

#include "core/records/UIType.h"

// The login road's screens and cells.
namespace UIType {
inline constexpr const char* PATH_ROOT_LOGIN = "UI/Login/RootLoginView";
inline constexpr const char* PATH_ENTER_GAME = "UI/Login/EnterGameView";
inline constexpr const char* PATH_SERVER_LIST = "UI/Login/ServerListView";
inline constexpr const char* PATH_SERVER_GROUP = "UI/Login/ServerGroupView";
inline constexpr const char* PATH_SERVER_ITEM = "UI/Login/ServerItemView";
inline constexpr const char* PATH_USER_LOGIN = "UI/Login/UserLoginView";
inline constexpr const char* PATH_YSDK_LOGIN = "UI/Login/YSDKLogin";
inline constexpr const char* PATH_LOGIN_QUEUE = "UI/Login/LoginQueuePanel";
// From here on the folders lie beside UI/Login, not under it, so a path cannot be built from one
// common prefix.
inline constexpr const char* PATH_NOTICE = "UI/Notice/notice";
inline constexpr const char* PATH_NOTICE_ITEM = "UI/Notice/NoticeItem";
inline constexpr const char* PATH_SELECT_ROLE = "UI/SelectRoleView/SelectRoleView";
inline constexpr const char* PATH_OPEN_MV = "UI/OpenMV/OpenMVView";
inline constexpr const char* PATH_CHANGE_NAME = "UI/ChangeName/ChangeNameView";
inline constexpr const char* PATH_PINCHTHEFACE = "UI/PinchthefaceView/PinchthefaceView";
}  // namespace UIType
