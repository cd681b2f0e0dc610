/*
 * Checks the parts of the chat line builder that work on plain scene objects: the choice of head
 * icon, the small head made from a template, and the pulse of the voice horn. Time stands still
 * until a test advances the manual clock, so the tween can be checked step by step. Resources,
 * sprites and tweens are shared singletons and are reset before each test.
 */
#include "session/chat/ChatLineBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "base/sprite/SpriteLoader.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"

namespace {

using host::GameObject;

class ChatLineBuilderTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    // Built from the clock, so it has to be declared after it.
    host::Engine engine{clock};

    void SetUp() override {
        host::Resources::ResetForTests();
        SpriteLoader::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/main_ui", {"new_head_xueshan", "new_head_wudu", "new_head_emei", "new_head_shaolin",
                                    "PetLvAndHealthPointBG"});
    }

    void Advance(double seconds) {
        // The clock moves first, so that the step already sees the new time.
        clock.Advance(seconds);
        engine.Step();
    }
};

TEST_F(ChatLineBuilderTest, SmallHeadIconsBySchool) {
    struct Case {
        int clan;
        const char* sprite;
    };
    // Schools 2 and 6 share an icon, as do 3 and 5; the unknown values 0 and 9 fall back to that
    // of school 1.
    for (const Case& c : {Case{1, "new_head_xueshan"}, Case{2, "new_head_wudu"}, Case{6, "new_head_wudu"},
                          Case{3, "new_head_emei"}, Case{5, "new_head_emei"}, Case{4, "new_head_shaolin"},
                          Case{0, "new_head_xueshan"}, Case{9, "new_head_xueshan"}}) {
        EXPECT_EQ(ChatLineBuilder::getLittleHeadIcon(c.clan, 2).name, c.sprite) << c.clan;
    }
}

TEST_F(ChatLineBuilderTest, SmallHeadShowsIconLevelAndBadge) {
    host::Resources::Instance().Add(ChatLineBuilder::kLittleHeadLeft, R"({"name": "LittleHeadBGTemplate",
        "children": [{"name": "Head", "widgets": ["Image"]}, {"name": "TxtLv", "widgets": ["Text"]},
                     {"name": "LvBG", "widgets": ["Image"]}]})");
    // The last argument picks the left template, the only one added here.
    GameObject& head = ChatLineBuilder::createLittleHeadIcon(37, 4, 1, true);
    EXPECT_EQ(head.FindChild("Head")->GetComponent<host::Image>()->sprite.name, "new_head_shaolin");
    EXPECT_EQ(head.FindChild("TxtLv")->GetComponent<host::Text>()->text, "37");
    EXPECT_EQ(head.FindChild("LvBG")->GetComponent<host::Image>()->sprite.name, "PetLvAndHealthPointBG");
    EXPECT_THROW(ChatLineBuilder::createLittleHeadIcon(1, 1, 1, false), std::runtime_error)
        << "the right-hand template is missing";
}

TEST_F(ChatLineBuilderTest, HornPulsesFiveTimes) {
    GameObject& line = GameObject::Create("Line");
    GameObject& root = GameObject::Create("Root", &line);
    GameObject& hornRoot = GameObject::Create("HornRoot", &root);
    GameObject& horn = GameObject::Create("Horn", &hornRoot);
    // The horn is looked up from the line's root, so starting at HornRoot finds none and gives an
    // empty handle.
    EXPECT_FALSE(ChatLineBuilder::onVoiceClick(hornRoot));
    const host::TweenHandle pulse = ChatLineBuilder::onVoiceClick(line);
    ASSERT_TRUE(pulse);
    const auto scale = [&] { return horn.GetTransform().LocalScale().x; };
    Advance(0.15);
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "the pause comes first";
    Advance(0.15);
    EXPECT_NEAR(scale(), 1.2f, 1e-4f);
    Advance(0.15);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    // One loop is pause, growth and return, 0.45 seconds; these twelve steps complete five loops
    // at 2.25 seconds.
    for (int i = 0; i < 4 * 3; ++i) Advance(0.15);
    EXPECT_NEAR(scale(), 1.0f, 1e-4f);
    Advance(0.1);
    EXPECT_FALSE(pulse) << "five loops, then the pulse is over";
}

}  // namespace
