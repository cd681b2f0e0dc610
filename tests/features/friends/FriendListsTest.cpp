// The friend window's left and right sides on their own: the recent contacts re-using their cells,
// the groups' accordion (header places, the node's size, one group open at a time, the built-in
// groups without edit button, a friend's online change counted in every group), the chat panel's
// two columns, its spouse look, its send report and its scroll, and the friendliness hearts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "features/chat/ChatVO.h"
#include "features/friends/FriendsFixture.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/friend/FriendCellView.h"
#include "features/friends/friend/FriendsNodeView.h"
#include "features/friends/friend/GroupCellView.h"
#include "features/friends/friend/LatelyListView.h"
#include "features/friends/friend/LinkManView.h"
#include "features/friends/friend/ShowFriendlyView.h"
#include "features/friends/friend/TalkListView.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"

namespace {

// Each test builds the view it needs straight on a fresh game object, without the friend window
// around it, drives it by invoking button events or switching toggles, and reads back cells,
// places and texts. The helpers make records and step time; callbacks assigned to the view's m_act
// fields collect what it reports.
class FriendListsTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The chat panel tells own lines by the sender's name, so this must stay the same name
        // that the tests pass to Line for the player's side.
        RoleInfoProxy::Current()->roleBaseInfo().setName("自己");
    }
    void TearDown() override {
        // The overrides go before the base fixture is torn down, so a seam replaced in one test
        // does not outlive it.
        seams.reset();
        FriendsTest::TearDown();
    }
    // The clock moves before the engine steps, so each step sees the new time. Three default
    // frames make 0.1 s and six make 0.2 s, which matters to the delayed scroll of the chat panel.
    void Frames(int count = 3, double step = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(step);
            engine_.Step();
        }
    }
    // Every call makes a new record. Two calls with the same id give distinct objects, which is
    // how the tests show that a refresh finds a friend by id and not by pointer.
    static FriendRef Friend(std::int64_t id, std::int32_t online = 1) {
        auto fv = std::make_shared<FriendVO>();
        fv->id = id;
        fv->name = "友" + std::to_string(id);
        fv->clan = 1;
        fv->isOnline = online;
        return fv;
    }
    // The ids are gathered before the member list is moved into the group; after the move there
    // would be nothing left in it to read.
    static FriendGroupRef Group(std::int32_t id, FriendList members) {
        auto group = std::make_shared<FriendGroupVO>();
        group->id = id;
        group->name = "组" + std::to_string(id);
        for (const FriendRef& f : members) group->frindsId.push_back(f->id);
        group->friendVO = std::move(members);
        return group;
    }
    // Works for any list with Cells() and M_FV(). Dead handles and cells without a record are
    // skipped, so the result can be shorter than the cell pool.
    template <class List>
    static std::vector<std::int64_t> CellIds(const List& list) {
        std::vector<std::int64_t> ids;
        for (const auto& cell : list.Cells())
            if (cell && cell->M_FV()) ids.push_back(cell->M_FV()->id);
        return ids;
    }
    // Local y falls going down the list, so a lower header has a more negative value.
    static std::vector<float> HeaderYs(const LinkManView& view) {
        std::vector<float> ys;
        for (const auto& h : view.Headers())
            ys.push_back(h->GetGameObject().GetTransform().LocalPosition().y);
        return ys;
    }
    static glm::vec2 NodeSize(LinkManView& view) {
        return view.m_groupParentNode->GetGameObject().GetOrAddComponent<host::RectTransform>().SizeDelta();
    }
    std::unique_ptr<SeamOverride> seams = std::make_unique<SeamOverride>();
    LinkManView& MakeLinkMan() { return host::GameObject::Create("LinkMan").AddComponent<LinkManView>(); }
    static ChatVO Line(const std::string& sender, const std::string& text) {
        ChatVO cv;
        cv.channelId = 1010;
        cv.senderName = sender;
        cv.message = text;
        cv.messageColor2 = text;
        return cv;
    }
};

