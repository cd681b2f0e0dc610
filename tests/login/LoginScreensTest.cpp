/*
 * Drives the root login, server list and enter-game screens by sending notifications through a
 * facade, then reads back the opened views and the notifications the facade heard. No proxy is
 * registered, so the server list and the chosen server reach the mediators as notification bodies
 * built here. The list data is sent before the server list screen is opened, and a pick or a close
 * there leads on to the enter-game screen. The list and enter-game views are waited for with
 * FramesUntil before they are dereferenced.
 */
#include <gtest/gtest.h>

#include "LoginScreensFixture.h"
#include "account/UserPersistentData.h"
#include "core/constants/NotificationConstant.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "login/flow/RootLoginMediator.h"
#include "login/roles/EnterGameMediator.h"
#include "login/servers/ServerListMediator.h"

namespace {

using namespace login_test;

// The group name is derived from the group id, so Server(12, 1, "丙", 3) is server 12 of group "区1"
// with status 3.
ServerInfoVO Server(std::int32_t id, std::int32_t group, std::string name, std::int32_t status) {
    ServerInfoVO server;
    server.nServerID = id;
    server.nGroupId = group;
    server.strGroupName = "区" + std::to_string(group);
    server.strServerName = std::move(name);
    server.nStatus = status;
    return server;
}

// The base SetUp has to run first: it builds the engine and the UIRoot that the mediators' screens
// need.
class Screens : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The empty first maker makes InitializeModel register nothing; the names at the end are
        // the ones the ear records in heard.
        MakeFacade({},
                   [](ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<RootLoginMediator>());
                       f.RegisterMediator(std::make_unique<EnterGameMediator>());
                       f.RegisterMediator(std::make_unique<ServerListMediator>());
                   },
                   {NotificationConstant::USER_CHANGE_SERVER, NotificationConstant::GameNotice_OPEN,
                    NotificationConstant::SHOW_ENTER_GAME_UI, NotificationConstant::SHOW_LOADING_GAME_DATA,
                    NotificationConstant::CLOSE_LOADING_SCENE_VIEW, NotificationConstant::OPEN_MV_SHOW});
    }
    // M has to be one of the mediators registered in SetUp, because the looked-up pointer is
    // dereferenced at once.
    template <class M>
    M& Mediator() {
        return *dynamic_cast<M*>(facade->RetrieveMediator(M::NAME));
    }
    // The texts of the server column's cells, in order.
    std::vector<std::string> ServerColumn() {
        // The list view must already be open. Each entry joins the cell's name and its state
        // sprite, such as "丙/img_server_state_3", so one comparison checks order, text and image.
        std::vector<std::string> names;
        host::GameObject& column =
            Mediator<ServerListMediator>().View()->serverListContentTrans->GetGameObject();
        for (std::size_t i = 0; i < column.ChildCount(); ++i)
            if (auto* item = column.GetChild(i).GetComponent<ServerItemView>())
                names.push_back(item->txtServerName->text + "/" + item->imgState->sprite.name);
        return names;
    }
    // Group 2's server stands between the two of group 1, so grouping by neighbours alone would
    // give three groups instead of two.
    std::vector<ServerInfoVO> list{Server(11, 1, "甲", 0), Server(21, 2, "乙", 1), Server(12, 1, "丙", 3)};
};

TEST_F(Screens, TheServerListGroupsServersInTheOrderOfTheirFirstServer) {
    Say(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST, list);
    // Read without running a frame: the groups are built while the notification is handled, before
    // any view exists.
    const auto& groups = Mediator<ServerListMediator>().serverGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].first, 1);
    EXPECT_EQ(groups[1].first, 2);
    ASSERT_EQ(groups[0].second.size(), 2u);
    EXPECT_EQ(groups[0].second[1].strServerName, "丙")
        << "servers of a group that are apart still list together";
    Say(NotificationConstant::SELECT_NEW_SERVER);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<ServerListMediator>().View() != nullptr; }));
    ServerListView& view = *Mediator<ServerListMediator>().View();
    // The dictionary is keyed by group id, not by position, hence at(1) and at(2) below.
    ASSERT_EQ(view.serverGroupViewDic.size(), 2u);
    ServerGroupView* first = view.serverGroupViewDic.at(1).Get();
    ServerGroupView* second = view.serverGroupViewDic.at(2).Get();
    EXPECT_EQ(first->txtServerGroupName->text, "区1");
    EXPECT_TRUE(first->toggle->IsOn());
    EXPECT_FALSE(second->toggle->IsOn());
    // The first group starts switched on, so the column holds servers 11 and 12, with statuses 0
    // and 3 as the sprite suffixes.
    EXPECT_EQ(ServerColumn(), (std::vector<std::string>{"甲/img_server_state_0", "丙/img_server_state_3"}));
    Frames(2);
    // Switching the second group on lists its servers; the group switches the first one off.
    second->toggle->SetIsOn(true);
    // No frame runs between the switch and this check, so the first group's cells must already
    // have left the column.
    EXPECT_EQ(ServerColumn(), (std::vector<std::string>{"乙/img_server_state_1"}));
    EXPECT_FALSE(first->toggle->IsOn());
}

