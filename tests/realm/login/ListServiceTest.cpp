/*
 * Runs the list service, which answers two pages, the game servers and the notices, on two ports,
 * a primary and a fallback. Faults are scripted for one port and one page at a time, so a test can
 * break one answer and check that the others still come. Both ports write to one request log,
 * which tells afterwards which side was asked and what status went out. Bodies are compared as
 * exact text, so key order and spelling matter as much as the values.
 */
#include "realm/login/ListService.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "realm/Fetch.h"
#include "realm/net/TlsServer.h"
#include "support/TestFolder.h"

namespace {

using namespace std::chrono_literals;
using realm::ListService;
using Side = ListService::Side;
using Page = ListService::Page;

// The doubled && has to stay: the service must find the page with it, and the log is expected to
// give the query back unchanged.
const std::string kListQuery = "/CommonServerQOV/serverList?clientChannel=qov&&clientVersion=1.0.6";

std::string Url(const ListService& service, Side side, const std::string& pathAndQuery) {
    return "http://127.0.0.1:" + std::to_string(service.Port(side)) + pathAndQuery;
}

// Sets just the port and the auth address. The group, id, name and state in the expected JSON come
// from the defaults of Server, so a changed default fails the exact comparison below.
ListService::Server GameServerAt(std::int32_t port) {
    ListService::Server server;
    server.serverPort = port;
    server.authAddServerIp = "https://127.0.0.1:5000/ServerAuth/verify";
    return server;
}

TEST(RealmListService, NamesTheGameServerAndItsHttpsAuthAddressOnBothPorts) {
    ListService service;
    std::string error;
    ASSERT_TRUE(service.Start(error)) << error;
    // The servers are set after Start, so a running service has to take up a new list.
    service.SetServers({GameServerAt(4000)});
    const std::string expected =
        R"({"code":0,"ServerList":[{"groupId":1,"id":1,"serverIp":"127.0.0.1","serverName":"逍遥谷",)"
        R"("serverPort":4000,"serverState":1,"whetheTest":false,"groupName":"推荐","serverId":1,)"
        R"("authAddServerIp":"https://127.0.0.1:5000/ServerAuth/verify"}]})";
    for (Side side : {Side::Primary, Side::Fallback}) {
        const test::Fetched fetched = test::Fetch(Url(service, side, kListQuery));
        EXPECT_EQ(fetched.status, 200) << fetched.error;
        EXPECT_EQ(fetched.body, expected);
    }
    const auto requests = service.Requests();
    // One log serves both ports in order of arrival, so index 0 is the primary's request and index
    // 1 the fallback's.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].side, Side::Primary);
    EXPECT_EQ(requests[1].side, Side::Fallback);
    for (const auto& request : requests) {
        EXPECT_EQ(request.path, "/CommonServerQOV/serverList");
        // The query is logged without the question mark that parts it from the path.
        EXPECT_EQ(request.query, "clientChannel=qov&&clientVersion=1.0.6");
        EXPECT_EQ(request.status, 200);
    }
}

TEST(RealmListService, AnswersTheNoticePage) {
    ListService service;
    std::string error;
    ASSERT_TRUE(service.Start(error)) << error;
    // In this literal \\n is a backslash and the letter n, not a line break. The writer has to
    // escape the backslash, so the expected raw string shows two of them. The 1 after the list
    // comes back as isEject.
    service.SetNotices({{"开服\\n公告", "欢迎", 1, 100, 200}, {"维护", "", 2, 0, 0}}, 1);
    const test::Fetched fetched =
        test::Fetch(Url(service, Side::Primary, "/CommonServerQOV/notice?channel=qov"));
    EXPECT_EQ(fetched.status, 200) << fetched.error;
    EXPECT_EQ(
        fetched.body,
        R"({"list":[{"title":"开服\\n公告","content":"欢迎","sequence":1,"startTime":100,"endTime":200},)"
        R"({"title":"维护","content":"","sequence":2,"startTime":0,"endTime":0}],"isEject":1})");
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests()[0].query, "channel=qov");
}

