/*
 * Gives the model tests a facade with just the item, role and soul-stone proxies over small
 * tables, without any screen. Decoders are fed raw bytes and stones are put into the item model;
 * the effects are read from the model, the waiting tips and the captured notifications. Heard()
 * empties the capture, so Bodies() has to be asked before it. Tests of requests call Connect()
 * first, step frames until the traffic has arrived, and then compare the framed bytes the loopback
 * server received.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/items/model/ItemProxy.h"
#include "features/soulstone/model/SoulStoneMessage.h"
#include "features/soulstone/model/SoulStoneProxy.h"
#include "features/soulstone/model/SoulStoneSuitPo.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

namespace soulstone_test {

using N = NotificationConstant;

// A bare facade with the item, role and soul-stone models, hearing what the soul-stone model
// raises. The tables: two suits, 301 of three affixes (3001 to 3003, listed out of part order,
// powers 10|20|30|40 and 1|2|3|4 and 5|6|7|8) and 302 of one affix (3010, a broken power);
// stones of cell 1 (520001, 520002) and cell 6 (520006); attribute 1 weighted 2 for clan 1 and 3
// for clan 2, attribute 2 weighted 0.5 for clan 1; the cell bonus 3000 and the colour bonus 2500;
// three level rows with an upgrade cost. Requests go to a realm game server on the loopback once
// Connect ran.
class SoulStoneTest : public RoleTestBase {
protected:
    // The longest a wait may last. A wait ends as soon as its condition holds, so only a failing
    // test takes this long.
    static constexpr auto kPatience = std::chrono::seconds(10);

    void SetUp() override {
        RoleTestBase::SetUp();
        // Some rows are uneven: 3003 has two upgrade steps where its suit has three, 3010 has
        // three powers where the others have four, and level row 3 has no cost, which ends the
        // count of levels at 2 although row 4 has one. The bonuses are ten-thousandths: 3000 per
        // level gives a cell at level 2 the factor 1 + 2 × 0.3 = 1.6, and 2500 gives 1.25.
        WriteTables(
            {{"SoulStoneSuit",
              Records(
                  R"(<R id="3002" suitid="301" suitname="青龙" partsNumber="3" partsid="2" partsname="爪" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="1|2|3|4"/>)"
                  R"(<R id="3001" suitid="301" suitname="青龙" partsNumber="3" partsid="1" partsname="角" rank="1" levelUpNeed="5|10|20" suitPassiveSkillId="11,12|13,14,15" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="10|20|30|40"/>)"
                  R"(<R id="3003" suitid="301" suitname="青龙" partsNumber="3" partsid="3" partsname="鳞" rank="1" levelUpNeed="5|10" suitPassiveSkillId="" sealItemId="105301" icon="suit_301" description="青龙之力" battlePower="5|6|7|8"/>)"
                  R"(<R id="3010" suitid="302" suitname="白虎" partsNumber="1" partsid="1" partsname="牙" rank="2" levelUpNeed="7|8|9" suitPassiveSkillId="1,2,3" sealItemId="105302" icon="suit_302" description="白虎之力" battlePower="1|2|3"/>)")},
             {"SoulStone", Records(R"(<R id="520001" makeType="1"/>)")},
             {"NewItem",
              Records(R"(<R id="520001" name="魂石甲" type="4" subType="1" packTab="1" lv="60" max="1"/>)"
                      R"(<R id="520002" name="魂石乙" type="4" subType="1" packTab="1" lv="60" max="1"/>)"
                      R"(<R id="520006" name="魂石丙" type="4" subType="6" packTab="1" lv="68" max="1"/>)")},
             {"Attribute", Records(R"(<R id="1" name="攻击" battlePowerParam="2|3"/>)"
                                   R"(<R id="2" name="防御" battlePowerParam="0.5"/>)")},
             {"SystemParam", Records(R"(<R id="272" param="3000"/><R id="298" param="2500"/>)")},
             {"NewLvConfig", Records(R"(<R id="1" soulStoneSeatLvupCost="105214|1"/>)"
                                     R"(<R id="2" soulStoneSeatLvupCost="105214|2"/>)"
                                     R"(<R id="3" soulStoneSeatLvupCost=""/>)"
                                     R"(<R id="4" soulStoneSeatLvupCost="105214|3"/>)")}});
        // A notification a test wants to see through Heard() or Bodies() has to be named in this
        // list.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_SOULSTONE_SETUP, N::SOULSTONE_UPGRADE_SUC, N::SOULSTONE_UNLOCKORMELTING_SUC,
            N::SOULSTONE_UPDATE_LUCKPOINT, N::SOULSTONE_MAKE_SUC, N::SOULSTONE_DECOMPOSE_SUC,
            N::SOULSTONE_CLEAR_SUC, N::SOULSTONE_TRANSFER_SUC, N::SOULSTONE_UPSTAGE_SUC,
            N::UPDATESOULSTONE_REDPOINT});
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<SoulStoneProxy>());
        // These are borrowed pointers: the capture owns the proxies, and they end with it in
        // TearDown.
        items = capture->RetrieveProxy<ItemProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        model = capture->RetrieveProxy<SoulStoneProxy>();
        // Clan 1 uses the first weight of each attribute. Level 60 reaches the stones of cell 1
        // but not the 68 of 520006, so a test of cell 6 raises the level itself.
        role->roleBaseInfo().clan = 1;
        role->roleBaseInfo().level = 60;
    }

    void TearDown() override {
        // The client side is aborted before the server stops, and both are done before the proxies
        // go. A test that never connected may have no manager, hence the check.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }

    static void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
        // The bytes are the message's body alone, without length or command id. Whatever the
        // decoder throws passes on to the test.
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        // Clearing here makes each call report only what was raised since the one before.
        capture->ClearHeard();
        return names;
    }
    // The int32 bodies of a notification heard, in order.
    std::vector<std::int32_t> Bodies(const std::string& name) const {
        std::vector<std::int32_t> bodies;
        // A body of another type is left out, so a wrongly typed notification shows up as a
        // missing number.
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name)
                if (const auto* body = n.BodyAs<std::int32_t>()) bodies.push_back(*body);
        return bodies;
    }
    // Reads the shared queue without emptying it, so tips from earlier in the same test are
    // included.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // A stone at an item index (bag 1 to 1000, worn 4001 to 4016) with attributes and affixes.
    ItemVOPtr Stone(std::int32_t index, std::int32_t itemId, std::vector<EquipmentAttributeVO> attributes,
                    std::vector<std::int32_t> affixes = {}) {
        // This only builds the record; the item model learns of it through Hold().
        auto stone = std::make_shared<ItemVO>();
        stone->index = index;
        stone->itemId = itemId;
        stone->num = 1;
        stone->soulStoneAttrList = std::move(attributes);
        stone->soulStoneSuitAffixList = std::move(affixes);
        return stone;
    }
    void Hold(const ItemVOPtr& stone) { items->UpateItem({stone}); }

    // The network manager on the realm's loopback server, the frame loop stepping it.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        // A failed ASSERT returns from Connect() only, and the calling test goes on after it.
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback stores the outcome, so a refused connection leaves the flag false and the
        // wait below runs out.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // The client's report does not show that the server has taken the connection, so the
        // server's side is awaited too.
        ASSERT_TRUE(server.WaitForConnections(1, kPatience));
    }
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            // A frame is stepped before the condition is looked at, so even one that already holds
            // costs a frame. The short sleep leaves the socket traffic time to move.
            engine_.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // The framed soul-stone requests the server received, once count of them arrived, in order.
    std::vector<realm::Bytes> Requests(std::size_t count) {
        const auto soulStone = [](const realm::Bytes& payload) {
            const std::optional<std::int32_t> id = realm::CommandIdOf(payload);
            // A payload that yields no command id is skipped, like one outside the soul-stone
            // range.
            return id && *id >= 7100 && *id <= 7112;
        };
        // The outcome of the wait is not used: when patience runs out the list comes back short,
        // and the caller's comparison shows what is missing. No frames are stepped here, so the
        // caller does that beforehand.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                return static_cast<std::size_t>(std::count_if(received.begin(), received.end(), soulStone)) >=
                       count;
            },
            kPatience);
        std::vector<realm::Bytes> framed;
        // The payloads come without their length, and Frame() puts it back: BE 1B is compared as
        // 00 00 00 02 BE 1B.
        for (const realm::Bytes& payload : server.Received())
            if (soulStone(payload)) framed.push_back(realm::Frame(payload));
        return framed;
    }

    std::unique_ptr<NotificationCapture> capture;
    ItemProxy* items = nullptr;
    RoleInfoProxy* role = nullptr;
    SoulStoneProxy* model = nullptr;
    realm::GameServer server;
};

}  // namespace soulstone_test
