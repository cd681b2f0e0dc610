#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "base/text/FloatingTip.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/log/UserLines.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"
#include "ui/tips/PopTipsSeams.h"
#include "util/cd/GameCDMgr.h"
#include "util/string/StringUtil.h"

namespace {

// The System layer's object and an engine at 30 frames a second.
class PopTipsTest : public ::testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        PopTips::ResetForTests();
        GameCDMgr::ResetForTests();
        host::Resources::ResetForTests();
        engine.SetTargetFrameRate(30);
        system = &host::GameObject::Create("System");
    }
    void TearDown() override {
        PopTips::ResetForTests();
        GameCDMgr::ResetForTests();
    }

    // One frame of the main loop: the pump, then the engine's step.
    void Frame() {
        clock.Advance(1.0 / 30);
        engine.Step();
        PopTips::update();
    }
    std::vector<std::string> LiveTexts() {
        std::vector<std::string> texts;
        for (Poptip* tip : PopTips::live()) texts.push_back(tip->text->text);
        return texts;
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject* system = nullptr;
};

TEST_F(PopTipsTest, TwentyWaitAndTheTwentyFirstIsDropped) {
    for (int i = 0; i < 21; ++i) PopTips::ShowPopTips("tip " + std::to_string(i));
    ASSERT_EQ(PopTips::waiting().size(), 20u);
    EXPECT_EQ(PopTips::waiting().back().text, "tip 19");
    PopTips::ShowItems(100002, 5);  // item tips obey the bound too
    EXPECT_EQ(PopTips::waiting().size(), 20u);
}

TEST_F(PopTipsTest, CoolDownDropsTextTipsButNotItemTips) {
    GameCDMgr::getInstance().startCDTimer(29, 5.0f, 1.0f);
    PopTips::ShowPopTips("muted");
    PopTips::ShowItems(100002, 5);
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().front().itemId, 100002);
}

TEST_F(PopTipsTest, TipsAppearTenFramesApartAndStackUpwards) {
    PopTips::ShowPopTips("first");
    PopTips::ShowPopTips("second <color=#ff0000>markup</color>");
    std::vector<int> appeared;
    for (int frame = 1; frame <= 25; ++frame) {
        const std::size_t before = PopTips::live().size();
        Frame();
        if (PopTips::live().size() > before) appeared.push_back(frame);
    }
    EXPECT_EQ(appeared, (std::vector<int>{1, 11}));
    EXPECT_EQ(LiveTexts(), (std::vector<std::string>{"first", "second <color=#ff0000>markup</color>"}));
    ASSERT_NE(system->FindChild("PopTipsNode"), nullptr);

    // The newest rests at 180 and pushes the older one at least 54 above it.
    for (int i = 0; i < 20; ++i) Frame();
    const auto tips = PopTips::live();
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_FLOAT_EQ(std::min(tips[1]->GetTransform().LocalPosition().y, 180.0f), 180.0f);
    EXPECT_GE(tips[0]->GetTransform().LocalPosition().y - tips[1]->GetTransform().LocalPosition().y, 54.0f);

    // Both fade and leave 2.5 s after they were made.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_TRUE(PopTips::live().empty());
}

TEST_F(PopTipsTest, NewTipStartsAtEightyAndRises) {
    PopTips::ShowPopTips("rise");
    Frame();
    ASSERT_EQ(PopTips::live().size(), 1u);
    Poptip* tip = PopTips::live().front();
    EXPECT_FLOAT_EQ(tip->GetTransform().LocalPosition().y, 80 + 180.0f / 30);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GE(tip->GetTransform().LocalPosition().y, 180.0f);
}

TEST_F(PopTipsTest, WithoutTheSystemLayerATakenTipIsLost) {
    host::Engine::DestroyImmediate(*system);
    PopTips::ShowPopTips("lost");
    Frame();
    EXPECT_TRUE(PopTips::waiting().empty());
    EXPECT_TRUE(PopTips::live().empty());
}

TEST_F(PopTipsTest, TipsDestroyedWithTheLayerLeaveTheListAndLaterTipsStillMove) {
    PopTips::ShowPopTips("old");
    Frame();
    // A screen clean-up destroys everything on the System layer, the tip node included.
    host::Engine::Destroy(system->GetChild(0));
    Frame();
    EXPECT_EQ(PopTips::live().size(), 0u);
    PopTips::ShowPopTips("new");
    for (int i = 0; i < 12; ++i) Frame();
    ASSERT_EQ(LiveTexts(), (std::vector<std::string>{"new"}));
    EXPECT_GT(PopTips::live().front()->GetTransform().LocalPosition().y, 80.0f);
}

