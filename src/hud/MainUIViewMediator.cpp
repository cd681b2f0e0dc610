/*
 * Turns HUD input into game notifications and game notifications into changes on the HUD screen.
 * showView opens the screen, stores its handle and binds the listeners. Data is filled in there
 * only if the screen has already finished its init; the ready sequence in onMainUIReady fills it
 * in after handing the sub-views out. A joystick move runs through onMoveStart, onMove and
 * onMoveEnd, and moveStarted_ carries to the end whether the start was accepted. Listeners reach
 * the mediator through the shared cell self_, which the destructor empties, and reactions that
 * touch the screen test the view handle first.
 */
#include "hud/MainUIViewMediator.h"
#include "hud/TaskMiniPanelOn.h"

#include <string_view>
#include <vector>

#include "assets/QOVStartup.h"
#include "base/log/DebugUtil.h"
#include "camera/story/StoryMgr.h"
#include "combat/message/BattleProxy.h"
#include "core/bus/MessagerMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/ready/GameReadyProxy.h"
#include "core/records/GameConstants.h"
#include "core/records/MainUIAddtionType.h"
#include "core/records/SystemParamPo.h"
#include "features/chat/ChatProxy.h"
#include "features/circle/service/CircleProxy.h"
#include "features/dungeons/bosschallenge/FightBossInfo.h"
#include "features/items/stove/StoveProxy.h"
#include "features/skills/SkillProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "hud/HudUIPaths.h"
#include "hud/MainUISeams.h"
#include "hud/MainUIView.h"
#include "hud/TouchAreaController.h"
#include "hud/camp/CampFightInfoPanel.h"
#include "hud/camp/CampPVPBar.h"
#include "hud/chat/MainUIChatBarView.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/roleinfo/MainUIRoleInforView.h"
#include "hud/skill/MainUISkillAreaView.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/press/UIHelper.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

constexpr const char* kInBattleTip = "战斗中无法执行此操作";
constexpr const char* kManualMove = "手动移动 MainUIViewMediator";
constexpr const char* kStallRedPoint = "OtherEntrysPrefab/Group/BtnSell/RedPoint";
constexpr const char* kBagSound = "ui_baoguo";
constexpr const char* kStallSound = "ui_baitan";
// Hero statuses used by onMoveStart: a hero in status 6 is put into status 0 when the joystick
// starts, and a hero in another status keeps it.
constexpr int kPlayAnimation = 6;
constexpr int kIdle = 0;

// The view component of a hand-over: the named class on the child, or an empty handle.
template <class View>
host::Handle<View> ViewOn(host::GameObject* child) {
    // A missing child and a child without the component give the same empty handle, so a receiver
    // must test the handle before using it.
    return host::Handle<View>(child ? child->GetComponent<View>() : nullptr);
}

}  // namespace

// self_ is a shared cell holding a plain pointer to this mediator. Callbacks keep a weak reference
// to the cell, so they can outlive the mediator without touching it.
MainUIViewMediator::MainUIViewMediator()
    : TableMediator(NAME), self_(std::make_shared<MainUIViewMediator*>(this)) {
    host::Facade* facade = host::Facade::Current();
    // Without a facade no model is looked up, which is why later code tests roleInfoProxy before
    // reading from it.
    if (!facade) return;
    // The models of the activity panels are looked up as well, in the order their fields keep
    // them; the panels that read them come with the HUD's panels.
    for (const char* name :
         {"ChatProxy", "QOVActivityBattleProxy", "GangProxyGuildBattlePreProxy", "QOVActivityProxy",
          "RoleInfoProxy", "DragonProxy", "TeamProxy", "SystemOpenProxy", "ParkourProxy", "MainDungeonProxy",
          "BotProxy", "MarryWeddingProxy"}) {
        host::Proxy* proxy = facade->RetrieveProxy(name);
        // Only two of the looked-up models are kept here. The cast gives null when the registered
        // proxy is missing or of another class.
        if (std::string_view(name) == ChatProxy::NAME) chatProxy = dynamic_cast<ChatProxy*>(proxy);
        if (std::string_view(name) == "RoleInfoProxy") roleInfoProxy = dynamic_cast<RoleInfoProxy*>(proxy);
    }
}

// The cell is emptied first, so a callback that has already locked it finds null instead of a
// mediator that is being destroyed.
MainUIViewMediator::~MainUIViewMediator() {
    *self_ = nullptr;
    deletePanelTimers();
}

