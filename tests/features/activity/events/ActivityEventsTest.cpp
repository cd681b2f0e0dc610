// The treasure box list, the assist records and the popup of a request for help, and the random
// event's box, over their messages as literal bytes and the screen manager.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <string>
#include <vector>

#include "ActivityEventsFixture.h"
#include "features/activity/events/AssistRequestView.h"
#include "features/activity/events/RandomBoxUI.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using namespace activity_test;

// Calls the click listener directly, without any hit testing, so the widget must already carry a
// PointerClickListener.
void Tap(host::Component* widget) {
    host::PointerEventData tap;
    widget->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
}

// 11001 of the records (kind, experience, just points), roles 2 and 9 for each.
Bytes AssistList(std::initializer_list<std::array<std::uint8_t, 3>> records) {
    // The command is 0x2AF9, low byte first, then one byte for the number of records. Each record
    // takes 19 bytes: the kind, an eight-byte role id, the two amounts and an eight-byte target
    // role id.
    Bytes message{0xF9, 0x2A, static_cast<std::uint8_t>(records.size())};
    for (const auto& r : records)
        message = Cat({message, {r[0]}, {2, 0, 0, 0, 0, 0, 0, 0}, {r[1], r[2]}, {9, 0, 0, 0, 0, 0, 0, 0}});
    return message;
}

// 11002 from role 0x0102030405060708, level 35, of the clan, asking for the assist kind.
Bytes Request(const std::string& name, std::uint8_t clan, std::uint8_t kind) {
    // 0xFA, 0x2A is 11002 and the role id follows from its lowest byte up. 0x23 is the level, 35.
    // After the name come the clan, the gender (1 here) and the assist kind.
    return Cat(
        {{0xFA, 0x2A, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x23}, Str(name), {clan, 0x01, kind}});
}

using EventsTest = ActivityEventsTest;

TEST_F(EventsTest, TreasureBoxesShowUntilTheFirstRecordOfTheirIdIsFinished) {
    TreasureBoxProxy* boxes = TreasureBoxProxy::Current();
    // 9200: box 1 unfinished, box 2 finished (2), box 1 again finished.
    Feed({0xF0, 0x23, 0x03, 0x01, 0x02, 0x00, 0x02, 0x01, 0x02, 0x01, 0x00, 0x01});
    // Three bytes make a record: id, count, state. The message above therefore reads (1, 2, 0),
    // (2, 1, 2), (1, 0, 1), which gives the first record its count of 2.
    ASSERT_EQ(boxes->list().size(), 3u);
    EXPECT_EQ(boxes->list()[0].count, 2);
    EXPECT_TRUE(boxes->checkBoxShow(1)) << "the first record of an id decides";
    EXPECT_FALSE(boxes->checkBoxShow(2));
    EXPECT_TRUE(boxes->checkBoxShow(3)) << "an id the list lacks shows";
    // A message replaces the list rather than adding to it, so an empty one makes box 2 show
    // again.
    Feed({0xF0, 0x23, 0x00});
    EXPECT_TRUE(boxes->list().empty());
    EXPECT_TRUE(boxes->checkBoxShow(2));
    // Box 2 is hidden again first, otherwise the check after Reset would pass without Reset doing
    // anything.
    Feed({0xF0, 0x23, 0x01, 0x02, 0x00, 0x02});
    boxes->Reset();
    EXPECT_TRUE(boxes->checkBoxShow(2)) << "the logout empties the list";
}

