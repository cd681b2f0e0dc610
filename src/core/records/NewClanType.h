#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "host/widgets/Graphic.h"

// The six playable clans and their per-clan lookups.
struct NewClanType {
    static constexpr int CLAN_TYPE_XUESHAN = 1;
    static constexpr int CLAN_TYPE_TANGMEN = 2;
    static constexpr int CLAN_TYPE_QINGCHENG = 3;
    static constexpr int CLAN_TYPE_SHAOLIN = 4;
    static constexpr int CLAN_TYPE_EMEI = 5;
    static constexpr int CLAN_TYPE_WUDU = 6;

    // The localised "Clan1" to "Clan6"; nullopt for any other clan.
    static std::optional<std::string> GetClanName(int clanId);
    static int GetClanAnimatorId(int clanId);
    // Schools 1, 3, 5 and 6 have tables of their own; every other value reads the SL tables.
    static const std::array<float, 4>& GetClanJumpEndTime(int clanId);
    static const std::array<int, 4>& GetClanJumpEffect(int clanId);
    // The four jump effects, then the clan's trail, third-jump and fourth-jump follow effects.
    // Throws std::out_of_range outside clans 1 to 6.
    static std::vector<int> getJumpEffectListByClanId(int clanId);
    static std::string getClanSkillIconPath(int clan);
    // The local player's bust "role_bust_<clan>" and clan name "role_<clan>_name", both from the
    // atlas "SpriteSheet/role_bust_<clan>"; none without the player's clan or such a sprite.
    static std::optional<host::Sprite> GetCurRoleBust();
    static std::optional<host::Sprite> GetCurRoleCareerNameIcon();
};

// The older clan numbering.
struct ClanType {
    static constexpr int ClanWuDang = 1;
    static constexpr int ClanEMei = 2;
    static constexpr int ClanShaoLin = 3;
    static constexpr int ClanGaiBang = 4;
    static constexpr int ClanMingJiao = 5;
};

struct GenderType {
    static constexpr int MALE = 1;
    static constexpr int FEMALE = 2;
    // Clans 2, 5 and 6 are female; every other value male.
    static int getDenderByClan(int clan);
};
