#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// One role of an account as the account answer (1006) and the role list (1011) carry it.
struct RoleBrief {
    std::int64_t roleId = 0;
    std::string roleName{};
    std::int32_t clan = 0;
    std::int32_t roleLv = 0;
    std::int32_t roleGendar = 0;
    std::int32_t bodyId = 0;
    std::int32_t horseId = 0;
    std::int32_t wingId = 0;
    std::int32_t weaponId = 0;
    std::int32_t dressBodyId = 0;
    std::int32_t dressHorseId = 0;
    std::int32_t dressWingId = 0;
    std::int32_t dressWeaponId = 0;
    std::int32_t dressFaceId = 0;
};

struct Account {
    std::string iuid{};
    std::int32_t userId = 0;
    std::vector<RoleBrief> roles{};
};

// The game server's login desk: answers the account logins 1006 (account or sign-in token), 1040
// (token of the auth service) and 1028 (super login, only when allowed) with the account answer
// 1006, queues the account first when told (1008), answers the role login 1002 of one of the
// logged-in account's roles with the login's token, the role logoff 1011 with the account's role
// list, and the deletion 1020 of one of its roles. A token is accepted only when the realm issued
// it for that account; otherwise the answer is result 5. Tests script results, the queue and raw
// replies.
class LoginDesk : public Desk {
public:
    static constexpr std::int32_t kRoleLogoff = ProtocolIn::CMD_ROLE_LOGOFF;
    static constexpr std::uint8_t kAccepted = 1;
    static constexpr std::uint8_t kTokenRefused = 5;
    // The account answer that tells an older connection its account logged in again elsewhere.
    static constexpr std::uint8_t kLoggedInElsewhere = 102;
    // The role login's refusal of a role or token that does not match ("already online").
    static constexpr std::uint8_t kRoleRefused = 2;
    // The deletion's answers besides kAccepted: the role is online, or it is no role of the account.
    static constexpr std::uint8_t kDeleteOnline = 2;
    static constexpr std::uint8_t kDeleteFailed = 3;

    // What the desk read of one login request, and what it answered.
    struct LoginRequest {
        std::int32_t commandId = 0;
        std::string iuid{};
        std::string token{};
        std::string password{};                // 1040
        std::string deviceId{};                // 1006, 1040
        std::string channelId{};               // 1040
        std::int32_t channel = 0;              // 1006
        std::int32_t channleKey = 0;           // 1040
        std::int32_t quality = 0;              // 1006, 1040
        std::optional<std::uint8_t> result{};  // none when answered raw, or not at all
    };

    // What the desk read of one role login, and what it answered.
    struct RoleLoginRequest {
        std::int64_t roleId = 0;
        std::string token{};
        std::optional<std::uint8_t> result{};
    };
    // What the desk read of one role deletion (1020), and what it answered.
    struct RoleDeleteRequest {
        std::int64_t roleId = 0;
        std::optional<std::uint8_t> result{};  // none when cut short
    };
    // What the desk read of one role creation, and what it answered.
    struct CreateRoleRequest {
        std::int32_t userId = 0;
        std::string roleName{};
        std::uint8_t clan = 0;
        std::uint8_t gender = 0;
        std::int32_t faceId = 0;
        std::optional<std::uint8_t> result{};
    };
    static constexpr std::uint8_t kNameTaken = 2;
    static constexpr std::uint8_t kNameRefused = 3;
    // An account holds as many roles as role selection has slots; a creation past them is refused
    // with this result (the client's tip for any result but 1 and 2).
    static constexpr std::size_t kRoleSlots = 3;
    static constexpr std::uint8_t kNoFreeSlot = 4;
    // Runs on the server's reader thread after an accepted role login was answered, so that the
    // role's own messages can follow the answer.
    using RoleLoggedIn = std::function<void(GameServer& server, const Account& account, std::int64_t roleId)>;

    LoginDesk();

