/*
 * Groups fixed numbers and names into structs that hold only static members, so each struct works
 * as a named scope and needs no object. The numbers are plain int and not enums: they compare
 * directly with values from tables and messages, but the compiler does not notice when a value of
 * one group is used for another. Several structs hold more than one run of numbers, and the same
 * number then means different things in each run. The camera distances at the end are the
 * exception to all this, as they are variables.
 */
#pragma once

// Named values of the protocol, the data tables and the screen assets.

// Item qualities.
struct QualityType {
    // The values run from 1 to 7 and leave 0 free. Grey comes after red, so a test such as "at
    // least orange" (5) also accepts grey (7) unless it is excluded.
    static constexpr int QUALITY_WHITE = 1;
    static constexpr int QUALITY_GREEN = 2;
    static constexpr int QUALITY_BLUE = 3;
    static constexpr int QUALITY_PURPLE = 4;
    static constexpr int QUALITY_ORANGE = 5;
    static constexpr int QUALITY_RED = 6;
    static constexpr int QUALITY_GRAY = 7;
};

// Map markers, operations and the main city.
struct MapType {
    static constexpr int MAP_RAY_Y = 150;
    static constexpr int PICK_RANGE = 20;
    // The marker types run from 1 to 5. The groups below start again, so a value is meaningful
    // only together with the group it was taken from: 1 is TYPE_SCENE, CLICK_MAP and
    // OPERATION_SCENE.
    static constexpr int TYPE_SCENE = 1;
    static constexpr int TYPE_NPC = 2;
    static constexpr int TYPE_COLLECT = 3;
    static constexpr int TYPE_POINT = 4;
    static constexpr int TYPE_DIGGING = 5;
    // This pair starts at 0, so a zeroed variable reads as FIND_ROAD.
    static constexpr int FIND_ROAD = 0;
    static constexpr int CLICK_MAP = 1;
    // The operations run from 1 to 4, which leaves 0 outside the group.
    static constexpr int OPERATION_SCENE = 1;
    static constexpr int OPERATION_COLLECT = 2;
    static constexpr int OPERATION_OPEN = 3;
    static constexpr int OPERATION_GENRE_SWITCH = 4;
    // The negative value keeps this one apart from the marker and operation numbers, which are
    // zero or above.
    static constexpr int EVENT_COLLECT = -9;
    static constexpr int SCENE_MAINCITY = 201003;
    // Tells the two cases of a scene change apart. Neither is 0, so a value that was never set
    // matches neither.
    static constexpr int CHANGE_SCENE_CURSTATE_LOGIN = 1;
    static constexpr int CHANGE_SCENE_CURSTATE_IN_GAME = 2;
};