// Gains name their item as the item table does, in the colour of its quality: currencies and
// points in points, other items by number with a half-size cell to the left of the text. The user
// is told each tip as it reads.
TEST_F(PopTipsTest, ItemTipsNameTheItemInItsQualityColourAndShowACellBesideOtherItems) {
    std::string pattern = (std::filesystem::temp_directory_path() / "poptips_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    host::BundleRegistry::SetFolder(folder);
    std::string error;
    ASSERT_TRUE(WriteNormalTableRows(
        {{"NewItem", R"(<R id="100004" name="元宝" quality="4"/><R id="20001" name="金创药" quality="3"/>)"}},
        error))
        << error;
    EXPECT_EQ(PopTips::ItemText(100004, 100), "你获得了100点<color=#c042dc>元宝</color>");
    EXPECT_EQ(PopTips::ItemText(20001, 3), "你获得了3个<color=#399ef4>金创药</color>");
    EXPECT_EQ(PopTips::ItemText(30001, 1), "你获得了1个30001") << "an item the table does not know";

    std::vector<std::int32_t> cells;
    seams.Set(PopTipsSeams::Instance().createItemCell, [&](std::int32_t id) {
        cells.push_back(id);
        return &host::GameObject::Create("ItemCellView");
    });
    std::vector<std::string> said;
    host::UserLines::SetSink([&said](const std::string& line) { said.push_back(line); });
    PopTips::ShowItems(100004, 100);
    PopTips::ShowItems(20001, 3);
    for (int i = 0; i < 11; ++i) Frame();
    EXPECT_EQ(LiveTexts(), (std::vector<std::string>{"你获得了100点<color=#c042dc>元宝</color>",
                                                     "你获得了3个<color=#399ef4>金创药</color>"}));
    EXPECT_EQ(cells, (std::vector<std::int32_t>{20001}));
    ASSERT_EQ(PopTips::live().size(), 2u);
    EXPECT_EQ(PopTips::live()[0]->GetGameObject().FindChild("ItemCellView"), nullptr);
    host::GameObject* cell = PopTips::live()[1]->GetGameObject().FindChild("ItemCellView");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetTransform().LocalScale(), glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(cell->GetTransform().LocalPosition(), glm::vec3(-220, 0, 0));
    EXPECT_EQ(said, (std::vector<std::string>{"tip: 你获得了100点元宝", "tip: 你获得了3个金创药"}));

    host::UserLines::ResetForTests();
    StaticDataManager::ResetForTests();
    host::BundleRegistry::Clear();
    test::RemoveTree(folder);
}

// Tips raised below the screen framework (a helper that refuses a negative increase) reach the
// queue once the screen root is built, and are dropped before it.
TEST_F(PopTipsTest, TipsRaisedBelowTheScreensQueueOnceTheRootIsBuilt) {
    const StringUtil::OnGetMaxValue maxOf = [](int32_t) { return 100; };
    FloatingTip::Install(nullptr);
    EXPECT_FALSE(StringUtil::getProgressFloatRate(-1, 1, 0, maxOf));
    EXPECT_TRUE(PopTips::waiting().empty());

    UIRoot::Build();
    EXPECT_FALSE(StringUtil::getProgressFloatRate(-1, 1, 0, maxOf));
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    EXPECT_EQ(PopTips::waiting().front().text, "增加值为负数");
    FloatingTip::Install(nullptr);
}

// One call leaves the tip queue, the cool-downs and the screen manager's state as a new process
// would have them, without the test naming each class.
TEST_F(PopTipsTest, OneResetClearsTheStateOfEveryClassThatFiledIt) {
    PopTips::ShowPopTips("before");
    GameCDMgr::getInstance().startCDTimer(29, 5.0f, 1.0f);
    ASSERT_EQ(PopTips::waiting().size(), 1u);
    ASSERT_FALSE(GameCDMgr::getInstance().Keys().empty());

    TestReset::All();
    EXPECT_TRUE(PopTips::waiting().empty());
    EXPECT_TRUE(GameCDMgr::getInstance().Keys().empty());
    PopTips::ShowPopTips("after");  // no cool-down survived to drop it
    EXPECT_EQ(PopTips::waiting().size(), 1u);
}

}  // namespace