    // The demo account "demo" with two roles.
    static Account DemoAccount();
    // The second demo account "fresh", without roles.
    static Account FreshAccount();
    // The n-th of the accounts for many clients (from 1): "player<n>", with one role "行者<n>"
    // that looks as the demo's first role does.
    static Account PlayerAccount(int n);

    void AddAccount(Account account);
    // A token the game server accepts in 1006 for that account (the test-account service and the
    // sign-in credential issue these).
    void IssueToken(const std::string& iuid, const std::string& token);
    // A token the game server accepts in 1040 for that account (the auth service issues these).
    void IssueAuthToken(const std::string& iuid, const std::string& token);
    // 32 random hexadecimal digits (none when the system gives no randomness).
    static std::string RandomToken();
    // A fresh random credential for the account's sign-in, accepted in 1006 as its token.
    std::string IssueSignInCredential(const std::string& iuid);
    // Writes {"playerId": iuid, "credential": ...} to the file with mode 0600 (replacing it).
    bool WriteSignInFile(const std::filesystem::path& file, const std::string& iuid, std::string& error);

    void AllowSuperLogin(bool allow);
    // The results of the next account answers, one per login request, instead of the checks.
    void ScriptResults(std::vector<std::uint8_t> results);
    // The next request with this command id is answered with these bytes (sent as they are: a
    // frame, several, or a broken one) instead of the answer.
    void ScriptRawReply(std::int32_t commandId, Bytes raw);
    // The next login is queued: 1008 with the first place is sent at once, the answer held; each
    // StepQueue sends the next place, and after the last the held answer.
    void SetQueue(std::vector<std::uint32_t> places);
    // False when nothing was waiting.
    bool StepQueue();
    void SetCircleUrl(std::string url);
    // The results of the next role logins instead of the check (2 to 9 refuse; 1 answers the
    // server id as well).
    void ScriptRoleLoginResults(std::vector<std::uint8_t> results);
    // The server id an accepted role login answers (1 by default).
    void SetRoleServerId(std::uint32_t serverId);
    void OnRoleLoggedIn(RoleLoggedIn callback);
    // A role marked online cannot be deleted (1020 answers 2).
    void MarkRoleOnline(std::int64_t roleId, bool online = true);
    // The results of the next role creations instead of the checks.
    void ScriptCreateResults(std::vector<std::uint8_t> results);

    void AttachTo(GameServer& server);

    // The account logged in on that connection of the game server (with several clients each
    // connection has its own); none before a login.
    std::optional<std::string> AccountOn(std::uint64_t peer) const;
    // The role that connection last logged in or created, as long as its last role login was
    // accepted; none otherwise.
    std::optional<std::int64_t> RoleOn(std::uint64_t peer) const;
    // RoleOn as the lookup the other desks take; the desk must outlive it.
    RoleOfPeer Roles() const {
        return [this](GameServer::PeerId peer) { return RoleOn(peer); };
    }

    // A role as it enters the world, with its account's user id; `created` marks a role made on
    // this realm, which has gained no experience yet.
    struct EnteringRole {
        std::int32_t userId = 0;
        RoleBrief role{};
        bool created = false;
    };
    // The role that a role login (1002) or creation (1007) answered on this connection enters, as
    // the desk's own checks will answer it: the logged-in account's role of that id, or the
    // level-1 role the creation makes; none for any other request and for one the checks refuse.
    // It runs before the desk answers, so a creation's role is not the account's yet.
    std::optional<EnteringRole> Entering(const GameServer& server, const Bytes& request) const;
    // The role RoleOn names, as its account holds it.
    std::optional<EnteringRole> RoleEnteredOn(std::uint64_t peer) const;

    std::vector<LoginRequest> Requests() const;
    std::vector<RoleLoginRequest> RoleLogins() const;
    std::vector<RoleDeleteRequest> RoleDeletes() const;
    std::vector<CreateRoleRequest> CreateRequests() const;

