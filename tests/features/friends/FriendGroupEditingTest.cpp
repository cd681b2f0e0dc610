// The friend window's group editing, its requests seen by a loopback realm byte by byte: the
// new-group editor and its checks, the edit-or-delete choice, the edit that adds members, the
// delete dialog, the change-group window, and the hearts of the editor's rows.

#include "features/friends/FriendSubWindowsFixture.h"

#include "features/friends/friend/FTransactionView.h"
#include "features/friends/group/ChangeGroupView.h"
#include "features/friends/group/ChooseEditView.h"
#include "features/friends/group/DeleteFriendView.h"
#include "features/friends/group/DeleteGroupView.h"
#include "features/friends/group/EditFriendCellView.h"
#include "features/friends/group/EditGroupView.h"
#include "features/friends/group/FriendHearts.h"
#include "features/friends/group/SelectGroupCellView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/dialog/MessageBox.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"
#include "host/widgets/RectTransform.h"

namespace {

class FriendGroupEditingTest : public FriendSubWindowsTest {
protected:
    EditGroupView& editor() { return *window().M_EditGroupView(); }
    ChooseEditView& choose() { return *window().M_ChooseEdit(); }
    // The new-group button of the contacts tab, shown first as the player sees it.
    void ClickNewGroup() {
        window().OnToggleValueChanged(1);
        window()
            .view()
            ->DeclareWidget<host::Button>("FriendView/LinkMan/Group/Viewport/Content/AddNewGroup")
            .onClick.Invoke();
        Frames(1);
    }
    // Ticks the editor's rows of these role ids, in the rows' order.
    void Tick(const std::vector<std::int64_t>& ids) {
        for (const auto& row : editor().Rows())
            if (row && std::find(ids.begin(), ids.end(), row->M_Fv()->id) != ids.end())
                row->m_addToGroup->onClick.Invoke();
    }
    std::vector<std::int64_t> RowIds() {
        std::vector<std::int64_t> ids;
        for (const auto& row : editor().Rows()) ids.push_back(row->M_Fv()->id);
        return ids;
    }
    void Confirm(const std::string& name) {
        editor().m_input->SetText(name);
        editor().m_buttonSure->onClick.Invoke();
        Frames(1);
    }
    ChangeGroupView* changeGroup() { return window().m_cgView.Get(); }
};

TEST_F(FriendGroupEditingTest, ANewGroupCarriesItsNameAndTheTickedFriendsLastTickedFirst) {
    OpenWith({Friend(7), Friend(5)});
    EXPECT_FALSE(editor().GetGameObject().ActiveSelf());
    ClickNewGroup();
    ASSERT_TRUE(editor().GetGameObject().ActiveSelf());
    EXPECT_EQ(editor().m_textTitle->text, "新建分组");
    EXPECT_EQ(editor().m_input->placeholder->text, "请输入分组名称");
    EXPECT_EQ(RowIds(), (std::vector<std::int64_t>{7, 5}));
    EXPECT_EQ(editor().m_textCount->text, "已添加好友：0");
    Tick({7, 5});
    EXPECT_EQ(editor().m_textCount->text, "已添加好友：2");
    EXPECT_TRUE(editor().Rows()[0]->m_check->GetGameObject().ActiveSelf());
    Confirm("同门");
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0F, 0x7B, 0x17, 0x06, 0x00, 0xE5, 0x90,
                                                 0x8C, 0xE9, 0x97, 0xA8, 0x03, 0x00, 0x35, 0x2C, 0x37}}));
    EXPECT_FALSE(editor().GetGameObject().ActiveSelf());
    // The server's group list holding it is what the player is told of.
    EXPECT_FALSE(Said("friends: group 同门 made"));
    friends().LoadAllGroupData({Group(20, "同门", {5, 7})});
    Frames(1);
    EXPECT_TRUE(Said("friends: group 同门 made"));
}

