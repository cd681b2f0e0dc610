// The friends tab of the social hub: against the realm's friend desk over a real loopback socket the
// tab asks for the lists, the window shows them under the hub and lifts the hub's lock, and the gift
// window's online friends are there; on the manual clock, the applications' red point, the cells'
// offline cover, the contacts tab and a model report of an unknown type.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "features/chat/PrivateChatInfoVo.h"
#include "features/chat/voice/VoiceMgr.h"
#include "features/friends/FriendsFixture.h"
#include "features/friends/friend/FriendCellView.h"
#include "features/friends/friend/FriendFunctionMediator.h"
#include "features/friends/friend/FriendFunctionView.h"
#include "features/friends/friend/FriendsNodeView.h"
#include "features/friends/friend/GroupCellView.h"
#include "features/friends/friend/LatelyListView.h"
#include "features/friends/friend/LinkManView.h"
#include "features/friends/friend/TalkListView.h"
#include "features/friends/social/SocialConnectionsMediator.h"
#include "features/friends/social/SocialConnectionsView.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/OffScreenPresses.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "realm/chat/ChatDesk.h"
#include "realm/friends/FriendDesk.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "tests/world/RealmReports.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/UIRoot.h"

namespace {

class FriendWindowTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        capture.reset();
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::FRIEND_RECEIVE_NEW_APPLY, N::ROLE_OPERATION_VIEW_SHOW, N::START_DO_NOVICE,
            N::UN_LOCK_SOCIALCONNECTION, N::CHAT_VOICE_PRESSRECORD, N::CHAT_CHAT_EXTENDED_SHOW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SystemOpenProxy>());
        capture->RegisterProxy(std::make_unique<SettingProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().roleid = kSelf;
        SettingProxy::Current()->settingModel.bBulletScreen_Friend = true;
        SystemOpenProxy::Current()->updateSystemOpenFromServer(5275, true);
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<SocialConnectionsMediator>());
        capture->RegisterMediator(std::make_unique<FriendFunctionMediator>());
    }

    SocialConnectionsMediator& hub() {
        return *dynamic_cast<SocialConnectionsMediator*>(
            capture->RetrieveMediator(SocialConnectionsMediator::NAME));
    }
    FriendFunctionMediator& window() {
        return *dynamic_cast<FriendFunctionMediator*>(
            capture->RetrieveMediator(FriendFunctionMediator::NAME));
    }
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    void Send(const std::string& name, std::any body = {}) {
        capture->SendNotification(name, std::move(body));
        Frames();
    }
    template <class List>
    static std::vector<std::int64_t> CellIds(List& node) {
        std::vector<std::int64_t> ids;
        for (const auto& cell : node.Cells())
            if (cell && cell->M_FV()) ids.push_back(cell->M_FV()->id);
        return ids;
    }
    static FriendRef Friend(std::int64_t id, std::int32_t online) {
        auto fv = std::make_shared<FriendVO>();
        fv->id = id;
        fv->name = "友" + std::to_string(id);
        fv->clan = 1;
        fv->isOnline = online;
        return fv;
    }
    // The lists as a 6000 leaves them, without a server.
    void GiveLists() {
        friends().LoadAllFriendData({Friend(7002, 1), Friend(7003, 0)}, {}, {}, {});
        friends().m_latelyList = {friends().SearchOneFriendInfo(7003), friends().SearchOneFriendInfo(7002)};
    }
    std::size_t Heard(const std::string& name) {
        std::size_t count = 0;
        for (const auto& n : capture->Heard()) count += n.Name() == name;
        return count;
    }
};

