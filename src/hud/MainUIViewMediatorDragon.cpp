// The HUD mediator's dragon-gate panel (the team's progress and the bosses' health) and the race
// item.

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "base/text/TextFormat.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/activity/race/ParkourProxy.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/team/seams/TeamSeamFills.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/PanelWidgets.h"
#include "hud/dragon/DragonBattleInfoView.h"
#include "role/RoleInfoProxy.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using namespace panel_widgets;

constexpr std::int32_t kLastDungeonParam = 301;
constexpr std::int32_t kBossScene = 2;
constexpr const char* kOwnNameFormat = "<color=#e3b007>{0}</color>";

// The first `keep` characters and "..." when the text has more than `limit` characters.
std::string Cut(const std::string& text, std::size_t limit, std::size_t keep) {
    // Holds the byte offset of each UTF-8 character by skipping continuation bytes, which have the
    // form 10xxxxxx. Lengths are thus counted in characters, and a cut cannot land inside one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= limit) return text;
    // keep must not exceed limit; since there are more than limit entries here, starts[keep] then
    // exists. With limit 4 and keep 3, "ABCDE" becomes "ABC..." while "ABCD" was returned whole
    // above.
    return text.substr(0, starts[keep]) + "...";
}

// An empty format means plain text; the team rows use this for everyone but the player.
std::string Formatted(const std::string& format, const std::string& text) {
    return format.empty() ? text : TextFormat::FormatPositional(format, {text});
}

// Ids below 1 are not looked up; they give "--", as does an id without a record.
std::string DungeonName(std::int32_t id) {
    const DungeonPo* dungeon = id >= 1 ? StaticDataManager::Instance().GetStaticData<DungeonPo>(id) : nullptr;
    return dungeon ? dungeon->name : "--";
}

// False while no scene record is set, so the race item is treated as outside the open world until
// then.
bool InOpenWorld() { return SceneController::curScenePo && SceneController::curScenePo->mapType == 0; }

DragonBattleInfoView* DragonView(const MainUIView* view) {
    return view ? DragonBattleInfoView::On(view->dragonBattleInfoView.Get()) : nullptr;
}

}  // namespace

// Resets the panel to its team view with the member list folded and the boss block hidden,
// whatever was shown before.
void MainUIViewMediator::ShowDragonBattleInfo() {
    DragonBattleInfoView* dragon = DragonView(view.Get());
    if (!dragon) return;
    dragon->GetGameObject().SetActive(true);
    SetActive(dragon->gb_team, true);
    if (dragon->btn_team_up) dragon->btn_team_up->GetGameObject().SetActive(false);
    SetActive(dragon->gb_team_info, false);
    SetActive(dragon->gb_boss, false);
}

void MainUIViewMediator::HideDragonBattleInfo() {
    DragonBattleInfoView* dragon = DragonView(view.Get());
    if (!dragon) return;
    // In a boss scene with a refresh pending, a hide request redraws the bosses instead of closing
    // the panel. This happens once per pending refresh; the next call goes on to the real hide.
    if (SceneController::curScenePo && SceneController::curScenePo->subType == kBossScene &&
        isRefreshDragonBossInfo) {
        RefreshDragonBossInfo();
        // Must come after the refresh, which sets the flag to true itself. Cleared earlier, it
        // would be set again and the panel would stay open on the next hide as well.
        isRefreshDragonBossInfo = false;
        return;
    }
    // Zero marks a slot as free. Both slots are released and waiting records dropped, so the next
    // fight does not inherit this one's bosses.
    boss1Id = 0;
    boss2Id = 0;
    if (DragonModel* model = DragonProxy::Current())
        if (model->dragonBossHpInfoVOList) model->dragonBossHpInfoVOList->clear();
    dragon->GetGameObject().SetActive(false);
}

