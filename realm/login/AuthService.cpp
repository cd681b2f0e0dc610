/*
 * Serves two HTTPS form logins from one HttpService and hands the tokens it issues to the login
 * desk. Each request enters through Answer, which filters by method and path, logs the form and
 * passes it to Authenticate or LogIn. Both first use up scripted answers, if there are any, and
 * only then check the proofs or the test accounts. The tables filled by the setup methods are read
 * while requests are answered, so mutex_ guards them; it is released before the desk is called.
 */
#include "realm/login/AuthService.h"

#include <nlohmann/json.hpp>

#include "realm/login/LoginDesk.h"
#include "realm/net/TlsServer.h"

namespace realm {

namespace {

std::string Refusal(const char* reason) {
    // Success is the text "false", not a JSON boolean, and ordered_json keeps the keys in the
    // order written.
    return nlohmann::ordered_json{{"success", "false"}, {"reason", reason}}.dump();
}

}  // namespace

// The handler captures this, so the object must stay where it is while the service runs; copying
// is deleted in the class.
AuthService::AuthService(LoginDesk& desk)
    : desk_(desk), service_(std::make_unique<HttpService>("auth", [this](const HttpRequest& request) {
          return Answer(request);
      })) {}

// Stopping comes first because service_ is declared before the mutex and the tables and so is
// destroyed after them; a request answered in between would use members already gone.
AuthService::~AuthService() { Stop(); }

bool AuthService::Start(std::string& error, std::shared_ptr<const TlsIdentity> identity, std::uint16_t port) {
    return service_->Start(error, port, std::move(identity));
}

void AuthService::Stop() { service_->Stop(); }

std::uint16_t AuthService::Port() const { return service_->Port(); }

std::string AuthService::AuthUrl() const { return "https://127.0.0.1:" + std::to_string(Port()) + kAuthPath; }

void AuthService::AcceptChannelLogin(const std::string& channel, const std::string& channelToken,
                                     const std::string& uid, std::map<std::string, std::string> infoFields) {
    std::lock_guard lock(mutex_);
    // Adds a proof and never replaces one: a channel may have several, even with the same token
    // and different fields, and matching any of them is enough.
    proofs_.emplace(channel, Proof{channelToken, uid, std::move(infoFields)});
}

void AuthService::Ban(const std::string& uid) {
    std::lock_guard lock(mutex_);
    // Looked up only in Authenticate; the test-account login does not ask for bans.
    banned_.insert(uid);
}

void AuthService::ScriptAuthAnswers(std::vector<std::string> bodies) {
    std::lock_guard lock(mutex_);
    // Replaces whatever scripted answers were still waiting.
    authAnswers_.assign(bodies.begin(), bodies.end());
}

void AuthService::AddTestAccount(const std::string& name, const std::string& password) {
    std::lock_guard lock(mutex_);
    testAccounts_[name] = password;
}

void AuthService::ScriptAccountAnswers(std::vector<std::string> bodies) {
    std::lock_guard lock(mutex_);
    accountAnswers_.assign(bodies.begin(), bodies.end());
}

void AuthService::SetPrintRequests(bool print) { service_->SetPrintRequests(print); }

std::vector<AuthService::Post> AuthService::Posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<HttpService::Logged> AuthService::Requests() const { return service_->Requests(); }

bool AuthService::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    return service_->WaitForRequests(count, timeout);
}

HttpReply AuthService::Answer(const HttpRequest& request) {
    HttpReply reply;
    const bool auth = request.path == kAuthPath;
    // A wrong method and an unknown path are both answered 404, and neither is added to Posts().
    if (request.method != "POST" || (!auth && request.path != kAccountPath)) {
        reply.status = 404;
        return reply;
    }
    const std::map<std::string, std::string> form = FormFields(request.body);
    {
        std::lock_guard lock(mutex_);
        // The form is logged before it is judged, so refused logins can be seen too. The lock ends
        // with this block because Authenticate and LogIn take the same non-recursive mutex.
        posts_.push_back({request.path, form});
    }
    reply.body = auth ? Authenticate(form) : LogIn(form);
    return reply;
}

std::string AuthService::Authenticate(const std::map<std::string, std::string>& form) {
    std::string channel, channelToken;
    nlohmann::json info;
    if (auto it = form.find("channel"); it != form.end()) channel = it->second;
    if (auto it = form.find("info"); it != form.end()) {
        // With exceptions turned off, malformed JSON gives a discarded value that is no object.
        // The token then stays empty and the login is refused instead of throwing.
        info = nlohmann::json::parse(it->second, nullptr, false);
        if (info.is_object() && info.contains("token") && info["token"].is_string())
            channelToken = info["token"].get<std::string>();
    }
    // Each required field must be present as a string with the exact value. Further keys in the
    // info do not matter, and an empty map asks for nothing.
    const auto carries = [&info](const std::map<std::string, std::string>& fields) {
        for (const auto& [key, value] : fields) {
            if (!info.is_object() || !info.contains(key) || !info[key].is_string() ||
                info[key].get<std::string>() != value)
                return false;
        }
        return true;
    };
    std::string uid;
    {
        std::lock_guard lock(mutex_);
        // A scripted body goes out as it is, before any check, and no token is issued for it.
        if (!authAnswers_.empty()) {
            std::string body = std::move(authAnswers_.front());
            authAnswers_.pop_front();
            return body;
        }
        const auto [from, to] = proofs_.equal_range(channel);
        // The reason tells how far the login came: "3" when the channel has no proof at all, "1"
        // when none of its proofs match, "2" when one matches but its uid is banned.
        if (from == to) return Refusal("3");
        // The loop runs to the end, so if several proofs match, the one added last gives the uid.
        for (auto it = from; it != to; ++it)
            if (!channelToken.empty() && it->second.channelToken == channelToken && carries(it->second.infoFields))
                uid = it->second.uid;
        if (uid.empty()) return Refusal("1");
        if (banned_.contains(uid)) return Refusal("2");
    }
    const std::string token = LoginDesk::RandomToken();
    desk_.IssueAuthToken(uid, token);
    return nlohmann::ordered_json{{"success", "true"}, {"uid", uid}, {"token", token}}.dump();
}

std::string AuthService::LogIn(const std::map<std::string, std::string>& form) {
    const auto name = form.find("accName");
    const auto password = form.find("password");
    {
        std::lock_guard lock(mutex_);
        if (!accountAnswers_.empty()) {
            std::string body = std::move(accountAnswers_.front());
            accountAnswers_.pop_front();
            return body;
        }
        // The order of the tests matters: the iterators are checked before they are read, and
        // contains() keeps at() from throwing.
        const bool known = name != form.end() && password != form.end() &&
                           testAccounts_.contains(name->second) &&
                           testAccounts_.at(name->second) == password->second;
        if (!known)
            return nlohmann::ordered_json{{"uid", ""}, {"result", "账号或密码错误"}, {"token", ""}}.dump();
    }
    const std::string token = LoginDesk::RandomToken();
    // Known was true to get here, so name points at a real field. The account name itself serves
    // as the uid.
    desk_.IssueToken(name->second, token);
    return nlohmann::ordered_json{{"uid", name->second}, {"result", "ok"}, {"token", token}}.dump();
}

}  // namespace realm
