/*
 * Holds the state of the wedding confirmation and turns it into requests and notifications. An
 * application starts in CheckIfCanMarry, which tests the team, stores the couple and the first
 * answer, then sends that answer. An incoming answer goes through ReceiveAgree, which rebuilds the
 * couple when the step changes, overwrites the stored answer and notifies the facade. Reset
 * empties the state, and the lazy lookups and the m_isInit flag let later calls build it again.
 */
#include "features/marriage/confirm/MarryConfirmProxy.h"

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/confirm/MarryConfirmMessage.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// The reader of this step takes the first 20 values and leaves the fireworks item at 0.
constexpr std::size_t kParamCount = 20;
constexpr std::size_t kVowLines = 4;
constexpr std::int32_t kCopper = 100002;
constexpr std::int32_t kAgreed = 2;

}  // namespace

MarryConfirmProxy::MarryConfirmProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarryConfirmProxy::~MarryConfirmProxy() { DataModelManager::UnregisterDataModel(this); }

MarryConfirmProxy* MarryConfirmProxy::Current() { return host::Registered<MarryConfirmProxy>(); }

RoleInfoProxy* MarryConfirmProxy::Role() {
    // A failed lookup stays null and is tried again on the next call; a found model is kept until
    // Reset.
    if (!m_rip) m_rip = RoleInfoProxy::Current();
    return m_rip;
}

TeamProxy* MarryConfirmProxy::Team() {
    if (!m_tp) m_tp = TeamProxy::Current();
    return m_tp;
}

void MarryConfirmProxy::CheckIfCanMarry(const MarryProxy* marriage, const ResourcePointProxy* points) {
    RoleInfoProxy* role = Role();
    if (!role) return;
    if (marriage && marriage->CheckIfMarry()) {
        PopTips::ShowPopTips("您当前已有配偶");
        return;
    }
    // Copied, because the reference MPV returns points into m_mpv, which the next MPV call
    // replaces.
    const MarryParamVO params = MPV();
    // Without a currency model the balance counts as 0, so a positive cost ends the application
    // here.
    const std::int32_t copper = points ? points->getPoint(kCopper) : 0;
    if (copper < params.MarryCostCoin) {
        PopTips::ShowPopTips("队长身上铜币不足！");
        return;
    }
    TeamProxy* teams = Team();
    if (!teams || !teams->HasMyTeam()) {
        PopTips::ShowPopTips("请先与要结婚的目标组队！");
        return;
    }
    const TeamSVO& team = *teams->GetMyTeam();
    if (!team.IsCaptainOfTeam()) {
        PopTips::ShowPopTips("需要队长点击申请！");
        return;
    }
    if (team.Members.size() != 2 || !team.Members[0] || !team.Members[1]) {
        PopTips::ShowPopTips("只可结婚双方两人进行组队申请！");
        return;
    }
    const TeamMemberSVO& first = *team.Members[0];
    const TeamMemberSVO& second = *team.Members[1];
    if (first.Lv < params.LevelLimit || second.Lv < params.LevelLimit) {
        PopTips::ShowPopTips("有玩家等级未满足！");
        return;
    }
    if (first.Camp != second.Camp) {
        PopTips::ShowPopTips("只可相同阵营的玩家才可以结婚！");
        return;
    }
    if (first.Gender == second.Gender) {
        PopTips::ShowPopTips("同性间不可结婚哦！");
        return;
    }
    // Finds which entry is the local player; the other is the partner. With ids 7 and 9 and a
    // local id of 9, first becomes the partner. If neither id matches, nothing is stored or sent.
    const std::int64_t self = role->roleBaseInfo().roleid;
    const TeamMemberSVO* partner =
        first.RoleID == self ? &second : (second.RoleID == self ? &first : nullptr);
    if (!partner || partner->RoleID == 0) {
        DebugUtil::log("wrong role id !!!!", DebugUtil::WARNING);
        return;
    }
    auto answer = std::make_shared<AgreeVO>();
    answer->RoleId = self;
    answer->IsAgree = kAgreed;
    answer->Step = 0;
    // A wedding under way continues only with the same partner and resumes one step past the
    // stored one: a stored Step of 2 gives an answer for step 3, carrying the saved vows. In the
    // other case the answer keeps Step 0.
    if (marriage && marriage->m_pmv && marriage->m_pmv->IsMarried) {
        if (partner->RoleID != marriage->m_pmv->LoverRoleId) {
            PopTips::ShowPopTips("您当前已婚或有正在进行的结婚！");
            return;
        }
        answer->Step = marriage->m_pmv->Step + 1;
        answer->Param = marriage->m_pmv->MarryWords;
    }
    // The couple as the confirmation builds it: the partner in the Husband slots, the player in the
    // Wife slots.
    auto couple = std::make_shared<MarryListVO>();
    couple->HusbandId = partner->RoleID;
    couple->HusbandClan = partner->Clan;
    couple->HusbandLv = partner->Lv;
    couple->HusbandName = partner->Name;
    const TeamMemberSVO& own = partner == &first ? second : first;
    couple->WifeId = own.RoleID;
    couple->WifeClan = own.Clan;
    couple->WifeLv = own.Lv;
    couple->WifeName = own.Name;
    // The couple and the answer are stored before the request leaves. The pointers are passed by
    // copy, so answer is still usable on the next line; moving it would leave it null there.
    SendMarryApply(couple, answer);
    SendAgree(answer->Step, kAgreed, answer->Param);
}

void MarryConfirmProxy::SendAgree(std::int32_t step, std::int32_t isAgree, const std::string& param) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MARRY_AFFIRM,
                                   wire::Fields(Message::MarryAffirmRequest{step, isAgree, param}));
}

