#pragma once

#include <string>

// Chat tabs, show types, protocol channels and the voice auto-play settings keys.
struct ChatType {
    static constexpr int maxChat = 100;
    static constexpr int CHAT_TAB_WORLD = 1;
    static constexpr int CHAT_TAB_TEAM = 2;
    static constexpr int CHAT_TAB_GUILD = 3;
    static constexpr int CHAT_TAB_CAMP = 4;
    static constexpr int CHAT_TAB_CURRENT = 5;
    static constexpr int CHAT_TAB_SYSTEM = 6;
    static constexpr int CHAT_TAB_HORN = 7;
    static constexpr int CHAT_TAB_RAID = 8;
    static constexpr int CHAT_TAB_IN_PRIVATE = 8;
    static constexpr int CHAT_SHOW_TYPE_NORMAL = 1;
    static constexpr int CHAT_SHOW_TYPE_PRUE_TEXT = 2;
    static constexpr int CHAT_SHOW_TYPE_REDENVELOPE = 3;
    static constexpr int CHAT_SHOW_TYPE_REDENVELOPE_KEY = 4;
    static constexpr int CHAT_SHOW_TYPE_GM = 5;
    static constexpr int CHAT_TYPE_CHANNEL_PRIVATE = 1010;
    static constexpr int CHAT_TYPE_CHANNEL_WORLD = 1011;
    static constexpr int CHAT_TYPE_CHANNEL_TEAM = 1012;
    static constexpr int CHAT_TYPE_CHANNEL_CURRENT = 1015;
    static constexpr int CHAT_TYPE_CHANNEL_HORN = 1016;
    static constexpr int CHAT_TYPE_CHANNEL_RECRUIT = 1017;
    static constexpr int CHAT_TYPE_CHANNEL_SYSTEM = 1018;
    static constexpr int CHAT_TYPE_CHANNEL_GUILD = 1019;
    static constexpr int CHAT_TYPE_CHANNEL_CAMP = 1020;
    static constexpr int CHAT_TYPE_CHANNEL_RAID = 1021;
    static constexpr int CHAT_TYPE_CHANNEL_GM = 1022;
    static constexpr int CHAT_TYPE_CHANNEL_RAID_RECRUIT = 1023;
    static constexpr int CHAT_TYPE_CHANNEL_GET_ITEM = 10000;
    static constexpr const char* AUTO_PLAY_AUDIO_WORLD = "AUTO_PLAY_AUDIO_WORLD";
    static constexpr const char* AUTO_PLAY_AUDIO_TEAM = "AUTO_PLAY_AUDIO_TEAM";
    static constexpr const char* AUTO_PLAY_AUDIO_GUILD = "AUTO_PLAY_AUDIO_GUILD";
    static constexpr const char* AUTO_PLAY_AUDIO_CURRENT = "AUTO_PLAY_AUDIO_CURRENT";

    // The settings key of a tab's voice auto-play switch; empty for other tabs.
    static std::string getAudioSettingByTab(int tab);
};
