#pragma once

#include <cstdint>

// Task types, as the task table and the wire carry them.
enum class TaskType : std::int32_t {
    MainLine = 1,
    Branch = 2,
    Ring = 3,
    Shi = 4,
    XuanShang = 5,
    Fortune = 6,
    WuZhengRing = 7,
    ZhuRongZhenHuo = 8,
    GuildDaily = 9,
    GuildTask10 = 10,
    GuildTask11 = 11,
    GuildTask12 = 12,
    GuildTask13 = 13,
    GuildTask14 = 14,
    Promise = 15,
    Couple = 16,
    AFlash = 17,
    RushTask = 18,
    SevenKill = 19,
    Adventure = 20,
    Rumor = 21,
    Rumor2 = 22,
};

// The task list's modes, a bit set: a task belongs to a set holding every bit of its own mode.
enum class TaskMode : std::int32_t { Common = 1, Upgrade = 2, Exploration = 4, All = 7 };

// Finish conditions: each names the executor class that runs a task of that condition.
enum class TaskFinishCondi : std::int32_t {
    Story = 701,
    KillMonster = 702,
    SubmitItem = 703,
    FinishCopy = 708,
    IsRoleLevel = 711,
    OpenNpcMenu = 716,
    ViewScene = 717,
    JoinGuild = 718,
    FinishShimen = 719,
    StrengthenEquipmentLevel = 720,
    AddFriend = 721,
    SkillUpgrade = 724,
    DecomposeEquipment = 725,
    ShiliCamp = 728,
    UseFourJumpfly = 729,
    LearnJumpfly = 730,
    WuZhengQin = 731,
    FinishWuZhengQin = 733,
    JoinCamp = 734,
    FinishCampReward = 735,
    FinishBeastsFight = 736,
    FakePVP = 737,
    FakePVE = 738,
    FinishTovanDao = 739,
    TalkWithNpcAndNotNotify = 740,
    GiveName = 741,
    MarryTakePhotoShare = 742,
    EnterFakePVP = 743,
    TaskGroup = 744,
    Esort = 745,
    Collect = 748,
    ViewSceneAndPlayAni = 760,
    QuestionAnswering = 761,
    UpgradeAllSkillBeyondLevelX = 762,
    UpgradeXSkillBeyondLevelY = 763,
    StrengthenXEquipmentBeyondLevelY = 764,
    OnBattleNCountTovan = 765,
    UpgradeXTovanBeyondLevelY = 766,
    EmbedXGemBeyondLevelY = 767,
    PutOnXEquipmentsBeyondLevelY = 768,
    UpgradeStrengthenBodyBeyondLevelX = 769,
    UpgradePractiseBeyondLevelX = 770,
    PutOnXSoulStoneBeyondLevelY = 790,
    PlaySmallGame = 791,
    SubmitFinishedTask = 792,
    UseBagItem = 793,
    GainBagItem = 794,
    MakeChoice = 795,
};

// Whether every bit of `taskMode` is in `modeSet`.
constexpr bool TaskModeHolds(std::int32_t modeSet, std::int32_t taskMode) {
    return (modeSet & taskMode) == taskMode;
}
