// The guild activity list: the extra awards from 17213, the HUD's red point, what a cell shows,
// its award-box and box-light effects, the goto button's refusals and the collect request as the
// realm receives it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/EffectController.h"
#include "core/clock/GameApp.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/activity/ActivityItem.h"
#include "features/guild/activity/GangActivityMessage.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

// Three guild activities (tab 1) and one that is not: 5138 the quiz on Saturdays and Sundays,
// 5130 the bonfire at 20:30 with two awards, 5116 the plant field from level 50 with three.
const char* kRows =
    R"(<R id="5138" name="帮派答题" weekDay="6|7" openTime="20|00,20|30" position="2" openLv="10" recommendTimes="1" tab="1" extraReward="1001|2" pic="p5138"/>)"
    R"(<R id="5130" name="帮派篝火" weekDay="" openTime="20|30,21|00" position="1" openLv="10" recommendTimes="2" tab="1" extraReward="1001|1,1002|3" pic="p5130"/>)"
    R"(<R id="5116" name="帮派种植" weekDay="" openTime="" position="3" openLv="50" recommendTimes="1" tab="1" extraReward="1001|1,1002|1,1003|1" pic="p5116"/>)"
    R"(<R id="5102" name="幻境" weekDay="" openTime="" position="4" openLv="10" recommendTimes="1" tab="0" extraReward="" pic=""/>)";

class GangActivityListTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables({{"GameSystem", Records(kRows)},
                     {"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/>)")}});
        capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
        Message::GangActivityMessage::RegisterDecoders(table);
        role().guildId = 5;
        gang().gangVO = std::make_shared<GangVO>();
        gang().gangVO->valid = 1;
        activities = QOVActivityProxy::Current();
    }
    void Num(std::int32_t id, std::int32_t num, bool open = false) {
        activities->updateActivityVO(id, num, open, 0, 0);
    }
    static Bytes Awards(const std::vector<std::pair<std::uint32_t, std::uint32_t>>& entries) {
        Bytes out = Id(17213);
        Int16(out, static_cast<std::int32_t>(entries.size()));
        for (const auto& [id, flag] : entries) {
            Varint(out, id);
            Varint(out, flag);
        }
        return out;
    }
    ActivityItem& Cell(std::int32_t id) {
        host::GameObject& row = host::GameObject::Create("Cell" + std::to_string(id));
        ActivityItem& item = row.AddComponent<ActivityItem>();
        item.Build();
        item.UpdateActivity(*activities->getActivityVO(id));
        return item;
    }
    // Sets the server clock to a time of day on a week day (1 Monday to 7 Sunday).
    static void Clock(std::int32_t hour, std::int32_t minute, std::int32_t weekDay) {
        std::int64_t seconds = 1780000000;
        GameApp::SetCurrentTime(seconds * 1000);
        const DateTime now = GameApp::getDateTime();
        seconds += hour * 3600 + minute * 60 - (now.hour * 3600 + now.minute * 60 + now.second);
        GameApp::SetCurrentTime(seconds * 1000);
        while (GameApp::getWeekDay() != weekDay) {
            seconds += 86400;
            GameApp::SetCurrentTime(seconds * 1000);
        }
    }

    QOVActivityProxy* activities = nullptr;
};

TEST_F(GangActivityListTest, TheExtraAwardsAndTheRedPoint) {
    // Nobody earned an award yet: no red point.
    EXPECT_FALSE(gang().getActivityRedPoint());
    // Earned and no 17213 yet: on.
    Num(5130, 2);
    EXPECT_TRUE(gang().getActivityRedPoint());
    Feed(Awards({{5130, 1}, {5138, 0}}));
    ASSERT_EQ(gang().gangActivityList.size(), 2u);
    EXPECT_EQ(gang().getGangActivityVoById(5138)->flag, 0);
    EXPECT_EQ(gang().getGangActivityVoById(5116), nullptr);
    EXPECT_FALSE(gang().getActivityRedPoint());
    // Earned with an entry whose flag is 0: on. An activity outside the guild tab never counts.
    Num(5138, 1);
    EXPECT_TRUE(gang().getActivityRedPoint());
    Feed(Awards({{5130, 1}, {5138, 3}}));
    Num(5102, 9);
    EXPECT_FALSE(gang().getActivityRedPoint());
}

TEST_F(GangActivityListTest, ACellShowsAwardsOrTheExtraAward) {
    ActivityItem& bonfire = Cell(5130);
    EXPECT_TRUE(bonfire.GotoBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bonfire.ItemCellView1->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bonfire.ItemCellView2->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bonfire.ItemCellView3->GetGameObject().ActiveSelf());
    EXPECT_EQ(bonfire.TimeText->text, "20:30");
    EXPECT_FALSE(bonfire.ReceiveBtn->GetGameObject().ActiveSelf());

    // Participations equal to the needed ones earn the award: ready, then collected.
    Num(5130, 2);
    bonfire.UpdateActivity(*activities->getActivityVO(5130));
    EXPECT_FALSE(bonfire.GotoBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bonfire.ReceiveBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bonfire.showEffect);
    Feed(Awards({{5130, 1}}));
    bonfire.UpdateActivity(*activities->getActivityVO(5130));
    EXPECT_FALSE(bonfire.ReceiveBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bonfire.ReceivedIcon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bonfire.box->ActiveSelf());
}

