/*
 * Drives the dragon gate panel from opening to closing and turns the proxy's notifications into
 * what the cards, rows and popups show. Opening loads the view; once it is ready, its parts are
 * bound, filled from static tables, and the player's progress is requested. The answers come back
 * as notifications whose handlers read the records held by DragonProxy and overwrite the
 * provisional state. Button callbacks reach the mediator through a shared cell that is nulled on
 * destruction. The handlers that draw return early while no view is held, whereas team start and
 * the NPC command work without one.
 */
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/GameSystemPo.h"
#include "core/records/ScenePo.h"
#include "features/dungeons/ChallengeText.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/dragongate/DragonInfoView.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/dragongate/LongmenPo.h"
#include "features/team/model/TeamProxy.h"
#include "features/team/platform/TeamPlatPanel.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/RowWidget.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The scene pictures by the scene's place in parameter 294, the gate pictures (title icon and
// icon) by the gate's place in its scene.
constexpr const char* kScenePictures[] = {"ql", "bh", "zq", "xw"};
constexpr const char* kGatePictures[][2] = {
    {"sky", "skydoor"}, {"land", "landdorr"}, {"lei", "lm"}, {"wind", "fm"}, {"ze", "zm"}};

// Looks up one static row by id. Callers treat a null result as "no such row" and must test it
// before use.
template <class T>
const T* Row(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<T>(id);
}

// Ids of zero or below are never looked up, because the records use 0 for "no gate yet". Those ids
// and ids without a row both give the caller's fallback, so a monthMaxId of 0 reads "--" in a team
// row.
std::string DungeonName(std::int32_t id, const std::string& otherwise) {
    const DungeonPo* row = id > 0 ? Row<DungeonPo>(id) : nullptr;
    return row ? row->name : otherwise;
}

// An empty text shows no tip at all.
void Tip(const std::string& text) {
    if (!text.empty()) PopTips::ShowPopTips(text);
}

host::Sprite Picture(const char* name) {
    return host::Sprite{.atlas = DragonInfoViewMediator::kSheet, .name = name};
}

// For clicks that need no mediator: the action takes no argument and finds what it needs through
// the Current() singletons. Clicks that touch the panel use BindClick with the weak cell instead.
template <class Action>
void OnClick(host::Button* button, Action action) {
    PointerClickListener::Bind(host::Handle<host::Button>(button), nullptr, action);
}

}  // namespace

// self_ is a heap cell holding this mediator's address, and callbacks keep the cell, not the raw
// pointer. The role and team proxies are retrieved without keeping the result, since later code
// asks for them through Current().
DragonInfoViewMediator::DragonInfoViewMediator()
    : TableMediator(NAME), self_(std::make_shared<DragonInfoViewMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        facade->RetrieveProxy("RoleInfoProxy");
        dragonProxy = facade->RetrieveProxy<DragonProxy>();
        facade->RetrieveProxy("TeamProxy");
    }
    UIViewLoader::RegisterView<DragonInfoView>(DragonInfoView::kAssetName, {DragonInfoView::kAssetName});
}

// Nulls the cell's content rather than just dropping it: a callback that still owns or locks the
// cell then reads null, not the address of a destroyed mediator.
DragonInfoViewMediator::~DragonInfoViewMediator() { *self_ = nullptr; }

// OnTeamStart is the one handler here that takes a payload. OnLockInfo, OnTeamProgress and
// OnFirstInfo instead read whatever record the proxy holds when they run, so that record has to be
// stored before the notification goes out.
host::InterestTable<DragonInfoViewMediator> DragonInfoViewMediator::Interests() {
    return {
        {N::DRAGON_OPEN_INFO_UI, &DragonInfoViewMediator::OnOpen},
        {N::DRAGON_UPDATE_LOCK_INFO, &DragonInfoViewMediator::OnLockInfo},
        {N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI, &DragonInfoViewMediator::OnTeamStart},
        {N::DRAGON_UPDATE_TEAM_JIN_DU_INFO, &DragonInfoViewMediator::OnTeamProgress},
        {N::DRAGON_SEND_NPC_CMD, &DragonInfoViewMediator::OnNpcCommand},
        {N::DRAGON_UPDATE_FIRST_INFO, &DragonInfoViewMediator::OnFirstInfo},
    };
}

