// The HUD mediator's battle activity panels: the arena and camp battlefield scores and times, the
// start countdown, the camp battlefield's large map and the guard dungeons' panels.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/DefendFBView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/activity/DefendFBNewView.h"
#include "hud/activity/MGZDMiniMapView.h"
#include "hud/activity/PanelSeams.h"
#include "hud/activity/PanelWidgets.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/view/RowWidget.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using namespace panel_widgets;

// The value of curBattleType for the arena. ShowBattleInfo treats any other value as the camp
// battlefield, and the same number is the key into the model's DictTimeRecord.
constexpr std::int32_t kArena = 1;
// Both the cap on a displayed camp score and the denominator of its text and bar.
constexpr std::int32_t kMaxScore = 3000;
// Used twice: a shorter ready time starts no countdown at all, and the tick that finds exactly
// this many seconds left plays the start effect.
constexpr std::int32_t kReadyCountdownStart = 5;
constexpr std::int32_t kTrialArenaNovice = 344;
// Key of the SystemParamPo row that moveHeroToFlag parses: positions separated by commas, each
// written as x|y|z in hundredths of a world unit.
constexpr std::int32_t kFlagPositions = 169;
constexpr const char* kNoTime = "--:--";

// Negative seconds are raised to zero before formatting, so an overrun never reaches the
// formatter.
std::string Seconds(std::int32_t seconds) { return KitLite::GetTimeFormatFS(std::max(seconds, 0)); }

void SetBarWidth(const host::Handle<host::Image>& image, float barWidth, float barHeight) {
    if (!image) return;
    if (auto* rect = image->GetGameObject().GetComponent<host::RectTransform>())
        rect->SetSizeDelta({barWidth, barHeight});
}

// Lights the first captured flags and hides the rest: with captured at 2, indexes 0 and 1 show.
// The index is cast to a signed type so that a negative count hides every flag instead of being
// compared as a huge unsigned number.
void ShowFlags(const QOVActivityPanelBattleFieldView::Flags& flags, std::int32_t captured) {
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) flags[i]->GetGameObject().SetActive(static_cast<std::int64_t>(i) < captured);
}

}  // namespace

// Null while there is no screen, so callers test the result before touching a widget.
QOVActivityPanelBattleFieldView* MainUIViewMediator::battlePanel() const {
    return view ? QOVActivityPanelBattleFieldView::On(view->battleFieldView.Get()) : nullptr;
}

// The timer is returned unstarted; the caller stores it in its field, sets any counter the handler
// reads, and then starts it. The callback holds only a weak reference to self_, so a tick that
// comes after the mediator is gone does nothing.
std::shared_ptr<Timer> MainUIViewMediator::makeTimer(float delay,
                                                     void (MainUIViewMediator::*handler)(Timer&)) {
    std::shared_ptr<Timer> timer = TimerController::getInstance().createTimer(delay, 0);
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    timer->addTimerEventListener([weak, handler](Timer& ticked) {
        const auto self = weak.lock();
        if (self && *self) ((**self).*handler)(ticked);
    });
    return timer;
}

// Takes the field by reference and empties it, because a non-null field is what tells
// RefreshBattleReadyTime and onOpenMgzdMiniMap that a timer already exists. Calling it on an empty
// field does nothing.
void MainUIViewMediator::deleteTimer(std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}

// Walks the addresses of the fields, not copies, so that each field ends up null. A new Timer
// field has to be added to this list as well; the EasyTimer of the countdown effect is not covered
// here.
void MainUIViewMediator::deletePanelTimers() {
    for (std::shared_ptr<Timer>* timer :
         {&battleReadyTimer, &battleStartTimer, &miniMapTimer, &gangWarsInfoTimer, &gangWarsFinalInfoTimer,
          &gangWarsBattleInfoTimer, &gangSevenDaysBattleInfoTimer, &gangWarsFinalBattleInfoTimer})
        deleteTimer(*timer);
}

// Reactions of the table

