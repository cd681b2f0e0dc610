// The social hub and the mail window on the manual clock: the hub opens at its focus and passes it
// to the tab window, locks until that window reports, lights the friends tab for a private message
// shown elsewhere and closes every tab; the mail window lists the box, reads, takes and deletes,
// and draws a full box's rows in view only.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "features/friends/FriendsFixture.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/mail/MailFunctionMediator.h"
#include "features/friends/mail/MailFunctionView.h"
#include "features/friends/mail/MailMediator.h"
#include "features/friends/mail/MailToggleView.h"
#include "features/friends/social/SocialConnectionsMediator.h"
#include "features/friends/social/SocialConnectionsView.h"
#include "features/friends/wish/FriendWishView.h"
#include "features/friends/wish/FriendWishViewMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIRoot.h"
#include "ui/widget/CommonWidget.h"
#include "world/scene/SceneController.h"

namespace {

// Tests drive the two windows and the wish pop-up from outside: they send notifications, feed
// server packets or touch widgets, run some frames, then read the mediators, the views and the
// notifications that went out. The capture made in SetUp carries those notifications and owns the
// proxies and mediators, so each test starts from fresh ones. Time passes only when Frames
// advances the clock and steps the engine, so whatever a window puts off needs frames before it
// can be checked.
class FriendsScreensTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The old capture is destroyed before the new one is built. A plain assignment would
        // construct the second while the first was still alive.
        capture.reset();
        // Only the names listed here reach Heard(), and several tests compare that list exactly.
        // Adding a name can therefore lengthen the sequences they expect, while a name left out,
        // such as FRIEND_CHECK_IF_SHOW_RED, can be sent without being counted.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::FRIEND_FUNCTION_OPEN, N::FRIEND_FUNCTION_CLOSE, N::MARRY_VIEW_OPEN, N::MARRY_VIEW_CLOSE,
            N::PANEL_SWORN_OPEN, N::PANEL_SWORN_CLOSE, N::TS_SHOW_ENTRY, N::TS_HIDE_ENTRY, N::OPEN_NAVIGATION,
            N::CLOSE_NAVIGATION, N::FRIEND_RECEIVE_NEW_APPLY, N::OPEN_ADD_FRIEND_VIEW_TWO,
            N::MAIL_RECEIVE_NEW_MAIL, N::MAIL_RECEIVE_NEW_SHOW_RED_POINT});
        // The proxies are registered before the lines below use them: the role id is written
        // through RoleInfoProxy and the features are opened through SystemOpenProxy.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SystemOpenProxy>());
        capture->RegisterProxy(std::make_unique<MailFunctionProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        // With these two features switched on, the hub shows tabs 0 and 2 and hides 1 and 3, which
        // the first test relies on.
        for (std::int32_t open : {5275, 5277})
            SystemOpenProxy::Current()->updateSystemOpenFromServer(open, true);
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<SocialConnectionsMediator>());
        capture->RegisterMediator(std::make_unique<MailMediator>());
        capture->RegisterMediator(std::make_unique<MailFunctionMediator>());
        capture->RegisterMediator(std::make_unique<FriendWishViewMediator>());
        // Clears earlier tips, so that Tips() holds only what the test itself causes.
        PopTips::ResetForTests();
    }

    // Looks the mediator up by name at each call and dereferences the result, so it works only
    // after SetUp has registered it.
    SocialConnectionsMediator& hub() {
        return *dynamic_cast<SocialConnectionsMediator*>(
            capture->RetrieveMediator(SocialConnectionsMediator::NAME));
    }
    MailFunctionMediator& mailPanel() {
        return *dynamic_cast<MailFunctionMediator*>(capture->RetrieveMediator(MailFunctionMediator::NAME));
    }
    // One frame is 1/30 s, so the default of three is 0.1 s and Frames(30) is one second. The
    // clock moves before the step, so each step already sees the new time.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // Runs three frames after sending, which gives receivers that work over several frames time to
    // finish before the caller's assertions.
    void Send(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
        Frames();
    }
    // Calls the click listener directly, with no hit test or pointer position. A null widget fails
    // the test but returns only from this helper; the caller's next lines still run.
    static void Click(host::Component* widget) {
        ASSERT_NE(widget, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(click);
    }
    // A null widget counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for a widget that
    // was never bound.
    static bool Shown(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveSelf();
    }
    // Reads the tab's red point from the view, so the hub must be open. at() checks the index
    // before the plain subscript uses it, and a tab with an empty slot counts as unlit.
    bool RedPoint(std::int32_t tab) {
        const auto points = CommonWidget::GetRedPoint(hub().view()->m_cwd.get());
        return points.at(static_cast<std::size_t>(tab)) &&
               points[static_cast<std::size_t>(tab)]->ActiveSelf();
    }
};

