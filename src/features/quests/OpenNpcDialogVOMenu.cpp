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
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/quests/npc/NpcDialogMediator.h"
#include "features/quests/npc/NpcDialogPanel.h"
#include "features/quests/npc/NpcMenuText.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "world/messages/SceneMessage.h"

using N = NotificationConstant;
using M = OpenNpcDialogMenu;
using Action = OpenNpcDialogVO::ClickAction;

namespace {

void Send(ByteArray message) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(message);
}
void Send(int id) { Send(ByteArray(id)); }
void SendInt(int id, std::int32_t value) {
    ByteArray message(id);
    message.WriteInt(value);
    Send(std::move(message));
}

void Close() { OpenNpcDialogVO::CloseNpcDialog(); }

// The guild planting activity is open for the player: its level, then its open time; each refusal
// tips why.
bool GuildPlantingOpen() {
    constexpr std::int32_t kGuildPlanting = 5116;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    if (!activities) return false;
    if (!activities->activityInLv(kGuildPlanting)) {
        PopTips::ShowPopTips("角色等级不足");
        return false;
    }
    if (activities->activityInOpenTime(kGuildPlanting)) return true;
    const GameSystemPo* row = StaticDataManager::Instance().GetStaticData<GameSystemPo>(kGuildPlanting);
    std::string times = row ? row->openTime : std::string();
    for (char& c : times) c = c == '|' ? ':' : c == ',' ? '-' : c;
    PopTips::ShowPopTips("活动时间：" + (row ? KitLite::getOpenTime(row->weekDay) : std::string()) + times);
    return false;
}

// A button whose feature is not part of this client yet: the click only closes the dialog.
std::function<void()> Unbuilt(std::string action, std::string missing) {
    return [action = std::move(action), missing = std::move(missing)] {
        host::Log::Warning("NPC menu action " + action + ": " + missing + " is not built; the dialog closes");
        Close();
    };
}

std::string Text(const char* key) { return LocalizationText::GetText(key); }

// The race NPCs close the dialog or write their texts into it.
ParkourDialog RaceDialog() {
    return {&Close, [](const std::string& text) {
                host::Facade* facade = host::Facade::Current();
                auto* dialog =
                    facade ? facade->RetrieveMediator<NpcDialogMediator>(NpcDialogMediator::NAME) : nullptr;
                NpcDialogPanel* panel = dialog ? dialog->View() : nullptr;
                if (panel && panel->m_TxtInfo) panel->m_TxtInfo->text = text;
            }};
}

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

bool InTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam();
}

// The endless corridor's floors: in a team a tip, otherwise the request; closes in both cases.
std::function<void()> TowerFloor(int request) {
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
    const DragonProxy* dragon = DragonProxy::Current();
    const std::int32_t gate = dragon ? dragon->curRaidId : 0;
    if (gate == npcGate) return true;
    const DungeonPo* row = StaticDataManager::Instance().GetStaticData<DungeonPo>(gate);
    if (!row) return true;
    PopTips::ShowPopTips(NpcMenuText::Format(Text("Dragon_dqdwjdw"), {row->name}));
    return false;
}

void LeaveDragonGate() {
    if (DragonProxy* dragon = DragonProxy::Current()) dragon->RequestDragonLeaveScene();
    Close();
}

// The gold copy opens while the activity hall reports activity 5120 open, for a team whose every
// member reaches the level of the gold copy's dungeon.
bool GoldCopyEntryAllowed() {
    constexpr std::int32_t kGoldCopyActivity = 5120;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    const ActivityVO* activity = activities ? activities->getActivityVO(kGoldCopyActivity) : nullptr;
    if (!activity || !activity->openStateByServer) return false;
    const DungeonPo* dungeon = StaticDataManager::Instance().GetStaticData<DungeonPo>(GoldCopyProxy::DungeonId());
    const std::int32_t needLv = dungeon ? dungeon->needLv : 0;
    const TeamProxy* team = TeamProxy::Current();
    if (team && team->HasMyTeam())
        for (const TeamSVO::Member& member : team->GetMyTeam()->Members)
            if (member && member->Lv < needLv) {
                PopTips::ShowPopTips(NpcMenuText::Format(Text("Activity_dwzyrdjbz"), {std::to_string(needLv)}));
                return false;
            }
    return true;
}

