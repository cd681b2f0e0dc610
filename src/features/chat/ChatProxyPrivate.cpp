// The chat proxy's private conversations, kept in the settings store per local role and partner.
//
// Records join their fields with '|' and histories join records with '@'. Every text field is
// escaped ('%' "%25", '|' "%7C", '@' "%40"), so that a name, signature or body holding a separator
// reads back as it was and a partner's body cannot forge a record.

#include <charconv>

#include "base/log/DebugUtil.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/ChatType.h"
#include "features/chat/ChatLineString.h"
#include "features/chat/ChatProxy.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

// Stores private conversations as text under three key families: a message history and a role
// record per partner, and one list of partner ids per local role. The builders turn value objects
// into escaped text, and their counterparts parse it back or give nullopt for text that does not
// fit. Every key contains myRoleKey, so init must run before a read or write. A new message enters
// through addPrivateChatInfor, which picks the partner, trims the history, appends the record and
// then notifies.
constexpr const char* kInforKey = "Msg_Private_Infor_Key";
constexpr const char* kRoleKey = "Msg_Private_Role_Key";
// Holds partner ids joined by '|', as in "7|9". It is how readAllPrivateChatRole finds the role
// records.
constexpr const char* kAllKey = "Msg_Private_Infor_ALL_Key";

// A record's fields are joined by '|' and the records by '@'.
std::string EscapeField(std::string_view text) { return ChatLineString::PercentEscape(text, "|@"); }

// Run this on a single field after the split, not on a whole record: a restored '|' inside a name
// would otherwise count as a separator.
std::string UnescapeField(std::string_view text) { return ChatLineString::PercentUnescape(text, "|@"); }

// Accepts only text that is a number from its first to its last character: "12" passes, while "",
// "12x", " 12" and a value too large for T fail. A failed read may still have changed into ("12x"
// leaves 12), so go by the result.
template <class T>
bool Read(std::string_view text, T& into) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Clans 2, 5 and 6 give 2; any other value, 0 included, gives 1.
std::int32_t GenderOfClan(std::int32_t clan) { return clan == 2 || clan == 5 || clan == 6 ? 2 : 1; }

std::int64_t PrivateOwnRoleId() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

}  // namespace

// With own role 1001, the role record of partner 2002 lies under "Msg_Private_Role_Key_1001_2002".
// Without a current role proxy the id is 0 and the keys hold "_0_", so the role has to be known
// first.
void ChatProxy::init() { myRoleKey = "_" + std::to_string(PrivateOwnRoleId()) + "_"; }

// Writes 18 fields whose positions buildPrivateChatInforVo reads by index, so a change of order
// here must be made there too. Numbers need no escaping, since their text has no separator.
std::string ChatProxy::buildPrivateChatInforString(const PrivateChatInfoVo& vo) {
    const auto n = [](auto value) { return std::to_string(value); };
    return n(vo.senderRoleId) + "|" + EscapeField(vo.senderRoleName) + "|" + n(vo.senderLv) + "|" +
           n(vo.senderClan) + "|" + n(vo.senderFaction) + "|" + n(vo.senderGuildId) + "|" +
           EscapeField(vo.senderSignature) + "|" + n(vo.receiverRoleId) + "|" +
           EscapeField(vo.receiverRoleName) + "|" + n(vo.receiverLv) + "|" + n(vo.receiverClan) + "|" +
           n(vo.receiverFaction) + "|" + n(vo.receiverGuildId) + "|" + EscapeField(vo.receiverSignature) +
           "|" + EscapeField(vo.content) + "|" + n(vo.sendTime) + "|" + EscapeField(vo.voiceKey) + "|" +
           n(vo.voiceSec);
}

std::optional<PrivateChatInfoVo> ChatProxy::buildPrivateChatInforVo(const std::string& s) {
    const std::vector<std::string_view> f = StringUtil::SplitViews(s, '|');
    // An unset signature or voice key is an empty field and still counts, so 17 separators give 18
    // pieces.
    if (f.size() != 18) return std::nullopt;
    PrivateChatInfoVo vo;
    // One unreadable number rejects the whole record, so no half-filled message gets out.
    const bool numbers =
        Read(f[0], vo.senderRoleId) && Read(f[2], vo.senderLv) && Read(f[3], vo.senderClan) &&
        Read(f[4], vo.senderFaction) && Read(f[5], vo.senderGuildId) && Read(f[7], vo.receiverRoleId) &&
        Read(f[9], vo.receiverLv) && Read(f[10], vo.receiverClan) && Read(f[11], vo.receiverFaction) &&
        Read(f[12], vo.receiverGuildId) && Read(f[15], vo.sendTime) && Read(f[17], vo.voiceSec);
    if (!numbers) return std::nullopt;
    vo.senderRoleName = UnescapeField(f[1]);
    vo.senderSignature = UnescapeField(f[6]);
    vo.receiverRoleName = UnescapeField(f[8]);
    vo.receiverSignature = UnescapeField(f[13]);
    vo.content = UnescapeField(f[14]);
    vo.voiceKey = UnescapeField(f[16]);
    return vo;
}

