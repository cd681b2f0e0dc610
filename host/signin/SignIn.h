#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/log/Secret.h"

namespace host {

// What a sign-in gives: on success the signed-in player's id and a per-player credential (sent to
// the game server, which checks it); on failure the reason.
struct SignInResult {
    bool success = false;
    std::string playerId;
    Secret credential;
    std::string error;
};

// The game-services sign-in of the platform: a player account of the device's game services,
// signed in once and then reported to the game. One implementation serves the process.
class SignInService {
public:
    using Callback = std::function<void(const SignInResult& result)>;

    virtual ~SignInService() = default;
    // Initialises the service with its default client configuration.
    virtual void Init(bool debugLogging) = 0;
    // Signs the local player in; silent: without asking the player. The callback runs exactly once,
    // on the main thread, possibly inside the call.
    virtual void Authenticate(bool silent, Callback done) = 0;
    // The last successful sign-in, if any.
    virtual bool IsAuthenticated() const = 0;
    virtual std::string PlayerId() const = 0;
    virtual Secret Credential() const = 0;
};

// The headless service: the account is the one a credential file names. The file is read anew at
// each Authenticate, so a test or the realm may write it late. Its text is one JSON object:
//
//     {"playerId": "demo", "credential": "..."}
//
// both non-empty strings; other keys are ignored. A missing file or a text of another shape fails
// the sign-in with a reason that names the file (never its contents).
class FileSignIn : public SignInService {
public:
    explicit FileSignIn(std::filesystem::path file);

    // The parse of a credential file's text; none with the reason for any other text.
    struct Account {
        std::string playerId;
        Secret credential;
    };
    static std::optional<Account> Parse(const std::string& text, std::string& error);
    // Reads and parses the file; none with a reason that names the file.
    static std::optional<Account> Read(const std::filesystem::path& file, std::string& error);

    void Init(bool debugLogging) override;
    void Authenticate(bool silent, Callback done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    std::string PlayerId() const override { return playerId_; }
    Secret Credential() const override { return credential_; }

    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    bool debugLogging_ = false;
    bool authenticated_ = false;
    std::string playerId_;
    Secret credential_;
};

// The process's sign-in: the service installed by the executable (FileSignIn for "--sign-in FILE"),
// made the active one by Activate. Without an installed service every sign-in fails with
// "no game-services sign-in is configured". Main thread only.
class SignIn {
public:
    SignIn() = delete;

    // Installs the service (replacing the previous one) without activating it.
    static void Install(std::unique_ptr<SignInService> service);
    // Initialises the installed service.
    static void Init(bool debugLogging);
    // Makes the installed service the active platform of the process.
    static void Activate();
    static bool IsActive();
    // Authenticates through the active service; without one the callback gets a failure at once.
    static void Authenticate(bool silent, SignInService::Callback done);
    // The active service, or nullptr.
    static SignInService* Active();

    static void ResetForTests();
};

}  // namespace host
