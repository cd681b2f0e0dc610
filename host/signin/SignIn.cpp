/*
 * Reads a player account from a JSON credential file and routes sign-in requests to one
 * process-wide service. A request through SignIn reaches a service only after Install and then
 * Activate; otherwise it fails at once. FileSignIn::Authenticate runs Read, which runs Parse, then
 * stores the outcome and hands it to the callback before it returns. The installed service and the
 * active flag share one state without a lock, which is why calls stay on the main thread.
 */
#include "host/signin/SignIn.h"

#include <string.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "host/log/Log.h"

namespace host {

namespace {

constexpr const char* kNotConfigured = "no game-services sign-in is configured";

struct State {
    std::unique_ptr<SignInService> installed;
    bool active = false;
};

State& TheState() {
    static State state;
    return state;
}

}  // namespace

FileSignIn::FileSignIn(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<FileSignIn::Account> FileSignIn::Parse(const std::string& text, std::string& error) {
    // The last argument turns exceptions off: bad text comes back as a discarded value instead of
    // a throw.
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (object.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!object.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Account account;
    // Both keys are checked before either is copied, so no half-filled account is returned. An
    // empty string counts as missing.
    for (const char* key : {"playerId", "credential"}) {
        auto it = object.find(key);
        if (it == object.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
            error = std::string("no text \"") + key + "\"";
            return std::nullopt;
        }
    }
    account.playerId = object["playerId"].get<std::string>();
    account.credential = Secret(object["credential"].get<std::string>());
    return account;
}

std::optional<FileSignIn::Account> FileSignIn::Read(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "sign-in credential file " + file.string() +
                (std::filesystem::exists(file, ec) ? " is not a regular file" : " does not exist");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A failed open shows here. An empty file sets the fail bit on text, not on in, so it gets
    // past this check and Parse answers "not JSON".
    if (!in) {
        error = "cannot read the sign-in credential file " + file.string();
        return std::nullopt;
    }
    std::string content = text.str();
    std::string why;
    std::optional<Account> account = Parse(content, why);
    // A plain memset of a buffer about to die may be optimised away; explicit_bzero is not.
    explicit_bzero(content.data(), content.size());
    if (!account) error = "sign-in credential file " + file.string() + " is not valid: " + why;
    return account;
}

void FileSignIn::Init(bool debugLogging) {
    debugLogging_ = debugLogging;
    if (debugLogging_) Log::Info("sign-in: credential file " + file_.string());
}

void FileSignIn::Authenticate(bool silent, Callback done) {
    std::string error;
    std::optional<Account> account = Read(file_, error);
    SignInResult result;
    if (account) {
        authenticated_ = true;
        playerId_ = account->playerId;
        credential_ = account->credential;
        result.success = true;
        result.playerId = playerId_;
        result.credential = credential_;
        if (debugLogging_)
            Log::Info(std::string("sign-in: ") + (silent ? "silently " : "") + "signed in as " + playerId_);
    } else {
        // A failed attempt also drops an earlier sign-in, so the accessors reflect the latest
        // attempt alone.
        authenticated_ = false;
        playerId_.clear();
        credential_ = Secret();
        result.error = error;
        Log::Error("sign-in: " + error);
    }
    // Runs last, so the callback already sees the new state through the accessors.
    if (done) done(result);
}

void SignIn::Install(std::unique_ptr<SignInService> service) {
    // Destroys the previous service, so a pointer got earlier from Active() must not be kept
    // across this call.
    TheState().installed = std::move(service);
    TheState().active = false;
}

void SignIn::Init(bool debugLogging) {
    if (SignInService* service = TheState().installed.get()) service->Init(debugLogging);
}

// With nothing installed the flag stays false.
void SignIn::Activate() { TheState().active = TheState().installed != nullptr; }

bool SignIn::IsActive() { return TheState().active; }

SignInService* SignIn::Active() { return TheState().active ? TheState().installed.get() : nullptr; }

void SignIn::Authenticate(bool silent, SignInService::Callback done) {
    if (SignInService* service = Active()) {
        service->Authenticate(silent, std::move(done));
        return;
    }
    Log::Error(std::string("sign-in: ") + kNotConfigured);
    SignInResult result;
    result.error = kNotConfigured;
    if (done) done(result);
}

void SignIn::ResetForTests() {
    TheState().installed.reset();
    TheState().active = false;
}

}  // namespace host
