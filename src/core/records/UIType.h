#pragma once

// Screen ids, which every feature reads. The UI paths of screens (the form the screen manager
// loads) live with the feature that opens them, each in a header of its own folder that adds them
// to this namespace, so that UIType::PATH_CHAT reads the same wherever it is used.
namespace UIType {
inline constexpr int MAIN_UI = 0;
inline constexpr int CHAT = 1;
inline constexpr int SOCIAL = 2;
inline constexpr int SCROLLBARBROADCAST = 3;
inline constexpr int MAIL = 4;
inline constexpr int POPUPTEXT = 5;
inline constexpr int UI_TASK = 6;
inline constexpr int UI_Skill = 7;
inline constexpr int UI_Character = 8;
inline constexpr int UI_DUNGEONEVERYDAY = 9;
inline constexpr int UI_TASK_DIALOG = 10;
inline constexpr int UI_NPC_TALK = 11;
inline constexpr int UI_ITEM_DROP = 12;
inline constexpr int UI_DUNGEON_STORY_POP = 13;
inline constexpr int UI_DUNGEON_END_WIN = 14;
inline constexpr int UI_DUNGEON_END_LOSE = 15;
inline constexpr int UI_OPEN_BOX = 16;
inline constexpr int UI_DUNGEON_END_TOWER = 17;
inline constexpr int UI_DUNGEON_END_DRAW_CARD = 18;
inline constexpr int UI_DUNGEON_MATCH = 19;
inline constexpr int UI_USER_INTERACT = 20;
inline constexpr int UI_CLAN = 21;
inline constexpr int UI_TOP_OF_FORBIDDEN_CITY = 23;
inline constexpr int UI_SKYLADDER = 24;
inline constexpr int UI_WORLD_BOSS = 25;
inline constexpr int UI_DUNGEON_END_CLAN_WAR = 26;
inline constexpr int UI_WELFARE = 27;
inline constexpr int UI_PARTNER = 28;
inline constexpr int UI_STRENGTHEN = 29;
inline constexpr int UI_SCENEMAP = 30;
inline constexpr int UI_SCENEWORLDMAP = 31;
inline constexpr int UI_CHAT_VOICE_RECORD = 32;
inline constexpr int UI_SET_FRIEND_RECRUIT = 33;
inline constexpr int UI_CHAT_SETTING = 34;
inline constexpr int UI_BATTLEFIELD_RANK = 35;
inline constexpr int UI_NPC_FUNCTION = 36;
inline constexpr int UI_DUNGEON_END_SCORE = 37;
inline constexpr int UI_BONFIRE_HANG_UP = 38;

}  // namespace UIType
