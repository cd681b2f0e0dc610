#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "realm/net/HttpService.h"

namespace realm {

class LoginDesk;
class TlsIdentity;

// The HTTPS services beside the game server, on one port: the channel authentication (a form
// POST of "channel" and "info", the auth-info JSON) and the test-account login
// "/GameLogin/login.jsp" (a form POST of "accName" and "password"). Both issue the tokens the
// login desk then accepts: the auth service for 1040, the test-account service for 1006.
class AuthService {
public:
    static constexpr const char* kAuthPath = "/ServerAuth/verify";
    static constexpr const char* kAccountPath = "/GameLogin/login.jsp";

    // What the service read of one POST (tests check the exact form the client sent).
    struct Post {
        std::string path{};
        std::map<std::string, std::string> form{};
    };

    explicit AuthService(LoginDesk& desk);
    ~AuthService();
    AuthService(const AuthService&) = delete;
    AuthService& operator=(const AuthService&) = delete;

    bool Start(std::string& error, std::shared_ptr<const TlsIdentity> identity, std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    // "https://127.0.0.1:PORT/ServerAuth/verify", the address the server list names.
    std::string AuthUrl() const;

    // The channel login proof the service accepts: the channel and the info's "token"; success
    // answers `uid` and a fresh token that the desk accepts in 1040 for that uid.
    // With `infoFields`, the info must also carry each of those keys with exactly that value (the
    // fields that channel fills beside its proof).
    void AcceptChannelLogin(const std::string& channel, const std::string& channelToken,
                            const std::string& uid, std::map<std::string, std::string> infoFields = {});
    // A banned uid is refused with reason "2" even with an accepted proof.
    void Ban(const std::string& uid);
    // The next authentication answers are these bodies, exactly, instead of the checks (a
    // refusal with another reason, a malformed answer...).
    void ScriptAuthAnswers(std::vector<std::string> bodies);
    // A test account: the name and password the test-account service accepts.
    void AddTestAccount(const std::string& name, const std::string& password);
    // The next test-account answers are these bodies, exactly.
    void ScriptAccountAnswers(std::vector<std::string> bodies);
    void SetPrintRequests(bool print);

    std::vector<Post> Posts() const;
    std::vector<HttpService::Logged> Requests() const;
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    HttpReply Answer(const HttpRequest& request);
    std::string Authenticate(const std::map<std::string, std::string>& form);
    std::string LogIn(const std::map<std::string, std::string>& form);

    LoginDesk& desk_;
    std::unique_ptr<HttpService> service_;
    mutable std::mutex mutex_;
    struct Proof {
        std::string channelToken{};
        std::string uid{};
        std::map<std::string, std::string> infoFields{};
    };
    std::multimap<std::string, Proof> proofs_;
    std::set<std::string> banned_;
    std::deque<std::string> authAnswers_;
    std::map<std::string, std::string> testAccounts_;
    std::deque<std::string> accountAnswers_;
    std::vector<Post> posts_;
};

}  // namespace realm
