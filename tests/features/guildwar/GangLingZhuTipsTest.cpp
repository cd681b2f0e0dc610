// The guild lord's count-down tips in the guild residence: the panel and the minute announcements
// from the activity's opening to the boss's appearance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/IdValueVO.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/boss/GangLingZhuTipsMediator.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "world/scene/SceneController.h"

namespace {

// Drives the count-down tips through their mediator: a test sets the server clock, sends the
// opening notification and steps frames, then reads the panel and the announcements raised. The
// set-up provides what the tips depend on, namely a guild, a target boss and the residence as
// current scene. Two clocks are involved, the server time and the engine's frame clock, and a test
// that lets time pass must move both together.
class GangLingZhuTipsTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="168" param="1030"/>)")},
                     {"Scene", Records(R"(<R id="1030" name="帮会领地"/>)")},
                     {"GuildBoss", Records(R"(<R id="2" name="玄冰领主"/>)")}});
        capture->RegisterMediator(std::make_unique<GangLingZhuTipsMediator>());
        role().guildId = 12;
        lord().challengeGuildBossId = 2;
        // The scene record is read from the tables written above, so this must come after
        // WriteTables.
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(1030);
    }
    void TearDown() override {
        // The current scene is static and would otherwise carry over into the next test.
        SceneController::curScenePo.reset();
        GuildActivitiesTest::TearDown();
    }
    // The server clock at a local time of day (the boss shows at 00:05, the activity's start being
    // unknown to this fixture, which has no activity model).
    static std::int64_t At(std::int32_t hour, std::int32_t minute, std::int32_t second) {
        const std::int64_t local =
            DateTime{.year = 2026, .month = 5, .day = 4, .hour = hour, .minute = minute, .second = second}
                .MillisecondsSince1970();
        // Subtracting what server time 0 converts to cancels the conversion's own offset. If 0
        // converts to 08:00 on the first day, 8 hours come off here and are added back when the
        // game converts the value.
        return local - GameApp::convertToDateTime(0).MillisecondsSince1970();
    }
    std::vector<std::string> Announced() {
        std::vector<std::string> texts;
        for (const host::Notification& n : NotesWithBodies())
            if (n.Name() == N::HORN_UI_SHOW)
                texts.push_back(std::any_cast<IdValueVO<std::string, std::string, bool>>(n.Body()).value1);
        return texts;
    }
    GangLingZhuTipsMediator& tips() {
        return *capture->RetrieveMediator<GangLingZhuTipsMediator>(GangLingZhuTipsMediator::NAME);
    }
};

TEST_F(GangLingZhuTipsTest, OpenedAtTwoMinutesFiveItAnnouncesTwoTwoAndOne) {
    // The boss shows at 00:05, so 125 s are left. The opening announces 2 whole minutes at once,
    // the mark of 120 s announces 2 again after 5 s, and the mark of 60 s announces 1 after 65 s.
    const std::int64_t start = At(0, 2, 55);
    GameApp::SetCurrentTime(start);
    capture->SendNotification(N::GANGLINGZHU_OPEN);
    Frames();
    ASSERT_NE(tips().mypanel(), nullptr);
    EXPECT_EQ(tips().mypanel()->Text_bossname->text, "玄冰领主");
    for (int second = 1; second <= 70; ++second) {
        GameApp::SetCurrentTime(start + second * 1000);
        // Ten frames of 0.1 s make up the one second that the server clock has just moved.
        for (int frame = 0; frame < 10; ++frame) {
            clock_.Advance(0.1);
            engine_.Step();
        }
    }
    const std::string head = "距离帮会领主开始还有";
    const std::string tail = "分钟，帮会成员速速归来一同抵御领主来袭！";
    EXPECT_EQ(Announced(),
              (std::vector<std::string>{head + "2" + tail, head + "2" + tail, head + "1" + tail}));
    // The count shows the seconds left less one, in the clock form.
    EXPECT_GE(tips().time1, 53);
    EXPECT_LE(tips().time1, 54);
    EXPECT_EQ(tips().mypanel()->Text_jlkstime->text, "00:" + std::to_string(tips().time1));
}

TEST_F(GangLingZhuTipsTest, NothingStartsWithoutAGuildOrAfterTheAppearance) {
    role().guildId = 0;
    GameApp::SetCurrentTime(At(0, 2, 55));
    capture->SendNotification(N::GANGLINGZHU_OPEN);
    Frames();
    EXPECT_EQ(tips().mypanel(), nullptr);
    // The two conditions are tried one at a time: first a good time without a guild, now a guild
    // but one second past the appearance.
    role().guildId = 12;
    GameApp::SetCurrentTime(At(0, 5, 1));
    capture->SendNotification(N::GANGLINGZHU_OPEN);
    Frames();
    EXPECT_EQ(tips().mypanel(), nullptr);
    EXPECT_TRUE(Announced().empty());
}

}  // namespace
