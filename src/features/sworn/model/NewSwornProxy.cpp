/*
 * Keeps the sworn group state between server messages and the screens that show it. Decoders write
 * records, votes and search results into the fields, requests go out through Send, and the checks
 * only read what has arrived so far. Nothing waits for an answer: a request returns at once and
 * its result shows up later through the matching OnResponse method. Checks on the team read the
 * live team from TeamProxy, so their result can change between calls.
 */
#include "features/sworn/model/NewSwornProxy.h"

#include <utility>

#include "base/text/LocalizationText.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/CareerPo.h"
#include "features/chat/MaskWord.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/sworn/formation/NewSwornViewType.h"
#include "features/sworn/model/SwornRecords.h"
#include "features/sworn/model/SwornText.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

// Turns a request record into its wire fields and sends them under the protocol id.
template <class R>
void Send(std::int32_t id, const R& record) {
    NetMgr::Instance().SendWritten(id, wire::Fields(record));
}

// Null stands for both a missing TeamProxy and a player without a team, so callers need one test.
// The pointer refers to the proxy's own team and is meant for immediate use.
const TeamProxy::Team* MyTeam() {
    TeamProxy* team = TeamProxy::Current();
    if (!team || !team->HasMyTeam()) return nullptr;
    return &team->GetMyTeam();
}

}  // namespace

NewSwornProxy::NewSwornProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

NewSwornProxy* NewSwornProxy::Current() { return host::Registered<NewSwornProxy>(); }

void NewSwornProxy::UpdateSworn(const NewSwornRef& value) {
    // A null record is ignored and does not clear anything; dropping the group takes ClearSworn.
    if (!value) return;
    m_Svo = value;
    // Only a record marked IsTrue replaces the confirmed one. An unconfirmed record changes m_Svo
    // alone, and the last confirmed group stays available beside it.
    if (value->IsTrue) m_DataBaseSvo = value->Clone();
}

void NewSwornProxy::ClearSworn() {
    m_Svo.reset();
    m_DataBaseSvo.reset();
}

FriendRef NewSwornProxy::GetFriendVOByRoleID(std::int64_t roleid) {
    const FriendFunctionProxy* friends = FriendFunctionProxy::Current();
    // May return null, either without a friend proxy or when the role is not found; callers have
    // to test the result.
    FriendRef found = friends ? friends->SearchOneFriendInfo(roleid) : nullptr;
    if (!found) host::Log::Info("没有找到好友信息" + std::to_string(roleid));
    return found;
}

void NewSwornProxy::Reset() {
    ClearSworn();
    m_GroupSearch.clear();
}

void NewSwornProxy::OnResponseOpenSwornUI(std::int32_t index, std::int32_t) {
    // The server's index is cast directly, so the values of NewSwornViewType have to match the
    // numbers the server sends.
    NotifyFacade(N::OPEN_NEWSWORNUI, static_cast<NewSwornViewType>(index));
}

void NewSwornProxy::OnResponseVoteInfo(std::int64_t roleID, std::int32_t, std::int32_t rst) {
    // Stored before the notification goes out, so a listener that reads the votes sees this one. A
    // result of 1 is consent and any other value a refusal.
    m_DictMemberVote[roleID] = rst == 1;
    NotifyFacade(N::UPDATE_ROLEVOTESTATE);
    // One refusal ends the formation for everyone: the panel is told to close and a tip says why.
    if (rst != 1) {
        NotifyFacade(N::OPEN_NEWSWORNUI, NewSwornViewType::ClosePanel);
        PopTips::ShowPopTips("有玩家不同意结义，结义终止");
    }
}

// ---- Requests.

void NewSwornProxy::RequestSwornShip() {
    // Has no fields to send, so it goes out as a bare command without a record.
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_SWORNSHIP));
}

void NewSwornProxy::RequestSwornCreate(const std::vector<std::int64_t>& rids, const std::string& name,
                                       std::uint8_t state) {
    Send(ProtocolIn::CMD_SWORN_CREATE, Message::SwornCreateRequest{rids, name, state});
}

void NewSwornProxy::RequestSwornUp(const std::vector<std::int64_t>& rids, std::uint8_t state) {
    Send(ProtocolIn::CMD_SWORN_UP, Message::SwornUpRequest{CurrentGroupId(), rids, state});
}

void NewSwornProxy::RequestSwornRename(const std::string& name, std::uint8_t state) {
    Send(ProtocolIn::CMD_SWORN_RENAME, Message::SwornRenameRequest{CurrentGroupId(), name, state});
}

void NewSwornProxy::RequestSwornExit() {
    Send(ProtocolIn::CMD_SWORN_EXIT, Message::SwornGroupRequest{CurrentGroupId()});
}

void NewSwornProxy::RequestShowSwornUI(std::uint8_t type) {
    // The type comes before the group here, while the rename and up requests put the group first.
    Send(ProtocolIn::CMD_SWORN_UI, Message::SwornUiRequest{type, CurrentGroupId()});
}

void NewSwornProxy::RequestSwornVote(std::uint8_t rst) {
    Send(ProtocolIn::CMD_SWORN_VOTE, Message::SwornVoteRequest{rst, CurrentGroupId()});
}

void NewSwornProxy::RequestSwornTitleQuality() {
    Send(ProtocolIn::CMD_SWORN_TITLE_QUALITY, Message::SwornGroupRequest{CurrentGroupId()});
}