// Character kinds, monster kinds, states, floating-number kinds, damage kinds, avatar parts, buff
// results and wedding mounts.
struct RoleType {
    // Character kinds. The numbers 4 and 8 are not used and TREASURE lies far from the rest, so
    // the kinds cannot serve as a dense array index or be walked by counting up.
    static constexpr int STORY_ROLE = 0;
    static constexpr int MONSTER = 1;
    static constexpr int NPC = 2;
    static constexpr int PLAYER = 3;
    static constexpr int CHEST = 5;
    static constexpr int COLLECTION = 6;
    static constexpr int AIRWALL = 7;
    static constexpr int AIRWALL_FAKE = 9;
    static constexpr int TRAJECTORY = 10;
    static constexpr int KNIGHT = 11;
    static constexpr int MIRROR = 12;
    static constexpr int ROBOT = 13;
    static constexpr int PET = 14;
    static constexpr int CASHCARRIER = 15;
    static constexpr int TREASURE = 900;
    // Monster kinds are numbered separately from the character kinds above. MONSTER_BOSS and
    // PLAYER are both 3, so the character kind has to be checked before a number is read as a
    // monster kind.
    static constexpr int MONSTER_ORDINARY = 1;
    static constexpr int MONSTER_ELITE = 2;
    static constexpr int MONSTER_BOSS = 3;
    static constexpr int FLAG_MONSTER = 4;
    static constexpr int RANDOOM_BOX_MONSTER = 5;
    static constexpr int PARKOUR_EFFECT = 6;
    static constexpr int PARKOUR_AUTOBUFF = 7;
    static constexpr int BOX_ZIYUAN = 8;
    static constexpr int SCENE_EFFECT = 9;
    static constexpr int MONSTER_CLAN_BOSS = 10;
    static constexpr int DEFEND_TARGET = 11;
    static constexpr int GEAR = 12;
    static constexpr int ATMOSPHERE_NPC = 13;
    static constexpr int EVENT_COLLECTION = 14;
    // The four jumps follow each other, so jump n has the state n + 1: the third jump is 4.
    // Together with STATE_JUMP_DOWN they fill 2 to 6 without a gap, and a range test for being in
    // the air depends on that order.
    static constexpr int STATE_STAND = 0;
    static constexpr int STATE_MOVE = 1;
    static constexpr int STATE_JUMP1 = 2;
    static constexpr int STATE_JUMP2 = 3;
    static constexpr int STATE_JUMP3 = 4;
    static constexpr int STATE_JUMP4 = 5;
    static constexpr int STATE_JUMP_DOWN = 6;
    static constexpr int STATE_DIE = 7;
    // Floating-number kinds, from 0 to 8 without gaps. They are a different scale from the damage
    // kinds that follow: a critical hit is 4 here and 1 there.
    static constexpr int PLUS = 0;
    static constexpr int MINUS = 1;
    static constexpr int MINUS_PLAYER = 2;
    static constexpr int PET_MINUS = 3;
    static constexpr int CRIT = 4;
    static constexpr int WEAR = 5;
    static constexpr int WEAR_CRIT = 6;
    static constexpr int BLOCK = 7;
    static constexpr int MISS = 8;
    // The damage kinds are spaced by ten. A critical hit adds 1 and the Self forms add 10, so
    // SelfDamageCrit is 0 + 10 + 1 = 11.
    static constexpr int Damage = 0;
    static constexpr int DamageCrit = 1;
    static constexpr int SelfDamage = 10;
    static constexpr int SelfDamageCrit = 11;
    static constexpr int Cure = 20;
    // Differs from BLOCK above only in letter case, and the values are 30 and 7. Picking the wrong
    // one compiles without a warning.
    static constexpr int Block = 30;
    static constexpr int Dodge = 40;
    static constexpr int Through = 50;
    static constexpr int Immune = 60;
    static constexpr int Parry = 70;
    // Avatar parts count from 0 without gaps, with the model first.
    static constexpr int AVATAR_MODEL = 0;
    static constexpr int AVATAR_WEAPON = 1;
    static constexpr int AVATAR_WING = 2;
    static constexpr int AVATAR_HORSE = 3;
    // Buff results. After 0 come three outcomes for the character itself and three for the enemy
    // in the same order, so an enemy result is the matching self result plus 3: SELF_FAIL is 2 and
    // ENEMY_FAIL is 5.
    static constexpr int BUFF_NULL = 0;
    static constexpr int SELF_SUCCESS = 1;
    static constexpr int SELF_FAIL = 2;
    static constexpr int SELF_NULL = 3;
    static constexpr int ENEMY_SUCCESS = 4;
    static constexpr int ENEMY_FAIL = 5;
    static constexpr int ENEMY_NULL = 6;
    // The wedding ids are consecutive, from 201003911 to 201003922, and fit in a 32-bit int.
    static constexpr int WEDDING_HORSE_LIN_XIAO = 201003911;
    static constexpr int WEDDING_HORSE__CHUAN_YUN = 201003912;
    static constexpr int WEDDING_HORSE__YIN_FENG = 201003913;
    static constexpr int WEDDING_HORSE__DING_CHAN = 201003914;
    static constexpr int WEDDING_HORSE__TIAN_XIU = 201003915;
    static constexpr int WEDDING_HORSE__WU_LIN = 201003916;
    // The six numbered entries follow on directly: number n is 201003916 + n, so number 6 is
    // 201003922.
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_1 = 201003917;
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_2 = 201003918;
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_3 = 201003919;
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_4 = 201003920;
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_5 = 201003921;
    static constexpr int WEDDING_HORSE__SHA_HUA_NV_6 = 201003922;
};

