/*
 * Handles the mediator's boss bar, dungeon entry and exit, witness button, battle countdown, and
 * the fixed texts and buttons of the activity panels. Handlers fetch their panel through the
 * view's handles on each call and return quietly when it is absent. The boss handlers all reach
 * the bar through one accessor, and most then check that it is visible before touching it. Work
 * that runs later, such as tweens, timers and panel clicks, goes through the weak pointer self_
 * instead of capturing this. The countdown is a chain in which each step's timer starts the next
 * step.
 */
#include <string>
#include <string_view>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "combat/boss/BossInfoBar.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewSkillPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/PanelSeams.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/timer/EasyTimer.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Monster.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Compared with the state machine's currentStatus(); a selected character in this status no longer
// holds on to the boss bar.
constexpr int kDie = 5;
constexpr std::int32_t kGuardDungeon = 14;
constexpr const char* kWitnessExit = "是否退出观战？";
// Joined directly to the number, so a count of 12 reads "12人" on the first line, with the rest on
// the second.
constexpr const char* kWatching = "人\n观战中";
constexpr std::int32_t kWitnessCountDown = 15;

// A child of the panel by name, at any depth, or nullptr.
host::GameObject* Find(host::GameObject* root, std::string_view name) {
    // Accepting a null root lets callers nest lookups, as in Find(view->battleFieldView.Get(),
    // "btn_list"), without checking the panel first.
    if (!root) return nullptr;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        host::GameObject& child = root->GetChild(i);
        // The walk is depth-first: a child is tested before its own descendants, and its whole
        // subtree before the next sibling. With duplicate names the first in that order wins. The
        // root itself is not tested.
        if (child.Name() == name) return &child;
        if (host::GameObject* found = Find(&child, name)) return found;
    }
    return nullptr;
}

// Does nothing when the panel, the named field or its Text component is missing, so one absent
// label does not stop the others from being filled.
void SetText(host::GameObject* panel, std::string_view name, const std::string& text) {
    host::GameObject* field = Find(panel, name);
    if (host::Text* label = field ? field->GetComponent<host::Text>() : nullptr) label->text = text;
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

}  // namespace

// Attaches the BossInfoBar component on first use. Null means there is no view or no bar object; a
// non-null result says nothing about visibility, so callers test ActiveInHierarchy() themselves.
// It also proves that view is set, which is why callers use view afterwards without another check.
BossInfoBar* MainUIViewMediator::bossBar() const {
    host::GameObject* bar = view ? view->bossInfoBar.Get() : nullptr;
    return bar ? &bar->GetOrAddComponent<BossInfoBar>() : nullptr;
}

// The boss bar

void MainUIViewMediator::onShowBossInfoBar(std::int32_t id) {
    BossInfoBar* bar = bossBar();
    if (!bar) return;
    const SceneController* scene = SceneController::instance();
    const Character* target = scene ? scene->selectCharacter.Get() : nullptr;
    // A visible bar stays as it is while the selected character is not in the kDie status. A
    // target without a state machine counts as not dead. With no target, a dead one or a hidden
    // bar, the request goes on to onSwitchBossInfoBar.
    if (bar->GetGameObject().ActiveInHierarchy() && target &&
        !(target->fms && target->fms->currentStatus() == kDie))
        return;
    onSwitchBossInfoBar(id);
}

void MainUIViewMediator::onSwitchBossInfoBar(std::int32_t id) {
    BossInfoBar* bar = bossBar();
    if (!bar) return;
    if (bar->GetGameObject().ActiveInHierarchy()) {
        // On a visible bar, the same id causes no second setup, and a bar with no monster is left
        // alone. Only a different id replaces the boss shown.
        if (!bar->monster || bar->monsterId() == id) return;
        bar->setBossInfo(id);
        return;
    }
    // The hidden bar is switched on before it is given its boss.
    view->setBossInfoBarState(true);
    bar->setBossInfo(id);
}

