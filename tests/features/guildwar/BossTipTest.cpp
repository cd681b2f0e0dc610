// The guild lord's detail window: the arrows at the ends of the ladder, the price in ten-thousands,
// the fastest kills, the challenge time or unlock condition, and the set-target refusals, the
// activity's open time among them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guildwar/boss/BossTipMediator.h"
#include "features/guildwar/boss/GangLingzhuBossItemView.h"
#include "features/guildwar/boss/GuildBossPo.h"
#include "features/guildwar/boss/suzerainItem.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/scene/GameObject.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/press/UIScale.h"

namespace {

// The price is the part of openCost behind the bar, and unlockTime is in seconds. 25000, 9999 and
// 0 are chosen for the price text: above ten thousand, just below it, and nothing. Boss 2 has two
// rewards, and boss 3 has no rewardDes at all.
constexpr const char* kBosses =
    R"(<R id="1" name="赤炎领主" openCost="1|25000" unlockTime="600" rewardDes=""/>)"
    R"(<R id="2" name="玄冰领主" openCost="1|9999" unlockTime="900" rewardDes="9001|9002"/>)"
    R"(<R id="3" name="雷霆领主" openCost="1|0" unlockTime="900"/>)";

// Fixture for the lord's window, with a guild leader who has the funds, bosses 1 and 2 unlocked
// and boss 1 as the target. The tests change one of these at a time, so a refusal can be traced to
// its cause.
class BossTipTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        WriteTables({{"GuildBoss", Records(kBosses)}});
        capture->RegisterMediator(std::make_unique<BossTipMediator>());
        lord().unLockedBossIdList = {1, 2};
        lord().challengeGuildBossId = 1;
        // Both records are for boss 2, the slower one first, so the window has to compare the
        // times: taking the first entry would give 300 seconds and not 250.
        lord().shortestList = {{2, 101, "天下会", 300}, {2, 102, "青龙帮", 250}};
        role().guildId = 12;
        role().position = 999;
        gang().gangVO = std::make_shared<GangVO>();
        gang().gangVO->gold = 20000;
    }
    BossTipMediator& tips() { return *capture->RetrieveMediator<BossTipMediator>(BossTipMediator::NAME); }
    // Opens the window the way the game does, by notification, and lets frames pass before it is
    // read. EXPECT_NE is used because ASSERT macros cannot stand in a function that returns a
    // value.
    BossTipsView& Open(std::int32_t boss) {
        capture->SendNotification(N::GANG_LINGZHU_BOSS_POPUP, boss);
        Frames();
        EXPECT_NE(tips().myPanel(), nullptr);
        return *tips().myPanel();
    }
    // Reads the widget's own switch, so a hidden parent makes no difference here.
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
};

TEST_F(BossTipTest, EachBossOfTheLadder) {
    BossTipsView& view = Open(1);
    EXPECT_FALSE(Shown(view.btn_Left)) << "boss 1 has no left arrow";
    EXPECT_TRUE(Shown(view.btn_Right));
    // 25000 divided by 10000 as integers gives 2.
    EXPECT_EQ(view.Text_xhzj->text, "2万");
    EXPECT_TRUE(Shown(view.Text_sszk1)) << "no record of boss 1";
    EXPECT_TRUE(Shown(view.Text_slzk1));
    EXPECT_EQ(view.Text_tzsc1->text, "挑战时长");
    EXPECT_EQ(view.Text_tzsc->text, "") << "boss 1 without any best time";

    // InitView refills the window that is already open, so whatever boss 1 left on it must be
    // overwritten.
    tips().InitView(2);
    // 9999 is cut down to 0 and keeps its unit, while the price of 0 further down is written
    // without one.
    EXPECT_EQ(view.Text_xhzj->text, "0万");
    EXPECT_TRUE(Shown(view.Text_sszk2));
    EXPECT_EQ(view.Text_sszkname->text, "青龙帮") << "the faster of two records";
    // 250 seconds are 4 minutes and 10 seconds.
    EXPECT_EQ(view.Text_sszktime->text, "4分10秒");
    EXPECT_EQ(view.Text_tzsc->text, "15分") << "the unlock time without a best time";

    tips().InitView(3);
    EXPECT_FALSE(Shown(view.btn_Right)) << "the last boss has no right arrow";
    EXPECT_EQ(view.Text_xhzj->text, "0");
    EXPECT_EQ(view.Text_tzsc1->text, "解锁条件");
    // Boss 3 is not unlocked, so the label changes and the text names the boss before it on the
    // ladder, the one to be beaten first.
    EXPECT_EQ(view.Text_tzsc->text, "15分钟内击败玄冰领主");
    EXPECT_FALSE(Shown(view.Btn_Swmb));
}

