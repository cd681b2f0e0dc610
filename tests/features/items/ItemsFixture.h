/*
 * Sets up the item tests: a small item table, the role, item and chat proxies on a notification
 * capture, and an optional connection to a loopback game server. SetUp writes the tables,
 * registers the proxies and keeps borrowed pointers to two of them. A test then acts on those
 * proxies and reads the outcome through Heard, Last and Tips. Tests of requests call Connect first
 * and afterwards read what the server received through Requests. TearDown takes the network down
 * before the capture that owns the proxies.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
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
#include "core/wire/ByteArray.h"
#include "features/chat/ChatProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace items_test {

using N = NotificationConstant;

// One item row; every row of a table carries the same attributes in the same order.
inline std::string ItemRow(std::int32_t id, const std::string& name, std::int32_t quality, std::int32_t type,
                           std::int32_t subType, std::int32_t packTab, std::int32_t max = 99,
                           std::int32_t lv = 1, std::int32_t useType = 0, std::int32_t useLimitLevel = 0,
                           std::int32_t chuanjiabao = 0, std::int32_t auctionPrice = 0) {
    // The values are joined into the XML without escaping, so a name must not hold quotes,
    // ampersands or angle brackets.
    auto n = [](std::int32_t value) { return std::to_string(value); };
    return "<R id=\"" + n(id) + "\" name=\"" + name + "\" quality=\"" + n(quality) + "\" type=\"" + n(type) +
           "\" subType=\"" + n(subType) + "\" packTab=\"" + n(packTab) + "\" max=\"" + n(max) + "\" lv=\"" +
           n(lv) + "\" useType=\"" + n(useType) + "\" useLimitLevel=\"" + n(useLimitLevel) +
           "\" chuanjiabao=\"" + n(chuanjiabao) + "\" auctionPrice=\"" + n(auctionPrice) + "\"/>";
}

// The fixture's item table: a stack of double-experience pills and potions, a weapon and clothes,
// something of the other tab, a soul stone, a cheat book, items limited by level and by bag room,
// and an heirloom weapon.
inline const std::string kItemRows =
    ItemRow(200031, "双倍经验丹", 3, 1, 31, 2) + ItemRow(105148, "双倍经验丹", 3, 1, 31, 2) +
    ItemRow(200011, "金创药", 1, 1, 11, 2) + ItemRow(200099, "杂物", 1, 1, 99, 3, 1) +
    ItemRow(200033, "秘籍", 2, 1, 33, 2, 99, 1, 0, 0, 0, 10) +
    ItemRow(200030, "三十级丹", 2, 1, 11, 2, 99, 1, 0, 30) +
    ItemRow(200016, "礼包", 2, 1, 11, 2, 99, 1, 16, 99) + ItemRow(300101, "青锋剑", 4, 2, 1, 1, 1, 60) +
    ItemRow(300201, "布衣", 2, 2, 2, 1, 1, 10) + ItemRow(400101, "魂石", 3, 4, 1, 3, 1) +
    ItemRow(500001, "传家宝剑", 5, 2, 1, 1, 1, 1, 0, 0, 1);

// A bare facade with the role and item models, hearing the item notifications; the tables are the
// fixture's own. Requests go to a realm game server on the loopback once Connect ran.
class ItemsTest : public RoleTestBase {
protected:
    // The upper bound of each single wait, not of a whole test; a wait that succeeds ends sooner.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        // The tables are written before the proxies below are built, so the proxies start with the
        // fixture's rows in place.
        WriteTables({{"NewItem", Records(kItemRows)},
                     {"SystemParam", Records(R"(<R id="1" param="10|20|30|40"/>)")}});
        // The capture is given the names it is to listen for. A test that expects another
        // notification has to add its name here first.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::UPDATE_TEMP_ITEM,
                                     N::UPDATE_WAREHOUSE_ITEM,
                                     N::UPDATE_ROELEQUIPMENT_ITEM,
                                     N::UPDATE_ROEL_SOULSTONE_ITEM,
                                     N::UPDATE_PARCEL_ITEM,
                                     N::DELETE_PARCEL_ITEM_SUC,
                                     N::DELETE_TEMPBAG_ITEM_SUC,
                                     N::DELETE_WAREHOUSE_ITEM_SUC,
                                     N::DELETE_ROLEEQUIPMENT_ITEM_SUC,
                                     N::GET_ITEM_ZAD,
                                     N::GET_ITEM,
                                     N::GET_ITEMS,
                                     N::PARCEL_ITEM_CELL_UPDATE,
                                     N::WAREHOUSE_ITEM_CELL_UPDATE,
                                     N::USER_ITEM_RESPONSE,
                                     N::USE_ITEM_SUCCESS,
                                     N::COMPOSE_VIEW_UPDATE,
                                     N::ROLE_ATTRIBUTE_TAB_SHOW,
                                     N::EQUIPMAKEVIEW_OPEN,
                                     N::OPEN_ITEM_COMPOSE_VIEW,
                                     N::OPEN_TOVAN_SOMEONE_TAB,
                                     N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW,
                                     N::SHOW_SKILLS_UI,
                                     N::HIDE_QUICK_USE_VIEW,
                                     N::RED_ENVELOPE_SEND_UI_OPEN,
                                     N::USE_HMZQ,
                                     N::CHAT_CHAT_HORN_SHOW,
                                     N::OPEN_PERSONLUCKPANEL,
                                     N::SHOW_FULI_VIEW,
                                     N::BAGPACK_CLOSE,
                                     N::ROLE_CONTROL_SWITCH_AUTO_BATTLE,
                                     N::DRESS_VIEW_OPEN,
                                     N::SHOPVIEW_OPEN,
                                     N::OPEN_CHANGENAMEVIEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        // Borrowed pointers: the capture took ownership of the proxies above, so these two are
        // valid only until TearDown resets it.
        items = capture->RetrieveProxy<ItemProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        // Level 40 lies above the useLimitLevel of 30 on item 200030 and below the lv of 60 on
        // weapon 300101, so both sides of a level check can be reached without changing the role.
        role->roleBaseInfo().level = 40;
    }
    void TearDown() override {
        // Existing can return null, as in a test that never called Connect. The client is aborted
        // before the server stops, and the capture goes after both, so the proxies outlive the
        // connection.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        // Clearing here means a second call returns only what was heard in between. A pointer
        // obtained from Last should be read before this runs, because it points into the list
        // being cleared.
        capture->ClearHeard();
        return names;
    }
    // Walks the whole list without stopping, so the latest notification of that name wins. The
    // result is null when none was heard since the last clear.
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* found = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) found = &n;
        return found;
    }
    // Unlike Heard, this leaves the tips waiting, so calling it again returns the earlier texts
    // too.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // Builds a loose record that no proxy knows yet. The tab and sub type come from the arguments,
    // not from the item table: Item(1, 200031) has sub type 0 although its row says 31, so pass 31
    // where the record's own field matters.
    static ItemVOPtr Item(std::int32_t index, std::int32_t itemId, std::int32_t num = 1,
                          std::int32_t packTab = 2, std::int32_t subType = 0) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->packTab = packTab;
        item->subType = subType;
        return item;
    }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        // The command manager and the main loop are reset before a new loop is created, so nothing
        // registered by an earlier test carries over into this connection.
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback stores its result in reported, so a failed connect leaves it false. The
        // loop below then runs to its deadline and the assertion after it fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            // The frames are stepped by hand, since the main loop runs only as part of them. The
            // short sleep leaves the server's thread time to work.
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
        // The client's connect can report before the server's thread has taken the connection, and
        // what the server sends before that goes nowhere.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // The outcome of the wait is not passed on: after the time limit fewer than count requests
        // may come back. Callers should therefore check the size before indexing the result.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                // The comparison adds 1 for a matching command and 0 for another, so unrelated
                // requests in between don't satisfy the wait.
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        // The server stores bare payloads. Framing them again lets a test compare them with the
        // bytes that went over the wire. More than count can be returned if further ones have
        // arrived.
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    // Owns the registered proxies, including the two pointed to below.
    std::unique_ptr<NotificationCapture> capture;
    ItemProxy* items = nullptr;
    RoleInfoProxy* role = nullptr;
    // Stays idle until Connect starts it; TearDown calls Stop in either case.
    realm::GameServer server;
};

}  // namespace items_test