std::string ChatProxy::buildPrivateChatRoleString(const PrivateChatRoleVo& vo) {
    return std::to_string(vo.roleId) + "|" + EscapeField(vo.roleName) + "|" + std::to_string(vo.lv) + "|" +
           std::to_string(vo.clan) + "|" + std::to_string(vo.guildId) + "|" + EscapeField(vo.signature) +
           "|" + std::to_string(vo.faction);
}

// Accepts shorter records too: "7|Ann|30|2|0" parses, and signature and faction then keep their
// defaults. A seventh field that is present but not a number rejects the record.
std::optional<PrivateChatRoleVo> ChatProxy::buildPrivateChatRoleVo(const std::string& s) {
    const std::vector<std::string_view> f = StringUtil::SplitViews(s, '|');
    if (f.size() < 5) return std::nullopt;
    PrivateChatRoleVo vo;
    if (!Read(f[0], vo.roleId) || !Read(f[2], vo.lv) || !Read(f[3], vo.clan) || !Read(f[4], vo.guildId))
        return std::nullopt;
    vo.roleName = UnescapeField(f[1]);
    if (f.size() > 5) vo.signature = UnescapeField(f[5]);
    if (f.size() > 6 && !Read(f[6], vo.faction)) return std::nullopt;
    return vo;
}

// Writes the role record only and leaves the partner list alone; updateAllPrivateRole adds to that
// list.
void ChatProxy::updatePrivateRole(const std::optional<PrivateChatRoleVo>& vo) {
    if (!vo || vo->roleId == PrivateOwnRoleId()) return;
    const std::string text = buildPrivateChatRoleString(*vo);
    if (text.empty()) return;
    host::Prefs::SetString(kRoleKey + myRoleKey + std::to_string(vo->roleId), text);
}

// For a new partner this must run before updatePrivateRole, because a readable role record is
// taken as the sign that the id is already listed. With list "7" and no record for 9 the list
// becomes "7|9"; with the record stored first it stays "7".
void ChatProxy::updateAllPrivateRole(const PrivateChatRoleVo& vo) {
    const std::string key = kAllKey + myRoleKey;
    std::string list = host::Prefs::GetString(key);
    if (list.empty())
        list = std::to_string(vo.roleId);
    else if (!readPrivateChatRole(vo.roleId))
        list += "|" + std::to_string(vo.roleId);
    host::Prefs::SetString(key, list);
}

std::optional<PrivateChatRoleVo> ChatProxy::readPrivateChatRole(std::int64_t roleID) const {
    const std::string text = host::Prefs::GetString(kRoleKey + myRoleKey + std::to_string(roleID));
    if (text.empty()) return std::nullopt;
    return buildPrivateChatRoleVo(text);
}

// Returns one entry per listed id, in list order. An unreadable id or a missing record gives
// nullopt in its place, so check each entry before use.
std::vector<std::optional<PrivateChatRoleVo>> ChatProxy::readAllPrivateChatRole() const {
    std::vector<std::optional<PrivateChatRoleVo>> roles;
    const std::string list = host::Prefs::GetString(kAllKey + myRoleKey);
    if (list.empty()) return roles;
    for (const std::string_view id : StringUtil::SplitViews(list, '|')) {
        std::int64_t roleId = 0;
        roles.push_back(Read(id, roleId) ? readPrivateChatRole(roleId) : std::nullopt);
    }
    return roles;
}

void ChatProxy::deletePrivateChatRole(std::int64_t roleId) {
    const std::string key = kAllKey + myRoleKey;
    const std::string list = host::Prefs::GetString(key);
    if (!list.empty()) {
        std::string kept;
        for (const std::string_view id : StringUtil::SplitViews(list, '|')) {
            std::int64_t value = 0;
            // Unreadable ids are dropped along with the deleted one: "7|x|9" without 9 becomes
            // "7". When nobody is left an empty list is stored, which readers treat as no
            // partners.
            if (!Read(id, value) || value == roleId) continue;
            kept += (kept.empty() ? "" : "|") + std::to_string(value);
        }
        host::Prefs::SetString(key, kept);
    }
    host::Prefs::DeleteKey(kRoleKey + myRoleKey + std::to_string(roleId));
}

