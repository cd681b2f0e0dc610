// The NPC menus: which buttons each kind shows, and what each button does.

#include <memory>
#include <stdexcept>
#include <string>

#include "base/log/DebugUtil.h"
#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/DungeonPo.h"
#include "core/records/GameSystemPo.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "core/wire/ByteArray.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/race/ParkourNpcMenus.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "features/quests/NpcMenuSeams.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/npc/NpcMenuText.h"
#include "features/quests/quiz/ExaminationVo.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;
using M = OpenNpcDialogMenu;
using Action = OpenNpcDialogVO::ClickAction;

namespace {

// Uses a connection manager only if one exists; otherwise the message is dropped without a word,
// and the callers that close the dialog do so all the same.
void Send(ByteArray message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}
void Send(int id) { Send(ByteArray(id)); }
void SendInt(int id, std::int32_t value) {
    ByteArray message(id);
    message.WriteInt(value);
    Send(std::move(message));
}

// As a plain function it can be handed to a button directly, as the "再见" and "算了" buttons do, and
// called from lambdas that capture nothing.
void Close() { OpenNpcDialogVO::CloseNpcDialog(); }

// The callers below do not test whether an entry is filled; they rely on the fallback that
// NpcMenuSeams states for each absent neighbour.
NpcMenuSeams& Neighbours() { return NpcMenuSeams::Instance(); }

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// The race NPCs close the dialog or write their texts into it.
ParkourDialog RaceDialog() {
    // The panel is looked up when a text arrives, not when the menu is built, so a dialog that has
    // gone in the meantime is skipped instead of being written through an old pointer.
    return {&Close, [](const std::string& text) {
                auto* dialog = host::Registered<NpcDialogMediator>();
                NpcDialogPanel* panel = dialog ? dialog->View() : nullptr;
                if (panel && panel->m_TxtInfo) panel->m_TxtInfo->SetMarkup(host::Markup::Own(text));
            }};
}

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

// A missing TeamProxy counts as having no team, so TowerFloor then sends its request.
bool InTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam();
}

// The endless corridor's floors: in a team a tip, otherwise the request; closes in both cases.
std::function<void()> TowerFloor(int request) {
    // The request id is captured by value because the action runs after TowerFloor has returned.
    // The team is looked at on the click, so joining one while the dialog is open still blocks the
    // entry.
    return [request] {
        if (InTeam())
            PopTips::ShowPopTips("在组队模式下无法进入");
        else
            Send(request);
        Close();
    };
}

// The team's current gate is the NPC's own (or has no row to name); otherwise the tip names it.
bool IsTeamDragonGate(std::int32_t npcGate) {
    // Without a DragonProxy the team's gate counts as 0. With the team at gate 7 and the NPC at
    // gate 8, the tip shows the name of row 7 and the answer is false; if gate 7 has no row, the
    // answer is true.
    const DragonProxy* dragon = DragonProxy::Current();
    const std::int32_t gate = dragon ? dragon->curRaidId : 0;
    if (gate == npcGate) return true;
    const DungeonPo* row = StaticDataManager::Instance().GetStaticData<DungeonPo>(gate);
    if (!row) return true;
    PopTips::ShowPopTips(NpcMenuText::Format(Text("Dragon_dqdwjdw"), {row->name}));
    return false;
}

// Shared by the leave buttons of DragonScene and DragonNextScene; the dialog closes even when
// there is no proxy to ask.
void LeaveDragonGate() {
    if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonLeaveScene();
    Close();
}

// Every member of the player's team reaches the level; otherwise the first who does not is
// named by the tip with the level. Without a team nobody falls short.
bool TeamReachesLevel(std::int32_t needLv) {
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    // Without the dungeon proxy there is no member list to check, and the team passes. A caller
    // that must not let that happen has to test for the proxy itself, as GangSevenDays does.
    if (!dungeons) return true;
    // Ends at the first member below the level, so one tip shows however many fall short: for
    // needLv 40 and levels 45, 38 and 30 the loop stops at 38. A member exactly at the level
    // passes.
    for (const TeamMemberInfo& member : dungeons->GetTeamMemberInfo())
        if (member.Lv < needLv) {
            PopTips::ShowPopTips(NpcMenuText::Format(Text("Activity_dwzyrdjbz"), {std::to_string(needLv)}));
            return false;
        }
    return true;
}

