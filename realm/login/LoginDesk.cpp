/*
 * Answers a game client's account logins, role lists, role logins and role deletions from accounts
 * kept in memory, with results, raw replies and a login queue that tests can script. AttachTo
 * routes the commands to OnPayload, which answers account logins itself and hands the role
 * commands on. A token has to be issued before a login that carries one can pass Check; an
 * accepted login of a known account opens a session under the connection's peer number, and later
 * role requests find their account through it. One mutex guards this state; the handlers shown
 * work out an answer under it and send after releasing it.
 */
#include "realm/login/LoginDesk.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "realm/net/GameServer.h"
#include "role/RoleMessage.h"

namespace realm {

namespace {

// Reads the little-endian fields of a payload after its command id; every read past the end
// marks the reader failed.
class FieldReader {
public:
    // Starts past the two bytes of the command id. The payload must hold at least those two,
    // because Take subtracts at_ from the size in unsigned arithmetic, which would wrap on a
    // shorter one. It is kept by reference and must outlive the reader.
    explicit FieldReader(const Bytes& payload) : bytes_(payload), at_(2) {}
    bool ok() const { return ok_; }
    std::int32_t Int32() {
        std::uint32_t value = 0;
        if (!Take(4)) return 0;
        // Take has already moved at_ past the field, hence the minus 4. The bytes 01 02 00 00 give
        // 1 + 2 * 256 = 513.
        for (int i = 0; i < 4; ++i) value |= std::uint32_t{bytes_[at_ - 4 + i]} << (8 * i);
        return static_cast<std::int32_t>(value);
    }
    std::string String() {
        if (!Take(2)) return {};
        // The length is a signed 16-bit count of bytes: 05 00 announces five, while FF FF reads as
        // -1 and fails the reader instead of becoming a huge size.
        const auto count = static_cast<std::int16_t>(bytes_[at_ - 2] | bytes_[at_ - 1] << 8);
        if (count < 0 || !Take(static_cast<std::size_t>(count))) return ok_ = false, std::string();
        return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(at_ - count),
                           bytes_.begin() + static_cast<std::ptrdiff_t>(at_));
    }

private:
    // Failure is sticky: after one short read all later reads fail too and return zero or an empty
    // string. A parser can therefore read its fields in a row and ask ok() once at the end.
    bool Take(std::size_t count) {
        if (!ok_ || bytes_.size() - at_ < count) return ok_ = false;
        at_ += count;
        return true;
    }
    const Bytes& bytes_;
    std::size_t at_;
    bool ok_ = true;
};

// Shared by AccountAnswer and RoleList, so a role looks the same in both messages. The order of
// the fields is the wire format; the count in front takes 16 bits.
void AppendBriefs(Bytes& out, const std::vector<RoleBrief>& roles) {
    out = Concat({out, Int16LE(static_cast<std::int16_t>(roles.size()))});
    for (const RoleBrief& r : roles) {
        out = Concat({out, Int64LE(r.roleId), Text(r.roleName), Int32LE(r.clan), Int32LE(r.roleLv),
                      Int32LE(r.roleGendar), Int32LE(r.bodyId), Int32LE(r.horseId), Int32LE(r.wingId),
                      Int32LE(r.weaponId), Int32LE(r.dressBodyId), Int32LE(r.dressHorseId),
                      Int32LE(r.dressWingId), Int32LE(r.dressWeaponId), Int32LE(r.dressFaceId)});
    }
}

// An account may hold several tokens at once, and a match does not use the token up, so the same
// one works for repeated logins. An empty token never matches, even if one was issued.
bool Holds(const std::multimap<std::string, std::string>& book, const std::string& iuid,
           const std::string& token) {
    if (token.empty()) return false;
    const auto [from, to] = book.equal_range(iuid);
    for (auto it = from; it != to; ++it)
        if (it->second == token) return true;
    return false;
}

}  // namespace

