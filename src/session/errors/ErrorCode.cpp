/*
 * Turns a numeric error code into what the player sees and into a readable name. The two paths are
 * separate: NameOf and Rows read the table of known codes, while CheckError builds a text key from
 * the number and never consults that table. A code without a row can therefore still be reported
 * to the player, and a row alone gives a code no player-facing text. Nothing here keeps state
 * between calls; CheckError works through the indicator, the facade and the tips.
 */
#include "session/errors/ErrorCode.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/facade/GameFacade.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PopTips.h"

namespace {

// Sends a name with no body, which fits the signals CheckError raises: they tell a screen to close
// or cancel and carry no data.
void Notify(const char* name) { NotifyFacade(name); }

// Rows must stay in ascending order of value, because NameOf finds them by binary search. A new
// code goes where its number belongs, not simply at the end or beside a similar name; a row out of
// order can make itself or its neighbours impossible to find. The array takes its size from the
// list, so no count needs updating. Each name is the constant's own spelling, kept by hand as a
// string, so renaming a constant means changing both halves of its row.
constexpr std::array kRows = {
    ErrorCode::Row{ErrorCode::ERR_BAGFULL, "ERR_BAGFULL"},
    ErrorCode::Row{ErrorCode::ERR_POINTNOTENOUGH, "ERR_POINTNOTENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_HAVESKILL, "ERR_HAVESKILL"},
    ErrorCode::Row{ErrorCode::ERR_HAVESKILLPOSITION, "ERR_HAVESKILLPOSITION"},
    ErrorCode::Row{ErrorCode::ERR_NOTENOUGH_FOR_SKILLPOSITION, "ERR_NOTENOUGH_FOR_SKILLPOSITION"},
    ErrorCode::Row{ErrorCode::ERR_NOTENOUGH_SLI, "ERR_NOTENOUGH_SLI"},
    ErrorCode::Row{ErrorCode::ERR_REDPACKETNOTENOUGH, "ERR_REDPACKETNOTENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_ANSWERTYPEERROR, "ERR_ANSWERTYPEERROR"},
    ErrorCode::Row{ErrorCode::ERR_SCENE_PLAYER_MAX, "ERR_SCENE_PLAYER_MAX"},
    ErrorCode::Row{ErrorCode::ERR_STOREFULL, "ERR_STOREFULL"},
    ErrorCode::Row{ErrorCode::ERR_CREATE_GANG_NAME_REPEAT, "ERR_CREATE_GANG_NAME_REPEAT"},
    ErrorCode::Row{ErrorCode::ERR_CAMP_DIFFERENT, "ERR_CAMP_DIFFERENT"},
    ErrorCode::Row{ErrorCode::ERR_GANG_TASK, "ERR_GANG_TASK"},
    ErrorCode::Row{ErrorCode::ERR_GANG_TASK_RECEIVED, "ERR_GANG_TASK_RECEIVED"},
    ErrorCode::Row{ErrorCode::ERR_HEAVY_NAME, "ERR_HEAVY_NAME"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_NO_ENOUGH, "ERR_ITEM_NO_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_LEVEL_ERROR, "ERR_ITEM_LEVEL_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_TEAM_LACK_LEVEL, "ERR_TEAM_LACK_LEVEL"},
    ErrorCode::Row{ErrorCode::ERR_LACK_LEVEL, "ERR_LACK_LEVEL"},
    ErrorCode::Row{ErrorCode::ERR_ACTIVITY_UN_OPEN, "ERR_ACTIVITY_UN_OPEN"},
    ErrorCode::Row{ErrorCode::ERR_EXAM_OUT_RANK, "ERR_EXAM_OUT_RANK"},
    ErrorCode::Row{ErrorCode::ERR_EXAM_CHOOSE_TYPE, "ERR_EXAM_CHOOSE_TYPE"},
    ErrorCode::Row{ErrorCode::ERR_TARGET_PLAYER_OFFLINE, "ERR_TARGET_PLAYER_OFFLINE"},
    ErrorCode::Row{ErrorCode::ERR_BEYOND_TREASUREBOX_COUNT, "ERR_BEYOND_TREASUREBOX_COUNT"},
    ErrorCode::Row{ErrorCode::ERR_LACK_TREASURE_POINT, "ERR_LACK_TREASURE_POINT"},
    ErrorCode::Row{ErrorCode::ERR_TREASURE_POINT_ON_TOP, "ERR_TREASURE_POINT_ON_TOP"},
    ErrorCode::Row{ErrorCode::ERR_CONDITION_FAIL, "ERR_CONDITION_FAIL"},
    ErrorCode::Row{ErrorCode::ERR_ALREADY_FORVER_UNLOCK, "ERR_ALREADY_FORVER_UNLOCK"},
    ErrorCode::Row{ErrorCode::ERR_PLZ_CHOOSE_TREASUTRE_LEVEL, "ERR_PLZ_CHOOSE_TREASUTRE_LEVEL"},
    ErrorCode::Row{ErrorCode::ERR_PARKOUR_NORMAL_LACK, "ERR_PARKOUR_NORMAL_LACK"},
    ErrorCode::Row{ErrorCode::ERR_PARKOUR_NORMAL_UNFINISHED, "ERR_PARKOUR_NORMAL_UNFINISHED"},
    ErrorCode::Row{ErrorCode::ERR_PARKOUR_NORMAL_TIME_FAIL, "ERR_PARKOUR_NORMAL_TIME_FAIL"},
    ErrorCode::Row{ErrorCode::ERR_PARKOUR_FINISHED, "ERR_PARKOUR_FINISHED"},
    ErrorCode::Row{ErrorCode::ERR_NUM_NO, "ERR_NUM_NO"},
    ErrorCode::Row{ErrorCode::ERR_CANTUSEBOOLD, "ERR_CANTUSEBOOLD"},
    ErrorCode::Row{ErrorCode::ERR_DRESS_LACK, "ERR_DRESS_LACK"},
    ErrorCode::Row{ErrorCode::ERR_PARKOUR_HAS_OPEN, "ERR_PARKOUR_HAS_OPEN"},
    ErrorCode::Row{ErrorCode::ERR_CURRENCY_LACK, "ERR_CURRENCY_LACK"},
    ErrorCode::Row{ErrorCode::ERR_DRESS_DEFAULT_CAN_NOT_OFF, "ERR_DRESS_DEFAULT_CAN_NOT_OFF"},
    ErrorCode::Row{ErrorCode::ERR_DRESS_HAS_DRESSED, "ERR_DRESS_HAS_DRESSED"},
    ErrorCode::Row{ErrorCode::ERR_ENTER_BONFIRE_FIRE, "ERR_ENTER_BONFIRE_FIRE"},
    ErrorCode::Row{ErrorCode::ERR_ITEMUSE_LIMIT, "ERR_ITEMUSE_LIMIT"},
    ErrorCode::Row{ErrorCode::ERR_ENTERGUILDLAND_ERROR, "ERR_ENTERGUILDLAND_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_ISGAG, "ERR_ISGAG"},
    ErrorCode::Row{ErrorCode::ERR_ITEMUSE_CONDITION_LIMIT, "ERR_ITEMUSE_CONDITION_LIMIT"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_LIMIT, "ERR_FRIEND_LIMIT"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_SEND_SURPASS, "ERR_ITEM_SEND_SURPASS"},
    ErrorCode::Row{ErrorCode::ERR_RAID_LEVEL, "ERR_RAID_LEVEL"},
    ErrorCode::Row{ErrorCode::ERR_TARGET_PLAYER_OFFLINE_FRIENDLY, "ERR_TARGET_PLAYER_OFFLINE_FRIENDLY"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_LACK, "ERR_ITEM_LACK"},
    ErrorCode::Row{ErrorCode::ERR_PRESENT_LACK, "ERR_PRESENT_LACK"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_MATERIAL_LACK, "ERR_ITEM_MATERIAL_LACK"},
    ErrorCode::Row{ErrorCode::ERR_ITEM_NOT_MATERIAL, "ERR_ITEM_NOT_MATERIAL"},
    ErrorCode::Row{ErrorCode::ERR_DRESS_REFEE_FAIL, "ERR_DRESS_REFEE_FAIL"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_ZONE_POP_GIFT_LIMIT, "ERR_FRIEND_ZONE_POP_GIFT_LIMIT"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_ZONE_POP_PRISE_LIMIT, "ERR_FRIEND_ZONE_POP_PRISE_LIMIT"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_DOUBLE_MARR, "ERR_FRIEND_DOUBLE_MARR"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_DOUBLE_DIVR, "ERR_FRIEND_DOUBLE_DIVR"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_DOUBLE_HASM, "ERR_FRIEND_DOUBLE_HASM"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_DOUBLE_SITE, "ERR_FRIEND_DOUBLE_SITE"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_REWARD_ERROR, "ERR_MARRY_REWARD_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_TEL_ERROR1, "ERR_MARRY_TEL_ERROR1"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_TEL_ERROR2, "ERR_MARRY_TEL_ERROR2"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_USE_CANDY, "ERR_MARRY_USE_CANDY"},
    ErrorCode::Row{ErrorCode::ERR_GUILDBATTLE_NOENEMY, "ERR_GUILDBATTLE_NOENEMY"},
    ErrorCode::Row{ErrorCode::ERR_GANG_MAX, "ERR_GANG_MAX"},
    ErrorCode::Row{ErrorCode::ERR_DELETEFRIEND_FORBIT, "ERR_DELETEFRIEND_FORBIT"},
    ErrorCode::Row{ErrorCode::ERR_ITEMUSE_CONDITION_ERROR, "ERR_ITEMUSE_CONDITION_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_FRIENDS_NOT_ENOUGH, "ERR_FRIENDS_NOT_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_MARRYMAP_TELN_ERROR, "ERR_MARRYMAP_TELN_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_DIVORCE_TEAM_ERROR, "ERR_DIVORCE_TEAM_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_DIVORCE_NOTMARRY_ERROR, "ERR_DIVORCE_NOTMARRY_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_DIVORCE_MONEY_NOTENOUGH_ERROR, "ERR_DIVORCE_MONEY_NOTENOUGH_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_DIVORCE_LEADER_ERROR, "ERR_DIVORCE_LEADER_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_DIVORCE_PERSON_NOTRIGHT_ERROR, "ERR_DIVORCE_PERSON_NOTRIGHT_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_CONDITION_NOT_FRIEND, "ERR_MARRY_CONDITION_NOT_FRIEND"},
    ErrorCode::Row{ErrorCode::ERR_HERO_COUNTLIMIT, "ERR_HERO_COUNTLIMIT"},
    ErrorCode::Row{ErrorCode::ERR_NOT_TEAM_CAPTAIN, "ERR_NOT_TEAM_CAPTAIN"},
    ErrorCode::Row{ErrorCode::ERR_LIMITSHOP_BUYNUM_NOTENOUGH, "ERR_LIMITSHOP_BUYNUM_NOTENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_ACTIVITY_NOT_OPEN, "ERR_ACTIVITY_NOT_OPEN"},
    ErrorCode::Row{ErrorCode::ERR_ACTIVITY_LEVEL_NOT_ACHIEVE, "ERR_ACTIVITY_LEVEL_NOT_ACHIEVE"},
    ErrorCode::Row{ErrorCode::ERR_CHAT_TOO_OFTEN, "ERR_CHAT_TOO_OFTEN"},
    ErrorCode::Row{ErrorCode::ERR_ACTIVITY_MAX_TIMES, "ERR_ACTIVITY_MAX_TIMES"},
    ErrorCode::Row{ErrorCode::ERR_GET_GUILD_REDPACKET_ERROR, "ERR_GET_GUILD_REDPACKET_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_CANDY_ERROR, "ERR_MARRY_CANDY_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_GUILDLAND_BOX_ERROR, "ERR_GUILDLAND_BOX_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYSTAK_LEADER_ERROR, "ERR_MARRYSTAK_LEADER_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYSTAK_TEAM_ERROR, "ERR_MARRYSTAK_TEAM_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYSTAK_HADDONE_ERROR, "ERR_MARRYSTAK_HADDONE_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYDUNGEON_ENTER_ERROR, "ERR_MARRYDUNGEON_ENTER_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYDUNGEON_POINTTASK_FINISHED_ERROR,
                   "ERR_MARRYDUNGEON_POINTTASK_FINISHED_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_RAID_PLAYER_NUM_ERROR, "ERR_RAID_PLAYER_NUM_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRY_FIRE_USE_ERROR, "ERR_MARRY_FIRE_USE_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_SIGNUP_TIME, "ERR_TAOYUAN_SIGNUP_TIME"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_SIGNUP_REPEAT, "ERR_TAOYUAN_SIGNUP_REPEAT"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_UNSIGNUP, "ERR_TAOYUAN_UNSIGNUP"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_CARD_ENOUGH, "ERR_TAOYUAN_CARD_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_BOX_ENOUGH, "ERR_TAOYUAN_BOX_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_JOININ_TIME, "ERR_TAOYUAN_JOININ_TIME"},
    ErrorCode::Row{ErrorCode::ERR_GUILDBOSS_GATHER_MAX, "ERR_GUILDBOSS_GATHER_MAX"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_KEY_REPEAT, "ERR_TAOYUAN_KEY_REPEAT"},
    ErrorCode::Row{ErrorCode::ERR_GUILDBOSS_JOIN_TIME, "ERR_GUILDBOSS_JOIN_TIME"},
    ErrorCode::Row{ErrorCode::ERR_GUILD_SEND_REDPACK_ERROR, "ERR_GUILD_SEND_REDPACK_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_HAS_ERROR, "ERR_MARRYCRUISE_HAS_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_TEAM_ERROR, "ERR_MARRYCRUISE_TEAM_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_TIME_ERROR, "ERR_MARRYCRUISE_TIME_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_TAOYUAN_UNMATCH, "ERR_TAOYUAN_UNMATCH"},
    ErrorCode::Row{ErrorCode::ERR_CHANGE_ENTER_ERROR, "ERR_CHANGE_ENTER_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_WISH_ERROR, "ERR_FRIEND_WISH_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_CANDY_ERROR, "ERR_MARRYCRUISE_CANDY_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_TEAMROLE_ERROR, "ERR_MARRYCRUISE_TEAMROLE_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_MARRYCRUISE_CANDYNUM_ERROR, "ERR_MARRYCRUISE_CANDYNUM_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_TEAM_ENTER_RAID_ERROR, "ERR_TEAM_ENTER_RAID_ERROR"},
    ErrorCode::Row{ErrorCode::ERR_REDPACKET_NUM_MAX, "ERR_REDPACKET_NUM_MAX"},
    ErrorCode::Row{ErrorCode::ERR_ALREADY_BUY, "ERR_ALREADY_BUY"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_NONAME, "ERR_FRIEND_NONAME"},
    ErrorCode::Row{ErrorCode::ERR_SERVER_LOCK, "ERR_SERVER_LOCK"},
    ErrorCode::Row{ErrorCode::ERR_FRIEND_FULL, "ERR_FRIEND_FULL"},
    ErrorCode::Row{ErrorCode::ERR_PLAYER_EXP_OUT, "ERR_PLAYER_EXP_OUT"},
    ErrorCode::Row{ErrorCode::ERR_TARGET_MENTOR_STUDY_POINT_NOT_ENOUGH,
                   "ERR_TARGET_MENTOR_STUDY_POINT_NOT_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_MENTOR_STUDY_POINT_ITEM_USE_COUNT_ENOUGH,
                   "ERR_MENTOR_STUDY_POINT_ITEM_USE_COUNT_ENOUGH"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTWANG, "ERR_GUILDDART_NOTWANG"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTGUILD, "ERR_GUILDDART_NOTGUILD"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTREMOVEND, "ERR_GUILDDART_NOTREMOVEND"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_LV, "ERR_GUILDDART_LV"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTMONEY, "ERR_GUILDDART_NOTMONEY"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTCOIN, "ERR_GUILDDART_NOTCOIN"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOTDEPOSIT, "ERR_GUILDDART_NOTDEPOSIT"},
    ErrorCode::Row{ErrorCode::ERR_GUILDDART_NOACTIVITYNUM, "ERR_GUILDDART_NOACTIVITYNUM"},
    ErrorCode::Row{ErrorCode::ERR_HEROZHUANSHENG_LESSLV, "ERR_HEROZHUANSHENG_LESSLV"},
    ErrorCode::Row{ErrorCode::ERR_HEROZHUANSHENG_MAX, "ERR_HEROZHUANSHENG_MAX"},
    ErrorCode::Row{ErrorCode::ERR_HEROZHUANSHENG_ITEM, "ERR_HEROZHUANSHENG_ITEM"},
    ErrorCode::Row{ErrorCode::ERR_HEROBREAK_MAX, "ERR_HEROBREAK_MAX"},
    ErrorCode::Row{ErrorCode::ERR_HEROEAT_MAX, "ERR_HEROEAT_MAX"},
    ErrorCode::Row{ErrorCode::ERR_HEROEAT_ID, "ERR_HEROEAT_ID"},
    ErrorCode::Row{ErrorCode::ERR_HEROEATEXP_MAX, "ERR_HEROEATEXP_MAX"},
    ErrorCode::Row{ErrorCode::ERR_HERO_ZHUANSHENG, "ERR_HERO_ZHUANSHENG"},
    ErrorCode::Row{ErrorCode::ERR_HEROFOSTER_FULL, "ERR_HEROFOSTER_FULL"},
    ErrorCode::Row{ErrorCode::ERR_HEROISFIGHT, "ERR_HEROISFIGHT"},
    ErrorCode::Row{ErrorCode::ERR_HEROLOCK, "ERR_HEROLOCK"},
    ErrorCode::Row{ErrorCode::ERR_VENTURE_NOTEXIST, "ERR_VENTURE_NOTEXIST"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_OPENSELF, "ERR_CHALLENGE_OPENSELF"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_OPENTARGET, "ERR_CHALLENGE_OPENTARGET"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_NOTAREA, "ERR_CHALLENGE_NOTAREA"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_REFUSE, "ERR_CHALLENGE_REFUSE"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_DOING_TARGET, "ERR_CHALLENGE_DOING_TARGET"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_DOINGSELF, "ERR_CHALLENGE_DOINGSELF"},
    ErrorCode::Row{ErrorCode::ERR_CHALLENGE_SAMETEAM, "ERR_CHALLENGE_SAMETEAM"},
};

}  // namespace

// The span views the table itself, not a copy. The table has static storage, so the span stays
// valid for the whole run, and callers can rely on the same ascending order that NameOf needs.
std::span<const ErrorCode::Row> ErrorCode::Rows() { return kRows; }

// Gives an empty view for a code without a row, so callers can test for that instead of handling
// an error. A found name points at a string literal and may be kept without copying.
std::string_view ErrorCode::NameOf(std::int32_t code) {
    // lower_bound stops at the first row whose value is not below the code, which need not be a
    // match. With rows 10, 20 and 30, code 20 stops at 20, code 25 stops at 30, and code 35 runs
    // to the end. The comparator takes a row on the left and a plain number on the right because
    // that is how lower_bound calls it, which saves building a Row just to search.
    auto it = std::lower_bound(kRows.begin(), kRows.end(), code,
                               [](const Row& row, std::int32_t value) { return row.value < value; });
    // The end test has to come first, since the end iterator must not be read. The equality test
    // then rejects a neighbour such as 30 found for 25.
    return it != kRows.end() && it->value == code ? std::string_view(it->name) : std::string_view();
}

// The key is made from the number, not from the constant's name: 42 gives "ERR_CODE_42" and -7
// gives "ERR_CODE_-7". Text entries must follow this spelling exactly, with no padding or plus
// sign. Renumbering a constant therefore also moves it to another text, whereas renaming it does
// not.
std::string ErrorCode::TextKey(std::int32_t code) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 are always enough and the
    // conversion's error code needs no check. Widening the parameter to 64 bits would need up to
    // 20.
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, code);
    // to_chars writes no terminating zero, so the string is built from the range up to
    // written.ptr, which points just past the last digit.
    return "ERR_CODE_" + std::string(digits, written.ptr);
}

// Reports one failure to the player. Every code, listed or not, hides the waiting indicator and
// shows a tip; a few also send a notification in between, so that the screen concerned can react.
// There is no test for success: even 0 would produce a tip with the text of "ERR_CODE_0", so call
// this only once a request is known to have failed.
void ErrorCode::CheckError(std::int32_t code) {
    // Comes before any branching, so no error code can leave the waiting indicator on screen.
    ActivityIndicator::HideActivityIndicatorView();
    // These checks do not return, so a code handled here still goes on to its tip. A further
    // special case can be added in the same way without touching the others.
    if (code == ERR_FRIEND_WISH_ERROR) Notify(NotificationConstant::FRIEND_CLOSE_WISH_UI);
    if (code == ERR_ACTIVITY_MAX_TIMES) Notify(NotificationConstant::TOVAND_MASK_CANCEL);
    // A full scene refuses a teleport: no loading screen comes to close a cutscene's dark screen.
    if (code == ERR_SCENE_PLAYER_MAX) Notify(NotificationConstant::CLOSE_DARKVIEW);
    // The wording comes from the localized texts by number alone, so a new code needs an entry
    // there but no change to this function. For code 42 the text looked up is the one under
    // "ERR_CODE_42".
    PopTips::ShowPopTips(LocalizationText::GetText(TextKey(code)));
}