// Used by the challenge button and again by OnTeamStart, so a failure shows its tip in either
// place. With needPlayerNum 3, a captain whose team has 2 members gets the size tip and false, and
// with 3 members gets true. Having no team and not being its captain share one tip. A missing team
// proxy or activity row fails without a tip.
bool DragonInfoViewMediator::TeamCondition() {
    const TeamProxy* team = TeamProxy::Current();
    const GameSystemPo* activity = Row<GameSystemPo>(DragonProxy::kActivityId);
    if (!team || !activity) return false;
    if (team->HasMyTeam() && team->GetMyTeam()->IsCaptainOfTeam()) {
        if (static_cast<std::int32_t>(team->GetMyTeam()->Members.size()) >= activity->needPlayerNum)
            return true;
        Tip(challenge_text::Fill("Activity_dwrsbznr", std::to_string(activity->needPlayerNum)));
        return false;
    }
    Tip(LocalizationText::GetText("Activity_zydzckykqhd"));
    return false;
}

// Nothing is filled here. view_ is set only in OnViewReady, so a drawing notification that arrives
// before then is dropped.
void DragonInfoViewMediator::OnOpen() {
    OpenScreenFor<DragonInfoView>(self_, kPath, {CanvasLayerOption::Game, false, true, false},
                                  &DragonInfoViewMediator::OnViewReady);
}

// The order matters. Widgets and parts must exist before BindButtons walks the card lists, and
// view_ must be set before OpeningFill sends its requests, because the handlers of the answers go
// through viewUI() and would otherwise ignore them.
void DragonInfoViewMediator::OnViewReady(DragonInfoView& view) {
    view.DeclareWidgets();
    view.BindParts();
    view_ = &view;
    BindButtons(view);
    SetTexts(view);
    OpeningFill(view);
}

void DragonInfoViewMediator::BindButtons(DragonInfoView& view) {
    // The buttons hold a weak reference, so a view that outlives the mediator does not keep the
    // cell alive.
    std::weak_ptr<DragonInfoViewMediator*> weak = self_;
    BindClick(view.btn_close, weak, [](DragonInfoViewMediator& m) { m.Close(); });
    BindClick(view.btn_tip, weak, [](DragonInfoViewMediator& m) {
        if (DragonInfoView* v = m.viewUI()) SetShown(v->gb_tip, true);
    });
    BindClick(view.btn_tip_close, weak, [](DragonInfoViewMediator& m) {
        if (DragonInfoView* v = m.viewUI()) SetShown(v->gb_tip, false);
    });
    for (const auto& card : view.infoList) {
        if (!card) continue;
        // The card is held, not its scene id: sceneId is still unset at this point, as OpeningFill
        // writes it after the buttons are bound. The click reads the value current at that time.
        host::Handle<DragonOneInfo> held = card;
        BindClick(card->btn_onClick, weak, [held](DragonInfoViewMediator& m) {
            if (held) m.SceneDetail(held->sceneId, true);
        });
    }
    // Reverses the group switch made by SceneDetail, going from one scene's gates back to the list
    // of scenes.
    BindClick(view.btn_selected_return, weak, [](DragonInfoViewMediator& m) {
        if (DragonInfoView* v = m.viewUI()) {
            SetShown(v->gb_list, true);
            SetShown(v->gb_selected, false);
        }
    });
    OnClick(view.btn_team, [] {
        const GameSystemPo* activity = Row<GameSystemPo>(DragonProxy::kActivityId);
        // A team target of 0 counts as no target, and then the click does nothing.
        if (!activity || activity->teamTarget == 0 || !RoleInfoProxy::Current() || !TeamProxy::Current())
            return;
        TeamPlatPanel::QuickTeamAction(activity->teamTarget);
    });
    // The team is checked before anything is sent, and TeamCondition has already told the player
    // why if it fails.
    OnClick(view.btn_tiaoZhan, [] {
        if (!TeamCondition()) return;
        host::UserLines::Say("dragon gate: the captain starts the challenge");
        if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonChallenge();
    });
    BindClick(view.btn_teamInfo, weak, [](DragonInfoViewMediator& m) {
        const TeamProxy* team = TeamProxy::Current();
        if (!team || !team->HasMyTeam()) {
            Tip(LocalizationText::GetText("Activity_chdxyzdjx"));
            return;
        }
        DragonInfoView* v = m.viewUI();
        if (!v || !v->gb_jinDu) return;
        // The button is a toggle: the new state is the opposite of the group's own active flag.
        // Progress is requested only when the group is being shown, so each showing brings fresh
        // rows.
        const bool shown = !v->gb_jinDu->ActiveSelf();
        v->gb_jinDu->SetActive(shown);
        if (shown)
            if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonGetTeamProgress();
    });
    for (const auto& gate : view.selectedInfoList) {
        if (!gate) continue;
        // This callback is tied to the card rather than to the mediator. SceneDetail reuses the
        // same cards for different scenes and rewrites raidId, so the id has to be read at the
        // click, not captured here.
        host::Handle<DragonDungeonInfo> held = gate;
        BindClick(gate->btn_showReward, held, [](DragonDungeonInfo& shown) {
            if (DragonProxy* dragon = DragonProxy::Current())
                dragon->RequestDragonGetFirstTeamInfo(shown.raidId);
        });
    }
    BindClick(view.btn_tips_close, weak, [](DragonInfoViewMediator& m) {
        if (DragonInfoView* v = m.viewUI()) SetShown(v->gb_tips, false);
    });
}