MainUIView* MainUIViewMediator::View() const { return view.Get(); }

// Opening

void MainUIViewMediator::showView() {
    // The handle is stored before bindEvent runs, because bindEvent returns at once when the view
    // is empty.
    OpenScreenFor<MainUIView>(self_, UIType::PATH_MAIN_UI, {CanvasLayerOption::Game, true, true, true},
                              [](MainUIViewMediator& me, MainUIView& handed) {
                                  me.view = host::Handle<MainUIView>(&handed);
                                  me.bindEvent();
                                  me.InitLocalizationText();
                                  // On a first opening the sub-templates may still be loading, so
                                  // this block is skipped and onMainUIReady does the filling
                                  // later. A cached screen that is opened again has finished its
                                  // init and is refreshed here.
                                  if (me.view && me.view->initFinish()) {
                                      me.setDatas();
                                      me.setEntryState();
                                      me.view->setBossInfoBarState(false);
                                  }
                              });
}

void MainUIViewMediator::bindEvent() {
    if (!view) return;
    MainUIView& screen = *view;
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    // Each listener runs only while this mediator lives.
    const auto guarded = [weak](auto action) {
        // Locking keeps the cell alive, not the mediator, so both tests are needed: the first for
        // a cell that is gone, the second for one the destructor has emptied.
        return [weak, action](auto&&... args) {
            const auto self = weak.lock();
            if (self && *self) action(**self, args...);
        };
    };
    // The events keep their listeners: a re-opened cached screen (or its joystick) already carries
    // this mediator's, and a second set would run every move and the ready sequence twice.
    if (screen.touchController && !(boundTouch_ == screen.touchController)) {
        // The joystick is remembered apart from the screen, so a new controller on a known screen
        // still gets its listeners, and a known controller gets no second set.
        boundTouch_ = screen.touchController;
        TouchAreaController& touch = *screen.touchController;
        touch.onMoveStart.AddListener(guarded([](MainUIViewMediator& me) { me.onMoveStart(); }));
        touch.onMove.AddListener(
            guarded([](MainUIViewMediator& me, const glm::vec2& vector) { me.onMove(vector); }));
        touch.onMoveEnd.AddListener(guarded([](MainUIViewMediator& me) { me.onMoveEnd(); }));
    }
    // Worked out once, before boundView_ is updated at the end of the method. Both of the screen's
    // own events below depend on it, so moving that update up would leave a new screen without
    // these listeners.
    const bool firstBinding = !(boundView_ == view);
    if (firstBinding) {
        screen.onStateChangeHandler.AddListener(
            guarded([](MainUIViewMediator& me, bool value) { me.enableEvent(value); }));
    }
    BindClick(screen.btnToggleSkillArea, weak, &MainUIViewMediator::toggleSkillAreaOnClick);
    BindClick(screen.btnHorse, weak, &MainUIViewMediator::onHorse);
    BindClick(screen.btnBagpack, weak, &MainUIViewMediator::bagPackOnClick, kBagSound);
    BindClick(screen.btnAdjustView, weak, &MainUIViewMediator::adjustViewOnClick);
    BindClick(screen.btnFriend, weak, &MainUIViewMediator::friendOnClick, kStallSound);
    PointerClickListener::Bind(screen.btnTempBag, nullptr,
                               [] { NotifyFacade(NotificationConstant::TEMP_OPEN); });
    if (firstBinding) {
        screen.onMainUIReady.AddListener(guarded([](MainUIViewMediator& me) { me.onMainUIReady(); }));
    }
    PointerClickListener::Bind(screen.btnExam, nullptr,
                               [] { NotifyFacade(NotificationConstant::IMPERAIL_EXAM_MOVE_TO_NPC); });
    PointerClickListener::Bind(screen.btnParkour, nullptr,
                               [] { NotifyFacade(NotificationConstant::PARKOUR_MOVE_TO_NPC); });
    BindClick(screen.btnGenre1, weak, [](MainUIViewMediator& me) {
        if (!me.roleInfoProxy) return;
        // The flag picks one of the two genres belonging to the role's career: true for the first
        // button, false for the second.
        me.onChangeGenreClick(SkillProxy::getSkillGenreByCareer(me.roleInfoProxy->roleBaseInfo().clan, true));
    });
    BindClick(screen.btnGenre2, weak, [](MainUIViewMediator& me) {
        if (!me.roleInfoProxy) return;
        me.onChangeGenreClick(
            SkillProxy::getSkillGenreByCareer(me.roleInfoProxy->roleBaseInfo().clan, false));
    });
    BindClick(screen.btnOpenGenre, weak, &MainUIViewMediator::onOpenChangeGenreClick);
    // This is a plain assignment, so opening the screen again replaces the callback instead of
    // stacking another one.
    screen.viewPlayAnim = guarded([](MainUIViewMediator& me, int value) { me.viewPlayAnim(value); });
    bindPanelButtons();
    screen.actionMainUIAnim = [](bool value) {
        NotifyFacade(NotificationConstant::MAIN_UI_ANIM_ACTION, value);
    };
    boundView_ = view;
}

