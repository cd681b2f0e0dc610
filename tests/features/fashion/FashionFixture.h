/*
 * Sets up the fashion model without any screen, so that tests can work on decoded messages and
 * proxy state. SetUp writes the tables, starts a notification capture, registers the proxies
 * through it and adds the fashion decoders to a command table. A test arranges balances and items
 * with Copper and Bag, passes message bytes to Feed, and then checks the proxy through dress() and
 * the raised notifications through Heard. Proxies are reached by their Current() accessors, so
 * they have to be registered before these helpers are used.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "core/records/ItemVO.h"
#include "features/fashion/model/DressViewMessage.h"
#include "features/fashion/model/DressViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

// A facade with the local role (id 2), its balances, its bag and the fashion model, over a dress
// table of two robes of one group sharing a model, a retired robe, a horse and a wing, and three
// treasure-point levels whose first costs three essences and 500 copper.
class FashionTest : public RoleTestBase {
protected:
    using N = NotificationConstant;
    static constexpr std::int64_t kSelf = 2;
    static constexpr std::int32_t kEssence = 105601;

    void SetUp() override {
        RoleTestBase::SetUp();
        // Looks 3001 and 3002 share group and resource and differ by id, so a mix-up between a
        // look and its model shows. The three items rank differently by quality and by level:
        // 300102 has the highest level and the lowest quality.
        WriteTables({
            {"Dress",
             Records(R"(<R id="3001" name="青衫" type="1" groupid="30" resourceId="1101" isOpen="0"/>)"
                     R"(<R id="3002" name="墨衫" type="1" groupid="30" resourceId="1101" isOpen="0"/>)"
                     R"(<R id="3003" name="旧衫" type="1" groupid="39" resourceId="1103" isOpen="1"/>)"
                     R"(<R id="3101" name="白马" type="2" groupid="31" resourceId="600001" isOpen="0"/>)"
                     R"(<R id="3201" name="流云翼" type="3" groupid="33" resourceId="700001" isOpen="0"/>)")},
            {"TreasurePoint", Records(R"(<R id="1" nextLevelNeed="100" cost="105601|3,100002|500"/>)"
                                      R"(<R id="2" nextLevelNeed="200" cost="100002|800"/>)"
                                      R"(<R id="3" nextLevelNeed="0" cost=""/>)")},
            {"NewItem", Records(R"(<R id="300101" name="青锋剑" quality="3" lv="30"/>)"
                                R"(<R id="300102" name="铁剑" quality="2" lv="40"/>)"
                                R"(<R id="300103" name="银剑" quality="4" lv="20"/>)")},
        });
        // Names outside this list do not turn up in Heard, so a test on another notification has
        // to add it here.
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::DRESS_VIEW_UPDATE, N::TREASURE_POINT_VIEW_UPDATE, N::DRESS_ON_ONE,
                                     N::DRESS_OFF_CURRENT, N::DRESS_UNLOCK_ONE, N::TREASURE_POINT_LEVEL_UP});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        // Has to follow the registration above, which is what gives Current() a proxy to return.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = kSelf;
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<ItemProxy>());
        capture->RegisterProxy(std::make_unique<DressViewProxy>());
        Message::DressViewMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        // The capture is released while the base fixture is still standing, in the reverse order
        // of SetUp.
        capture.reset();
        RoleTestBase::TearDown();
    }

    // A message that is not accepted fails the test, but the assertion leaves just this helper and
    // the test body runs on.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Reading empties the record, so a second call returns just what was raised since the first.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    static void Copper(std::int32_t amount) {
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::COPPER, amount, amount);
    }
    // Adds a new entry on each call, so two calls with one id make two stacks, not one larger one.
    static void Bag(std::int32_t itemId, std::int32_t count) {
        auto item = std::make_shared<ItemVO>();
        item->itemId = itemId;
        item->num = count;
        ItemProxy::Current()->parcel_itemList.push_back(std::move(item));
    }
    static DressViewProxy& dress() { return *DressViewProxy::Current(); }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
};