TEST_F(FriendsScreensTest, TheHubOpensAtItsFocusAndUnlocksWhenTheTabReports) {
    FocusParameter focus;
    focus.m_tab = 0;
    focus.m_roleId = 7002;
    Send(N::SOCIAL_CONNECTIONS_OPEN, focus);
    ASSERT_NE(hub().view(), nullptr);
    const auto heard = capture->Heard();
    // Only the first two notifications are checked, in order. The fatal assertion stops the test
    // before it would index a shorter list.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0].Name(), N::FRIEND_FUNCTION_OPEN);
    // The hub must hand on the FocusParameter itself, with the role id intact, because that is how
    // the tab window learns whom to show.
    const FocusParameter* passed = heard[0].BodyAs<FocusParameter>();
    ASSERT_NE(passed, nullptr);
    EXPECT_EQ(passed->m_roleId, 7002);
    EXPECT_EQ(passed->m_tab, 0);
    EXPECT_EQ(heard[1].Name(), N::OPEN_NAVIGATION);
    // The lock is held twice, as the mediator's flag and in the view, and both have to change
    // together when the tab reports.
    EXPECT_TRUE(hub().m_locked);
    EXPECT_TRUE(hub().view()->Locked());
    Send(N::UN_LOCK_SOCIALCONNECTION);
    EXPECT_FALSE(hub().m_locked);
    EXPECT_FALSE(hub().view()->Locked());
    // Locked features hide their tabs: marriage and mentorship are closed, the sworn tab open.
    const auto& tabs = hub().view()->m_cwd->m_tabObjList;
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_TRUE(tabs[0]->ActiveSelf());
    EXPECT_FALSE(tabs[1]->ActiveSelf());
    EXPECT_TRUE(tabs[2]->ActiveSelf());
    EXPECT_FALSE(tabs[3]->ActiveSelf());
}

TEST_F(FriendsScreensTest, APrivateMessageOnAnotherTabLightsTheFriendsTab) {
    // A default focus lands on the friends tab: the first notification heard after choosing tab 2
    // is the closing of the friends window.
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    capture->ClearHeard();
    CommonWidget::SetSelectedByIndex(hub().view()->m_cwd.get(), 2, true);
    Frames();
    std::vector<std::string> names;
    for (const auto& n : capture->Heard()) names.push_back(n.Name());
    // The tab being left closes before the new one opens.
    EXPECT_EQ(names, (std::vector<std::string>{N::FRIEND_FUNCTION_CLOSE, N::PANEL_SWORN_OPEN}));
    // A switch between tabs closes with false; closing the whole hub sends true instead, as the
    // next test checks.
    EXPECT_FALSE(*capture->Heard()[0].BodyAs<bool>());
    EXPECT_EQ(hub().m_curIndex, 2);
    EXPECT_FALSE(RedPoint(0));
    Send(N::FRIEND_CHECK_IF_SHOW_RED);
    EXPECT_TRUE(RedPoint(0));
    // Choosing the friends tab puts its light out, with no other message needed.
    CommonWidget::SetSelectedByIndex(hub().view()->m_cwd.get(), 0, true);
    Frames();
    EXPECT_FALSE(RedPoint(0));
    // On the friends tab a private message lights nothing.
    Send(N::FRIEND_CHECK_IF_SHOW_RED);
    EXPECT_FALSE(RedPoint(0));
}

TEST_F(FriendsScreensTest, ClosingClosesEveryTabInOrderWithDestroy) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    capture->ClearHeard();
    Click(hub().view()->m_btnClose);
    // One second of frames, so that the closing has ended and the view is gone by the null check
    // below.
    Frames(30);
    std::vector<std::string> names;
    for (const auto& n : capture->Heard()) names.push_back(n.Name());
    // All four tab windows are told to close although only the friends one was opened, and the
    // navigation goes last.
    EXPECT_EQ(names, (std::vector<std::string>{N::FRIEND_FUNCTION_CLOSE, N::MARRY_VIEW_CLOSE,
                                               N::PANEL_SWORN_CLOSE, N::TS_HIDE_ENTRY, N::CLOSE_NAVIGATION}));
    // The first four entries are the tab closes, each carrying true. The fifth, CLOSE_NAVIGATION,
    // is left out of the check.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(*capture->Heard()[i].BodyAs<bool>());
    EXPECT_EQ(hub().view(), nullptr);
    capture->ClearHeard();
    Send(N::FRIEND_CHECK_IF_SHOW_RED);
    // With no hub to light, the same message is passed on as FRIEND_RECEIVE_NEW_APPLY, and nothing
    // else is heard.
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::FRIEND_RECEIVE_NEW_APPLY);
}

