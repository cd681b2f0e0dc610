/*
 * Checks a secret that prints as a fixed mask, gives its value through Reveal, and keeps that
 * value known while a holder lives, so that MaskLive can blank it in other text. The set of live
 * values is shared by the whole process, so the counts here depend on earlier secrets having been
 * destroyed. The last test runs the log and the user's lines into a file and captured standard
 * error, then searches both for the values.
 */
#include "host/log/Secret.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "host/log/Log.h"
#include "host/log/LogFile.h"
#include "host/log/UserLines.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace secret_test {
namespace {

TEST(SecretTest, NeverPrintsItsValueButRevealsItOnRequest) {
    const host::Secret secret("hunter2-token");
    std::ostringstream out;
    out << "token=" << secret << ";";
    EXPECT_EQ(out.str(), "token=******;");
    EXPECT_EQ("token=" + secret + ";", "token=******;") << "a log line built with +";
    EXPECT_EQ(secret + std::string(" sent"), "****** sent");
    // The mask is six stars whatever the value's length, so it does not give the length away.
    EXPECT_EQ(host::Secret::Masked(), "******");
    EXPECT_EQ(secret.Reveal(), "hunter2-token");
    EXPECT_FALSE(secret.empty());

    const host::Secret none;
    std::ostringstream empty;
    empty << none;
    EXPECT_EQ(empty.str(), "******") << "an empty secret shows that one was there";
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.Reveal(), "");
    EXPECT_EQ(host::Secret("a"), host::Secret("a"));
    EXPECT_FALSE(host::Secret("a") == host::Secret("b"));
}

TEST(SecretTest, LiveValuesAreMaskedInAnyTextUntilTheLastCopyGoes) {
    EXPECT_EQ(host::Secret::MaskLive("nothing live"), "nothing live");
    // Held in an optional so that the test can drop this holder midway with reset.
    std::optional<host::Secret> longer(host::Secret("abc-def"));
    {
        const host::Secret shorter("abc");
        // The space and the ampersand change when a form encodes them, to a%20b%26c, so this value
        // has two spellings to be masked.
        const host::Secret spaced("a b&c");
        struct Case {
            std::string text;
            std::string masked;
        };
        // The values overlap on purpose: if abc were replaced first, abc-def would come out as
        // ****** followed by -def.
        const Case cases[] = {
            {"abc", "******"},
            {"x abc-def y abc", "x ****** y ******"},  // the longer value first, whole
            {"abcabc", "************"},
            {"password=a%20b%26c", "password=******"},  // as a form carries it
            {"said a b&c twice: a b&c", "said ****** twice: ******"},
            {"ab c", "ab c"},
            {"", ""},
        };
        for (const Case& c : cases) EXPECT_EQ(host::Secret::MaskLive(c.text), c.masked) << c.text;
        // Three different values are live: abc-def, abc and the one with a space.
        EXPECT_EQ(host::Secret::LiveCount(), 3u);
        const host::Secret copy = shorter;
        EXPECT_EQ(host::Secret::LiveCount(), 3u) << "a copy shares the value";
    }
    // The block's end took both holders of abc and the spaced value with it; abc-def is left.
    EXPECT_EQ(host::Secret::LiveCount(), 1u);
    // With its last holder gone, abc is ordinary text again and passes unchanged.
    EXPECT_EQ(host::Secret::MaskLive("abc and abc-def"), "abc and ******");
    const host::Secret again("abc-def");
    longer.reset();
    EXPECT_EQ(host::Secret::MaskLive("abc-def"), "******")
        << "another holder of the same value keeps it live";
}

// The client's two ways out: the log file (a subscriber appending to it, as the logger component
// does) and standard error (the log console and the user's lines). Neither may ever carry a live
// secret's value, from any thread or in a stack trace.
TEST(SecretTest, NoLiveValueReachesTheLogFileOrStandardError) {
    host::Log::ResetForTests();
    const auto folder = test::OwnTempPath("secret_log");
    test::RemoveTree(folder);
    const host::LogFile file(folder / "OpenCloseLog.txt");
    file.EnsureExists();
    const host::Secret credential("cr3d-Σ-secret");
    // The space lets the test try the value both as typed and as pass%20word.
    const host::Secret password("pass word");

    testing::internal::CaptureStderr();
    host::UserLines::SetSink([](const std::string& line) { std::cerr << "client: " << line << std::endl; });
    const int toFile =
        host::Log::Subscribe([&](const std::string& message, const std::string& stack, host::LogType) {
            // Message and stack trace are passed on as separate lines, and both must arrive masked
            // already: nothing here masks them.
            file.Append({message, stack});
        });
    const int toConsole =
        host::Log::Subscribe([](const std::string& message, const std::string& stack, host::LogType type) {
            std::cerr << host::Log::TypeName(type) << ": " << message << " " << stack << std::endl;
        });
    host::Log::BindMainThread();

    host::Log::Info("login with cr3d-Σ-secret");
    host::Log::Error("body accName=demo&password=pass%20word");
    host::Log::Write(host::LogType::Exception, "failed", "at Send(cr3d-Σ-secret)");
    host::UserLines::Say("cannot log in as demo/pass word");
    std::thread([] { host::Log::Warning("worker saw pass word"); }).join();
    // The main thread is bound, so the worker's line is still queued. Without this pump it would
    // reach neither output and the search for it below would fail.
    host::Log::Pump();

    // These handlers go before the outputs are read, so nothing more is written to either of them.
    host::Log::Unsubscribe(toFile);
    host::Log::Unsubscribe(toConsole);
    host::UserLines::ResetForTests();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string logged = test::ReadFile(file.Path());
    host::Log::ResetForTests();

    for (const std::string* out : {&err, &logged}) {
        // A piece of the value is enough to fail, so a half-masked one is caught too.
        EXPECT_EQ(out->find("cr3d"), std::string::npos) << *out;
        EXPECT_EQ(out->find("pass word"), std::string::npos) << *out;
        EXPECT_EQ(out->find("pass%20word"), std::string::npos) << *out;
        // The masked forms must be present as well: the checks above would also pass if nothing
        // had been written.
        EXPECT_NE(out->find("worker saw ******"), std::string::npos) << *out;
        EXPECT_NE(out->find("at Send(******)"), std::string::npos) << *out;
        EXPECT_NE(out->find("password=******"), std::string::npos) << *out;
    }
    // User lines go to the sink, which writes to standard error and not to the file, so this is
    // looked for in one output.
    EXPECT_NE(err.find("client: cannot log in as demo/******"), std::string::npos) << err;
}

}  // namespace
}  // namespace secret_test