void DragonGateEntry() {
    const int month = GameApp::getMonth();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    constexpr const char* kKey = "DragonPlayerTime";
    if (role) {
        const std::string name = role->roleBaseInfo().name();
        bool rewrite = true;
        if (host::Prefs::HasKey(kKey)) {
            const std::string stored = host::Prefs::GetString(kKey);
            const std::vector<std::string> parts = NpcMenuText::Split(stored, '|');
            if (stored.empty() || parts.size() != 2) {
                rewrite = false;
            } else if (NpcMenuText::Int(parts[0]) == month && parts[1] == name) {
                NotifyFacade(N::DRAGON_OPEN_INFO_UI);
                Close();
                return;
            }
        }
        if (rewrite) {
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
    const std::vector<std::string> ids = NpcMenuText::Split(schools->param, '|');
    if (clan < 1 || static_cast<std::size_t>(clan) > ids.size()) {
        host::Log::Warning("NPC menu: clan " + std::to_string(clan) + " has no school NPC in parameter 123");
        return false;
    }
    return NpcMenuText::Int(ids[static_cast<std::size_t>(clan - 1)]) == npcId;
}

}  // namespace

std::vector<Action> OpenNpcDialogVO::GetClickActions() const {
    DebugUtil::log("NPC MENU FUNCTION:" + NpcPO().function);
    const std::int32_t kind = Kind();
    const NewMonsterPo& row = NpcPO();
    const OpenNpcDialogVO self(NpcId, NpcUid);
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int32_t level = role ? role->roleBaseInfo().level : 0;
    std::vector<Action> list;
    const auto add = [&list](std::string caption, std::function<void()> action) {
        list.push_back({std::move(caption), std::move(action)});
    };
    const auto quickTeam = [self] {
        self.QuickTeamAction();
        Close();
    };
    const auto unbuiltMenu = [&](const char* missing) {
        host::Log::Warning("NPC menu of kind " + std::to_string(kind) + ": " + missing +
                           " is not built; no menu");
    };
    switch (static_cast<M>(kind)) {
        case M::Tower:
            add(Text("Activity_jrjybt"), [self] {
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
            SendInt(ProtocolIn::CMD_POINT_QUERY, 5103);
            add(Text("Activity_mzbk"), [] {
                NotifyFacade(N::UI_ACTIVITYHALLVIEW_CLOSE);
                Close();
                NotifyFacade(N::UI_DREAMLAND_OPEN);
            });
            break;
        case M::ChallengeSchool:
            add("师门挑战", [] {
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
            add("参加科考会试", Unbuilt("5a", "the activity model"));
            add("查看排行", [] { NotifyFacade(N::OPEN_RANKBYRANKID, std::int32_t{29}); });
            break;
        case M::ExamFinal:
            add("参加科考殿试", Unbuilt("6a", "the activity model"));
            add("查看排行", [] { NotifyFacade(N::OPEN_RANKBYRANKID, std::int32_t{30}); });
            break;
        case M::ShenYinMiJing:
            add("福地洞天", Unbuilt("9a", "the activity model"));
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::Treasure:
            add("带我走吧", [npc = row.id] {
                SendInt(ProtocolIn::CMD_VISIT_TREASURE_NPC, npc);
                Close();
            });
            add("我再想想", Close);
            break;
        case M::HundredGhosts:
            add("进入挑战", [uid = NpcUid] {
                SendInt(ProtocolIn::CMD_VISIT_HUNDRED_GOUST_NPC, uid);
                Close();
            });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::PeachRobbery:
            add("报名", Unbuilt("12a", "the activity model"));
            add("进入活动", Unbuilt("12b", "the activity battle model"));
            add("算了", Close);
            break;
        case M::ShiMen: {
            const GameSystemPo* school = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5101);
            const std::int32_t clan = role ? role->roleBaseInfo().clan : 0;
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
            ParkourNpcMenus::CheckpointMenu();
            break;
        case M::ZhuRongZhenHuo:
            add("离火神兵", Unbuilt("20a", "the activity model"));
            break;
        case M::GuildDaily:
            add("帮会内政", Unbuilt("21a", "the activity model"));
            break;
        case M::JoinCampTeacher:
            add("加入阵营", [] {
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
            // Both buttons follow held tasks, which the task model keeps.
            unbuiltMenu("the task model");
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
            host::Log::Warning("NPC menu of kind 31: the mentorship model is not built; no details asked");
            add("带徒弟拜师", Unbuilt("31a", "the mentorship model"));
            add("带徒弟出师", Unbuilt("31b", "the mentorship model"));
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
                NotifyFacade(N::MARRY_DIVORCE, std::int32_t{1});
            });
            add("我要强制离婚", [] {
                Close();
                NotifyFacade(N::MARRY_DIVORCE, std::int32_t{2});
            });
            add("我再想想", Close);
            break;
        case M::MarryHongNiang:
            add("开启巡游", Unbuilt("35a", "the wedding model"));
            add("查询巡游", Unbuilt("35b", "the wedding model"));
            add("开启夫妻任务", Unbuilt("35c", "the marriage model"));
            add("我再想想", Close);
            break;
        case M::GangWars:
            add(Text("GuildBattle_jrzbq"), [] { PopTips::ShowPopTips("不在活动开放时间"); });
            break;
        case M::Sworn:
            NotifyFacade(N::CMD_FRIENDLY_SEARCH);
            host::Log::Warning("NPC menu of kind 37: the sworn model is not built; no group search");
            add("我要结拜", Unbuilt("37a", "the sworn model"));
            add("善结新义", Unbuilt("37b", "the sworn model"));
            add("管理结拜", Unbuilt("37c", "the sworn model"));
            add("我还是再想想", Close);
            break;
        case M::GangSevenDays:
            add(Text("GangSevenDays_jrqct"), [self] {
                if (!self.IsFitTeamEnterCondition()) return;
                host::Log::Warning("NPC menu action 38a: the guild model is not built; nothing is entered");
            });
            add(Text("GangSevenDays_ckpm"), [] { NotifyFacade(N::GANG_SEVEN_DAYS_OPEN_UI); });
            add(Text("Activity_bjzd"), quickTeam);
            break;
        case M::Hundred:
            add("百器神诀", [level] {
                const GameSystemPo* hundred = StaticDataManager::Instance().GetStaticData<GameSystemPo>(5135);
                const std::int32_t openLv = hundred ? hundred->openLv : 0;
                if (level < openLv) {
                    PopTips::ShowPopTips("参加活动需要达到" + std::to_string(openLv) + "级");
                    return;
                }
                Unbuilt("39a", "the hundred-weapons model")();
            });
            break;
        case M::FlowerMan:
            add("百花争艳", [] {
                if (!GuildPlantingOpen()) return;
                NotifyFacade(N::OPEN_GANGFLOWERPANEL);
                Close();
            });
            break;
        case M::GangRobber:
            add("我要讨伐", [self] {
                if (!self.IsFitTeamEnterCondition()) return;
                Unbuilt("43a", "the dungeon model")();
            });
            break;
        case M::DragonScene:
            add(Text("Dragon_jrtz"), [self, gate = row.fuBenID] {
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
                NewTaskProxy* tasks = NewTaskProxy::Current();
                const std::vector<IQuestTask*> rush =
                    tasks ? tasks->GetITriggerTasksByTaskType(TaskType::RushTask)
                          : std::vector<IQuestTask*>{};
                const NewTaskPo* row = rush.empty() ? nullptr : rush.front()->GetNewTaskPo();
                if (!row) {
                    PopTips::ShowPopTips("领取了等级突破任务才能开启心魔试炼");
                    return;
                }
                NotifyFacade(N::LEVELRUSH_DUNGEON, *row);
                Close();
            });
            add("便捷组队", Unbuilt("49b", "the task model"));
            add("我要变强", [] {
                NotifyFacade(N::GROWSTRONGER_OPEN, std::int32_t{0});
                Close();
            });
            break;
        case M::OutSidePVP: {
            const SystemParamPo* maps = Param(402);
            for (const std::string& piece : NpcMenuText::Split(maps ? maps->param : std::string(), '|')) {
                const std::optional<std::int32_t> id = NpcMenuText::Int(piece);
                const ScenePo* scene =
                    id ? StaticDataManager::Instance().GetStaticData<ScenePo>(*id) : nullptr;
                if (!scene) {
                    if (!piece.empty())
                        host::Log::Warning("NPC menu of kind 50: map \"" + piece +
                                           "\" of parameter 402 has no row");
                    continue;
                }
                if (level < scene->mapLv) continue;
                add(NpcMenuText::Format("{0}({1}级)", {scene->name, std::to_string(scene->mapLv)}),
                    [map = scene->id] { SendInt(ProtocolIn::CMD_CAMP_MAP_ENTER, map); });
            }
            add("退出", Close);
            break;
        }
        case M::CashCarrier:
            unbuiltMenu("the activity model");
            break;
        case M::GangMap:
            unbuiltMenu("the guild model");
            break;
        case M::zhenJiangCompete:
            add("镇江擂台", Unbuilt("53a", "the competition model"));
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
            if (!hearsay || !hearsay->Po) break;
            const std::int32_t id = hearsay->Id;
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
        default:
            break;
    }
    return list;
}