TEST(RealmListService, ScriptsEachPortAndPageApart) {
    struct Case {
        const char* name;
        Page page;
        ListService::Script script;
        std::vector<long> primaryStatuses;  // of three requests in a row
        std::string lastBody;
    };
    const std::string notices = R"({"list":[],"isEject":0})";
    // failTimes counts down by request: with 2, three requests get 500, 500 and 200, and the last
    // body is the normal list again. With 5 the third request still fails, and its body is empty.
    // The other scripts keep status 200 and change just the body, so a client cannot tell them by
    // the status.
    const Case cases[] = {
        {"fail twice",
         Page::List,
         {.failTimes = 2},
         {500, 500, 200},
         ListService::ListJson({GameServerAt(4000)})},
        {"not json", Page::List, {.notJson = true}, {200, 200, 200}, "<html>maintenance</html>"},
        {"empty list", Page::List, {.emptyList = true}, {200, 200, 200}, R"({"code":0,"ServerList":[]})"},
        {"own body", Page::List, {.body = std::string("{\"code\":0}")}, {200, 200, 200}, "{\"code\":0}"},
        {"notice fails", Page::Notice, {.failTimes = 5}, {500, 500, 500}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case, so that no script or failure count is left over from the
        // one before.
        ListService service;
        std::string error;
        ASSERT_TRUE(service.Start(error)) << error;
        service.SetServers({GameServerAt(4000)});
        service.SetScript(Side::Primary, c.page, c.script);
        const std::string path = c.page == Page::List ? kListQuery : "/CommonServerQOV/notice?channel=qov";
        // Outlives the loop because the body is checked for the last of the three requests alone.
        test::Fetched last;
        for (long status : c.primaryStatuses) {
            last = test::Fetch(Url(service, Side::Primary, path));
            EXPECT_EQ(last.status, status) << last.error;
        }
        EXPECT_EQ(last.body, c.lastBody);
        // The fallback port and the other page answer as usual.
        const test::Fetched fallback = test::Fetch(Url(service, Side::Fallback, path));
        EXPECT_EQ(fallback.status, 200);
        EXPECT_EQ(fallback.body,
                  c.page == Page::List ? ListService::ListJson({GameServerAt(4000)}) : notices);
        // The page the script does not name is asked on the scripted port itself, which shows that
        // a script covers one page and not the whole port.
        const std::string other = c.page == Page::List ? "/CommonServerQOV/notice?channel=qov" : kListQuery;
        EXPECT_EQ(test::Fetch(Url(service, Side::Primary, other)).status, 200);
    }
}

TEST(RealmListService, AStalledPortAnswersNothingAndTheClientTimesOut) {
    ListService service;
    std::string error;
    ASSERT_TRUE(service.Start(error)) << error;
    service.SetScript(Side::Primary, Page::List, {.stall = true});
    // The wait is the client's own time-out: the stalled server never answers, however long.
    const test::Fetched fetched = test::Fetch(Url(service, Side::Primary, kListQuery), std::nullopt, {}, 3);
    EXPECT_EQ(fetched.code, CURLE_OPERATION_TIMEDOUT) << fetched.error;
    // Waiting until the stalled request is in the log, before the fallback is asked, fixes the
    // order that the indexes below rely on.
    ASSERT_TRUE(service.WaitForRequests(1, 60s));
    EXPECT_EQ(test::Fetch(Url(service, Side::Fallback, kListQuery)).status, 200);
    const auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].side, Side::Primary);
    // Status 0 marks a request that was logged but has had no answer sent.
    EXPECT_EQ(requests[0].status, 0);
    EXPECT_EQ(requests[0].query, "clientChannel=qov&&clientVersion=1.0.6");
    EXPECT_EQ(requests[1].side, Side::Fallback);
    service.Stop();  // wakes the stalled answer
}

TEST(RealmListService, SpeaksHttpsWhenGivenTheRealmsIdentity) {
    std::string error;
    std::shared_ptr<const realm::TlsIdentity> identity = realm::TlsIdentity::Make(error);
    ASSERT_TRUE(identity) << error;
    // The certificate goes to a file because the client takes its trusted authority as a path.
    const std::filesystem::path ca = test::OwnTempPath("realm_list_ca.pem");
    ASSERT_TRUE(identity->WritePem(ca, error)) << error;
    ListService service;
    ASSERT_TRUE(service.Start(error, 0, 0, identity)) << error;
    // One identity has to serve both ports. No servers were set, so the right answer is an empty
    // list with code 0.
    for (Side side : {Side::Primary, Side::Fallback}) {
        // By name, as the client keeps the host under https.
        const test::Fetched fetched =
            test::Fetch("https://localhost:" + std::to_string(service.Port(side)) + kListQuery, std::nullopt,
                        ca.string());
        EXPECT_EQ(fetched.status, 200) << fetched.error;
        EXPECT_EQ(fetched.body, R"({"code":0,"ServerList":[]})");
    }
    // The same address without the certificate file must fail in the handshake, which shows that
    // the successes above rest on that file.
    EXPECT_EQ(
        test::Fetch("https://localhost:" + std::to_string(service.Port(Side::Primary)) + kListQuery).code,
        CURLE_PEER_FAILED_VERIFICATION);
    std::filesystem::remove(ca);
}

TEST(RealmListService, RefusesOtherPathsAndMethods) {
    ListService service;
    std::string error;
    ASSERT_TRUE(service.Start(error)) << error;
    EXPECT_EQ(test::Fetch(Url(service, Side::Primary, "/CommonServerQOV/other")).status, 404);
    // Passing a form turns the fetch into a POST, so the path is right here and the method alone
    // leads to the 404.
    EXPECT_EQ(test::Fetch(Url(service, Side::Primary, kListQuery), std::string("a=b")).status, 404);
}

}  // namespace
