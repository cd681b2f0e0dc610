// The characters the client makes without a server record: drops, preset scene NPCs, follower
// NPCs and the test robots, on the test map with the gathering tables.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/bus/MessagerMgr.h"
#include "core/records/NewItemPo.h"
#include "host/scene/Transform.h"
#include "tests/world/gather/GatherFixture.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/gather/RobotController.h"
#include "world/gather/TreasureVo.h"

namespace {

using namespace gather;

// Needs Enter before Drop, because the controller that holds the characters is made there.
class ClientMadeCharactersTest : public GatherFixture {
protected:
    // The drops of a monster dying at the point, by piece id.
    std::map<std::int32_t, const CharacterVo*> Drop(const std::string& text,
                                                    glm::vec3 at = {5.4f, 0, -5.6f}) {
        // Each dying monster gets its own id, 8500, 8501 and so on, so several drops in one test
        // do not collide.
        NPC& dying = AddObject(8500 + dead++, RoleType::MONSTER, 0, at);
        SceneController::dropTreasure(dying, text);
        std::map<std::int32_t, const CharacterVo*> pieces;
        // Collects all treasure on the map, including pieces of an earlier drop that were not
        // deleted. The pointers belong to the characters' records and hold only while those
        // records live.
        for (const auto& [id, character] : controller->characterMap()) {
            if (character && character->characterVo && character->characterVo->type == RoleType::TREASURE)
                pieces.emplace(id, character->characterVo.get());
        }
        return pieces;
    }

    std::int32_t dead = 0;
};

// The item rows of the pure reading, without a table.
const NewItemPo* Row(std::int32_t itemId) {
    // Built once and kept, so the returned row pointers stay valid for the whole run.
    static std::map<std::int32_t, NewItemPo> rows = [] {
        std::map<std::int32_t, NewItemPo> made;
        for (std::int32_t id : {100002, 200001, 200003}) {
            made[id].quality = id == 200001 ? 3 : 1;
        }
        return made;
    }();
    const auto found = rows.find(itemId);
    // Null stands for an item without a row, which the reader must skip.
    return found == rows.end() ? nullptr : &found->second;
}

// Keeps the item ids in piece order, so one comparison checks count, order and kind.
std::vector<std::int32_t> Items(const std::vector<TreasureVo>& pieces) {
    std::vector<std::int32_t> items;
    for (const TreasureVo& piece : pieces) items.push_back(piece.itemId);
    return items;
}

TEST(TreasureVoTest, CopperSplitsInFiveAndOtherItemsMakeTheirCountUpToTen) {
    const std::vector<TreasureVo> copper = TreasureVo::FromDropText("100002|1000", &Row);
    ASSERT_EQ(copper.size(), 5u);
    for (std::size_t i = 0; i < copper.size(); ++i) {
        EXPECT_EQ(copper[i].id, 91000 + static_cast<std::int32_t>(i));
        // The amount is shared out over the five pieces: 1000 / 5 = 200.
        EXPECT_EQ(copper[i].showNum, 200);
        EXPECT_EQ(copper[i].num, 5);
        EXPECT_EQ(copper[i].quality, 1);
    }
    const std::vector<TreasureVo> herbs = TreasureVo::FromDropText("200001|25,100002|7", &Row);
    ASSERT_EQ(herbs.size(), 15u) << "25 makes 10, copper 5";
    EXPECT_EQ(herbs[9].itemId, 200001);
    EXPECT_EQ(herbs[9].showNum, 0);
    EXPECT_EQ(herbs[9].quality, 3);
    EXPECT_EQ(herbs[10].id, 91010) << "numbered over all entries";
    // Seven copper over five pieces is 7 / 5 = 1 in whole numbers; the remainder of 2 is not shown
    // on this piece.
    EXPECT_EQ(herbs[10].showNum, 1);
}

TEST(TreasureVoTest, OnlyTheFirstFifteenEntriesCount) {
    std::string text;
    // Entries 0 to 14 name 200001 and 15 to 19 name 200003, one piece each, so a 200003 in the
    // result would mean that a later entry was read.
    for (int i = 0; i < 20; ++i) text += (i ? "," : "") + std::string(i < 15 ? "200001|1" : "200003|1");
    const std::vector<TreasureVo> pieces = TreasureVo::FromDropText(text, &Row);
    EXPECT_EQ(Items(pieces), std::vector<std::int32_t>(15, 200001));
}

TEST(TreasureVoTest, EntriesThatAreNotTwoNumbersOrNameAMissingItemAreSkipped) {
    struct Case {
        const char* text;
        std::vector<std::int32_t> items;
    };
    // A bad entry drops out alone and the entries after it still count. A negative count makes no
    // piece, and 99999999999 does not fit in 32 bits, whose signed maximum is 2147483647.
    const Case cases[] = {
        {"", {}},
        {"200001", {}},
        {"200001|", {}},
        {"x|1,200003|1", {200003}},
        {"200001|1|2,200003|1", {200003}},
        {"999|1,200003|1", {200003}},  // no such item
        {"200003|1,,200003|1", {200003, 200003}},
        {"200001|-4", {}},
        {"200001|99999999999", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<TreasureVo> pieces = TreasureVo::FromDropText(c.text, &Row);
        EXPECT_EQ(Items(pieces), c.items);
        // Skipped entries use up no id: in "x|1,200003|1" the one piece left is 91000, not 91001.
        for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i].id, 91000 + static_cast<int>(i));
    }
}

