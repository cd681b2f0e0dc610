// The dragon gate's screens on the fixture layouts and the manual clock: the introduction, the
// result with its card choice, the info panel, and the grade row built from its asset.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DragonGateFixture.h"
#include "features/dungeons/GradeItemView.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/dragongate/DragonInfoView.h"
#include "features/dungeons/dragongate/DragonInfoViewMediator.h"
#include "features/dungeons/dragongate/DragonResultView.h"
#include "features/dungeons/dragongate/DragonResultViewMediator.h"
#include "features/dungeons/dragongate/DragonView.h"
#include "features/dungeons/dragongate/DragonViewMediator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"

namespace dungeons_test {
namespace {

// Drives the three dragon gate screens through their mediators: a notification opens a screen,
// Frames moves the manual clock, Click presses its controls, and answers are handed straight to
// the model as records. The tests then look at the widgets, the notifications, the tips and the
// frames the loopback server received. A view pointer is good only while its screen is open, so
// closing is checked through the mediator's viewUI() turning null. Tests that expect requests call
// Connect before the step that sends them.
class DragonScreensTest : public DragonGateTest {
protected:
    void SetUp() override {
        // The base SetUp comes first because it provides the capture that the mediators are
        // registered on.
        DragonGateTest::SetUp();
        capture->RegisterMediator(std::make_unique<DragonViewMediator>());
        capture->RegisterMediator(std::make_unique<DragonResultViewMediator>());
        capture->RegisterMediator(std::make_unique<DragonInfoViewMediator>());
        // The capture owns the mediators; these are plain pointers into it, valid for as long as
        // it lives.
        intro = capture->RetrieveMediator<DragonViewMediator>(DragonViewMediator::NAME);
        result = capture->RetrieveMediator<DragonResultViewMediator>(DragonResultViewMediator::NAME);
        info = capture->RetrieveMediator<DragonInfoViewMediator>(DragonInfoViewMediator::NAME);
    }
    // The player captain of a team of the given size.
    void Captain(std::size_t size) {
        std::vector<std::pair<std::string, bool>> others;
        // Counting starts at 1 because the player is the first member: Captain(3) adds two others,
        // and Captain(1) adds none. The tags in the names let a test see whether a screen escapes
        // them.
        for (std::size_t i = 1; i < size; ++i)
            others.emplace_back("<b>队友" + std::to_string(i) + "</b>", false);
        JoinTeam(7, others);
    }