TEST_F(EventsTest, AssistRecordsMergePerKindIntoTheirTypesList) {
    AssistProxy* assist = AssistProxy::Current();
    // Kind 1 twice (3 and 4 experience), kind 2, kind 3 (type 3), kind 8 (no row).
    Feed(AssistList({{1, 3, 1}, {1, 4, 2}, {2, 0, 5}, {3, 6, 6}, {8, 1, 1}}));
    // The raw list keeps one entry per record on the wire, unmerged and including the kind without
    // a row.
    ASSERT_EQ(assist->assists.size(), 5u);
    EXPECT_EQ(assist->assists[0].roleId, 2);
    EXPECT_EQ(assist->assists[0].targetRoleId, 9);
    ASSERT_EQ(assist->ExpList.size(), 1u);
    // Both amounts are summed per kind: 3 + 4 = 7 experience and 1 + 2 = 3 just points. The kind's
    // table row decides the list: type 1 goes to ExpList, type 2 to JustList, and type 3 to
    // neither.
    EXPECT_EQ(assist->ExpList[0].exp, 7);
    EXPECT_EQ(assist->ExpList[0].justExp, 3);
    ASSERT_TRUE(assist->ExpList[0].po.has_value());
    EXPECT_EQ(assist->ExpList[0].po->name, "历练");
    ASSERT_EQ(assist->JustList.size(), 1u);
    EXPECT_EQ(assist->JustList[0].justExp, 5);
    EXPECT_FALSE(assist->assists[4].po.has_value()) << "a kind without a row stays out of both lists";
    EXPECT_TRUE(Logged("配置表缺失8"));
    // Each message starts the sums afresh.
    Feed(AssistList({{1, 1, 0}}));
    ASSERT_EQ(assist->ExpList.size(), 1u);
    // The sum is 1 and not 8, since nothing carries over from the previous message.
    EXPECT_EQ(assist->ExpList[0].exp, 1);
    EXPECT_TRUE(assist->JustList.empty());
}

TEST_F(EventsTest, ARequestForHelpFillsThePopupWithTheNameEscaped) {
    Feed(Request("<b>侠</b>", 2, 1));
    ASSERT_EQ(facade->heard.size(), 1u);
    const auto request = std::any_cast<AssistRequest>(facade->heard[0].body);
    EXPECT_EQ(request.targetRoleId, 0x0102030405060708);
    EXPECT_EQ(request.level, 35);
    EXPECT_EQ(request.gender, 1);
    // The popup appears only after some frames, so the test steps until the mediator has a view
    // before it dereferences the pointer.
    ASSERT_TRUE(FramesUntil([&] { return Mediator<AssistRequestViewMediator>().view() != nullptr; }));
    AssistRequestView& view = *Mediator<AssistRequestViewMediator>().view();
    // The angle brackets of the player's name become their full-width forms, so the text component
    // cannot read them as markup.
    EXPECT_EQ(view.name->text, "玩家＜b＞侠＜/b＞需要您的帮助！");
    EXPECT_EQ(view.level->text, "35");
    // The description and the amount come from the Assist row of the requested kind, and the row's
    // type picks the picture: kind 1 shows the experience image, kind 2 the just one.
    EXPECT_EQ(view.copyContent->text, "历练协助");
    EXPECT_EQ(view.rewardNum->text, "20");
    EXPECT_TRUE(view.expImg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.justImg->GetGameObject().ActiveSelf());
    // A new request refills the same popup.
    Feed(Request("乙", 5, 2));
    // No frames are waited for here: an open popup is refilled as soon as the message is handled.
    EXPECT_EQ(Mediator<AssistRequestViewMediator>().view(), &view);
    EXPECT_EQ(view.name->text, "玩家乙需要您的帮助！");
    EXPECT_FALSE(view.expImg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.justImg->GetGameObject().ActiveSelf());
    Tap(view.refruseBtn);
    // The tap drops the view at once, so the reference taken above is not used after this point.
    EXPECT_EQ(Mediator<AssistRequestViewMediator>().view(), nullptr);
}

TEST_F(EventsTest, ThePortraitFollowsTheClan) {
    EXPECT_STREQ(AssistRequestViewMediator::HeadSprite(1), "new_head_xueshan");
    // The sprite names are C strings, so they are compared by text and not by address. Several
    // clans share one portrait.
    EXPECT_STREQ(AssistRequestViewMediator::HeadSprite(2), AssistRequestViewMediator::HeadSprite(1));
    EXPECT_STREQ(AssistRequestViewMediator::HeadSprite(6), "new_head_xueshan");
    EXPECT_STREQ(AssistRequestViewMediator::HeadSprite(4), "new_head_shaolin");
    EXPECT_STREQ(AssistRequestViewMediator::HeadSprite(5), "new_head_emei");
    EXPECT_EQ(AssistRequestViewMediator::HeadSprite(7), nullptr) << "another clan leaves the portrait";
}