void MainUIViewMediator::onBattleInfo(const host::Notification& n) {
    // A body without a number keeps the scene id of the previous notification. The battle type
    // must be set before ShowBattleInfo, which chooses the visible section from it.
    if (const auto* scene = n.BodyAs<std::int32_t>()) battleSceneId = *scene;
    curBattleType = kArena;
    ShowBattleInfo();
}

void MainUIViewMediator::onBattleHSZDInfo(const host::Notification& n) {
    if (const auto* scene = n.BodyAs<std::int32_t>()) battleSceneId = *scene;
    curBattleType = 2;
    ShowBattleInfo();
}

void MainUIViewMediator::onBattleReadyTime(const std::int32_t* seconds) {
    if (seconds) RefreshBattleReadyTime(*seconds);
}

void MainUIViewMediator::onOpenMgzdMiniMap() {
    if (!view || !view->mgzdMiniMap) return;
    view->mgzdMiniMap->SetActive(true);
    PanelSeams& sources = PanelSeams::Instance();
    // Asks for positions at once so that the map need not wait for the timer's first tick. Nothing
    // is requested while there is no battle model.
    if (sources.Battle()) sources.requestMingGuangGetCampListPos();
    // Opening the map again while its timer exists reuses that timer, so requests are not doubled.
    if (!miniMapTimer) miniMapTimer = makeTimer(2, &MainUIViewMediator::OnUpdateMiniMapTimer);
    miniMapTimer->start();
}

void MainUIViewMediator::onBindMgzdMiniMap() {
    if (!view || !view->mgzdMiniMap) return;
    MGZDMiniMapView* map = MGZDMiniMapView::On(view->mgzdMiniMap.Get());
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    if (map->btn_close) {
        // Old listeners are cleared before adding one, so binding the same map again does not make
        // one click act several times.
        map->btn_close->onClick.RemoveAllListeners();
        map->btn_close->onClick.AddListener([weak] {
            const auto self = weak.lock();
            if (self && *self) (**self).HideMgzdMiniMapUI();
        });
    }
    for (std::size_t i = 0; i < map->mapInfoList.size(); ++i) {
        MGZDMiniMapInfo* info = map->mapInfoList[i].Get();
        if (!info || !info->btn_onClick) continue;
        info->index = static_cast<std::int32_t>(i);
        info->btn_onClick->onClick.RemoveAllListeners();
        // The index is copied into the listener, which therefore depends neither on the loop
        // variable nor on the entry staying alive. It is also the position of the flag in the
        // comma-separated parameter that moveHeroToFlag reads.
        const std::int32_t index = info->index;
        info->btn_onClick->onClick.AddListener([weak, index] {
            const auto self = weak.lock();
            if (self && *self) (**self).moveHeroToFlag(index);
        });
    }
}

// Sends the hero walking to the flag at this index. With a parameter of "1000|250|3050" and index
// 0, the target is (10, 2, 30), since the integer division drops the remainder. A missing row, an
// index out of range or a malformed entry leaves the hero where it is.
void MainUIViewMediator::moveHeroToFlag(std::int32_t index) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kFlagPositions);
    if (!row || row->param.empty()) return;
    const std::vector<std::string> parts = StringUtil::Split(row->param, ',');
    if (index < 0 || static_cast<std::size_t>(index) >= parts.size() || parts[index].empty()) return;
    const std::vector<std::string> fields = StringUtil::Split(parts[index], '|');
    if (fields.size() != 3) return;
    glm::vec3 position{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const std::optional<std::int32_t> value = StringUtil::TryParseInt(fields[i]);
        // One unreadable coordinate cancels the whole move, so the hero is never sent to a
        // half-filled position.
        if (!value) return;
        position[i] = static_cast<float>(*value / 100);
    }
    SceneController* scene = SceneController::instance();
    if (Hero* hero = scene ? scene->hero() : nullptr) hero->findRoad(position, 0);
}