    DragonViewMediator* intro = nullptr;
    DragonResultViewMediator* result = nullptr;
    DragonInfoViewMediator* info = nullptr;
};

TEST_F(DragonScreensTest, TheIntroductionFadesItsFourGroupsAndOpensTheInfoPanel) {
    NotifyFacade(N::DRAGON_OPEN_ANIMATION_UI);
    // A short run of frames lets the screen come up before its view is read.
    Frames(0.05);
    DragonView* view = intro->viewUI();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->groupList.size(), 4u);
    EXPECT_FLOAT_EQ(intro->animationTime, 2);
    EXPECT_EQ(view->txt_text3->text, "Dragon_prompt3");
    capture->ClearHeard();
    // Four groups of two seconds end at 8 s. This stops at about 7.85 s, with the screen still up,
    // and the next step passes the end at about 8.25 s.
    Frames(7.8);
    EXPECT_EQ(HeardOf(N::DRAGON_OPEN_INFO_UI), 0u);
    EXPECT_NE(intro->viewUI(), nullptr);
    Frames(0.4);
    EXPECT_EQ(HeardOf(N::DRAGON_OPEN_INFO_UI), 1u) << "four groups of two seconds";
    EXPECT_EQ(intro->viewUI(), nullptr);
}

TEST_F(DragonScreensTest, OnlyTwoTapsWithinTwoSecondsSkip) {
    NotifyFacade(N::DRAGON_OPEN_ANIMATION_UI);
    Frames(0.05);
    ASSERT_NE(intro->viewUI(), nullptr);
    capture->ClearHeard();
    Click(intro->viewUI()->btn_jump);
    Frames(2.5);
    Click(intro->viewUI()->btn_jump);
    Frames(2.5);
    Click(intro->viewUI()->btn_jump);
    EXPECT_EQ(HeardOf(N::DRAGON_OPEN_INFO_UI), 0u) << "taps 2.5 s apart never skip";
    // The last tap comes one second after the third, at about 6 s, so it is the skip and not the
    // natural end of the fade at 8 s that closes the screen.
    Frames(1.0);
    ASSERT_NE(intro->viewUI(), nullptr);
    Click(intro->viewUI()->btn_jump);
    EXPECT_EQ(intro->viewUI(), nullptr);
    EXPECT_EQ(HeardOf(N::DRAGON_OPEN_INFO_UI), 1u);
    // Nine more seconds go well past the moment the skipped fade would have ended; the count stays
    // at 1 only if the skip stopped it from opening the panel again.
    Frames(9);
    EXPECT_EQ(HeardOf(N::DRAGON_OPEN_INFO_UI), 1u) << "the running fade opens nothing more";
}

TEST_F(DragonScreensTest, TheResultCountsTheCardTimeThenTheLeaveTime) {
    NotifyFacade(N::DRAGON_OPEN_RESULT_UI);
    Frames(0.05);
    DragonResultView* view = result->viewUI();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txt_prompt->text, "Dragon_qcqjl");
    // This brings the clock to about 9.55 s, after nine ticks, so the leave button must still be
    // hidden and the prompt visible.
    Frames(9.5);
    EXPECT_FALSE(Shown(&view->btn_leave->GetGameObject()));
    EXPECT_TRUE(Shown(view->gb_prompt));
    Frames(1.0);
    EXPECT_TRUE(Shown(&view->btn_leave->GetGameObject())) << "shown on the tenth tick";
    EXPECT_FALSE(Shown(view->gb_prompt));
    // The number is 24 less the ticks so far: 14 after the tenth, and 0 after the 24th, with the
    // screen closing on the one after that.
    EXPECT_EQ(view->txt_leave->text, "GuildBattle_leave（14）");
    Frames(14.0);
    ASSERT_NE(result->viewUI(), nullptr);
    EXPECT_EQ(view->txt_leave->text, "GuildBattle_leave（0）");
    // Connected only now: the loopback would drop a connection kept silent for 25 s.
    Connect();
    Frames(1.0);
    EXPECT_EQ(result->viewUI(), nullptr) << "closed on the 25th tick";
    EXPECT_EQ(Requests(19594, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x8A, 0x4C}}));
    // A timeout asks for the team's progress but does not send the exit, unlike a press on the
    // leave button. The exit would go out ahead of the progress request, so waiting for 19594
    // first makes this check conclusive.
    EXPECT_TRUE(loopback.server.ReceivedWithId(20101).empty());
}

