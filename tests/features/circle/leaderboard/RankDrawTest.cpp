// The leaderboard answer on the screen: the podium, the rows with their medals and columns, the
// player's own lines, which answers are drawn, and the taps that open the player menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text/LocalizationText.h"
#include "core/records/NewClanType.h"
#include "features/circle/leaderboard/RankItemView.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "tests/features/circle/leaderboard/RankFixture.h"

namespace {

using rank_test::Answer;
using rank_test::RankTest;
using rank_test::Row;

// Sends ranking answers through the model and inspects the widgets that the open view draws from
// them: podium slots, list rows and the player's two own lines. Each test opens the view on a
// board first, because the open board and filter decide whether an answer is drawn and how its
// columns read. The helpers look at visibility, since a shorter answer hides widgets that an
// earlier one filled. Taps are checked through the list of player menus opened, which keeps
// growing within a test.
class RankDrawTest : public RankTest {
protected:
    static std::vector<RankItemView*> ShownRows() {
        std::vector<RankItemView*> rows;
        host::GameObject& list = *View()->RankListParent;
        // Walks the children in display order and skips inactive ones, because the number of
        // children alone does not tell how many rows are on the screen. The result is a snapshot
        // and has to be taken again after the next answer.
        for (std::size_t i = 0; i < list.ChildCount(); ++i)
            if (auto* row = list.GetChild(i).GetComponent<RankItemView>();
                row && list.GetChild(i).ActiveSelf())
                rows.push_back(row);
        return rows;
    }
    static std::vector<bool> Podium() {
        std::vector<bool> shown;
        // The name label stands for the whole slot here; tests that care about the other parts
        // check them one by one.
        for (const RankView::Slot& slot : View()->podium) shown.push_back(Shown(slot.RoleName));
        return shown;
    }
    static std::vector<RankItemVO> Five() {
        // The arguments are place, role id, name, camp and then info2, which is the school on
        // board 1. Rows 3 and 5 have camp "0", meaning none, and the third name carries markup to
        // test escaping.
        return {Row(1, "9001", "剑圣", "1"), Row(2, "9002", "唐小糖", "2", "2"),
                Row(3, "9003", "<color=red>青城客</color>", "0", "3"), Row(4, "9004", "demo", "1"),
                Row(5, "9005", "峨眉月", "0", "5")};
    }
};

TEST_F(RankDrawTest, AnAnswerFillsThePodiumTheRowsAndTheOwnLines) {
    ASSERT_TRUE(Open());
    // Board 1, filter 0, own place 4 and own score 32; the last two return in the player's lines
    // below.
    Model().updateRankList(Answer(1, 0, 4, 32, Five()));
    RankView& view = *View();
    EXPECT_EQ(Podium(), (std::vector<bool>{true, true, true}));
    const RankView::Slot& first = view.podium[0];
    EXPECT_EQ(first.RoleName->text, "剑圣");
    EXPECT_EQ(first.RoleName->GetGameObject().GetTransform().LocalPosition().x, 95);
    EXPECT_TRUE(Shown(first.Camp));
    EXPECT_EQ(first.Camp->sprite.name, "camp_1");
    EXPECT_TRUE(Shown(first.HeadBg));
    EXPECT_EQ(first.RoleSore->text, "战力 88000");
    EXPECT_EQ(first.RoleLevelText->text, "60");
    EXPECT_EQ(first.RoleLevelBg->sprite.name, "PetLvAndHealthPointBG");
    // A name's markup is shown as text, and without a camp the name sits at the other x.
    const RankView::Slot& third = view.podium[2];
    EXPECT_EQ(third.RoleName->text, host::RichText::Escape("<color=red>青城客</color>"));
    // Guards the line before it: if Escape returned its input unchanged, that comparison would
    // pass with live markup.
    EXPECT_NE(third.RoleName->text, "<color=red>青城客</color>");
    EXPECT_EQ(third.RoleName->GetGameObject().GetTransform().LocalPosition().x, 311);
    EXPECT_FALSE(Shown(third.Camp));

    const std::vector<RankItemView*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // Places 1 to 3 show a medal sprite, "rank1" to "rank3", and no number; places 4 and 5
        // show the number and no medal.
        const bool medal = i < 3;
        EXPECT_EQ(Shown(rows[i]->RankIcon), medal);
        EXPECT_EQ(Shown(rows[i]->RankText), !medal);
        if (medal)
            EXPECT_EQ(rows[i]->RankIcon->sprite.name, "rank" + std::to_string(i + 1));
        else
            EXPECT_EQ(rows[i]->RankText->text, std::to_string(i + 1));
    }
    EXPECT_EQ(rows[1]->RankConent1->text, "唐小糖");
    // The row holds school id "2", and the column shows the name looked up for it.
    EXPECT_EQ(rows[1]->RankConent2->text, NewClanType::GetClanName(2).value_or("?"));
    EXPECT_EQ(rows[1]->RankConent3->text, "60");
    EXPECT_EQ(rows[1]->RankConent4->text, "88000");
    EXPECT_TRUE(Shown(rows[1]->CampIcon));
    EXPECT_FALSE(Shown(rows[2]->CampIcon));
    EXPECT_EQ(view.AdditionalInfo1->text, "我的排名:  4");
    EXPECT_EQ(view.AdditionalInfo2->text, "我的等级:  32");

