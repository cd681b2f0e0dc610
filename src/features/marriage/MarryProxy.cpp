/*
 * Holds the player's marriage state on the client and moves it between the server and the screens.
 * The Receive methods store what arrives, then raise a facade notification without data, so
 * listeners read the members back from this proxy; storing has to come first. Requests go straight
 * to the network, except the couple task, which must pass a chain of checks. Those checks and the
 * divorce and task answers share Partner and CoupleWith, which turn the current team into a couple
 * record. Distance messages create and remove the line drawn between the two characters.
 */
#include "features/marriage/MarryProxy.h"

#include <glm/vec3.hpp>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/NewMonsterPo.h"
#include "features/marriage/MarryLine.h"
#include "features/marriage/MarryMessage.h"
#include "features/marriage/MarryParams.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Template.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Wraps a single value in a record and sends it under the given command; the requests with one
// argument go through here.
void SendInt(std::int32_t command, std::int32_t value) {
    NetMgr::Instance().SendRequest(wire::Outgoing(command, Message::MarryIntRecord{value}));
}

}  // namespace

MarryProxy::MarryProxy() : host::Proxy(NAME) {
    // Paired with the unregistering in the destructor, so the manager does not keep a pointer to a
    // destroyed model.
    DataModelManager::RegisterDataModel(this);
    // The couple line's screen resource carries the line as a component of this name.
    host::Template::RegisterComponent(MarryLine::kType, [](host::GameObject& object, const nlohmann::json&) {
        object.AddComponent<MarryLine>();
    });
}

MarryProxy::~MarryProxy() { DataModelManager::UnregisterDataModel(this); }

MarryProxy* MarryProxy::Current() { return host::Registered<MarryProxy>(); }

RoleInfoProxy* MarryProxy::Role() {
    // The pointer is looked up on first use and kept. While the lookup gives null it is tried
    // again on the next call, and Reset drops it, so callers must still test the result.
    if (!m_rip) m_rip = RoleInfoProxy::Current();
    return m_rip;
}

TeamProxy* MarryProxy::Team() {
    if (!m_tp) m_tp = TeamProxy::Current();
    return m_tp;
}

void MarryProxy::SendMarryDivorce(std::int32_t type) { SendInt(ProtocolIn::CMD_MARRY_APPLY_DIVORCE, type); }

void MarryProxy::SendDivorceAgree(std::int32_t isAgree) {
    SendInt(ProtocolIn::CMD_MARRY_AGREE_DIVORCE, isAgree);
}

void MarryProxy::GetJinhunGift(std::int32_t type) { SendInt(ProtocolIn::CMD_MARRY_REWARD_GET, type); }

void MarryProxy::FuQiChuanSong() { NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_TEL)); }

void MarryProxy::SendToOpenMarryTask() {
    // The check has effects of its own: it shows the tip for a refusal and fills m_mmv on success.
    if (!CheckIfCanGetTask()) return;
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_TASK_ACC));
}

void MarryProxy::SendToSureOpenTask(std::int32_t agree) { SendInt(ProtocolIn::CMD_MARRY_TASK_AFFIRN, agree); }

// Goes from parameter text to npc id, then to the monster row, which supplies the scene to walk
// to. Each missing link is logged and ends the search before any path-finding starts.
void MarryProxy::FindNpc(std::int32_t paramId) {
    const std::optional<std::string> text = MarryParams::Text(paramId);
    const std::optional<std::int32_t> npc = text ? MarryParams::Int(*text) : std::nullopt;
    if (!npc) {
        DebugUtil::log("system parameter " + std::to_string(paramId) + " names no npc", DebugUtil::ERROR);
        return;
    }
    const NewMonsterPo* row = StaticDataManager::Instance().GetStaticData<NewMonsterPo>(*npc);
    if (!row) {
        DebugUtil::log("npc " + std::to_string(*npc) + " has no monster row", DebugUtil::ERROR);
        return;
    }
    SceneController::autoFindRoad(2, row->sceneId, *npc, glm::vec3(0), 0, 0, {}, "", false, 0, 0);
}

void MarryProxy::FindNpcYueLao() { FindNpc(MarryParams::kMatchmakerNpc); }

// Leads to the same NPC as FindNpcYueLao, since both read parameter 221.
void MarryProxy::FindNpcPoJing() { FindNpc(MarryParams::kMatchmakerNpc); }

void MarryProxy::SendToFindHongNiang() { FindNpc(MarryParams::kCoupleTaskNpc); }

// The null test must stay first, because callers rely on a true answer to use m_pmv without
// testing it. A married record at Step 1 still answers false; Step 2 answers true.
bool MarryProxy::CheckIfMarry() const { return m_pmv && m_pmv->IsMarried && m_pmv->Step > 1; }

bool MarryProxy::CheckIsLover(std::int64_t roleId) const {
    return CheckIfMarry() && roleId == m_pmv->LoverRoleId;
}