class FriendWindowRealmTest : public FriendWindowTest {
protected:
    void SetUp() override {
        FriendWindowTest::SetUp();
        WriteTables({{"SystemParam", Records(R"(<R id="1" param="0"/>)")}});
        realm.Connect(engine_);
        desk.SetTiming({.onlineChange = 60, .wishes = 60, .wishAnswer = 60, .popularityGift = 60});
        desk.AttachTo(realm.server);
        const CommandManager::Registration decoders[] = {&Message::FriendFunctionMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    void TearDown() override {
        realm.Disconnect();
        FriendWindowTest::TearDown();
    }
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

    RealmReports realm;
    realm::FriendDesk desk;
};

TEST_F(FriendWindowRealmTest, TheFriendsTabAsksForTheListsShowsThemAndUnlocksTheHub) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    ASSERT_NE(hub().view(), nullptr);
    EXPECT_TRUE(hub().m_locked);
    // The window appears only with the server's answer to 6016, and then lifts the hub's lock.
    ASSERT_TRUE(Until([this] { return window().view() != nullptr && !hub().m_locked; }));
    FriendFunctionView& v = *window().view();
    EXPECT_EQ(v.GetGameObject().Parent(), &hub().view()->m_childViewNode->GetGameObject());
    EXPECT_FLOAT_EQ(v.GetGameObject().GetTransform().LocalPosition().y, 20.0f);
    EXPECT_EQ(Ids(friends().m_friendDataList), (std::vector<std::int64_t>{7002, 7003, 7004}));
    // The gift window's recipients: the two online friends.
    EXPECT_EQ(friends().M_OnLineFriend().size(), 2u);
    EXPECT_EQ(CellIds(v.M_LatelyListView()), Ids(friends().M_LatelyList()));
    EXPECT_EQ(window().m_lateOpen, 0);
    // The contacts tab shows a header per group: all friends, the blacklist, then the custom group.
    v.SetSelectedByIndex(1);
    Frames();
    EXPECT_EQ(window().m_lateOpen, 1);
    LinkManView& linkMan = v.M_LinkManView();
    ASSERT_EQ(linkMan.Headers().size(), friends().M_FriendGroupList().size());
    EXPECT_EQ(linkMan.Headers()[0]->m_textOnline->text, "2/3");
    EXPECT_EQ(linkMan.Headers()[2]->m_textName->text, "江湖");
    EXPECT_FALSE(v.m_latelyListView->GetGameObject().ActiveSelf());
    // The two applications of the answer light the add-friend button.
    ASSERT_TRUE(Until([this] { return friends().m_friRequestList.size() == 2; }));
    EXPECT_TRUE(window().m_isShowPoint);
    EXPECT_TRUE(v.M_SetPointShow());
}

TEST_F(FriendWindowRealmTest, AGroupUnfoldsAndItsMemberGetsAPrivateLineOnChannel1010) {
    // Opened on a contact by role id, as the guild window's contact-the-leader does: the server is
    // asked for him (6006), he becomes the first recent contact and his chat opens.
    FocusParameter focus;
    focus.m_roleId = 7002;
    focus.m_tab = 0;
    Send(N::SOCIAL_CONNECTIONS_OPEN, focus);
    ASSERT_TRUE(Until([this] { return window().view() != nullptr && !hub().m_locked; }));
    FriendFunctionView& v = *window().view();
    ASSERT_TRUE(Until([&v] { return !v.M_LatelyListView().Cells().empty(); }));
    EXPECT_EQ(Ids(friends().M_LatelyList()), std::vector<std::int64_t>{7002});
    EXPECT_EQ(CellIds(v.M_LatelyListView()), std::vector<std::int64_t>{7002});
    EXPECT_EQ(v.M_LatelyListView().Cells()[0]->m_name->text, "林月如");
    EXPECT_TRUE(v.M_LatelyListView().Cells()[0]->M_Toggle()->IsOn());
    ASSERT_TRUE(v.M_TalkListView().Shown());
    EXPECT_EQ(v.M_TalkListView().M_Fv()->id, 7002);
    // The contacts tab: the custom group 江湖 holds 赵灵儿 (7003), online.
    v.SetSelectedByIndex(1);
    Frames();
    LinkManView& linkMan = v.M_LinkManView();
    ASSERT_EQ(linkMan.Headers().size(), 4u);
    GroupCellView& jianghu = *linkMan.Headers()[2];
    EXPECT_EQ(jianghu.m_textName->text, "江湖");
    EXPECT_EQ(jianghu.m_textOnline->text, "1/1");
    jianghu.m_button->onClick.Invoke();
    Frames();
    ASSERT_NE(linkMan.MemberList(), nullptr);
    ASSERT_EQ(CellIds(*linkMan.MemberList()), std::vector<std::int64_t>{7003});
    EXPECT_EQ(linkMan.MemberList()->GetGameObject().Parent(), &jianghu.M_FriendParentNode());
    // Selecting him opens the chat panel on him, with the friendliness line.
    linkMan.MemberList()->Cells()[0]->M_Toggle()->SetIsOn(true);
    Frames();
    TalkListView& talk = v.M_TalkListView();
    ASSERT_TRUE(talk.Shown());
    ASSERT_EQ(talk.M_Fv()->id, 7003);
    EXPECT_EQ(talk.m_textDegree->text, friends().SearchOneFriendInfo(7003)->M_FriendLy() + "（27000）");
    EXPECT_FALSE(v.M_NoTalkView().ActiveSelf());
    // A line typed and sent goes out as one 20000 on the private channel to him.
    talk.m_inputMsg->Type("你好");
    talk.m_btnSend->onClick.Invoke();
    EXPECT_EQ(talk.M_Input(), "");
    const auto sent = realm.UntilMarker([](std::int32_t id) { return id == 20000; });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (realm::Bytes{0x20, 0x4E, 0xF2, 0x03, 0x00, 0x00, 0x5B, 0x1B, 0x00, 0x00,
                                     0x00, 0x00, 0x00, 0x00, 0x06, 0x00, 0xE4, 0xBD, 0xA0, 0xE5,
                                     0xA5, 0xBD, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // An uploaded recording of the open chat goes out as a voice line to him.
    ChatVoiceVo clip;
    clip.channel = 1010;
    clip.receiver = 7003;
    clip.sec = 3;
    clip.key = "k9";
    ASSERT_TRUE(VoiceMgr::getInstance().onChatVoiceFromServer);
    VoiceMgr::getInstance().onChatVoiceFromServer("好", clip);
    const auto voice = realm.UntilMarker([](std::int32_t id) { return id == 20000; });
    ASSERT_EQ(voice.size(), 1u);
    const auto read = realm::ChatDesk::ReadSent(voice[0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->channel, 1010);
    EXPECT_EQ(read->receiver, 7003);
    EXPECT_EQ(read->voiceSec, 3);
    EXPECT_EQ(read->voiceKey, "k9");
}

// The window has no art: on the 1280 x 720 screen a finger reaches a group header of the contacts
// tab below the first two, the member of the group it unfolds, and then the chat panel's input
// field and send button, which the list does not cover.
TEST_F(FriendWindowRealmTest, TheContactsAndTheChatInputStandOnTheScreenUncovered) {
    host::Screen::ResetForTests();
    host::EventSystem::ForgetPresses();
    FocusParameter focus;
    focus.m_roleId = 7002;
    focus.m_tab = 0;
    Send(N::SOCIAL_CONNECTIONS_OPEN, focus);
    ASSERT_TRUE(Until([this] { return window().view() != nullptr && !hub().m_locked; }));
    FriendFunctionView& v = *window().view();
    // The realm's answers about the contact in focus are let in first: they show the recent tab.
    int settle = 0;
    Until([&settle] { return ++settle > 120; });
    v.SetSelectedByIndex(1);
    ASSERT_TRUE(Until([&v] { return v.M_LinkManView().Headers().size() == 4; }));
    LinkManView& linkMan = v.M_LinkManView();
    const auto press = [](host::GameObject& target) {
        SCOPED_TRACE(target.Path());
        host::SetRefuseOffScreenPresses(true);
        const host::UiDriver::Outcome outcome = host::UiDriver::Click(target);
        host::SetRefuseOffScreenPresses(false);
        EXPECT_FALSE(outcome.offScreen) << "at " << outcome.point.x << ", " << outcome.point.y;
        EXPECT_TRUE(outcome.reached) << "covered by " << outcome.hitPath;
    };
    // The third header, 江湖, lies below the first two: pressed, it unfolds on its member.
    press(linkMan.Headers()[2]->m_textName->GetGameObject());
    ASSERT_TRUE(Until([&linkMan] {
        return linkMan.MemberList() && linkMan.MemberList()->GetGameObject().ActiveInHierarchy() &&
               !linkMan.MemberList()->Cells().empty();
    }));
    press(linkMan.MemberList()->Cells()[0]->GetGameObject());
    Frames();
    TalkListView& talk = v.M_TalkListView();
    ASSERT_TRUE(talk.Shown());
    press(talk.m_inputMsg->GetGameObject());
    press(talk.m_btnSend->GetGameObject());
}

TEST_F(FriendWindowTest, AnApplicationWhileTheHubIsShownLightsOnlyTheButton) {
    // Never opened: the HUD is told.
    Send(N::FRIEND_HANDLE_RECEIVE_NEW_APPLY);
    EXPECT_EQ(Heard(N::FRIEND_RECEIVE_NEW_APPLY), 1u);
    EXPECT_TRUE(window().m_isShowPoint);
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    EXPECT_TRUE(window().view()->M_SetPointShow());
    EXPECT_FALSE(hub().m_locked);
    capture->ClearHeard();
    Send(N::FRIEND_HANDLE_RECEIVE_NEW_APPLY);
    EXPECT_EQ(Heard(N::FRIEND_RECEIVE_NEW_APPLY), 0u);
    Send(N::SOCIAL_CONNECTIONS_CLOSE);
    Send(N::FRIEND_HANDLE_RECEIVE_NEW_APPLY);
    EXPECT_EQ(Heard(N::FRIEND_RECEIVE_NEW_APPLY), 1u);
}

TEST_F(FriendWindowTest, CellsCoverOfflineFriendsAndReportHeadAndSelection) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    LatelyListView& recent = window().view()->M_LatelyListView();
    ASSERT_EQ(CellIds(recent), (std::vector<std::int64_t>{7003, 7002}));
    EXPECT_TRUE(recent.Cells()[0]->m_darkBg->GetGameObject().ActiveSelf());
    EXPECT_FALSE(recent.Cells()[1]->m_darkBg->GetGameObject().ActiveSelf());
    // Selecting a cell opens the chat with that contact; the head asks for the operation menu.
    recent.Cells()[1]->M_Toggle()->SetIsOn(true);
    EXPECT_EQ(window().m_speekFv->id, 7002);
    EXPECT_TRUE(window().view()->TalkShown());
    capture->ClearHeard();
    recent.Cells()[0]->OnClickHeadBtn();
    ASSERT_EQ(Heard(N::ROLE_OPERATION_VIEW_SHOW), 1u);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::int64_t>(), 7003);
    EXPECT_EQ(window().m_selectFv->id, 7003);
    EXPECT_FALSE(window().view()->TalkShown());
    // A 6114 turning 7003 online redraws its cell without the cover.
    friends().UpdateFriendOnlineState(7003, 1);
    Frames();
    EXPECT_FALSE(recent.Cells()[0]->m_darkBg->GetGameObject().ActiveSelf());
}

TEST_F(FriendWindowTest, VoiceKeysRecordForTheContactShownLast) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    LatelyListView& recent = window().view()->M_LatelyListView();
    recent.Cells()[0]->M_Toggle()->SetIsOn(true);
    recent.Cells()[1]->M_Toggle()->SetIsOn(true);
    recent.Cells()[0]->M_Toggle()->SetIsOn(true);
    recent.Cells()[1]->M_Toggle()->SetIsOn(true);
    capture->ClearHeard();
    LongPressEventTrigger& press = window().view()->M_TalkListView().SpeekTrigger();
    press.onStart.Invoke();
    press.onLeave.Invoke();
    std::vector<std::tuple<bool, std::int64_t, std::int32_t>> records;
    for (const auto& n : capture->Heard())
        if (const auto* vo = n.BodyAs<ChatRecordVo>(); vo && n.Name() == N::CHAT_VOICE_PRESSRECORD)
            records.emplace_back(vo->isStop, vo->receiver, vo->channel);
    using R = std::tuple<bool, std::int64_t, std::int32_t>;
    EXPECT_EQ(records, (std::vector<R>{{false, 7002, 1010}, {true, 7002, 1010}}));
    // The emotion button opens the chat input extension for the private chat.
    capture->ClearHeard();
    window().view()->M_TalkListView().m_btnFace->onClick.Invoke();
    ASSERT_EQ(Heard(N::CHAT_CHAT_EXTENDED_SHOW), 1u);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::int32_t>(), 4);
}

