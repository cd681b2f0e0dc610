/*
 * Runs the operation bar frame by frame, both as a timed fill and as a pick-up prompt with a
 * button. GeneralOperationBox::Show is given the text, the type, two ids and the action, and the
 * bar appears only after its template has loaded, so tests fetch it through Built. When the fill
 * completes or the button is clicked, the action from Record puts the two ids into finished. The
 * box keeps its state in statics, so SetUp resets it before each test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "support/TestFolder.h"
#include "ui/operation/GeneralOperationBar.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UiFixture.h"

namespace {

namespace fs = std::filesystem;

class GeneralOperationBarTest : public UiFixture {
protected:
    // Select id and task id of each action run, in the order of the calls.
    std::vector<std::pair<int32_t, int32_t>> finished;

    void SetUp() override {
        UiFixture::SetUp();
        GeneralOperationBox::ResetForTests();
        // The frame counts below rest on this rate: one second of fill is 30 frames.
        engine.SetTargetFrameRate(30);
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/main_ui", {"OperationTeleport", "OperationOpen", "OperationSwitchGenre", "dig"});
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        // folder_ is set only by WriteTasks and stays empty in the other tests.
        if (!folder_.empty()) test::RemoveTree(folder_);
    }
    GeneralOperationBox::FinishedAction Record() {
        return [this](int32_t selectId, int32_t taskId) { finished.emplace_back(selectId, taskId); };
    }
    // Looked up afresh on each call, because the bar may have closed since; null when it is not
    // there.
    static GeneralOperationBar* Bar() {
        return dynamic_cast<GeneralOperationBar*>(UIManager::GetUI("GeneralOperationBar"));
    }
    // Runs frames until the bar's template has loaded and the bar stands.
    GeneralOperationBar* Built() {
        // Runs no frame if a bar already stands, and gives up after ten, so callers must check for
        // null.
        for (int i = 0; i < 10 && !Bar(); ++i) Frame();
        return Bar();
    }
    // A task table whose task 7001 works with the icon "dig".
    void WriteTasks() {
        std::string pattern = (fs::temp_directory_path() / "operation_bar_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        host::BundleWriter writer;
        writer.Add("Config/Normal/NewTask.xml",
                   R"(<RECORDS><RECORD id="7001" name="dig" workIcon="dig"/></RECORDS>)");
        std::string error;
        ASSERT_TRUE(writer.Write(folder_ / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }

private:
    fs::path folder_;
};

TEST_F(GeneralOperationBarTest, ASceneJumpOfOneSecondFillsInThirtyFramesThenRunsTheActionAndCloses) {
    GeneralOperationBox::Show("跳转场景", 1, 12, 34, Record(), 1);
    EXPECT_TRUE(GeneralOperationBox::IsRunning());
    GeneralOperationBar* bar = Built();
    ASSERT_NE(bar, nullptr);
    // Frames spent in Built may already have counted. With a duration of one second, leftTime
    // times 30 is their number; adding 0.5 rounds it, so that 1.9999 becomes 2 and not 1.
    const int filledAlready = static_cast<int>(bar->leftTime * 30 + 0.5f);
    EXPECT_EQ(bar->txtInfo->text, "跳转场景");
    EXPECT_EQ(bar->icon->sprite.name, "OperationTeleport");
    EXPECT_FALSE(bar->btnClick->GetGameObject().ActiveSelf());
    EXPECT_EQ(GeneralOperationBox::currType(), 1);
    int frames = 0;
    // The limit of 100 ends the loop if the action never runs.
    while (finished.empty() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(filledAlready + frames, 30);
    EXPECT_EQ(finished, (std::vector<std::pair<int32_t, int32_t>>{{12, 34}}));
    // The type is back to 0 in the same frame as the action, while the view goes one frame later.
    EXPECT_EQ(GeneralOperationBox::currType(), 0);
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
    Frame();
    EXPECT_EQ(Bar(), nullptr);
}

TEST_F(GeneralOperationBarTest, TheFillCountsFramesNotSeconds) {
    GeneralOperationBox::Show("打坐中", 2, 0, 0, Record(), 2);
    GeneralOperationBar* bar = Built();
    ASSERT_NE(bar, nullptr);
    const float before = bar->leftTime;
    // The clock moves 30 s, far beyond the 2 s asked for, yet 30 frames count as one second: half
    // of the fill.
    for (int i = 0; i < 30; ++i) Frame(1.0);  // long frames
    EXPECT_TRUE(finished.empty());
    EXPECT_NEAR(bar->usePro->fillAmount - before, 0.5f, 1e-4);
}

TEST_F(GeneralOperationBarTest, APickUpPromptHasNoFillRunsOnItsButtonAndStays) {
    GeneralOperationBox::Show("拾取", GeneralOperationBar::kPickUp, 5, 6, Record());
    // Two seconds pass without the prompt running its action by itself.
    Frames(60);
    GeneralOperationBar* bar = Built();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(bar->leftTime, 0);
    ASSERT_TRUE(bar->btnClick->GetGameObject().ActiveSelf());
    host::PointerEventData data;
    PointerClickListener::Get(bar->btnClick->GetGameObject()).OnPointerClick(data);
    Frames(2);
    EXPECT_EQ(finished, (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
    EXPECT_EQ(Bar(), bar) << "the prompt stays open";
    EXPECT_EQ(GeneralOperationBox::currType(), GeneralOperationBar::kPickUp);
    // An open prompt does not count as running, even though its type is still set.
    EXPECT_FALSE(GeneralOperationBox::IsRunning());
}

TEST_F(GeneralOperationBarTest, ALaterShowReplacesAPromptAndItsCompletionClosesTheBar) {
    GeneralOperationBox::Show("采集", GeneralOperationBar::kPickUp, 1, 0, Record());
    GeneralOperationBar* prompt = Built();
    ASSERT_NE(prompt, nullptr);
    GeneralOperationBox::Show("切换流派中", 4, 2, 0, Record(), 0.5f);
    EXPECT_EQ(Bar(), prompt) << "the same view is reused at once";
    EXPECT_EQ(prompt->icon->sprite.name, "OperationSwitchGenre");
    EXPECT_FALSE(prompt->btnClick->GetGameObject().ActiveSelf());
    // Half a second is 15 frames; the sixteenth is to spare.
    Frames(16);
    // Only the second Show's ids arrive: the replaced prompt's action is dropped without being
    // run.
    EXPECT_EQ(finished, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
    Frame();
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_EQ(GeneralOperationBox::currType(), 0);
}

TEST_F(GeneralOperationBarTest, TheNovicePickUpsStartTheirGuideSteps) {
    struct Case {
        int32_t novice;
        int expectedStep;  // 0: nothing sent
    };
    for (const Case& c : {Case{230000601, 391}, Case{230000602, 392}, Case{-1, 0}, Case{230000603, 0}}) {
        // Cleared for each case, since the bar of the case before may still stand and its messages
        // would be counted again.
        facade.sent.clear();
        GeneralOperationBox::Show("拾取", GeneralOperationBar::kPickUp, 0, 0, {}, 1, c.novice);
        Built();
        if (c.expectedStep == 0) {
            EXPECT_EQ(facade.Count("START_DO_NOVICE"), 0) << c.novice;
            continue;
        }
        ASSERT_EQ(facade.Count("START_DO_NOVICE"), 1) << c.novice;
        for (const auto& sent : facade.sent) {
            if (sent.name == "START_DO_NOVICE") {
                // any_cast throws if the body holds another type, so this pins int32_t as well as
                // the value.
                EXPECT_EQ(std::any_cast<int32_t>(sent.body), c.expectedStep);
            }
        }
    }
}

TEST_F(GeneralOperationBarTest, TheIconIsTheTasksWorkIconExceptForASceneJump) {
    // Comes before the first Show, so that the table is there when the icon is chosen.
    WriteTasks();
    struct Case {
        int32_t type;
        int32_t taskId;
        const char* icon;
    };
    // Task 7001 brings its own icon for type 2, but type 1 keeps its teleport icon. Task ids 0 and
    // 9999 are not in the table and fall back to the icon of type 2.
    for (const Case& c : {Case{2, 7001, "dig"}, Case{1, 7001, "OperationTeleport"},
                          Case{2, 0, "OperationOpen"}, Case{2, 9999, "OperationOpen"}}) {
        GeneralOperationBox::Show("", c.type, 0, c.taskId, {}, 1);
        ASSERT_NE(Built(), nullptr);
        EXPECT_EQ(Bar()->icon->sprite.name, c.icon) << c.type << " " << c.taskId;
    }
}

}  // namespace