void MainUIViewMediator::onDefendFBNewInfo(const DefendDungeonNewData& data) {
    ShowOrHideDefendFBNewInfo(true, &data);
}

void MainUIViewMediator::onHideDefendFBNewInfo() { ShowOrHideDefendFBNewInfo(false, nullptr); }

void MainUIViewMediator::onRaidGuardInfo(const DungeonGuardData& data) {
    // Updates are dropped, not stored, unless both the screen and the guard panel are visible in
    // the hierarchy; the panel then waits for the next notification.
    if (!view || !view->GetGameObject().ActiveInHierarchy() || !view->DefendFBView) return;
    if (!view->DefendFBView->ActiveInHierarchy()) return;
    DefendFBView::On(*view->DefendFBView).UpdateUI(data);
}

void MainUIViewMediator::onRaidFinish() {
    ShowOrHideDefendFBNewInfo(false, nullptr);
    // Tests the panel's own active flag, not its visibility in the hierarchy, so a panel left open
    // under a hidden screen is still closed. The entry buttons are brought back only when this
    // panel was really open.
    if (!view || !view->DefendFBView || !view->DefendFBView->ActiveSelf()) return;
    view->DefendFBView->SetActive(false);
    if (host::GameObject* entries = findTran("OtherEntrysPrefab")) entries->SetActive(true);
}

// Operations

void MainUIViewMediator::ShowBattleInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!panel) return;
    panel->GetGameObject().SetActive(true);
    SetActive(panel->gb_ssd_info, curBattleType == kArena);
    SetActive(panel->gb_hszd_info, curBattleType != kArena);
    SetActive(panel->gb_gangWars_info, false);
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    host::Handle<QOVActivityPanelBattleFieldView> held(panel);
    // The function reads curBattleType on each call, so the clock follows a later change of battle
    // type. The mediator, the panel and the model are checked each time because any of them may be
    // gone by then.
    panel->OnUpdateFunction = [weak, held] {
        const auto self = weak.lock();
        BattleActivityModel* battle = PanelSeams::Instance().Battle();
        if (!self || !*self || !held || !battle) return;
        const std::int32_t type = (**self).curBattleType;
        const auto found = battle->DictTimeRecord.find(type);
        // Without a time record for this type the text keeps what it last showed; a record that
        // has not started or has run out shows the dashes instead.
        if (found == battle->DictTimeRecord.end()) return;
        const ExactTimeRecord& record = found->second;
        std::string shown = kNoTime;
        if (record.IsStarted() && !record.IsOutdated()) {
            // The upper limit keeps the value within the range of a 32-bit integer before the
            // cast, which cuts fractions: 59.9 seconds shows as 59.
            const float remain = std::clamp(record.GetRemainSec(), 0.0f, 1e9f);
            shown = Seconds(static_cast<std::int32_t>(remain));
        }
        SetText(type == kArena ? held->txt_info_time : held->txt_hszd_time, shown);
    };
    if (curBattleType == kArena) {
        SetText(panel->txt_info_left, "0");
        SetText(panel->txt_info_right, "0");
        SetText(panel->txt_info_time, kNoTime);
    } else {
        const std::string empty = "0/" + std::to_string(kMaxScore);
        SetText(panel->txt_hszd_leftNum, empty);
        SetText(panel->txt_hszd_rightNum, empty);
        SetText(panel->txt_hszd_time, kNoTime);
        SetBarWidth(panel->img_hszd_leftHp, 0, height);
        SetBarWidth(panel->img_hszd_rightHp, 0, height);
        ShowFlags(panel->hszdLeftQiList, 0);
        ShowFlags(panel->hszdRightQiList, 0);
    }
    SendNotification(NotificationConstant::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI);
}

void MainUIViewMediator::RefreshBattleInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    BattleActivityModel* battle = PanelSeams::Instance().Battle();
    if (!panel || !battle) return;
    // Each side shows its own kills: the other side's deaths.
    SetText(panel->txt_info_left, std::to_string(battle->rightDieNum));
    SetText(panel->txt_info_right, std::to_string(battle->leftDieNum));
}