TEST_F(FriendsScreensTest, TheChatExtensionMovesTheContentOnlyForPrivateChat) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    SocialConnectionsView& view = *hub().view();
    const auto y = [](host::Component* c) { return c->GetGameObject().GetTransform().LocalPosition().y; };
    Send(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{3});
    // Read after the message with 3, not before it. Had 3 also moved the content to 150, the
    // comparison after 4 would find no difference and fail.
    const float before = y(view.m_childViewNode);
    Send(N::CHAT_CHAT_EXTENDED_SHOW, std::int32_t{4});
    EXPECT_NE(y(view.m_childViewNode), before);
    // The nodes do not share one offset. The content stands at 150 against -25 when hidden, 175
    // higher, while the title stands at 574 against 252, 322 higher.
    EXPECT_EQ(y(view.m_childViewNode), 150);
    EXPECT_EQ(y(view.m_bg), 125);
    EXPECT_EQ(y(view.m_tabNode), 122);
    EXPECT_EQ(y(view.m_titleNode), 574);
    Send(N::CHAT_CHAT_EXTENDED_HIDDEN);
    EXPECT_EQ(y(view.m_childViewNode), -25);
    EXPECT_EQ(y(view.m_titleNode), 252);
}

TEST_F(FriendsScreensTest, MailTitlesAndTimes) {
    // The limit counts characters, not bytes: seven Chinese characters take 21 bytes in UTF-8 and
    // still show whole. From the eighth on, the text is cut to seven and gets an ellipsis, and
    // Latin letters count the same.
    const std::pair<std::string, std::string> titles[] = {{"开服礼包", "开服礼包"},
                                                          {"一二三四五六七", "一二三四五六七"},
                                                          {"一二三四五六七八", "一二三四五六七…"},
                                                          {"abcdefgh", "abcdefg…"}};
    for (const auto& [title, shown] : titles)
        EXPECT_EQ(MailToggleView::SetShowCount(title, 7), shown) << title;
    // The expected text is in UTC, so the zone is fixed first; tzset makes the C library take up
    // the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    // 1551949500 is 32700 s after midnight UTC on 7 March 2019, that is 9 h 5 min. Month and day
    // carry no leading zero, hour and minute do, and two spaces part date from time.
    EXPECT_EQ(MailToggleView::TimeText(1551949500), "2019/3/7  09:05");
}

TEST_F(FriendsScreensTest, TheMailWindowListsReadsTakesAndDeletes) {
    std::vector<std::int32_t> cells;
    // Replaces the item cell maker with one that notes each item id and returns an empty child, so
    // the attachments can be checked without real item cells.
    seams.Set(FriendsSeams::Instance().makeItemCell,
              [&cells](host::GameObject& parent, std::int32_t itemId, std::int32_t) -> host::GameObject* {
                  cells.push_back(itemId);
                  return &host::GameObject::Create("Cell", &parent);
              });
    // Mail 2 alone has attachments. They are separated by commas, and the item id is the part
    // before the first bar, giving 20001 and 20002.
    Feed(Mails({{1, "", 1, 1}, {2, "20001|5|1,20002|1|0", 0, 0}, {3, "", 1, 1}}));
    Send(N::MAIL_VIEW_OPEN);
    Frames(10);
    MailFunctionView* panel = mailPanel().view();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Rows().size(), 3u);
    EXPECT_FALSE(Shown(panel->m_nullMail));
    EXPECT_FALSE(Shown(panel->m_content));
    // Nothing selected yet.
    mailPanel().OnClickGet();
    mailPanel().OnClickDelete();
    // One tip for taking and one for deleting, in the order of the two calls.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"选取的邮件为空！", "当前选择的邮件为空！"}));
    // The box is newest first: row 1 is mail 2, unread with two attachments.
    MailToggleView& row = *panel->Rows()[1];
    EXPECT_TRUE(Shown(row.m_unread));
    EXPECT_TRUE(Shown(row.m_giftHigh));
    // Switching the toggle on is what chooses a mail: it fills the content pane, marks the mail
    // read and builds the attachment cells, all before another frame runs.
    row.m_toggle->SetIsOn(true);
    EXPECT_TRUE(Shown(panel->m_content));
    EXPECT_EQ(panel->m_contentTitle->text, "标题2");
    // The mail counts as read at once; no server packet is fed between the choice and this check.
    EXPECT_EQ(mail().M_MailGroup()[1]->isRead, 1);
    EXPECT_EQ(cells, (std::vector<std::int32_t>{20001, 20002}));
    EXPECT_EQ(panel->AttachmentCount(), 2u);
    EXPECT_TRUE(Shown(panel->m_getCan));
    EXPECT_FALSE(Shown(panel->m_getNo));
    // Deleting a mail with its attachments waiting asks first.
    mailPanel().OnClickDelete();
    EXPECT_NE(MessageBox::messageBoxView(), nullptr);
    // The server removes two mails: their rows go, and the list matches the box.
    Bytes del = Id(17001);
    Varint(del, 1);
    Feed(del);
    del = Id(17001);
    Varint(del, 3);
    Feed(del);
    Frames();
    EXPECT_EQ(panel->Rows().size(), 1u);
    // Now the chosen mail itself is removed, and the empty box brings up the node that was hidden
    // while there were rows.
    del = Id(17001);
    Varint(del, 2);
    Feed(del);
    Frames();
    EXPECT_TRUE(panel->Rows().empty());
    EXPECT_TRUE(Shown(panel->m_nullMail));
    // Drops the two tips from the start of the test, so the comparison below sees only the one for
    // the empty box.
    PopTips::ResetForTests();
    mailPanel().OnClickGetAll();
    EXPECT_EQ(Tips(), std::vector<std::string>{"邮箱为空!"});
}

