// A gained item through the client as the executable builds it against the realm on 127.0.0.1:
// the realm announces the gain of a cell the bag holds (7005), the client tips it and the item's
// icon flies from beside the screen's centre to the HUD's bag button. The test stands in for the
// item cells through their seam entry, to watch the cell it is handed.

#include "ClientWorldRoad.h"

#include <string>
#include <vector>

#include "core/records/ItemVO.h"
#include "core/records/MainUIAddtionType.h"
#include "core/seam/SeamOverride.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "ui/tips/PopTips.h"
#include "world/WorldSeams.h"

namespace world_road {
namespace {

constexpr std::int32_t kPill = 105148;  // 双倍经验丹 in the realm's item table

class ItemGainRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        arrival = true;
        ClientWorldRoad::SetUp();
        EnterTheWorld();
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
        // The bag's cell 3 as the item list left it.
        ItemVO pill;
        pill.index = 3;
        pill.itemId = kPill;
        pill.num = 2;
        GameFacade::Instance().RetrieveProxy<ItemProxy>()->UpateItem({std::make_shared<ItemVO>(pill)});
        seams.Set(WorldSeams::Instance().createItemCell, [this](std::int32_t itemId) -> host::GameObject* {
            host::GameObject& cell = host::GameObject::Create("flying " + std::to_string(itemId));
            cells.emplace_back(&cell);
            made.push_back(itemId);
            return &cell;
        });
    }
    void TearDown() override {
        MainUIAddtionType::isShow = true;
        MainUIAddtionType::btnBackPackPos = glm::vec3(0, 0, 0);
        ClientWorldRoad::TearDown();
    }
    // The gained-item tip, waiting for its turn (item and count) or shown (its text).
    static bool TippedGain(std::int32_t itemId, std::int32_t count, const std::string& name) {
        for (const PoptipData& tip : PopTips::waiting())
            if (tip.itemId == itemId && tip.itemNum == count) return true;
        for (const std::string& tip : Tips())
            if (tip.find("你获得了" + std::to_string(count) + "个") == 0 &&
                tip.find(name) != std::string::npos)
                return true;
        return false;
    }

    SeamOverride seams;
    std::vector<host::Handle<host::GameObject>> cells;
    std::vector<std::int32_t> made;
};

TEST_F(ItemGainRoad, AGainedItemIsTippedAndItsIconFliesToTheBagButton) {
    const glm::vec3 bag = MainUIAddtionType::btnBackPackPos;
    ASSERT_NE(bag, glm::vec3(0, 0, 0)) << "the HUD placed its bag button";
    // 7005: cell 3, one gained.
    ASSERT_TRUE(server.Send({0x5D, 0x1B, 0x03, 0x01}));
    ASSERT_TRUE(FramesUntil([&] { return !made.empty(); }));
    EXPECT_EQ(made, (std::vector<std::int32_t>{kPill}));
    ASSERT_TRUE(cells.front());
    host::GameObject& cell = *cells.front();
    EXPECT_EQ(cell.GetTransform().LocalPosition(), glm::vec3(100, 0, 0));
    // The tip came with it.
    EXPECT_TRUE(TippedGain(kPill, 1, "双倍经验丹"));
    // At 0.8 s after its start it has landed on the bag button; at 1.1 s it is gone.
    for (int i = 0; i < 16 && cells.front(); ++i) Frame(0.05);
    ASSERT_TRUE(cells.front());
    EXPECT_NEAR(cell.GetTransform().Position().x, bag.x, 1.0f);
    EXPECT_NEAR(cell.GetTransform().Position().y, bag.y, 1.0f);
    for (int i = 0; i < 8; ++i) Frame(0.05);
    EXPECT_FALSE(cells.front());

    // A cell the bag does not hold announces nothing.
    ASSERT_TRUE(server.Send({0x5D, 0x1B, 0x09, 0x01}));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(made.size(), 1u);
}

}  // namespace
}  // namespace world_road