TEST_F(FriendWindowTest, TheInputTakesEmotionsAndTextsUpToItsLimit) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    TalkListView& talk = window().view()->M_TalkListView();
    ASSERT_EQ(talk.MaxInput, 50);
    // What the extension hands over: an emotion code after a "#", a text as it is.
    Send(N::EXTENDED_CHAT_PRIVATE_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>(1, "05"));
    Send(N::EXTENDED_CHAT_PRIVATE_SET_INPUT_TEXT, std::vector<std::any>{std::int32_t{2}, std::string("好")});
    Send(N::EXTENDED_CHAT_PRIVATE_SET_INPUT_TEXT, std::pair<std::int32_t, std::string>(3, "坏"));
    EXPECT_EQ(talk.M_Input(), "#05好");
    // 50 characters of two GB2312 bytes pass exactly; one more is refused with the limit named.
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "字";
    talk.M_Input("");
    window().HandleInput(2, fifty);
    EXPECT_EQ(talk.M_Input(), fifty);
    EXPECT_TRUE(Tips().empty());
    window().HandleInput(2, "字");
    EXPECT_EQ(talk.M_Input(), fifty);
    EXPECT_EQ(Tips(), std::vector<std::string>{"最多输入50个字"});
    EXPECT_TRUE(window().isByteCountValue(std::string(99, 'a')));
    EXPECT_TRUE(window().isByteCountValue(std::string(100, 'a')));
}

