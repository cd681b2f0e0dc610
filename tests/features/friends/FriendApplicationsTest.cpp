// The add-friend and application windows of the friend window, their requests seen by a loopback
// realm byte by byte: the add-friend button opens the applications while one waits, answers one
// at a time or all at once, and otherwise the recommendations with their rows and the search.

#include "features/circle/tips/CircleTipsView.h"
#include "features/friends/FriendSubWindowsFixture.h"

#include "features/friends/FriendsSeams.h"
#include "features/friends/addfriend/AddFriendCellView.h"
#include "features/friends/addfriend/AppFriendCellView.h"
#include "features/friends/addfriend/AppListView.h"
#include "features/friends/addfriend/FAddFriendView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/list/DynamicInfinityListRenderer.h"

namespace {

class FriendApplicationsTest : public FriendSubWindowsTest {
protected:
    AppListView* apps() { return window().m_appListView.Get(); }
    FAddFriendView* adding() { return window().m_addFriendView.Get(); }
    void ClickAddFriend() {
        window().view()->m_btnAddFrid->onClick.Invoke();
        Frames();
    }
    void Apply(std::int64_t id, const std::string& name) { friends().HandleFriRequest(Friend(id, 1, name)); }
    static Bytes Add(std::int64_t id) {
        Bytes frame{0x00, 0x00, 0x00, 0x0A, 0x70, 0x17};
        Int64(frame, id);
        return frame;
    }
};

TEST_F(FriendApplicationsTest, OneApplicationAnsweredAtATime) {
    OpenWith({Friend(7002)});
    Apply(7100, "阿奴");
    Apply(7101, "唐钰");
    Frames();
    ASSERT_TRUE(window().view()->M_SetPointShow());
    // With an application waiting the add-friend button opens the applications.
    ClickAddFriend();
    ASSERT_NE(apps(), nullptr);
    EXPECT_EQ(adding(), nullptr);
    EXPECT_EQ(apps()->GetGameObject().Parent(), &window().view()->GetGameObject());
    ASSERT_EQ(apps()->Rows().size(), 2u);
    EXPECT_EQ(apps()->Rows()[1]->m_name->text, "唐钰");
    EXPECT_EQ(apps()->m_text->text, "好友申请：2");
    EXPECT_TRUE(apps()->m_hasApp->GetGameObject().ActiveSelf());
    // Accepting one asks for the friend and puts the red point out, the other still waiting.
    apps()->Rows()[0]->m_btnAddFri->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), std::vector<Bytes>{Add(7100)});
    EXPECT_TRUE(Said("friends: application from 阿奴 accepted"));
    EXPECT_FALSE(window().m_isShowPoint);
    EXPECT_FALSE(window().view()->M_SetPointShow());
    EXPECT_EQ(Ids(friends().M_FriRequestList()), std::vector<std::int64_t>{7101});
    ASSERT_EQ(apps()->Rows().size(), 1u);
    EXPECT_EQ(apps()->Rows()[0]->m_name->text, "唐钰");
    // Ignoring the last sends nothing; the list area goes and the count reads 0.
    apps()->Rows()[0]->m_btnIgn->onClick.Invoke();
    Frames();
    EXPECT_TRUE(SentFrames().empty());
    EXPECT_TRUE(friends().M_FriRequestList().empty());
    EXPECT_FALSE(apps()->m_hasApp->GetGameObject().ActiveSelf());
    EXPECT_EQ(apps()->m_text->text, "好友申请：0");
    // Accept-all with nothing left only closes.
    apps()->m_btnAccAll->onClick.Invoke();
    Frames();
    EXPECT_EQ(apps(), nullptr);
    EXPECT_TRUE(SentFrames().empty());
}

