/*
 * Asset paths of the welfare window and of the eight screens its tabs load, kept as inline
 * constants so that several sources can include them without duplicate definitions; WelfareView
 * and Welfare_LoginRewardView take theirs from here as kPath.
 */
#pragma once

// The welfare window and the screens of its tabs.
namespace UIType {
inline constexpr const char* Welfare = "UI/Welfare/Welfare";
inline constexpr const char* Welfare_Panel_qiriqiandao = "UI/Welfare/Welfare_Panel_qiriqiandao";
inline constexpr const char* Welfare_Panel_EveryDayAward = "UI/Welfare/Welfare_Panel_EveryDayAward";
inline constexpr const char* Welfare_Panel_LevelGift = "UI/Welfare/Welfare_Panel_LevelGift";
inline constexpr const char* Welfare_AwardFindPanel = "UI/Welfare/Welfare_AwardFindPanel";
inline constexpr const char* SurveyQuestionnaire = "UI/Welfare/SurveyQuestionnaire";
inline constexpr const char* Welfare_OnlineAward = "UI/Welfare/Welfare_OnlineAward";
inline constexpr const char* Welfare_LevelFund = "UI/Welfare/Welfare_LevelFund";
inline constexpr const char* Welfare_LoginReward = "UI/Welfare/Welfare_LoginReward";
}  // namespace UIType
