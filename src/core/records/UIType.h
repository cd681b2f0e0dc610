#pragma once

// Screen ids and the UI paths of screens, the form the screen manager loads. Each feature adds the
// paths of its own screens here as they are built.
struct UIType {
    static constexpr int MAIN_UI = 0;
    static constexpr int CHAT = 1;
    static constexpr int SOCIAL = 2;
    static constexpr int SCROLLBARBROADCAST = 3;
    static constexpr int MAIL = 4;
    static constexpr int POPUPTEXT = 5;
    static constexpr int UI_TASK = 6;
    static constexpr int UI_Skill = 7;
    static constexpr int UI_Character = 8;
    static constexpr int UI_DUNGEONEVERYDAY = 9;
    static constexpr int UI_TASK_DIALOG = 10;
    static constexpr int UI_NPC_TALK = 11;
    static constexpr int UI_ITEM_DROP = 12;
    static constexpr int UI_DUNGEON_STORY_POP = 13;
    static constexpr int UI_DUNGEON_END_WIN = 14;
    static constexpr int UI_DUNGEON_END_LOSE = 15;
    static constexpr int UI_OPEN_BOX = 16;
    static constexpr int UI_DUNGEON_END_TOWER = 17;
    static constexpr int UI_DUNGEON_END_DRAW_CARD = 18;
    static constexpr int UI_DUNGEON_MATCH = 19;
    static constexpr int UI_USER_INTERACT = 20;
    static constexpr int UI_CLAN = 21;
    static constexpr int UI_TOP_OF_FORBIDDEN_CITY = 23;
    static constexpr int UI_SKYLADDER = 24;
    static constexpr int UI_WORLD_BOSS = 25;
    static constexpr int UI_DUNGEON_END_CLAN_WAR = 26;
    static constexpr int UI_WELFARE = 27;
    static constexpr int UI_PARTNER = 28;
    static constexpr int UI_STRENGTHEN = 29;
    static constexpr int UI_SCENEMAP = 30;
    static constexpr int UI_SCENEWORLDMAP = 31;
    static constexpr int UI_CHAT_VOICE_RECORD = 32;
    static constexpr int UI_SET_FRIEND_RECRUIT = 33;
    static constexpr int UI_CHAT_SETTING = 34;
    static constexpr int UI_BATTLEFIELD_RANK = 35;
    static constexpr int UI_NPC_FUNCTION = 36;
    static constexpr int UI_DUNGEON_END_SCORE = 37;
    static constexpr int UI_BONFIRE_HANG_UP = 38;

    static constexpr const char* PATH_MAIN_UI = "UI/MainUI/MainUITemplate";
    static constexpr const char* PATH_CHAT = "UI/Chat/ChatTemplate";
    static constexpr const char* PATH_UI_ACTIVITY = "UI/QOVActivity/QOVActivityUITemplate";
    static constexpr const char* uiPath_Root_Activity = "UI/QOVActivity/QOVActivityUITemplate";
    static constexpr const char* uiPath_Panel_Activity = "UI/QOVActivity/QOVActivity_Panel_Activity_View";
};
