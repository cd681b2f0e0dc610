/*
 * Covers the login server list from the state-code tables and the JSON parser up to a whole fetch
 * against a list service on the loopback. The fixture starts that service and points the building
 * configuration at it; a test then calls Fetch, steps frames until a notification or a dialog
 * turns up, and reads the proxy, the stored record and the service's request log. Configuration,
 * stored record and request log are shared state, so tests that loop over cases clear the heard
 * notifications, and compare request counts with the number before the fetch where they check
 * them.
 */
#include <gtest/gtest.h>

#include "LoginWorld.h"
#include "account/UserPersistentData.h"
#include "core/model/DataModelManager.h"
#include "core/records/BuildingConfig.h"
#include "login/servers/ServerListParser.h"
#include "login/servers/ServerStateType.h"
#include "realm/login/ListService.h"

namespace {

using realm::ListService;
using Side = ListService::Side;

// The list's codes and the client's constants are separate numberings. Codes 0 and 2 both give
// MAINTAIN, so the mapping cannot be reversed, and codes outside the range (-1, 99) give NORMAL
// rather than an error.
TEST(ServerStateTypeTest, MapsTheListStatesToTheClientStates) {
    const std::pair<int, int> cases[] = {{0, ServerStateType::MAINTAIN}, {1, ServerStateType::NORMAL},
                                         {2, ServerStateType::MAINTAIN}, {3, ServerStateType::BUSY},
                                         {4, ServerStateType::HIDDEN},   {5, ServerStateType::NORMAL},
                                         {-1, ServerStateType::NORMAL},  {99, ServerStateType::NORMAL}};
    for (const auto& [server, client] : cases)
        EXPECT_EQ(ServerStateType::getClientType(server), client) << server;
    // The descriptions go by yet another numbering: 1 reads as maintenance here, while list state
    // 1 above maps to NORMAL. A number past the last text, such as 4, gives an empty string.
    EXPECT_EQ(ServerStateType::GetServerStateDesc(0), "正常");
    EXPECT_EQ(ServerStateType::GetServerStateDesc(1), "维护");
    EXPECT_EQ(ServerStateType::GetServerStateDesc(2), "忙碌");
    EXPECT_EQ(ServerStateType::GetServerStateDesc(3), "隐藏");
    EXPECT_EQ(ServerStateType::GetServerStateDesc(4), "");
    // A row holds the first argument, the second argument and the expected result. With the second
    // at 0 the first decides: 1 gives 0, and 0 gives 3. An unlisted second argument such as 9
    // gives 0.
    const int sdk[][3] = {{1, 0, 0}, {0, 0, 3}, {0, 1, 1}, {0, 2, 0}, {0, 3, 0}, {0, 4, 2}, {0, 9, 0}};
    for (const auto& c : sdk) EXPECT_EQ(ServerStateType::getSDKClientType(c[0], c[1]), c[2]) << c[0] << c[1];
}

TEST(ServerListParserTest, ReadsEachServerInAnswerOrder) {
    // The adjacent literals join into one JSON text with four entries: a complete one, one with
    // wrong types, the bare number 7, and one that has an id alone.
    const auto list = ServerListParser::Parse(
        R"({"code":0,"ServerList":[)"
        R"({"groupId":2,"id":9,"serverIp":"game.example","serverName":"逍遥谷","serverPort":7001,"serverState":4,)"
        R"("whetheTest":false,"groupName":"新区","serverId":12,"authAddServerIp":"https://auth.example/a"},)"
        R"({"serverId":"13","serverPort":70000000000,"serverState":"1","serverName":5},7,)"
        R"({"serverId":14}]})");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 3u) << "an entry that is no object is skipped";
    const ServerInfoVO& first = (*list)[0];
    EXPECT_EQ(first.nGroupId, 2);
    EXPECT_EQ(first.strGroupName, "新区");
    EXPECT_EQ(first.nServerID, 12);
    EXPECT_EQ(first.strServerName, "逍遥谷");
    EXPECT_EQ(first.nStatus, ServerStateType::HIDDEN) << "hidden servers stay listed";
    EXPECT_EQ(first.strURL, "game.example");
    EXPECT_EQ(first.nServerPort, 7001);
    EXPECT_EQ(first.authAddServerIp, "https://auth.example/a");
    // The second entry has texts where numbers belong, a number as its name and a port beyond 32
    // bits. Such fields keep their defaults and the entry itself stays, so it equals a fresh
    // object except for the state: the text "1" is not read as 1, which would have given NORMAL.
    ServerInfoVO mistyped;
    mistyped.nStatus = ServerStateType::MAINTAIN;  // a missing state reads 0, the default state
    EXPECT_EQ((*list)[1], mistyped);
    // The skipped 7 leaves no gap, so the fourth entry lands at index 2.
    EXPECT_EQ((*list)[2].nServerID, 14);
}

