#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The device's settings as the key-value store holds them, one value beside the store key it is
// kept under. Every value is an integer in the store; a switch is on only when its stored integer
// is 1. The settings are device-wide: every account and role on the device shares them.
struct SettingModel {
    static constexpr const char* Setting_iQuality = "Setting_iQuality";
    static constexpr const char* Setting_blViewSight = "Setting_blViewSight";
    static constexpr const char* Setting_blBGM = "Setting_blBGM";
    static constexpr const char* Setting_blSoundEffect = "Setting_blSoundEffect";
    static constexpr const char* Setting_bHorizontal = "Setting_bHorizontal";
    static constexpr const char* Setting_iPeopleNum = "Setting_iPeopleNum";
    static constexpr const char* Setting_iVolume = "Setting_iVolume";
    static constexpr const char* Setting_iEffectSound = "Setting_iEffectSound";
    static constexpr const char* Setting_bBulletScreen_Team = "Setting_bBulletScreen_Team";
    static constexpr const char* Setting_bNormalAttackTips = "Setting_bNormalAttackTips";
    static constexpr const char* Setting_bBulletScreen_Friend = "Setting_bBulletScreen_Friend";
    static constexpr const char* Setting_bInvitation_Team = "Setting_bInvitation_Team";
    static constexpr const char* Setting_bPVPMode = "Setting_bPVPMode";
    static constexpr const char* Setting_bDialog_Friend = "Setting_bDialog_Friend";
    static constexpr const char* Setting_bSystemNotice = "Setting_bSystemNotice";
    static constexpr const char* Setting_bSchooleQuick = "Setting_bSchooleQuick";
    static constexpr const char* Setting_bEnterMeiPai = "Setting_bEnterMeiPai";
    static constexpr const char* Setting_ZhenJiangCompete = "Setting_ZhenJiangCompete";
    // Followed by the decimal index of the switch, 0 to kPrepareCount - 1.
    static constexpr const char* Setting_AutoPrepare = "Setting_AutoPrepare";
    static constexpr std::size_t kPrepareCount = 7;

    // The names the login road reads the quality by.
    static constexpr const char* KEY_QUALITY = Setting_iQuality;
    static constexpr std::int32_t kDefaultQuality = 1;

    // Picture quality tier: 0 fast, 1 high definition, 2 perfect.
    std::int32_t iQuality = 0;
    // Far view: the orbit camera's far distance is the far one.
    bool blViewSight = false;
    bool blBGM = false;
    bool blSoundEffect = false;
    bool bHorizontal = false;
    // How many other players the world draws.
    std::int32_t iPeopleNum = 0;
    // Music and effect volumes in percent.
    std::int32_t iVolume = 0;
    std::int32_t iEffectSound = 0;
    // Floating on-screen chat and team notices.
    bool bBulletScreen_Team = false;
    bool bNormalAttackTips = false;
    // Friend requests let through.
    bool bBulletScreen_Friend = false;
    // Team and raid invitations (and the recruit channels) let through.
    bool bInvitation_Team = false;
    // The hero's duel mode as the server last confirmed it.
    bool bPVPMode = false;
    bool bDialog_Friend = false;
    bool bSystemNotice = false;
    // The HUD's skill-genre switch button.
    bool bSchooleQuick = false;
    bool bEnterMeiPai = false;
    // Ring-duel acceptance as the server last confirmed it.
    bool bZhenJiangCompete = false;
    std::array<bool, kPrepareCount> List_BPrepare{};

    // "Setting_AutoPrepare" followed by the index.
    static std::string PrepareKey(std::size_t index) { return Setting_AutoPrepare + std::to_string(index); }
};