TEST_F(Screens, PickingAServerStoresItAndOffersItOnTheEnterGameScreen) {
    // The stored record starts on server 11 while the test picks 12, so a pick that stored nothing
    // would show. The account name is there to prove that the other fields survive.
    UserPersistentDataVO stored;
    stored.nSelectedServerId = 11;
    stored.strServerName = "甲";
    stored.strAccountName = "demo";
    UserPersistentData::Save(stored);
    Say(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST, list);
    Say(NotificationConstant::SELECT_NEW_SERVER);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<ServerListMediator>().View() != nullptr; }));
    Frames(2);
    // The first group is showing, so child 0 is server 11 and child 1 is server 12, the one to
    // pick.
    host::GameObject& column = Mediator<ServerListMediator>().View()->serverListContentTrans->GetGameObject();
    // The cells share one name, so the second is clicked at its own centre.
    const auto* cell = column.GetChild(1).GetComponent<host::RectTransform>();
    ASSERT_NE(cell, nullptr);
    const host::EventSystem::Result hit = host::EventSystem::Click(cell->WorldRect().center());
    // The click may be handled by the cell itself or by something nested in it; a handler in
    // another cell would mean the wrong server was hit.
    ASSERT_TRUE(hit.handler &&
                (hit.handler == &column.GetChild(1) || hit.handler->IsChildOf(column.GetChild(1))));
    // Twenty frames move the manual clock on by about 0.67 s, within which the list has to be
    // gone.
    Frames(20);
    EXPECT_EQ(UIManager::GetUI(ServerListView::kAssetName), nullptr) << "the list closes";
    const auto record = UserPersistentData::Get();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->nSelectedServerId, 12);
    EXPECT_EQ(record->strServerName, "丙");
    EXPECT_EQ(record->strAccountName, "demo") << "the rest of the record stays";
    ASSERT_FALSE(facade->heard.empty());
    // The offer has to be the last notification heard, with nothing the ear listens for following
    // it.
    const auto& offered = facade->heard.back();
    EXPECT_EQ(offered.name, NotificationConstant::SHOW_ENTER_GAME_UI);
    // The pointer form of any_cast gives null on a wrong type, so a mismatch fails here instead of
    // throwing in the next line.
    ASSERT_NE(std::any_cast<ServerInfoVO>(&offered.body), nullptr);
    EXPECT_EQ(std::any_cast<ServerInfoVO>(offered.body).nServerID, 12);
    // The enter-game screen shows it; a hidden server's state leaves the template's images.
    ASSERT_TRUE(FramesUntil([&] { return Mediator<EnterGameMediator>().View() != nullptr; }));
    EnterGameView& enter = *Mediator<EnterGameMediator>().View();
    EXPECT_EQ(enter.txtServerName->text, "丙");
    // The picked server has status 3. Status 1 in the next test switches the normal image off,
    // while here all three stay active.
    EXPECT_TRUE(enter.serverStateNormal->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enter.serverStateMaintain->GetGameObject().ActiveSelf());
    EXPECT_TRUE(enter.serverStateBusy->GetGameObject().ActiveSelf());
}

