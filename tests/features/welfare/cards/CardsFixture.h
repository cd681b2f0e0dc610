/*
 * Supplies the table rows and the fixture for tests of the month card and first-recharge models
 * without any windows. Incoming messages go through Feed, which runs raw bytes through the
 * decoders in the fixture's own table into the models; Heard then returns the notifications they
 * raised. Outgoing requests need Connect first, which joins the network manager to a local server,
 * and Requests reads back what arrived there. Both routes act on the same models, reached through
 * cards and first.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "features/welfare/cards/FirstRechargeMessage.h"
#include "features/welfare/cards/FirstRechargeProxy.h"
#include "features/welfare/cards/MonthCardMessage.h"
#include "features/welfare/cards/MonthCardProxy.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/realm/KeptDesks.h"
#include "ui/tips/PopTips.h"

namespace cards_test {

using N = NotificationConstant;

// The first-recharge rows of the tests (the first names every column: the table reader takes the
// columns from it): the thresholds 1 to 3 (6, 98, 648 yuan) for everybody,
// days 11 to 13 of clan 1 (the player's) and day 21 of clan 2.
inline const char* kFirstChargeRows =
    R"(<R id="1" capital="6" firstCharge="0" resourceId="" position="0,0" scale="0" reward="200011|5" Career="0"/>)"
    R"(<R id="11" capital="6" firstCharge="1" resourceId="day1" position="-240,20" scale="0" reward="200011|2,200021|1" Career="1"/>)"
    R"(<R id="2" capital="98" firstCharge="0" reward="200011|5,200021|1" Career="0"/>)"
    R"(<R id="12" capital="6" firstCharge="2" resourceId="1001|2001" position="-200,10" scale="400" reward="200021|2" Career="1"/>)"
    R"(<R id="21" capital="6" firstCharge="1" resourceId="day1" reward="200011|1" Career="2"/>)"
    R"(<R id="13" capital="6" firstCharge="3" resourceId="day3" reward="200022|1" Career="1"/>)"
    R"(<R id="3" capital="648" firstCharge="0" reward="200022|3" Career="0"/>)";

// A bare facade with the role, the card and first-recharge models and their decoders, the player
// of clan 1, and the tables; requests go to a realm game server on the loopback once Connect ran.
class CardsTest : public RoleTestBase {
protected:
    // The limit for each wait on the network or the frame loop; a wait ends as soon as its
    // condition holds.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"FirstChargeReward", Records(kFirstChargeRows)},
                     {"Recharge",
                      Records(R"(<R id="7" KeyID="1001" price="30" titleName="月卡" androidID="a1"/>)"
                              R"(<R id="8" KeyID="1003" price="12" titleName="周卡" androidID="a3"/>)")}});
        // Only these four notifications are recorded, so one raised under another name does not
        // appear in Heard.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::MONTHCARDUPDATEGETSTATE, N::MONTHCARD_RED_POINT, N::MALL_RED_POINT,
                                     N::FIRSTRECHARGEVIEWUPDATE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<MonthCardProxy>());
        capture->RegisterProxy(std::make_unique<FirstRechargeProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        cards = MonthCardProxy::Current();
        first = FirstRechargeProxy::Current();
        // These decoders serve Feed. Connect registers them again with the shared command manager,
        // which handles messages from the network.
        Message::MonthCardMessage::RegisterDecoders(table);
        Message::FirstRechargeMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The connection is dropped before the server stops, and both before the facade goes.
        // Existing() is asked so that a test without a connection does not create a manager here.
        // After the reset, cards and first point to destroyed models.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // A failed assertion here ends just this helper and marks the test failed; the caller's next
    // lines still run.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // The names heard with their int bodies (-1 for none), in order, and then forgotten.
    std::vector<std::pair<std::string, int>> Heard() {
        std::vector<std::pair<std::string, int>> heard;
        for (const host::Notification& n : capture->Heard()) {
            // The pointer form of any_cast gives null for a body of another type instead of
            // throwing, so such a body is reported as -1 too.
            const auto* value = std::any_cast<std::int32_t>(&n.Body());
            heard.emplace_back(n.Name(), value ? *value : -1);
        }
        capture->ClearHeard();
        return heard;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        // The tips are read, not removed, so a second call returns the earlier ones again.
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // The states of rewards 1, 2, 3, 11, 12, 13, 21.
    std::vector<std::int32_t> States() {
        std::vector<std::int32_t> states;
        // The outer loop sets the order, whatever the order of the model's list. An id the list
        // lacks adds nothing, so the result becomes shorter and later values move forward.
        for (std::int32_t id : {1, 2, 3, 11, 12, 13, 21})
            for (const firstRechargeVO& vo : first->rechargeList())
                if (vo.id == id) states.push_back(vo.sec);
        return states;
    }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        // The resets come before the registrations, so that the decoders land in the manager that
        // the connection will use.
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        Message::MonthCardMessage::RegisterDecoders(CommandManager::Instance());
        Message::FirstRechargeMessage::RegisterDecoders(CommandManager::Instance());
        // The loop component lets each engine step also move the network along; without it the
        // waits below would see no progress.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback writes to a local variable, so it must fire while this function is still
        // waiting. A failed connection leaves the flag false, and the wait then runs to its limit.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame is stepped before each check, so a condition that already holds still costs
            // one frame. The short sleep gives the server time to run.
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed requests of the commands the server received, in arrival order, once `count`
    // of them arrived.
    std::vector<realm::Bytes> Requests(std::vector<std::int32_t> ids, std::size_t count) {
        auto wanted = [&](const realm::Bytes& payload) {
            for (std::int32_t id : ids)
                if (realm::CommandIdOf(payload) == id) return true;
            return false;
        };
        // A timeout is not reported here: the caller gets whatever arrived, so fewer than count
        // shows up in its own comparison. Count is a minimum, and further matching requests are
        // returned as well.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += wanted(payload);
                return seen >= count;
            },
            kPatience);
        // The server stores payloads without their frame, so the frame is put back to let tests
        // compare the bytes as sent.
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received())
            if (wanted(payload)) framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    MonthCardProxy* cards = nullptr;
    FirstRechargeProxy* first = nullptr;
    CommandManager table;
    test::KeptDesks desks;
    realm::GameServer server;
};

}  // namespace cards_test