TEST_F(DragonScreensTest, PicksAndDropsFillTheSlotsUnderTheCards) {
    Captain(2);
    Connect();
    // The card request below carries this gate: 304 is the 30 01 00 00 in its frame.
    dragon->curRaidId = 304;
    NotifyFacade(N::DRAGON_OPEN_RESULT_UI);
    Frames(0.05);
    DragonResultView* view = result->viewUI();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->btnList.size(), 5u);
    // Cards are numbered from 1 on the wire, so the button at index 1 sends card 2, and the answer
    // for card 2 fills infoList[1].
    Click(view->btnList[1]->btn_onClick.Get());
    EXPECT_EQ(Requests(19592, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x88, 0x4C, 0x30, 0x01, 0x00, 0x00, 0x02}}));

    // A pick out of range changes nothing; the own pick fills the slot and hides the card.
    dragon->ResponseDragonSelectOne(DragonSelectOneVO{501, 304, 0});
    // With five cards the valid numbers run from 1 to 5, so 0 and 6 are the nearest values outside
    // on either side.
    dragon->ResponseDragonSelectOne(DragonSelectOneVO{501, 304, 6});
    for (const auto& slot : view->infoList) EXPECT_EQ(slot->roleId, 0);
    dragon->ResponseDragonSelectOne(DragonSelectOneVO{501, 304, 2});
    DragonResultInfo& own = *view->infoList[1];
    EXPECT_EQ(own.roleId, 501);
    EXPECT_EQ(own.txt_name->text, "侠客");
    EXPECT_FALSE(view->btnList[1]->GetGameObject().ActiveSelf());
    // Picked once: a second click sends nothing.
    Click(view->btnList[3]->btn_onClick.Get());
    // Drops of a member whose pick was not shown place nothing.
    dragon->ResponseDragonDropInfo(DragonDropInfoVO{601, "4001|1"});
    EXPECT_EQ(view->infoList[0]->GetGameObject().ChildCount(), 3u);
    // Two drops and an empty one: rows at -60 and -120.
    dragon->ResponseDragonDropInfo(DragonDropInfoVO{501, "4001|2,0|5,4002|1"});
    host::GameObject& slot = own.GetGameObject();
    // The slot has children of its own besides the drops, so rows are recognised by their
    // DragonResultItemInfo. The entry with item 0 is skipped and takes no space, otherwise 4002
    // would sit at -180.
    std::vector<float> rows;
    for (std::size_t i = 0; i < slot.ChildCount(); ++i)
        if (slot.GetChild(i).GetComponent<DragonResultItemInfo>())
            rows.push_back(slot.GetChild(i).GetTransform().LocalPosition().y);
    EXPECT_EQ(rows, (std::vector<float>{-60, -120}));
    EXPECT_TRUE(Shown(own.gb_self.Get()));
    EXPECT_FALSE(Shown(own.gb_other.Get()));

    // The other member's pick, its escaped name, and its drops start again at -60.
    dragon->ResponseDragonSelectOne(DragonSelectOneVO{601, 304, 4});
    // Angle brackets become their full-width forms, so a player's name cannot bring rich text tags
    // into the label.
    EXPECT_EQ(view->infoList[3]->txt_name->text, "＜b＞队友1＜/b＞");
    dragon->ResponseDragonDropInfo(DragonDropInfoVO{601, "4003|1"});
    dragon->ResponseDragonDropInfo(DragonDropInfoVO{501, "4004|1"});
    std::vector<float> later;
    for (std::size_t i = 0; i < slot.ChildCount(); ++i)
        if (slot.GetChild(i).GetComponent<DragonResultItemInfo>())
            later.push_back(slot.GetChild(i).GetTransform().LocalPosition().y);
    // The second message for role 501 adds a row to the two already there, and its offset starts
    // over at -60 instead of going on at -180.
    EXPECT_EQ(later, (std::vector<float>{-60, -120, -60}));
    EXPECT_FALSE(Shown(view->infoList[3]->gb_self.Get()));
    EXPECT_TRUE(Shown(view->infoList[3]->gb_other.Get()));

    // Leaving sends the exit, then the team's progress.
    Click(view->btn_leave);
    EXPECT_EQ(result->viewUI(), nullptr);
    EXPECT_EQ(Requests(20101, 1).size(), 1u);
    EXPECT_EQ(Requests(19594, 1).size(), 1u);
    // The second click on a card came before the exit and the progress request. Both have arrived
    // by now, so a second 19592 would have been counted here.
    EXPECT_EQ(loopback.server.ReceivedWithId(19592).size(), 1u);
}

TEST_F(DragonScreensTest, TheChallengeNeedsACaptainWithEnoughMembers) {
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
    Frames(0.05);
    DragonInfoView* view = info->viewUI();
    ASSERT_NE(view, nullptr);
    // The player has no team yet, so the captain check answers before the number of members
    // matters.
    Click(view->btn_tiaoZhan);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Activity_zydzckykqhd"});
    PopTips::ResetForTests();
    // As captain of two the player passes that check and is stopped by the next one, which has its
    // own tip.
    Captain(2);
    Click(view->btn_tiaoZhan);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Activity_dwrsbznr"});
    // The team progress button without a team only tips.
    TeamProxy::Current()->Reset();
    PopTips::ResetForTests();
    // The state is noted before the click, so the test shows that the button leaves the panel
    // alone whichever way it started.
    const bool before = view->gb_jinDu->ActiveSelf();
    Click(view->btn_teamInfo);
    EXPECT_EQ(Tips(), std::vector<std::string>{"Activity_chdxyzdjx"});
    EXPECT_EQ(view->gb_jinDu->ActiveSelf(), before);
}

