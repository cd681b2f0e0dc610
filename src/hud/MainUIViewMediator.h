#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/constants/OpenSystemType.h"
#include "core/records/IdValueVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/tween/Tween.h"

namespace host {
class GameObject;
}
class BossInfoBar;
class ChatProxy;
class MainUIView;
class MGZDMiniMapPointInfo;
class QOVActivityPanelBattleFieldView;
class Timer;
struct DefendDungeonNewData;
struct DungeonGuardData;
class RoleInfoProxy;
class TouchAreaController;
class EasyTimer;

// Owns the in-world HUD screen: opens it each time the hero is created in a scene, binds its
// controls, and once a new screen is ready announces it, hands each widget's view to its own
// mediator and asks for the first data. Its other operations decide which fixed controls show in
// the scene and handle the screen's own buttons.
class MainUIViewMediator : public host::TableMediator<MainUIViewMediator> {
public:
    static constexpr const char* NAME = "MainUIViewMediator";

    // Feature ids of the HUD's own buttons.
    static constexpr std::int32_t kMainPartFirst = OpenSystemType::OPEN_SYSTEM_MAIN_UI_RAW_1;
    static constexpr std::int32_t kMainPartLast = OpenSystemType::OPEN_SYSTEM_MAIN_UI_CENTERBOTTOM;
    static constexpr std::int32_t kBagRow = OpenSystemType::OPEN_SYSTEM_MAIN_UI_RAW_BAG;
    static constexpr std::int32_t kChatBar = OpenSystemType::OPEN_SYSTEM_MAIN_UI_CENTERBOTTOM;
    static constexpr std::int32_t kHorse = OpenSystemType::OPEN_SYSTEM_HORSE;
    static constexpr std::int32_t kFriend = OpenSystemType::OPEN_SYSTEM_FRIEND;
    static constexpr std::int32_t kGenreSwitch = OpenSystemType::OPEN_SYSTEM_SKILL_GENRE;
    // The cool-down of a pending genre switch.
    static constexpr std::int32_t kGenreSwitchCd = 14;

    MainUIViewMediator();
    ~MainUIViewMediator() override;
    static host::InterestTable<MainUIViewMediator> Interests();

    MainUIView* View() const;

    // Opening, binding, data.
    void showView();
    void bindEvent();
    void setDatas();
    void hideActivityView();
    static bool isInActivity(std::int32_t id);
    host::GameObject* findTran(const std::string& path) const;
    void playNewbieEffect();

    // Entries, unlocks, buttons.
    static bool isMainUIMainPart(std::int32_t id) { return id >= kMainPartFirst && id <= kMainPartLast; }
    void initEntrys();
    void setEntryState();
    void triggerSystemOpen(std::int32_t id);
    void openSystem(std::int32_t id);
    void refreshEXP();
    void checkTempBag();
    void showAdditionalView(const IdValueVO<std::string, bool>& idValue);
    void initRedPoint(const std::string& path);
    void showStoveRedpoint(bool value);
    void toggleSkillAreaOnClick();
    void enableEvent(bool value);
    void showSkillAndHideSKillToggle(bool value);
    void setSkillGenre(std::int32_t newGenre);
    void setOpenSkillGenre();
    void onOpenChangeGenreClick();
    void onChangeGenreClick(std::int32_t genre);
    void SwitchGenreCallback(std::int32_t selectId, std::int32_t taskId);
    void bagPackOnClick();
    void friendOnClick();
    void adjustViewOnClick();

    // The temporary-bag button's place in the current scene.
    static glm::vec2 tempBagPosition();

    // The boss bar, the battle countdown, the panels' fixed texts and buttons.
    BossInfoBar* bossBar() const;
    void StartPlayTeXiao();
    void PlayTeXiao(int index);
    void InitLocalizationText();
    void bindPanelButtons();
    int battleReadyIndex = 3;

    // The ready sequence's runs, for the developer dump and the tests.
    int readyRuns() const { return readyRuns_; }

