// The recommendation lists on the mentorship tab's panel and on their own screen: at most three
// of the server's candidates drawn at random, their details and genders, the go-to-NPC label by
// side, the located city, another batch, and contacting a candidate (a teacher also sends the
// fixed private line, pinned as the realm receives it).

#include <gtest/gtest.h>

#include <set>

#include "MentorshipScreensFixture.h"
#include "base/random/RandomUtil.h"
#include "features/chat/ChatProxy.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/friends/FocusParameter.h"
#include "features/friends/friend/FriendVO.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryMediator.h"
#include "features/sworn/mentorship/entry/TeacherStudentEntryView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentInfoItemView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendMediator.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendStandAloneMediator.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendStandAloneView.h"
#include "features/sworn/mentorship/recommend/TeacherStudentRecommendView.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"

namespace mentorship_test {
namespace {

bool IsChat(std::int32_t id) { return id == 20000; }

// The private line to 7102 as the realm receives it: channel 1010, the receiver, the text.
const Bytes kLineTo7102 = {0x20, 0x4E, 0xF2, 0x03, 0x00, 0x00, 0xBE, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00,
                           0x00, 0x27, 0x00, 0xE6, 0x8B, 0x9C, 0xE6, 0x88, 0x91, 0xE4, 0xB8, 0xBA, 0xE5,
                           0xB8, 0x88, 0xEF, 0xBC, 0x9F, 0xE4, 0xB8, 0x89, 0xE5, 0xA4, 0xA9, 0xE5, 0x86,
                           0x85, 0xE6, 0x88, 0x91, 0xE5, 0x8C, 0x85, 0xE4, 0xBD, 0xA0, 0xE5, 0x87, 0xBA,
                           0xE5, 0xB8, 0x88, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

class TeacherStudentRecommendTest : public MentorshipScreensTest {
protected:
    void SetUp() override {
        MentorshipScreensTest::SetUp();
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        entry = &Add<TeacherStudentEntryMediator>();
        panel = &Add<TeacherStudentRecommendMediator>();
        alone = &Add<TeacherStudentRecommendStandAloneMediator>();
        RandomUtil::Seed(91);
    }
    // A player without a relation at a level that takes students, who has sent his preferences.
    void TeacherSide() {
        Level(50);
        Model().myRelation(TSRelation::None);
        Model().alreadySetting = TSSettingHistory::Teacher_Only;
    }
    TeacherStudentRecommendView* OpenPanel() {
        capture->SendNotification(N::TS_SHOW_ENTRY);
        Until([this] { return panel->view(); });
        return panel->view();
    }
    TeacherStudentRecommendStandAloneView* OpenAlone() {
        capture->SendNotification(N::TS_SHOW_RECOMMEND_STAND_ALONE);
        Until([this] { return alone->view(); });
        return alone->view();
    }
    // Candidates 7101... named 徒1..., level 30 + i, clan i, distance 10 × i (the first none).
    static std::vector<TeacherStudentInfoRef> Candidates(int count) {
        std::vector<TeacherStudentInfoRef> list;
        for (int i = 1; i <= count; ++i) {
            auto info = std::make_shared<TeacherStudentInfoVO>();
            info->roleID = 7100 + i;
            info->name = "徒" + std::to_string(i);
            info->lv = 30 + i;
            info->clan = i;
            info->announcement = "宣言<b>" + std::to_string(i);
            info->distance = i == 1 ? -1.0f : 10.0f * static_cast<float>(i);
            list.push_back(info);
        }
        return list;
    }
    void Answer(std::vector<TeacherStudentInfoRef> students,
                std::vector<TeacherStudentInfoRef> teachers = {}) {
        Model().listRecommendStudents() = std::move(students);
        Model().listRecommendTeachers() = std::move(teachers);
        capture->SendNotification(N::TS_LIST_RECOMMEND_UPDATE);
    }
    static std::vector<TeacherStudentInfoItemView*> Cells(host::GameObject* root) {
        std::vector<TeacherStudentInfoItemView*> cells;
        for (std::size_t i = 0; root && i < root->ChildCount(); ++i)
            cells.push_back(root->GetChild(i).GetComponent<TeacherStudentInfoItemView>());
        return cells;
    }
    static std::set<std::int64_t> Ids(const std::vector<TeacherStudentInfoItemView*>& cells) {
        std::set<std::int64_t> ids;
        for (TeacherStudentInfoItemView* cell : cells)
            if (cell && cell->record()) ids.insert(cell->record()->roleID);
        return ids;
    }

    TeacherStudentEntryMediator* entry = nullptr;
    TeacherStudentRecommendMediator* panel = nullptr;
    TeacherStudentRecommendStandAloneMediator* alone = nullptr;
};

TEST_F(TeacherStudentRecommendTest, FiveCandidatesGiveThreeCellsAndEachRedrawDrawsAgain) {
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Shown(entry->view()->getView(TSSelectViewType::Recommend_View)));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}})) << "students asked for";
    EXPECT_EQ(Caption(view->btnGoToNPC), "前往收徒");

    Answer(Candidates(5));
    std::vector<TeacherStudentInfoItemView*> cells = Cells(view->itemRoot);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(Ids(cells).size(), 3u) << "three different candidates";
    EXPECT_FALSE(Shown(&view->txtEmpty->GetGameObject()));
    // Details are asked for every candidate of the answer, in list order.
    std::vector<Bytes> details;
    for (std::uint8_t id = 0xBD; id <= 0xC1; ++id)
        details.push_back({0x7A, 0x17, id, 0x1B, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Sent(), details);

    // Each redraw is a new draw of at most three: over a few, more than three candidates show.
    std::set<std::int64_t> seen = Ids(cells);
    for (int i = 0; i < 8; ++i) {
        Answer(Candidates(5));
        cells = Cells(view->itemRoot);
        ASSERT_EQ(cells.size(), 3u);
        for (const std::int64_t id : Ids(cells)) seen.insert(id);
    }
    EXPECT_GT(seen.size(), 3u);
    Sent();

    Answer(Candidates(1));
    ASSERT_EQ(Cells(view->itemRoot).size(), 1u);
    // An empty answer keeps what is shown.
    Answer({});
    EXPECT_EQ(Cells(view->itemRoot).size(), 1u);
}

