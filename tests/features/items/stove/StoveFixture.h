#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/records/ItemVO.h"
#include "features/chat/ChatProxy.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/stove/StoveProxy.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"

namespace stove_test {

using N = NotificationConstant;

// A bare facade with the role, item and stove models, hearing the stove's notifications, and the
// stove's tables: the unlock at level 25, ten openings a week, the culture band 20 to 60, an
// experience item worth 50, and stove levels whose level n fills at n × 100. The role is at level
// 30. Requests go to a realm game server on the loopback once Connect ran.
class StoveTest : public RoleTestBase {
protected:
    static constexpr auto kPatience = std::chrono::seconds(10);
    static constexpr std::int32_t kExpItem = 105201;

    void SetUp() override {
        RoleTestBase::SetUp();
        std::string levels;
        for (int lv = 1; lv <= 15; ++lv)
            levels += "<R id=\"" + std::to_string(lv) + "\" stoveExp=\"" + std::to_string(lv * 100) +
                      "\" expAdd=\"" + std::to_string(lv * 100) + "\" itemAdd=\"" + std::to_string(lv) +
                      "\" needPlayerLv=\"1\"/>";
        // Every row of a table carries the same attributes in the same order.
        auto row = [](std::int32_t id, const char* name, std::int32_t packTab, std::int32_t useValue) {
            return "<R id=\"" + std::to_string(id) + "\" name=\"" + name +
                   "\" quality=\"2\" type=\"1\" subType=\"0\" packTab=\"" + std::to_string(packTab) +
                   "\" max=\"999\" useValue=\"" + std::to_string(useValue) + "\"/>";
        };
        WriteTables(
            {{"NewItem", Records(row(105148, "双倍经验丹", 2, 0) + row(200011, "金创药", 2, 0) +
                                 row(200099, "杂物", 3, 0) + row(kExpItem, "熔炉精华", 3, 50))},
             {"SystemParam", Records(R"(<R id="1" param="10|20|30|40"/><R id="21" param="105201"/>)"
                                     R"(<R id="329" param="20|60"/>)")},
             {"OpenSystem", Records(R"(<R id="5283" name="熔炉" openLv="25"/>)")},
             {"GameSystem", Records(R"(<R id="5107" name="熔炉" recommendTimes="10"/>)")},
             {"Stove", Records(R"(<R id="1" lv="1" maxLv="40" roundAward="105148|2" resetCost="2000"/>)"
                               R"(<R id="2" lv="41" maxLv="100" roundAward="bad" resetCost="5000"/>)")},
             {"StoveLv", Records(levels)}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::STOVE_UPDATE, N::STOVE_NEEDMATERAIL, N::STOVE_REWARED,
                                     N::STOVE_REDPOINT, N::CULTURE_STOVE_REDPOINT, N::ONEKEYADD_RESPONSE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<StoveProxy>());
        items = capture->RetrieveProxy<ItemProxy>();
        // The market's booths read their goods' item records through the item model.
        ItemProxy::InstallSeams();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        stove = capture->RetrieveProxy<StoveProxy>();
        role->roleBaseInfo().level = 30;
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

    // A bag record of that many items.
    void Hold(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->packTab = 2;
        items->UpateItem({item});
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
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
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
    RoleInfoProxy* role = nullptr;
    StoveProxy* stove = nullptr;
    realm::GameServer server;
};

}  // namespace stove_test