TEST_F(GangActivityListTest, TheGotoButtonsRefusals) {
    struct Case {
        const char* what;
        std::int32_t id;
        std::int32_t level;
        std::int32_t weekDay, hour, minute;
        bool open;
        bool guild;
        std::string tip;
    };
    const std::vector<Case> cases = {
        {"no guild", 5130, 60, 1, 20, 40, true, false, "玩家没有帮会"},
        {"level", 5116, 40, 1, 12, 0, true, true, "该活动需要50级"},
        {"week day", 5138, 60, 1, 20, 10, true, true, "该活动星期六,星期七开启"},
        {"Sunday passes", 5138, 60, 7, 20, 10, true, true, ""},
        {"ended", 5130, 60, 1, 21, 30, true, true, "活动已结束"},
        {"not open", 5130, 60, 1, 19, 0, false, true, "活动尚未开启"},
        {"open", 5130, 60, 1, 20, 40, true, true, ""},
    };
    for (const Case& c : cases) {
        role().level = c.level;
        role().guildId = c.guild ? 5 : 0;
        Clock(c.hour, c.minute, c.weekDay);
        Num(c.id, 0, c.open);
        ActivityItem& cell = Cell(c.id);
        EXPECT_EQ(cell.GotoRefusal(), c.tip) << c.what;
    }
    EXPECT_EQ(ActivityItem::WeekDayTip("1|3"), "该活动星期一,星期三开启");
    EXPECT_EQ(ActivityItem::WeekDayTip("6|7"), "该活动星期六,星期七开启");
}

TEST_F(GangActivityListTest, CollectingAsTheRealmReceivesIt) {
    RealmReports realm;
    realm.Connect(engine_);
    Num(5138, 1);
    Cell(5138).Receive();
    const auto sent = realm.UntilMarker([](std::int32_t id) { return id == 17212; });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(realm::Frame(sent[0]), (Bytes{0x00, 0x00, 0x00, 0x06, 0x3C, 0x43, 0x12, 0x14, 0x00, 0x00}));
    realm.Disconnect();
}

// An effect as its bundle would give it: a particle system that has not started.
host::ParticleSystem& Effect(const std::string& name) {
    host::GameObject& effect = host::GameObject::Create(name);
    host::ParticleSystem& particles =
        host::GameObject::Create("Particles", &effect).AddComponent<host::ParticleSystem>();
    particles.Stop();
    return particles;
}

TEST_F(GangActivityListTest, TheBoxEffectsSettleOncePlayWhenTheAwardIsReadyAndTheLightOnReceive) {
    EffectController::CreateKept();
    std::vector<std::string> said;
    host::UserLines::SetSink([&](const std::string& line) { said.push_back(line); });
    const auto frame = [this] {
        clock_.Advance(1.0 / 30);
        engine_.Step();
    };

    // Loaded before the award is earned: kept under its holder at rest, waiting; a second copy
    // for the same holder is dropped.
    ActivityItem& bonfire = Cell(5130);
    host::ParticleSystem& box = Effect("box");
    bonfire.OnEffectArrived(*box.GetGameObject().Parent(), true);
    EXPECT_EQ(box.GetGameObject().Parent()->Parent(), bonfire.box.Get());
    EXPECT_TRUE(bonfire.reloadEffect);
    host::ParticleSystem& spare = Effect("box");
    const host::Handle<host::GameObject> spareEffect(spare.GetGameObject().Parent());
    bonfire.OnEffectArrived(*spareEffect, true);
    frame();
    EXPECT_FALSE(spareEffect) << "a holder keeps one effect";
    EXPECT_EQ(bonfire.box->ChildCount(), 1u);
    EXPECT_FALSE(box.isPlaying()) << "not earned: nothing plays";

    // Earned: the waiting effect plays at once and both flags clear.
    Num(5130, 2);
    bonfire.UpdateActivity(*activities->getActivityVO(5130));
    EXPECT_TRUE(box.isPlaying());
    EXPECT_FALSE(bonfire.reloadEffect);
    EXPECT_FALSE(bonfire.showEffect);
    EXPECT_EQ(said.back(), "on screen: the extra award box of 帮派篝火 glows");

    // Earned before its effect loaded: the frame after the arrival plays it, once.
    Num(5138, 1);
    ActivityItem& quiz = Cell(5138);
    EXPECT_TRUE(quiz.showEffect);
    host::ParticleSystem& late = Effect("box");
    quiz.OnEffectArrived(*late.GetGameObject().Parent(), true);
    EXPECT_FALSE(late.isPlaying());
    frame();
    EXPECT_TRUE(late.isPlaying());
    EXPECT_FALSE(quiz.reloadEffect || quiz.showEffect);

    // Receive lights the box before it asks.
    host::ParticleSystem& light = Effect("boxLight");
    quiz.OnEffectArrived(*light.GetGameObject().Parent(), false);
    EXPECT_EQ(light.GetGameObject().Parent()->Parent(), quiz.boxLight.Get());
    EXPECT_FALSE(quiz.reloadEffect) << "the light never waits to play";
    quiz.Receive();
    EXPECT_TRUE(light.isPlaying());
    host::UserLines::ResetForTests();
}

}  // namespace