TEST(ServerListParserTest, TextsThatAreNoObjectAreNoList) {
    for (const char* text : {"", "[]", "not json", "{\"ServerList\":", "null", "\"x\""})
        EXPECT_FALSE(ServerListParser::Parse(text).has_value()) << text;
    // An object without ServerList still counts as a list, just an empty one. No value at all is
    // kept for text that does not parse or whose root is not an object.
    const auto empty = ServerListParser::Parse(R"({"code":0})");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

// The proxy against the realm's list service on the loopback.
class ServerListFetch : public LoginWorld {
protected:
    void SetUp() override {
        LoginWorld::SetUp();
        std::string error;
        ASSERT_TRUE(service.Start(error)) << error;
        // Read after Start has succeeded, because the configuration needs the port the running
        // service listens on.
        BuildingConfig::serverListPorts = {service.Port(Side::Primary)};
        BuildingConfig::fallbackServerListHost = "127.0.0.1";
        BuildingConfig::setServerListURL("127.0.0.1");
        BuildingConfig::clientVersion = "1.0.6";
        ListService::Server a;
        a.serverId = 5;
        a.groupId = 2;
        a.serverName = "逍遥谷";
        ListService::Server b;
        b.serverId = 7;
        b.serverName = "青龙";
        // A code in the list's numbering; it reaches the proxy as BUSY. Server a sets no state and
        // keeps the service's default.
        b.serverState = 3;
        service.SetServers({a, b});
        // The lambda captures the fixture, so a test can flip reachable in the middle of a run and
        // the next check sees the new value.
        HttpRequestServerListProxy::networkReachable = [this] { return reachable; };
    }
    void TearDown() override {
        // The hook is static and holds this fixture's address, so it has to be emptied before the
        // fixture goes away.
        HttpRequestServerListProxy::networkReachable = {};
        LoginWorld::TearDown();
        service.Stop();
    }
    HttpRequestServerListProxy& proxy() { return Proxy<HttpRequestServerListProxy>(); }
    void Fetch() {
        // Shown by the test itself, so that a later check that the indicator is gone proves the
        // fetch took it down.
        ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP);
        proxy().httpRequestServerList();
    }
    // Null until SHOW_LOGIN_VIEW has been heard, which makes it usable as a wait condition. The
    // result points into a notification held by the facade, so read it before heard is cleared.
    const ServerInfoVO* Offered() const {
        const host::Notification* n = facade->Last(NotificationConstant::SHOW_LOGIN_VIEW);
        return n ? n->BodyAs<ServerInfoVO>() : nullptr;
    }
    // Asks with a newly bound callback, so the match goes by object and method and no token from
    // the registration is needed.
    bool PollRegistered() {
        return MainLoop::IsRegistered(MainLoop::Bind(&proxy(), &HttpRequestServerListProxy::Poll));
    }

    ListService service;
    bool reachable = true;
};