void ChatProxy::deletePrivateChatInfor(std::int64_t roleId) {
    host::Prefs::DeleteKey(kInforKey + myRoleKey + std::to_string(roleId));
}

void ChatProxy::deletePrivateChatHistory(std::int64_t roleId) {
    deletePrivateChatInfor(roleId);
    deletePrivateChatRole(roleId);
}

std::string ChatProxy::readPrivateChatInfor(std::int64_t roleID) const {
    return host::Prefs::GetString(kInforKey + myRoleKey + std::to_string(roleID));
}

// Distinguishes no history (nullopt) from a history in which no record could be read (an empty
// vector). Bad records are skipped and the others keep their order.
std::optional<std::vector<PrivateChatInfoVo>> ChatProxy::readPrivateChatInforList(std::int64_t roleID) const {
    const std::string history = readPrivateChatInfor(roleID);
    if (history.empty()) return std::nullopt;
    std::vector<PrivateChatInfoVo> list;
    for (const std::string_view record : StringUtil::SplitViews(history, '@'))
        if (std::optional<PrivateChatInfoVo> vo = buildPrivateChatInforVo(std::string(record)))
            list.push_back(std::move(*vo));
    return list;
}

void ChatProxy::addPrivateChatInfor(const PrivateChatInfoVo& vo) {
    // Both directions share one history: a line from own role 1001 to 2002 and the reply from 2002
    // are both kept under 2002.
    const std::int64_t partner = vo.senderRoleId == PrivateOwnRoleId() ? vo.receiverRoleId : vo.senderRoleId;
    addPrivateChatInfor(partner, buildPrivateChatInforString(vo));
    SendNotification(NotificationConstant::ADD_PRIVATE_CHAT_INFOR, vo);
}

void ChatProxy::addPrivateChatInfor(std::int64_t roleID, const std::string& s) {
    if (s.empty()) return;
    const std::string key = kInforKey + myRoleKey + std::to_string(roleID);
    const std::string history = host::Prefs::GetString(key);
    if (history.empty()) {
        host::Prefs::SetString(key, s);
        return;
    }
    // Trimming comes before the append, so a history built here stays within kMaxPrivateMessages.
    // With a limit of 3, "a@b@c" plus d becomes "b@c@d".
    const std::string kept = validateChatHistory(history);
    if (kept.empty()) return;
    host::Prefs::SetString(key, kept + "@" + s);
}

// Below the limit the text comes back unchanged; at or above it the oldest record alone is
// dropped. Trailing '@' are then cut, because the caller adds its own before the new record.
std::string ChatProxy::validateChatHistory(const std::string& s) {
    if (s.empty()) return {};
    const std::vector<std::string_view> pieces = StringUtil::SplitViews(s, '@');
    if (pieces.size() < kMaxPrivateMessages) return s;
    std::string kept;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (i > 1) kept += '@';
        kept += pieces[i];
    }
    while (!kept.empty() && kept.back() == '@') kept.pop_back();
    return kept;
}

std::optional<ChatVO> ChatProxy::buildChatVoByPrivateChatInfoVo(const std::optional<PrivateChatInfoVo>& vo) {
    if (!vo) return std::nullopt;
    ChatVO line;
    line.channelId = ChatType::CHAT_TYPE_CHANNEL_PRIVATE;
    line.par1 = 0;
    line.SetMessage(vo->content);
    line.senderId = vo->senderRoleId;
    line.senderName = vo->senderRoleName;
    line.lv = vo->senderLv;
    line.vip = 0;
    line.voiceID = vo->voiceKey;
    line.clan = vo->senderClan;
    // The stored record has no gender, so it is derived from the sender's clan.
    line.gender = GenderOfClan(vo->senderClan);
    line.chatShowType = ChatType::CHAT_SHOW_TYPE_NORMAL;
    line.voiceSec = vo->voiceSec;
    line.faction = vo->senderFaction;
    // The line carries the server time of this conversion, not the record's sendTime.
    line.sendTime = GameApp::getServerTime();
    line.uIndex = getChatUindex();
    return line;
}
