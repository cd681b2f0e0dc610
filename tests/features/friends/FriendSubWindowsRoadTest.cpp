// The friend window's applications and groups against the realm's friend desk over a real
// loopback socket, frames pinned byte by byte: one application accepted through the application
// window and the other with accept-all, a group made with two friends, and a third moved into it.

#include "features/friends/FriendSubWindowsFixture.h"

#include "features/friends/addfriend/AppFriendCellView.h"
#include "features/friends/addfriend/AppListView.h"
#include "features/friends/group/ChangeGroupView.h"
#include "features/friends/group/EditFriendCellView.h"
#include "features/friends/group/EditGroupView.h"
#include "features/friends/group/SelectGroupCellView.h"
#include "realm/friends/FriendDesk.h"

namespace {

// Attaches a friend desk to the loopback realm, so the window's requests are answered and the
// model changes through real replies.
class FriendSubWindowsRoadTest : public FriendSubWindowsTest {
protected:
    void SetUp() override {
        FriendSubWindowsTest::SetUp();
        // The delays are long so that the scripted online change, which would reorder the rows
        // checked below, does not come due during the test.
        desk.SetTiming({.onlineChange = 60, .wishes = 60, .wishAnswer = 60, .popularityGift = 60});
        desk.AttachTo(realm.server);
        const CommandManager::Registration decoders[] = {&Message::FriendFunctionMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // The limit runs on real time while the client's clock moves a sixtieth of a second each pass.
    // The condition is tested once more at the end, so a change made by the last pass still
    // counts.
    bool Until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            desk.Step();
            clock_.Advance(1.0 / 60);
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // The realm received this frame, length bytes and all.
    bool Received(const Bytes& frame) {
        // Searches everything received so far, so a frame split across reads is still found, but a
        // match may also be an earlier frame.
        return Until([this, frame] {
            const Bytes stream = realm.server.ReceivedStream();
            return std::search(stream.begin(), stream.end(), frame.begin(), frame.end()) != stream.end();
        });
    }
    // An unknown id gives false, and so does a record whose status puts it in the black group.
    bool IsFriend(std::int64_t id) {
        const FriendRef fv = friends().SearchOneFriendInfo(id);
        return fv && fv->status != FriendFunctionProxy::kBlackGroup;
    }
    // Gives null until such a group has arrived, which lets callers wait on it.
    FriendGroupRef GroupNamed(const std::string& name) {
        for (const FriendGroupRef& g : friends().M_FriendGroupList())
            if (g && g->name == name) return g;
        return nullptr;
    }

    realm::FriendDesk desk;
};

TEST_F(FriendSubWindowsRoadTest, ApplicationsAcceptedAGroupMadeAndAFriendMovedIntoIt) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    ASSERT_TRUE(Until([this] { return window().view() && friends().M_FriRequestList().size() == 2; }));
    ASSERT_TRUE(window().view()->M_SetPointShow());

    // The add-friend button opens the two applications; the first is accepted.
    window().view()->m_btnAddFrid->onClick.Invoke();
    ASSERT_TRUE(
        Until([this] { return window().m_appListView && window().m_appListView->Rows().size() == 2; }));
    // The reference lasts only as long as the application window, so nothing uses it after
    // accept-all has closed that window.
    AppListView& apps = *window().m_appListView;
    EXPECT_EQ(apps.Rows()[0]->m_name->text, "阿奴");
    apps.Rows()[0]->m_btnAddFri->onClick.Invoke();
    // The length 0x0A counts the ten bytes after it: a two-byte request id, then 7100 as eight
    // bytes, low byte first.
    EXPECT_TRUE(
        Received({0x00, 0x00, 0x00, 0x0A, 0x70, 0x17, 0xBC, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(Until([this] { return IsFriend(7100); }));
    EXPECT_TRUE(Said("friends: application from 阿奴 accepted"));
    // The mark is already off although one application is still waiting, so it does not simply
    // follow the length of the list.
    EXPECT_FALSE(window().view()->M_SetPointShow());
    // Accept-all takes the other and closes the window.
    ASSERT_EQ(apps.Rows().size(), 1u);
    apps.m_btnAccAll->onClick.Invoke();
    // With one application left, accept-all sends the same request as a single accept, now
    // carrying 7101.
    EXPECT_TRUE(
        Received({0x00, 0x00, 0x00, 0x0A, 0x70, 0x17, 0xBD, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The new friend and the closing of the window are awaited together, since either may come
    // first.
    ASSERT_TRUE(Until([this] { return IsFriend(7101) && !window().m_appListView; }));
    EXPECT_TRUE(Said("friends: application from 唐钰 accepted"));
    EXPECT_TRUE(friends().M_FriRequestList().empty());

    // The contacts tab's new-group button: 同门 with 7002 and 7004.
    window().OnToggleValueChanged(1);
    window()
        .view()
        ->DeclareWidget<host::Button>("FriendView/LinkMan/Group/Viewport/Content/AddNewGroup")
        .onClick.Invoke();
    EditGroupView& editor = *window().M_EditGroupView();
    ASSERT_TRUE(editor.GetGameObject().ActiveSelf());
    std::vector<std::int64_t> rows;
    for (const auto& row : editor.Rows()) rows.push_back(row->M_Fv()->id);
    // Online first, in the server's order.
    ASSERT_EQ(rows, (std::vector<std::int64_t>{7002, 7003, 7100, 7101, 7004}));
    // Row 0 is 7002 and row 4 is 7004, as the order just asserted guarantees; another online
    // change would make these indexes pick different friends.
    editor.Rows()[0]->m_addToGroup->onClick.Invoke();
    editor.Rows()[4]->m_addToGroup->onClick.Invoke();
    editor.m_input->Type("同门");
    editor.m_buttonSure->onClick.Invoke();
    // 0x15 is 21: two bytes of id, two of count and six of name, then two of count and nine for
    // the text 7004,7002. The friend chosen last comes first.
    EXPECT_TRUE(Received({0x00, 0x00, 0x00, 0x15, 0x7B, 0x17, 0x06, 0x00, 0xE5, 0x90, 0x8C, 0xE9, 0x97,
                          0xA8, 0x09, 0x00, 0x37, 0x30, 0x30, 0x34, 0x2C, 0x37, 0x30, 0x30, 0x32}));
    ASSERT_TRUE(Until([this] { return GroupNamed("同门") != nullptr; }));
    EXPECT_EQ(GroupNamed("同门")->frindsId, (std::vector<std::int64_t>{7004, 7002}));
    const FriendList& members = GroupNamed("同门")->friendVO;
    // The search compares shared pointers, so the group must hold the very record the model finds,
    // not a copy.
    EXPECT_NE(std::find(members.begin(), members.end(), friends().SearchOneFriendInfo(7002)), members.end());
    EXPECT_TRUE(Said("friends: group 同门 made"));

    // The operation menu's change-group entry moves 7003 out of 江湖 into 同门.
    Send(N::FRIEND_SHOW_CHANGE_GROUP, *friends().SearchOneFriendInfo(7003));
    ASSERT_TRUE(Until([this] { return window().m_cgView != nullptr; }));
    ChangeGroupView& chooser = *window().m_cgView;
    ASSERT_EQ(chooser.Rows().size(), 3u);
    EXPECT_EQ(chooser.Rows()[2]->m_groupName->text, "同门");
    chooser.Rows()[2]->M_Toggle()->SetIsOn(true);
    chooser.m_btnSure->onClick.Invoke();
    // 0x0E is 14: two bytes of request id, eight for friend 7003 and four for group 20, each low
    // byte first.
    EXPECT_TRUE(Received({0x00, 0x00, 0x00, 0x0E, 0x7C, 0x17, 0x5B, 0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                          0x14, 0x00, 0x00, 0x00}));
    EXPECT_TRUE(Said("friends: 赵灵儿 moved into 同门"));
    // The desk puts the moved friend at the front of the group, and 江湖 stays in the list with no
    // members.
    ASSERT_TRUE(Until([this] {
        const FriendGroupRef group = GroupNamed("同门");
        return group && group->frindsId == std::vector<std::int64_t>{7003, 7004, 7002} &&
               GroupNamed("江湖")->frindsId.empty();
    }));
    // A friend's status holds the id of his custom group, here the 20 sent in the request.
    EXPECT_EQ(friends().SearchOneFriendInfo(7003)->status, 20);
}

}  // namespace