// The demo account exists from the start but holds no token until one is issued for it.
LoginDesk::LoginDesk() { AddAccount(DemoAccount()); }

Account LoginDesk::DemoAccount() {
    Account demo;
    demo.iuid = "demo";
    demo.userId = 10001;
    demo.roles = {
        {.roleId = 2000001,
         .roleName = "逍遥子",
         .clan = 1,
         .roleLv = 32,
         .roleGendar = 1,
         .bodyId = 1001,
         .horseId = 0,
         .wingId = 0,
         .weaponId = 3001},
        {.roleId = 2000002,
         .roleName = "紫霞",
         .clan = 2,
         .roleLv = 18,
         .roleGendar = 2,
         .bodyId = 1002,
         .horseId = 0,
         .wingId = 0,
         .weaponId = 3002},
    };
    return demo;
}

// For n = 7: iuid "player7", user id 30007, role id 2100007, and the looks and level of the first
// demo role. The account is only built here; it has to go through AddAccount before the desk knows
// it.
Account LoginDesk::PlayerAccount(int n) {
    Account player;
    player.iuid = "player" + std::to_string(n);
    player.userId = 30000 + n;
    RoleBrief role = DemoAccount().roles.front();
    role.roleId = 2100000 + n;
    role.roleName = "行者" + std::to_string(n);
    player.roles = {role};
    return player;
}

void LoginDesk::AddAccount(Account account) {
    std::lock_guard lock(mutex_);
    const std::string iuid = account.iuid;
    // An account with the same iuid is replaced whole, roles included. Tokens live in books of
    // their own and stay valid.
    accounts_[iuid] = std::move(account);
}

void LoginDesk::IssueToken(const std::string& iuid, const std::string& token) {
    std::lock_guard lock(mutex_);
    OpenAccount(iuid);
    // This book is the one checked for CMD_CREATE_USER; authTokens_ is the one for
    // CMD_LOGIN_TOKEN. A token issued into one is not accepted by the other command.
    tokens_.emplace(iuid, token);
}

void LoginDesk::IssueAuthToken(const std::string& iuid, const std::string& token) {
    std::lock_guard lock(mutex_);
    OpenAccount(iuid);
    authTokens_.emplace(iuid, token);
}

// Caller holds the lock. An account the realm issues a token for exists from then on, without
// roles unless it had some.
void LoginDesk::OpenAccount(const std::string& iuid) {
    if (accounts_.contains(iuid)) return;
    // The right side is evaluated before the entry is inserted, so the size does not count the new
    // account: with only the demo account present, the first one opened gets user id 20001 + 1 =
    // 20002.
    accounts_[iuid] = Account{iuid, 20001 + static_cast<std::int32_t>(accounts_.size()), {}};
}