void MainUIViewMediator::RefreshDragonTeamInfo() {
    DragonBattleInfoView* dragon = DragonView(view.Get());
    const DragonModel* model = DragonProxy::Current();
    if (!dragon || !model || !model->dragonGetTeamProgressVOList) return;
    if (const SystemParamPo* last =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kLastDungeonParam);
        last && !last->param.empty()) {
        // One past the last dungeon id stands for having passed them all. With a parameter of
        // "305", curRaidId 306 shows the "Dragon_ytg" text and other ids show their dungeon's
        // name. Widening before adding 1 keeps the largest int32 from overflowing.
        const std::int64_t cleared = static_cast<std::int64_t>(StringUtil::ParseInt(last->param)) + 1;
        if (model->curRaidId != cleared) {
            if (const DungeonPo* dungeon =
                    StaticDataManager::Instance().GetStaticData<DungeonPo>(model->curRaidId)) {
                SetText(dragon->txt_team_title,
                        TextFormat::FormatPositional(LocalizationText::GetText("Dragon_dqtzjd"),
                                                     {dungeon->name}));
                // The boss block's title is set here, with the team data; RefreshDragonBossInfo
                // does not fill it.
                SetText(dragon->txt_boss_title, dungeon->name);
            }
        } else {
            SetText(dragon->txt_team_title,
                    TextFormat::FormatPositional(LocalizationText::GetText("Dragon_dqtzjd"),
                                                 {LocalizationText::GetText("Dragon_ytg")}));
        }
    }
    const auto& records = *model->dragonGetTeamProgressVOList;
    const std::string ownName = roleInfoProxy ? roleInfoProxy->roleBaseInfo().name() : std::string();
    const TeamSVO* team = TeamSeamQueries::MyTeam();
    dragon->EnsureTeamRows(records.size());
    for (std::size_t i = 0; i < records.size() && i < dragon->teamInfoList.size(); ++i) {
        DragonBattleInfo* row = dragon->teamInfoList[i].Get();
        if (!records[i] || !row) continue;
        const DragonGetTeamProgressVO& record = *records[i];
        // Declared inside the loop so that the own row's colour does not carry over to the next
        // player.
        std::string format;
        if (const TeamProxy::Member member = team ? team->GetMember(record.roleId) : nullptr) {
            SetSprite(row->img_icon, KitLite::GetCareerSmallIcon(member->Clan));
            // The player's own row is recognised by its full name, before shortening. Names over
            // four characters are then cut to three plus dots; cutting before escaping counts real
            // characters and cannot split an escape sequence.
            if (member->Name == ownName) format = kOwnNameFormat;
            // Another player's name enters rich text escaped; the own row's colour wraps the escaped name.
            SetText(row->txt_name, Formatted(format, StringUtil::EscapeRichText(Cut(member->Name, 4, 3))));
        }
        SetText(row->txt_month, Formatted(format, DungeonName(record.monthMaxId)));
        SetText(row->txt_today, Formatted(format, DungeonName(record.todayMaxId)));
        row->GetGameObject().SetActive(true);
    }
    // Surplus rows are hidden, not removed, so they can be reused: with 3 records and 5 rows, the
    // rows at index 3 and 4 go dark.
    for (std::size_t i = records.size(); i < dragon->teamInfoList.size(); ++i)
        if (DragonBattleInfo* row = dragon->teamInfoList[i].Get()) row->GetGameObject().SetActive(false);
    std::string shown;
    for (const auto& handle : dragon->teamInfoList) {
        const DragonBattleInfo* row = handle.Get();
        // Hidden rows still hold text from an earlier refresh, so only active ones go into the
        // reported line.
        if (!row || !row->GetGameObject().ActiveSelf()) continue;
        // What the player reads: the colours of the own row are not part of it.
        const auto text = [](const host::Handle<host::Text>& part) {
            return part ? part->ShownText() : std::string();
        };
        shown += (shown.empty() ? "" : ", ") + text(row->txt_name) + " month " + text(row->txt_month) +
                 " today " + text(row->txt_today);
    }
    host::UserLines::Say("on screen: dragon gate team: " + shown);
}

void MainUIViewMediator::RefreshDragonBossInfo() {
    DragonModel* model = DragonProxy::Current();
    if (!model || !model->dragonBossHpInfoVOList) return;
    DragonBattleInfoView* dragon = DragonView(view.Get());
    if (!dragon) {
        // Drawn by the next arrival in a boss scene.
        if (!model->dragonBossHpInfoVOList->empty()) isRefreshDragonBossInfo = true;
        return;
    }
    // Tells the next HideDragonBattleInfo in a boss scene to redraw instead of hiding.
    isRefreshDragonBossInfo = true;
    dragon->GetGameObject().SetActive(true);
    SetActive(dragon->gb_boss, true);
    SetActive(dragon->gb_team, false);
    // A reference to the model's own list: records drawn below are removed from the model as well.
    std::vector<DragonBossHpInfoVO>& records = *model->dragonBossHpInfoVOList;
    for (auto it = records.begin(); it != records.end();) {
        const DragonBossHpInfoVO record = *it;
        // Slots go to bosses in order of arrival, and a known id keeps its slot. With both free,
        // records for 21, 22 and 23 put 21 in the first and 22 in the second, while 23 stays in
        // the list. A later record for 21 updates the first slot again.
        if (boss1Id == 0 || boss1Id == record.monsterId) {
            boss1Id = record.monsterId;
        } else if (boss2Id == 0 || boss2Id == record.monsterId) {
            boss2Id = record.monsterId;
        } else {
            ++it;
            continue;
        }
        SetBossInfo(record.monsterId, record.percent);
        // A drawn record is consumed. erase() returns the following element, so the iterator must
        // not be advanced here as well.
        it = records.erase(it);
    }
}