void MainUIViewMediator::onHideBossInfoBar(std::int32_t id) {
    BossInfoBar* bar = bossBar();
    if (!bar) return;
    const SceneController* scene = SceneController::instance();
    const Character* target = scene ? scene->selectCharacter.Get() : nullptr;
    // A hide request for one character must not close the bar while another is selected: with 70
    // selected, a request for 71 is dropped. Without a target or its characterVo there is nothing
    // to compare, so any id hides the bar.
    if (target && target->characterVo && target->characterVo->id != id) return;
    if (bar->GetGameObject().ActiveInHierarchy()) view->setBossInfoBarState(false);
    // Runs even if the bar was already invisible, so its boss info is cleared in both cases.
    bar->HideBossInfo();
}

void MainUIViewMediator::onUpdateBossInfoBar(const std::vector<std::int32_t>& body) {
    BossInfoBar* bar = bossBar();
    // body[0] is the id compared with the selection and body[1] the health value, so shorter
    // messages are dropped before either is read.
    if (!bar || body.size() < 2) return;
    const SceneController* scene = SceneController::instance();
    const Character* target = scene ? scene->selectCharacter.Get() : nullptr;
    // Only a selected Monster of type 1 and subType 3 filters updates by id. With such a monster
    // 70 selected, {71, 500} is dropped and {70, 500} sets 500. For any other selection, or none,
    // body[1] goes to the bar if it is visible.
    if (target && target->characterVo && target->characterVo->type == 1) {
        const auto* monster = dynamic_cast<const Monster*>(target);
        if (monster && monster->monsterPo.subType == 3 && target->characterVo->id != body[0]) return;
    }
    if (bar->GetGameObject().ActiveInHierarchy()) bar->setHpValue(body[1]);
}

// The message holds, in order, the state, the skill id, a float passed on unchanged, the boss id
// and the source. It takes effect only on a visible bar that has a monster.
void MainUIViewMediator::onSetBossSkillState(const std::vector<float>& body) {
    BossInfoBar* bar = bossBar();
    if (!bar || body.size() < 5 || !bar->GetGameObject().ActiveInHierarchy() || !bar->monster) return;
    // The floats carry ints; out-of-range values match no boss and no skill.
    const auto asInt = [](float value) -> std::optional<std::int32_t> {
        // The negated test also rejects NaN, for which both comparisons are false. The upper bound
        // is exclusive because 2147483648 is one more than an int32 can hold, and casting an
        // out-of-range float is undefined behaviour.
        if (!(value >= -2147483648.0f && value < 2147483648.0f)) return std::nullopt;
        return static_cast<std::int32_t>(value);
    };
    const std::optional<std::int32_t> bossId = asInt(body[3]);
    const std::optional<std::int32_t> skillId = asInt(body[1]);
    const std::optional<std::int32_t> state = asInt(body[0]);
    const std::optional<std::int32_t> source = asInt(body[4]);
    // One unconvertible field drops the whole message, and so does a boss id other than the one on
    // the bar. The optionals may be dereferenced only after this line.
    if (!bossId || !skillId || !state || !source || bar->monsterId() != *bossId) return;
    const NewSkillPo* skill = StaticDataManager::Instance().GetStaticData<NewSkillPo>(*skillId);
    if (!skill) return;
    bar->setBossSkillState(skill->name, *state, body[2], *bossId, *source);
}

void MainUIViewMediator::onUpdateMaxDamage() {
    BossInfoBar* bar = bossBar();
    const SceneController* scene = SceneController::instance();
    // The value comes from the scene and not from the notification, so maxDamagePlayer must be up
    // to date before this handler runs.
    if (bar && scene && bar->GetGameObject().ActiveInHierarchy())
        bar->showMaxDamagePlayer(scene->maxDamagePlayer);
}

// Dungeon entry and exit

