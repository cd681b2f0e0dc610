/*
 * Sets up the client side of the medicine system for tests and, when a test asks for it, a realm
 * server in the same process for it to talk to. SetUp writes the tables and registers the proxies,
 * mediators and commands, which is enough for tests that feed messages or notifications in by
 * hand. Connect then adds the server with its desks and links the network manager to it. The
 * client's bag and the realm's are separate stores: Hold fills the first, the records given to
 * Connect fill the second, and a test keeps them equal or lets them differ on purpose.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/records/ItemVO.h"
#include "features/items/medicine/MedicamentCommand.h"
#include "features/items/medicine/MedicamentMediator.h"
#include "features/items/medicine/MedicamentMessage.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "features/items/model/ItemCommand.h"
#include "features/items/model/ItemMessage.h"
#include "features/items/model/ItemProxy.h"
#include "hud/HudWidgetFixture.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/MedicineDesk.h"
#include "realm/net/GameServer.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleTabMediator.h"

namespace medicine_test {

using N = NotificationConstant;

// The medicine model, panel and role window on the screens' engine, with the item table's three
// drugs (200021 to 200023) and pool item (200031), the default rate 0.5 (parameter 330) and the
// medicine system open. The role 2000001 is at level 30.
class MedicineTest : public hud_test::HudWidgetTest {
protected:
    // Also the front part of the key under which the role's recovery rate is stored.
    static constexpr std::int64_t kRoleId = 2000001;

    void SetUp() override {
        HudWidgetTest::SetUp();
        auto row = [](std::int32_t id, const char* name, std::int32_t type, std::int32_t subType) {
            // The description gets a backslash and an n as two characters, as a table holds them;
            // the line break is made when the text is shown.
            return "<R id=\"" + std::to_string(id) + "\" name=\"" + name + "\" type=\"" +
                   std::to_string(type) + "\" subType=\"" + std::to_string(subType) +
                   "\" packTab=\"2\" quality=\"2\" max=\"99\" descrip=\"回复气血\\n战斗中可用\"/>";
        };
        WriteTables({{"NewItem", row(200021, "小还丹", 1, 7) + row(200022, "大还丹", 1, 7) +
                                     row(200023, "九转丹", 1, 7) + row(200031, "血池丹", 1, 8) +
                                     row(200011, "金创药", 1, 11)},
                     {"SystemParam", R"(<R id="330" param="0.5"/>)"}});
        // Every system id but the medicine one answers closed.
        seams.Set(SharedFactsSeams::Instance().isSystemOpen,
                  [](int id) { return id == MedicamentProxy::kMedicineSystem; });
        // The proxies come first, then the mediators, then the notifications to record. A test
        // that counts or reads a further notification has to have its name in that list.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
                f.RegisterProxy(std::make_unique<MedicamentProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RoleTabMediator>());
                f.RegisterMediator(std::make_unique<MedicamentMediator>());
            },
            {N::MEDICAMENTVIEW_CMD_DRUG_OPNE, N::MEDICAMENTVIEW_CMD_DRUG_EQUIP,
             N::MEDICAMENTVIEW_CMD_DRUG_HPPOOL, N::MEDICAMENTVIEW_GET_DRUG_EQUIP_LIST,
             N::MEDICAMENTVIEW_UNWIELD, N::START_DO_NOVICE, N::SHOW_GET_WAY_VIEW});
        // One command class serves all four names and turns them into requests to the realm.
        for (const char* name : {N::MEDICAMENTVIEW_OPEN, N::MEDICAMENTVIEW_WIELD, N::MEDICAMENTVIEW_UNWIELD,
                                 N::MEDICAMENTVIEW_USE})
            facade->RegisterCommand<MedicamentCommand>(name);
        facade->RegisterCommand<ItemCommand>(N::SEND_USER_ITEM);
        // Borrowed pointers: the facade owns the proxies, so these last no longer than it does.
        medicine = facade->RetrieveProxy<MedicamentProxy>();
        items = facade->RetrieveProxy<ItemProxy>();
        RoleInfoProxy* role = facade->RetrieveProxy<RoleInfoProxy>();
        role->roleBaseInfo().roleid = kRoleId;
        role->roleBaseInfo().level = 30;
    }
    void TearDown() override {
        // Tests that never connect come through here too, hence the null check, and the server is
        // then stopped without having been started.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        HudWidgetTest::TearDown();
    }

    // A bag record of that many items.
    ItemVOPtr Hold(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        auto item = std::make_shared<ItemVO>();
        item->index = index;
        item->itemId = itemId;
        item->num = num;
        item->type = 1;
        item->packTab = 2;
        // Only the pool item gets subtype 8. Anything else is recorded as a drug, so the helper
        // suits items 200021 to 200023 and 200031.
        item->subType = itemId == 200031 ? 8 : 7;
        items->UpateItem({item});
        // Handing the record back lets a test check later whether its count was touched.
        return item;
    }

    // The realm with an item desk holding these records and the medicine desk beside it; the
    // network manager connected to it, the decoders of the item and medicine messages registered.
    void Connect(std::vector<realm::ItemDesk::Item> held) {
        desk = std::make_unique<realm::ItemDesk>(std::move(held));
        // Works on the item desk by reference, so that desk has to outlive it; the order of the
        // members below sees to this at destruction.
        medicineDesk = std::make_unique<realm::MedicineDesk>(*desk);
        // Desks and decoders are all in place before the server starts and the client connects, so
        // no request or answer can come too early for its handler.
        desk->AttachTo(server);
        medicineDesk->AttachTo(server);
        Message::ItemMessage::RegisterDecoders(CommandManager::Instance());
        Message::MedicamentMessage::RegisterDecoders(CommandManager::Instance());
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
        // The callback arrives while frames run, so the method returns only after the link is up
        // or the wait has failed.
        ASSERT_TRUE(FramesUntil([&] { return connected; }));
    }
    // The realm's counterpart of Hold: it builds a record for Connect and leaves the client's bag
    // alone.
    static realm::ItemDesk::Item Held(std::int32_t index, std::int32_t itemId, std::int32_t num) {
        realm::ItemDesk::Item item;
        item.index = index;
        item.itemId = itemId;
        item.num = num;
        return item;
    }
    std::size_t Received(std::int32_t commandId) const { return server.ReceivedWithId(commandId).size(); }
    // Frames until the realm has received that many requests of the command.
    bool FramesUntilReceived(std::int32_t commandId, std::size_t count) {
        return FramesUntil([&] { return Received(commandId) >= count; });
    }

    MedicamentProxy* medicine = nullptr;
    ItemProxy* items = nullptr;
    realm::GameServer server;
    std::unique_ptr<realm::ItemDesk> desk;
    std::unique_ptr<realm::MedicineDesk> medicineDesk;
};

}  // namespace medicine_test