// The gold copy opens while activity 5120 is open (the activity hall tips why not), for a team
// whose every member reaches the level of the gold copy's dungeon.
bool GoldCopyEntryAllowed() {
    // The activity comes first, so a closed activity does not also bring up the tip about levels.
    if (!QOVActivityProxy::IsActivityOpen(5120)) return false;
    const DungeonPo* dungeon =
        StaticDataManager::Instance().GetStaticData<DungeonPo>(GoldCopyProxy::DungeonId());
    // Without a dungeon row there is no level to compare with, and the entry is allowed.
    return !dungeon || TeamReachesLevel(dungeon->needLv);
}

// The task table's row of the first level-rush task the player holds; none without one.
const NewTaskPo* HeldRushTask() {
    // Null covers both a missing proxy and no rush task held; the callers show the same tip for
    // either.
    NewTaskProxy* tasks = NewTaskProxy::Current();
    if (!tasks) return nullptr;
    const std::vector<IQuestTask*> rush = tasks->GetITriggerTasksByTaskType(TaskType::RushTask);
    return rush.empty() ? nullptr : rush.front()->GetNewTaskPo();
}

bool HoldsTaskOfType(TaskType type) {
    NewTaskProxy* tasks = NewTaskProxy::Current();
    return tasks && !tasks->GetITriggerTasksByTaskType(type).empty();
}

// The player holds the task whose id the parameter names.
bool HoldsTaskOfParam(std::int32_t param) {
    // The argument is the id of a parameter row, not of a task: for 178 the text of row 178 is
    // read as a number, and that number is looked up among the held tasks. A missing row, a text
    // that is no number and a missing proxy all answer false.
    const SystemParamPo* row = Param(param);
    const std::optional<std::int32_t> id = row ? NpcMenuText::Int(row->param) : std::nullopt;
    NewTaskProxy* tasks = NewTaskProxy::Current();
    return id && tasks && tasks->GetITriggerTask(*id);
}

// The sworn screens: the dialog closes once the check let the screen open.
std::function<void()> SwornAction(const Seam<bool()>& entry) {
    // The seam is captured by reference, so it must outlive the button. The ones passed in below
    // are members of the NpcMenuSeams instance; a local Seam would dangle by the time of the
    // click.
    return [&entry] {
        if (entry()) Close();
    };
}

// Opens either the info screen or the animation screen. The preference holds "month|name": with
// "5|Abc" stored, Abc in month 5 gets the info screen, while in month 6, or under another name,
// the entry is replaced and the animation opens. There is one entry for all names, so the last
// writer's is the one kept.
void DragonGateEntry() {
    const int month = GameApp::getMonth();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    constexpr const char* kKey = "DragonPlayerTime";
    if (role) {
        const std::string name = role->roleBaseInfo().name();
        bool rewrite = true;
        if (host::Prefs::HasKey(kKey)) {
            const std::string stored = host::Prefs::GetString(kKey);
            const std::vector<std::string> parts = StringUtil::Split(stored, '|');
            if (stored.empty() || parts.size() != 2) {
                rewrite = false;
            } else if (NpcMenuText::Int(parts[0]) == month && parts[1] == name) {
                NotifyFacade(N::DRAGON_OPEN_INFO_UI);
                Close();
                // Leaves before the notification at the end, so one click opens only one of the
                // two screens.
                return;
            }
        }
        if (rewrite) {
            // Stored in the same form that the comparison above splits at the bar, month first;
            // changing one side means changing the other.
            host::Prefs::SetString(kKey, std::to_string(month) + "|" + name);
            host::Prefs::Save();
        }
    }
    NotifyFacade(N::DRAGON_OPEN_ANIMATION_UI);
    Close();
}