// The applications are a recycling list: its cells show whoever is in view, the chosen application
// stays chosen through scrolling away and back, and a row far down answers its own applicant.
TEST_F(FriendApplicationsTest, TheChoiceAndTheAnswersFollowTheApplicationsNotTheCells) {
    OpenWith({Friend(7002)});
    for (std::int64_t id = 7100; id < 7140; ++id) Apply(id, "客" + std::to_string(id));
    ClickAddFriend();
    ASSERT_NE(apps(), nullptr);
    auto* list = apps()->m_itemParentNode->GetGameObject().GetComponent<DynamicInfinityListRenderer>();
    ASSERT_NE(list, nullptr);
    EXPECT_LT(list->Items().size(), 40u);
    ASSERT_GE(apps()->Rows().size(), 2u);
    apps()->Rows()[1]->M_Toggle()->SetIsOn(true);
    ASSERT_NE(apps()->Selected(), nullptr);
    EXPECT_EQ(apps()->Selected()->id, 7101);
    auto* content = list->GetGameObject().GetComponent<host::RectTransform>();
    content->SetAnchoredPosition({0, 30 * list->GetBlockSizeY()});
    Frames();
    const std::vector<AppFriendCellView*> far = apps()->Rows();
    ASSERT_FALSE(far.empty());
    for (AppFriendCellView* row : far) {
        EXPECT_NE(row->m_fv->id, 7101);
        EXPECT_FALSE(row->M_Toggle()->IsOn()) << row->m_fv->id;
    }
    const std::int64_t answered = far.back()->m_fv->id;
    EXPECT_GT(answered, 7120);
    far.back()->m_btnAddFri->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), std::vector<Bytes>{Add(answered)});
    EXPECT_EQ(friends().M_FriRequestList().size(), 39u);
    content->SetAnchoredPosition({0, 0});
    Frames();
    int on = 0;
    for (AppFriendCellView* row : apps()->Rows()) {
        EXPECT_EQ(row->M_Toggle()->IsOn(), row->m_fv->id == 7101) << row->m_fv->id;
        on += row->M_Toggle()->IsOn() ? 1 : 0;
    }
    EXPECT_EQ(on, 1);
    EXPECT_EQ(apps()->Selected()->id, 7101);
}

TEST_F(FriendApplicationsTest, AcceptAllAsksForEveryApplicantInOrderAndCloses) {
    OpenWith({Friend(7002)});
    Apply(7100, "阿奴");
    Apply(7101, "唐钰");
    Apply(7102, "苏媚");
    ClickAddFriend();
    ASSERT_NE(apps(), nullptr);
    apps()->m_btnAccAll->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{Add(7100), Add(7101), Add(7102)}));
    EXPECT_EQ(apps(), nullptr);
    EXPECT_TRUE(friends().M_FriRequestList().empty());
    EXPECT_FALSE(window().view()->M_SetPointShow());
    EXPECT_TRUE(Said("friends: application from 苏媚 accepted"));
    // Ignore-all: nothing is sent, the applications are gone all the same.
    Apply(7103, "林婉儿");
    ClickAddFriend();
    ASSERT_NE(apps(), nullptr);
    apps()->m_btnIgnAll->onClick.Invoke();
    Frames();
    EXPECT_TRUE(SentFrames().empty());
    EXPECT_TRUE(friends().M_FriRequestList().empty());
    EXPECT_EQ(apps(), nullptr);
}

TEST_F(FriendApplicationsTest, WithoutApplicationsTheButtonOpensTheRecommendations) {
    OpenWith({Friend(7002)});
    capture->ClearHeard();
    ClickAddFriend();
    ASSERT_NE(adding(), nullptr);
    EXPECT_EQ(apps(), nullptr);
    EXPECT_EQ(adding()->GetGameObject().Parent(), &window().view()->GetGameObject());
    EXPECT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x79, 0x17}}));
    // The recommendations fill the rows.
    FriendRef plain = Friend(7200, 1, "酒剑仙");
    plain->camp = 0;
    plain->fzGender = 0;
    FriendRef tagged = Friend(7201, 0, "石长老");
    tagged->camp = 2;
    tagged->fzGender = 2;
    tagged->tags = "剑客_侠士";
    friends().ReceiveRecommendFri({plain, tagged});
    Frames();
    ASSERT_EQ(adding()->Rows().size(), 2u);
    AddFriendCellView& first = *adding()->Rows()[0];
    EXPECT_EQ(first.m_name->text, "酒剑仙");
    EXPECT_FALSE(first.m_sexMan->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.m_sexWomen->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first.m_icon->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first.m_none->GetGameObject().ActiveSelf());
    AddFriendCellView& second = *adding()->Rows()[1];
    EXPECT_TRUE(second.m_sexWomen->GetGameObject().ActiveSelf());
    EXPECT_TRUE(second.m_icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.m_none->GetGameObject().ActiveSelf());
    // Adding from a row asks for him and greys the button until the rows are made again.
    EXPECT_FALSE(second.m_btnAddDark->GetGameObject().ActiveSelf());
    second.m_btnAddFri->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), std::vector<Bytes>{Add(7201)});
    EXPECT_TRUE(second.m_btnAddDark->GetGameObject().ActiveSelf());
    // A search: an empty name is refused; a found player replaces the rows.
    adding()->m_btnSearch->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请输入玩家名字"});
    adding()->m_textSearch->SetText("阿奴");
    adding()->m_btnSearch->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0A, 0x77, 0x17, 0x06, 0x00, 0xE9, 0x98,
                                                 0xBF, 0xE5, 0xA5, 0xB4}}));
    friends().ReceiveSearchInfo(Friend(7100, 1, "阿奴"));
    Frames();
    ASSERT_EQ(adding()->Rows().size(), 1u);
    EXPECT_EQ(adding()->Rows()[0]->m_name->text, "阿奴");
    EXPECT_FALSE(adding()->Rows()[0]->m_btnAddDark->GetGameObject().ActiveSelf());
    // The window's own button to the applications.
    adding()->m_btnApp->onClick.Invoke();
    Frames();
    ASSERT_NE(apps(), nullptr);
    EXPECT_FALSE(apps()->m_hasApp->GetGameObject().ActiveSelf());
}