TEST_F(FriendListsTest, TheRecentListReusesItsCellsAndSelectsTheFirst) {
    LatelyListView& lately = host::GameObject::Create("LatelyList").AddComponent<LatelyListView>();
    std::vector<std::pair<std::int32_t, std::int64_t>> clicks;
    lately.m_actShowClickView = [&clicks](std::int32_t kind, const FriendRef& fv) {
        clicks.emplace_back(kind, fv->id);
    };
    // On an empty list, selecting the first contact does nothing.
    lately.ResetValue({});
    lately.SelectedFirstMan();
    EXPECT_TRUE(clicks.empty());
    lately.ResetValue({Friend(1), Friend(2), Friend(3), Friend(4), Friend(5)});
    ASSERT_EQ(lately.Cells().size(), 5u);
    // Kept as a handle to show below that the shorter list refills the same first cell and does
    // not make another.
    const host::Handle<FriendCellView> first = lately.Cells()[0];
    lately.ResetValue({Friend(8), Friend(9)});
    // One frame passes before the children are counted, so the three surplus cells have left the
    // toggle group by then.
    Frames(1);
    EXPECT_EQ(CellIds(lately), (std::vector<std::int64_t>{8, 9}));
    EXPECT_EQ(lately.m_toggleGroup->GetGameObject().ChildCount(), 2u);
    EXPECT_EQ(lately.Cells()[0], first);
    // The first contact selected as a click; one toggle on in the group.
    lately.Cells()[1]->M_Toggle()->SetIsOn(true);
    // Drops whatever switching the second toggle on has reported, so the single entry expected
    // next can come only from SelectedFirstMan.
    clicks.clear();
    lately.SelectedFirstMan();
    EXPECT_EQ(clicks, (std::vector<std::pair<std::int32_t, std::int64_t>>{{2, 8}}));
    EXPECT_TRUE(lately.Cells()[0]->M_Toggle()->IsOn());
    EXPECT_FALSE(lately.Cells()[1]->M_Toggle()->IsOn());
    // A changed record redraws its cell.
    FriendRef offline = Friend(9, 0);
    // This is a new record with id 9, not the one the list was given; the second cell must still
    // take it and show the offline background.
    lately.Refresh(offline);
    EXPECT_TRUE(lately.Cells()[1]->m_darkBg->GetGameObject().ActiveSelf());
}

TEST_F(FriendListsTest, HeadersStackSixtyApartAndTheBuiltInGroupsCannotBeEdited) {
    LinkManView& view = MakeLinkMan();
    std::vector<std::int32_t> edits;
    // The add button reports a null group, noted here as -1 to tell it from an edit of an existing
    // one.
    view.m_actEditGroup = [&edits](const FriendGroupRef& g) { edits.push_back(g ? g->id : -1); };
    view.SetShow({Group(1, {Friend(1), Friend(2, 0)}), Group(2, {}), Group(9, {Friend(2, 0)})});
    ASSERT_EQ(view.Headers().size(), 3u);
    // Header i, counted from 0, stands at -60 * (i + 1). The node is one header taller than its
    // rows: 60 * (3 + 1) = 240, and 180 for the two groups shown later.
    EXPECT_EQ(HeaderYs(view), (std::vector<float>{-60, -120, -180}));
    EXPECT_EQ(NodeSize(view), glm::vec2(335, 240));
    EXPECT_EQ(view.Headers()[0]->m_textOnline->text, "1/2");
    EXPECT_EQ(view.Headers()[2]->m_textOnline->text, "0/1");
    EXPECT_FALSE(view.Headers()[0]->m_editGroup->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.Headers()[1]->m_editGroup->GetGameObject().ActiveSelf());
    ASSERT_TRUE(view.Headers()[2]->m_editGroup->GetGameObject().ActiveSelf());
    // The first header's edit button is hidden, and invoking it anyway must report nothing: only 9
    // and the -1 of the add button are expected.
    view.Headers()[0]->m_editGroup->onClick.Invoke();
    view.Headers()[2]->m_editGroup->onClick.Invoke();
    view.m_addNewGroup->onClick.Invoke();
    EXPECT_EQ(edits, (std::vector<std::int32_t>{9, -1}));
    // Rebuilt at every showing: as many headers as groups.
    view.SetShow({Group(1, {}), Group(2, {})});
    Frames(1);
    EXPECT_EQ(view.Headers().size(), 2u);
    EXPECT_EQ(NodeSize(view), glm::vec2(335, 180));
}