void MainUIViewMediator::RefreshBattleCampInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    BattleActivityModel* battle = PanelSeams::Instance().Battle();
    if (!panel || !battle) return;
    // The two tests leave no gap between whole numbers: camps 0 and 1 mark the left side, 2 and
    // above the right, so exactly one side is marked as the player's own.
    SetActive(panel->gb_hszd_myLeft, battle->myHSZDCamp < 2);
    SetActive(panel->gb_hszd_myRight, battle->myHSZDCamp > 1);
}

void MainUIViewMediator::RefreshHSZDBattleInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    BattleActivityModel* battle = PanelSeams::Instance().Battle();
    if (!panel || !battle || !battle->curMingGuangInfo) return;
    const MingGuangInfo& info = *battle->curMingGuangInfo;
    // Fills one side's text, bar and flags. A score of 1500 gives "1500/3000" and a bar of 1500 /
    // 3000 * 97 = 48.5 wide; a score of 3200 is cut to 3000, so the bar never outgrows its frame
    // width. The casts to float matter, as integer division would give 0 for any score below the
    // cap.
    const auto side = [&](std::int32_t score, std::int32_t captured, const host::Handle<host::Text>& text,
                          const host::Handle<host::Image>& bar,
                          const QOVActivityPanelBattleFieldView::Flags& flags) {
        score = std::min(score, kMaxScore);
        SetText(text, std::to_string(score) + "/" + std::to_string(kMaxScore));
        SetBarWidth(bar, static_cast<float>(score) / static_cast<float>(kMaxScore) * width, height);
        ShowFlags(flags, captured);
    };
    side(info.camp1score, info.camp1capture, panel->txt_hszd_leftNum, panel->img_hszd_leftHp,
         panel->hszdLeftQiList);
    side(info.camp2score, info.camp2capture, panel->txt_hszd_rightNum, panel->img_hszd_rightHp,
         panel->hszdRightQiList);
}

void MainUIViewMediator::RefreshHSZDBattleListInfo() {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    BattleActivityModel* battle = PanelSeams::Instance().Battle();
    if (!panel || !battle) return;
    // The player's own figures and the ranking list are independent: whichever is absent from the
    // model leaves its widgets unchanged.
    if (battle->curMingGuangListInfo) {
        const MingGuangListInfo& own = *battle->curMingGuangListInfo;
        SetText(panel->txt_info_jiBaiNum, std::to_string(own.killnum));
        SetText(panel->txt_info_zhuGongNum, std::to_string(own.assist));
        SetText(panel->txt_info_gongXianValue, std::to_string(own.contrib));
    }
    if (battle->mingGuangList && panel->scroll_list)
        panel->scroll_list->SetDataProvider(MakeListRecords(*battle->mingGuangList));
}

void MainUIViewMediator::RefreshBattleReadyTime(std::int32_t time) {
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!panel) return;
    // One countdown per visit of the panel: the timer is only deleted when the panel is hidden.
    if (time < kReadyCountdownStart || battleReadyTimer) return;
    for (const auto* image : {&panel->img_start, &panel->img_one, &panel->img_two, &panel->img_three}) {
        if (!*image) continue;
        (*image)->GetGameObject().SetActive(false);
        (*image)->GetTransform().SetLocalScale({10, 10, 10});
    }
    battleReadyTimer = makeTimer(1, &MainUIViewMediator::OnUpdateBattleReadyTimer);
    // Set before the start, because the first tick already reads it.
    battleReadyTime = time;
    battleReadyTimer->start();
}

