#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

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
    static constexpr std::int32_t kMainPartFirst = 5315;
    static constexpr std::int32_t kMainPartLast = 5318;
    static constexpr std::int32_t kBagRow = 5317;
    static constexpr std::int32_t kChatBar = 5318;
    static constexpr std::int32_t kHorse = 5203;
    static constexpr std::int32_t kFriend = 5220;
    static constexpr std::int32_t kGenreSwitch = 5296;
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
    // The rows of the activity panels: they come with the HUD's panels, and until then they are
    // heard and ignored.
    void withThePanels() {}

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
    // The listeners on the screen hold this, so that a screen outliving the mediator (a test that
    // rebuilds the facade) calls nothing.
    std::shared_ptr<MainUIViewMediator*> self_;
};