void MainUIViewMediator::setDatas() {
    hideActivityView();
    refreshEXP();
    checkTempBag();
    // With no current genre the skill area keeps what it shows.
    if (const std::optional<std::int32_t> genre = SkillProxy::CurrentGenreId()) setSkillGenre(*genre);
}

// Tells whether the current scene is the one named in the activity's parameter row. A missing row
// or empty parameter counts as not being in the activity.
bool MainUIViewMediator::isInActivity(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    if (!row || row->param.empty()) return false;
    // Without a current scene the comparison is made with 0.
    const std::int32_t sceneId = SceneController::curScenePo ? SceneController::curScenePo->id : 0;
    if (id == 205) {
        const std::vector<std::string_view> parts = StringUtil::SplitViews(row->param, '|');
        // Row 205 holds a list split by '|', and the scene id is its eighth part. For
        // "a|b|c|d|e|f|g|1200" parts[7] is "1200", which matches scene 1200. A list with fewer
        // than eight parts never matches, and the size test also guards the index.
        return parts.size() >= 8 && StringUtil::TryParseInt(parts[7]) == sceneId;
    }
    return StringUtil::TryParseInt(row->param) == sceneId;
}

void MainUIViewMediator::hideActivityView() {
    for (const std::int32_t id : {93, 103, 177, 205})
        if (isInActivity(id)) return;
    hideBattlePanels();
    if (battleSceneId > 0) {
        // Cleared before the notification goes out, so a reaction that comes back into this method
        // does not send the close a second time.
        battleSceneId = 0;
        NotifyFacade(NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_ACCOUNT_UI);
    }
}

host::GameObject* MainUIViewMediator::findTran(const std::string& path) const {
    if (!view || path.empty()) return nullptr;
    return view->GetGameObject().FindChild(path);
}

void MainUIViewMediator::playNewbieEffect() {
    if (QOVStartup* startup = QOVStartup::Current()) startup->playNewEffect();
}

// The ready sequence, once per screen instance.