// Sets only the labels that stay the same while the panel is open. Texts that carry values, such
// as the selected level, the best gates or the popup's title, are written by the handlers that
// receive those values.
void DragonInfoViewMediator::SetTexts(DragonInfoView& view) {
    const auto text = [](const char* key) { return LocalizationText::GetText(key); };
    SetTextOf(view.txt_title, text("Dragon_lmmj"));
    SetTextOf(view.txt_prompt, text("Tovan_gzsm"));
    SetTextOf(view.txt_btn_tiaoZhan, text("Dragon_kstz"));
    SetTextOf(view.txt_btn_team, text("Activity_bjzd"));
    SetTextOf(view.txt_btn_teamInfo, text("Dragon_dwjd"));
    SetTextOf(view.txt_info_prompt1, text("Dragon_jrzgtg"));
    SetTextOf(view.txt_info_prompt2, text("Dragon_byzgtg"));
    SetTextOf(view.txt_jinDu_title1, text("Dragon_wjmz"));
    SetTextOf(view.txt_jinDu_title2, text("Dragon_byzg"));
    SetTextOf(view.txt_jinDu_title3, text("Dragon_jrzg"));
    SetTextOf(view.txt_tip, text("Dragon_tip"));
    SetTextOf(view.txt_selected_prompt, text("Dragon_yjs"));
    SetTextOf(view.txt_tips_prompt, text("Dragon_mjxssyjdswdg"));
    SetTextOf(view.txt_tips_dljl, text("Dragon_dljl"));
    SetTextOf(view.txt_tips_tgdw, text("Dragon_tgdw"));
}