TEST_F(FriendsScreensTest, AFullBoxDrawsTheRowsInViewAndKeepsTheChoiceAcrossScrolling) {
    std::vector<Mail> box;
    for (std::int32_t id = 1; id <= 200; ++id) box.push_back({id, "", 1, 1});
    Feed(Mails(box));
    Send(N::MAIL_VIEW_OPEN);
    Frames(10);
    MailFunctionView* panel = mailPanel().view();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MailCount(), 200u);
    // A reference to the proxy's own list, in the order the window shows it, so mails[n] is the
    // mail expected in row n.
    const std::vector<MailRef>& mails = mail().M_MailGroup();
    std::vector<MailToggleView*> rows = panel->Rows();
    ASSERT_GE(rows.size(), static_cast<std::size_t>(MailFunctionView::kRowsInView));
    // One row beyond the full view is allowed for. Rows() returns the cells now showing a mail,
    // while ChildCount below also counts a pooled cell that is idle.
    ASSERT_LE(rows.size(), static_cast<std::size_t>(MailFunctionView::kRowsInView + 1));
    EXPECT_EQ(rows[0]->M_MailVo(), mails[0]);
    // The pool holds the cells of the rows in view and one more, whatever the box holds.
    host::GameObject& content = panel->m_listContent->GetGameObject();
    EXPECT_EQ(content.ChildCount(), static_cast<std::size_t>(MailFunctionView::kRowsInView + 1));

    rows[1]->m_toggle->SetIsOn(true);
    EXPECT_EQ(panel->M_SelectedMailVo(), mails[1]);
    EXPECT_EQ(panel->m_contentTitle->text, mails[1]->title);
    rows[1]->m_toggle->SetIsOn(false);
    EXPECT_TRUE(rows[1]->m_toggle->IsOn()) << "the chosen row stays on, as in a toggle group";
    // Choosing another row switches the former one off. Row 1 is then chosen again, because the
    // scrolling part below follows mails[1].
    rows[2]->m_toggle->SetIsOn(true);
    EXPECT_FALSE(rows[1]->m_toggle->IsOn());
    rows[1]->m_toggle->SetIsOn(true);

    // Scrolled to the hundredth row: the cells show the mails about it, none of them on.
    auto* scrolled = content.GetComponent<host::RectTransform>();
    ASSERT_NE(scrolled, nullptr);
    // One row takes the cell height plus the gap, so moving the content by 100 blocks puts index
    // 100 at the top of the view.
    const float block = MailFunctionView::kCellSize.y + MailFunctionView::kCellSpacing.y;
    scrolled->SetAnchoredPosition({0, 100 * block});
    Frames();
    rows = panel->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0]->M_MailVo(), mails[100]);
    // A cell that showed the chosen mail is reused for another one here, so its toggle must be set
    // from the mail it now shows and not keep its old state.
    for (const MailToggleView* row : rows) EXPECT_FALSE(row->m_toggle->IsOn()) << row->M_MailVo()->id;
    EXPECT_EQ(content.ChildCount(), static_cast<std::size_t>(MailFunctionView::kRowsInView + 1));

    // Back at the top the chosen mail's row shows on again, and only it.
    scrolled->SetAnchoredPosition({0, 0});
    Frames();
    rows = panel->Rows();
    ASSERT_GE(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->m_toggle->IsOn());
    EXPECT_TRUE(rows[1]->m_toggle->IsOn());
    // The choice belongs to the mail and not to a cell, so it outlasts the time its row was out of
    // view.
    EXPECT_EQ(panel->M_SelectedMailVo(), mails[1]);
}