std::shared_ptr<TeamMemberSVO> MarryProxy::Partner() {
    TeamProxy* team = Team();
    RoleInfoProxy* role = Role();
    if (!team || !team->HasMyTeam() || !role) return nullptr;
    const std::vector<TeamSVO::Member>& members = team->GetMyTeam()->Members;
    const std::int64_t self = role->roleBaseInfo().roleid;
    std::shared_ptr<TeamMemberSVO> partner;
    // Only the first two slots are looked at, so a larger team is not refused here; callers that
    // need exactly two members check the size themselves. If the player is in slot 1, the partner
    // is slot 0.
    if (members.size() >= 2 && members[0] && members[1]) {
        if (members[0]->RoleID == self)
            partner = members[1];
        else if (members[1]->RoleID == self)
            partner = members[0];
    }
    if (!partner || partner->RoleID == 0) {
        DebugUtil::log("wrong role id !!!!", DebugUtil::WARNING);
        return nullptr;
    }
    return partner;
}

// The slots go by who is local, not by gender, which travels in the Sex fields. Without a role
// proxy the Husband slots keep their defaults, such as an id of -1.
std::shared_ptr<MarryListVO> MarryProxy::CoupleWith(const TeamMemberSVO& partner) {
    auto couple = std::make_shared<MarryListVO>();
    if (RoleInfoProxy* role = Role()) {
        const RoleBaseInfoVO& self = role->roleBaseInfo();
        couple->HusbandId = self.roleid;
        couple->HusbandName = self.name();
        couple->HusbandClan = self.clan;
        couple->HusbandLv = self.level;
        couple->HusbandSex = self.gender;
    }
    couple->WifeId = partner.RoleID;
    couple->WifeName = partner.Name;
    couple->WifeClan = partner.Clan;
    couple->WifeLv = partner.Lv;
    couple->WifeSex = partner.Gender;
    return couple;
}

// The order matters: the team must be known to exist before GetMyTeam is used, and the marriage
// check guarantees m_pmv for the lover comparison further down.
bool MarryProxy::CheckIfCanGetTask() {
    if (!CheckIfMarry()) {
        PopTips::ShowPopTips("当前未婚状态不可开启任务！");
        return false;
    }
    TeamProxy* team = Team();
    if (!team || !team->HasMyTeam()) {
        PopTips::ShowPopTips("请先与婚配目标组队！");
        return false;
    }
    if (!team->GetMyTeam()->IsCaptainOfTeam()) {
        PopTips::ShowPopTips("需要队长点击申请！");
        return false;
    }
    if (team->GetMyTeam()->Members.size() != 2) {
        PopTips::ShowPopTips("只可结婚双方两人开启任务！");
        return false;
    }
    const std::shared_ptr<TeamMemberSVO> partner = Partner();
    // Partner gives at most a log line, so this refusal shows no tip.
    if (!partner) return false;
    if (partner->RoleID != m_pmv->LoverRoleId) {
        PopTips::ShowPopTips("需要与婚配对象一起组队！");
        return false;
    }
    // Reached only when all checks pass; a refusal leaves the earlier m_mmv in place.
    m_mmv = CoupleWith(*partner);
    return true;
}

void MarryProxy::ReceivePersonalMarry(const PersonalMarryVO& record) {
    // A new object is made instead of overwriting the old one, so anyone still holding the former
    // pointer keeps an unchanged record.
    m_pmv = std::make_shared<PersonalMarryVO>(record);
    NotifyFacade(N::MARRY_REFRESH_MARRY_TIME);
}

// A sucess of 1 means accepted and 2 means conditions not met; type 2 is the forced divorce and
// type 1 the agreed one. Only the forced one ends the marriage here at once. The agreed one merely
// opens the window, and the record changes later through ClearMarried.
void MarryProxy::ReceiveDivorceResult(std::int32_t sucess, std::int32_t type) {
    if (sucess == 1) {
        if (type == 2) {
            if (m_pmv) m_pmv->IsMarried = false;
            PopTips::ShowPopTips("强制离婚成功！");
        } else if (type == 1) {
            // Unmarried, the window opens without a couple: it has no heads and only logs answers.
            if (m_pmv && m_pmv->IsMarried) {
                const std::shared_ptr<TeamMemberSVO> partner = Partner();
                // Returning here also skips the notification, so the window stays closed unless
                // the spouse is the teammate.
                if (!partner) return;
                if (partner->RoleID != m_pmv->LoverRoleId) {
                    PopTips::ShowPopTips("需要与离婚的对象一起组队！");
                    return;
                }
                m_mlv = CoupleWith(*partner);
            }
            NotifyFacade(N::MARRY_DIVORCE_VIEW_SHOW);
        } else {
            DebugUtil::log("wrong type of divorce type !!!!", DebugUtil::WARNING);
        }
    } else if (sucess == 2) {
        if (type == 2)
            PopTips::ShowPopTips("强制离婚条件不足！");
        else if (type == 1)
            PopTips::ShowPopTips("协议离婚条件不足！");
        else
            DebugUtil::log("wrong type of divorce type !!!!", DebugUtil::WARNING);
    } else {
        DebugUtil::log("wrong type of sucess !!!!", DebugUtil::WARNING);
    }
}