TEST_F(FriendListsTest, OneGroupUnfoldsAtATimeAndPushesTheHeadersBelowIt) {
    LinkManView& view = MakeLinkMan();
    int groupClicks = 0;
    view.m_actClickGroup = [&groupClicks] { ++groupClicks; };
    const FriendList five = {Friend(1), Friend(2), Friend(3), Friend(4), Friend(5)};
    view.SetShow({Group(1, five), Group(2, {}), Group(9, {Friend(3), Friend(4)}), Group(10, {})});
    GroupCellView& second = *view.Headers()[1];
    GroupCellView& third = *view.Headers()[2];
    // The second of four groups, holding five, moves the third and fourth down by 450.
    const FriendGroupRef fiveGroup = view.Headers()[0]->M_Fgv();
    // Swaps the header's empty group for one of five without another SetShow, so the unfolding has
    // to read the group the header holds now.
    view.Headers()[1]->ResetValue(Group(2, five));
    second.m_button->onClick.Invoke();
    EXPECT_EQ(groupClicks, 1);
    EXPECT_TRUE(second.M_IsOn());
    EXPECT_TRUE(second.M_High().ActiveSelf());
    EXPECT_FALSE(second.M_Normal().ActiveSelf());
    ASSERT_NE(view.MemberList(), nullptr);
    EXPECT_EQ(CellIds(*view.MemberList()), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(view.MemberList()->GetGameObject().Parent(), &second.M_FriendParentNode());
    // Five members take 450, or 90 each. Only headers below the open one move: -180 - 450 = -630
    // and -240 - 450 = -690. The node grows by the same amount, 300 + 450 = 750.
    EXPECT_EQ(HeaderYs(view), (std::vector<float>{-60, -120, -630, -690}));
    EXPECT_EQ(NodeSize(view), glm::vec2(335, 750));
    // The same header again folds it: the list hidden, the places and size restored.
    second.m_button->onClick.Invoke();
    EXPECT_FALSE(second.M_IsOn());
    EXPECT_FALSE(view.MemberList()->GetGameObject().ActiveSelf());
    EXPECT_EQ(HeaderYs(view), (std::vector<float>{-60, -120, -180, -240}));
    EXPECT_EQ(NodeSize(view), glm::vec2(335, 300));
    // Unfolding another folds the first and moves the one member list under the new header.
    second.m_button->onClick.Invoke();
    // Remembered to show that the list is moved to the next header and refilled, not built a
    // second time.
    FriendsNodeView* members = view.MemberList();
    third.m_button->onClick.Invoke();
    EXPECT_FALSE(second.M_IsOn());
    EXPECT_FALSE(second.M_High().ActiveSelf());
    EXPECT_TRUE(second.M_Normal().ActiveSelf());
    EXPECT_TRUE(third.M_IsOn());
    EXPECT_EQ(view.MemberList(), members);
    EXPECT_EQ(members->GetGameObject().Parent(), &third.M_FriendParentNode());
    EXPECT_EQ(CellIds(*members), (std::vector<std::int64_t>{3, 4}));
    // The third group has two members, so 180 is added below it: the fourth header goes from -240
    // to -420 and the node from 300 to 480. The third header is back at -180 because the second
    // group's 450 is gone.
    EXPECT_EQ(HeaderYs(view), (std::vector<float>{-60, -120, -180, -420}));
    EXPECT_EQ(NodeSize(view), glm::vec2(335, 480));
    // The first group's record still has all its members after the shared list was filled, hidden
    // and refilled for other groups.
    EXPECT_EQ(fiveGroup->friendVO.size(), 5u);
}

TEST_F(FriendListsTest, ALargeGroupDrawsTheRowsInViewAndKeepsTheChoiceAcrossScrolling) {
    LinkManView& view = MakeLinkMan();
    FriendList many;
    // Friend 2 alone starts offline. His is also the row chosen below, so one row checks both the
    // kept choice and the late online change.
    for (std::int64_t id = 1; id <= 200; ++id) many.push_back(Friend(id, id == 2 ? 0 : 1));
    view.SetShow({Group(1, many), Group(2, {})});
    view.Headers()[0]->m_button->onClick.Invoke();
    FriendsNodeView* members = view.MemberList();
    ASSERT_NE(members, nullptr);
    // The list is laid out as long as its 200 rows; the cells are those of the rows in view.
    EXPECT_EQ(members->M_ItemHeight(), 200 * FriendsNodeView::CellHeight);
    const std::size_t pool = members->Cells().size();
    // At least two cells are needed because the second one is used next; the upper bound shows
    // that 200 rows do not get 200 cells.
    EXPECT_GE(pool, 2u);
    EXPECT_LT(pool, 20u);
    EXPECT_EQ(CellIds(*members).front(), 1);
    members->Cells()[1]->M_Toggle()->SetIsOn(true);

    // Scrolled so that the hundredth row stands at the top: the list starts below its header.
    auto* content = view.m_groupParentNode->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_NE(content, nullptr);
    // Adds up the local offsets from the member list up to, but not including, the scrolled
    // content. The sign is turned because y falls downwards, while scrolling down moves the
    // content by a positive y.
    float listTop = 0;
    for (const host::Transform* at = &members->GetTransform(); at && at != &content->GetTransform();
         at = at->Parent())
        listTop -= at->LocalPosition().y;
    content->SetAnchoredPosition({0, listTop + 100 * FriendsNodeView::CellHeight});
    Frames();
    EXPECT_EQ(members->Cells().size(), pool);
    // Rows count from 0 and ids from 1, so row 100 holds friend 101. The cell takes its name and
    // its place from the row it shows, not from its slot in the pool.
    EXPECT_EQ(members->FirstRow(), 100u);
    EXPECT_EQ(CellIds(*members).front(), 101);
    EXPECT_EQ(members->Cells()[0]->GetGameObject().Name(), "FriendCell100");
    EXPECT_EQ(members->Cells()[0]->GetGameObject().GetTransform().LocalPosition().y,
              -100 * FriendsNodeView::CellHeight);
    // The cell that showed friend 2 now shows someone else, and must not carry his toggle state
    // along.
    for (const auto& cell : members->Cells()) EXPECT_FALSE(cell->M_Toggle()->IsOn()) << cell->M_FV()->id;

    // A friend whose row is out of view comes online: its row shows it once scrolled back.
    view.Refresh(Friend(2, 1));
    content->SetAnchoredPosition({0, 0});
    Frames();
    EXPECT_EQ(members->FirstRow(), 0u);
    EXPECT_TRUE(members->Cells()[1]->M_Toggle()->IsOn()) << "the chosen friend's row is on again";
    EXPECT_FALSE(members->Cells()[1]->m_darkBg->GetGameObject().ActiveSelf()) << "friend 2 is online now";
}

TEST_F(FriendListsTest, AFriendGoingOnlineIsCountedInEveryGroupHoldingHim) {
    LinkManView& view = MakeLinkMan();
    // Friend 1 is a separate record in groups 1 and 9, so both counts can change only if each
    // group is searched for his id.
    view.SetShow({Group(1, {Friend(1, 0), Friend(2)}), Group(2, {}), Group(9, {Friend(1, 0)}),
                  Group(10, {Friend(2)})});
    view.Headers()[2]->m_button->onClick.Invoke();
    ASSERT_TRUE(view.MemberList()->Cells()[0]->m_darkBg->GetGameObject().ActiveSelf());
    const FriendRef online = Friend(1, 1);
    view.Refresh(online);
    EXPECT_EQ(view.Headers()[0]->m_textOnline->text, "2/2");
    EXPECT_EQ(view.Headers()[2]->m_textOnline->text, "1/1");
    EXPECT_EQ(view.Headers()[3]->m_textOnline->text, "1/1");
    // The group now holds the very record passed to Refresh, not the old one with its fields
    // updated.
    EXPECT_EQ(view.Headers()[2]->M_Fgv()->friendVO[0], online);
    EXPECT_FALSE(view.MemberList()->Cells()[0]->m_darkBg->GetGameObject().ActiveSelf());
    // A null record must be accepted without a crash; nothing is checked after it.
    view.Refresh(nullptr);
}

TEST_F(FriendListsTest, TheChatPanelPutsOwnLinesRightAndTheSpouseLook) {
    TalkListView& talk = host::GameObject::Create("TalkList").AddComponent<TalkListView>();
    const FriendRef friendRecord = Friend(7002);
    friendRecord->friendly = 1500;
    talk.ResetView(friendRecord, std::vector<ChatVO>{Line("自己", "早"), Line("友7002", "早啊")});
    ASSERT_EQ(talk.LineObjects().size(), 2u);
    const auto rootX = [&talk](std::size_t i) {
        return talk.LineObjects()[i]->FindChild("Root")->GetTransform().LocalPosition().x;
    };
    EXPECT_FLOAT_EQ(rootX(0), 75.0f);
    EXPECT_FLOAT_EQ(rootX(1), -75.0f);
    EXPECT_EQ(talk.LineObjects()[0]->Parent(), &talk.m_mtcvParentNode->GetGameObject());
    EXPECT_EQ(talk.m_textDegree->text, friendRecord->M_FriendLy() + "（1500）");
    EXPECT_TRUE(talk.m_noMarryBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk.m_marryBg->GetGameObject().ActiveSelf());
    // The spouse: the other background, and the lines drawn again.
    seams->Set(FriendsSeams::Instance().CheckIsLover, [](std::int64_t id) { return id == 7002; });
    // With no history passed, the two lines shown before are removed, both the stored ones and
    // their objects.
    talk.ResetView(friendRecord, std::nullopt);
    EXPECT_TRUE(talk.m_marryBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk.m_noMarryBg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(talk.LineObjects().empty());
    EXPECT_TRUE(talk.Lines().empty());
}

TEST_F(FriendListsTest, SendReportsTheTextAndAnEmptyInputOnlyTips) {
    TalkListView& talk = host::GameObject::Create("TalkList").AddComponent<TalkListView>();
    talk.ResetView(Friend(7002), std::nullopt);
    std::vector<std::tuple<std::int32_t, std::int64_t, std::string>> reports;
    // Face and trash report no friend, so a null record is noted as id 0. Only the send report,
    // type 3, carries the friend and the text.
    talk.m_actClickBtn = [&reports](std::int32_t type, const FriendRef& fv, const std::string& text) {
        reports.emplace_back(type, fv ? fv->id : 0, text);
    };
    talk.m_btnSend->onClick.Invoke();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"请输入聊天内容！"});
    talk.M_Input("你好");
    talk.m_btnSend->onClick.Invoke();
    talk.m_btnFace->onClick.Invoke();
    talk.m_buttonTrash->onClick.Invoke();
    using R = std::tuple<std::int32_t, std::int64_t, std::string>;
    EXPECT_EQ(reports, (std::vector<R>{{3, 7002, "你好"}, {1, 0, ""}, {4, 0, ""}}));
    // The voice switch and back.
    talk.m_btnShowSpeek->onClick.Invoke();
    EXPECT_TRUE(talk.m_btnSpeek->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk.m_inputMsg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(talk.m_btnSend->GetGameObject().ActiveSelf());
    talk.m_btnShowKey->onClick.Invoke();
    EXPECT_FALSE(talk.m_btnSpeek->GetGameObject().ActiveSelf());
    EXPECT_TRUE(talk.m_inputMsg->GetGameObject().ActiveSelf());
    EXPECT_TRUE(talk.m_btnShowSpeek->GetGameObject().ActiveSelf());
}

TEST_F(FriendListsTest, ALineAddedWhileHiddenIsStoredWithoutScrolling) {
    // The panel is hidden through its parent, so its own active flag stays on while it is not
    // visible.
    host::GameObject& window = host::GameObject::Create("Window");
    host::GameObject& panel = host::GameObject::Create("TalkList", &window);
    TalkListView& talk = panel.AddComponent<TalkListView>();
    talk.ResetView(Friend(7002), std::nullopt);
    // A view of 300 over content of 1000 leaves 700 to scroll, so the position can really differ
    // between 1, the top, and 0, the bottom.
    talk.m_scrollBar->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta({400, 300});
    talk.m_scrollBar->content->SetSizeDelta({400, 1000});
    talk.m_scrollBar->SetVerticalNormalizedPosition(1);
    const float before = talk.m_scrollBar->NormalizedPosition().y;
    ASSERT_FLOAT_EQ(before, 1.0f);
    window.SetActive(false);
    talk.AddNewTalkTemplateWithMarryCheck(Line("友7002", "在吗"), true, [](std::int64_t) { return false; });
    window.SetActive(true);
    // Six frames are 0.2 s, longer than the 0.1 s wait, so a scroll wrongly started while hidden
    // would show here.
    Frames(6);
    EXPECT_EQ(talk.Lines().size(), 1u);
    EXPECT_EQ(talk.LineObjects().size(), 1u);
    EXPECT_FLOAT_EQ(talk.m_scrollBar->NormalizedPosition().y, before);
    // Shown, the newest line is scrolled to after 0.1 s.
    talk.AddNewTalkTemplate(Line("自己", "在"), true, false);
    Frames(6);
    EXPECT_EQ(talk.Lines().size(), 2u);
    EXPECT_FLOAT_EQ(talk.m_scrollBar->NormalizedPosition().y, 0.0f);
}

TEST_F(FriendListsTest, HeartsFillByTheFriendlinessScale) {
    struct Case {
        std::int32_t friendly;
        std::int32_t scale;
        std::vector<float> fills;
    };
    // The value is divided by its scale and spread over five hearts: 1500 / 2000 * 5 = 3.75 gives
    // three full hearts and one at 0.75, and 999 / 1000 * 5 = 4.995 leaves the last at 0.995.
    // Above 27000 all stay full.
    const Case cases[] = {
        {1500, 2000, {1, 1, 1, 0.75f, 0}},
        {999, 1000, {1, 1, 1, 1, 0.995f}},
        {30000, 27000, {1, 1, 1, 1, 1}},
        {0, 1000, {0, 0, 0, 0, 0}},
        {27000, 27000, {1, 1, 1, 1, 1}},
        // Below zero: the largest scale, nothing filled (and no heart before the first).
        {-5, 27000, {0, 0, 0, 0, 0}},
        {-6000, 27000, {0, 0, 0, 0, 0}},
    };
    host::GameObject& overlay = host::GameObject::Create("ShowFriendlyView");
    ShowFriendlyView& sfv = overlay.AddComponent<ShowFriendlyView>();
    // Bound by hand first because the hearts are created under m_imageParentNode, before
    // ResetValue is called.
    sfv.Bind();
    for (int i = 0; i < 5; ++i)
        host::GameObject::Create("Heart" + std::to_string(i), &sfv.m_imageParentNode->GetGameObject())
            .AddComponent<host::Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.friendly);
        const FriendRef fv = Friend(7002);
        fv->friendly = c.friendly;
        EXPECT_EQ(ShowFriendlyView::HeartScale(c.friendly), c.scale);
        sfv.ResetValue(fv);
        ASSERT_EQ(sfv.Hearts().size(), 5u);
        for (std::size_t h = 0; h < 5; ++h) EXPECT_NEAR(sfv.Hearts()[h]->fillAmount, c.fills[h], 1e-6) << h;
        EXPECT_EQ(sfv.m_textCanGet->text, "今日可获得友好度0/300");
        EXPECT_EQ(sfv.m_textName->text, "与友7002的友好度");
        EXPECT_EQ(sfv.m_textGiftDeg->text, "友好度达到500可赠送惊喜小礼物");
        EXPECT_EQ(sfv.m_textFriendly->text, fv->M_FriendLy() + "（" + std::to_string(c.friendly) + "）");
    }
    // The mask closes the overlay; the panel's friendliness line opens it on the open friend.
    sfv.m_btnClose->onClick.Invoke();
    EXPECT_FALSE(overlay.ActiveSelf());
    TalkListView& talk = host::GameObject::Create("TalkList").AddComponent<TalkListView>();
    // The panel opens an overlay of its own, so the name shown must be that of friend 7003 and not
    // of the one used above.
    talk.ResetView(Friend(7003), std::nullopt);
    talk.m_btnDegree->onClick.Invoke();
    ASSERT_NE(talk.M_Sfv(), nullptr);
    EXPECT_TRUE(talk.M_Sfv()->GetGameObject().ActiveSelf());
    EXPECT_EQ(talk.M_Sfv()->m_textName->text, "与友7003的友好度");
}

TEST_F(FriendListsTest, TheClockShowsTheServerTimeInUtcPlusEight) {
    EXPECT_EQ(TalkListView::TimeText(0), "1970-01-01 08:00:00");
    // The argument is in milliseconds. This moment is 22:13:20 on the 14th in UTC, so the eight
    // hours also carry the date over to the 15th.
    EXPECT_EQ(TalkListView::TimeText(1700000000000LL), "2023-11-15 06:13:20");
}

}  // namespace