// Draws a first state from static data and the player's level alone, before the progress is known.
// OnLockInfo later replaces the lock states set here.
void DragonInfoViewMediator::OpeningFill(DragonInfoView& view) {
    SetShown(view.gb_selected, false);
    SetShown(view.gb_tips, false);
    // Card 0 needs no progress count; the later ones take parameter 293's parts, when it holds at
    // least three.
    std::vector<std::int32_t> counts{0};
    // Parts 5, 10 and 15 give counts {0, 5, 10, 15}, so card 1 requires 5 and card 3 requires 15.
    // With only two parts the list stays {0}, and each card after the first gets 0 from the
    // fallback below.
    if (const std::vector<std::string> parts = DragonProxy::ParamParts(DragonProxy::kSceneCountsParam);
        parts.size() >= 3)
        for (const std::string& part : parts)
            if (!part.empty()) counts.push_back(StringUtil::TryParseInt(part).value_or(0));
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // Without role data the level is 0, so a scene with a level above 0 is not opened by this
    // pass.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    const std::vector<std::string> scenes = DragonProxy::ParamParts(DragonProxy::kScenesParam);
    std::string shown;
    for (std::size_t i = 0; i < scenes.size() && i < view.infoList.size(); ++i) {
        DragonOneInfo* card = view.infoList[i].Get();
        if (scenes[i].empty() || !card) continue;
        // A part that is not a number gives 0, the value by which OnLockInfo recognises a card
        // without a scene.
        card->sceneId = StringUtil::TryParseInt(scenes[i]).value_or(0);
        const ScenePo* scene = Row<ScenePo>(card->sceneId);
        if (!scene) continue;
        card->numMax = i < counts.size() ? counts[i] : 0;
        card->level = scene->mapLv;
        // This step can open a card but not lock one. At player level 40, a card of level 40 with
        // count 0 opens, while one with count 5 keeps its state until the progress arrives.
        if (card->numMax == 0 && level >= card->level) card->SetOpen(true);
        SetTextOf(card->txt_grade, std::to_string(card->level) + LocalizationText::GetText("Parcel_Level"));
        SetTextOf(card->text_num,
                  "0/" + std::to_string(card->numMax) + LocalizationText::GetText("GuildBattle_r"));
        shown += (shown.empty() ? "" : ", ") + scene->name + (card->IsOpen() ? " open" : " locked");
    }
    host::UserLines::Say("on screen: dragon gate info panel: " +
                         (shown.empty() ? std::string("no scenes") : shown));
    // The requests come last because OnLockInfo compares the sceneId and numMax that the loop
    // above has just stored in the cards.
    if (DragonProxy* dragon = DragonProxy::Current()) {
        dragon->RequestDragonGetLast();
        dragon->RequestDragonGetTeamProgress();
    }
}

// Applies the player's progress record to the best gates and the scene cards, then refreshes the
// detail group behind them.
void DragonInfoViewMediator::OnLockInfo() {
    DragonInfoView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    if (!view || !dragon || !dragon->dragonGetLastVO) return;
    const DragonGetLastVO& last = *dragon->dragonGetLastVO;
    // The box of best gates is shown once either id is set; with both at 0 there is nothing to
    // list.
    SetShown(view->gb_info, last.monthMaxId != 0 || last.todayMaxId != 0);
    const std::string none = LocalizationText::GetText("GangSevenDays_zw");
    SetTextOf(view->txt_monthMax, DungeonName(last.monthMaxId, none));
    SetTextOf(view->txt_todayMax, DungeonName(last.todayMaxId, none));
    std::int32_t before = 0;
    std::string shown;
    for (const auto& held : view->infoList) {
        DragonOneInfo* card = held.Get();
        // A card the opening fill gave no scene (more cards than scenes) is no gate scene.
        if (!card || card->sceneId == 0) continue;
        // Relies on scene ids rising in the order the scenes are played. Take cards 101, 102 and
        // 103 requiring 0, 5 and 10, with the record at scene 102. Count 5 opens 101 and 102 and
        // locks 103; count 3 leaves 102 locked with the label "3/5".
        const bool open =
            card->sceneId < last.sceneId || (card->sceneId == last.sceneId && card->numMax == last.count);
        card->SetOpen(open);
        if (card->sceneId == last.sceneId)
            SetTextOf(card->text_num, std::to_string(last.count) + "/" + std::to_string(card->numMax) +
                                          LocalizationText::GetText("GuildBattle_r"));
        // Ends as the last card in list order whose scene lies below the reached one, or stays 0
        // if there is none.
        if (card->sceneId < last.sceneId) before = card->sceneId;
        shown += (shown.empty() ? "" : ", ") + std::to_string(card->sceneId) + (open ? " open" : " locked");
    }
    host::UserLines::Say("on screen: dragon gate scenes " + shown + "; best today " +
                         (view->txt_todayMax ? view->txt_todayMax->text : std::string()) + ", this month " +
                         (view->txt_monthMax ? view->txt_monthMax->text : std::string()));
    // Fills the detail cards without switching groups, so the player stays on whichever group is
    // showing.
    SceneDetail(before, false);
}

