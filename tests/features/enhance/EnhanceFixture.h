/*
 * Sets up the models, commands and tables that the enhancement suites share, and gives them two
 * ways to drive the models. A test can pass message bytes straight to a decoder with Feed, or call
 * Connect and exchange real messages with a server on the loopback. SetUp writes the tables, then
 * builds the capture with its proxies and commands; Connect needs SetUp to have run, and waits for
 * replies go through FramesUntil, which steps the frames. Results are read back from the proxies,
 * from the recorded notifications, from the waiting tips or from the requests the server received.
 * The proxy pointers belong to the capture and end with it in TearDown.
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
#include "core/wire/ByteArray.h"
#include "features/enhance/AdvancedViewCommond.h"
#include "features/enhance/AdvancedViewProxy.h"
#include "features/enhance/GemCommand.h"
#include "features/enhance/GemProxy.h"
#include "features/enhance/StrengthenViewCommand.h"
#include "features/enhance/StrengthenViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleTestSupport.h"
#include "tests/realm/KeptDesks.h"
#include "ui/tips/PopTips.h"

namespace enhance_test {

using N = NotificationConstant;

// A bare facade with the item model and the three enhancement models, hearing what they raise,
// with the commands of the enhancement requests; the tables: a strengthening table of levels 0 to
// 100 (below 100, level / 10 + 1 stones 105401 and from level 5 one 105402; 2 % a level; the
// awakening of slot s at level L is attribute 1 + (s - 1) % 4 of L × 2 + s), three stages (the
// worn items at level 1, 20 and 40) and four stage attributes, and the materials with their ways
// to obtain (ways 7 and 8, enabled). Requests go to a realm game server on the loopback once
// Connect ran.
class EnhanceTest : public RoleTestBase {
protected:
    // The longest that one wait may take, for the connection, a condition on the frames or a count
    // of requests; a wait that succeeds ends sooner.
    static constexpr auto kPatience = std::chrono::seconds(10);
    static constexpr std::int32_t kStone = 105401;
    static constexpr std::int32_t kCrystal = 105402;
    static constexpr std::int32_t kGem = 600001;

    // Level 12, for example, costs "105401|2,105402|1" (12 / 10 + 1 = 2 stones) and has percentAtb
    // 24. It is no multiple of 5, so its eight awakening columns are present but empty.
    static std::string EquipPowerRows() {
        std::string rows;
        for (int level = 0; level <= 100; ++level) {
            std::string cost;
            // Level 100 is the top and keeps an empty cost, because there is no further level to
            // pay for.
            if (level < 100) {
                cost = "105401|" + std::to_string(level / 10 + 1);
                if (level >= 5) cost += ",105402|1";
            }
            rows +=
                "<R id=\"" + std::to_string(level) + "\" percentAtb=\"" + std::to_string(level * 2) + "\"";
            // Every row names every column: the table's columns are those of its first row.
            const bool stage = level > 0 && level % 5 == 0;
            // At level 10, slot 6 gets attribute (6 - 1) % 4 + 1 = 2 with the value 10 * 2 + 6 =
            // 26, written "2|26". Slots 5 to 8 repeat attributes 1 to 4, and the added slot number
            // keeps their values apart.
            for (int slot = 1; slot <= 8; ++slot)
                rows += " awakeAtb" + std::to_string(slot) + "=\"" +
                        (stage ? std::to_string((slot - 1) % 4 + 1) + "|" + std::to_string(level * 2 + slot)
                               : "") +
                        "\"";
            rows += " costItem=\"" + cost + "\"/>";
        }
        return rows;
    }

    void SetUp() override {
        RoleTestBase::SetUp();
        // Of the eight items, the first seven are level 20 and 300801 is level 1. The stage costs
        // name 105403, which has no row in this item table; a suite that needs the item itself
        // writes its own NewItem table after this SetUp.
        WriteTables(
            {{"EquipPower", Records(EquipPowerRows())},
             {"NewItem",
              Records(
                  R"(<R id="105401" name="强化石" type="1" subType="0" packTab="3" lv="1" max="999" getWay="7|8" gemType="0" gemLv="0"/>)"
                  R"(<R id="105402" name="玄晶" type="1" packTab="3" max="999" getWay="7|8"/>)"
                  R"(<R id="600001" name="一级红宝石" type="1" subType="17" packTab="3" max="999" gemType="1" gemLv="1"/>)"
                  R"(<R id="600002" name="二级红宝石" type="1" subType="17" packTab="3" max="999" gemType="1" gemLv="2"/>)"
                  R"(<R id="300101" name="剑" type="2" subType="1" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300201" name="衣" type="2" subType="2" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300301" name="裤" type="2" subType="3" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300401" name="帽" type="2" subType="4" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300501" name="手套" type="2" subType="5" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300601" name="戒指" type="2" subType="6" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300701" name="耳环" type="2" subType="7" packTab="1" lv="20" max="1"/>)"
                  R"(<R id="300801" name="项链" type="2" subType="8" packTab="1" lv="1" max="1"/>)")},
             {"RoleStep",
              Records(R"(<R id="1" needEquipLv="1" activeCost="105403|1" washCost="105403|1"/>)"
                      R"(<R id="2" needEquipLv="20" activeCost="105403|2" washCost="105403|1"/>)"
                      R"(<R id="3" needEquipLv="40" activeCost="105403|3" washCost="105403|2"/>)")},
             {"RoleStepAtb", Records(R"(<R id="1" atbExp="1|50" quality="2"/>)"
                                     R"(<R id="2" atbExp="2|40" quality="3"/>)"
                                     R"(<R id="3" atbExp="3|60" quality="4"/>)"
                                     R"(<R id="4" atbExp="4|80" quality="5"/>)")},
             {"SystemParam", Records(R"(<R id="474" param="7,8"/>)")}});
        // The names the capture is to record. Tests compare the whole result of Heard with an
        // exact list, so a name added here can change what existing tests see.
        std::vector<std::string> heard{N::STRENGTHEN_GET_EQUIP_SLOT_ENHANCE,
                                       N::STRENGTHREDPOINT,
                                       N::UPDATE_ROELGEM_ITEM,
                                       N::ROLE_EQUIP_SOLTCHANGED,
                                       N::ADVANCED_CMD_STAGE_INFO,
                                       N::GEMSYNTHESISRESULT,
                                       N::GEMQUICKSYNTHESISRESULT,
                                       N::SHOW_QUICK_BUY_VIEW};
        // HeardAlso is virtual and called from SetUp, not from a constructor, so a suite's
        // override takes effect.
        for (const std::string& name : HeardAlso()) heard.push_back(name);
        capture = std::make_unique<NotificationCapture>(std::move(heard));
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<StrengthenViewProxy>());
        capture->RegisterProxy(std::make_unique<GemProxy>());
        capture->RegisterProxy(std::make_unique<AdvancedViewProxy>());
        // One command class serves all five gem requests, registered once under each name; the
        // three stage requests below share theirs in the same way.
        for (const char* name : {N::SEND_SETGEM, N::SEND_REMOVEGEM, N::SEND_SYNTHESISGEM,
                                 N::SEND_QUICKSYNTHESISGEM, N::SEND_GEMUNLOCK})
            capture->RegisterCommand<GemCommand>(name);
        for (const char* name :
             {N::ADVANCED_CMD_STAGE_ACTIVE, N::ADVANCED_CMD_STAGE_WASH, N::ADVANCED_CMD_STAGE_WASH_SAVE})
            capture->RegisterCommand<AdvancedViewCommond>(name);
        capture->RegisterCommand<StrengthenViewCommand>(N::STRENGTHEN_CMD_EQUIP_SLOT_ENHANCE);
        // Borrowed pointers, fetched once the proxies are registered; the capture keeps the
        // ownership.
        items = capture->RetrieveProxy<ItemProxy>();
        strengthen = capture->RetrieveProxy<StrengthenViewProxy>();
        gems = capture->RetrieveProxy<GemProxy>();
        advanced = capture->RetrieveProxy<AdvancedViewProxy>();
    }
    // Further notifications a suite's test hears.
    virtual std::vector<std::string> HeardAlso() const { return {}; }

    void TearDown() override {
        // A test that never connected has no network manager, and Existing then gives null. The
        // client side is aborted first, then the server stops, and only then does the capture
        // release the proxies that messages could still reach.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // The bytes are the message body without its command id. The decoder runs at once on the
    // calling thread, so the models can be checked right after the call, with no server or frames
    // involved.
    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        // Clearing lets each call report only what came since the previous one. Tests also call
        // this just to drop the notifications of their preparation.
        capture->ClearHeard();
        return names;
    }
    // Goes through the whole list so that the latest match wins, and gives null when the name was
    // not heard. The pointer leads into the capture's list, so use it before the next Heard, which
    // clears that list.
    const host::Notification* Last(const std::string& name) const {
        const host::Notification* found = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) found = &n;
        return found;
    }
    // Reads the tips without removing them, so a test that wants only new ones resets PopTips
    // first.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // A bag stack of the item (cells from 1 up) or a worn item (cells from 3001 up).
    void Hold(std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        // The counter rises before use, so the first stack lies in cell 1. Every call takes a new
        // cell: holding the same item twice gives two stacks and does not replace the first.
        item->index = ++bagCell_;
        item->itemId = itemId;
        item->num = num;
        items->UpateItem({item});
    }
    void Wear(std::int32_t itemId) {
        auto item = std::make_shared<ItemVO>();
        // The first worn item lands in 3001. The cell follows the order of the calls and not the
        // slot of the item, so wearing slot 8 first would still use 3001.
        item->index = 3000 + ++wornCell_;
        item->itemId = itemId;
        item->num = 1;
        items->UpateItem({item});
    }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        // Both singletons start afresh for each connection. Decoders are registered after Connect,
        // as EnhanceDeskRoad does, so that this reset does not come after them.
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        // FramesUntil relies on this object: the main loop has to exist before the connection is
        // opened, since stepping it is what moves the network manager on.
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The port is read only after the server has started. The callback stores its result, so a
        // refused connection leaves the flag false and the wait below runs out and fails the test.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's report does not prove that the server has taken the connection yet; waiting
        // for it lets a test send from the server straight away.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // One frame always runs before the condition is checked, even if it already held. On
            // success the loop stops at that frame, so a test sees the state as soon as it is
            // reached.
            engine_.Step();
            if (condition()) return true;
            // The short pause between frames leaves time for the server's side to work.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        // No frame is stepped here, so the request must already have been sent. The result of the
        // wait is ignored: when time runs out the function returns whatever came, and the caller's
        // check of the size reports the shortage.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                // The comparison adds 1 for each payload with this id; requests of other commands
                // do not count.
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            kPatience);
        // Every request with the id is returned, even beyond count, so a test can notice one too
        // many. The received payloads have no length prefix; Frame puts it back, so that tests
        // compare the bytes as they travel: a 3-byte payload becomes 7 bytes.
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    // These four pointers are null until SetUp fills them and must not be used after TearDown has
    // released the capture.
    ItemProxy* items = nullptr;
    StrengthenViewProxy* strengthen = nullptr;
    GemProxy* gems = nullptr;
    AdvancedViewProxy* advanced = nullptr;
    test::KeptDesks desks;
    realm::GameServer server;
    // Last cell given out in the bag and, below, among the worn items. Googletest makes a new
    // fixture object for each test, so both start from 0 every time.
    std::int32_t bagCell_ = 0;
    std::int32_t wornCell_ = 0;
};

}  // namespace enhance_test