// Adds to the event fixture the steps for opening the random event's box and reading the state and
// place of its parts.
class RandomBoxTest : public ActivityEventsTest {
protected:
    RandomBoxUI& Open(std::int32_t eventId) {
        Say(N::RANDOM_BOX_SHOW_UI, eventId);
        // EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_TRUE(FramesUntil([&] { return Mediator<RondomBoxMediator>().view() != nullptr; }));
        return *Mediator<RondomBoxMediator>().view();
    }
    // Reads the part's own active flag. A cell can therefore count as shown while the reward group
    // is hidden, as the test of the other answers expects.
    static bool Shown(host::Component* part) { return part->GetGameObject().ActiveSelf(); }
    static glm::vec3 At(host::Component* part) {
        return part->GetGameObject().GetTransform().LocalPosition();
    }
};

TEST_F(RandomBoxTest, TheQuestionThenThreeRewardsInTheirRow) {
    std::vector<std::vector<std::int32_t>> answers;
    // Records each answer as the pair of event id and answer number in place of the real call.
    seams.Set(ActivitySeams::Instance().randomMosterAward, [&answers](std::int32_t id, std::int32_t answer) {
        answers.push_back({id, answer});
    });
    std::vector<std::vector<std::int32_t>> drawn;
    seams.Set(ActivitySeams::Instance().showItemCell,
              [&drawn](host::GameObject&, std::int32_t id, std::int32_t count, bool big) {
                  drawn.push_back({id, count, big ? 1 : 0});
              });
    RandomBoxUI& box = Open(1);
    EXPECT_TRUE(Shown(box.gb_panel));
    EXPECT_FALSE(Shown(box.gb_reward));
    EXPECT_EQ(box.txt_panel_prompt->text, "扶不扶");
    EXPECT_EQ(box.txt_ontBtn->text, "扶");
    EXPECT_EQ(box.txt_twoBtn->text, "不扶");
    // The first button answers 1 and the second answers 2. Tapping does not close the box or leave
    // the question, so both can be tapped in turn; the reward message is what switches the panels.
    Tap(box.btn_oneBtn);
    Tap(box.btn_twoBtn);
    EXPECT_EQ(answers, (std::vector<std::vector<std::int32_t>>{{1, 1}, {1, 2}}));

    // The body is the event id and the answer number. "1|1" selects notify1 and the three entries
    // of taskAward1 in event 1's row.
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("1|1"));
    EXPECT_FALSE(Shown(box.gb_panel));
    EXPECT_TRUE(Shown(box.gb_reward));
    EXPECT_EQ(box.txt_reward_prompt->text, "谢谢");
    // Both prompts receive the text, whichever of the two groups is visible.
    EXPECT_EQ(box.txt_notHaveReward_prompt->text, "谢谢");
    EXPECT_TRUE(Shown(box.gb_have));
    EXPECT_FALSE(Shown(box.gb_noHave));
    const auto cells = box.itemCellViewList();
    EXPECT_EQ(At(cells[0]), glm::vec3(-100, 40, 0));
    EXPECT_EQ(At(cells[1]), glm::vec3(0, 40, 0));
    EXPECT_EQ(At(cells[2]), glm::vec3(100, 40, 0));
    // Cells beyond the number of rewards are hidden, so just the first three stay on.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(Shown(cells[i]), i < 3) << "cell " << i;
    EXPECT_EQ(drawn,
              (std::vector<std::vector<std::int32_t>>{{200011, 3, 1}, {200010, 1, 1}, {200099, 2, 1}}));
}

