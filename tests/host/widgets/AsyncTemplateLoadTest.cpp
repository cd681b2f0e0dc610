/*
 * Loads templates by path in the background and watches each request finish over engine frames.
 * LoadTemplateAsync returns a request whose done, failed, asset and error are filled in by a later
 * frame, never by the call itself. ScriptLoads can add a delay or a forced failure to a path, and
 * takes its JSON whole or not at all. Resources is static state, so the fixture resets it around
 * each test and registers the same panel under two paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"

namespace {

constexpr const char* kPanel = R"({"name": "Panel", "children": [{"name": "Child"}]})";

class AsyncTemplateLoadTest : public ::testing::Test {
protected:
    // The engine reads this clock, so it is declared, and therefore built, first.
    host::ManualClock clock;
    host::Engine engine{clock};

    void SetUp() override {
        host::Resources::ResetForTests();
        host::Resources::Instance().Add("UI/Test/Panel", kPanel);
        host::Resources::Instance().Add("UI/Test/Other", kPanel);
    }
    void TearDown() override { host::Resources::ResetForTests(); }
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Step();
    }
};

TEST_F(AsyncTemplateLoadTest, ALoadEndsAtTheNextFrameAsDoneOrFailedWithTheReason) {
    auto found = host::Resources::Instance().LoadTemplateAsync("UI/Test/Panel");
    auto missing = host::Resources::Instance().LoadTemplateAsync("UI/Test/Missing");
    EXPECT_FALSE(found->done);
    // Even a path that does not exist reports nothing until a frame has run, so callers see one
    // order of events for success and failure.
    EXPECT_FALSE(missing->done);
    Frame();
    ASSERT_TRUE(found->done);
    EXPECT_FALSE(found->failed);
    ASSERT_NE(found->asset, nullptr);
    EXPECT_EQ(found->asset->Name(), "Panel");
    ASSERT_TRUE(missing->done);
    EXPECT_TRUE(missing->failed);
    EXPECT_EQ(missing->asset, nullptr);
    EXPECT_NE(missing->error.find("UI/Test/Missing"), std::string::npos);
}

TEST_F(AsyncTemplateLoadTest, AScriptedDelayHoldsTheLoadAndAScriptedFailureEndsItFailed) {
    std::string error;
    ASSERT_TRUE(host::Resources::Instance().ScriptLoads(
        R"({"UI/Test/Panel": {"delay": 0.5}, "UI/Test/Other": {"fail": true}})", error))
        << error;
    auto slow = host::Resources::Instance().LoadTemplateAsync("UI/Test/Panel");
    auto failing = host::Resources::Instance().LoadTemplateAsync("UI/Test/Other");
    Frame(0.1);
    EXPECT_FALSE(slow->done);
    ASSERT_TRUE(failing->done);
    EXPECT_TRUE(failing->failed);
    EXPECT_EQ(failing->asset, nullptr) << "the template exists, the script fails it all the same";
    // Three more frames bring the wait to 0.4 s, still short of the scripted 0.5.
    for (int i = 0; i < 3; ++i) Frame(0.1);
    EXPECT_FALSE(slow->done) << "0.4 s";
    // 0.15 takes the total to 0.55 s. A step of 0.1 would end on the limit itself, where rounding
    // could decide either way.
    Frame(0.15);
    ASSERT_TRUE(slow->done);
    EXPECT_FALSE(slow->failed);
    EXPECT_NE(slow->asset, nullptr);
}

TEST_F(AsyncTemplateLoadTest, LoadScriptsOfAnotherShapeAreRefusedWhole) {
    const char* bad[] = {
        "[]",
        "not json",
        R"({"UI/Test/Panel": {"delay": -1}})",
        R"({"UI/Test/Panel": {"delay": "soon"}})",
        R"({"UI/Test/Panel": {"fail": 1}})",
        R"({"../etc/passwd": {"fail": true}})",
        R"({"UI/Test/Other": {"fail": true}, "UI/Test/Panel": 3})",
    };
    for (const char* text : bad) {
        // A fresh string for each text, so a message cannot be left over from the one before.
        std::string error;
        EXPECT_FALSE(host::Resources::Instance().ScriptLoads(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The last text opens with a valid failure for this very path and goes wrong only in its
    // second entry. Had entries been stored as they were read, this load would fail.
    auto load = host::Resources::Instance().LoadTemplateAsync("UI/Test/Other");
    Frame();
    EXPECT_FALSE(load->failed) << "nothing of a refused script was kept";
}

}  // namespace