TEST_F(TeacherStudentRecommendTest, ACellShowsItsCandidateAndTakesTheGenderOfItsNameOnly) {
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    Answer(Candidates(2));
    std::vector<TeacherStudentInfoItemView*> cells = Cells(view->itemRoot);
    ASSERT_EQ(cells.size(), 2u);
    TeacherStudentInfoItemView* first = cells[0]->record()->roleID == 7101 ? cells[0] : cells[1];
    TeacherStudentInfoItemView* second = first == cells[0] ? cells[1] : cells[0];
    EXPECT_EQ(first->txtName->text, "徒1");
    EXPECT_EQ(first->txtLv->text, "31级");
    EXPECT_EQ(first->txtDis->text, "未开启");
    EXPECT_EQ(second->txtDis->text, "20km");
    EXPECT_EQ(first->txtAnnouncement->text, host::RichText::Escape("宣言<b>1"))
        << "a player's text is escaped";
    EXPECT_EQ(first->pic->sprite.atlas, "SpriteSheet/bust_ui");
    EXPECT_EQ(first->pic->sprite.name, "clan_1");
    EXPECT_EQ(second->clan->sprite.atlas, "SpriteSheet/main_ui");
    EXPECT_EQ(second->clan->sprite.name, "Career_2");

    // Personal details arrive for the candidates: only the cell of that name changes.
    struct Case {
        std::int32_t gender;
        bool sign;
        const char* sprite;
        const char* word;
    };
    const Case cases[] = {
        {1, true, "sign_male", "男生"}, {2, true, "sign_female", "女生"}, {0, false, "", "保密"}};
    for (const Case& c : cases) {
        PersonalInfoVO vo;
        vo.roleId = 7101;
        vo.name = "徒1";
        vo.gender = c.gender;
        vo.level = 31;
        vo.clan = 1;
        Model().updateTSInfo(&vo);
        EXPECT_EQ(Shown(&first->gender->GetGameObject()), c.sign) << c.gender;
        if (c.sign) {
            EXPECT_EQ(first->gender->sprite.name, c.sprite);
        }
        EXPECT_EQ(first->txtGender->text, c.word);
        EXPECT_EQ(second->txtGender->text, "") << "another name is left alone";
    }
    TeacherStudentInfoVO stranger;
    stranger.name = "路人";
    stranger.gender = 1;
    view->updateGender(stranger);
    EXPECT_EQ(first->txtGender->text, "保密");
}