TEST_F(ClientMadeCharactersTest, ThousandCopperDropsFivePiecesNamedWithTheirShare) {
    Enter();
    const auto pieces = Drop("100002|1000");
    ASSERT_EQ(pieces.size(), 5u);
    std::int32_t index = 0;
    // The map is ordered by id, so the running index follows the order in which the pieces were
    // numbered.
    for (const auto& [id, vo] : pieces) {
        EXPECT_EQ(id, 91000 + index);
        EXPECT_EQ(vo->name(), "200铜钱");
        EXPECT_EQ(vo->modelAvatar, 300001);
        EXPECT_EQ(vo->otherValue, "6e7b83");
        EXPECT_EQ(vo->treasureIndex, index);
        EXPECT_EQ(vo->treasureCount, 5);
        // The template id of a drop is the piece's own id, not the item's.
        EXPECT_EQ(vo->monsterTemplateId, id);
        ++index;
    }
}

TEST_F(ClientMadeCharactersTest, PiecesLandOnADiamondAroundTheWholeMetrePoint) {
    Enter();
    // One piece: the dying monster's own whole-metre point, hovering 1.5 m over the ground.
    auto pieces = Drop("200001|1");
    ASSERT_EQ(pieces.size(), 1u);
    const CharacterVo& one = *pieces.at(91000);
    EXPECT_EQ(one.pos, glm::vec3(5.4f, 0, -5.6f)) << "made above the monster, the factory grounds it";
    // The fraction is cut off towards zero, not rounded: 5.4 gives 5 and -5.6 gives -5, where
    // rounding would give -6.
    EXPECT_FLOAT_EQ(one.targetPos.x, 5);
    EXPECT_FLOAT_EQ(one.targetPos.z, -5);
    EXPECT_NEAR(one.targetPos.y, 1.5f, 0.01f) << "the test map's ground is at 0";
    // Ids start at 91000 again with the next drop, so the first piece has to go before it.
    for (const auto& [id, vo] : pieces) controller->delCharacter(id);
    // Four pieces spread over a diamond of size 2: four of its five points, in row order.
    pieces = Drop("200001|4");
    ASSERT_EQ(pieces.size(), 4u);
    // The second number of each pair is a z coordinate. The centre is (5, -5), and (6, -5) is the
    // diamond's point left over with four pieces.
    const std::vector<glm::vec2> expected = {{4, -5}, {5, -5}, {5, -6}, {5, -4}};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const CharacterVo& vo = *pieces.at(91000 + static_cast<std::int32_t>(k));
        EXPECT_FLOAT_EQ(vo.targetPos.x, expected[k].x) << k;
        EXPECT_FLOAT_EQ(vo.targetPos.z, expected[k].y) << k;
    }
}

TEST_F(ClientMadeCharactersTest, ItemsWithoutADropModelShowNothing) {
    Enter();
    // Item 200002 has a row, but its dropModel is empty, so even a count of 3 makes no character.
    EXPECT_TRUE(Drop("200002|3").empty());
    EXPECT_TRUE(Drop("").empty());
}

TEST_F(ClientMadeCharactersTest, APresetSceneSpawnsItsGatherObjectsAndAirWallsOnly) {
    Enter();
    // Placements 0 (an NPC) and 2 (no row) are skipped; their indexes stay taken.
    const Character* herb = controller->getCharacter(90001);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(herb->characterVo->type, RoleType::COLLECTION);
    EXPECT_EQ(herb->characterVo->monsterTemplateId, kHerb);
    EXPECT_EQ(herb->characterVo->interval, 3000);
    EXPECT_EQ(herb->characterVo->direct(), 90.0f);
    EXPECT_EQ(herb->characterVo->pos, glm::vec3(4, 0, -4)) << "dropped onto the ground, and so the record";
    const Character* wall = controller->getCharacter(90003);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->characterVo->type, RoleType::AIRWALL_FAKE);
    EXPECT_EQ(controller->getCharacter(90000), nullptr);
    EXPECT_EQ(controller->getCharacter(90002), nullptr);
    // Once per scene.
    controller->delCharacter(90001);
    // With the herb deleted, a second spawning pass would bring 90001 back; the call must leave
    // the scene as it is.
    controller->addSceneItemList();
    EXPECT_EQ(controller->getCharacter(90001), nullptr);
}

TEST_F(ClientMadeCharactersTest, ASceneWithoutPresetsLoadsItsTableButSpawnsNone) {
    Enter(1002);
    EXPECT_TRUE(controller->sceneDeployLoaded);
    ASSERT_TRUE(controller->sceneDeployEntitiesPo);
    EXPECT_TRUE(controller->sceneDeployEntitiesPo->sceneDeployEntityRecordPoList);
    // The table of 1002 does hold a herb at index 0, so 90000 would exist if the scene's preset
    // flag were ignored.
    EXPECT_EQ(controller->getCharacter(90000), nullptr);
}