TEST_F(DragonScreensTest, TheCardsOpenByLevelAndByTheProgress) {
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
    Frames(0.05);
    DragonInfoView* view = info->viewUI();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->infoList.size(), 3u);
    // Parameter 293 "0|5|8|12": the cards need 0, 0 and 5; the level (45) opens the first two.
    EXPECT_EQ(view->infoList[0]->numMax, 0);
    EXPECT_EQ(view->infoList[1]->numMax, 0);
    EXPECT_EQ(view->infoList[2]->numMax, 5);
    EXPECT_TRUE(view->infoList[0]->IsOpen());
    EXPECT_TRUE(view->infoList[1]->IsOpen());
    EXPECT_EQ(view->infoList[1]->txt_grade->text, "40Parcel_Level");
    EXPECT_FALSE(Shown(view->gb_selected));

    // Progress at the third scene with count 5: all three open; the detail is filled, unseen,
    // for the second scene.
    dragon->ResponseDragonGetLast(DragonGetLastVO{205003, 5, 304, 305});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(view->infoList[static_cast<std::size_t>(i)]->IsOpen()) << i;
    EXPECT_EQ(view->infoList[2]->text_num->text, "5/5GuildBattle_r");
    // Today's best gate 304 and the month's 305 are shown by the names their table rows give them.
    EXPECT_EQ(view->txt_todayMax->text, "风门");
    EXPECT_EQ(view->txt_monthMax->text, "泽门");
    EXPECT_FALSE(Shown(view->gb_selected));
    EXPECT_EQ(view->selectedInfoList[0]->raidId, 303);
    EXPECT_EQ(view->selectedInfoList[1]->raidId, 304);
    EXPECT_FALSE(view->selectedInfoList[1]->gb_notOpen->ActiveSelf()) << "cleared today up to 304";

    // Progress at the second scene with count 4 of 5 locks the second and third.
    dragon->ResponseDragonGetLast(DragonGetLastVO{205002, 4, 0, 0});
    EXPECT_TRUE(view->infoList[0]->IsOpen());
    EXPECT_FALSE(view->infoList[1]->IsOpen()) << "its count 0 is not the progress 4";
    EXPECT_FALSE(view->infoList[2]->IsOpen());
    // With nothing cleared today only the first gate of the first scene is open.
    Click(view->infoList[0]->btn_onClick.Get());
    // The detail takes the place of the card list, so exactly one of the two is visible.
    EXPECT_TRUE(Shown(view->gb_selected));
    EXPECT_FALSE(Shown(view->gb_list));
    EXPECT_FALSE(view->selectedInfoList[0]->gb_notOpen->ActiveSelf());
    EXPECT_TRUE(view->selectedInfoList[1]->gb_notOpen->ActiveSelf());
    EXPECT_EQ(view->img_selected_bg->sprite.name, "ql");
    EXPECT_EQ(view->selectedInfoList[1]->img_icon->sprite.name, "landdorr");
}

