// Using a compose material (sub type 12) or a companion piece (47) hands the item to the compose
// model before the window is asked to open, so the window opens for that item.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "features/items/ItemsFixture.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "features/items/model/ItemCommand.h"

namespace items_test {
namespace {

class ComposeUseTest : public ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        WriteTables(
            {{"NewItem", Records(R"(<R id="101" name="玄铁矿" type="1" subType="12" packTab="3"/>)"
                                 R"(<R id="700047" name="碎片" type="1" subType="47" packTab="3"/>)")},
             {"Compose",
              Records(
                  R"(<R id="1" type="1" typeName="矿石合成" makeItem="102" costItem="101|3" costMoney=""/>)")}});
        capture->RegisterProxy(std::make_unique<BagItemFuctionViewProxy>());
        capture->RegisterCommand<ItemCommand>(N::SEND_USER_ITEM);
        compose = capture->RetrieveProxy<BagItemFuctionViewProxy>();
    }
    BagItemFuctionViewProxy* compose = nullptr;
};

TEST_F(ComposeUseTest, UsingACompoundMaterialSetsItAsTheMaterialBeforeTheWindowOpens) {
    capture->SendNotification(N::SEND_USER_ITEM, UserItemVo{101, 1, 4});
    EXPECT_EQ(compose->materialId, 101);
    EXPECT_EQ(compose->getRefrenceMap().size(), 1u);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::OPEN_ITEM_COMPOSE_VIEW}));
    capture->SendNotification(N::SEND_USER_ITEM, UserItemVo{700047, 1, 5});
    EXPECT_EQ(compose->materialId, 700047);
    EXPECT_TRUE(compose->getRefrenceMap().empty());
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::OPEN_ITEM_COMPOSE_VIEW}));
}

}  // namespace
}  // namespace items_test