void MainUIViewMediator::onDungeonInScene() {
    // The entry state and the notification come before the view check, so both happen even without
    // a view.
    setEntryState();
    SendNotification(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, true);
    if (!view) return;
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t dungeonId = dungeons ? dungeons->GetDungeonID() : 0;
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(dungeonId);
    // The defend panel and the other entries are swapped: one is shown as the other is hidden.
    // onDungeonOutScene reverses this.
    if (dungeon && dungeon->type == kGuardDungeon && view->defendFBNewView) {
        SetShown(view->DefendFBView.Get(), true);
        SetShown(findTran("OtherEntrysPrefab"), false);
    }
}

void MainUIViewMediator::onDungeonOutScene() {
    setEntryState();
    if (!view) return;
    // Leaving tests whether the defend panel is actually shown, not the dungeon's type, so the
    // other entries are restored only where the swap took place.
    if (view->defendFBNewView && view->DefendFBView && view->DefendFBView->ActiveSelf()) {
        SetShown(view->DefendFBView.Get(), false);
        SetShown(findTran("OtherEntrysPrefab"), true);
    }
    view->setBossInfoBarState(false);
}

// The witness button

void MainUIViewMediator::onWitnessEntrance() {
    if (!view || !view->btn_WitnessABattle) return;
    view->btn_WitnessABattle->GetGameObject().SetActive(MainDungeonProxy::isWitnessABattle);
}

void MainUIViewMediator::onUpdateGuanZhanNum(std::int32_t count) {
    if (!view || !view->btn_WitnessABattle) return;
    host::Text* label = view->btn_WitnessABattle->GetGameObject().GetComponentInChildren<host::Text>(true);
    if (label) label->text = std::to_string(count) + kWatching;
}

void MainUIViewMediator::onWitnessClick() {
    if (!view) return;
    // The confirm callback captures nothing and just sends a notification, so it does not depend
    // on this mediator still existing when the player answers.
    MessageBox::Show(
        "", kWitnessExit, [] { NotifyFacade(N::UI_MAIN_DUNGEON_REQUEST_EXIT); },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, kWitnessCountDown, "确认", "取消",
        CanvasLayerOption::Overlay, false);
}

// The battle countdown

void MainUIViewMediator::StartPlayTeXiao() {
    host::GameObject* panel = view ? view->battleFieldView.Get() : nullptr;
    if (!panel) return;
    SetShown(Find(panel, "gb_time"), true);
    // The index and the argument must start equal: the first step uses the argument, while later
    // steps count down from battleReadyIndex.
    battleReadyIndex = 3;
    PlayTeXiao(3);
}