void MainUIViewMediator::onMainUIReady() {
    ++readyRuns_;
    SendNotification(NotificationConstant::MAIN_UI_READY);
    SendNotification(NotificationConstant::MAIN_UI_SHOW_CHAT_BAR,
                     ViewOn<MainUIChatBarView>(findTran("CenterBottom")));
    // Child names and receivers do not pair up by name: the mini map sits on "RightTop", the
    // right-bottom entries on "GrowthEntrysPrefab" and the right-top entries on
    // "OtherEntrysPrefab".
    SendNotification(NotificationConstant::MAIN_UI_SHOW_MINI_MAP,
                     ViewOn<MainUIMiniMapView>(findTran("RightTop")));
    SendNotification(NotificationConstant::MAIN_UI_SHOW_RIGHT_BOTTOM_ENTRY,
                     ViewOn<MainUIRightBottomEntrysView>(findTran("GrowthEntrysPrefab")));
    SendNotification(NotificationConstant::MAIN_UI_SHOW_RIGHT_TOP_ENTRY,
                     ViewOn<MainUIRightTopEntrysView>(findTran("OtherEntrysPrefab")));
    SendNotification(NotificationConstant::MAIN_UI_SHOW_ROLE_INFO,
                     ViewOn<MainUIRoleInforView>(findTran("LeftTop")));
    SendNotification(NotificationConstant::MAIN_UI_SHOW_SKILL_AREA,
                     ViewOn<MainUISkillAreaView>(findTran(MainUIAddtionType::RIGHT_BOTTOM)));
    SendNotification(NotificationConstant::UI_SHOW_NEWTASKMINIBOX,
                     TaskMiniPanelOn(findTran("NewTaskMiniPanel")));
    host::GameObject* campInfo = findTran("CampFightInfo");
    // Unlike the views above, these components are added when the child lacks them, so the handle
    // is empty only when the child itself is missing.
    SendNotification(NotificationConstant::OPEN_CAMPFIGHTINFO_PANEL,
                     host::Handle<CampFightInfoPanel>(
                         campInfo ? &campInfo->GetOrAddComponent<CampFightInfoPanel>() : nullptr));
    host::GameObject* campBar = findTran("CampPVPBar");
    SendNotification(NotificationConstant::INIT_CAMPPVPBAR,
                     host::Handle<CampPVPBar>(campBar ? &campBar->GetOrAddComponent<CampPVPBar>() : nullptr));
    host::GameObject* bossBar = findTran("FightBossInfo");
    // The handle is sent as a plain host::Component, not as FightBossInfo, so the receiver must
    // read it as that type.
    SendNotification(
        NotificationConstant::INIT_FIGHTBOSSINFO,
        host::Handle<host::Component>(bossBar ? &bossBar->GetOrAddComponent<FightBossInfo>() : nullptr));
    MessagerMgr::getInstance().sendMessage(std::any(this), MsgType::MAIN_UI_COMPLETE);
    // Set after the hand-overs and before MAIN_UI_ALL_LOADED, so listeners to that notification
    // already see the flag as true.
    MainUIAddtionType::loadingFinish = true;
    host::UserLines::Say("hud: the main HUD is ready");
    setOpenSkillGenre();
    SendNotification(NotificationConstant::MAIN_UI_ALL_LOADED);
    initEntrys();
    // Does the filling that showView leaves out while the screen's init is unfinished.
    setDatas();
    setEntryState();
    MainUISeams& neighbours = MainUISeams::Instance();
    showStoveRedpoint(StoveProxy::AnyRedPoint());
    CircleProxy::SendGetAliyunToken(1);
    CircleProxy::SendGetAliyunToken(2);
    neighbours.requestQueryDemensonstrationPoint();
    initRedPoint(kStallRedPoint);
    // The chat model sits below the HUD: its private-record key is set from here.
    if (ChatProxy* chat = ChatProxy::Current()) chat->init();
    if (roleInfoProxy)
        CircleProxy::SendGetCircleNewMessage(roleInfoProxy->roleBaseInfo().roleid,
                                             CircleProxy::GetServerID());
    // Comes last, so the game is reported ready only after the HUD's views, data and requests have
    // been dealt with.
    if (host::Facade* facade = host::Facade::Current())
        if (GameReadyProxy* ready = facade->RetrieveProxy<GameReadyProxy>()) ready->OnGameReady();
}

// The joystick

void MainUIViewMediator::onMoveStart() {
    SceneController* scene = SceneController::instance();
    if (MainUISeams::Instance().Demonstration(true) || !scene) return;
    // Set only once the start has passed the checks above; a refused start leaves nothing owed to
    // onMoveEnd.
    moveStarted_ = true;
    scene->rayCastUI = true;
    SendNotification(NotificationConstant::INTERRUPT_TASK_AUTO_EXECUTION, std::string("touchcontroller"));
    SendNotification(NotificationConstant::ROLE_CONTROL_STOP_AUTO_ATTACK, std::string(kManualMove));
    SendNotification(NotificationConstant::ROLE_CONTROL_MOVE_START);
    if (Hero* hero = scene->hero(); hero && hero->fms && hero->fms->currentStatus() == kPlayAnimation)
        hero->fms->changeStatus(kIdle, false);
    MainUISeams::Instance().stopBotRequest();
}

void MainUIViewMediator::onMove(const glm::vec2& vector) {
    if (MainUISeams::Instance().Demonstration(false) || !SceneController::instance()) return;
    SendNotification(NotificationConstant::ROLE_CONTROL_MOVE_IN, vector);
}

void MainUIViewMediator::onMoveEnd() {
    SceneController* scene = SceneController::instance();
    // A move whose start was honoured always ends, or the hero would walk on by himself (a
    // parade begun mid-move must not keep him going); only a scene that is gone has nothing to stop.
    const bool owed = moveStarted_;
    // Cleared before the scene test, so a move cut off by a vanished scene does not count as owed
    // in the next one.
    moveStarted_ = false;
    if (!scene) return;
    // If a start was accepted and a demonstration then begins, owed is true and the end is still
    // sent. If the start was refused because of the demonstration, owed is false and the end is
    // dropped too.
    if (!owed && MainUISeams::Instance().Demonstration(true)) return;
    scene->rayIsMove = false;
    scene->rayCastUI = true;
    SendNotification(NotificationConstant::ROLE_CONTROL_MOVE_END);
    SendNotification(NotificationConstant::ROLE_CONTROL_PAUSE_AUTO_ATTACK);
}