// Compares the value from before the decrement, so a countdown that starts at exactly 5 still
// plays the effect on its first tick. From 7, the effect comes on the third tick.
void MainUIViewMediator::OnUpdateBattleReadyTimer(Timer& timer) {
    const std::int32_t before = battleReadyTime;
    battleReadyTime = before - 1;
    if (before == kReadyCountdownStart) {
        if (KitLite::IsSSDExperienceCopy())
            SendNotification(NotificationConstant::START_DO_NOVICE, kTrialArenaNovice);
        StartPlayTeXiao();
    }
    // Starting at 5, the sixth tick brings the counter to -1 and stops the timer. It is stopped
    // but not deleted: the field stays set and blocks another countdown until hideBattlePanels
    // clears it.
    if (battleReadyTime < 0) timer.stop();
}

void MainUIViewMediator::ShowOrHideDefendFBNewInfo(bool isShow, const DefendDungeonNewData* data) {
    // While isInDungeon is set, the call neither shows nor hides the panel.
    if (!view || !view->defendFBNewView || SceneController::isInDungeon) return;
    DefendFBNewView* panel = DefendFBNewView::On(view->defendFBNewView.Get());
    panel->GetGameObject().SetActive(isShow);
    if (!isShow) return;

    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const DungeonPo* dungeon =
        dungeons ? StaticDataManager::Instance().GetStaticData<DungeonPo>(dungeons->GetDungeonID()) : nullptr;
    // The panel is already visible here; without a dungeon row its name, blood bar and prompt
    // simply keep their earlier content.
    if (!dungeon) return;
    if (const NewMonsterPo* boss =
            StaticDataManager::Instance().GetStaticData<NewMonsterPo>(dungeon->losePara1)) {
        SetText(panel->Text_Boss, boss->name);
        // NpcBlood is a percentage: 50 gives half of kBloodWidth. Only the width changes; the
        // current height is read back and kept.
        if (data && panel->Image_Hp)
            if (auto* rect = panel->Image_Hp->GetGameObject().GetComponent<host::RectTransform>())
                rect->SetSizeDelta(
                    {static_cast<float>(data->NpcBlood) / 100.0f * DefendFBNewView::kBloodWidth,
                     rect->SizeDelta().y});
    }
    if (data)
        SetText(panel->Text_Prompt,
                TextFormat::FormatPositional(LocalizationText::GetText("DefendFBNew_gwsl"),
                                             {std::to_string(data->monsterCount), std::to_string(data->wave),
                                              std::to_string(data->allWave)}));
}

// Deleting the timer ends the repeated position requests; the next opening creates a new one. The
// close button and hideBattlePanels both come through here.
void MainUIViewMediator::HideMgzdMiniMapUI() {
    if (view && view->mgzdMiniMap) view->mgzdMiniMap->SetActive(false);
    deleteTimer(miniMapTimer);
}

// A tick only asks for new positions. The marks are redrawn by RefreshMGZDMiniMapData from what
// the model then holds.
void MainUIViewMediator::OnUpdateMiniMapTimer(Timer&) {
    PanelSeams& sources = PanelSeams::Instance();
    if (sources.Battle()) sources.requestMingGuangGetCampListPos();
}

