// The compose window's model: which recipe types a material brings into the list, in what order,
// with which recipes, compared as whole ids (a cost of 21015 does not involve material 101).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/items/bag/BagItemFuctionViewProxy.h"
#include "role/RoleTestSupport.h"

namespace {

class ComposeMapsTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        WriteTables({{"Compose", Records(kRecipes)}});
    }
    static constexpr const char* kRecipes =
        R"(<R id="1" type="1" typeName="矿石合成" makeItem="102" costItem="101|3" costMoney="100002|500"/>)"
        R"(<R id="2" type="1" typeName="矿石合成" makeItem="103" costItem="101|5,21015|1" costMoney=""/>)"
        R"(<R id="3" type="2" typeName="灵石合成" makeItem="21016" costItem="21015|2" costMoney="100002|100"/>)"
        R"(<R id="4" type="3" typeName="药品合成" makeItem="200011" costItem="bad, 105148 | 2" costMoney=""/>)"
        R"(<R id="4" type="3" typeName="重复" makeItem="1" costItem="101|1" costMoney=""/>)";

    // Each listed type with its recipe ids, in order.
    static std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> Listed(
        const BagItemFuctionViewProxy& proxy) {
        std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> out;
        for (const auto& [type, recipes] : proxy.getRefrenceMap()) {
            std::vector<std::int32_t> ids;
            for (const auto& [id, recipe] : recipes) ids.push_back(id);
            out.emplace_back(type, ids);
        }
        return out;
    }
    using L = std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>>;
    BagItemFuctionViewProxy proxy;
};

TEST_F(ComposeMapsTest, AMaterialListsTheTypesOfItsRecipesComparedAsWholeIds) {
    struct Case {
        std::int32_t material;
        L listed;
    };
    const Case cases[] = {
        // 101 is a cost of type 1 (and of the repeated id 4, whose later row is dropped): 21015's
        // recipe of type 2 does not come in.
        {101, {{1, {1, 2}}, {3, {4}}}},
        // 21015: type 1 through recipe 2 first, then type 2; every recipe of a type is listed.
        {21015, {{1, {1, 2}}, {2, {3}}}},
        // An item only made by a recipe.
        {103, {{1, {1, 2}}}},
        // Spaces around a cost's id and count are no part of them.
        {105148, {{3, {4}}}},
        // Used and made by none.
        {200099, {}},
        {1015, {}},
    };
    for (const Case& c : cases) {
        proxy.setMaterialId(c.material);
        EXPECT_EQ(Listed(proxy), c.listed) << c.material;
        EXPECT_EQ(proxy.composeDic.size(), 4u);
    }
    proxy.setMaterialId(101);
    EXPECT_EQ(proxy.getNameByType(1), "矿石合成");
    // The name of the type's first row that involves the material.
    EXPECT_EQ(proxy.getNameByType(3), "重复");
    EXPECT_EQ(proxy.getNameByType(2), "");
    ASSERT_NE(proxy.getComposePoById(4), nullptr);
    EXPECT_EQ(proxy.getComposePoById(4)->makeItem, 200011);
}

TEST_F(ComposeMapsTest, CostsReadEachIdAndCountPairAndSkipTheRest) {
    proxy.setMaterialId(101);
    const std::vector<ComposeCost> two = BagItemFuctionViewProxy::Costs(*proxy.getComposePoById(2));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].itemId, 21015);
    EXPECT_EQ(two[1].count, 1);
    const std::vector<ComposeCost> four = BagItemFuctionViewProxy::Costs(*proxy.getComposePoById(4));
    ASSERT_EQ(four.size(), 1u);  // "bad" is no pair
    EXPECT_EQ(four[0].itemId, 105148);
    EXPECT_EQ(four[0].count, 2);
    EXPECT_FALSE(BagItemFuctionViewProxy::CostsItem(*proxy.getComposePoById(3), "101"));
    EXPECT_TRUE(BagItemFuctionViewProxy::CostsItem(*proxy.getComposePoById(3), "21015"));
}

TEST_F(ComposeMapsTest, AResetForgetsTheMaterialAndTheTableAndTheNextBuildFetchesItAgain) {
    proxy.setMaterialId(101);
    const L before = Listed(proxy);
    proxy.Reset();
    EXPECT_EQ(proxy.materialId, 0);
    EXPECT_TRUE(proxy.list.empty());
    EXPECT_TRUE(proxy.getRefrenceMap().empty());
    EXPECT_EQ(proxy.getComposePoById(1), nullptr);
    proxy.setMaterialId(101);
    EXPECT_EQ(Listed(proxy), before);
}

}  // namespace