TEST_F(Screens, ClosingTheListKeepsTheServerShownBefore) {
    // list[1] is "乙", id 21 with status 1; this server has to survive the round trip through the
    // list.
    Say(NotificationConstant::USER_CHANGE_SERVER, list[1]);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<EnterGameMediator>().View() != nullptr; }));
    EXPECT_FALSE(Mediator<EnterGameMediator>().View()->serverStateNormal->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Mediator<EnterGameMediator>().View()->serverStateMaintain->GetGameObject().ActiveSelf());
    // The change-server button hides the screen and opens the list.
    Say(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST, list);
    ASSERT_TRUE(
        host::UiDriver::Click(std::string("UIRoot/CanvasLayers/Game/EnterGameView/BtnChangeServer")).reached);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<ServerListMediator>().View() != nullptr; }));
    // The enter-game view is gone once the list is open, so the view found after closing is a
    // newly shown one and its server comes from the mediator.
    EXPECT_EQ(Mediator<EnterGameMediator>().View(), nullptr);
    Frames(20);
    ASSERT_TRUE(
        host::UiDriver::Click(std::string("UIRoot/CanvasLayers/Game/ServerListView/BtnClose/Close")).reached);
    ASSERT_TRUE(FramesUntil([&] { return Mediator<EnterGameMediator>().View() != nullptr; }));
    // An empty body means no new choice, and the mediator then goes on with server 21.
    EXPECT_FALSE(facade->heard.back().body.has_value()) << "closed: no server";
    EXPECT_EQ(Mediator<EnterGameMediator>().View()->txtServerName->text, "乙");
    ASSERT_TRUE(Mediator<EnterGameMediator>().serverinfoVo);
    EXPECT_EQ(Mediator<EnterGameMediator>().serverinfoVo->nServerID, 21);
    // A body that is no server record forgets the server.
    Say(NotificationConstant::SHOW_ENTER_GAME_UI, std::string("x"));
    // This differs from the empty body above: a body of another type clears the kept server
    // instead of leaving it.
    EXPECT_FALSE(Mediator<EnterGameMediator>().serverinfoVo);
}

TEST_F(Screens, TheRootOpensWithTheOfferedServerAndAsksForTheNoticesEachTime) {
    struct Case {
        std::any body;
        bool forwards;
    };
    // A server, an empty body and a body of the wrong type: only the first may be passed on as
    // USER_CHANGE_SERVER.
    const Case cases[] = {{list[0], true}, {std::any{}, false}, {std::string("not a server"), false}};
    for (const Case& c : cases) {
        facade->heard.clear();
        Say(NotificationConstant::SHOW_LOGIN_VIEW, c.body);
        ASSERT_NE(Mediator<RootLoginMediator>().View(), nullptr);
        const auto names = facade->Names();
        EXPECT_EQ(std::count(names.begin(), names.end(), NotificationConstant::USER_CHANGE_SERVER),
                  c.forwards ? 1 : 0);
        ASSERT_FALSE(facade->heard.empty());
        // The notices come first even in the case that also forwards a server.
        EXPECT_EQ(facade->heard[0].name, NotificationConstant::GameNotice_OPEN);
        EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 2);
        // Stops short of the 1.5 s delay; the 0.2 s frame below brings the total to 1.6 s and
        // passes it. Each case thus uses up its own delay before the next one clears heard.
        Frame(1.4);
        auto closes = facade->Names();
        EXPECT_EQ(std::count(closes.begin(), closes.end(), NotificationConstant::CLOSE_LOADING_SCENE_VIEW),
                  0);
        Frame(0.2);
        closes = facade->Names();
        EXPECT_EQ(std::count(closes.begin(), closes.end(), NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 1)
            << "the loading screen closes 1.5 s later";
    }
    // Its buttons: the notices on request, the video without a map load.
    facade->heard.clear();
    // Invoking onClick directly skips the pointer and hit testing. The notice body is 1 when asked
    // for by button, against 2 when the root opens.
    Mediator<RootLoginMediator>().View()->btnGameNotice->onClick.Invoke();
    Mediator<RootLoginMediator>().View()->btnOpenMV->onClick.Invoke();
    ASSERT_EQ(facade->heard.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 1);
    EXPECT_EQ(facade->heard[1].name, NotificationConstant::OPEN_MV_SHOW);
    EXPECT_FALSE(std::any_cast<bool>(facade->heard[1].body));
    EXPECT_EQ(Mediator<RootLoginMediator>().View()->versionText->text, "版本:1.0.6")
        << "the template's text stays";
    // Listed roles close it, the loading screen first showing the game loading.
    facade->heard.clear();
    Say(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);
    EXPECT_EQ(Mediator<RootLoginMediator>().View(), nullptr);
    ASSERT_FALSE(facade->heard.empty());
    // The loading text has to be the first thing heard after the role notification, and its body
    // must be a std::string for the cast to succeed.
    EXPECT_EQ(std::any_cast<std::string>(facade->heard[0].body), "游戏载入中...|100");
}

}  // namespace