TEST_F(ServerListFetch, AFirstLaunchOffersAndStoresTheFirstServer) {
    Fetch();
    // Waits for the later of the two notifications. The login view is announced first, so both
    // have been heard once this one arrives.
    ASSERT_TRUE(
        FramesUntil([this] { return Heard(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST); }));
    ASSERT_NE(Offered(), nullptr);
    EXPECT_EQ(Offered()->nServerID, 5);
    const auto names = facade->Names();
    EXPECT_EQ(names, (std::vector<std::string>{"SHOW_LOGIN_VIEW", "HTTP_RESPONSE_OF_REQUEST_SERVER_LIST"}));
    const auto* list = facade->Last(NotificationConstant::HTTP_RESPONSE_OF_REQUEST_SERVER_LIST)
                           ->BodyAs<std::vector<ServerInfoVO>>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].nStatus, ServerStateType::BUSY);
    // No record was saved beforehand, so these values come from the first server of the list,
    // which the fetch chose and stored.
    const auto record = UserPersistentData::Get();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->nSelectedServerId, 5);
    EXPECT_EQ(record->strServerName, "逍遥谷");
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_FALSE(PollRegistered());
    EXPECT_EQ(proxy().GetServerInfoById(7)->strServerName, "青龙");
    EXPECT_EQ(proxy().GetServerInfoById(8), nullptr);
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path + "?" + requests[0].query,
              "/CommonServerQOV/serverList?clientChannel=qov&&clientVersion=1.0.6");
}

// The first request goes to the address the lookup gave: a name that resolves is asked at its
// address, a name that does not at the built-in host, both on the primary side; the second attempt
// (the fallback side) is never needed.
TEST_F(ServerListFetch, TheFirstRequestWaitsForTheLookupAndFallsBackWhenItFails) {
    BuildingConfig::fallbackWebHost = "127.0.0.1";
    // The second attempt gets a port of its own, so the side recorded with a request tells which
    // attempt reached the service.
    BuildingConfig::fallbackWebPort = service.Port(Side::Fallback);
    // The top-level name "invalid" is reserved and does not resolve, which forces the lookup to
    // fail without depending on the network's setup.
    for (const char* name : {"localhost", "name.that.does.not.resolve.invalid"}) {
        facade->heard.clear();
        // The request log runs on across both names, so each pass counts from here.
        const std::size_t before = service.Requests().size();
        BuildingConfig::setServerListURL(name);
        Fetch();
        ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; })) << name;
        const auto requests = service.Requests();
        ASSERT_EQ(requests.size(), before + 1) << name;
        EXPECT_EQ(requests.back().side, Side::Primary) << name;
    }
}

TEST_F(ServerListFetch, TheStoredServerIsOfferedWhileTheListHoldsIt) {
    struct Case {
        std::int32_t stored;
        std::int32_t offered;
        bool rewritten;
    };
    // Id 7 is in the list, so it is offered and the record stays as it is. Id 99 is not, so the
    // first server, 5, is offered and written into the record.
    for (const Case& c : {Case{7, 7, false}, Case{99, 5, true}}) {
        facade->heard.clear();
        UserPersistentDataVO record;
        record.nSelectedServerId = c.stored;
        record.strServerName = "old";
        record.strAccountName = "acc";
        UserPersistentData::Save(record);
        // Comparing the raw stored text catches any rewrite, even of the name: "old" has to
        // survive although the list calls server 7 something else.
        const std::string before = host::Prefs::GetString(UserPersistentData::KEY);
        Fetch();
        ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; })) << c.stored;
        EXPECT_EQ(Offered()->nServerID, c.offered);
        const auto after = UserPersistentData::Get();
        if (c.rewritten) {
            EXPECT_EQ(after->nSelectedServerId, 5);
            EXPECT_EQ(after->strServerName, "逍遥谷");
            // Only the server choice is replaced; the account name in the record is carried over.
            EXPECT_EQ(after->strAccountName, "acc");
        } else {
            EXPECT_EQ(host::Prefs::GetString(UserPersistentData::KEY), before);
        }
    }
}

TEST_F(ServerListFetch, APrimaryFailureIsRetriedAtTheFallbackHost) {
    // One failure is enough for the first attempt to get 500 and the second 200, both with the
    // same path and query.
    service.SetScript(Side::Primary, ListService::Page::List, {.failTimes = 1});
    Fetch();
    ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; }));
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests)
        EXPECT_EQ(request.path + "?" + request.query,
                  "/CommonServerQOV/serverList?clientChannel=qov&&clientVersion=1.0.6");
    EXPECT_EQ(requests[0].status, 500);
    EXPECT_EQ(requests[1].status, 200);
}