TEST_F(RandomBoxTest, TheOtherAnswersAndTheBodiesThatChangeNothing) {
    RandomBoxUI& box = Open(1);
    const auto cells = box.itemCellViewList();
    // Puts a known answer on screen first, so that each ignored body below can be seen to leave it
    // standing.
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("1|1"));
    // In turn: an empty body, one part, three parts, an event id without a row, and an id that is
    // not a number.
    for (const char* body : {"", "1", "1|2|3", "9|1", "x|1"}) {
        Say(N::RANDOM_BOX_REFRESH_REWARD, std::string(body));
        EXPECT_EQ(box.txt_reward_prompt->text, "谢谢") << "'" << body << "' is ignored";
    }
    // Answer 3 takes the second answer: its empty reward is the no-reward state; the cells stay.
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("1|3"));
    EXPECT_EQ(box.txt_notHaveReward_prompt->text, "走了");
    EXPECT_FALSE(Shown(box.gb_have));
    EXPECT_TRUE(Shown(box.gb_noHave));
    EXPECT_TRUE(Shown(cells[2]));
    EXPECT_EQ(At(cells[2]), glm::vec3(100, 40, 0));
    // A second event refills the question of the same box.
    Say(N::RANDOM_BOX_SHOW_UI, std::int32_t{2});
    EXPECT_EQ(Mediator<RondomBoxMediator>().view(), &box);
    EXPECT_EQ(box.txt_panel_prompt->text, "五件");
    // The box was showing a reward state, so the new question also has to bring the question panel
    // back.
    EXPECT_TRUE(Shown(box.gb_panel));
    // Six rewards: the layout stops at five, so none is placed; a malformed entry is skipped.
    std::vector<glm::vec3> before;
    // These are the places left by the three rewards of "1|1". CellPosition has no place for a
    // count of six, so the cells must still be there after the next message.
    for (host::Image* cell : cells) before.push_back(At(cell));
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("2|1"));
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(At(cells[i]), before[i]) << "cell " << i;
    EXPECT_TRUE(Shown(box.gb_have));
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("2|2"));
    // "7|1,bad,8|1" is laid out as three entries although the middle one is skipped: the first
    // cell is at -100, where a row of two would put it at -50.
    EXPECT_EQ(At(cells[0]), glm::vec3(-100, 40, 0));
    EXPECT_EQ(At(cells[2]), glm::vec3(100, 40, 0));
    // Closed, a refresh does nothing; the close notification closes.
    Tap(box.btn_okBtn);
    EXPECT_EQ(Mediator<RondomBoxMediator>().view(), nullptr);
    Say(N::RANDOM_BOX_REFRESH_REWARD, std::string("1|1"));
    // The box is opened afresh so that the close notification has something to close.
    Open(1);
    Say(N::RANDOM_BOX_CLOSE_UI);
    EXPECT_EQ(Mediator<RondomBoxMediator>().view(), nullptr);
}

// CellPosition is static and needs no screens, so this runs without a fixture. It takes the number
// of rewards and a zero-based index.
TEST(RandomBoxLayoutTest, EveryPlaceOfTheTable) {
    const std::vector<std::vector<glm::vec3>> table = {
        {{0, 40, 0}},
        {{-50, 40, 0}, {50, 40, 0}},
        {{-100, 40, 0}, {0, 40, 0}, {100, 40, 0}},
        {{-50, 80, 0}, {50, 80, 0}, {-50, -20, 0}, {50, -20, 0}},
        {{-50, 82, 0}, {50, 82, 0}, {-100, 15, 0}, {0, 15, 0}, {100, 15, 0}},
    };
    for (std::size_t n = 1; n <= table.size(); ++n) {
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(RondomBoxMediator::CellPosition(n, i), table[n - 1][i]);
        // An index equal to the count is already out of range and gives no place.
        EXPECT_EQ(RondomBoxMediator::CellPosition(n, n), std::nullopt);
    }
    EXPECT_EQ(RondomBoxMediator::CellPosition(6, 0), std::nullopt);
    EXPECT_EQ(RondomBoxMediator::CellPosition(0, 0), std::nullopt);
}

}  // namespace