void MarryConfirmProxy::SendMarryApply(std::shared_ptr<MarryListVO> mlv, std::shared_ptr<AgreeVO> av) {
    m_mlv = std::move(mlv);
    m_curAgree = std::move(av);
}

const MarryParamVO& MarryConfirmProxy::MPV() {
    // A missing or malformed parameter gives a default-built record, so the result is never null.
    // Each call makes a new object, and the returned reference holds only until the next call or
    // Reset, unless the caller shares m_mpv.
    std::optional<MarryParamVO> params = MarryParams::Current(kParamCount);
    if (!params) {
        DebugUtil::log("system parameter 190 is missing or malformed", DebugUtil::ERROR);
        params.emplace();
    }
    m_mpv = std::make_shared<MarryParamVO>(*params);
    return *m_mpv;
}

std::int32_t MarryConfirmProxy::getDress(std::int32_t clan) const {
    const std::optional<std::string> text = MarryParams::Text(MarryParams::kDresses);
    const std::optional<std::int32_t> dress = text ? MarryParams::Dress(*text, clan) : std::nullopt;
    if (!dress) {
        DebugUtil::log("system parameter 204 has no dress for career " + std::to_string(clan),
                       DebugUtil::ERROR);
        return 0;
    }
    return *dress;
}

void MarryConfirmProxy::CreateMapping() {
    // An empty map means not built. After a failed read it stays empty, so the next call tries
    // again.
    if (!m_wordsList.empty()) return;
    const std::optional<std::string> text = MarryParams::TextAt(MarryParams::kVowsPosition);
    if (!text) {
        DebugUtil::log("the system parameters hold no vows", DebugUtil::ERROR);
        return;
    }
    m_wordsList = MarryParams::Vows(*text);
}

std::string MarryConfirmProxy::VowText(std::int32_t option) {
    CreateMapping();
    // Looked up with find, since operator[] would insert an empty option for an unknown number,
    // and CreateMapping would then take the map as built.
    const auto found = m_wordsList.find(option);
    if (found == m_wordsList.end()) return "";
    std::string text;
    // The separator goes before each line but the first: an option with five lines gives its first
    // four with three separators.
    for (std::size_t i = 0; i < found->second.size() && i < kVowLines; ++i) {
        if (i > 0) text += MarryParams::kVowLine;
        text += found->second[i];
    }
    return text;
}

std::string MarryConfirmProxy::GuestText(const std::vector<std::int64_t>& roleIds) {
    std::string text;
    for (std::size_t i = 0; i < roleIds.size(); ++i) {
        if (i > 0) text += MarryParams::kBar;
        text += std::to_string(roleIds[i]);
    }
    return text;
}

void MarryConfirmProxy::SetMembers() {
    auto couple = std::make_shared<MarryListVO>();
    TeamProxy* team = Team();
    RoleInfoProxy* role = Role();
    const std::vector<TeamSVO::Member>* members =
        team && team->HasMyTeam() ? &team->GetMyTeam()->Members : nullptr;
    TeamSVO::Member husband;
    TeamSVO::Member wife;
    if (members && role && members->size() >= 2 && (*members)[0] && (*members)[1]) {
        const std::int64_t self = role->roleBaseInfo().roleid;
        if ((*members)[0]->RoleID == self) {
            husband = (*members)[1];
            wife = (*members)[0];
        } else if ((*members)[1]->RoleID == self) {
            husband = (*members)[0];
            wife = (*members)[1];
        }
    }
    if (husband && wife) {
        couple->HusbandId = husband->RoleID;
        couple->HusbandClan = husband->Clan;
        couple->HusbandLv = husband->Lv;
        couple->HusbandName = husband->Name;
        couple->WifeId = wife->RoleID;
        couple->WifeClan = wife->Clan;
        couple->WifeLv = wife->Lv;
        couple->WifeName = wife->Name;
    } else {
        DebugUtil::log("wrong type of roleId !!!!", DebugUtil::WARNING);
    }
    // Replaces the couple even when none was found; m_mlv is then a record with default fields,
    // not null.
    m_mlv = std::move(couple);
}

void MarryConfirmProxy::ReceiveAgree(std::int32_t step, std::int64_t roleId, std::int32_t isAgree,
                                     const std::string& param) {
    if (!m_curAgree) m_curAgree = std::make_shared<AgreeVO>();
    // Compared before the new step is stored below, as afterwards the two would be equal. A second
    // answer for step 3 keeps the couple, and the first for step 4 rebuilds it. m_isInit forces
    // the rebuild after construction or Reset, whatever the step.
    if (step != m_curAgree->Step || !m_isInit) {
        m_isInit = true;
        SetMembers();
    }
    m_curAgree->Step = step;
    m_curAgree->RoleId = roleId;
    m_curAgree->IsAgree = isAgree;
    m_curAgree->Param = param;
    // Sent last, so that a listener reads the new answer and couple.
    NotifyFacade(N::MARRY_CONFIRM_RECEIVE_AGREE);
}

void MarryConfirmProxy::LoverLeave() { NotifyFacade(N::MARRY_CONFIRM_RECEIVE_LOVER_LEAVE); }

void MarryConfirmProxy::InitData() { CreateMapping(); }

void MarryConfirmProxy::Reset() {
    m_wordsList.clear();
    m_dressIdList.clear();
    m_isInit = false;
    m_tp = nullptr;
    m_rip = nullptr;
    m_mlv.reset();
    m_mpv.reset();
    m_curAgree.reset();
}
