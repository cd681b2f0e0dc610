#include "core/constants/NotificationConstant.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/BattleActivityModel.h"

// The HUD mediator's notifications in the order it lists them, each with its reaction. A name that
// is listed with `ignore` is heard and has no reaction.
host::InterestTable<MainUIViewMediator> MainUIViewMediator::Interests() {
    using M = MainUIViewMediator;
    // clang-format off
    return {
        {NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS, &M::onRoleLoginGameServerSuccess},  // 1
        {NotificationConstant::MAIN_UI_OPEN, &M::onMainUIOpen},  // 2
        {NotificationConstant::ROLE_BASE_INFO_UPDATE, &M::onRoleBaseInfoUpdate},  // 3
        {NotificationConstant::ROLE_ASSETS_UPDATE, &M::ignore},  // 4
        {NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN, &M::onAdditionalViewOpen},  // 5
        {NotificationConstant::GAME_NOTICE_ADD, &M::ignore},  // 6
        {NotificationConstant::DELETE_TEMPBAG_ITEM_SUC, &M::checkTempBag},  // 7
        {NotificationConstant::UPDATE_TEMP_ITEM, &M::checkTempBag},  // 8
        {NotificationConstant::ROLE_ATTRIBUTE_UPDATE_LEVEL, &M::onRoleLevel},  // 9
        {NotificationConstant::MAIN_UI_CLOSE, &M::onMainUIClose},  // 10
        {NotificationConstant::STALL_REDPOINT_UPDATE, &M::onStallRedPoint},  // 11
        {NotificationConstant::FRIEND_RECEIVE_NEW_APPLY, &M::ignore},  // 12
        {NotificationConstant::IMPERAIL_EXAM_UPDATE_MAIN, &M::ignore},  // 13
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_INFO, &M::onBattleInfo},  // 14
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_INFO, &M::RefreshBattleInfo},  // 15
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME, &M::onBattleReadyTime},  // 16
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME, &M::ignore},  // 17
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO, &M::onBattleHSZDInfo},  // 18
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO, &M::RefreshBattleCampInfo},  // 19
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO, &M::RefreshHSZDBattleInfo},  // 20
        {NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_LIST_INFO, &M::RefreshHSZDBattleListInfo},  // 21
        {NotificationConstant::SYSTEM_OPEN_TRIGGER, &M::onSystemOpenTrigger},  // 22
        {NotificationConstant::MAINUI_SHOW_GROWTH_AREA, &M::onShowGrowthArea},  // 23
        {NotificationConstant::EVENT_SWITCH_SKILL_GENRE, &M::setSkillGenre},  // 24
        {NotificationConstant::MAINUI_SHOW_SKILL_GENRE, &M::setOpenSkillGenre},  // 25
        {NotificationConstant::POINTER_ON_NONE_UI, &M::onPointerOnNoneUI},  // 26
        {NotificationConstant::SHOW_BOSS_INFO_BAR, &M::onShowBossInfoBar},  // 27
        {NotificationConstant::HIDE_BOSS_INFO_BAR, &M::onHideBossInfoBar},  // 28
        {NotificationConstant::SWITCH_BOSS_INFO_BAR, &M::onSwitchBossInfoBar},  // 29
        {NotificationConstant::UPDATE_BOSS_INFO_BAR, &M::onUpdateBossInfoBar},  // 30
        {NotificationConstant::SET_BOSS_SKILL_STATE, &M::onSetBossSkillState},  // 31
        {NotificationConstant::UPDATE_BOSS_WORLDBOSS_MAXDAMAGE, &M::onUpdateMaxDamage},  // 32
        {NotificationConstant::CLOSE_ALL_OTHER_VIEW, &M::ignore},  // 33
        {NotificationConstant::OPEN_MGZD_MINI_MAP, &M::onOpenMgzdMiniMap},  // 34
        {NotificationConstant::REFRESH_MGZD_MINI_MAP_DATA, &M::RefreshMGZDMiniMapData},  // 35
        {NotificationConstant::BIND_CLOSE_EVENT_MGZD_MINI_MAP, &M::onBindMgzdMiniMap},  // 36
        {NotificationConstant::MAIN_UI_FORCE_OPEN, &M::onForceOpen},  // 37
        {NotificationConstant::UI_MAIN_DUNGEON_IN_SCENE, &M::onDungeonInScene},  // 38
        {NotificationConstant::UI_MAIN_DUNGEON_OUT_SCENE, &M::onDungeonOutScene},  // 39
        {NotificationConstant::MAIN_UI_TRANSPARENT, &M::onTransparent},  // 40
        {NotificationConstant::MAIN_UI_MASK, &M::onMask},  // 41
        {NotificationConstant::GANG_WARS_SHOW_OR_HIDE_INFO, &M::onGangWarsShowOrHide},  // 42
        {NotificationConstant::GANG_WARS_UPDATE_INFO, &M::RefreshGangWarsInfo},  // 43
        {NotificationConstant::GANG_WARS_UPDATE_BATTLE_INFO, &M::RefreshGangWarsBattleInfo},  // 44
        {NotificationConstant::GANG_WARS_BATTLE_INFO_CLOSE_UI, &M::ShowGangWarsBattleInfo},  // 45
        {NotificationConstant::GANG_WARS_UPDATE_BATTLE_TIME, &M::RefreshGangWarsTimeInfo},  // 46
        {NotificationConstant::GANG_WARS_UPDATE_BATTLE_SHOW_INFO, &M::RefreshGangWarsBattleShowInfo},  // 47
        {NotificationConstant::MAINUI_SYSTEM_OPEN_SET_POS, &M::openSystem},  // 48
        {NotificationConstant::MAINUI_SYSTEM_OPEN_ANIM_START, &M::openSystem},  // 49
        {NotificationConstant::CMD_RAID_GUARD_INFO_OUT, &M::onRaidGuardInfo},  // 50
        {NotificationConstant::DEFEND_FB_NEW_INFO, &M::onDefendFBNewInfo},  // 51
        {NotificationConstant::CMD_RAID_FINISH_OUT, &M::onRaidFinish},  // 52
        {NotificationConstant::GANG_SEVEN_DAYS_BATTLE_OPEN_UI, &M::ShowGangSevenDaysBattleUI},  // 53
        {NotificationConstant::GANG_SEVEN_DAYS_BATTLE_CLOSE_UI, &M::onSevenDaysClose},  // 54
        {NotificationConstant::GANG_SEVEN_DAYS_TIME, &M::onSevenDaysTime},  // 55
        {NotificationConstant::GANG_WARS_UPDATE_FINAL_INFO, &M::RefreshGangWarsFinalInfo},  // 56
        {NotificationConstant::SHOW_SKILL_AND_HIDE_SKILL_TOGGLE, &M::showSkillAndHideSKillToggle},  // 57
        {NotificationConstant::GANG_WARS_FINAL_OPEN_BATTLE_INFO, &M::onFinalOpenBattleInfo},  // 58
        {NotificationConstant::GANG_WARS_FINAL_CLOSE_BATTLE_INFO, &M::onFinalCloseBattleInfo},  // 59
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_BATTLE_REVIVE_INFO, &M::RefreshFinalBattleReviveInfo},  // 60
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO, &M::RefreshFinalBattleTimeInfo},  // 61
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_WAIT_PLAYER_COUNT, &M::RefreshFinalWaitPlayerCount},  // 62
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_BATTLE_SCENE_INFO, &M::RefreshFinalBattleSceneInfo},  // 63
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_PK_INFO, &M::onFinalPkInfo},  // 64
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_BATTLE_PLAYER_COUNT, &M::RefreshFinalBattlePlayerCount},  // 65
        {NotificationConstant::GANG_WARS_FINAL_CLOSE_REVIVE_INFO, &M::HideFinalBattleReviveInfo},  // 66
        {NotificationConstant::GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME, &M::StartGangWarsFinalReviveTime},  // 67
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_BATTLE_HUA_INFO, &M::RefreshGangWarsFinalHuaInfo},  // 68
        {NotificationConstant::DRAGON_SHOW_BATTLE_INFO_UI, &M::ShowDragonBattleInfo},  // 69
        {NotificationConstant::DRAGON_HIDE_BATTLE_INFO_UI, &M::HideDragonBattleInfo},  // 70
        {NotificationConstant::DRAGON_UPDATE_TEAM_JIN_DU_INFO, &M::RefreshDragonTeamInfo},  // 71
        {NotificationConstant::DRAGON_UPDATE_BOSS_INFO, &M::RefreshDragonBossInfo},  // 72
        {NotificationConstant::PARKOUR_OPEN_OR_CLOSE, &M::RefreshParkourOpenOrHide},  // 73
        {NotificationConstant::PARKOUR_REFRESH_INFO, &M::RefreshParkourInfo},  // 74
        {NotificationConstant::HIDE_DEFEND_FB_NEW_INFO, &M::onHideDefendFBNewInfo},  // 75
        {NotificationConstant::CULTURE_STOVE_REDPOINT, &M::onStoveRedPoint},  // 76
        {NotificationConstant::STOVE_REDPOINT, &M::onStoveRedPoint},  // 77
        {NotificationConstant::GANG_WARS_FINAL_UPDATE_SCENE_INFO, &M::RefreshFinalBattleSceneInfo},  // 78
        {NotificationConstant::MAIL_REFRESH_MAIL, &M::ignore},  // 79
        {NotificationConstant::IN_BATTLE, &M::ignore},  // 80
        {NotificationConstant::WITNESSABATTLEENTRANCE, &M::onWitnessEntrance},  // 81
        {NotificationConstant::UPDATE_GUANZHANNUM, &M::onUpdateGuanZhanNum},  // 82
        {NotificationConstant::MAIN_UI_MOVE_UP, &M::onMoveUp},  // 83
        {NotificationConstant::CHAPTER_FORCAST_LOADED, &M::ignore},  // 84
        {NotificationConstant::ToggleSkillGrow, &M::onToggleSkillGrow},  // 85
        {NotificationConstant::EXPANDRED, &M::onExpandRed},  // 86
    };
    // clang-format on
}
