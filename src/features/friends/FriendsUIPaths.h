/*
 * Gives each screen's path as a compile-time string; being inline constexpr, the constants can be
 * included from many source files and still have a single definition, with none needed in a source
 * file.
 */
#pragma once

// The screens of friends, mail and gifts.
namespace UIType {
inline constexpr const char* SocialConnectionsView = "UI/SocialConnections/SocialConnectionsView";
inline constexpr const char* FriendFunctionView = "UI/SocialConnections/FriendFunction/FriendFunctionView";
inline constexpr const char* AddFriendView = "UI/SocialConnections/FriendFunction/AddFriendView";
inline constexpr const char* AppListView = "UI/SocialConnections/FriendFunction/AppListView";
inline constexpr const char* ChangeGroupView = "UI/SocialConnections/ChangeGroup/ChangeGroupView";
inline constexpr const char* FriendWishView = "UI/SocialConnections/FriendFunction/FriendWishView";
inline constexpr const char* MailView = "UI/SocialConnections/Mail/MailView";
}  // namespace UIType