// Fills the detail group for one scene. A card click passes true to bring the group forward, and
// OnLockInfo passes false to update it in place. It needs the progress record, so clicks made
// before the first answer arrives do nothing.
void DragonInfoViewMediator::SceneDetail(std::int32_t sceneId, bool switchGroups) {
    DragonInfoView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    if (!view || !dragon || !dragon->dragonGetLastVO) return;
    const DragonGetLastVO& last = *dragon->dragonGetLastVO;
    std::int32_t firstScene = 0;
    if (const ScenePo* scene = Row<ScenePo>(sceneId)) {
        SetTextOf(view->txt_selected_level,
                  challenge_text::Fill("Dragon_dsjzr", std::to_string(scene->mapLv)));
        const std::vector<std::string> scenes = DragonProxy::ParamParts(DragonProxy::kScenesParam);
        if (!scenes.empty() && !scenes.front().empty())
            firstScene = StringUtil::TryParseInt(scenes.front()).value_or(0);
        // The scene's place in the parameter picks its picture: with scenes 101, 102 and 103,
        // scene 103 has position 2 and gets "zq". The first match wins, and a position past the
        // four pictures gives an empty sprite name.
        std::size_t position = 0;
        for (std::size_t i = 0; i < scenes.size(); ++i)
            if (!scenes[i].empty() && StringUtil::TryParseInt(scenes[i]) == sceneId) {
                position = i;
                break;
            }
        if (view->img_selected_bg)
            view->img_selected_bg->sprite =
                Picture(position < std::size(kScenePictures) ? kScenePictures[position] : "");
    }
    std::vector<const DungeonPo*> gates;
    std::vector<std::string> rewards;
    // The order of the table rows becomes the order of the cards, and so decides which title and
    // icon a gate gets and which one counts as the scene's first.
    for (const LongmenPo& row : StaticDataManager::Instance().GetStaticData<LongmenPo>()) {
        if (row.sceneId != sceneId) continue;
        if (const DungeonPo* dungeon = Row<DungeonPo>(row.dungeonID)) gates.push_back(dungeon);
        rewards.push_back(row.freward);
    }
    // Must come before the switch below: a scene without gates then leaves the list visible
    // instead of opening an empty detail group.
    if (gates.empty() || view->selectedInfoList.empty()) return;
    if (switchGroups) {
        SetShown(view->gb_list, false);
        SetShown(view->gb_selected, true);
    }
    std::string shown;
    for (std::size_t i = 0; i < gates.size() && i < view->selectedInfoList.size(); ++i) {
        DragonDungeonInfo* card = view->selectedInfoList[i].Get();
        if (!card) continue;
        const std::int32_t id = gates[i]->id;
        card->raidId = id;
        const bool named = i < std::size(kGatePictures);
        if (card->img_title_icon) card->img_title_icon->sprite = Picture(named ? kGatePictures[i][0] : "");
        if (card->img_icon) card->img_icon->sprite = Picture(named ? kGatePictures[i][1] : "");
        SetTextOf(card->txt_prompt, LocalizationText::GetText("Dragon_stjl"));
        // Marks each gate up to the month's best, taking gate ids as rising. A monthMaxId of 203
        // marks 201, 202 and 203 but not 204.
        SetShown(card->img_state, last.monthMaxId >= id);
        // While today's best is 0, the first gate of the first scene is open by the first clause.
        // With todayMaxId 202, gates 201 and 202 count as open and 203 shows its "not open" mark.
        const bool open = (i == 0 && sceneId == firstScene && last.todayMaxId == 0) || last.todayMaxId >= id;
        SetShown(card->gb_notOpen, !open);
        if (card->itemCell) {
            const std::int32_t reward =
                i < rewards.size() ? StringUtil::TryParseInt(rewards[i]).value_or(0) : 0;
            card->itemCell->SetActive(i < rewards.size());
            if (i < rewards.size()) RoleSeams::UpdateItemCellView(*card->itemCell, reward, std::nullopt);
        }
        shown += (shown.empty() ? "" : ", ") + gates[i]->name + (open ? " open" : " not open");
    }
    // Reported only for a click, since the in-place refresh does not bring the gates on screen.
    if (switchGroups) host::UserLines::Say("on screen: dragon gate gates " + shown);
}