// Resource kinds of the resource table and the resource manager.
struct ResourceType {
    // Resource kinds run from 1 to 19, with 7 unused. Names shared with RoleType have other values
    // here: MONSTER is 9 and not 1, NPC is 10 and not 2, AIRWALL is 16 and not 7. A character kind
    // must therefore be translated before it is used as a resource kind.
    static constexpr int WEAPON = 1;
    static constexpr int ROLE = 2;
    static constexpr int EFFECT = 3;
    static constexpr int IMAGE = 4;
    static constexpr int WIDGET = 5;
    static constexpr int ITEM = 6;
    static constexpr int AUDIO = 8;
    static constexpr int MONSTER = 9;
    static constexpr int NPC = 10;
    static constexpr int TOVAN = 11;
    static constexpr int COLLECTION = 12;
    static constexpr int HORSE = 13;
    static constexpr int HORSECAR = 14;
    static constexpr int UI = 15;
    static constexpr int AIRWALL = 16;
    static constexpr int FLAG = 17;
    static constexpr int DRESS = 18;
    static constexpr int ANIMATOR_CONTROLLER = 19;
};

// Red-point ids; an id that extends another by one digit names a point under it.
struct RedPointType {
    // Dividing an id by ten gives the point above it. From 121111 the path is 12111, 1211, 121, 12
    // and 1, which ends at REDPOINT_TYPE_PACKUP. The number thus carries the position in the tree,
    // and renumbering a point moves it and cuts off the points below it.
    static constexpr int REDPOINT_TYPE_PACKUP = 1;
    static constexpr int REDPOINT_TYPE_CHANGE = 2;
    static constexpr int REDPOINT_TYPE_ROLEHEAD = 3;
    static constexpr int REDPOINT_TYPE_WELFARE = 11;
    static constexpr int REDPOINT_TYPE_ACTIVITY = 12;
    static constexpr int REDPOINT_TYPE_TITLE = 21;
    static constexpr int REDPOINT_TYPE_ACHIVEMENT = 22;
    static constexpr int REDPOINT_TYPE_GUILD = 23;
    static constexpr int REDPOINT_TYPE_SWORDSMAN = 24;
    static constexpr int REDPOINT_TYPE_SKILL = 25;
    static constexpr int REDPOINT_TYPE_BODYSTRENGTHEN = 31;
    static constexpr int REDPOINT_TYPE_BODYINLAY = 32;
    static constexpr int REDPOINT_TYPE_SIGNREWARD = 111;
    static constexpr int REDPOINT_TYPE_OFFLINEREWARD = 112;
    static constexpr int REDPOINT_TYPE_WEEKLOGINREWARD = 113;
    static constexpr int REDPOINT_TYPE_LEVELREWARD = 114;
    static constexpr int REDPOINT_TYPE_SEVENLOGINREWARD = 115;
    static constexpr int REDPOINT_TYPE_ONLINETIMEREWARD = 116;
    static constexpr int REDPOINT_TYPE_DAILYMENU = 121;
    // The point above this one is 131 / 10 = 13, an id without a name in this list, so a walk
    // upwards cannot count on finding a constant for each step.
    static constexpr int REDPOINT_TYPE_GUILDSALE = 131;
    static constexpr int REDPOINT_TYPE_TITLEUP = 211;
    // The tabs are numbered by their last digit: tab n is 220 + n, all under
    // REDPOINT_TYPE_ACHIVEMENT (22).
    static constexpr int REDPOINT_TYPE_TABACHIEVE1 = 221;
    static constexpr int REDPOINT_TYPE_TABACHIEVE2 = 222;
    static constexpr int REDPOINT_TYPE_TABACHIEVE3 = 223;
    static constexpr int REDPOINT_TYPE_TABACHIEVE4 = 224;
    static constexpr int REDPOINT_TYPE_TABACHIEVE5 = 225;
    static constexpr int REDPOINT_TYPE_TABACHIEVE6 = 226;
    static constexpr int REDPOINT_TYPE_GUILDACTIVITY = 231;
    static constexpr int REDPOINT_TYPE_GUILDMEMBER = 232;
    static constexpr int REDPOINT_TYPE_CALLSWARDSMAN = 241;
    static constexpr int REDPOINT_TYPE_SKILLMENPAI = 251;
    static constexpr int REDPOINT_TYPE_SKILLJIANGHU = 252;
    static constexpr int REDPOINT_TYPE_TABSTRENGTHEN = 311;
    static constexpr int REDPOINT_TYPE_TABINLAY = 321;
    static constexpr int REDPOINT_TYPE_OFFLINEREWARDBTN = 1121;
    static constexpr int REDPOINT_TYPE_HUASHANSWARDS = 1211;
    static constexpr int REDPOINT_TYPE_COFFERS = 2311;
    static constexpr int REDPOINT_TYPE_TREASURE = 2312;
    static constexpr int REDPOINT_TYPE_REDPACKET = 2313;
    static constexpr int REDPOINT_TYPE_APPLICATIONLIST = 2321;
    static constexpr int REDPOINT_TYPE_GOLDBUYONCE = 2411;
    static constexpr int REDPOINT_TYPE_DIAMONDBUYONCE = 2412;
    static constexpr int REDPOINT_TYPE_JOINHUASHANSWARDS = 12111;
    static constexpr int REDPOINT_TYPE_COFFERSEXCHANGE = 23111;
    static constexpr int REDPOINT_TYPE_JOINHUASHANSWARDSREWARDBTN = 121111;
};