    // Arena, camp battlefield, its map and the guard dungeons.
    QOVActivityPanelBattleFieldView* battlePanel() const;
    void ShowBattleInfo();
    void RefreshBattleInfo();
    void RefreshBattleReadyTime(std::int32_t time);
    void OnUpdateBattleReadyTimer(Timer& timer);
    void RefreshBattleCampInfo();
    void RefreshHSZDBattleInfo();
    void RefreshHSZDBattleListInfo();
    void ShowOrHideDefendFBNewInfo(bool isShow, const DefendDungeonNewData* data);
    void HideMgzdMiniMapUI();
    void RefreshMGZDMiniMapData();
    void OnUpdateMiniMapTimer(Timer& timer);
    void hideBattlePanels();
    // Guild wars and the seven-days raid.
    void ShowOrHideGangWarsInfo(bool show);
    void RefreshGangWarsInfo();
    void RefreshGangWarsBattleInfo();
    void ShowGangWarsBattleInfo();
    void RefreshGangWarsTimeInfo();
    void RefreshGangWarsBattleShowInfo();
    void ShowGangSevenDaysBattleUI();
    void StopGangSevenDaysTimer();
    void StartGangSevenDaysTime(std::int32_t left);
    void RefreshGangWarsFinalInfo();
    void ShowOrHideFinalBattleInfo(bool show);
    void RefreshFinalBattleReviveInfo(std::int32_t revives);
    void RefreshFinalBattleTimeInfo();
    void RefreshFinalWaitPlayerCount();
    void RefreshFinalBattleSceneInfo();
    void RefreshFinalBattlePlayerCount();
    void HideFinalBattleReviveInfo();
    void StartGangWarsFinalReviveTime();
    void RefreshGangWarsFinalHuaInfo();
    void OnUpdateGangWarsInfoTimer(Timer& timer);
    void OnUpdateGangWarsBattleInfoTimer(Timer& timer);
    void OnUpdateGangWarsFinalInfoTimer(Timer& timer);
    void OnUpdateGangWarsFinalBattleInfoTimer(Timer& timer);
    void OnUpdateGangSevenDaysBattleInfoTimer(Timer& timer);
    void StopGangWarsInfoTimer();
    void StopGangWarsBattleInfoTimer();
    void StopGangWarsFinalInfoTimer();
    void StartGangWarsFinalBattleInfoTimer();
    void StopGangWarsFinalBattleInfoTimer();
    static std::int32_t GetBuffNum(const std::string& text);
    // Dragon gate and race.
    void ShowDragonBattleInfo();
    void HideDragonBattleInfo();
    void RefreshDragonTeamInfo();
    void RefreshDragonBossInfo();
    void SetBossInfo(std::int32_t id, std::int32_t percent);
    void RefreshParkourOpenOrHide();
    void RefreshParkourInfo();

    // The panels' timers and state, read by the developer dump and the tests.
    const std::shared_ptr<Timer>& BattleReadyTimer() const { return battleReadyTimer; }
    const std::shared_ptr<Timer>& MiniMapTimer() const { return miniMapTimer; }
    std::size_t MiniMapMarkCount() const { return miniMapList.size(); }
    const std::shared_ptr<Timer>& GangWarsInfoTimer() const { return gangWarsInfoTimer; }
    const std::shared_ptr<Timer>& GangWarsFinalInfoTimer() const { return gangWarsFinalInfoTimer; }
    const std::shared_ptr<Timer>& GangWarsBattleInfoTimer() const { return gangWarsBattleInfoTimer; }
    const std::shared_ptr<Timer>& GangSevenDaysBattleInfoTimer() const {
        return gangSevenDaysBattleInfoTimer;
    }
    const std::shared_ptr<Timer>& GangWarsFinalBattleInfoTimer() const {
        return gangWarsFinalBattleInfoTimer;
    }
    std::int32_t BattleSceneId() const { return battleSceneId; }
    std::int32_t Boss1Id() const { return boss1Id; }
    std::int32_t Boss2Id() const { return boss2Id; }

private:
    // The reactions of the notification table.
    void onRoleLoginGameServerSuccess();
    void onMainUIOpen();
    void onRoleBaseInfoUpdate();
    void onAdditionalViewOpen(const IdValueVO<std::string, bool>& idValue);
    void onRoleLevel();
    void onMainUIClose();
    void onStallRedPoint(bool value);
    void onSystemOpenTrigger(std::int32_t id);
    void onShowGrowthArea();
    void onPointerOnNoneUI();
    void onForceOpen();
    void onTransparent(bool value);
    void onMask(bool value);
    void onStoveRedPoint();
    void onMoveUp(bool value);
    void onToggleSkillGrow();
    void onExpandRed(bool value);
    void ignore() {}

    // The boss bar, the dungeon swap, the witness button and the panel buttons.
    void onShowBossInfoBar(std::int32_t id);
    void onHideBossInfoBar(std::int32_t id);
    void onSwitchBossInfoBar(std::int32_t id);
    void onUpdateBossInfoBar(const std::vector<std::int32_t>& body);
    void onSetBossSkillState(const std::vector<float>& body);
    void onUpdateMaxDamage();
    void onDungeonInScene();
    void onDungeonOutScene();
    void onWitnessEntrance();
    void onUpdateGuanZhanNum(std::int32_t count);
    void onWitnessClick();
    void onBattleListClick();

