// The login desk's role creation (1007) and the role-less demo account.
#include <cctype>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/login/LoginDesk.h"
#include "realm/net/GameServer.h"
#include "realm/net/NameRule.h"

namespace realm {

namespace {

// Counted in bytes, not characters: twelve ASCII letters fit, but only four characters of three
// bytes each.
constexpr std::size_t kMaxNameBytes = 12;

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        std::uint32_t code = 0;
        // The ranges leave out 0xC0 and 0xC1, which could only begin overlong forms, and leads
        // above 0xF4, which would pass U+10FFFF. These and a stray continuation byte end in the
        // last branch.
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1, code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2, code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3, code = lead & 0x07;
        } else {
            return false;
        }
        // The lead byte counts among the bytes left, so a three-byte sequence (extra 2) with only
        // 2 left is refused before the loop could read past the end.
        if (text.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E8 A1 8C goes from 0x8 to 0x221 to 0x884C.
            code = code << 6 | (next & 0x3F);
        }
        // The smallest code that needs this length. E0 80 80 decodes to 0, below 0x800, and is
        // refused as overlong.
        const std::uint32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

Account LoginDesk::FreshAccount() { return {"fresh", 10002, {}}; }

void LoginDesk::ScriptCreateResults(std::vector<std::uint8_t> results) {
    std::lock_guard lock(mutex_);
    // Replaces whatever was still queued; OnCreateRole then uses up one result per creation it
    // decides.
    scriptedCreateResults_.assign(results.begin(), results.end());
}

std::vector<LoginDesk::CreateRoleRequest> LoginDesk::CreateRequests() const {
    std::lock_guard lock(mutex_);
    return createRequests_;
}

// int32 user id, the name, byte clan, byte gender, int32 face code.
std::optional<LoginDesk::CreateRoleRequest> LoginDesk::ParseCreateRole(const Bytes& payload) {
    if (!IsCommand(payload, ProtocolIn::CMD_CREATE_ROLE)) return std::nullopt;
    const std::size_t size = payload.size();
    std::size_t at = 2;
    // Moves past a field only when all its bytes are there, so after a successful take the field
    // starts at its size before the new position, as in at - 4 for an int32.
    auto take = [&](std::size_t count) {
        if (size - at < count) return false;
        at += count;
        return true;
    };
    auto int32At = [&](std::size_t from) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{payload[from + i]} << (8 * i);
        return static_cast<std::int32_t>(value);
    };
    CreateRoleRequest request;
    if (!take(4)) return std::nullopt;
    request.userId = int32At(at - 4);
    if (!take(2)) return std::nullopt;
    // The length is a signed little-endian 16-bit number: 03 00 means 3 bytes, while FF FF is -1
    // and is refused.
    const auto count = static_cast<std::int16_t>(payload[at - 2] | payload[at - 1] << 8);
    if (count < 0 || !take(static_cast<std::size_t>(count))) return std::nullopt;
    request.roleName.assign(payload.begin() + static_cast<std::ptrdiff_t>(at - count),
                            payload.begin() + static_cast<std::ptrdiff_t>(at));
    if (!take(2)) return std::nullopt;
    request.clan = payload[at - 2];
    request.gender = payload[at - 1];
    if (!take(4)) return std::nullopt;
    request.faceId = int32At(at - 4);
    return request;
}

// Reads accounts_ without locking, so the caller must hold mutex_, as OnCreateRole does.
std::uint8_t LoginDesk::CheckNewRole(const CreateRoleRequest& request) const {
    const std::string& name = request.roleName;
    if (name.empty() || name.size() > kMaxNameBytes || !IsUtf8(name) || IsIllegalName(name))
        return kNameRefused;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII is limited to letters and digits, which rules out spaces and punctuation. Bytes
        // from 0x80 up belong to longer characters, already checked as UTF-8, and pass.
        if (byte < 0x80 && !std::isalnum(byte)) return kNameRefused;
    }
    // Names are unique across every account on the desk, compared byte for byte.
    for (const auto& [iuid, account] : accounts_)
        for (const RoleBrief& role : account.roles)
            if (role.roleName == name) return kNameTaken;
    return kAccepted;
}

// A creation is checked against the account logged in on this desk: its user id must match, and
// the role joins that account for as long as the realm runs.
void LoginDesk::OnCreateRole(GameServer& server, const Bytes& payload) {
    const std::optional<CreateRoleRequest> parsed = ParseCreateRole(payload);
    CreateRoleRequest request = parsed.value_or(CreateRoleRequest{});
    std::optional<Bytes> raw;
    Bytes answer;
    {
        std::lock_guard lock(mutex_);
        // A queued raw reply replaces the whole decision: no role is created and no scripted
        // result is used up, but the request is still recorded, with its default result.
        if (auto it = rawReplies_.find(ProtocolIn::CMD_CREATE_ROLE);
            it != rawReplies_.end() && !it->second.empty()) {
            raw = std::move(it->second.front());
            it->second.pop_front();
        } else {
            const auto account = LoggedIn(server);
            const bool owner =
                parsed && account != accounts_.end() && account->second.userId == request.userId;
            // The first failing check decides the answer, so a bad name on an account with full
            // slots is reported as kNoFreeSlot.
            std::uint8_t result = !owner                                       ? kNameRefused
                                  : account->second.roles.size() >= kRoleSlots ? kNoFreeSlot
                                                                               : CheckNewRole(request);
            // A scripted result overrides the checks both ways: it can refuse a good request or
            // accept one they turned down.
            if (!scriptedCreateResults_.empty()) {
                result = scriptedCreateResults_.front();
                scriptedCreateResults_.pop_front();
            }
            // The account is tested again because a scripted acceptance can come from a connection
            // that is not logged in, which has no account to add the role to.
            if (result == kAccepted && account != accounts_.end()) {
                // The session and created_ must take nextRoleId_ before the push_back below
                // advances it, so that all three hold the same id.
                if (const auto session = sessions_.find(server.CurrentPeer()); session != sessions_.end())
                    session->second.role = nextRoleId_;
                created_.insert(nextRoleId_);
                account->second.roles.push_back({.roleId = nextRoleId_++,
                                                 .roleName = request.roleName,
                                                 .clan = request.clan,
                                                 .roleLv = 1,
                                                 .roleGendar = request.gender,
                                                 .dressFaceId = request.faceId});
            }
            request.result = result;
            answer = CreateRoleAnswer(result);
        }
        createRequests_.push_back(request);
    }
    // The reply is sent after the lock is released, from the copy made under it.
    if (raw) {
        server.SendRaw(*raw);
        return;
    }
    server.Send(answer);
}

Bytes LoginDesk::CreateRoleAnswer(std::uint8_t result) {
    return Payload(ProtocolOut::CMD_CREATE_ROLE, {result});
}

}  // namespace realm