// The school NPC of the player's clan, by the clan's place in parameter 123; an index past the
// list's end names no NPC.
bool IsOwnSchoolNpc(std::int32_t npcId, std::int32_t clan) {
    const SystemParamPo* schools = Param(123);
    if (!schools) return false;
    const std::vector<std::string> ids = StringUtil::Split(schools->param, '|');
    // Clan 0, which the ShiMen case passes when there is no role, has to be refused here: clan - 1
    // would otherwise index before the start of the list.
    if (clan < 1 || static_cast<std::size_t>(clan) > ids.size()) {
        host::Log::Warning("NPC menu: clan " + std::to_string(clan) + " has no school NPC in parameter 123");
        return false;
    }
    // Clans count from 1 and the list from 0: with the text "11|12|13", clan 2 reads index 1 and
    // matches NPC 12. A piece that is not a number matches no NPC.
    return NpcMenuText::Int(ids[static_cast<std::size_t>(clan - 1)]) == npcId;
}

}  // namespace

// Code standing directly in a case runs while the menu is built; code inside a lambda runs on the
// click. Values such as level and NpcUid are therefore copied into the lambdas, while proxies are
// looked up again on the click because they may have changed or gone. Some cases also send
// requests or notifications during the build, so each call can have effects beyond the returned
// list.
std::vector<Action> OpenNpcDialogVO::GetClickActions() const {
    // NpcPO throws here for a missing row or kind, before any case can send something.
    DebugUtil::log("NPC MENU FUNCTION:" + NpcPO().function);
    const std::int32_t kind = Kind();
    const NewMonsterPo& row = NpcPO();
    // The lambdas keep this copy instead of the object the method was called on, which may no
    // longer exist when a button is pressed. It carries just the two ids, which is all that the
    // team check and QuickTeamAction need.
    const OpenNpcDialogVO self(NpcId, NpcUid);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The level as it was when the menu was built: a button that captures it does not notice a
    // level gained while the dialog is open. Without a role it is 0.
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    std::vector<Action> list;
    // Holds list by reference, so it may be used only while this method runs; no button action may
    // capture it.
    const auto add = [&list](std::string caption, std::function<void()> action) {
        list.push_back({std::move(caption), std::move(action)});
    };
    // Closing comes second: QuickTeamAction throws when the activity has no row, and the dialog
    // then stays open.
    const auto quickTeam = [self] {
        self.QuickTeamAction();
        Close();
    };
    switch (static_cast<M>(kind)) {
        case M::Tower:
            add(Text("Activity_jrjybt"), [self] {
                // A refusal returns before Close, so the dialog stays. The second check is skipped
                // once the first has failed, which keeps a click from showing the tips of both.
                if (!self.IsFitTeamEnterCondition() || !GoldCopyEntryAllowed()) return;
                NotifyFacade(N::ACTIVITY_GOLDCOPY_ENTRY_CMD);
                Close();
            });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::WuZheng:
            add(Text("jqcjcehd"), [self] {
                if (!self.IsFitTeamEnterCondition()) return;
                if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->RequestAcceptWuZheng();
                Close();
            });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::ShenBingHuanJing:
            // Goes out while the menu is built, so the query is already under way before the
            // player can press the button.
            SendInt(ProtocolIn::CMD_POINT_QUERY, 5103);
            add(Text("Activity_mzbk"), [] {
                NotifyFacade(N::UI_ACTIVITYHALLVIEW_CLOSE);
                Close();
                NotifyFacade(N::UI_DREAMLAND_OPEN);
            });
            break;
        case M::ChallengeSchool:
            add("师门挑战", [] {
                // A missing activity proxy is treated like a level that is too low and gets the
                // same tip; the dialog closes in either case.
                const QOVActivityProxy* activities = QOVActivityProxy::Current();
                if (activities && activities->activityInLv(5106))
                    NotifyFacade(N::UI_ACTIVITY_SCHOOL_CHALLENGE_OPEN);
                else
                    PopTips::ShowPopTips("等级未达到活动要求");
                Close();
            });
            add("我要变强", [] {
                NotifyFacade(N::GROWSTRONGER_OPEN, std::int32_t{0});
                Close();
            });
            add("再见", Close);
            break;
        case M::ExamRetrial:
            add("参加科考会试", [] {
                const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
                // The retrial must have been accepted, whereas the final further down must not be
                // finished yet; hence the negation here and none there. A refusal leaves the
                // dialog open.
                if (!QOVActivityProxy::IsActivityOpen(5121) || !exam || !exam->checkActivityRetrialAccepted())
                    return;
                Close();
                NotifyFacade(N::IMPERAIL_EXAMCHOOSE_OPEN);
            });
            add("查看排行", [] { NotifyFacade(N::OPEN_RANKBYRANKID, std::int32_t{29}); });
            break;
        case M::ExamFinal:
            add("参加科考殿试", [] {
                const ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
                if (!QOVActivityProxy::IsActivityOpen(5122) || !exam || exam->checkActivityFinalFinished())
                    return;
                // A length other than 0 counts as a final already started and opens its screen
                // directly; with length 0 the start notification goes out instead. Both carry
                // EXAM_FINAL as their body.
                const bool started = exam->finalData.length != 0;
                Close();
                NotifyFacade(started ? N::IMPERAIL_EXAMINATION_OPEN : N::IMPERAIL_EXAMINATION_START_FINAL,
                             EXAM_CONSTANT::EXAM_FINAL);
            });
            add("查看排行", [] { NotifyFacade(N::OPEN_RANKBYRANKID, std::int32_t{30}); });
            break;
        case M::ShenYinMiJing:
            add("福地洞天", [] {
                const SystemParamPo* land = Param(94);
                MainDungeonProxy* dungeons = MainDungeonProxy::Current();
                // The dungeon id is set before GotoEnterActivity, so that it is in place when the
                // entry begins. A parameter that is not a number sets 0, while a missing row
                // leaves the earlier id as it is.
                if (land && dungeons) dungeons->SetDungeonID(NpcMenuText::Int(land->param).value_or(0));
                Close();
                NotifyFacade(N::UI_ACTIVITYHALLVIEW_CLOSE);
                if (QOVActivityProxy* activities = QOVActivityProxy::Current())
                    activities->GotoEnterActivity(5119);
            });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::Treasure:
            // This message names the NPC by the id of its table row, unlike HundredGhosts below,
            // which sends the world id of the character that was reached.
            add("带我走吧", [npc = row.id] {
                SendInt(ProtocolIn::CMD_VISIT_TREASURE_NPC, npc);
                Close();
            });
            add("我再想想", Close);
            break;
        case M::HundredGhosts:
            // The uid is 0 when the talk did not come from a character in the scene, as with one
            // made by CreateByFunctionId.
            add("进入挑战", [uid = NpcUid] {
                SendInt(ProtocolIn::CMD_VISIT_HUNDRED_GOUST_NPC, uid);
                Close();
            });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::PeachRobbery:
            add("报名", [level] {
                if (QOVActivityProxy::IsActivityOpen(5126)) {
                    // Level 50 itself is enough: 49 gets the tip, 50 sends the sign-up.
                    if (level < 50)
                        PopTips::ShowPopTips("参加此活动需要50级");
                    else
                        Send(ProtocolIn::CMD_TAOYUAN_SIGNUP);
                }
                Close();
            });
            add("进入活动", [] {
                const auto& joinTime = Neighbours().robberyJoinTime;
                if (const std::optional<std::int64_t> at = joinTime()) {
                    // The two added seconds let the entry begin just after the join second. With a
                    // join time of 1000, second 995 gives a wait of 7 and a tip; second 1001 still
                    // gives 1; from second 1002 on the wait is 0 or less and the request is sent.
                    const std::int64_t wait =
                        *at - static_cast<std::int64_t>(GameApp::serverSecond.load()) + 2;
                    if (wait < 1)
                        Send(ProtocolIn::CMD_TAOYUAN_JOIN_IN);
                    else
                        PopTips::ShowPopTips("活动将于 " + std::to_string(wait) + " 秒后可进入");
                }
                Close();
            });
            add("算了", Close);
            break;
        case M::ShiMen: {
            const GameSystemPo* school = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5101);
            const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
            // The button exists only when the level reaches that of activity 5101 and this is the
            // NPC of the player's own clan; otherwise the menu is empty. The level is compared
            // first, so the search through parameter 123 and its warning are skipped for players
            // below it.
            if (school && level >= school->openLv && IsOwnSchoolNpc(NpcId, clan)) {
                add("领取师门", [] {
                    if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->RequestShiMenTaskAcc();
                    Close();
                });
            }
            break;
        }
        case M::WuXianHuiLang:
            add("心魔试炼", TowerFloor(ProtocolIn::CMD_LIMITLESSTOWER_GATECOUNT));
            add("算了", Close);
            break;
        case M::WuXianUp:
        case M::WuXianDown:
            // Both notifications go out each time this menu is built, for either direction and
            // before any button is pressed.
            NotifyFacade(N::UI_TIMECOUNT_SHOW_OR_HIDE, false);
            NotifyFacade(N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, false);
            if (kind == static_cast<std::int32_t>(M::WuXianUp))
                add("返回上一层", TowerFloor(ProtocolIn::CMD_LIMITLESSTOWER_PRAVIAFLOOR));
            else
                add("前往下一层", TowerFloor(ProtocolIn::CMD_LIMITLESSTOWER_NEXTFLOOR));
            add("算了", Close);
            break;
        case M::ParkourStart:
            for (ParkourMenuEntry& entry : ParkourNpcMenus::StartMenu(RaceDialog()))
                add(std::move(entry.caption), std::move(entry.action));
            break;
        case M::ParkourEnd:
            for (ParkourMenuEntry& entry : ParkourNpcMenus::EndMenu(RaceDialog()))
                add(std::move(entry.caption), std::move(entry.action));
            break;
        case M::ParkourMove:
            // Adds no button: the call acts at once while the menu is built, and the returned list
            // stays empty.
            ParkourNpcMenus::CheckpointMenu();
            break;
        case M::ZhuRongZhenHuo:
            add("离火神兵", [] {
                // A task already held is reported before the activity is looked at. Both refusals
                // leave the dialog open; only the path that asks for the task closes it.
                if (HoldsTaskOfType(TaskType::ZhuRongZhenHuo)) {
                    PopTips::ShowPopTips("已接取该任务");
                    return;
                }
                if (!QOVActivityProxy::IsActivityOpen(5113)) return;
                if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->RequestAcceptZhuRongZh();
                Close();
            });
            break;
        case M::GuildDaily:
            add("帮会内政", [] {
                // Here self is the player's role, not the copy of the talk declared at the top of
                // the method; this lambda captures nothing.
                RoleInfoProxy* self = RoleInfoProxy::Current();
                QOVActivityProxy* activities = QOVActivityProxy::Current();
                const ActivityVO* affairs = activities ? activities->getActivityVO(5131) : nullptr;
                // The chain gives one outcome per click: no guild, no affairs left, task already
                // held, or the request. A missing activity entry, one the server has not opened
                // and a num other than 0 share the same tip. The dialog closes after each outcome.
                if (!self || self->roleBaseInfo().guildId < 1)
                    PopTips::ShowPopTips("您当前没有帮会");
                else if (!affairs || !affairs->openStateByServer || affairs->num != 0)
                    PopTips::ShowPopTips("本周已完成所有内政");
                else if (HoldsTaskOfType(TaskType::GuildDaily))
                    PopTips::ShowPopTips("你已领取帮会内政");
                else if (NewTaskProxy* tasks = NewTaskProxy::Current())
                    tasks->RequestGuildDailyTaskAcc();
                Close();
            });
            break;
        case M::JoinCampTeacher:
            add("加入阵营", [] {
                // The count is asked for before the panel is told to open, so the request does not
                // wait for the panel.
                Send(ProtocolIn::CMD_CAMP_GETCOUNT);
                NotifyFacade(N::UI_QOVACTIVITY_PANEL_CAMPCHANGE_OPEN);
                Close();
            });
            break;
        case M::ExploreStoneRoom:
            add(Text("前往修炼"), [] {
                Message::SceneMessage::RequestMapTeleport(215001, {}, {});
                Close();
            });
            break;
        case M::ExperienceEntrance:
            // The two tasks are checked independently, so the menu can hold either button, both or
            // none. The check runs at build time; a task taken afterwards shows only when the menu
            // is built again.
            if (HoldsTaskOfParam(178))
                add(Text("Activity_sst"), [] {
                    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_JIA_READY_UI);
                    Close();
                });
            if (HoldsTaskOfParam(180))
                add("神兵岛", [] {
                    NotifyFacade(N::UI_MAIN_DUNGEON_JIA_READY_UI);
                    Close();
                });
            break;
        case M::RandomStoneRoom:
            add(Text("离开这里"), [] {
                Message::SceneMessage::RequestMapTeleport(201011, {}, {});
                Close();
            });
            break;
        case M::LuckyDrawStoneRoom:
            add(Text("TovanDao_kqss"), [] {
                NotifyFacade(N::OPEN_TOVAND_PRACTICE);
                Close();
            });
            break;
        case M::LeftWordStoneRoom:
            add(Text("TovanDao_lyb"), [] {});
            break;
        case M::TakeStudentGetTeacher:
            // Asked for during the build, ahead of the validation that either button starts.
            Neighbours().requestMentorMemberInfo();
            // Makes both buttons in one loop, false for taking a student and true for graduating
            // one; each lambda keeps its own copy of the flag.
            for (const bool graduate : {false, true})
                add(graduate ? "带徒弟出师" : "带徒弟拜师", [graduate] {
                    Neighbours().mentorTeamValidate(graduate);
                    Close();
                });
            break;
        case M::Marry:
            add("我要结婚", [] {
                NotifyFacade(N::MARRY_CONFIRM_VIEW_SHOW);
                Close();
            });
            add("婚礼列表", [] {
                NotifyFacade(N::MARRY_WEDDING_VIEW_SHOW);
                Close();
            });
            add("我再想想", Close);
            break;
        case M::MarryDivorce:
            add("我要协议离婚", [] {
                Close();
                // The body tells the two divorces apart: 1 is by agreement, 2 is forced.
                NotifyFacade(N::MARRY_DIVORCE, std::int32_t{1});
            });
            add("我要强制离婚", [] {
                Close();
                NotifyFacade(N::MARRY_DIVORCE, std::int32_t{2});
            });
            add("我再想想", Close);
            break;
        case M::MarryHongNiang:
            add("开启巡游", [] {
                Close();
                // The request hangs on the confirm callback, so the click alone spends nothing.
                // The price stands only in the text; the request passes no amount, so a changed
                // price has to be changed here as well.
                MessageBox::Show(
                    "开启巡游", "确认花费1980元宝开启巡游活动吗？",
                    [] { Neighbours().requestDemonstrationApply(); }, MessageBoxStyleType::OK_CANCLE, {}, {},
                    0, "", "", CanvasLayerOption::Overlay, false);
            });
            add("查询巡游", [] {
                Close();
                Neighbours().requestDemonstrationQuery();
            });
            add("开启夫妻任务", [] {
                Close();
                Neighbours().openMarryTask();
            });
            add("我再想想", Close);
            break;
        case M::GangWars:
            add(Text("GuildBattle_jrzbq"), [] {
                const QOVActivityProxy* activities = QOVActivityProxy::Current();
                // gangWarsWaitEnter must stay last in the condition: it sends the request as it
                // answers, and the checks before it keep it from running outside the opening
                // times. When both flags are set, the final is entered. Its false answer ends in
                // the same tip as a closed war.
                if (!activities || !(activities->isOpenGangWarsFinal || activities->isOpenGangWarsPre) ||
                    !Neighbours().gangWarsWaitEnter(activities->isOpenGangWarsFinal)) {
                    PopTips::ShowPopTips("不在活动开放时间");
                    return;
                }
                NotifyFacade(N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE, false);
                Close();
            });
            break;
        case M::Sworn:
            // This and the group search go out while the menu is built, before any of the sworn
            // buttons can be pressed.
            NotifyFacade(N::CMD_FRIENDLY_SEARCH);
            Neighbours().requestSwornGroupSearch();
            add("我要结拜", SwornAction(Neighbours().formSworn));
            add("善结新义", SwornAction(Neighbours().addSwornMember));
            add("管理结拜", SwornAction(Neighbours().manageSworn));
            add("我还是再想想", Close);
            break;
        case M::GangSevenDays:
            add(Text("GangSevenDays_jrqct"), [self] {
                if (!self.IsFitTeamEnterCondition()) return;
                const GameSystemPo* raid = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5114);
                // Ends the click without a tip and with the dialog open. The test for
                // MainDungeonProxy matters for the next line, since TeamReachesLevel passes any
                // team when that proxy is missing.
                if (!raid || !MainDungeonProxy::Current() || !RoleInfoProxy::Current()) return;
                if (!TeamReachesLevel(raid->openLv)) return;
                Neighbours().guildEnterSevenDaysCopy();
                Close();
            });
            // This button leaves the dialog open, so the player can still enter the raid or gather
            // a team after looking at the ranking.
            add(Text("GangSevenDays_ckpm"), [] { NotifyFacade(N::GANG_SEVEN_DAYS_OPEN_UI); });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::Hundred:
            add("百器神诀", [level] {
                const GameSystemPo* hundred = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5135);
                // A missing row makes the required level 0, so nobody is refused for it.
                const std::int32_t openLv = hundred ? hundred->openLv : 0;
                if (level < openLv) {
                    PopTips::ShowPopTips("参加活动需要达到" + std::to_string(openLv) + "级");
                    return;
                }
                Neighbours().requestBaiqiMapEnter();
                Close();
            });
            break;
        case M::FlowerMan:
            add("百花争艳", [] {
                if (!QOVActivityProxy::IsActivityOpen(5116)) return;
                NotifyFacade(N::OPEN_GANGFLOWERPANEL);
                Close();
            });
            break;
        case M::GangRobber:
            // The row's dungeon id and the world id are copied, so the action needs neither the
            // row nor this object on the click.
            add("我要讨伐", [self, gate = row.fuBenID, uid = NpcUid] {
                if (!self.IsFitTeamEnterCondition()) return;
                // Closes before the dungeon row is looked up, so a missing row ends with the
                // dialog closed, a warning in the log and nothing sent.
                Close();
                const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(gate);
                if (!dungeon) {
                    host::Log::Warning("NPC menu action 43a: dungeon " + std::to_string(gate) +
                                       " has no row");
                    return;
                }
                if (MainDungeonProxy* dungeons = MainDungeonProxy::Current())
                    dungeons->SetDungeonID(dungeon->id);
                ByteArray message(ProtocolIn::CMD_GUILDROBBER_OPENNPC);
                // The payload order is fixed: the dungeon id first, then the world id of the NPC.
                message.WriteInt(dungeon->id);
                message.WriteInt(uid);
                Send(std::move(message));
            });
            break;
        case M::DragonScene:
            add(Text("Dragon_jrtz"), [self, gate = row.fuBenID] {
                // The gate is compared only after the team check has passed, so one refusal shows
                // one tip; either refusal keeps the dialog open. The gate comes from the NPC's
                // row, and DragonNextScene below applies the same pair of checks.
                if (!self.IsFitTeamEnterCondition() || !IsTeamDragonGate(gate)) return;
                NotifyFacade(N::DRAGON_SEND_NPC_CMD);
                Close();
            });
            add(Text("Dragon_lkmj"), LeaveDragonGate);
            break;
        case M::DragonNextScene:
            add(Text("Dragon_qwxymj"), [self, gate = row.fuBenID] {
                if (!self.IsFitTeamEnterCondition() || !IsTeamDragonGate(gate)) return;
                if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonChallenge();
                Close();
            });
            add(Text("Dragon_lkmj"), LeaveDragonGate);
            break;
        case M::Dragon:
            add(Text("Dragon_dkmj"), DragonGateEntry);
            break;
        case M::GuildQuit:
            add(Text("Gang_tcbh"), [] {
                NotifyFacade(N::GANG_VIEW_ON_CLICK_QUIT);
                Close();
            });
            break;
        case M::FactionBonFire:
            add("我知道了", Close);
            break;
        case M::LevelRush:
            add("前往挑战", [] {
                // Looked up on the click, so a task accepted after the menu was built counts, and
                // one given up since then does not.
                const NewTaskPo* row = HeldRushTask();
                if (!row) {
                    PopTips::ShowPopTips("领取了等级突破任务才能开启心魔试炼");
                    return;
                }
                NotifyFacade(N::LEVELRUSH_DUNGEON, *row);
                Close();
            });
            add("便捷组队", [self] {
                // The shared quickTeam action is not used here because the team search has to be
                // refused while no rush task is held.
                if (!HeldRushTask()) {
                    PopTips::ShowPopTips("领取了等级突破任务才能快捷组队");
                    return;
                }
                self.QuickTeamAction();
                Close();
            });
            add("我要变强", [] {
                NotifyFacade(N::GROWSTRONGER_OPEN, std::int32_t{0});
                Close();
            });
            break;
        case M::OutSidePVP: {
            const SystemParamPo* maps = Param(402);
            // Parameter 402 lists map ids separated by bars. A missing row is read as an empty
            // text, which leaves the exit button alone in the menu.
            for (const std::string& piece : StringUtil::Split(maps ? maps->param : std::string(), '|')) {
                const std::optional<std::int32_t> id = NpcMenuText::Int(piece);
                const ScenePo* scene =
                    id ? StaticDataManager::Instance().GetStaticData<ScenePo>(*id) : nullptr;
                if (!scene) {
                    // Empty pieces, as a trailing bar may leave, are passed over silently; only a
                    // written id without a scene row is worth a warning.
                    if (!piece.empty())
                        host::Log::Warning("NPC menu of kind 50: map \"" + piece +
                                           "\" of parameter 402 has no row");
                    continue;
                }
                // Maps above the player's level are left out, not shown as locked: at level 30 a
                // map with mapLv 30 is offered and one with 31 is not.
                if (level < scene->mapLv) continue;
                // The caption joins name and level, such as "X(30级)". The action keeps only the
                // map id and does not close the dialog.
                add(NpcMenuText::Format("{0}({1}级)", {scene->name, std::to_string(scene->mapLv)}),
                    [map = scene->id] { SendInt(ProtocolIn::CMD_CAMP_MAP_ENTER, map); });
            }
            add("退出", Close);
            break;
        }
        case M::CashCarrier: {
            const QOVActivityProxy* activities = QOVActivityProxy::Current();
            // Both conditions are read at build time, the opening hours first; if either fails,
            // the menu has no button.
            if (activities && activities->activityInOpenTime(5144) && Neighbours().isCashCarrierPresident())
                add("帮会运镖", [] {
                    // Nothing is asked for while no scene is current, and the dialog stays open
                    // either way.
                    if (SceneController::curScenePo) Neighbours().requestInitCashCarrier();
                });
            break;
        }
        case M::GangMap:
            if (Neighbours().haveGuild())
                add("我要离开", [] {
                    NotifyFacade(N::FACTION_BONFIRE_START);
                    Close();
                });
            break;
        case M::zhenJiangCompete:
            add("镇江擂台", [] {
                Neighbours().openCompeteTip();
                Close();
            });
            break;
        case M::RumorHost:
            if (SystemOpenProxy::GetSystemOpenState(5312))
                add("打听传闻", [] {
                    NotifyFacade(N::OPEN_RUMORTALKPANEL);
                    Close();
                });
            break;
        case M::RumorType: {
            const RumorProxy* rumors = RumorProxy::Current();
            const std::shared_ptr<RumorV2Svo> hearsay = rumors ? rumors->GetRumorV2ByNpcId(NpcId) : nullptr;
            // No proxy, no rumor for this NPC or a rumor without its row leaves the menu empty;
            // the captions below are read from that row.
            if (!hearsay || !hearsay->Po) break;
            // The actions keep the id and not the shared rumor object; the proxy is fetched again
            // on the click.
            const std::int32_t id = hearsay->Id;
            // Makes an action for one choice: the outer call runs now with 1 or 2, and the lambda
            // it returns runs on the click. The numbers must stay paired with choiceText1 and
            // choiceText2, because only the number is sent.
            const auto choose = [id](std::int32_t type) {
                return [id, type] {
                    if (RumorProxy* model = RumorProxy::Current()) model->RequestHearsayChoose(id, type);
                    Close();
                };
            };
            add(hearsay->Po->choiceText1, choose(1));
            add(hearsay->Po->choiceText2, choose(2));
            break;
        }
        // A kind without a case is not treated as an error; the empty list simply gives a dialog
        // without buttons.
        default:
            break;
    }
    return list;
}