TEST_F(FriendsScreensTest, ANewMailWhileTheWindowIsClosedLightsTheRedPoint) {
    Feed(Mails({{1, "", 1, 1}}));
    // Forgets what the first list caused, so only the arrival of mail 2 is compared.
    // MAIL_VIEW_OPEN is never sent in this test, which keeps the window closed.
    capture->ClearHeard();
    Feed(Mails({{2, "1|1|1", 0, 0}}));
    std::vector<std::string> names;
    for (const auto& n : capture->Heard()) names.push_back(n.Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{N::MAIL_RECEIVE_NEW_MAIL, N::MAIL_RECEIVE_NEW_SHOW_RED_POINT}));
    EXPECT_TRUE(*capture->Heard()[1].BodyAs<bool>());
    EXPECT_TRUE(Tips().empty());
}

TEST_F(FriendsScreensTest, TwoWishesAnsweredAndSkippedAndOneEffectIn30Seconds) {
    FriendWishViewMediator& wishes =
        *dynamic_cast<FriendWishViewMediator*>(capture->RetrieveMediator(FriendWishViewMediator::NAME));
    // Builds one wish packet, 6022. On the wire the name comes before the id, unlike the lambda's
    // own parameters; the reader depends on that order.
    auto wish = [this](std::int64_t id, const std::string& name, std::int32_t type, std::int32_t value) {
        Bytes out = Id(6022);
        Text(out, name);
        Int64(out, id);
        Varint(out, static_cast<std::uint32_t>(type));
        Varint(out, static_cast<std::uint32_t>(value));
        Feed(out);
        Frames();
    };
    wish(7002, "甲", 1, 40);
    wish(7003, "乙", 1, 41);
    FriendWishView* view = wishes.viewUI();
    ASSERT_NE(view, nullptr);
    // The second wish waits in the list: the pop-up still shows the 40 of the first, not 41.
    EXPECT_EQ(view->txt_level->text, "40");
    EXPECT_TRUE(Shown(view->gb_headInfo));
    // A wisher who is no friend shows no head and changes no list.
    EXPECT_TRUE(view->img_head->sprite.name.empty());
    EXPECT_TRUE(FriendFunctionProxy::Current()->m_friendDataList.empty());
    Click(view->btn_jiDan);
    EXPECT_EQ(FriendFunctionProxy::Current()->m_friendWishType, 1);
    // The click only notes the answer's type. The 6023 packet is fed before the list is expected
    // to shrink from two wishes to one.
    Feed(Id(6023));
    Frames();
    ASSERT_EQ(FriendFunctionProxy::Current()->m_friendWishVoList.size(), 1u);
    // The view is fetched from the mediator again rather than through the earlier pointer, so the
    // check holds even if the second wish got a new pop-up.
    EXPECT_EQ(wishes.viewUI()->txt_level->text, "41");
    // Closing skips the wish without telling the server, and the pop-up goes.
    Click(wishes.viewUI()->btn_close);
    Frames(30);
    EXPECT_TRUE(FriendFunctionProxy::Current()->m_friendWishVoList.empty());
    EXPECT_EQ(wishes.viewUI(), nullptr);

    ScenePo field;
    field.type = 1;
    // The current scene is static and outlives the fixture, so it is cleared at the end of the
    // test for those that follow.
    SceneController::curScenePo = field;
    Send(N::FRIEND_PLAY_WISH_TEXIAO, std::string("EggEffect"));
    // False means an effect was just played and the next one has to wait.
    EXPECT_FALSE(wishes.isPlayEffect);
    // 870 frames are 29 s, or 29.1 s with the three frames of Send, still inside the wait. The 60
    // frames after them reach 31.1 s, past the 30.
    for (int i = 0; i < 29 * 30; ++i) Frames(1);
    EXPECT_FALSE(wishes.isPlayEffect);
    for (int i = 0; i < 2 * 30; ++i) Frames(1);
    EXPECT_TRUE(wishes.isPlayEffect);
    SceneController::curScenePo.reset();
}

}  // namespace