// Kinds of the notices of the activity notifier.
struct NotifyType {
    // Notice kinds run from 1 to 14 without gaps. The change in naming style halfway does not
    // start a new group.
    static constexpr int NOTIFY_INHERITING_EXP = 1;
    static constexpr int NOTIFY_APPLY_TO_JOIN_TEAM = 2;
    static constexpr int NOTIFY_INVITE_TO_TEAM = 3;
    static constexpr int NOTIFY_APPLY_FRIEND = 4;
    static constexpr int NOTIFY_WULINGMENGZHU_OVER = 5;
    static constexpr int MARTIALBOSSSTART = 6;
    static constexpr int FieldBoss = 7;
    static constexpr int FreeWar = 8;
    static constexpr int GuildRoastFire = 9;
    static constexpr int WhiteTigerHall = 10;
    static constexpr int GuildDeliverGoods = 11;
    static constexpr int MartialArtsCirclesGuildBoss = 12;
    static constexpr int ExperienceTower = 13;
    static constexpr int GuildCopyWar = 14;
};

// Stored setting kinds.
struct SettingType {
    // These numbers identify stored settings, so a new kind belongs at the end. Renumbering would
    // make values that are already stored read as other settings.
    static constexpr int SETTING_TYPE_AUTOBLOOD = 0;
    static constexpr int SETTING_TYPE_AUTODRINK = 1;
    static constexpr int SETTING_TYPE_AUTOBUYDRINK = 2;
    // The four decompose settings follow the order of the qualities, each being the quality plus
    // 2: white is 1 + 2 = 3 and purple is 4 + 2 = 6.
    static constexpr int SETTING_TYPE_AUTOBECOMPOSEWHITE = 3;
    static constexpr int SETTING_TYPE_AUTOBECOMPOSEGREEN = 4;
    static constexpr int SETTING_TYPE_AUTOBECOMPOSEBLUE = 5;
    static constexpr int SETTING_TYPE_AUTOBECOMPOSEPURPOL = 6;
    static constexpr int SETTING_TYPE_AUTORECEVIETEAM = 7;
    static constexpr int SETTING_TYPE_AUTORECEVIEFRIEND = 8;
    static constexpr int SETTING_TYPE_AUTOATTACK = 9;
    static constexpr int SETTING_TYPE_OFFLINEEXP = 10;
};

// Keys of the recharge offers.
struct RechargeKeyType {
    // The keys are not consecutive, so they can only be compared one by one and not used as a
    // range or an index.
    static constexpr int monthCard = 1001;
    static constexpr int weekCard = 1003;
    static constexpr int LvFund = 4001;
    static constexpr int loginReward = 5001;
};