    // A login request read from a payload (command id included); none when it is not one or is
    // cut short.
    static std::optional<LoginRequest> Parse(const Bytes& payload);
    static std::optional<RoleLoginRequest> ParseRoleLogin(const Bytes& payload);
    static std::optional<RoleDeleteRequest> ParseRoleDelete(const Bytes& payload);
    static std::optional<CreateRoleRequest> ParseCreateRole(const Bytes& payload);
    // What the creation checks of a name: 1 accepted, kNameRefused for an empty name, one over 12
    // bytes, text that is not UTF-8 or ASCII other than letters and digits, kNameTaken for a
    // name a role of any account already has (the caller holds the lock).
    std::uint8_t CheckNewRole(const CreateRoleRequest& request) const;

    // Payloads (command id included) of the server's messages.
    static Bytes AccountAnswer(std::uint8_t result, std::int32_t userId, const std::vector<RoleBrief>& roles,
                               const std::string& token, const std::string& circleUrl);
    static Bytes QueueNotice(std::uint32_t place);
    // 1002: the result, and the server id after result 1.
    static Bytes RoleLoginAnswer(std::uint8_t result, std::uint32_t serverId);
    static Bytes RoleList(const std::vector<RoleBrief>& roles);
    // 1007: the result alone.
    static Bytes CreateRoleAnswer(std::uint8_t result);
    static Bytes BanNotice(std::uint8_t type, std::uint32_t endSeconds);
    // 1020: the result and the role id.
    static Bytes RoleDeleteAnswer(std::uint8_t result, std::int64_t roleId);

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void OnRoleLogin(GameServer& server, const Bytes& payload);
    void OnRoleDelete(GameServer& server, const Bytes& payload);
    void OnCreateRole(GameServer& server, const Bytes& payload);
    std::uint8_t Check(const LoginRequest& request) const;
    void OpenAccount(const std::string& iuid);
    // The account logged in on the connection being answered, else the last one logged in
    // (a reconnect that skips the account login); the caller holds the lock.
    std::map<std::string, Account>::iterator LoggedIn(const GameServer& server);
    std::map<std::string, Account>::const_iterator LoggedIn(const GameServer& server) const;
    // The account's role of that id (the caller holds the lock).
    std::optional<EnteringRole> RoleOf(const Account& account, std::int64_t roleId) const;
    struct Session;
    // The session a role login belongs to (the caller holds the lock): the connection's own, else,
    // for a connection that logged no account in (a reconnect's re-login), the newest session of
    // any connection whose token the request carries and whose account holds the role; null
    // when there is none.
    const Session* SessionOf(const GameServer& server, const RoleLoginRequest& request) const;

    std::map<std::string, Account> accounts_;
    std::multimap<std::string, std::string> tokens_;
    std::multimap<std::string, std::string> authTokens_;
    bool allowSuperLogin_ = false;
    std::deque<std::uint8_t> scriptedResults_;
    std::map<std::int32_t, std::deque<Bytes>> rawReplies_;
    std::vector<std::uint32_t> queuePlaces_;
    std::deque<std::uint32_t> queueLeft_;
    std::optional<Bytes> heldAnswer_;
    GameServer* heldFor_ = nullptr;
    std::string circleUrl_;
    std::optional<std::string> loggedIn_;
    struct Session {
        std::string iuid;
        std::string token;
        std::optional<std::int64_t> role{};
    };
    std::map<std::uint64_t, Session> sessions_;
    std::deque<std::uint8_t> scriptedRoleResults_;
    std::uint32_t roleServerId_ = 1;
    RoleLoggedIn roleLoggedIn_;
    std::vector<RoleLoginRequest> roleLogins_;
    std::deque<std::uint8_t> scriptedCreateResults_;
    std::vector<CreateRoleRequest> createRequests_;
    std::int64_t nextRoleId_ = 3000001;
    std::set<std::int64_t> created_;
    std::vector<LoginRequest> requests_;
    std::set<std::int64_t> onlineRoles_;
    std::vector<RoleDeleteRequest> roleDeletes_;
};

}  // namespace realm