    // The screen's events.
    void onMainUIReady();
    void onMoveStart();
    void onMove(const glm::vec2& vector);
    void onMoveEnd();
    void onHorse();
    void viewPlayAnim(int value);

    RoleInfoProxy* roleInfoProxy = nullptr;
    ChatProxy* chatProxy = nullptr;
    host::Handle<MainUIView> view;
    double lastTime = 0;
    bool hasToggled_ = false;
    std::int32_t battleSceneId = 0;
    // The screen (and joystick) whose events carry this mediator's listeners: a re-opened cached
    // screen is not given a second set.
    host::Handle<MainUIView> boundView_;
    host::Handle<TouchAreaController> boundTouch_;
    // A move start was honoured and its move end is still owed.
    bool moveStarted_ = false;
    int readyRuns_ = 0;
    // The countdown's image growth, its background pulse and its one-second step.
    host::TweenHandle teXiaoGrow_;
    host::TweenHandle teXiaoPulse_;
    std::shared_ptr<EasyTimer> teXiaoTimer_;

    // The activity panels' reactions.
    void onBattleInfo(const host::Notification& n);
    void onBattleHSZDInfo(const host::Notification& n);
    void onBattleReadyTime(const std::int32_t* seconds);
    void onOpenMgzdMiniMap();
    void onBindMgzdMiniMap();
    void onDefendFBNewInfo(const DefendDungeonNewData& data);
    void onHideDefendFBNewInfo();
    void onRaidGuardInfo(const DungeonGuardData& data);
    void onRaidFinish();
    void onGangWarsShowOrHide(const bool* show);
    void onFinalOpenBattleInfo(const host::Notification& n);
    void onFinalCloseBattleInfo();
    void onFinalPkInfo();
    void onSevenDaysClose();
    void onSevenDaysTime(const std::int32_t* left);
    void moveHeroToFlag(std::int32_t index);
    // A 1-second (or other) endless timer whose ticks reach this mediator while it lives.
    std::shared_ptr<Timer> makeTimer(float delay, void (MainUIViewMediator::*handler)(Timer&));
    void deleteTimer(std::shared_ptr<Timer>& timer);
    void deletePanelTimers();

    // Arena and camp battlefield.
    std::shared_ptr<Timer> battleReadyTimer;
    std::int32_t battleReadyTime = 0;
    std::shared_ptr<Timer> battleStartTimer;
    std::int32_t curBattleType = 0;
    float width = 97;
    float height = 10;
    std::shared_ptr<Timer> miniMapTimer;
    std::vector<host::Handle<MGZDMiniMapPointInfo>> miniMapList;
    glm::vec3 miniMap_Red_InitPos{308, 0, 315};
    glm::vec3 miniMap_Red_InitMapPos{166, 0, -180};
    glm::vec3 miniMap_Blue_InitPos{144, 0, 157};
    glm::vec3 miniMap_Blue_InitMapPos{-166, 0, 150};
    // Guild wars.
    std::shared_ptr<Timer> gangWarsInfoTimer;
    std::int32_t curGangWarsTime = 0;
    std::shared_ptr<Timer> gangWarsFinalInfoTimer;
    std::int32_t curGangWarsFinalTime = 0;
    std::shared_ptr<Timer> gangWarsBattleInfoTimer;
    std::int32_t curGangWarsBattleTime = 0;
    bool isRefreshGangWarsPreBattleInfo = false;
    std::shared_ptr<Timer> gangSevenDaysBattleInfoTimer;
    std::int32_t curGangSevenDaysBattleTime = 0;
    std::int32_t totalGangSevenDaysBattleTime = 0;
    bool isStartGangWarsFinalBattleInfoTimer = false;
    std::shared_ptr<Timer> gangWarsFinalBattleInfoTimer;
    std::int32_t curGangWarsFinalBattleTime = -1;
    std::int32_t curGangWarsFinalZhangTime = -1;
    std::int32_t curGangWarsFinalHuaTime = -1;
    std::int32_t curGangWarsFinalReviveTime = -1;
    std::string gangWarsFinalPrompt;
    bool isRefreshGangWarsPreInfo = false;
    bool isRefreshGangWarsFinalInfo = false;
    bool isRefreshGangWarsFinalBattleInfo = false;
    bool isRefreshGangWarsFinalBattleTime = false;
    std::int32_t maxPlayerCount = 0;
    // Dragon gate.
    std::int32_t boss1Id = 0;
    std::int32_t boss2Id = 0;
    bool isRefreshDragonBossInfo = false;
    // The listeners on the screen hold this, so that a screen outliving the mediator (a test that
    // rebuilds the facade) calls nothing.
    std::shared_ptr<MainUIViewMediator*> self_;
};