void MainUIViewMediator::onHorse() {
    // Tested before the battle check, so no battle tip appears during a demonstration.
    if (MainUISeams::Instance().Demonstration(true)) return;
    if (BattleProxy::inBattle) {
        PopTips::ShowPopTips(kInBattleTip);
        return;
    }
    SendNotification(NotificationConstant::INTERRUPT_TASK_AUTO_EXECUTION, std::string("btnhorse"));
    SendNotification(NotificationConstant::ROLE_CONTROL_RIDE_HORSE);
}

void MainUIViewMediator::viewPlayAnim(int value) {
    // The value 1 means the HUD slides in; other values mean it slides out. The dungeon display is
    // told to show only if the right-bottom part is active, but is told to hide without that
    // condition.
    if (value == 1) {
        if (view && view->isAddtionActive(MainUIAddtionType::RIGHT_BOTTOM))
            SendNotification(NotificationConstant::MAIN_UI_TELL_DUNGEON_SHOW, true);
        SendNotification(NotificationConstant::MAIN_UI_ANIM, true);
        return;
    }
    SendNotification(NotificationConstant::MAIN_UI_TELL_DUNGEON_SHOW, false);
    SendNotification(NotificationConstant::MAIN_UI_ANIM, false);
}

// The reactions of the table

void MainUIViewMediator::onRoleLoginGameServerSuccess() {
    playNewbieEffect();
    UIHelper::reSet();
    NotifyFacade(NotificationConstant::MAIN_UI_OPEN);
}

void MainUIViewMediator::onMainUIOpen() {
    if (!SceneController::instance()) return;
    // A cutscene lock left over from a scene change is let go.
    if (!SharedFactsSeams::PlayingCG()) StoryMgr::cgLock(false, false);
    showView();
}

void MainUIViewMediator::onForceOpen() {
    // Opens the screen as onMainUIOpen does, but leaves the cutscene lock alone.
    if (SceneController::instance()) showView();
}

void MainUIViewMediator::onRoleBaseInfoUpdate() {
    if (view) refreshEXP();
}

void MainUIViewMediator::onAdditionalViewOpen(const IdValueVO<std::string, bool>& idValue) {
    if (view) showAdditionalView(idValue);
}

void MainUIViewMediator::onRoleLevel() {
    // A level change can alter both the genre in use and whether genres are open, so both are
    // refreshed.
    if (const std::optional<std::int32_t> genre = SkillProxy::CurrentGenreId()) setSkillGenre(*genre);
    setOpenSkillGenre();
}

void MainUIViewMediator::onMainUIClose() {
    if (view) UIManager::HideUI(MainUIView::ASSET_NAME, false, false);
}

void MainUIViewMediator::onStallRedPoint(bool value) {
    if (view) view->showRedPoint(kStallRedPoint, value);
}

void MainUIViewMediator::onSystemOpenTrigger(std::int32_t id) {
    // A main part of the HUD only needs its entries worked out again and announced. Other systems
    // go through triggerSystemOpen.
    if (isMainUIMainPart(id)) {
        setEntryState();
        SendNotification(NotificationConstant::MAINUI_MAINPART_OPEN);
        return;
    }
    triggerSystemOpen(id);
}

void MainUIViewMediator::onShowGrowthArea() {
    if (view) view->showGrowthArea();
}

void MainUIViewMediator::onPointerOnNoneUI() {
    if (view) view->showGenreBtn(false);
}

void MainUIViewMediator::onTransparent(bool value) {
    if (view) view->showTransparent(value);
}

void MainUIViewMediator::onMask(bool value) {
    if (view) view->showMask(value);
}

// Asks the stove model afresh instead of relying on a value sent with the notification, as the
// ready sequence does.
void MainUIViewMediator::onStoveRedPoint() { showStoveRedpoint(StoveProxy::AnyRedPoint()); }

void MainUIViewMediator::onMoveUp(bool value) {
    if (view) view->moveUp(value);
}

void MainUIViewMediator::onToggleSkillGrow() {
    // Takes the same path as a press of the toggle button.
    if (view) toggleSkillAreaOnClick();
}

void MainUIViewMediator::onExpandRed(bool value) {
    // The marker is a separate object with its own handle, so it is tested as well as the screen.
    if (view && view->ExpandRed) view->ExpandRed->SetActive(value);
}