// The editor's friends are a recycling list: its cells show whoever is in view, and a tick stays
// with its friend, not with the cell that showed him, through scrolling away and back; the ticked
// friends are what the new group carries.
TEST_F(FriendGroupEditingTest, ATickStaysWithItsFriendWhileTheCellsShowOthers) {
    FriendList many;
    for (std::int64_t id = 7001; id <= 7040; ++id) many.push_back(Friend(id));
    OpenWith(many);
    ClickNewGroup();
    auto* list = editor().m_friendsParentNode->GetGameObject().GetComponent<DynamicInfinityListRenderer>();
    ASSERT_NE(list, nullptr);
    EXPECT_LT(list->Items().size(), 40u);
    ASSERT_FALSE(editor().Rows().empty());
    EXPECT_EQ(editor().Rows().front()->M_Fv()->id, 7001);
    Tick({7002});
    EXPECT_EQ(editor().m_textCount->text, "已添加好友：1");
    auto* content = list->GetGameObject().GetComponent<host::RectTransform>();
    content->SetAnchoredPosition({0, 30 * list->GetBlockSizeY()});
    Frames(1);
    std::vector<std::int64_t> far;
    for (EditFriendCellView* row : editor().Rows()) {
        far.push_back(row->M_Fv()->id);
        EXPECT_FALSE(row->M_IsOn()) << row->M_Fv()->id;
        EXPECT_FALSE(row->m_check->GetGameObject().ActiveSelf()) << row->M_Fv()->id;
    }
    ASSERT_FALSE(far.empty());
    EXPECT_EQ(std::count(far.begin(), far.end(), 7002), 0);
    Tick({far.back()});
    content->SetAnchoredPosition({0, 0});
    Frames(1);
    int shownOn = 0;
    for (EditFriendCellView* row : editor().Rows()) {
        const bool ticked = row->M_Fv()->id == 7002;
        EXPECT_EQ(row->M_IsOn(), ticked) << row->M_Fv()->id;
        EXPECT_EQ(row->m_check->GetGameObject().ActiveSelf(), ticked) << row->M_Fv()->id;
        shownOn += ticked ? 1 : 0;
    }
    EXPECT_EQ(shownOn, 1);
    EXPECT_EQ(editor().m_textCount->text, "已添加好友：2");
    Confirm("同门");
    const std::vector<Bytes> sent = SentFrames();
    ASSERT_EQ(sent.size(), 1u);
    const std::string ids = std::to_string(far.back()) + ",7002";
    const std::string payload(sent[0].begin(), sent[0].end());
    EXPECT_NE(payload.find(ids), std::string::npos) << ids;
}

TEST_F(FriendGroupEditingTest, TheEditorsChecksAndRefusals) {
    OpenWith({Friend(7002), Friend(7003)}, {Group(9, "江湖")});
    // A row ticked twice is unticked and the count is back.
    ClickNewGroup();
    Tick({7002});
    Tick({7002});
    EXPECT_EQ(editor().m_textCount->text, "已添加好友：0");
    EXPECT_FALSE(editor().Rows()[0]->M_IsOn());
    // No name: a tip, nothing sent, the editor stays.
    Confirm("");
    EXPECT_EQ(Tips(), std::vector<std::string>{"分组名称不能为空"});
    EXPECT_TRUE(editor().GetGameObject().ActiveSelf());
    // A sensitive word: the same.
    PopTips::ResetForTests();
    Confirm("坏话帮");
    EXPECT_EQ(Tips(), std::vector<std::string>{"您的输入包含不合法字符"});
    EXPECT_TRUE(editor().GetGameObject().ActiveSelf());
    EXPECT_TRUE(SentFrames().empty());
    // The name of a group there is, the built-in friends group too: a tip, nothing sent.
    struct Case {
        const char* name;
        const char* tip;
    };
    for (const Case& c :
         {Case{"我的好友", "已存在同名分组：我的好友"}, Case{"江湖", "已存在同名分组：江湖"}}) {
        PopTips::ResetForTests();
        ClickNewGroup();
        Confirm(c.name);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip}) << c.name;
        EXPECT_FALSE(editor().GetGameObject().ActiveSelf()) << c.name;
    }
    // No friend ticked: the name with an empty id list.
    ClickNewGroup();
    Confirm("同门");
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0C, 0x7B, 0x17, 0x06, 0x00, 0xE5, 0x90,
                                                 0x8C, 0xE9, 0x97, 0xA8, 0x00, 0x00}}));
}