TEST_F(FriendWindowTest, AnArrivingLineJoinsTheOpenChatAndTrashAsksBeforeDeleting) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    window().view()->M_LatelyListView().Cells()[1]->M_Toggle()->SetIsOn(true);
    TalkListView& talk = window().view()->M_TalkListView();
    ASSERT_TRUE(talk.Shown());
    ASSERT_EQ(talk.M_Fv()->id, 7002);
    PrivateChatInfoVo line;
    line.senderRoleId = 7002;
    line.senderRoleName = "友7002";
    line.receiverRoleId = kSelf;
    line.content = "在吗";
    Send(N::ADD_PRIVATE_CHAT_INFOR, line);
    ASSERT_EQ(talk.LineObjects().size(), 1u);
    EXPECT_EQ(talk.Lines().size(), 1u);
    // The partner comes first among the recent contacts.
    EXPECT_EQ(friends().M_LatelyList().front()->id, 7002);
    // Trash: the dialog names the friend; confirmed, the panel is drawn again without lines.
    talk.m_buttonTrash->onClick.Invoke();
    Frames();
    MessageBoxView* box = MessageBox::messageBoxView();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->txtDetailMsg->text, "是否删除与好友：友7002的聊天记录？");
    ASSERT_TRUE(host::UiDriver::Click(box->btnOk->GetGameObject().Path()).reached);
    Frames();
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr);
    EXPECT_TRUE(talk.LineObjects().empty());
    EXPECT_TRUE(talk.Lines().empty());
    EXPECT_EQ(talk.M_Fv()->id, 7002);
    // A contacts-tab group click hides the chat panel.
    friends().LoadAllGroupData({});
    window().view()->SetSelectedByIndex(1);
    Frames();
    window().m_speekFv = friends().SearchOneFriendInfo(7002);
    window().OpenTalk(window().m_speekFv);
    ASSERT_TRUE(talk.Shown());
    ASSERT_FALSE(window().view()->M_LinkManView().Headers().empty());
    window().view()->M_LinkManView().Headers()[0]->m_button->onClick.Invoke();
    EXPECT_FALSE(talk.Shown());
}