TEST_F(ServerListFetch, AnswersThatAreNoUsableListFailLikeARequest) {
    struct Case {
        ListService::Script script;
        const char* why;
    };
    // Five failures outlast the two attempts of one fetch. The other scripts do answer, but with
    // content that gives no servers, and must end in the same dialog.
    const Case cases[] = {
        {{.failTimes = 5}, "status 500"},
        {{.notJson = true}, "no JSON"},
        {{.emptyList = true}, "no servers"},
        {{.body = std::string("[1,2]")}, "not an object"},
    };
    for (const Case& c : cases) {
        facade->heard.clear();
        // Without this the dialog of the case before would satisfy the wait below at once, before
        // the new fetch had finished.
        MessageBox::Hide();
        service.SetScript(Side::Primary, ListService::Page::List, c.script);
        const std::size_t before = service.Requests().size();
        Fetch();
        ASSERT_TRUE(FramesUntil([this] { return !DialogText().empty(); })) << c.why;
        EXPECT_EQ(service.Requests().size(), before + 2) << c.why << ": the fallback was asked once";
        EXPECT_EQ(DialogTitle(), "未取得服务器列表") << c.why;
        EXPECT_EQ(DialogText(), "下载服务器列表失败，请重试") << c.why;
        MessageBoxView* view = MessageBox::messageBoxView();
        EXPECT_EQ(view->GetGameObject().Parent()->Name(), "Loading");
        // With no close button shown, OK is the way on from this dialog.
        EXPECT_FALSE(view->btnClose->GetGameObject().ActiveSelf());
        EXPECT_FALSE(ActivityIndicator::IsShown()) << c.why;
        EXPECT_FALSE(PollRegistered()) << c.why;
        EXPECT_FALSE(Heard(NotificationConstant::SHOW_LOGIN_VIEW)) << c.why;
    }
    // OK starts over at the list host.
    service.SetScript(Side::Primary, ListService::Page::List, {});
    // The last case heard no SHOW_LOGIN_VIEW, so an offer after this click can come only from the
    // new fetch.
    ClickDialogOk();
    ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; }));
}

TEST_F(ServerListFetch, WithoutANetworkTheDialogComesWithoutARetry) {
    service.SetScript(Side::Primary, ListService::Page::List, {.failTimes = 1});
    // Only the hook reports no network; the loopback service still answers. The first request
    // therefore goes out and fails, and the hook's answer then rules out the second.
    reachable = false;
    Fetch();
    ASSERT_TRUE(FramesUntil([this] { return !DialogText().empty(); }));
    EXPECT_EQ(DialogText(), "没有网络连接，下载服务器列表失败，请检查网络后重试");
    EXPECT_EQ(service.Requests().size(), 1u);
    reachable = true;
    ClickDialogOk();
    ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; }));
    // The scripted failure was used up by the first fetch, so the one after OK succeeds at its
    // first attempt: 1 + 1 requests.
    EXPECT_EQ(service.Requests().size(), 2u);
}

TEST_F(ServerListFetch, AnAnswerThatArrivesWhileAParseRunsIsDropped) {
    ListService::Server first;
    first.serverId = 21;
    ListService::Server second;
    second.serverId = 22;
    // The success handler is called directly, with no request and no frame in between, so the poll
    // cannot run before the second answer comes in.
    proxy().httpRequestServerListSuccess(ListService::ListJson({first}));
    // Until the poll has taken the first result the parse counts as running, done or not.
    EXPECT_TRUE(proxy().ParseRunning());
    proxy().httpRequestServerListSuccess(ListService::ListJson({second}));
    ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; }));
    EXPECT_EQ(Offered()->nServerID, 21);
    ASSERT_EQ(proxy().serverInfoVOs()->size(), 1u);
    EXPECT_EQ(proxy().GetServerInfoById(22), nullptr);
    EXPECT_FALSE(proxy().ParseRunning());
}

TEST_F(ServerListFetch, TheListOutlivesALogoutReset) {
    Fetch();
    ASSERT_TRUE(FramesUntil([this] { return Offered() != nullptr; }));
    // The proxy has to keep its list through this reset, so both servers are still there without
    // another fetch.
    DataModelManager::ResetDataModel();
    ASSERT_NE(proxy().serverInfoVOs(), nullptr);
    EXPECT_EQ(proxy().serverInfoVOs()->size(), 2u);
}

}  // namespace