    // A shorter answer hides the rows and slots it does not fill.
    Model().updateRankList(Answer(1, 0, 4, 32, {Row(1, "9001", "剑圣"), Row(2, "9002", "唐小糖")}));
    EXPECT_EQ(Podium(), (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(Shown(view.podium[2].RankBg));
    EXPECT_FALSE(Shown(view.podium[2].HeadBg));
    EXPECT_EQ(ShownRows().size(), 2u);
    // A single row leaves the first slot alone, so the second slot must now be hidden although the
    // answer before had filled it.
    Model().updateRankList(Answer(1, 0, 4, 32, {Row(1, "9001", "剑圣")}));
    EXPECT_EQ(Podium(), (std::vector<bool>{true, false, false}));
}

TEST_F(RankDrawTest, AnEmptyAnswerHidesThePodiumAndStillWritesTheOwnLines) {
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 24));
    Model().updateRankList(Answer(1, 0, 4, 32, Five()));  // another board, same filter: drawn
    // Makes sure that there is something to hide; without these rows the empty answer below would
    // prove nothing.
    ASSERT_EQ(ShownRows().size(), 5u);
    Model().updateRankList(Answer(24, 0, -1, -1, {}));
    RankView& view = *View();
    EXPECT_EQ(Podium(), (std::vector<bool>{false, false, false}));
    for (const RankView::Slot& slot : view.podium) {
        // Each part is tested by itself, since hiding the name alone would satisfy Podium() and
        // leave frames, heads or levels on the screen.
        const host::Component* parts[] = {slot.RankBg,      slot.RankIcon,      slot.HeadBg, slot.HeadIcon,
                                          slot.RoleLevelBg, slot.RoleLevelText, slot.Camp,   slot.RoleSore};
        for (const host::Component* part : parts) EXPECT_FALSE(Shown(part));
    }
    EXPECT_TRUE(ShownRows().empty());
    // Place and score are both -1, and each is written as a dash instead of keeping the previous
    // text.
    EXPECT_EQ(view.AdditionalInfo1->text, "我的排名:  " + LocalizationText::GetText("-"));
    EXPECT_EQ(view.AdditionalInfo2->text, "我的积分:  -");
}

TEST_F(RankDrawTest, AnAnswerForAnotherBoardAndAnotherFilterIsNotDrawn) {
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 11));
    // The row's grade 2 reads 小有名气一段 and the player's own grade 3 reads 小有名气二段, so the two texts
    // cannot be mixed up.
    Model().updateRankList(Answer(11, 0, 2, 3, {Row(1, "9001", "剑圣", "0", "1", "1", "2")}));
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->RankConent4->text, "小有名气一段");
    EXPECT_EQ(View()->AdditionalInfo2->text, "我的段位:  小有名气二段");
    // Board 3 with filter 1 differs from the open board 11 with filter 0 in both values, and only
    // then is an answer skipped. The row count and the own place stay as the earlier answer left
    // them.
    Model().updateRankList(Answer(3, 1, 1, 1, Five()));
    EXPECT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(View()->AdditionalInfo1->text, "我的排名:  2");
    EXPECT_EQ(Model().rankVo.rankId, 3) << "the model keeps every answer";
    // A grade the table lacks keeps the own-score line.
    Model().updateRankList(Answer(11, 0, 2, 77, {}));
    EXPECT_EQ(View()->AdditionalInfo2->text, "我的段位:  小有名气二段");
}

