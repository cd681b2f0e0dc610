/*
 * Names the numbers with which the server reports a refused or failed action, and turns such a
 * number into a constant's name, a text key or a message on screen. A code arrives through
 * ErrorCodeMessage::OnAlert, which passes the decoded number to CheckError on the single instance.
 * The table, name and key lookups are static and need no instance. The constants are plain 32-bit
 * integers and not an enum, so a number from the wire compares with them without a cast, and a
 * number that has no constant travels the same path. The values are shared with the server, so
 * changing one here only makes comparisons with the received code miss.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/singleton/Singleton.h"

// The server's named error codes. A code reaches the player as the localised text of
// "ERR_CODE_" + code; codes outside the table are shown the same way.
class ErrorCode : public Singleton<ErrorCode> {
public:
    // One entry of the table that Rows hands out, pairing a number with the name of its constant.
    // A new constant needs an entry as well before NameOf can find it, because C++ does not list a
    // class's constants by itself.
    struct Row {
        // Signed 32-bit like the constants and like the code field of AlertRecord, so no
        // conversion happens between the wire, the table and a comparison.
        std::int32_t value;
        // A bare pointer that the row does not own. The characters must live as long as the table
        // is read, which a string literal does.
        const char* name;
    };

    // The numbering has gaps, here and in the later blocks, so a loop from the lowest to the
    // highest value would also visit numbers that have no constant. Walk Rows to visit the named
    // codes.
    static constexpr std::int32_t ERR_BAGFULL = 1001;
    static constexpr std::int32_t ERR_POINTNOTENOUGH = 1002;
    static constexpr std::int32_t ERR_HAVESKILL = 1003;
    static constexpr std::int32_t ERR_HAVESKILLPOSITION = 1004;
    static constexpr std::int32_t ERR_NOTENOUGH_FOR_SKILLPOSITION = 1005;
    static constexpr std::int32_t ERR_NOTENOUGH_SLI = 1006;
    static constexpr std::int32_t ERR_REDPACKETNOTENOUGH = 1007;
    static constexpr std::int32_t ERR_ANSWERTYPEERROR = 1008;
    static constexpr std::int32_t ERR_SCENE_PLAYER_MAX = 1009;
    // No constant holds 1010. If the server sent it, the key would still be built from the number,
    // as ERR_CODE_1010, while the name lookup would give an empty view.
    static constexpr std::int32_t ERR_STOREFULL = 1011;
    static constexpr std::int32_t ERR_CREATE_GANG_NAME_REPEAT = 1100;
    static constexpr std::int32_t ERR_CAMP_DIFFERENT = 1101;
    static constexpr std::int32_t ERR_GANG_TASK = 1200;
    static constexpr std::int32_t ERR_GANG_TASK_RECEIVED = 1201;
    static constexpr std::int32_t ERR_HEAVY_NAME = 1300;
    static constexpr std::int32_t ERR_ITEM_NO_ENOUGH = 1400;
    static constexpr std::int32_t ERR_ITEM_LEVEL_ERROR = 1401;
    // Sits directly below ERR_LACK_LEVEL but is a code of its own: 1999 leads to the key
    // ERR_CODE_1999 and 2000 to ERR_CODE_2000, so the two can carry different texts.
    static constexpr std::int32_t ERR_TEAM_LACK_LEVEL = 1999;
    static constexpr std::int32_t ERR_LACK_LEVEL = 2000;
    // Not interchangeable with ERR_ACTIVITY_NOT_OPEN, despite the similar name. That one is 2065,
    // and a test for 2001 does not catch it.
    static constexpr std::int32_t ERR_ACTIVITY_UN_OPEN = 2001;
    static constexpr std::int32_t ERR_EXAM_OUT_RANK = 2002;
    static constexpr std::int32_t ERR_EXAM_CHOOSE_TYPE = 2003;
    // ERR_TARGET_PLAYER_OFFLINE_FRIENDLY, 2031, is a separate code. Code that reacts to an offline
    // target has to test both numbers if it means both.
    static constexpr std::int32_t ERR_TARGET_PLAYER_OFFLINE = 2004;
    static constexpr std::int32_t ERR_BEYOND_TREASUREBOX_COUNT = 2005;
    static constexpr std::int32_t ERR_LACK_TREASURE_POINT = 2006;
    static constexpr std::int32_t ERR_TREASURE_POINT_ON_TOP = 2007;
    static constexpr std::int32_t ERR_CONDITION_FAIL = 2008;
    static constexpr std::int32_t ERR_ALREADY_FORVER_UNLOCK = 2009;
    static constexpr std::int32_t ERR_PLZ_CHOOSE_TREASUTRE_LEVEL = 2010;
    static constexpr std::int32_t ERR_PARKOUR_NORMAL_LACK = 2011;
    static constexpr std::int32_t ERR_PARKOUR_NORMAL_UNFINISHED = 2012;
    static constexpr std::int32_t ERR_PARKOUR_NORMAL_TIME_FAIL = 2013;
    static constexpr std::int32_t ERR_PARKOUR_FINISHED = 2014;
    static constexpr std::int32_t ERR_NUM_NO = 2015;
    static constexpr std::int32_t ERR_CANTUSEBOOLD = 2016;
    static constexpr std::int32_t ERR_DRESS_LACK = 2017;
    static constexpr std::int32_t ERR_PARKOUR_HAS_OPEN = 2018;
    static constexpr std::int32_t ERR_CURRENCY_LACK = 2019;
    static constexpr std::int32_t ERR_DRESS_DEFAULT_CAN_NOT_OFF = 2020;
    static constexpr std::int32_t ERR_DRESS_HAS_DRESSED = 2021;
    // 2022 has no constant, so the run goes from 2021 straight to 2023.
    static constexpr std::int32_t ERR_ENTER_BONFIRE_FIRE = 2023;
    static constexpr std::int32_t ERR_ITEMUSE_LIMIT = 2024;
    static constexpr std::int32_t ERR_ENTERGUILDLAND_ERROR = 2025;
    static constexpr std::int32_t ERR_ISGAG = 2026;
    // Easily confused with ERR_ITEMUSE_CONDITION_ERROR, which is 2053, and with ERR_ITEMUSE_LIMIT,
    // which is 2024.
    static constexpr std::int32_t ERR_ITEMUSE_CONDITION_LIMIT = 2027;
    static constexpr std::int32_t ERR_FRIEND_LIMIT = 2028;
    static constexpr std::int32_t ERR_ITEM_SEND_SURPASS = 2029;
    static constexpr std::int32_t ERR_RAID_LEVEL = 2030;
    static constexpr std::int32_t ERR_TARGET_PLAYER_OFFLINE_FRIENDLY = 2031;
    static constexpr std::int32_t ERR_ITEM_LACK = 2032;
    static constexpr std::int32_t ERR_PRESENT_LACK = 2033;
    static constexpr std::int32_t ERR_ITEM_MATERIAL_LACK = 2034;
    static constexpr std::int32_t ERR_ITEM_NOT_MATERIAL = 2035;
    static constexpr std::int32_t ERR_DRESS_REFEE_FAIL = 2036;
    static constexpr std::int32_t ERR_FRIEND_ZONE_POP_GIFT_LIMIT = 2037;
    static constexpr std::int32_t ERR_FRIEND_ZONE_POP_PRISE_LIMIT = 2038;
    static constexpr std::int32_t ERR_FRIEND_DOUBLE_MARR = 2039;
    static constexpr std::int32_t ERR_FRIEND_DOUBLE_DIVR = 2040;
    static constexpr std::int32_t ERR_FRIEND_DOUBLE_HASM = 2041;
    static constexpr std::int32_t ERR_FRIEND_DOUBLE_SITE = 2042;
    static constexpr std::int32_t ERR_MARRY_REWARD_ERROR = 2043;
    // The two numbered variants are distinct codes, 2044 and 2045, and so have distinct text keys.
    static constexpr std::int32_t ERR_MARRY_TEL_ERROR1 = 2044;
    static constexpr std::int32_t ERR_MARRY_TEL_ERROR2 = 2045;
    static constexpr std::int32_t ERR_MARRY_USE_CANDY = 2046;
    // 2047 to 2049 have no constants. Check the server's numbering before giving a free number a
    // name, since a code means what the server sends it for.
    static constexpr std::int32_t ERR_GUILDBATTLE_NOENEMY = 2050;
    static constexpr std::int32_t ERR_GANG_MAX = 2051;
    static constexpr std::int32_t ERR_DELETEFRIEND_FORBIT = 2052;
    static constexpr std::int32_t ERR_ITEMUSE_CONDITION_ERROR = 2053;
    static constexpr std::int32_t ERR_FRIENDS_NOT_ENOUGH = 2054;
    static constexpr std::int32_t ERR_MARRYMAP_TELN_ERROR = 2055;
    static constexpr std::int32_t ERR_DIVORCE_TEAM_ERROR = 2056;
    static constexpr std::int32_t ERR_DIVORCE_NOTMARRY_ERROR = 2057;
    static constexpr std::int32_t ERR_DIVORCE_MONEY_NOTENOUGH_ERROR = 2058;
    static constexpr std::int32_t ERR_DIVORCE_LEADER_ERROR = 2059;
    static constexpr std::int32_t ERR_DIVORCE_PERSON_NOTRIGHT_ERROR = 2060;
    static constexpr std::int32_t ERR_MARRY_CONDITION_NOT_FRIEND = 2061;
    static constexpr std::int32_t ERR_HERO_COUNTLIMIT = 2062;
    static constexpr std::int32_t ERR_NOT_TEAM_CAPTAIN = 2063;
    static constexpr std::int32_t ERR_LIMITSHOP_BUYNUM_NOTENOUGH = 2064;
    static constexpr std::int32_t ERR_ACTIVITY_NOT_OPEN = 2065;
    static constexpr std::int32_t ERR_ACTIVITY_LEVEL_NOT_ACHIEVE = 2066;
    static constexpr std::int32_t ERR_CHAT_TOO_OFTEN = 2067;
    static constexpr std::int32_t ERR_ACTIVITY_MAX_TIMES = 2068;
    static constexpr std::int32_t ERR_GET_GUILD_REDPACKET_ERROR = 2069;
    static constexpr std::int32_t ERR_MARRY_CANDY_ERROR = 2070;
    static constexpr std::int32_t ERR_GUILDLAND_BOX_ERROR = 2071;
    static constexpr std::int32_t ERR_MARRYSTAK_LEADER_ERROR = 2080;
    static constexpr std::int32_t ERR_MARRYSTAK_TEAM_ERROR = 2081;
    static constexpr std::int32_t ERR_MARRYSTAK_HADDONE_ERROR = 2082;
    static constexpr std::int32_t ERR_MARRYDUNGEON_ENTER_ERROR = 2083;
    static constexpr std::int32_t ERR_MARRYDUNGEON_POINTTASK_FINISHED_ERROR = 2084;
    static constexpr std::int32_t ERR_RAID_PLAYER_NUM_ERROR = 2085;
    static constexpr std::int32_t ERR_MARRY_FIRE_USE_ERROR = 2090;
    // The TAOYUAN codes are not one closed range. They take 2100 to 2105, then 2107 and 2113, with
    // GUILDBOSS, MARRYCRUISE and other codes in between. A test such as 2100 <= code <= 2113 would
    // therefore catch foreign codes like 2106; compare with the single constants instead.
    static constexpr std::int32_t ERR_TAOYUAN_SIGNUP_TIME = 2100;
    static constexpr std::int32_t ERR_TAOYUAN_SIGNUP_REPEAT = 2101;
    static constexpr std::int32_t ERR_TAOYUAN_UNSIGNUP = 2102;
    static constexpr std::int32_t ERR_TAOYUAN_CARD_ENOUGH = 2103;
    static constexpr std::int32_t ERR_TAOYUAN_BOX_ENOUGH = 2104;
    static constexpr std::int32_t ERR_TAOYUAN_JOININ_TIME = 2105;
    static constexpr std::int32_t ERR_GUILDBOSS_GATHER_MAX = 2106;
    static constexpr std::int32_t ERR_TAOYUAN_KEY_REPEAT = 2107;
    static constexpr std::int32_t ERR_GUILDBOSS_JOIN_TIME = 2108;
    static constexpr std::int32_t ERR_GUILD_SEND_REDPACK_ERROR = 2109;
    static constexpr std::int32_t ERR_MARRYCRUISE_HAS_ERROR = 2110;
    static constexpr std::int32_t ERR_MARRYCRUISE_TEAM_ERROR = 2111;
    static constexpr std::int32_t ERR_MARRYCRUISE_TIME_ERROR = 2112;
    static constexpr std::int32_t ERR_TAOYUAN_UNMATCH = 2113;
    static constexpr std::int32_t ERR_CHANGE_ENTER_ERROR = 2114;
    static constexpr std::int32_t ERR_FRIEND_WISH_ERROR = 2115;
    // Second part of the MARRYCRUISE codes: 2110 to 2112 come earlier, 2113 to 2115 belong to
    // others, and 2116 has no constant.
    static constexpr std::int32_t ERR_MARRYCRUISE_CANDY_ERROR = 2117;
    static constexpr std::int32_t ERR_MARRYCRUISE_TEAMROLE_ERROR = 2118;
    static constexpr std::int32_t ERR_MARRYCRUISE_CANDYNUM_ERROR = 2119;
    static constexpr std::int32_t ERR_TEAM_ENTER_RAID_ERROR = 2120;
    static constexpr std::int32_t ERR_REDPACKET_NUM_MAX = 2121;
    static constexpr std::int32_t ERR_ALREADY_BUY = 2122;
    // The FRIEND codes are scattered too: 2028, 2037 to 2042, 2115, 2124 and 2126. 2125 between
    // the last two is ERR_SERVER_LOCK.
    static constexpr std::int32_t ERR_FRIEND_NONAME = 2124;
    static constexpr std::int32_t ERR_SERVER_LOCK = 2125;
    static constexpr std::int32_t ERR_FRIEND_FULL = 2126;
    static constexpr std::int32_t ERR_PLAYER_EXP_OUT = 2210;
    static constexpr std::int32_t ERR_TARGET_MENTOR_STUDY_POINT_NOT_ENOUGH = 2250;
    static constexpr std::int32_t ERR_MENTOR_STUDY_POINT_ITEM_USE_COUNT_ENOUGH = 2251;
    static constexpr std::int32_t ERR_GUILDDART_NOTWANG = 2253;
    static constexpr std::int32_t ERR_GUILDDART_NOTGUILD = 2254;
    static constexpr std::int32_t ERR_GUILDDART_NOTREMOVEND = 2255;
    static constexpr std::int32_t ERR_GUILDDART_LV = 2256;
    static constexpr std::int32_t ERR_GUILDDART_NOTMONEY = 2257;
    static constexpr std::int32_t ERR_GUILDDART_NOTCOIN = 2258;
    static constexpr std::int32_t ERR_GUILDDART_NOTDEPOSIT = 2259;
    static constexpr std::int32_t ERR_GUILDDART_NOACTIVITYNUM = 2260;
    static constexpr std::int32_t ERR_HEROZHUANSHENG_LESSLV = 2301;
    static constexpr std::int32_t ERR_HEROZHUANSHENG_MAX = 2302;
    static constexpr std::int32_t ERR_HEROZHUANSHENG_ITEM = 2303;
    static constexpr std::int32_t ERR_HEROBREAK_MAX = 2304;
    static constexpr std::int32_t ERR_HEROEAT_MAX = 2305;
    static constexpr std::int32_t ERR_HEROEAT_ID = 2306;
    // Differs from ERR_HEROEAT_MAX, 2305, by three letters in the name and by two in the number.
    static constexpr std::int32_t ERR_HEROEATEXP_MAX = 2307;
    static constexpr std::int32_t ERR_HERO_ZHUANSHENG = 2308;
    static constexpr std::int32_t ERR_HEROFOSTER_FULL = 2309;
    static constexpr std::int32_t ERR_HEROISFIGHT = 2310;
    static constexpr std::int32_t ERR_HEROLOCK = 2311;
    static constexpr std::int32_t ERR_VENTURE_NOTEXIST = 2313;
    // This run ends the constants at 2327. 2312 and 2314 to 2320 are unnamed.
    static constexpr std::int32_t ERR_CHALLENGE_OPENSELF = 2321;
    static constexpr std::int32_t ERR_CHALLENGE_OPENTARGET = 2322;
    static constexpr std::int32_t ERR_CHALLENGE_NOTAREA = 2323;
    static constexpr std::int32_t ERR_CHALLENGE_REFUSE = 2324;
    static constexpr std::int32_t ERR_CHALLENGE_DOING_TARGET = 2325;
    static constexpr std::int32_t ERR_CHALLENGE_DOINGSELF = 2326;
    static constexpr std::int32_t ERR_CHALLENGE_SAMETEAM = 2327;

    // Every named code, by value.
    static std::span<const Row> Rows();
    // The constant's name of a code, or empty for a code outside the table.
    static std::string_view NameOf(std::int32_t code);
    // The localisation key of a code's text.
    static std::string TextKey(std::int32_t code);

    // Shows a server error to the player: closes the busy indicator, raises the notification of
    // the codes that have one, then floats the code's text.
    void CheckError(std::int32_t code);

private:
    // The constructor is private so that no second instance can be made elsewhere. The friendship
    // lets the Singleton base still create the one instance; without it the base could not reach
    // the constructor.
    friend class Singleton<ErrorCode>;
    ErrorCode() = default;
};