// Plays one step: show the image, scale it, pulse the background, wait, hide the image and call
// this method again with the next index. Starting from 3, the images are img_three, img_two,
// img_one and img_start.
void MainUIViewMediator::PlayTeXiao(int index) {
    host::GameObject* panel = view ? view->battleFieldView.Get() : nullptr;
    // Ordered by index, so the countdown value picks its image directly; the range check below
    // keeps the access inside the four entries.
    static constexpr const char* kImages[] = {"img_start", "img_one", "img_two", "img_three"};
    if (!panel || index < 0 || index > 3) return;
    host::GameObject* image = Find(panel, kImages[index]);
    if (!image) return;
    image->SetActive(true);
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    // The image is held by handle because the callbacks run later; the timer resolves it again
    // instead of relying on a raw pointer.
    const host::Handle<host::GameObject> shown(image);
    auto grow = host::Tweens::Scale(image->GetTransform(), glm::vec3(1), 0.2f);
    grow->OnComplete([weak, shown] {
        const auto self = weak.lock();
        // Two checks are needed: lock() fails once the shared slot is gone, and the pointer stored
        // in the slot may itself be null.
        if (!self || !*self) return;
        MainUIViewMediator& me = **self;
        host::GameObject* battle = me.view ? me.view->battleFieldView.Get() : nullptr;
        if (!battle) return;
        // The effect holder shows; the effect "CJ_gu" itself has no player by name here.
        SetShown(Find(battle, "gb_texiao"), true);
        if (host::GameObject* background = Find(battle, "img_bg")) {
            auto pulse = std::make_shared<host::Sequence>();
            // The sequence runs one after the other, growing the background to 1.2 and then
            // returning it to 1, so each step leaves it at normal size.
            pulse->Append(host::Tweens::Scale(background->GetTransform(), glm::vec3(1.2f), 0.1f));
            pulse->Append(host::Tweens::Scale(background->GetTransform(), glm::vec3(1), 0.1f));
            me.teXiaoPulse_ = host::TweenManager::Instance().Start(pulse);
        }
        // Started from the tween's completion, so the wait is added to the growth time and does
        // not overlap it. The weak pointer is locked again because the mediator may have gone in
        // the meantime.
        me.teXiaoTimer_ = EasyTimer::Start(1, [weak, shown] {
            const auto owner = weak.lock();
            if (!owner || !*owner) return;
            MainUIViewMediator& mediator = **owner;
            host::GameObject* field = mediator.view ? mediator.view->battleFieldView.Get() : nullptr;
            SetShown(shown.Get(), false);
            SetShown(Find(field, "gb_texiao"), false);
            // Lowered after the current image is hidden. Indices 2, 1 and 0 start another step;
            // after img_start the index becomes -1, which ends the chain and hides gb_time.
            --mediator.battleReadyIndex;
            if (mediator.battleReadyIndex >= 0) {
                mediator.PlayTeXiao(mediator.battleReadyIndex);
            } else {
                SetShown(Find(field, "gb_time"), false);
            }
        });
    });
    teXiaoGrow_ = host::TweenManager::Instance().Start(grow);
}

// The fixed texts of the activity panels

void MainUIViewMediator::InitLocalizationText() {
    // Each panel is filled independently, so a missing one skips only its own labels. The strings
    // are looked up now and stored in the labels.
    if (!view) return;
    if (host::GameObject* battle = view->battleFieldView.Get()) {
        SetText(battle, "txt_myLeft", Text("Activity_wf"));
        SetText(battle, "txt_myRight", Text("Activity_wf"));
        SetText(battle, "txt_info_title", Text("Activity_grzj"));
        // Two localized strings share this label and are joined without a separator.
        SetText(battle, "txt_info_my_prompt", Text("Activity_jb") + Text("Activity_rs"));
        SetText(battle, "txt_info_my_prompt1", Text("Activity_zhugong"));
        SetText(battle, "txt_info_my_prompt2", Text("Activity_gxz"));
        SetText(battle, "txt_info_prompt", Text("Activity_wj"));
        SetText(battle, "txt_info_prompt1", Text("Activity_zy"));
        SetText(battle, "txt_info_prompt2", Text("Activity_jb"));
        SetText(battle, "txt_info_prompt3", Text("Activity_zhugong"));
        SetText(battle, "txt_info_prompt4", Text("Activity_gxz"));
    }
    if (host::GameObject* gangWars = view->gangWarsInfoView.Get()) {
        SetText(gangWars, "txt_prompt1", Text("GuildBattle_bzys"));
        SetText(gangWars, "txt_prompt2", Text("GuildBattle_bbjf"));
        SetText(gangWars, "txt_js_btn", Text("GuildBattle_mj"));
        SetText(gangWars, "txt_tips_prompt", Text("GuildBattle_prompt"));
        SetText(gangWars, "txt_tips_prompt1", Text("GuildBattle_prompt1"));
        SetText(gangWars, "txt_tips_prompt2", Text("GuildBattle_prompt2"));
        SetText(gangWars, "txt_tips_prompt3", Text("GuildBattle_prompt3"));
    }
    if (host::GameObject* sevenDays = view->gangSevenDaysBattleInfo.Get()) {
        SetText(sevenDays, "txt_prompt", Text("GangSevenDays_qct"));
        SetText(sevenDays, "txt_num", Text("GangSevenDays_cs"));
        SetText(sevenDays, "txt_time", Text("GangSevenDays_sj"));
    }
    if (host::GameObject* finals = view->gangWarsFinalBattleInfo.Get()) {
        // The localized text has a placeholder for a number; it is filled with "0" as the starting
        // value.
        SetText(finals, "txt_reviveNum", TextFormat::FormatPositional(Text("GuildBattle_syfhcs"), {"0"}));
    }
    if (host::GameObject* dragon = view->dragonBattleInfoView.Get()) {
        SetText(dragon, "txt_team_wjxm", Text("Dragon_wjmz"));
        SetText(dragon, "txt_team_byzg", Text("Dragon_byzg"));
        SetText(dragon, "txt_team_jrzg", Text("Dragon_jrzg"));
        SetText(dragon, "txt_boss_prompt", Text("Dragon_lmmj"));
    }
}