// The team is checked again here because this notification can arrive without the challenge button
// having been pressed on this panel. The payload may be null, and then nothing is sent.
void DragonInfoViewMediator::OnTeamStart(const std::int32_t* dungeonId) {
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!dungeons || !TeamCondition() || !dungeonId) return;
    // The panel is closed before the ready check is requested; when it is not open there is
    // nothing to close.
    if (viewUI()) Close();
    host::UserLines::Say("dragon gate: the team's ready check for dungeon " + std::to_string(*dungeonId));
    dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), *dungeonId);
}

void DragonInfoViewMediator::OnTeamProgress() {
    DragonInfoView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    if (!view || !dragon || !dragon->dragonGetTeamProgressVOList) return;
    FillTeamProgress(*view);
}

// Dereferences the proxy and its list without testing them, so a caller must check both first, as
// OnTeamProgress does.
void DragonInfoViewMediator::FillTeamProgress(DragonInfoView& view) {
    const auto& records = *DragonProxy::Current()->dragonGetTeamProgressVOList;
    const TeamProxy* team = TeamProxy::Current();
    // Rows are added when the records outnumber them, and the loop below hides the surplus. Three
    // records with five rows leave rows 3 and 4 hidden, ready for a larger team.
    view.EnsureMemberRows(records.size());
    std::string shown;
    for (std::size_t i = 0; i < view.jinDuList.size(); ++i) {
        DragonInfo* cell = view.jinDuList[i].Get();
        if (!cell) continue;
        // A row is used only if its record exists and holds a value; an empty optional hides the
        // row just as a missing one does.
        const bool used = i < records.size() && records[i];
        cell->GetGameObject().SetActive(used);
        if (!used) continue;
        const DragonGetTeamProgressVO& record = *records[i];
        const TeamSVO::Member member =
            team && team->HasMyTeam() ? team->GetMyTeam()->GetMember(record.roleId) : TeamSVO::Member();
        if (member) {
            // A career without an icon clears the sprite, so a reused row does not keep the icon
            // of the member it showed before.
            if (cell->img_icon)
                cell->img_icon->sprite = KitLite::GetCareerSmallIcon(member->Clan).value_or(host::Sprite{});
            // Another player's name enters rich text escaped.
            SetTextOf(cell->txt_name, StringUtil::EscapeRichText(member->Name));
        }
        SetTextOf(cell->txt_month, DungeonName(record.monthMaxId, "--"));
        SetTextOf(cell->txt_today, DungeonName(record.todayMaxId, "--"));
        shown += (shown.empty() ? "" : "; ") + (member ? member->Name : std::to_string(record.roleId)) +
                 " month " + (cell->txt_month ? cell->txt_month->text : "") + ", today " +
                 (cell->txt_today ? cell->txt_today->text : "");
    }
    // The rows are filled even while the group is hidden. The message tests the whole parent
    // chain, so it is said only when the rows can really be on screen.
    if (view.gb_jinDu && view.gb_jinDu->ActiveInHierarchy())
        host::UserLines::Say("on screen: dragon gate team progress: " + shown);
}

// A curRaidId of 0 or below means there is no gate to enter, and the command is then ignored.
void DragonInfoViewMediator::OnNpcCommand() {
    DragonProxy* dragon = DragonProxy::Current();
    if (dragon && dragon->curRaidId > 0) dragon->RequestDragonEnterGate(dragon->curRaidId);
}

