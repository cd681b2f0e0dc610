/*
 * Sets up the shared ground for the find-back tests: small config tables, the real proxies and
 * mediator behind a test facade, a fixed clock, and a loopback server for tests that need the
 * wire. SetUp writes the tables before any proxy exists, then replaces the bag count and quick-buy
 * functions with ones that read and write the fixture's own members. The server does not run until
 * a test calls Connect, and Requests is of use only after that. TearDown closes the client side
 * before the server and leaves the rest to the base class.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/findback/Welfare_AwardFindMediator.h"
#include "features/welfare/window/findback/Welfare_AwardFindProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/util/Util_ZADSeams.h"

namespace findback_test {

using N = NotificationConstant;

// Server time of the tests, in seconds.
constexpr std::int64_t kNow = 1'700'000'000;

// Rows 1 and 2 spend token 50001, row 3 token 50002; a second row 2 follows the first, and the
// lookups take the last.
inline const char* kRetrieveRows =
    R"(<R id="1" systemId="101" minLevel="1" maxLevel="99" freeRetrieveAward="100004|10" itemRetrieveAward="100004|20" retrieveItem="50001"/>)"
    R"(<R id="2" systemId="101" retrieveItem="50009"/>)"
    R"(<R id="2" systemId="102" retrieveItem="50001"/>)"
    R"(<R id="3" systemId="103" retrieveItem="50002"/>)";
inline const char* kSystemRows = R"(<R id="101" name="帮派任务" icon="sys_101"/>)"
                                 R"(<R id="102" name="押镖" icon="sys_102"/>)"
                                 R"(<R id="103" name="比武" icon="sys_103"/>)";
// Token 50001 has ways to get it and 50002 has none, so both forms of the quick-buy call can be
// tested.
inline const char* kItemRows = R"(<R id="50001" name="找回令" icon="token_1" getWay="7|9"/>)"
                               R"(<R id="50002" name="高级找回令" icon="token_2"/>)";

// The screens' engine with the welfare model, the find-back proxy and mediator, the tables above,
// the bag's count of each token from `tokens`, and the quick-buy calls heard.
class AwardFindTest : public role_screens_test::RoleScreensTest {
protected:
    // The upper bound for waits on the server; a wait ends as soon as its condition holds.
    static constexpr auto kPatience = std::chrono::seconds(10);
    struct QuickBuy {
        std::int32_t itemId;
        std::int32_t amount;
        std::string ways;
    };

    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"AwardRetrieve", kRetrieveRows}, {"GameSystem", kSystemRows}, {"NewItem", kItemRows}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<WelfareProxy>());
                f.RegisterProxy(std::make_unique<Welfare_AwardFindProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_AwardFindMediator>());
            },
            {N::WELFARE_AWARDGETSUCCESS, N::SHOW_GET_WAY_VIEW, N::WELFAREREADPOINT});
        // Both pointers are borrowed. The objects were handed to the facade as unique_ptrs, so
        // tests must not delete them.
        proxy = Welfare_AwardFindProxy::Current();
        welfare = WelfareProxy::Current();
        // The clock takes milliseconds while kNow and the entries' end times are in seconds, hence
        // the factor 1000.
        GameApp::SetCurrentTime(kNow * 1000);
        // The count is looked up at the time of the call, so a test can change `tokens` between
        // two clicks. An item that is not listed counts as 0, and of two pairs with the same id
        // the first wins.
        seams.Set(Util_ZADSeams::Instance().getParcelItemNumByID, [this](std::int32_t id) {
            for (const auto& [item, count] : tokens)
                if (item == id) return count;
            return 0;
        });
        // The call is recorded instead of carried out, so a test can check its arguments.
        seams.Set(Util_ZADSeams::Instance().getWaysIdByStr,
                  [this](std::int32_t id, std::int32_t amount, const std::string& ways) {
                      quickBuys.push_back({id, amount, ways});
                  });
    }
    void TearDown() override {
        // Existing may give null, as in a test that never connected, and then there is nothing to
        // abort.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        RoleScreensTest::TearDown();
    }

    // The network manager on the realm's loopback server, the welfare decoders in the command
    // table, the server's clock at kNow.
    void Connect() {
        // The command table is reset and filled before the connection opens, so that the first
        // answer already finds its decoder.
        CommandManager::ResetForTests();
        Message::WelfareMessage::RegisterDecoders(CommandManager::Instance());
        server.SetServerTime([] { return kNow * 1000; });
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The result comes through the callback while frames run. A failed connection leaves
        // `reported` false, so the wait below fails too.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client can report success before the server has registered the connection, so both
        // sides are waited for.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // The framed requests of that command the server received, once `count` of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t id, std::size_t count) {
        // The outcome of the wait is not checked here. After a timeout the caller gets whatever
        // has arrived, possibly fewer than `count`, and should check the size itself.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == id;
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        // The server keeps payloads without their length prefix; Frame puts it back so that tests
        // can compare whole wire frames.
        for (const realm::Bytes& payload : server.ReceivedWithId(id)) framed.push_back(realm::Frame(payload));
        return framed;
    }

    // Each pair is an item id and the number of it in the bag.
    std::vector<std::pair<std::int32_t, std::int32_t>> tokens;
    std::vector<QuickBuy> quickBuys;
    Welfare_AwardFindProxy* proxy = nullptr;
    WelfareProxy* welfare = nullptr;
    realm::GameServer server;
};

}  // namespace findback_test
