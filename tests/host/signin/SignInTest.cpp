/*
 * Checks the file-based sign-in, from the raw credential text up to the static SignIn front. One
 * test calls FileSignIn::Parse directly; the others take a service through Install, Init and
 * Activate as far as the case needs, then call Authenticate and read the result in its callback.
 * SignIn and Log hold static state, so the fixture resets both before and after each test. It also
 * gathers log messages into one string, which two tests search to see that reasons and the player
 * id are logged while the credential is not.
 */
#include "host/signin/SignIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/log/Log.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
    const auto folder = fs::path(testing::TempDir()) / ("signin_" + name);
    test::RemoveTree(folder);
    fs::create_directories(folder);
    return folder;
}

class SignInTest : public ::testing::Test {
protected:
    SignInTest() {
        host::SignIn::ResetForTests();
        host::Log::ResetForTests();
        // The subscriber captures this, so it must not be called once the fixture is gone. It
        // keeps the message and ignores the other two arguments.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged += message + "\n";
        });
    }
    ~SignInTest() override {
        host::SignIn::ResetForTests();
        host::Log::ResetForTests();
    }
    // Grows through the whole test and is not cleared between cases, so a search also sees what
    // earlier cases logged.
    std::string logged;
};

TEST_F(SignInTest, TheCredentialTextIsOneObjectWithTwoNonEmptyTexts) {
    struct Case {
        std::string text;
        bool ok;
        std::string error;
    };
    // An unknown key such as "issued" is ignored, and key order does not matter. A value of the
    // wrong kind, like the number 7, reads the same as a missing or empty text. The array is valid
    // JSON and so gets its own error, while the last text lacks its closing brace and fails as
    // JSON.
    const Case cases[] = {
        {R"({"playerId":"demo","credential":"c-1"})", true, ""},
        {R"({"credential":"c-1","playerId":"demo","issued":3})", true, ""},
        {R"({"playerId":"demo"})", false, "no text \"credential\""},
        {R"({"playerId":"","credential":"c-1"})", false, "no text \"playerId\""},
        {R"({"playerId":"demo","credential":""})", false, "no text \"credential\""},
        {R"({"playerId":7,"credential":"c-1"})", false, "no text \"playerId\""},
        {R"(["demo","c-1"])", false, "not a JSON object"},
        {"playerId=demo", false, "not JSON"},
        {"", false, "not JSON"},
        {R"({"playerId":"demo","credential":"c-1")", false, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto account = host::FileSignIn::Parse(c.text, error);
        // Must be an ASSERT: going on with an empty optional would dereference it below.
        ASSERT_EQ(account.has_value(), c.ok);
        if (c.ok) {
            EXPECT_EQ(account->playerId, "demo");
            EXPECT_EQ(account->credential.Reveal(), "c-1");
        } else {
            EXPECT_EQ(error, c.error);
        }
    }
}

// Each case must give a reason that names the file, both in the result and in the log, and must
// leave player id and credential empty.
TEST_F(SignInTest, AMissingOrBadFileFailsTheSignInWithAClearReasonAndNoContents) {
    const auto folder = FreshFolder("bad");
    // Only the closing brace is missing, so the broken file still holds a whole credential that an
    // error quoting its input would leak.
    test::WriteFile(folder / "bad.json", R"({"playerId":"demo","credential":"leaky-value")");
    struct Case {
        fs::path file;
        std::string error;
    };
    // The second case passes the folder itself: the path exists, so it gets past the missing-file
    // check and fails on its kind.
    const Case cases[] = {
        {folder / "missing.json",
         "sign-in credential file " + (folder / "missing.json").string() + " does not exist"},
        {folder, "sign-in credential file " + folder.string() + " is not a regular file"},
        {folder / "bad.json",
         "sign-in credential file " + (folder / "bad.json").string() + " is not valid: not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Each round installs a new service and activates it again, because an activation does not
        // carry over to the next service.
        host::SignIn::Install(std::make_unique<host::FileSignIn>(c.file));
        host::SignIn::Init(true);
        host::SignIn::Activate();
        // The expectations inside the callback check nothing if it is not called, so the count
        // proves it ran exactly once, before Authenticate returned.
        int calls = 0;
        host::SignIn::Authenticate(false, [&](const host::SignInResult& result) {
            ++calls;
            EXPECT_FALSE(result.success);
            EXPECT_EQ(result.error, c.error);
            EXPECT_TRUE(result.playerId.empty());
            EXPECT_TRUE(result.credential.empty());
        });
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(host::SignIn::Active()->IsAuthenticated());
        // The error contains the path, so a message from an earlier case cannot satisfy this
        // search.
        EXPECT_NE(logged.find("sign-in: " + c.error), std::string::npos) << logged;
    }
    // Searched after the loop, so it covers the messages of all three cases, and the short prefix
    // also catches a credential that was cut off.
    EXPECT_EQ(logged.find("leaky"), std::string::npos) << logged;
}

TEST_F(SignInTest, AnActivatedFileSignInReportsThePlayerAndTheCredentialAsASecret) {
    const auto folder = FreshFolder("good");
    const auto file = folder / "sign-in.json";
    host::SignIn::Install(std::make_unique<host::FileSignIn>(file));
    // Init(true) alone leaves the service inactive; Activate is a step of its own.
    host::SignIn::Init(true);
    EXPECT_FALSE(host::SignIn::IsActive()) << "installed is not yet active";
    host::SignIn::Activate();
    ASSERT_TRUE(host::SignIn::IsActive());

    // Read at each sign-in, so the file may appear after the service was installed.
    test::WriteFile(file, R"({"playerId":"demo","credential":"realm-issued-7f3a"})");
    host::SignInResult got;
    host::SignIn::Authenticate(false, [&](const host::SignInResult& result) { got = result; });
    EXPECT_TRUE(got.success) << got.error;
    EXPECT_EQ(got.playerId, "demo");
    EXPECT_EQ(got.credential.Reveal(), "realm-issued-7f3a");
    // A borrowed pointer, used to the end of the test. Install takes services by unique_ptr, so no
    // other Install may come before the last use.
    host::SignInService* service = host::SignIn::Active();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->IsAuthenticated());
    EXPECT_EQ(service->PlayerId(), "demo");
    EXPECT_EQ(service->Credential().Reveal(), "realm-issued-7f3a");
    EXPECT_NE(logged.find("signed in as demo"), std::string::npos) << logged;
    // The log may name the player but not the credential; part of its text is enough to fail here.
    EXPECT_EQ(logged.find("realm-issued"), std::string::npos) << logged;

    // The same service is still active. A result kept from the first sign-in would give "demo"
    // here instead of "other", so the second Authenticate must read the file again.
    test::WriteFile(file, R"({"playerId":"other","credential":"second"})");
    host::SignIn::Authenticate(true, [&](const host::SignInResult& result) { got = result; });
    EXPECT_EQ(got.playerId, "other");
    EXPECT_EQ(service->Credential().Reveal(), "second");
}

TEST_F(SignInTest, WithoutAnActiveServiceEverySignInFails) {
    // The first round has no service at all, the second has one that is installed but not
    // activated. Both must give the same error.
    for (bool installed : {false, true}) {
        SCOPED_TRACE(installed);
        // The file need not exist, as the sign-in fails before any service is asked.
        if (installed) host::SignIn::Install(std::make_unique<host::FileSignIn>("unused.json"));
        host::SignIn::Init(false);
        EXPECT_EQ(host::SignIn::Active(), nullptr);
        int calls = 0;
        host::SignIn::Authenticate(false, [&](const host::SignInResult& result) {
            ++calls;
            EXPECT_FALSE(result.success);
            EXPECT_EQ(result.error, "no game-services sign-in is configured");
        });
        EXPECT_EQ(calls, 1);
    }
    // Works on the service that the second round left installed.
    host::SignIn::Activate();
    EXPECT_TRUE(host::SignIn::IsActive());
    // Replacing an active service leaves none active until Activate is called again.
    host::SignIn::Install(std::make_unique<host::FileSignIn>("other.json"));
    EXPECT_FALSE(host::SignIn::IsActive()) << "a new service waits for its own activation";
}

}  // namespace