void MainUIViewMediator::RefreshMGZDMiniMapData() {
    BattleActivityModel* battle = PanelSeams::Instance().Battle();
    if (!battle || !view || !view->mgzdMiniMap) return;
    MGZDMiniMapView* map = MGZDMiniMapView::On(view->mgzdMiniMap.Get());
    if (!map->img_map_bg) return;
    SceneController* scene = SceneController::instance();
    Hero* hero = scene ? scene->hero() : nullptr;
    // Without a hero the camp is 0, and every mark is then placed at the map's origin.
    const std::int32_t camp = hero && hero->characterVo ? hero->characterVo->camp : 0;
    // Marks are rebuilt from scratch, not moved. An absent list leaves the old marks standing,
    // while an empty one removes them all. Each handle is tested because its object may already
    // have been destroyed.
    if (battle->miniMapPointList) {
        for (const auto& marker : miniMapList)
            if (marker) host::Engine::Destroy(marker->GetGameObject());
        miniMapList.clear();
        for (const std::optional<MiniMapPointInfo>& point : *battle->miniMapPointList) {
            if (!point || !map->gb_point || !map->mapPointInfo) continue;
            MGZDMiniMapPointInfo& marker = MGZDMiniMapPointInfo::Copy(*map->gb_point);
            marker.GetTransform().SetLocalScale({1, 1, 1});
            // Self wins over team and team over camp, so each mark shows exactly one kind of icon
            // even when both flags are set.
            const bool self = point->isSelf >= 1;
            const bool team = !self && point->isTeam >= 1;
            SetShown(marker.img_self, self);
            SetShown(marker.img_team, team);
            SetShown(marker.img_camp, !self && !team);
            const float wx = static_cast<float>(point->x / 100);
            const float wz = static_cast<float>(point->z / 100);
            glm::vec3 local{0, 0, 0};
            if (camp == 1 || camp == 2) {
                // Each camp has a reference pair: a world position and the map position it
                // corresponds to. Camp 2 uses the red pair, camp 1 the blue one.
                const glm::vec3& world = camp == 2 ? miniMap_Red_InitPos : miniMap_Blue_InitPos;
                const glm::vec3& onMap = camp == 2 ? miniMap_Red_InitMapPos : miniMap_Blue_InitMapPos;
                // World z runs along the map's x axis and world x runs down its y axis, at two map
                // units per world unit. For camp 2, a point at x 318, z 325 lands at 166 + 10 * 2
                // = 186 and -180 - 10 * 2 = -200.
                local = {onMap.x + (wz - world.z) * 2, onMap.z - (wx - world.x) * 2, 0};
            }
            marker.GetTransform().SetLocalPosition(local);
            marker.GetGameObject().SetActive(true);
            // Remembered so that the next rebuild can destroy this copy.
            miniMapList.emplace_back(&marker);
        }
    }
    if (battle->miniMapQiZhiList) {
        for (const std::int32_t id : *battle->miniMapQiZhiList) {
            const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
            if (!monster) continue;
            // The tens digit of the monster id selects the flag entry, counted from 1: an id
            // ending in 30 gives slot 3, which is mapInfoList[2]. A digit of 0 or one beyond the
            // list is skipped. If two ids share a slot, the later one wins.
            const std::int32_t slot = (id % 100) / 10;
            if (slot <= 0 || static_cast<std::size_t>(slot) > map->mapInfoList.size()) continue;
            MGZDMiniMapInfo* info = map->mapInfoList[static_cast<std::size_t>(slot - 1)].Get();
            if (!info) continue;
            info->id = id;
            SetText(info->txt_name, monster->name);
            SetSprite(info->img_icon, KitLite::GetPicByAtlas("MGZD_MiniMap", monster->miniMapIcon));
        }
    }
}

void MainUIViewMediator::hideBattlePanels() {
    // The guard panel stays as it is in a scene of type 2, and also when no current scene is
    // known.
    if (SceneController::curScenePo && SceneController::curScenePo->type != 2)
        ShowOrHideDefendFBNewInfo(false, nullptr);
    QOVActivityPanelBattleFieldView* panel = battlePanel();
    if (!panel) return;
    panel->GetGameObject().SetActive(false);
    // Emptying this field is what allows a new countdown on the next visit.
    deleteTimer(battleReadyTimer);
    deleteTimer(battleStartTimer);
    // ShowBattleInfo sets only the first three of these sections, so the other two must be
    // switched off here or they would still be showing when the panel next opens.
    for (const auto* section : {&panel->gb_ssd_info, &panel->gb_hszd_info, &panel->gb_gangWars_info,
                                &panel->gb_gangWarsFinal_info, &panel->gb_hszd_list_info})
        SetActive(*section, false);
    // ShowBattleInfo does not reset these three counters, so they are zeroed here to keep the last
    // battle's figures out of the next one.
    for (const auto* text :
         {&panel->txt_info_jiBaiNum, &panel->txt_info_zhuGongNum, &panel->txt_info_gongXianValue})
        SetText(*text, "0");
    HideMgzdMiniMapUI();
}
