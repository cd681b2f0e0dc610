/*
 * Gives the welfare tests a working model without the game around it: small tables, a role, the
 * WelfareProxy and its decoders. Data comes in either as bytes passed to Feed or over a loopback
 * connection opened by Connect. Results are read from the model, from the captured notifications
 * and from the requests the server received. SetUp writes the tables and the role before it
 * creates the model, and TearDown stops the network before it releases the model. Tests that use
 * Requests or FramesUntil for traffic call Connect first.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/mvc/Notification.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/realm/KeptDesks.h"
#include "ui/tips/PopTips.h"

namespace welfare_test {

using N = NotificationConstant;

// The welfare tables of the tests: thresholds 600, 1800, 3600 with their default rewards, seven
// fund boxes at levels 10 to 70 (ids 1 to 7) and seven bowl days (ids 101 to 107).
inline const char* kSystemParamRows =
    R"(<R id="354" name="在线奖励时间" param="600|1800|3600"/>)"
    R"(<R id="353" name="在线奖励" param="100002|1000,200011|3,100003|30"/>)";

// Fund box 2, for example, has level 20 and reward 100004|200; bowl day 3 has id 103. A smaller
// bowlDays gives a shorter bowl and leaves the fund rows alone.
inline std::string FundRows(int bowlDays = 7) {
    std::string rows;
    for (int i = 1; i <= 7; ++i) {
        rows += "<R id=\"" + std::to_string(i) + "\" Typa=\"1\" Condition=\"" + std::to_string(i * 10) +
                "\" Cinfo=\"\" icon=\"100004\" ItemID=\"100004|" + std::to_string(i * 100) +
                "\" ItemDrop=\"\"/>";
    }
    for (int day = 1; day <= bowlDays; ++day) {
        rows += "<R id=\"" + std::to_string(100 + day) + "\" Typa=\"2\" Condition=\"" + std::to_string(day) +
                "\" Cinfo=\"第" + std::to_string(day) + "天\" icon=\"\" ItemID=\"100004|30\" ItemDrop=\"\"/>";
    }
    return rows;
}

// A bare facade with the role and the welfare model, its decoders in `table`, the role at level 25,
// and systems 5285 and 5304 open unless a test closes them.
class WelfareModelTest : public RoleTestBase {
protected:
    // The longest that each wait lasts; a condition that is met sooner ends the wait at once.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"SystemParam", Records(kSystemParamRows)}, {"MutualFund", Records(FundRows())}});
        // Looks into closed at each call, so a test can close a system after SetUp as well.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [this](std::int32_t id) { return closed.count(id) == 0; });
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::SHOW_FULI_VIEW, N::WELFAREREADPOINT, N::WELFARE_RED_POINT, N::ShowOrRefreshView,
            N::CLOASEONLINEVIEW, N::ACTIVE_FUND_SUCCESS, N::TAKE_LEVEL_FUND_REWARD, N::ACTIVE_LOGIN_REWARD,
            N::TAKE_LOGIN_REWARD, N::CLOSE_FULI_VIEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        // Level 25 lies between the boxes at 20 and 30, so a test has both reached and unreached
        // boxes at hand.
        RoleInfoProxy::Current()->roleBaseInfo().level = 25;
        // The role id is also the front part of the preference key below, so the two must change
        // together.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 4242;
        host::Prefs::SetInt("4242_LoginReward", 0);  // the bowl tab not viewed yet
        capture->RegisterProxy(std::make_unique<WelfareProxy>());
        welfare = WelfareProxy::Current();
        Message::WelfareMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // Existing is used so that a test that never connected does not create the manager here.
        // The client and the server stop first, while the proxies they may reach are still there.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    // The names heard, each with its int body (-1 for another body or none), then forgotten.
    std::vector<std::pair<std::string, std::int64_t>> Heard() {
        std::vector<std::pair<std::string, std::int64_t>> heard;
        for (const host::Notification& n : capture->Heard()) {
            std::int64_t value = -1;
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // other bodies keep the -1.
            if (const auto* i = std::any_cast<std::int32_t>(&n.Body())) value = *i;
            if (const auto* l = std::any_cast<std::int64_t>(&n.Body())) value = *l;
            heard.emplace_back(n.Name(), value);
        }
        capture->ClearHeard();
        return heard;
    }
    // Only the names heard, then forgotten.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        // Goes through Heard and so clears the record too; calling both in a row leaves the second
        // with nothing.
        for (const auto& [name, value] : Heard()) names.push_back(name);
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        // Starts from a fresh frame loop, because the connection's result arrives only while
        // frames are stepped.
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's report alone does not show that the server has registered the connection,
        // so this waits for the server's side as well.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame is stepped before the condition is looked at, so even a condition that
            // already holds costs one frame.
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed requests of these commands that the server received, in order, once `count` came.
    std::vector<realm::Bytes> Requests(std::vector<std::int32_t> ids, std::size_t count) {
        auto wanted = [&](const realm::Bytes& payload) {
            for (std::int32_t id : ids)
                if (realm::CommandIdOf(payload) == id) return true;
            return false;
        };
        // The result of the wait is not used: after a timeout the requests that did come are
        // returned, and the caller's comparison shows what is lacking.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += wanted(payload);
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        // Reads the server's list again, so the result can hold more than count requests if others
        // came in meanwhile.
        for (const realm::Bytes& payload : server.Received())
            if (wanted(payload)) framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::set<std::int32_t> closed;
    std::unique_ptr<NotificationCapture> capture;
    // Not owned: it points into the capture and is valid from SetUp until TearDown resets the
    // capture.
    WelfareProxy* welfare = nullptr;
    CommandManager table;
    // Declared before the server and so destroyed after it, which keeps the desks alive as long as
    // the server may call them.
    test::KeptDesks desks;
    realm::GameServer server;
};

}  // namespace welfare_test