TEST_F(RankDrawTest, OnTheCompanionBoardHeadsTakeNoTapsAndRowsDo) {
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 6));
    // On this board info2 is the companion's name, info3 its hero id and info4 the score. The
    // podium shows the companion in place of the player, with a head sprite named after the id:
    // 1001 gives "hero_1001".
    Model().updateRankList(Answer(6, 0, 3, 4200,
                                  {Row(1, "9001", "剑圣", "1", "云中鹤", "1001", "9800"),
                                   Row(2, "9002", "唐小糖", "2", "铁掌僧", "1002", "9100"),
                                   Row(3, "9004", "demo", "0", "小书童", "abc", "4200")}));
    RankView& view = *View();
    for (const RankView::Slot& slot : view.podium) {
        EXPECT_FALSE(Shown(slot.HeadBg));
        // The first two rows do have camps, so the hidden icon follows from the board and not from
        // missing data.
        EXPECT_FALSE(Shown(slot.Camp));
    }
    EXPECT_EQ(view.podium[0].RoleName->text, "云中鹤");
    EXPECT_EQ(view.podium[0].HeadIcon->sprite.name, "hero_1001");
    const std::vector<RankItemView*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->RankConent3->text, "云中鹤");
    EXPECT_EQ(rows[2]->RankConent3->text, "-") << "a hero id that does not parse";
    EXPECT_EQ(view.AdditionalInfo1->text, LocalizationText::GetText("我的Tovan排名 ") + "3");
    // The row still leads to its owner: the menu opens for role 9002, not for hero 1002.
    Tap(rows[1]->RankItemBtn);
    EXPECT_EQ(MenusOpened(), (std::vector<std::int64_t>{9002}));
}

TEST_F(RankDrawTest, RowsAndHeadsOpenThePlayerMenuExceptOnGuildBoards) {
    ASSERT_TRUE(Open());
    std::vector<RankItemVO> rows = Five();
    // This id needs more than 32 bits, so it shows that the menu receives the full 64-bit value.
    rows[4].roleId = "12345678901234";
    rows[3].roleId = "not a role";
    Model().updateRankList(Answer(1, 0, 4, 32, rows));
    Tap(View()->podium[1].HeadBg);
    Tap(ShownRows()[4]->RankItemBtn);
    Tap(ShownRows()[3]->RankItemBtn);
    // Three taps open two menus, in the order of the taps. The row whose id does not parse writes
    // a log message instead of opening a menu for a wrong id.
    EXPECT_EQ(MenusOpened(), (std::vector<std::int64_t>{9002, 12345678901234}));
    EXPECT_TRUE(Logged("a row without a role id opens no menu"));

    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 16));
    Model().updateRankList(Answer(16, 0, -1, -1, {Row(1, "77", "天下会")}));
    EXPECT_EQ(View()->podium[0].HeadIcon->sprite.name, "guildRand1");
    Tap(View()->podium[0].HeadBg);
    Tap(ShownRows()[0]->RankItemBtn);
    // The two menus from the first board are still counted, so a size of 2 means that neither
    // guild tap added one.
    EXPECT_EQ(MenusOpened().size(), 2u);
}

// The board columns of the time and level boards, a number that does not parse, and markup in a
// column.
TEST_F(RankDrawTest, TimeAndLevelColumnsAndUnreadableNumbers) {
    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 21));
    // The score 90061 is a day, an hour, a minute and a second; the day is dropped and "1:1:1"
    // appears in the column, on the podium and in the player's line. The second row's "soon"
    // becomes "-", and its unknown school 9 an empty text.
    Model().updateRankList(Answer(21, 0, -1, 90061,
                                  {Row(1, "9001", "剑圣", "0", "<b>x</b>", "3", "90061"),
                                   Row(2, "9002", "唐小糖", "0", "2", "9", "soon")}));
    std::vector<RankItemView*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->RankConent2->text, host::RichText::Escape("<b>x</b>"));
    EXPECT_EQ(rows[0]->RankConent3->text, NewClanType::GetClanName(3).value_or("?"));
    EXPECT_EQ(rows[0]->RankConent4->text, "1:1:1");
    EXPECT_EQ(rows[1]->RankConent4->text, "-");
    EXPECT_EQ(rows[1]->RankConent3->text, "");
    EXPECT_EQ(View()->podium[0].RoleSore->text, "用时 1:1:1");
    EXPECT_EQ(View()->AdditionalInfo1->text, "我的排名:  " + LocalizationText::GetText("-"));
    EXPECT_EQ(View()->AdditionalInfo2->text, "我的用时:  1:1:1");

    ASSERT_TRUE(Open(N::OPEN_RANKBYRANKID, 3));
    // Two values do not parse here: "abc" is the score behind the fourth column and the podium
    // line, and "x" is the level beside the head. Each shows a dash without disturbing the rest of
    // the row.
    Model().updateRankList(Answer(3, 0, 1, 120, {Row(1, "9004", "demo", "0", "1", "12000", "abc", "x")}));
    // The rows are fetched again because the earlier pointers were taken before the view was
    // opened on another board.
    rows = ShownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->RankConent4->text, "-");
    EXPECT_EQ(View()->podium[0].RoleLevelText->text, "-");
    EXPECT_EQ(View()->podium[0].RoleSore->text, "境界 -");
}

}  // namespace
