/*
 * Logs in through the account system against a local HTTPS service and checks what comes back,
 * plus the record parser on its own. The fixture points ULVTempUserSystem at that service and
 * installs it, after which UserSystem::Login reaches it. LogIn runs frames until one of the two
 * callbacks has filled the fixture's fields, and the tests compare those fields with the posts the
 * service recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "LoginRoadFixture.h"
#include "login/flow/ULVTempUserSystem.h"
#include "login/flow/UserAuthVO.h"
#include "login/flow/UserSystem.h"

namespace {

using namespace login_test;

class TestAccount : public LoginRoad {
protected:
    void SetUp() override {
        LoginRoad::SetUp();
        auth.AddTestAccount("tester", kPassword);
        ULVTempUserSystem::host = "127.0.0.1";
        ULVTempUserSystem::port = auth.Port();
        ULVTempUserSystem::Install();
    }
    // Logs in through the account system and waits for its answer.
    void LogIn(const std::string& name, const std::string& password) {
        // Reset before the request, or a second login in one test would see the old answer and
        // stop waiting at once. The uid, error and token keep their former values.
        answered = false;
        UserSystem::Login(
            name, host::Secret(password),
            [this](const std::string& u, const host::Secret& t) {
                answered = true;
                uid = u;
                token = t;
            },
            [this](const std::string& message) {
                answered = true;
                error = message;
            });
        // A fatal assertion here returns from LogIn alone, so the calling test still runs its
        // checks after a failed wait.
        ASSERT_TRUE(FramesUntil([&] { return answered; }));
    }
    static constexpr const char* kPassword = "pw-7f3a-fixture";
    bool answered = false;
    std::string uid, error;
    host::Secret token;
};

TEST_F(TestAccount, ALoginOverHttpsGivesTheAccountAndItsToken) {
    LogIn("tester", kPassword);
    EXPECT_EQ(error, "");
    EXPECT_EQ(uid, "tester");
    EXPECT_FALSE(token.empty());
    const auto posts = auth.Posts();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].path, "/GameLogin/login.jsp");
    EXPECT_EQ(posts[0].form,
              (std::map<std::string, std::string>{{"accName", "tester"}, {"password", kPassword}}));
    EXPECT_EQ(ULVTempUserSystem::USER_SERVER_URL(),
              "https://127.0.0.1:" + std::to_string(auth.Port()) + "/GameLogin/login.jsp");
    // Neither the password nor the token reached the log or the settings store.
    host::Prefs::Save();
    const std::string tokenText = token.Reveal();
    for (const std::string& line : log) {
        EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
        EXPECT_EQ(line.find(tokenText), std::string::npos) << line;
    }
    // Searched as raw bytes, so a secret would be found wherever it stood in the file as plain
    // text.
    std::ifstream store(root / "prefs.sqlite", std::ios::binary);
    std::ostringstream bytes;
    bytes << store.rdbuf();
    EXPECT_EQ(bytes.str().find(kPassword), std::string::npos);
    EXPECT_EQ(bytes.str().find(tokenText), std::string::npos);
}

TEST_F(TestAccount, ARefusalGivesTheServicesText) {
    LogIn("tester", "wrong");
    EXPECT_EQ(error, "账号或密码错误");
    EXPECT_EQ(uid, "");
}

TEST_F(TestAccount, AnUntrustedCertificateFailsTheLogin) {
    std::string problem;
    auto stranger = realm::TlsIdentity::Make(problem);
    ASSERT_TRUE(stranger) << problem;
    ASSERT_TRUE(stranger->WritePem(root / "stranger.pem", problem)) << problem;
    // The client now accepts a certificate unrelated to the service's own, so the connection fails
    // before the form is sent.
    host::HttpClient::SetDefaultCaFile((root / "stranger.pem").string());
    LogIn("tester", kPassword);
    EXPECT_EQ(uid, "");
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(auth.Posts().empty()) << "nothing was posted over the untrusted connection";
}

TEST_F(TestAccount, AnAnswerThatIsNotTheRecordReachesTheErrorCallback) {
    for (const char* answer :
         {"[]", "not json", R"({"uid":"tester","result":"ok"})", R"({"uid":1,"result":"ok","token":"t"})"}) {
        SCOPED_TRACE(answer);
        auth.ScriptAccountAnswers({answer});
        // Cleared each round, because the message of the round before would otherwise pass the
        // check below.
        error.clear();
        LogIn("tester", kPassword);
        EXPECT_EQ(error, ULVTempUserSystem::kBadAnswer);
        EXPECT_EQ(uid, "");
    }
}

TEST(UserAuthVOParse, TheThreeTextsOrNone) {
    // A surplus key is ignored, while a missing key or a number in place of a text refuses the
    // whole record.
    const auto record = UserAuthVO::Parse(R"({"uid":"a","result":"ok","token":"t","extra":1})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->uid, "a");
    EXPECT_EQ(record->result, "ok");
    EXPECT_EQ(record->token.Reveal(), "t");
    for (const char* bad :
         {"", "{}", "[]", R"({"uid":"a","result":"ok"})", R"({"uid":"a","result":1,"token":"t"})"})
        EXPECT_FALSE(UserAuthVO::Parse(bad)) << bad;
}

}  // namespace