TEST_F(DragonScreensTest, TheFirstTeamShowsEscapedNamesAndNeedsRewards) {
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
    Frames(0.05);
    DragonInfoView* view = info->viewUI();
    ASSERT_NE(view, nullptr);
    // The gate without rewards goes first, while the tips are still hidden; after a successful one
    // they would already be showing.
    dragon->ResponseDragonGetFirstTeamInfo(DragonGetFirstTeamInfoVO{302, "1|甲"});
    EXPECT_FALSE(Shown(view->gb_tips)) << "gate 302 has no rewards";
    // Members are separated by commas, each a job number and a name: the 3 of the second member
    // gives the sprite Career_3. The first member is the one marked as leader, and rows beyond the
    // two members are switched off.
    dragon->ResponseDragonGetFirstTeamInfo(DragonGetFirstTeamInfoVO{301, "2|<i>首领</i>,3|乙"});
    EXPECT_TRUE(Shown(view->gb_tips));
    EXPECT_EQ(view->txt_tips_title->text, "天门");
    EXPECT_EQ(view->txt_tips_fight->text, "推荐战力<color=#0b49a4>5000</color>");
    EXPECT_EQ(view->tipsRewardInfoList[0]->txt_name->text, "＜i＞首领＜/i＞");
    EXPECT_TRUE(view->tipsRewardInfoList[0]->img_leader->ActiveSelf());
    EXPECT_FALSE(view->tipsRewardInfoList[1]->img_leader->ActiveSelf());
    EXPECT_EQ(view->tipsRewardInfoList[1]->img_job->sprite.name, "Career_3");
    EXPECT_FALSE(view->tipsRewardInfoList[2]->GetGameObject().ActiveSelf());
    // Gate 301 has two rewards, so the second cell is used and the third is off.
    EXPECT_TRUE(view->tipsItemCellList[1]->ActiveSelf());
    EXPECT_FALSE(view->tipsItemCellList[2]->ActiveSelf());
}

TEST_F(DragonScreensTest, TheTeamProgressListsEveryMemberOfALargeTeam) {
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
    Frames(0.05);
    DragonInfoView* view = info->viewUI();
    ASSERT_NE(view, nullptr);
    std::vector<std::optional<DragonGetTeamProgressVO>> records;
    for (std::int64_t id = 1; id <= 8; ++id)
        records.push_back(DragonGetTeamProgressVO{.roleId = id, .todayMaxId = 0, .monthMaxId = 0});
    // The records go straight into the model and the notification is raised by hand, so no message
    // is decoded and the screen alone is tested.
    dragon->dragonGetTeamProgressVOList = records;
    NotifyFacade(N::DRAGON_UPDATE_TEAM_JIN_DU_INFO);
    ASSERT_GE(view->jinDuList.size(), 8u);
    // Rows past the eighth must be off, so that no spare row shows as a member. A best gate of 0
    // is written as "--".
    for (std::size_t i = 0; i < view->jinDuList.size(); ++i)
        EXPECT_EQ(view->jinDuList[i]->GetGameObject().ActiveSelf(), i < 8) << i;
    EXPECT_EQ(view->jinDuList[7]->txt_month->text, "--");
}

TEST_F(DragonScreensTest, TheTeamStartClosesThePanelAndAsksForTheReadyCheck) {
    Captain(3);
    Connect();
    NotifyFacade(N::DRAGON_OPEN_INFO_UI);
    Frames(0.05);
    ASSERT_NE(info->viewUI(), nullptr);
    dragon->ResponseDragonChallenge(303);
    Frames(0.5);
    EXPECT_EQ(info->viewUI(), nullptr);
    // The gate from the answer is passed on as the second integer: 303 is 0x012F, sent as 2F 01 00
    // 00 after team 7. The length of 10 is the id plus two four-byte integers.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 10, 0x87, 0x4E, 0x07, 0, 0, 0, 0x2F, 0x01, 0, 0}}));
}

TEST_F(DragonScreensTest, AGradeRowFindsItsPartsInTheRowAsset) {
    // The component is registered before the asset is built, because nothing here adds
    // GradeItemView to the row: it has to come from the asset.
    GradeItemView::RegisterComponent();
    host::GameObject* row = MainDungeonUtil::CreateUITemplate("UI/QOVActivity/Camp/GradeItem", nullptr);
    ASSERT_NE(row, nullptr);
    Frames(0.05);
    const GradeItemView* grade = row->GetComponent<GradeItemView>();
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(grade->m_name);
    EXPECT_TRUE(grade->m_gradIcon);
    ASSERT_TRUE(grade->m_unSelect);
    ASSERT_TRUE(grade->m_select);
    // The object names are compared as well, since two parts bound the wrong way round would still
    // both be set.
    EXPECT_EQ(grade->m_select->Name(), "Select");
    EXPECT_EQ(grade->m_unSelect->Name(), "UnSelect");
}

}  // namespace
}  // namespace dungeons_test