void MarryProxy::ReceiveDivorceAgree(std::int64_t roleId, std::int32_t isAgree) {
    // One object is reused for all answers until Reset, so a holder of the pointer sees it change
    // with the next answer.
    if (!m_av) m_av = std::make_shared<AgreeVO>();
    m_av->RoleId = roleId;
    m_av->IsAgree = isAgree;
    NotifyFacade(N::MARRY_DIVORCE_AGREE_RECEIVE);
}

void MarryProxy::ReceiveTaskStep(std::int32_t step) { m_taskStep = step; }

void MarryProxy::ReceiveOpenMarryTask() {
    const std::shared_ptr<TeamMemberSVO> partner = Partner();
    if (!partner) return;
    // Tests IsMarried alone, without the Step condition of CheckIfMarry. An unmarried player with
    // a teammate still gets the window, and m_mmv is left as it was.
    if (m_pmv && m_pmv->IsMarried) {
        if (partner->RoleID != m_pmv->LoverRoleId) {
            PopTips::ShowPopTips("需要与婚配对象一起组队！");
            return;
        }
        m_mmv = CoupleWith(*partner);
    }
    NotifyFacade(N::MARRY_OPEN_MARRYTASK_SURE_VIEW);
}

void MarryProxy::ReceiveTaskFinish(const std::string& name, std::int32_t round) {
    RoleInfoProxy* role = Role();
    // The player's own completion is dropped, because the tips below speak of the other side. The
    // match is by name, as the message brings no id.
    if (role && name == role->roleBaseInfo().name()) return;
    if (round == 0)
        PopTips::ShowPopTips("对方已完成了一环任务!");
    else if (round == 1)
        PopTips::ShowPopTips("对方已完成约定全部任务!");
    else
        PopTips::ShowPopTips("");
}

void MarryProxy::ReceiveDistance(std::int32_t distance, std::int64_t id1, std::int64_t id2) {
    // A bound of 0 stands for not read yet, so the parameter is parsed on the first message and
    // kept. If that fails, both stay 0, the next message tries again, and a positive distance
    // meanwhile counts as too far.
    if (MinDistance == 0 || MaxDistance == 0) {
        const std::optional<std::string> text = MarryParams::Text(MarryParams::kLineBand);
        const auto band = text ? MarryParams::LineBand(*text) : std::nullopt;
        if (band) {
            MinDistance = band->first;
            MaxDistance = band->second;
        } else {
            DebugUtil::log("system parameter 343 holds no distance band", DebugUtil::ERROR);
        }
    }
    // Both bounds belong to the warning zone. With a band of 10 to 20, a distance of 9 keeps the
    // line silently, 10 to 20 keeps it with a tip, and 21 drops it.
    if (distance > MaxDistance) {
        m_doLine = false;
    } else if (distance < MinDistance) {
        m_doLine = true;
    } else {
        m_doLine = true;
        PopTips::ShowPopTips("夫妻距离过远，连线就要断了！");
    }
    if (m_doLine && !m_marryLine) {
        SceneController* scene = SceneController::instance();
        Character* from = scene ? scene->getCharacterByRoleId(id1) : nullptr;
        Character* to = scene ? scene->getCharacterByRoleId(id2) : nullptr;
        // Nothing has been stored yet, so the next distance message tries again once both
        // characters can be found.
        if (!from || !to) return;
        MarryLine* line = UIViewLoader::LoadUIView<MarryLine>(kLinePath);
        if (!line) {
            DebugUtil::log(std::string(kLinePath) + " carries no couple line", DebugUtil::ERROR);
            return;
        }
        m_marryLine = line;
        line->Init(from->Trans(), to->Trans());
    } else if (!m_doLine && m_marryLine) {
        RemoveLine();
    }
}

void MarryProxy::RemoveLine() {
    if (MarryLine* line = m_marryLine.Get()) {
        // The line is recycled while its object still exists, then the object is destroyed. The
        // handle is cleared in either case, which lets ReceiveDistance build a new line.
        line->recycle();
        host::Engine::Destroy(line->GetGameObject());
    }
    m_marryLine.Reset();
}

void MarryProxy::ClearMarried() {
    if (m_pmv) m_pmv->IsMarried = false;
}

// The role and team pointers are not owned, so they are only forgotten and looked up again on next
// use. The distance band may stay because it comes from static data, not from the player.
void MarryProxy::Reset() {
    m_pmv.reset();
    m_av.reset();
    m_mlv.reset();
    m_rip = nullptr;
    m_tp = nullptr;
    RemoveLine();
}