TEST_F(FriendGroupEditingTest, AnEditAddsTheTickedUngroupedFriendsAndKeepsTheModelsGroupUntilTheAnswer) {
    OpenWith({Friend(7002), Friend(7003), Friend(7004)}, {Group(9, "江湖", {7003}), Group(10, "故交")});
    const FriendGroupRef jianghu = friends().M_FriendGroupList()[2];
    window().OnClickShowEditGroup(jianghu);
    ASSERT_TRUE(choose().GetGameObject().ActiveSelf());
    EXPECT_FALSE(editor().GetGameObject().ActiveSelf());
    // The mask only hides the choice.
    choose().m_btnClose->onClick.Invoke();
    EXPECT_FALSE(choose().GetGameObject().ActiveSelf());
    EXPECT_FALSE(editor().GetGameObject().ActiveSelf());
    window().OnClickShowEditGroup(jianghu);
    choose().m_btnEdit->onClick.Invoke();
    EXPECT_FALSE(choose().GetGameObject().ActiveSelf());
    ASSERT_TRUE(editor().GetGameObject().ActiveSelf());
    EXPECT_EQ(editor().m_textTitle->text, "编辑分组");
    EXPECT_EQ(editor().m_input->GetText(), "江湖");
    // Offered: the friends in no custom group.
    EXPECT_EQ(RowIds(), (std::vector<std::int64_t>{7002, 7004}));
    Tick({7002});
    // Renaming to another group's name sends nothing and closes the editor; the group keeps its
    // members.
    Confirm("故交");
    EXPECT_TRUE(SentFrames().empty());
    EXPECT_FALSE(editor().GetGameObject().ActiveSelf());
    EXPECT_EQ(jianghu->frindsId, std::vector<std::int64_t>{7003});
    EXPECT_EQ(Ids(jianghu->friendVO), std::vector<std::int64_t>{7003});
    // The unchanged name: 6015 with the ticked friend before the members there are.
    window().OnClickShowEditGroup(jianghu);
    choose().m_btnEdit->onClick.Invoke();
    Tick({7002});
    Confirm("江湖");
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x19, 0x7F, 0x17, 0x09, 0x00, 0x00, 0x00,
                                                 0x06, 0x00, 0xE6, 0xB1, 0x9F, 0xE6, 0xB9, 0x96, 0x09, 0x00,
                                                 0x37, 0x30, 0x30, 0x32, 0x2C, 0x37, 0x30, 0x30, 0x33}}));
    EXPECT_EQ(jianghu->frindsId, std::vector<std::int64_t>{7003});
    // A new group after the edit is a fresh record: the edited group keeps its name.
    ClickNewGroup();
    EXPECT_EQ(editor().m_fgv, nullptr);
    EXPECT_EQ(RowIds(), (std::vector<std::int64_t>{7002, 7003, 7004}));
    Confirm("同门");
    EXPECT_EQ(jianghu->name, "江湖");
}

TEST_F(FriendGroupEditingTest, DeletingAGroupAsksFirst) {
    OpenWith({Friend(7002)}, {Group(9, "江湖")});
    window().OnClickShowEditGroup(friends().M_FriendGroupList()[2]);
    choose().m_btnDel->onClick.Invoke();
    Frames();
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    MessageBoxView& dialog = *MessageBox::messageBoxView();
    EXPECT_EQ(dialog.txtDetailMsg->text, "是否删除分组：江湖");
    EXPECT_TRUE(SentFrames().empty());
    PointerClickListener::Get(dialog.btnOk->GetGameObject()).onClick(nullptr);
    Frames();
    EXPECT_EQ(SentFrames(),
              (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0x7E, 0x17, 0x09, 0x00, 0x00, 0x00}}));
}

TEST_F(FriendGroupEditingTest, MovingAFriendIntoAGroup) {
    OpenWith({Friend(7002), Friend(7003)});
    // Only the built-in groups: a warning and no window.
    Send(N::FRIEND_SHOW_CHANGE_GROUP, *Friend(7002));
    EXPECT_EQ(Tips(), std::vector<std::string>{"请先创建分组"});
    EXPECT_EQ(changeGroup(), nullptr);
    PopTips::ResetForTests();
    friends().LoadAllGroupData({Group(9, "江湖"), Group(10, "故交")});
    // The operation menu hands a copy of the record.
    Send(N::FRIEND_SHOW_CHANGE_GROUP, *Friend(7002));
    ASSERT_NE(changeGroup(), nullptr);
    ASSERT_EQ(changeGroup()->Rows().size(), 2u);
    EXPECT_EQ(changeGroup()->Rows()[1]->m_groupName->text, "故交");
    // No row chosen: the tip, and the window closes.
    changeGroup()->m_btnSure->onClick.Invoke();
    Frames();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请选择分组！"});
    EXPECT_EQ(changeGroup(), nullptr);
    EXPECT_TRUE(SentFrames().empty());
    Send(N::FRIEND_SHOW_CHANGE_GROUP, *Friend(7002));
    ASSERT_NE(changeGroup(), nullptr);
    changeGroup()->Rows()[1]->M_Toggle()->SetIsOn(true);
    changeGroup()->m_btnSure->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x0E, 0x7C, 0x17, 0x5A, 0x1B, 0x00, 0x00,
                                                 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00}}));
    // The model's own record moved: the friend list and the group hold the same one.
    const FriendGroupRef guJiao = friends().M_FriendGroupList()[3];
    ASSERT_EQ(guJiao->friendVO.size(), 1u);
    EXPECT_EQ(guJiao->friendVO[0], friends().SearchOneFriendInfo(7002));
    EXPECT_EQ(friends().SearchOneFriendInfo(7002)->status, 10);
    EXPECT_TRUE(Said("friends: 友7002 moved into 故交"));
    // Into the group he is in already: nothing.
    Send(N::FRIEND_SHOW_CHANGE_GROUP, *Friend(7002));
    changeGroup()->Rows()[1]->M_Toggle()->SetIsOn(true);
    changeGroup()->m_btnSure->onClick.Invoke();
    Frames();
    EXPECT_TRUE(SentFrames().empty());
}