// Fills the popup with a gate's rewards and first team. The popup is shown only at the very end,
// so each early return leaves its visibility as it was.
void DragonInfoViewMediator::OnFirstInfo() {
    DragonInfoView* view = viewUI();
    const DragonProxy* dragon = DragonProxy::Current();
    if (!view || !dragon || !dragon->dragonGetFirstTeamInfoVO) return;
    const std::vector<LongmenPo>& gates = StaticDataManager::Instance().GetStaticData<LongmenPo>();
    if (gates.empty()) return;
    const DragonGetFirstTeamInfoVO& record = *dragon->dragonGetFirstTeamInfoVO;
    const DungeonPo* dungeon = Row<DungeonPo>(record.raidId);
    SetTextOf(view->txt_tips_title, dungeon ? dungeon->name : std::string());
    // The power value is coloured with rich text tags: 1200 becomes "<color=#0b49a4>1200</color>"
    // after the caption.
    if (dungeon)
        SetTextOf(view->txt_tips_fight,
                  "推荐战力<color=#0b49a4>" + std::to_string(dungeon->recommendFightValue) + "</color>");
    std::string rewardDes;
    for (const LongmenPo& row : gates)
        if (row.dungeonID == record.raidId) {
            rewardDes = row.rewardDes;
            break;
        }
    if (rewardDes.empty()) return;
    // The text lists item ids split by '|'. "1001|1002" with four cells fills cells 0 and 1, and
    // the second loop hides cells 2 and 3, which an earlier gate may have filled.
    const std::vector<std::string> rewards = StringUtil::Split(rewardDes, '|');
    for (std::size_t i = 0; i < rewards.size() && i < view->tipsItemCellList.size(); ++i) {
        host::GameObject* cell = view->tipsItemCellList[i].Get();
        if (rewards[i].empty() || !cell) continue;
        cell->SetActive(true);
        RoleSeams::UpdateItemCellView(*cell, StringUtil::TryParseInt(rewards[i]).value_or(0), std::nullopt);
    }
    for (std::size_t i = rewards.size(); i < view->tipsItemCellList.size(); ++i)
        if (host::GameObject* cell = view->tipsItemCellList[i].Get()) cell->SetActive(false);
    if (view->tipsRewardInfoList.empty()) return;
    std::string names;
    if (!record.teamInfo.empty()) {
        // Members are split by ',' and each one's fields by '|', career first and name second.
        // "3|A,1|B" gives row 0 the sprite "Career_3", the name A and the leader mark, and row 1
        // "Career_1", B and the other mark. The first entry is taken as the leader.
        const std::vector<std::string> members = StringUtil::Split(record.teamInfo, ',');
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].empty() || i >= view->tipsRewardInfoList.size()) continue;
            DragonRewardInfo* row = view->tipsRewardInfoList[i].Get();
            if (!row) continue;
            const std::vector<std::string> parts = StringUtil::Split(members[i], '|');
            SetShown(row->img_leader, i == 0);
            SetShown(row->img_fallow, i != 0);
            if (parts.size() >= 2) {
                // Another team's names enter rich text escaped.
                SetTextOf(row->txt_name, StringUtil::EscapeRichText(parts[1]));
                names += (names.empty() ? "" : ", ") + parts[1];
            }
            if (!parts.empty() && row->img_job)
                row->img_job->sprite =
                    host::Sprite{.atlas = "SpriteSheet/main_ui", .name = "Career_" + parts[0]};
            row->GetGameObject().SetActive(true);
        }
        // Hides the rows left over from a larger team shown earlier.
        for (std::size_t i = members.size(); i < view->tipsRewardInfoList.size(); ++i)
            if (DragonRewardInfo* row = view->tipsRewardInfoList[i].Get())
                row->GetGameObject().SetActive(false);
    }
    SetShown(view->gb_tips, true);
    host::UserLines::Say("on screen: dragon gate first team of " +
                         (dungeon ? dungeon->name : std::to_string(record.raidId)) + ": " +
                         (names.empty() ? std::string("none") : names) + "; rewards " + rewardDes);
}

// view_ is cleared before HideUI, so viewUI() already gives null while the view is being taken
// down. A second call finds no view and returns.
void DragonInfoViewMediator::Close() {
    DragonInfoView* view = viewUI();
    if (!view) return;
    view_ = nullptr;
    UIManager::HideUI(view->uiAssetName(), true, true);
    host::UserLines::Say("dragon gate: info panel closed");
}
