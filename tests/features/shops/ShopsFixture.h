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
#include "features/items/model/ItemProxy.h"
#include "features/shops/CommerceViewProxy.h"
#include "features/shops/ShopViewProxy.h"
#include "features/shops/StoreProxy.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleTestSupport.h"
#include "tests/realm/KeptDesks.h"
#include "ui/tips/PopTips.h"

namespace shops_test {

using N = NotificationConstant;

// A bare facade with the item model and the three shop models, hearing the shops' answers, and
// the shop tables: two score-shop rows, three chamber-of-commerce rows (the potion on the first
// and, again, on the third) and three mall rows (one without a period limit, one limited to 5).
// Requests go to a realm game server on the loopback once Connect ran.
class ShopsTest : public RoleTestBase {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);
    static constexpr std::int32_t kPotion = 200011;
    static constexpr std::int32_t kPill = 105148;
    static constexpr std::int32_t kOdds = 200099;

    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables(
            {{"NewItem", Records(R"(<R id="200011" name="金创药" type="1" packTab="2" max="99"/>)"
                                 R"(<R id="105148" name="双倍经验丹" type="1" packTab="2" max="99"/>)"
                                 R"(<R id="200099" name="杂物" type="1" packTab="3" max="99"/>)")},
             {"ScoreShop",
              Records(
                  R"(<R id="1" itemId="200011" tab="1" resourceType="100005" price="10" oneTimeMaxNum="20" needTotalValue="0" limitType="1" limitNum="20"/>)"
                  R"(<R id="2" itemId="105148" tab="2" resourceType="100005" price="30" oneTimeMaxNum="5" needTotalValue="0" limitType="2" limitNum="5"/>)")},
             {"CommerceShop",
              Records(
                  R"(<R id="1" itemId="200011" resourceType="100003" price="50" oneTimeMaxNum="99" limitType="1" limitNum="30"/>)"
                  R"(<R id="2" itemId="200099" resourceType="100003" price="20" oneTimeMaxNum="99" limitType="1" limitNum="20"/>)"
                  R"(<R id="3" itemId="200011" resourceType="100003" price="200" oneTimeMaxNum="10" limitType="2" limitNum="10"/>)")},
             // VIP level 1 grants two more mall buys of the pill.
             {"Vip", Records(R"(<R id="1" level="0" exp="10" function=""/>)"
                             R"(<R id="2" level="1" exp="10" function="3|105148|2"/>)")},
             {"RmbShop",
              Records(
                  R"(<R id="1" itemId="200011" resourceType="100004" price="2" oneTimeMaxNum="50" limitType="0" limitNum="0" ShowConditionType="0" ShowConditionNum="1"/>)"
                  R"(<R id="2" itemId="105148" resourceType="100004" price="20" oneTimeMaxNum="10" limitType="1" limitNum="5" ShowConditionType="0" ShowConditionNum="1"/>)"
                  R"(<R id="3" itemId="200011" resourceType="100005" price="100" oneTimeMaxNum="20" limitType="1" limitNum="10" ShowConditionType="0" ShowConditionNum="1"/>)")}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::SHOPVIEW_GET_SHOP_BUY, N::COMMERCETOTALVIEW_GET_BUY, N::STORE_DEAL,
                                     N::GET_ITEM_ZAD, N::SHOPVIEW_GET_DATA, N::SHOPVIEW_GET_POINT_CUMULATE,
                                     N::SHOPVIEW_GET_POINT_HHHH, N::SHOPPING_BUY_RESULT});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ShopViewProxy>());
        capture->RegisterProxy(std::make_unique<CommerceViewProxy>());
        capture->RegisterProxy(std::make_unique<StoreProxy>());
        items = capture->RetrieveProxy<ItemProxy>();
        shop = capture->RetrieveProxy<ShopViewProxy>();
        commerce = capture->RetrieveProxy<CommerceViewProxy>();
        store = capture->RetrieveProxy<StoreProxy>();
    }
    void TearDown() override {
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* found = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) found = &n;
        return found;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's connect can report before the server's thread has taken the connection, and
        // what the server sends before that goes nowhere.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    ItemProxy* items = nullptr;
    ShopViewProxy* shop = nullptr;
    CommerceViewProxy* commerce = nullptr;
    StoreProxy* store = nullptr;
    test::KeptDesks desks;
    realm::GameServer server;
};

}  // namespace shops_test