// The slots must be assigned before this is called: an id that is not boss1Id is drawn in the
// second slot without checking boss2Id.
void MainUIViewMediator::SetBossInfo(std::int32_t id, std::int32_t percent) {
    const NewMonsterPo* monster = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(id);
    DragonBattleInfoView* dragon = DragonView(view.Get());
    if (!monster || !dragon) return;
    const std::string name = Cut(monster->name, 4, 4);
    // The input is in hundredths of a percent, so 10000 is a full bar. A value of 7550 fills 0.755
    // and reads "75%"; anything from 0 to 99 reads "0%" because the integer division drops the
    // remainder.
    const float fill = static_cast<float>(percent) / 10000.0f;
    const bool first = id == boss1Id;
    SetText(first ? dragon->txt_boss1_name : dragon->txt_boss2_name, name);
    if (const auto& bar = first ? dragon->img_boss1_exp : dragon->img_boss2_exp) bar->fillAmount = fill;
    // Whole percents from the hundredths, without the float's rounding.
    const std::int64_t whole = static_cast<std::int64_t>(percent) / 100;
    SetText(first ? dragon->txt_boss1_value : dragon->txt_boss2_value, std::to_string(whole) + "%");
    host::UserLines::Say("on screen: dragon gate boss " + name + " " + std::to_string(whole) + "%");
}

void MainUIViewMediator::RefreshParkourOpenOrHide() {
    ParkourProxy* parkour = ParkourProxy::Current();
    if (!parkour) return;
    // Race data is requested only while the race is open, the player is in the open world and the
    // reward is still empty. In every other case the item is hidden.
    if (parkour->isOpen && parkour->parkourVO && InOpenWorld() && parkour->parkourVO->reward.empty()) {
        parkour->RequestParkourInfo();
        // The item is left as it is after a request; RefreshParkourInfo is what draws it.
        return;
    }
    if (view) view->ShowParkourItem(false, std::string(), 0);
}

void MainUIViewMediator::RefreshParkourInfo() {
    const ParkourProxy* parkour = ParkourProxy::Current();
    if (!parkour || !view) return;
    if (!InOpenWorld() || !parkour->isOpen) {
        view->ShowParkourItem(false, std::string(), 0);
        return;
    }
    // Without race data, or with type 0, the item keeps its current state and is not hidden.
    if (!parkour->parkourVO || parkour->parkourVO->type == 0) return;
    const std::int32_t type = parkour->parkourVO->type;
    const ParkourInfoVO* info = parkour->GetParkourInfoVO(type);
    const NewMonsterPo* npc = parkour->GetParkourNpcInfo();
    if (!info || !npc || !parkour->parkourInfoVOList || parkour->parkourInfoVOList->empty()) return;
    const std::int64_t now = static_cast<std::int64_t>(GameApp::serverSecond.load());
    bool finished = false;
    bool running = false;
    for (const ParkourInfoVO& entry : *parkour->parkourInfoVOList) {
        if (entry.type != type) continue;
        // Several entries can share the type, so both flags are gathered over the whole list. A
        // finished entry outweighs a running one in either order; with neither, the item is left
        // unchanged.
        finished = finished || entry.status == 2;
        running = running || entry.status == 1;
    }
    if (finished) {
        view->ShowParkourItem(false, std::string(), 0);
    } else if (running) {
        const std::int64_t elapsed = now - info->startSec;
        // Clamped in 64 bits before narrowing. A start of 1000 with the clock at 1090 gives 90
        // seconds; a start still ahead of the clock gives 0, and a huge difference stops at
        // INT32_MAX.
        const std::int32_t seconds =
            elapsed < 1 ? 0 : static_cast<std::int32_t>(std::min<std::int64_t>(elapsed, INT32_MAX));
        view->ShowParkourItem(true, npc->name, seconds);
    }
}