TEST_F(TeacherStudentRecommendTest, TheListAndTheLabelFollowTheSide) {
    // Seeking a teacher: the teachers, "前往拜师"; between the bands: nothing drawn.
    Level(20);
    Model().alreadySetting = TSSettingHistory::Stuendt_Only;
    Model().SettingTag = 1;
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Caption(view->btnGoToNPC), "前往拜师");
    Answer(Candidates(4), Candidates(2));
    EXPECT_EQ(Cells(view->itemRoot).size(), 2u) << "the teachers";

    capture->SendNotification(N::TS_HIDE_ENTRY, false);
    Level(45);
    capture->SendNotification(N::TS_SHOW_ENTRY);
    Frames(3);
    EXPECT_EQ(Caption(view->btnGoToNPC), "前往拜师");
    Answer(Candidates(3), Candidates(3));
    EXPECT_EQ(Cells(view->itemRoot).size(), 2u) << "neither side: the cells stay as they were";

    // The city of the lookup goes into the location button.
    capture->SendNotification(N::MY_ADDRESS_UPDATE, std::string("杭州"));
    EXPECT_EQ(Caption(view->btnGPS), "杭州");
}

TEST_F(TeacherStudentRecommendTest, ATeachersContactSendsOneLineAndASeekerOnlyOpensTheConversation) {
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    Answer(Candidates(2));
    Sent();
    std::vector<TeacherStudentInfoItemView*> cells = Cells(view->itemRoot);
    ASSERT_EQ(cells.size(), 2u);
    TeacherStudentInfoItemView* second = cells[0]->record()->roleID == 7102 ? cells[0] : cells[1];
    told.clear();
    second->btnConnect->onClick.Invoke();
    ASSERT_EQ(told.size(), 1u);
    ASSERT_EQ(told[0].Name(), N::SOCIAL_CONNECTIONS_OPEN);
    const auto* focus = told[0].BodyAs<FocusParameter>();
    ASSERT_TRUE(focus && focus->m_fv);
    EXPECT_EQ(focus->m_tab, 0);
    EXPECT_EQ(focus->m_roleId, -1);
    EXPECT_EQ(focus->m_fv->id, 7102);
    EXPECT_EQ(focus->m_fv->name, "徒2");
    EXPECT_EQ(focus->m_fv->lv, 32);
    EXPECT_EQ(focus->m_fv->isOnline, 1);
    EXPECT_EQ(focus->m_fv->msg, "拜我为师？三天内我包你出师");
    EXPECT_EQ(realmLink.UntilMarker(&IsChat), std::vector<Bytes>{kLineTo7102});

    // The player's own entry does nothing.
    second->record()->roleID = kSelf;
    told.clear();
    second->btnConnect->onClick.Invoke();
    EXPECT_TRUE(told.empty());

    // Seeking a teacher: the conversation opens, nothing is sent.
    Level(20);
    Model().myRelation(TSRelation::None);
    Answer({}, Candidates(1));
    cells = Cells(view->itemRoot);
    ASSERT_EQ(cells.size(), 1u);
    told.clear();
    cells[0]->btnConnect->onClick.Invoke();
    EXPECT_EQ(Told(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_OPEN});
    EXPECT_TRUE(realmLink.UntilMarker(&IsChat).empty());
}

TEST_F(TeacherStudentRecommendTest, ThePanelsButtonsAskForAnotherBatchAndWalkToTheNpc) {
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    Sent();
    view->btnChangeGroup->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));
    Heard();
    view->btnGoToNPC->onClick.Invoke();
    EXPECT_EQ(Heard(), std::vector<std::string>{N::START_RUN2NPC_AND_DOING_ACITVITY});

    // The tab's screen destroyed with the hub: the next showing takes and binds the new panel once.
    capture->SendNotification(N::TS_HIDE_ENTRY, true);
    Frames(3);
    EXPECT_EQ(panel->view(), nullptr);
    TeacherStudentRecommendView* again = OpenPanel();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->btnChangeGroup->onClick.ListenerCount(), 1u);
}