void NewSwornProxy::RequestGroupSearch() {
    // Old results go first, even without a team, so IsMemberHasGroup cannot judge by members of an
    // earlier team. One request is sent per member, and the answers refill the map one by one.
    m_GroupSearch.clear();
    const TeamProxy::Team* team = MyTeam();
    if (!team) return;
    for (const auto& member : (*team)->Members)
        if (member) Send(ProtocolIn::CMD_SWORNSHIP_SEARCH, Message::SwornSearchRequest{member->RoleID});
}

// ---- Checks.

int NewSwornProxy::NameRefusal(std::string_view prefix, std::string_view suffix) {
    // The rules are tried in order and the first failure is returned, so a name that breaks
    // several gets one number.
    if (prefix.empty() || suffix.empty()) return 1;
    if (MaskWord::Instance().BlMaskWords(prefix)) return 2;
    // Lengths are counted in code points, since a Chinese character takes several bytes in UTF-8.
    // A prefix of three such characters counts as 3 and passes.
    const std::u32string pre = SwornText::CodePoints(prefix);
    const std::u32string suf = SwornText::CodePoints(suffix);
    if (!SwornText::AllChinese(pre) || !SwornText::AllChinese(suf)) return 3;
    if (pre.size() < 2 || pre.size() > 3) return 4;
    if (suf.size() < 1 || suf.size() > 2) return 5;
    return 0;
}

std::string NewSwornProxy::NameTip(int refusal) {
    switch (refusal) {
        case 2:
            return LocalizationText::GetText("CREATEROLE_MASKWORD");
        case 3:
            return "结义名字必须全部为中文！";
        case 4:
            return "前缀必须全部2-3个中文";
        case 5:
            return "后缀必须全部1-2个中文";
        default:
            return {};
    }
}

bool NewSwornProxy::IsFixNameOK(std::string_view prefix, std::string_view suffix) {
    const int refusal = NameRefusal(prefix, suffix);
    if (refusal == 0) return true;
    // An empty part has no tip text, so it is refused silently.
    if (const std::string tip = NameTip(refusal); !tip.empty()) PopTips::ShowPopTips(tip);
    return false;
}

bool NewSwornProxy::IsSameCamp() const {
    const TeamProxy::Team* team = MyTeam();
    if (!team) return false;
    const std::int32_t camp = SharedFactsSeams::Instance().localCamp();
    const std::int64_t self = NewSwornSVO::SelfId();
    for (const auto& member : (*team)->Members) {
        // The player and empty slots are skipped; a team with nobody else in it therefore passes.
        if (!member || member->RoleID == self) continue;
        // A local camp of 0 matches nobody, not even a member whose camp is also 0.
        if (camp == 0 || member->Camp != camp) return false;
    }
    return true;
}

bool NewSwornProxy::IsMemberHasGroup() const {
    // Compared with the confirmed record, not the current one, and 0 without it. With own 0,
    // answers of 0 and 0 give false, and a single 7 gives true. Before any answer arrives the
    // result is false.
    const std::int32_t own = m_DataBaseSvo ? m_DataBaseSvo->GroupID : 0;
    for (const auto& [role, group] : m_GroupSearch)
        if (group != own) return true;
    return false;
}

bool NewSwornProxy::GetIsVoteByRoleID(std::int64_t roleiD) const {
    const auto found = m_DictMemberVote.find(roleiD);
    return found != m_DictMemberVote.end() && found->second;
}

bool NewSwornProxy::GetIsAllVoted() const {
    const TeamProxy::Team* team = MyTeam();
    if (!team) return false;
    for (const auto& member : (*team)->Members) {
        if (!member) continue;
        // A member who has not voted counts the same as one who refused. The player's own vote is
        // needed too, as nobody but empty slots is skipped.
        const auto found = m_DictMemberVote.find(member->RoleID);
        if (found == m_DictMemberVote.end() || !found->second) return false;
    }
    return true;
}

std::string NewSwornProxy::GetSwornNameTitle(int index, std::int32_t clan) const {
    if (!m_Svo) return {};
    const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(clan);
    const std::int32_t sex = career ? career->sex : 0;
    // The index is zero-based and the text keys start at 1.
    std::string title = LocalizationText::GetText("JYINDEX_" + std::to_string(index + 1));
    const int self = m_Svo->GetSelfIndex();
    // A player who is not in the group has no position to compare with, so the title stays without
    // the relation part.
    if (self < 0) return title;
    // Members ahead of the player take the A key, the rest the a key. For index 0, a player at
    // position 2 and sex 1, the keys are JYINDEX_1 and JYR1A.
    return title + LocalizationText::GetText("JYR" + std::to_string(sex) + (index < self ? "A" : "a"));
}

std::string NewSwornProxy::NumberWord(std::size_t count) {
    if (count < 1 || count > NUMStrings.size()) return {};
    // Shifted by one because the table starts at a count of 1: a count of 3 reads entry 2, which
    // is 三.
    return std::string(NUMStrings[count - 1]);
}

std::string NewSwornProxy::ComposeName(std::string_view prefix, std::size_t count, std::string_view suffix) {
    return std::string(prefix) + "|" + NumberWord(count) + "|" + std::string(suffix);
}