std::string LoginDesk::RandomToken() {
    std::uint8_t random[16];
    // Sixteen random bytes become 32 hex digits, a byte 0xA7 giving "a7". If the generator fails
    // the result is empty, which callers must treat as no token.
    if (RAND_bytes(random, sizeof random) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (std::uint8_t byte : random) {
        token += kHex[byte >> 4];
        token += kHex[byte & 15];
    }
    return token;
}

std::string LoginDesk::IssueSignInCredential(const std::string& iuid) {
    std::string credential = RandomToken();
    // IssueToken takes the lock itself, so none is held here. The credential lands in the book for
    // CMD_CREATE_USER and opens the account if it is new.
    if (!credential.empty()) IssueToken(iuid, credential);
    return credential;
}

bool LoginDesk::WriteSignInFile(const std::filesystem::path& file, const std::string& iuid,
                                std::string& error) {
    const std::string credential = IssueSignInCredential(iuid);
    if (credential.empty()) {
        error = "cannot make a credential";
        return false;
    }
    // One line of JSON. The plain json type sorts its keys, so "credential" comes out before
    // "playerId".
    const std::string text = nlohmann::json{{"playerId", iuid}, {"credential", credential}}.dump() + "\n";
    // Made anew with 0600, so no earlier, wider mode survives.
    ::unlink(file.c_str());
    // O_EXCL makes the call fail if something has taken the path again since the unlink, rather
    // than writing into a file with another owner or mode. O_CLOEXEC keeps the descriptor out of
    // programs the process starts.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = "cannot create " + file.string();
        return false;
    }
    // The mode given to open is narrowed by the umask; fchmod sets exactly 0600. A write that
    // takes only part of the text counts as a failure.
    const bool written =
        ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Runs even when the write failed, so the descriptor is not leaked. Its result counts because
    // some file systems report a failed write only on close.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

void LoginDesk::AllowSuperLogin(bool allow) { SetLocked(allowSuperLogin_, allow); }

void LoginDesk::ScriptResults(std::vector<std::uint8_t> results) {
    std::lock_guard lock(mutex_);
    // Replaces what is left of an earlier script. Each account login that gets no raw reply uses
    // up one result: after two scripted ones, the third login is judged by Check again.
    scriptedResults_.assign(results.begin(), results.end());
}

void LoginDesk::ScriptRawReply(std::int32_t commandId, Bytes raw) {
    std::lock_guard lock(mutex_);
    // Queued by the id of the incoming command. Each such request takes one reply, oldest first,
    // in place of the answer the desk would have built.
    rawReplies_[commandId].push_back(std::move(raw));
}

// Holds for the next account login that gets no raw reply. With places 3, 2, 1 that login is
// answered with notice 3; three calls of StepQueue then send 2, 1 and the held login answer, and a
// fourth returns false.
void LoginDesk::SetQueue(std::vector<std::uint32_t> places) { SetLocked(queuePlaces_, std::move(places)); }

void LoginDesk::SetCircleUrl(std::string url) { SetLocked(circleUrl_, std::move(url)); }

bool LoginDesk::StepQueue() {
    GameServer* server = nullptr;
    Bytes next;
    {
        std::lock_guard lock(mutex_);
        if (!heldAnswer_ || !heldFor_) return false;
        // A plain pointer to the server that took the login, so that server must live until the
        // held answer has gone out.
        server = heldFor_;
        if (!queueLeft_.empty()) {
            next = QueueNotice(queueLeft_.front());
            queueLeft_.pop_front();
        } else {
            next = std::move(*heldAnswer_);
            heldAnswer_.reset();
            heldFor_ = nullptr;
        }
    }
    // Sent outside the lock, like the answers of the handlers.
    server->Send(next);
    return true;
}

void LoginDesk::ScriptRoleLoginResults(std::vector<std::uint8_t> results) {
    std::lock_guard lock(mutex_);
    scriptedRoleResults_.assign(results.begin(), results.end());
}

void LoginDesk::SetRoleServerId(std::uint32_t serverId) { SetLocked(roleServerId_, serverId); }

void LoginDesk::OnRoleLoggedIn(RoleLoggedIn callback) { SetLocked(roleLoggedIn_, std::move(callback)); }

std::vector<LoginDesk::RoleLoginRequest> LoginDesk::RoleLogins() const {
    std::lock_guard lock(mutex_);
    return roleLogins_;
}

// The role login: int64 role id, then the login token. Accepted for a role of the account logged
// in on this desk, with the token of that login.
std::optional<LoginDesk::RoleLoginRequest> LoginDesk::ParseRoleLogin(const Bytes& payload) {
    // The shortest request has ten bytes: two of command id and eight of role id. The check has to
    // come first, as the role id is dereferenced below without a test.
    if (!IsCommand(payload, ProtocolIn::CMD_LOGIN) || payload.size() < 2 + 8) return std::nullopt;
    RoleLoginRequest request;
    request.roleId = *Int64At(payload, 2);
    // FieldReader skips two bytes and has no 64-bit read, so the token field is put behind a copy
    // of the command id, as if the role id were not there.
    Bytes rest = {payload[0], payload[1]};
    rest.insert(rest.end(), payload.begin() + 10, payload.end());
    FieldReader in(rest);
    request.token = in.String();
    if (!in.ok()) return std::nullopt;
    return request;
}

// A scripted raw reply comes first, then a scripted result, then the real check of token and role
// through SessionOf. Whichever it is, the request is logged.
void LoginDesk::OnRoleLogin(GameServer& server, const Bytes& payload) {
    const std::optional<RoleLoginRequest> parsed = ParseRoleLogin(payload);
    // A request cut short is recorded with what could be read: nothing.
    RoleLoginRequest request = parsed.value_or(RoleLoginRequest{});
    const bool complete = parsed.has_value();
    std::optional<Bytes> raw;
    Bytes answer;
    RoleLoggedIn then;
    Account account;
    {
        std::lock_guard lock(mutex_);
        if (auto it = rawReplies_.find(ProtocolIn::CMD_LOGIN);
            it != rawReplies_.end() && !it->second.empty()) {
            raw = std::move(it->second.front());
            it->second.pop_front();
        } else {
            const Session* session = complete ? SessionOf(server, request) : nullptr;
            const auto found = session ? accounts_.find(session->iuid) : accounts_.end();
            std::uint8_t result = found != accounts_.end() ? kAccepted : kRoleRefused;
            if (!scriptedRoleResults_.empty()) {
                result = scriptedRoleResults_.front();
                scriptedRoleResults_.pop_front();
            }
            request.result = result;
            answer = RoleLoginAnswer(result, roleServerId_);
            // A scripted acceptance alone is not enough for the callback: without a matching
            // session and account the client gets the accepted answer, but there is no account to
            // pass on.
            if (result == kAccepted && found != accounts_.end() && roleLoggedIn_) {
                // Callback and account are copied under the lock, because they are used after it
                // is released, when another thread may have changed the originals.
                then = roleLoggedIn_;
                account = found->second;
            }
        }
        const bool accepted = request.result == kAccepted;
        if (const auto session = sessions_.find(server.CurrentPeer()); session != sessions_.end()) {
            // A refused role login also clears the role that this connection had entered before.
            session->second.role = accepted ? std::optional(request.roleId) : std::nullopt;
        } else if (const Session* earlier = accepted ? SessionOf(server, request) : nullptr) {
            // A reconnect's re-login: the new connection carries on the session its token names,
            // so that the role enters the world as itself.
            Session carried{earlier->iuid, earlier->token, request.roleId};
            sessions_[server.CurrentPeer()] = std::move(carried);
        }
        roleLogins_.push_back(request);
    }
    if (raw) {
        server.SendRaw(*raw);
        return;
    }
    server.Send(answer);
    // Called after the answer, so whatever it sends follows the login reply, and without the lock,
    // so it may call locking methods such as RoleOn.
    if (then) then(server, account, request.roleId);
}

// The mark only makes OnRoleDelete answer kDeleteOnline. OnRoleLogin does not set it, so a role
// that has logged in can still be deleted unless it is marked here.
void LoginDesk::MarkRoleOnline(std::int64_t roleId, bool online) {
    std::lock_guard lock(mutex_);
    if (online) {
        onlineRoles_.insert(roleId);
    } else {
        onlineRoles_.erase(roleId);
    }
}

std::vector<LoginDesk::RoleDeleteRequest> LoginDesk::RoleDeletes() const {
    std::lock_guard lock(mutex_);
    return roleDeletes_;
}

std::optional<LoginDesk::RoleDeleteRequest> LoginDesk::ParseRoleDelete(const Bytes& payload) {
    // Needs ten bytes, command id and role id; bytes after them are ignored.
    if (!IsCommand(payload, ProtocolIn::CMD_ROLE_REMOVE) || payload.size() < 2 + 8) return std::nullopt;
    RoleDeleteRequest request;
    request.roleId = *Int64At(payload, 2);
    return request;
}

// A role of the account logged in on this desk is dropped from it, unless a test marked it
// online; a cut-short request is not answered.
void LoginDesk::OnRoleDelete(GameServer& server, const Bytes& payload) {
    const std::optional<RoleDeleteRequest> parsed = ParseRoleDelete(payload);
    RoleDeleteRequest request = parsed.value_or(RoleDeleteRequest{});
    std::optional<Bytes> raw;
    {
        std::lock_guard lock(mutex_);
        if (auto it = rawReplies_.find(ProtocolIn::CMD_ROLE_REMOVE);
            it != rawReplies_.end() && !it->second.empty()) {
            raw = std::move(it->second.front());
            it->second.pop_front();
        } else if (parsed) {
            const auto found = LoggedIn(server);
            // Stands when no account is logged in, and when the account has no such role.
            std::uint8_t result = kDeleteFailed;
            // Tested before the erase below, so a marked role stays in its account.
            if (onlineRoles_.contains(request.roleId)) {
                result = kDeleteOnline;
            } else if (found != accounts_.end() &&
                       std::erase_if(found->second.roles, [&](const RoleBrief& brief) {
                           return brief.roleId == request.roleId;
                       }) > 0) {
                // The erase changed the stored account itself, so the next role list no longer
                // shows the role.
                result = kAccepted;
            }
            request.result = result;
        }
        roleDeletes_.push_back(request);
    }
    if (raw) {
        server.SendRaw(*raw);
    } else if (request.result) {
        server.Send(RoleDeleteAnswer(*request.result, request.roleId));
    }
}

void LoginDesk::AttachTo(GameServer& server) {
    // The handler keeps a raw this, so the desk must outlive the server's use of it. One desk can
    // serve several servers: the handler is told which one a payload came from.
    server.On(
        {ProtocolIn::CMD_LOGIN, ProtocolIn::CMD_ROLE_REMOVE, ProtocolIn::CMD_CREATE_ROLE,
         ProtocolIn::CMD_CREATE_USER, ProtocolIn::CMD_LOGIN_TOKEN, ProtocolIn::CMD_LOGIN_SUPPER,
         ProtocolIn::CMD_ROLE_LOGOFF},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

std::vector<LoginDesk::LoginRequest> LoginDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Reads the fields in wire order, which differs per command; CMD_LOGIN_SUPPER carries the iuid
// alone. If any field is cut short the whole request is dropped, while extra bytes at the end are
// ignored.
std::optional<LoginDesk::LoginRequest> LoginDesk::Parse(const Bytes& payload) {
    const std::optional<std::int32_t> id = CommandIdAmong(
        payload, {ProtocolIn::CMD_CREATE_USER, ProtocolIn::CMD_LOGIN_TOKEN, ProtocolIn::CMD_LOGIN_SUPPER});
    if (!id) return std::nullopt;
    LoginRequest request;
    request.commandId = *id;
    FieldReader in(payload);
    request.iuid = in.String();
    if (*id == ProtocolIn::CMD_CREATE_USER) {
        request.token = in.String();
        request.channel = in.Int32();
        request.deviceId = in.String();
        request.quality = in.Int32();
    } else if (*id == ProtocolIn::CMD_LOGIN_TOKEN) {
        request.token = in.String();
        request.password = in.String();
        request.deviceId = in.String();
        request.channelId = in.String();
        request.channleKey = in.Int32();
        request.quality = in.Int32();
    }
    if (!in.ok()) return std::nullopt;
    return request;
}

// Caller holds the lock.
std::uint8_t LoginDesk::Check(const LoginRequest& request) const {
    // An unknown account is refused with the same code as a wrong token.
    if (!accounts_.contains(request.iuid)) return kTokenRefused;
    switch (request.commandId) {
        case ProtocolIn::CMD_CREATE_USER:
            return Holds(tokens_, request.iuid, request.token) ? kAccepted : kTokenRefused;
        case ProtocolIn::CMD_LOGIN_TOKEN:
            return Holds(authTokens_, request.iuid, request.token) ? kAccepted : kTokenRefused;
        case ProtocolIn::CMD_LOGIN_SUPPER:
            // No token is involved: the switch set by AllowSuperLogin and the existence of the
            // account decide.
            return allowSuperLogin_ ? kAccepted : kTokenRefused;
        default:
            return kTokenRefused;
    }
}

void LoginDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    // The role commands leave before the lock below is taken, since their handlers lock for
    // themselves.
    if (id == ProtocolIn::CMD_LOGIN) return OnRoleLogin(server, payload);
    if (id == ProtocolIn::CMD_ROLE_REMOVE) return OnRoleDelete(server, payload);
    if (id == ProtocolIn::CMD_CREATE_ROLE) return OnCreateRole(server, payload);
    if (id != ProtocolIn::CMD_CREATE_USER && id != ProtocolIn::CMD_LOGIN_TOKEN &&
        id != ProtocolIn::CMD_LOGIN_SUPPER && id != ProtocolIn::CMD_ROLE_LOGOFF)
        return;
    std::vector<Bytes> sends;
    bool raw = false;
    {
        std::lock_guard lock(mutex_);
        // A raw reply replaces only the answer. An account login is still logged below, but it
        // opens no session and takes neither a scripted result nor the queue.
        if (auto it = rawReplies_.find(id); it != rawReplies_.end() && !it->second.empty()) {
            sends.push_back(std::move(it->second.front()));
            it->second.pop_front();
            raw = true;
        }
        if (id == ProtocolIn::CMD_ROLE_LOGOFF) {
            if (!raw) {
                // Without a logged-in account the client gets an empty list rather than no answer.
                // This command is not added to requests_.
                const auto account = LoggedIn(server);
                sends.push_back(
                    RoleList(account == accounts_.end() ? std::vector<RoleBrief>{} : account->second.roles));
            }
        } else {
            // A request cut short is recorded with what could be read: nothing.
            LoginRequest request = Parse(payload).value_or(LoginRequest{.commandId = id});
            const bool complete = Parse(payload).has_value();
            if (!raw) {
                std::uint8_t result = complete ? Check(request) : kTokenRefused;
                // A scripted result outranks Check, even for a request that was cut short.
                if (!scriptedResults_.empty()) {
                    result = scriptedResults_.front();
                    scriptedResults_.pop_front();
                }
                request.result = result;
                const auto account = accounts_.find(request.iuid);
                const bool known = account != accounts_.end();
                // Both are needed. Accepting an unknown iuid by script yields an accepted answer
                // with user id 0 and no roles, and opens no session; refusing a known one still
                // sends its user id, but no roles.
                if (result == kAccepted && known) {
                    // The latest login on any connection, which LoggedIn falls back on for a peer
                    // without a session. The session below replaces an earlier one of the same
                    // peer and has no role until the role login.
                    loggedIn_ = request.iuid;
                    sessions_[server.CurrentPeer()] = {request.iuid, request.token, std::nullopt};
                }
                Bytes answer = AccountAnswer(
                    result, known ? account->second.userId : 0,
                    result == kAccepted && known ? account->second.roles : std::vector<RoleBrief>{},
                    request.token, circleUrl_);
                if (!queuePlaces_.empty()) {
                    // The first place goes out now and the rest wait for StepQueue. Clearing
                    // queuePlaces_ lets the next login through without a queue. A refusal is held
                    // back just like an acceptance.
                    queueLeft_.assign(queuePlaces_.begin() + 1, queuePlaces_.end());
                    sends.push_back(QueueNotice(queuePlaces_.front()));
                    queuePlaces_.clear();
                    heldAnswer_ = std::move(answer);
                    heldFor_ = &server;
                } else {
                    sends.push_back(std::move(answer));
                }
            }
            // Moved only here, after the answer has been built from the request's token.
            requests_.push_back(std::move(request));
        }
    }
    // Every path above adds exactly one message, so a single flag can tell which way to send it.
    for (const Bytes& bytes : sends) raw ? server.SendRaw(bytes) : server.Send(bytes);
}

const LoginDesk::Session* LoginDesk::SessionOf(const GameServer& server,
                                               const RoleLoginRequest& request) const {
    // The token must equal the one the account login carried, and the role must belong to that
    // account. A CMD_LOGIN_SUPPER login has no token, so its role login must carry an empty one.
    const auto holds = [this, &request](const Session& session) {
        const auto account = accounts_.find(session.iuid);
        if (account == accounts_.end() || session.token != request.token) return false;
        for (const RoleBrief& brief : account->second.roles)
            if (brief.roleId == request.roleId) return true;
        return false;
    };
    // A peer with a session of its own is judged by that alone; a mismatch does not go on to the
    // others. Only a peer without one is matched against all sessions, in reverse key order. The
    // pointer leads into sessions_, so the caller must hold the lock while using it.
    if (const auto own = sessions_.find(server.CurrentPeer()); own != sessions_.end())
        return holds(own->second) ? &own->second : nullptr;
    for (auto it = sessions_.rbegin(); it != sessions_.rend(); ++it)
        if (holds(it->second)) return &it->second;
    return nullptr;
}

std::map<std::string, Account>::iterator LoginDesk::LoggedIn(const GameServer& server) {
    // A session decides even if its account is missing: the result is then the end iterator, not
    // the latest login. Caller holds the lock.
    if (const auto session = sessions_.find(server.CurrentPeer()); session != sessions_.end())
        return accounts_.find(session->second.iuid);
    return loggedIn_ ? accounts_.find(*loggedIn_) : accounts_.end();
}

std::optional<std::int64_t> LoginDesk::RoleOn(std::uint64_t peer) const {
    std::lock_guard lock(mutex_);
    // None both for an unknown peer and for one that has logged in but not entered with a role.
    if (const auto session = sessions_.find(peer); session != sessions_.end()) return session->second.role;
    return std::nullopt;
}

std::optional<std::string> LoginDesk::AccountOn(std::uint64_t peer) const {
    std::lock_guard lock(mutex_);
    if (const auto session = sessions_.find(peer); session != sessions_.end()) return session->second.iuid;
    return std::nullopt;
}

// The same lookup for const callers such as Entering; the two must change together, or Entering
// would name another account than the handlers use.
std::map<std::string, Account>::const_iterator LoginDesk::LoggedIn(const GameServer& server) const {
    if (const auto session = sessions_.find(server.CurrentPeer()); session != sessions_.end())
        return accounts_.find(session->second.iuid);
    return loggedIn_ ? accounts_.find(*loggedIn_) : accounts_.end();
}

std::optional<LoginDesk::EnteringRole> LoginDesk::RoleOf(const Account& account, std::int64_t roleId) const {
    for (const RoleBrief& brief : account.roles)
        if (brief.roleId == roleId) return EnteringRole{account.userId, brief, created_.contains(roleId)};
    return std::nullopt;
}

// Tells which role a request would bring in, without changing anything. A role login goes through
// the same SessionOf as OnRoleLogin, but scripted results and raw replies are not considered.
std::optional<LoginDesk::EnteringRole> LoginDesk::Entering(const GameServer& server,
                                                           const Bytes& request) const {
    std::lock_guard lock(mutex_);
    if (IsCommand(request, ProtocolIn::CMD_LOGIN)) {
        const std::optional<RoleLoginRequest> login = ParseRoleLogin(request);
        const Session* session = login ? SessionOf(server, *login) : nullptr;
        const auto of = session ? accounts_.find(session->iuid) : accounts_.end();
        if (of == accounts_.end()) return std::nullopt;
        return RoleOf(of->second, login->roleId);
    }
    const auto account = LoggedIn(server);
    if (account == accounts_.end()) return std::nullopt;
    if (IsCommand(request, ProtocolIn::CMD_CREATE_ROLE)) {
        const std::optional<CreateRoleRequest> creation = ParseCreateRole(request);
        // The creation must name the user id of the logged-in account and pass CheckNewRole;
        // otherwise no role enters.
        if (!creation || creation->userId != account->second.userId || CheckNewRole(*creation) != kAccepted)
            return std::nullopt;
        // The id is read from nextRoleId_ without advancing it, so this describes the role as long
        // as no other has taken that id. It starts at level 1, and the fields not named keep their
        // defaults.
        return EnteringRole{account->second.userId,
                            {.roleId = nextRoleId_,
                             .roleName = creation->roleName,
                             .clan = creation->clan,
                             .roleLv = 1,
                             .roleGendar = creation->gender,
                             .dressFaceId = creation->faceId},
                            true};
    }
    return std::nullopt;
}

std::optional<LoginDesk::EnteringRole> LoginDesk::RoleEnteredOn(std::uint64_t peer) const {
    std::lock_guard lock(mutex_);
    const auto session = sessions_.find(peer);
    if (session == sessions_.end() || !session->second.role) return std::nullopt;
    const auto account = accounts_.find(session->second.iuid);
    if (account == accounts_.end()) return std::nullopt;
    // Unlike RoleOn, this looks the role up in the account as it is now, so a role deleted since
    // it entered gives none.
    return RoleOf(account->second, *session->second.role);
}

// One layout for all three account login commands, always sent under CMD_CREATE_USER. The token
// goes back as the client sent it, and the empty texts hold their places so that circleUrl stays
// the last field.
Bytes LoginDesk::AccountAnswer(std::uint8_t result, std::int32_t userId, const std::vector<RoleBrief>& roles,
                               const std::string& token, const std::string& circleUrl) {
    Bytes body = Concat({{result}, Int32LE(userId), Int64LE(0)});
    AppendBriefs(body, roles);
    body = Concat({body, Text(token), Text(""), Text(""), Text(circleUrl)});
    return Payload(ProtocolOut::CMD_CREATE_USER, body);
}

Bytes LoginDesk::QueueNotice(std::uint32_t place) {
    return wire::Encoded(ProtocolOut::CMD_LOGIN_QUEUE,
                         Message::LoginQueueRecord{static_cast<std::int32_t>(place)});
}

Bytes LoginDesk::RoleLoginAnswer(std::uint8_t result, std::uint32_t serverId) {
    // Only an acceptance carries the server id; for any other result the body is the single result
    // byte.
    return result == kAccepted ? Payload(ProtocolOut::CMD_LOGIN, Concat({{result}, Varint(serverId)}))
                               : Payload(ProtocolOut::CMD_LOGIN, {result});
}

Bytes LoginDesk::RoleList(const std::vector<RoleBrief>& roles) {
    Bytes body;
    // With no roles the body is just the count, two zero bytes.
    AppendBriefs(body, roles);
    return Payload(ProtocolOut::CMD_ROLE_LOGOFF, body);
}

Bytes LoginDesk::RoleDeleteAnswer(std::uint8_t result, std::int64_t roleId) {
    // The role id is sent back with a refusal as well, so the client can tell which request was
    // meant.
    return Payload(ProtocolOut::CMD_ROLE_REMOVE, Concat({{result}, Int64LE(roleId)}));
}

Bytes LoginDesk::BanNotice(std::uint8_t type, std::uint32_t endSeconds) {
    // Builds the bytes and touches no state of the desk; sending them is up to the caller.
    return Payload(ProtocolOut::CMD_LEGAL_GAG, Concat({{type}, Varint(endSeconds)}));
}

}  // namespace realm