TEST_F(FriendWindowTest, ANodeRefilledWithFewerRecordsDestroysItsSurplus) {
    host::GameObject& root = host::GameObject::Create("Node");
    FriendsNodeView& node = root.AddComponent<FriendsNodeView>();
    node.ResetValue({Friend(1, 1), Friend(2, 0), Friend(3, 1)});
    EXPECT_EQ(node.Cells().size(), 3u);
    EXPECT_EQ(root.ChildCount(), 3u);
    node.ResetValue({Friend(4, 1)});
    Frames(1);
    EXPECT_EQ(CellIds(node), std::vector<std::int64_t>{4});
    EXPECT_FLOAT_EQ(node.M_ItemHeight(), 90.0f);
    node.ResetValue({});
    Frames(1);
    EXPECT_TRUE(node.Cells().empty());
    EXPECT_FLOAT_EQ(node.M_ItemHeight(), 0.0f);
}

TEST_F(FriendWindowTest, AReportOfAnUnknownTypeChangesNothing) {
    Send(N::SOCIAL_CONNECTIONS_OPEN, FocusParameter{});
    GiveLists();
    Send(N::FRIEND_REFRESH_ALL_DATA);
    ASSERT_NE(window().view(), nullptr);
    EXPECT_THROW(window().ShowView("3"), std::invalid_argument);
    EXPECT_NO_THROW(capture->SendNotification(N::FRIEND_SEND_TO_SHOW_VIEW, {}, std::string("3")));
    EXPECT_EQ(window().m_lateOpen, 0);
}

}  // namespace