// Skill slots of an attack behaviour.
struct BehaviorType {
    // The empty slot is -1 because 0 is a real slot, the normal attack. A test for a filled slot
    // must be "at least 0" and not "not zero". Skill n has the number n.
    static constexpr int EMPTY = -1;
    static constexpr int ATTACK = 0;
    static constexpr int SKILL1 = 1;
    static constexpr int SKILL2 = 2;
    static constexpr int SKILL3 = 3;
    static constexpr int SKILL4 = 4;
    static constexpr int SKILL5 = 5;
};
// Animation state and parameter names.
struct AnimationType {
    // These are C strings, so == between two of them compares addresses. Compare the text with
    // strcmp or through std::string.
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Idle2 = "Idle2";
    static constexpr const char* Die = "Die";
    // The constant ends in UP but its text ends in "Up". The text is what has to match the
    // animation asset, including the case of its letters.
    static constexpr const char* Jump1_UP = "Jump1_Up";
    static constexpr const char* Jump2_UP = "Jump2_Up";
    static constexpr const char* Jump3_UP = "Jump3_Up";
    static constexpr const char* Jump4_UP = "Jump4_Up";
    static constexpr const char* Jump1_Down = "Jump1_Down";
    static constexpr const char* Jump2_Down = "Jump2_Down";
    static constexpr const char* Jump3_Down = "Jump3_Down";
    static constexpr const char* Jump4_Down = "Jump4_Down";
    static constexpr const char* Jump_Cushion = "Cushion";
    // From here on the names are parameters and no longer states.
    static constexpr const char* PARAMETERS_MOVESUBTYPE = "MoveSubType";
    static constexpr const char* PARAMETERS_CHUCHANG = "chuchang";
    static constexpr const char* PARAMETERS_JUMPNUM = "JumpNum";
    static constexpr const char* PARAMETERS_JUMPDOWN = "JumpDown";
    static constexpr const char* PARAMETERS_JUMPCUSHION = "JumpCushion";
    static constexpr const char* PARAMETERS_CUSHIONTO = "CushionTo";
    static constexpr const char* PARAMETERS_RIDINGIDLE = "RidingIdle";
    static constexpr const char* PARAMETERS_RIDINGRUN = "RidingRun";
    static constexpr const char* PARAMETERS_RIDINGSPECIALIDLE = "RidingSpecialIdle";
    static constexpr const char* PARAMETERS_RIDINGTYPE = "RidingType";
    // The text is the same as that of the state Idle above, so the string alone does not tell a
    // parameter from a state. The horse's parameters also lack the "Riding" prefix of the ones
    // before them.
    static constexpr const char* PARAMETERS_HORSEIDLE = "Idle";
    static constexpr const char* PARAMETERS_HORSERUN = "Run";
    static constexpr const char* PARAMETERS_HORSESPECIALIDLE = "SpecialIdle";
};

// Keys of the string-keyed message bus, each equal to its own name.
struct MsgType {
    // Using the constant lets the compiler catch a misspelled key, whereas a misspelled literal
    // would just be a different key. When one is renamed, the name and the text must change
    // together to keep them equal.
    static constexpr const char* STORY_TALK_FINISHED = "STORY_TALK_FINISHED";
    static constexpr const char* STORY_SKIP = "STORY_SKIP";
    static constexpr const char* STORY_NEXT = "STORY_NEXT";
    static constexpr const char* STORY_QTE = "STORY_QTE";
    static constexpr const char* STORY_RESUME = "STORY_RESUME";
    static constexpr const char* STORY_QTE_FAILURE = "STORY_QTE_FAILURE";
    static constexpr const char* TEAM_FOLLOW_CAPTAIN = "TEAM_FOLLOW_CAPTAIN";
    static constexpr const char* MAIN_UI_COMPLETE = "MAIN_UI_COMPLETE";
    static constexpr const char* RECEIVE_CHAT = "RECEIVE_CHAT";
    static constexpr const char* SKILL_TOUCH_RESET = "SKILL_TOUCH_RESET";
    static constexpr const char* NPC_FOLLOW_PLAYER = "NPC_FOLLOW_PLAYER";
    static constexpr const char* FOLLOW_TO_PLAYER = "FOLLOW_TO_PLAYER";
    static constexpr const char* CHANGE_AVATAR = "CHANGE_AVATAR";
    static constexpr const char* SHOW_ICON_BY_NAME = "SHOW_ICON_BY_NAME";
};

// The orbit camera's far distance with the view-distance setting off and on; each scene's camera
// controller stores its own.
struct CameraInfoType {
    // These are variables, not constants: inline gives the whole program one shared copy, so a
    // value written anywhere is seen by every later reader. Code that copied the distance earlier
    // keeps the old number. Being variables, they also cannot be used where a compile-time
    // constant is required.
    static inline float DISTANCE_NEAR = 12.0f;
    static inline float DISTANCE_FAR = 15.0f;
};