TEST_F(BossTipTest, SettingTheTargetAsksForALeaderAndTheFunds) {
    Open(2);
    struct Case {
        const char* what;
        std::int32_t position;
        std::int32_t boss;
        std::int64_t gold;
        std::vector<std::string> tips;
        std::vector<Bytes> sent;
    };
    // The checks show through one by one. Position 10 is refused, 40 passes as a leader and meets
    // the target check, and 9998 is one short of the price where 9999 is just enough. The request
    // holds the length 10, the id 22071, the boss 2 and the guild 12 (0x0C).
    const std::vector<Case> cases = {
        {"a member", 10, 2, 20000, {"只有帮主和副帮主才能更改目标设置"}, {}},
        {"the target already", 40, 1, 20000, {"当前领主已是目标"}, {}},
        {"short of funds", 999, 2, 9998, {"资金不足"}, {}},
        {"a leader with the funds", 999, 2, 9999, {}, {{0, 0, 0, 10, 0x37, 0x56, 2, 0, 0, 0, 0x0C, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        role().position = c.position;
        gang().gangVO->gold = c.gold;
        tips().setTarget(c.boss);
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
        EXPECT_EQ(Sent(22071, 22071), c.sent) << c.what;
    }
}

TEST_F(BossTipTest, TheTargetStaysWhileTheActivityIsOpen) {
    WriteTables({{"GuildBoss", Records(kBosses)},
                 {"GameSystem", Records(R"(<R id="5141" name="帮会领主" openTime="20|00,20|30"/>)")}});
    // Registered in this test alone, as the open time of row 5141, from 20:00 to 20:30, is what it
    // is about.
    capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
    Open(2);
    struct Case {
        const char* what;
        std::int32_t hour;
        std::int32_t minute;
        std::vector<std::string> tips;
        std::vector<Bytes> sent;
    };
    // A leader with the funds: only the time of day decides.
    const std::vector<Case> cases = {
        {"in the open time", 20, 10, {"帮会领主开启时间无法设为目标"}, {}},
        {"before it", 19, 50, {}, {{0, 0, 0, 10, 0x37, 0x56, 2, 0, 0, 0, 0x0C, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        // The game clock counts from a zero that convertToDateTime may place at another hour than
        // 1970's midnight. Taking that offset away makes the game read the wanted hour: were it 8
        // hours, 12:10 would be set to read 20:10.
        GameApp::SetCurrentTime(
            DateTime{.year = 2026, .month = 5, .day = 4, .hour = c.hour, .minute = c.minute}
                .MillisecondsSince1970() -
            GameApp::convertToDateTime(0).MillisecondsSince1970());
        tips().setTarget(2);
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
        EXPECT_EQ(Sent(22071, 22071), c.sent) << c.what;
    }
}

TEST_F(BossTipTest, TheRewardsAreSmallerCellsThatDoNotGiveWayUnderTheFinger) {
    BossTipsView& view = Open(2);
    Frames();
    host::GameObject& rewards = view.iconFather->GetGameObject();
    // One cell for each id in boss 2's rewardDes, 9001 and 9002.
    ASSERT_EQ(rewards.ChildCount(), 2u);
    for (std::size_t i = 0; i < rewards.ChildCount(); ++i) {
        host::GameObject& cell = rewards.GetChild(i);
        ASSERT_NE(cell.GetComponent<ItemCellView>(), nullptr);
        EXPECT_EQ(cell.GetComponent<UIScale>(), nullptr) << "the press effect would undo the 0.9";
        EXPECT_EQ(cell.GetTransform().LocalScale(), glm::vec3(0.9f, 0.9f, 1));
    }
    // A cell made elsewhere keeps its press effect.
    ItemCellView* plain = ItemCellView::Create();
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(plain->GetGameObject().GetComponent<UIScale>(), nullptr);
    // This cell hangs in no window that would take it along, so the test destroys it itself.
    host::Engine::Destroy(plain->GetGameObject());
}

// The boss cards of the ladder: a preview entry is the guild's best time, whatever its seconds.
TEST_F(BossTipTest, ACardShowsTheBestTimeOfAnyPreviewEntryOfItsBoss) {
    struct Case {
        const char* what;
        std::vector<Message::lingzhu::PreviewEntry> previews;
        std::int32_t target;
        std::string text;
        std::string frame;
        bool health;
    };
    // The card is for boss 2. An entry of 0 seconds still counts as a record, so presence decides
    // and not the value; of 90 and 75 the card shows 75, or 1 minute 15. In the last case the
    // entry is boss 3's, so boss 2 has none and its health shows.
    const std::vector<Case> cases = {
        {"no entry", {}, 1, "尚未开启", "purple", false},
        {"an entry of 0 seconds", {{2, 0}}, 1, "最短时间 0秒", "blue", false},
        {"two entries, the later", {{2, 90}, {2, 75}}, 1, "最短时间 1分15秒", "blue", false},
        {"the won target with an entry of 0 seconds", {{2, 0}}, 2, "最短时间 0秒", "green", false},
        {"the won target without an entry", {{3, 40}}, 2, "", "green", true},
    };
    host::GameObject& object = host::GameObject::Create("card");
    auto& card = object.AddComponent<GangLingzhuBossItemView>();
    GuildBossPo row;
    row.id = 2;
    row.name = "玄冰领主";
    // Together these say that the fight is over and won, which matters to this card when the
    // target is 2, its own boss.
    lord().isEnd = true;
    lord().IsSuccess = true;
    for (const Case& c : cases) {
        lord().bossPreviewList = c.previews;
        lord().challengeGuildBossId = c.target;
        // The same card is filled for all cases, so UpdateItem has to set the text, frame and
        // health bar anew and cannot count on a fresh card.
        card.UpdateItem(row);
        EXPECT_EQ(card.Gam_open->GetGameObject().ActiveSelf(), c.health) << c.what;
        if (c.health) {
            EXPECT_EQ(card.Text_syxl->text, "0%") << c.what;
        } else {
            EXPECT_EQ(card.Text_zdsj->text, c.text) << c.what;
        }
        EXPECT_EQ(card.Img_border->sprite.name, c.frame) << c.what;
    }
    host::Engine::Destroy(object);
}

// The lord entry's list cell: made with its two numbers at 2, it leaves its parts as they are
// whatever record it is given.
TEST_F(BossTipTest, TheLordEntryCellStartsAtTwoAndDrawsNothing) {
    host::GameObject& object = host::GameObject::Create("suzerainItem");
    auto& cell = object.AddComponent<suzerainItem>();
    // Both numbers are read before any frame has run, so they are the values the cell is made
    // with.
    EXPECT_EQ(cell.id, 2);
    EXPECT_EQ(cell.count, 2);
    Frames();
    ASSERT_NE(cell.txt_name, nullptr);
    ASSERT_NE(cell.btn_left, nullptr);
    ASSERT_NE(cell.btn_right, nullptr);
    // A marker text: had SetData written a name, even an empty one from the blank record, it would
    // be gone.
    cell.txt_name->text = "as the asset has it";
    cell.SetDRect(DynamicRect(0, 0, 10, 10, 0));
    cell.SetData(ListRecord(std::make_shared<GuildBossPo>()));
    EXPECT_EQ(cell.txt_name->text, "as the asset has it");
    EXPECT_EQ(cell.id, 2);
    EXPECT_EQ(cell.count, 2);
    host::Engine::Destroy(object);
}

}  // namespace