TEST_F(FriendGroupEditingTest, TheChooserHoldsOneRowPerGroupOffered) {
    host::GameObject& root = host::GameObject::Create("ChangeGroupView");
    ChangeGroupView& chooser = root.AddComponent<ChangeGroupView>();
    std::vector<FriendGroupRef> five;
    for (std::int32_t id = 3; id < 8; ++id) five.push_back(Group(id, "组" + std::to_string(id)));
    chooser.ResetValue(five, {});
    EXPECT_EQ(chooser.Rows().size(), 5u);
    chooser.ResetValue({five[4], five[0], five[1]}, {});
    Frames(1);
    ASSERT_EQ(chooser.Rows().size(), 3u);
    EXPECT_EQ(chooser.m_itemParentNode->GetGameObject().ChildCount(), 3u);
    EXPECT_EQ(chooser.Rows()[0]->M_Fgv()->id, 7);
    EXPECT_EQ(chooser.Rows()[0]->m_groupName->text, "组7");
}

TEST_F(FriendGroupEditingTest, TheStandAloneConfirmationsAndTheTradePanel) {
    host::GameObject& panelObject = host::GameObject::Create("DeleteGroupView");
    DeleteGroupView& panel = panelObject.AddComponent<DeleteGroupView>();
    int deleted = 0;
    panel.m_actDelGroup = [&deleted] { ++deleted; };
    panel.ResetValue("江湖<b>");
    EXPECT_TRUE(panelObject.ActiveSelf());
    EXPECT_EQ(panel.m_content->text.rfind("是否删除分组：江湖", 0), 0u);
    EXPECT_EQ(panel.m_content->text.find("<b>"), std::string::npos);
    panel.m_btnSure->onClick.Invoke();
    EXPECT_EQ(deleted, 1);
    panel.m_btnCancel->onClick.Invoke();
    EXPECT_FALSE(panelObject.ActiveSelf());

    host::GameObject& friendObject = host::GameObject::Create("DeleteFriendView");
    DeleteFriendView& confirm = friendObject.AddComponent<DeleteFriendView>();
    std::vector<std::pair<std::int32_t, std::int32_t>> reports;
    confirm.m_actDelFri = [&reports](std::int32_t type, std::int32_t value) {
        reports.emplace_back(type, value);
    };
    confirm.ResetValue("确定删除？", 3);
    EXPECT_EQ(confirm.m_content->text, "确定删除？");
    confirm.m_btnSure->onClick.Invoke();
    EXPECT_EQ(reports, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, -1}}));

    host::GameObject& tradeObject = host::GameObject::Create("FTransactionView");
    FTransactionView& trade = tradeObject.AddComponent<FTransactionView>();
    trade.ResetValue();
    EXPECT_TRUE(tradeObject.ActiveSelf());
    trade.m_btnClose->onClick.Invoke();
    Frames(1);
    EXPECT_FALSE(tradeObject.ActiveSelf());
    // Hidden, not destroyed: it shows again.
    trade.ResetValue();
    EXPECT_TRUE(tradeObject.ActiveSelf());
}

TEST_F(FriendGroupEditingTest, HeartsFillByTheFriendlinessLevel) {
    struct Case {
        std::int32_t friendly;
        std::vector<float> fills;
    };
    const Case cases[] = {
        {1500, {1, 1, 1, 0.75f, 0}}, {999, {1, 1, 1, 1, 0.995f}}, {30000, {1, 1, 1, 1, 1}},
        {0, {0, 0, 0, 0, 0}},        {27000, {1, 1, 1, 1, 1}},    {-5, {0, 0, 0, 0, 0}},
        {4500, {1, 1, 0.5f, 0, 0}},
    };
    host::GameObject& root = host::GameObject::Create("Hearts");
    std::vector<host::Image*> hearts;
    for (int i = 0; i < 5; ++i)
        hearts.push_back(&host::GameObject::Create("Heart", &root).AddComponent<host::Image>());
    for (const Case& c : cases) {
        FriendHearts::Show(hearts, c.friendly);
        for (std::size_t i = 0; i < hearts.size(); ++i)
            EXPECT_NEAR(hearts[i]->fillAmount, c.fills[i], 1e-4) << c.friendly << " heart " << i;
    }
    EXPECT_EQ(FriendHearts::Scale(-5), 27000);
    EXPECT_EQ(FriendHearts::Scale(8999), 9000);
    EXPECT_NO_THROW(FriendHearts::Show({}, 100));
}

}  // namespace