TEST_F(FriendApplicationsTest, TheApplicationRowsAreReusedAndTrimmed) {
    host::GameObject& root = host::GameObject::Create("AppListView");
    AppListView& list = root.AddComponent<AppListView>();
    FriendList five;
    for (std::int64_t id = 1; id <= 5; ++id) five.push_back(Friend(id));
    list.ResetView(five);
    ASSERT_EQ(list.Rows().size(), 5u);
    const AppFriendCellView* firstRow = list.Rows()[0];
    const std::size_t cells = list.m_itemParentNode->GetGameObject().ChildCount();
    list.ResetView({five[3], five[4]});
    Frames(1);
    ASSERT_EQ(list.Rows().size(), 2u);
    EXPECT_EQ(list.Rows()[0], firstRow);
    EXPECT_EQ(list.Rows()[0]->m_fv->id, 4);
    // The list's cells are kept, not made or destroyed: only two show an application.
    EXPECT_EQ(list.m_itemParentNode->GetGameObject().ChildCount(), cells);
    // The toggles are exclusive; the application switched on last is the one noted.
    list.Rows()[1]->M_Toggle()->SetIsOn(true);
    EXPECT_EQ(list.Selected(), list.Rows()[1]->m_fv);
    list.Rows()[0]->M_Toggle()->SetIsOn(true);
    EXPECT_FALSE(list.Rows()[1]->M_Toggle()->IsOn());
    EXPECT_EQ(list.Selected(), list.Rows()[0]->m_fv);
}

TEST_F(FriendApplicationsTest, TagBubblesFromTheCircleAreReusedByApplicationRowsAndMadeAnewByAddRows) {
    auto texts = [](const std::vector<host::Handle<host::GameObject>>& bubbles) {
        std::vector<std::string> out;
        for (const auto& b : bubbles) out.push_back(b->GetComponent<CircleTipsView>()->m_text->text);
        return out;
    };
    FriendRef fv = Friend(7100);
    fv->tags = "剑客_侠士_琴师";
    host::GameObject& appObject = host::GameObject::Create("AppRow");
    AppFriendCellView& app = appObject.AddComponent<AppFriendCellView>();
    app.ResetValue(fv);
    EXPECT_EQ(texts(app.m_ctvList), (std::vector<std::string>{"剑客", "侠士", "琴师"}));
    const host::GameObject* first = app.m_ctvList[0].Get();
    EXPECT_EQ(app.m_tipsParentNode->GetGameObject().ChildCount(), 3u);
    fv->tags = "刀客";
    app.ResetValue(fv);
    Frames(1);
    EXPECT_EQ(texts(app.m_ctvList), std::vector<std::string>{"刀客"});
    EXPECT_EQ(app.m_ctvList[0].Get(), first) << "the application row refills its bubble";
    EXPECT_EQ(app.m_tipsParentNode->GetGameObject().ChildCount(), 1u);
    EXPECT_FALSE(app.m_none->GetGameObject().ActiveSelf());
    host::GameObject& addObject = host::GameObject::Create("AddRow");
    AddFriendCellView& add = addObject.AddComponent<AddFriendCellView>();
    add.ResetValue(fv);
    const host::Handle<host::GameObject> before = add.m_ctvList[0];
    add.ResetValue(fv);
    Frames(1);
    EXPECT_FALSE(before) << "the add row makes its bubbles anew";
    EXPECT_EQ(add.m_tipsParentNode->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(texts(add.m_ctvList), std::vector<std::string>{"刀客"});
}

}  // namespace