// The panels' own buttons

void MainUIViewMediator::bindPanelButtons() {
    if (!view) return;
    // The click handlers receive the mediator through this weak pointer, so a binding does not
    // keep it alive.
    std::weak_ptr<MainUIViewMediator*> weak = self_;
    BindClick(view->btn_WitnessABattle, weak, &MainUIViewMediator::onWitnessClick);
    BindClick(Find(view->battleFieldView.Get(), "btn_list"), weak, &MainUIViewMediator::onBattleListClick);
    host::GameObject* gangWars = view->gangWarsInfoView.Get();
    // The preliminaries' window belongs to the guild-war feature; the panel only asks for it.
    BindClick(Find(gangWars, "btn_onClick"), weak,
              [](MainUIViewMediator&) { NotifyFacade(N::GANG_WARS_YUSAI_UI); });
    // Looked up once, when the buttons are bound, and shared by the opening and closing handlers
    // below. If the panel's children were replaced, the buttons would have to be bound again.
    const host::Handle<host::GameObject> tips(Find(gangWars, "gb_tips"));
    BindClick(Find(gangWars, "btn_js_miJi"), weak,
              [tips](MainUIViewMediator&) { SetShown(tips.Get(), true); });
    BindClick(Find(gangWars, "btn_js_close"), weak,
              [tips](MainUIViewMediator&) { SetShown(tips.Get(), false); });
    BindClick(Find(gangWars, "btn_js_info"), weak,
              [](MainUIViewMediator&) { PanelSeams::Instance().sendFinalWaitView(); });
    host::GameObject* dragon = view->dragonBattleInfoView.Get();
    const host::Handle<host::GameObject> teamInfo(Find(dragon, "gb_team_info"));
    const host::Handle<host::GameObject> down(Find(dragon, "btn_team_down"));
    const host::Handle<host::GameObject> up(Find(dragon, "btn_team_up"));
    // The two buttons form a toggle: this one opens the team info and gives way to btn_team_up,
    // and that one closes the info and brings this one back. After either click just one of the
    // pair is shown.
    BindClick(down.Get(), weak, [teamInfo, down, up](MainUIViewMediator&) {
        SetShown(teamInfo.Get(), true);
        SetShown(down.Get(), false);
        SetShown(up.Get(), true);
    });
    BindClick(up.Get(), weak, [teamInfo, down, up](MainUIViewMediator&) {
        SetShown(teamInfo.Get(), false);
        SetShown(up.Get(), false);
        SetShown(down.Get(), true);
    });
}

void MainUIViewMediator::onBattleListClick() {
    host::GameObject* list = view ? Find(view->battleFieldView.Get(), "gb_hszd_list_info") : nullptr;
    if (!list) return;
    // Read before the flip, so that the code below can tell opening from closing. The list is
    // requested each time it opens, and closing sends no request.
    const bool wasShown = list->ActiveSelf();
    list->SetActive(!wasShown);
    if (!wasShown) PanelSeams::Instance().requestMingGuangInfoList();
}