TEST_F(ClientMadeCharactersTest, FollowersTakeTheirIndexAndReplaceTheEarlierOnes) {
    Hero& hero = Enter();
    // Set before the followers are made, because a follower is expected to have the hero's speed.
    hero.characterVo->moveSpeed = 6;
    // The zero entry is skipped but keeps its index; an NPC of another scene is skipped too.
    RobotController::AddRobotNpc(
        std::vector<std::string>{"0", std::to_string(kNpc), std::to_string(kOtherNpc)});
    // The id is 30000 plus the list index: index 0 is the zero entry, index 1 gives 30001, and
    // index 2 belongs to scene 1002.
    EXPECT_EQ(RobotController::followNpcUidList, std::vector<std::int32_t>{30001});
    const Character* follower = controller->getCharacter(30001);
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->characterVo->type, RoleType::NPC);
    EXPECT_EQ(follower->characterVo->robotId, 1);
    EXPECT_EQ(follower->characterVo->moveSpeed, 6.0f);
    EXPECT_EQ(follower->characterVo->treasureIndex, 1);
    EXPECT_EQ(follower->characterVo->batHpMax, 1000);
    // A new list replaces them; none removes them.
    RobotController::AddRobotNpc(std::vector<std::string>{std::to_string(kNpc)});
    // The same NPC now stands at index 0 and so becomes 30000; the old 30001 must be gone and not
    // just dropped from the list.
    EXPECT_EQ(RobotController::followNpcUidList, std::vector<std::int32_t>{30000});
    EXPECT_EQ(controller->getCharacter(30001), nullptr);
    RobotController::AddRobotNpc(std::nullopt);
    EXPECT_TRUE(RobotController::followNpcUidList.empty());
    EXPECT_EQ(controller->getCharacter(30000), nullptr);
}

TEST_F(ClientMadeCharactersTest, TheFollowerLoopStopsAtAnIdInUse) {
    Enter();
    // Takes the id that the second list entry would get, so only the first entry can become a
    // follower.
    AddObject(30001, RoleType::NPC, kNpc, {});
    RobotController::AddRobotNpc(std::vector<std::string>{std::to_string(kNpc), std::to_string(kNpc)});
    EXPECT_EQ(RobotController::followNpcUidList, std::vector<std::int32_t>{30000});
}

TEST_F(ClientMadeCharactersTest, TheFollowerMessageCarriesTheList) {
    Enter();
    // The list travels as one string parted by "|". The leading 0 holds index 0, which makes the
    // NPC 30001; an empty string removes the followers, as an absent list does.
    MessagerMgr::getInstance().sendMessage(
        std::any(), "NPC_FOLLOW_PLAYER",
        std::vector<std::any>{std::any(std::string("0|") + std::to_string(kNpc))});
    EXPECT_NE(controller->getCharacter(30001), nullptr);
    MessagerMgr::getInstance().sendMessage(std::any(), "NPC_FOLLOW_PLAYER",
                                           std::vector<std::any>{std::any(std::string())});
    EXPECT_EQ(controller->getCharacter(30001), nullptr);
}

#if CLIENT_DEV_TOOLS

TEST_F(ClientMadeCharactersTest, TheTestToolSpawnsRobotsAroundTheHeroWithGrowingIds) {
    Hero& hero = Enter();
    RobotController::AddRobot(hero, 2, RoleType::PLAYER, RobotController::RobotDefaultRange);
    // The counter holds the last id given out, so two robots bring it from 20000 to 20002 and the
    // next batch begins at 20003.
    EXPECT_EQ(RobotController::addRobotID, 20002);
    RobotController::AddRobot(hero, 29, RoleType::PLAYER, 10);
    EXPECT_EQ(RobotController::addRobotID, 20031);
    const glm::vec3 at = hero.Trans().Position();
    // Checks the second batch only, as the first was spread over the default range and not over
    // 10.
    for (std::int32_t id = 20003; id <= 20031; ++id) {
        const Character* robot = controller->getCharacter(id);
        ASSERT_NE(robot, nullptr) << id;
        const CharacterVo& vo = *robot->characterVo;
        // The range limits each axis by itself, so the robots fill a square and not a circle
        // around the hero.
        EXPECT_LE(std::abs(vo.pos.x - at.x), 10.0f);
        EXPECT_LE(std::abs(vo.pos.z - at.z), 10.0f);
        EXPECT_EQ(vo.pos, robot->Trans().Position()) << "the record takes the ground it was put on";
        EXPECT_EQ(vo.robotId, 1);
        // Names count from 0 within each call while ids keep growing: 20003 ends in 0 and 20031 in
        // 28.
        EXPECT_EQ(vo.storedName(), "我是机器人" + std::to_string(id - 20003));
        // The model may be any of the three, so the test does not tie an id to one.
        EXPECT_TRUE(vo.modelAvatar == 140002 || vo.modelAvatar == 140004 || vo.modelAvatar == 140006);
    }
}

#endif

}  // namespace