// The panel and the stand-alone screen still on screen after the facade (with the model) is gone:
// their buttons reach nobody, so no other batch is asked for, nobody walks to the NPC and no level
// tip shows.
TEST_F(TeacherStudentRecommendTest, ThePanelsOfAGoneFacadeAskNothing) {
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    TeacherStudentRecommendStandAloneView* screen = OpenAlone();
    ASSERT_NE(screen, nullptr);
    Sent();
    Tips();
    capture.reset();
    for (host::Button* button : {view->btnChangeGroup, view->btnGoToNPC, view->btnGPS, view->btnTest,
                                 screen->btnChangeGroup, screen->btnGoToNPC, screen->btnGPS})
        button->onClick.Invoke();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TeacherStudentRecommendTest, TheTestButtonChecksTheTeamThenAsksForTheBindingScreen) {
    capture->RegisterProxy(std::make_unique<TeamProxy>());
    TeacherSide();
    TeacherStudentRecommendView* view = OpenPanel();
    ASSERT_NE(view, nullptr);
    Sent();
    Tips();
    view->btnTest->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"师傅和徒弟必须在一个队伍中"});
    EXPECT_TRUE(Sent().empty());

    // The player leads a team of two with a student in the band that takes a teacher.
    auto team = std::make_shared<TeamSVO>();
    for (const std::int64_t id : {kSelf, std::int64_t{7002}}) {
        auto member = std::make_shared<TeamMemberSVO>();
        member->RoleID = id;
        member->IsSelf = id == kSelf;
        member->IsCaptain = id == kSelf;
        member->Lv = id == kSelf ? 50 : 20;
        team->Members.push_back(member);
    }
    TeamProxy::Current()->m_MyTeam = team;
    view->btnTest->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x02, 0x19}}));
    EXPECT_TRUE(Tips().empty());
}

TEST_F(TeacherStudentRecommendTest, TheStandAloneScreenDrawsOnOpeningAndEveryWayOutDestroysIt) {
    TeacherSide();
    Model().listRecommendStudents() = Candidates(5);
    TeacherStudentRecommendStandAloneView* view = OpenAlone();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(Cells(view->itemRoot).size(), 3u) << "the candidates already known are drawn";
    EXPECT_EQ(Caption(view->btnGoToNPC), "前往收徒");

    // Closing and opening again leaves each button with one action.
    view->btnClose->onClick.Invoke();
    EXPECT_EQ(alone->view(), nullptr);
    Frames(3);
    view = OpenAlone();
    ASSERT_NE(view, nullptr);
    for (host::Button* button : {view->btnClose, view->btnGoToNPC, view->btnChangeGroup, view->btnGPS})
        EXPECT_EQ(button->onClick.ListenerCount(), 1u);
    Sent();
    view->btnChangeGroup->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));

    // The go-to-NPC button closes the screen, then walks.
    Heard();
    view->btnGoToNPC->onClick.Invoke();
    EXPECT_EQ(alone->view(), nullptr);
    EXPECT_EQ(Heard(), std::vector<std::string>{N::START_RUN2NPC_AND_DOING_ACITVITY});
    Frames(3);

    // Contacting a candidate closes it too, and the teacher's line goes out once.
    view = OpenAlone();
    ASSERT_NE(view, nullptr);
    std::vector<TeacherStudentInfoItemView*> cells = Cells(view->itemRoot);
    ASSERT_EQ(cells.size(), 3u);
    const std::int64_t to = cells[0]->record()->roleID;
    told.clear();
    cells[0]->btnConnect->onClick.Invoke();
    EXPECT_EQ(alone->view(), nullptr);
    EXPECT_EQ(Told(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_OPEN});
    const std::vector<Bytes> lines = realmLink.UntilMarker(&IsChat);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0][6], static_cast<std::uint8_t>(to & 0xFF));
}

}  // namespace
}  // namespace mentorship_test
