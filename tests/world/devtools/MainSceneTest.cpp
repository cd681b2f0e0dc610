// Cell streaming of a scene's scenery around a followed object, from tables in the built-in
// resources.

#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/devtools/MainScene.h"

namespace {

// The tables' little-endian writers.
struct Table {
    // A string used as a byte buffer; it may hold zero bytes anywhere.
    std::string bytes;
    // Lowest byte first: 100 becomes the bytes 64 00 00 00 in hex. Returning the table lets calls
    // be chained in the order of the fields.
    Table& Int(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
        return *this;
    }
    // Writes the float's bit pattern, not its rounded value: 0.5 is 3F000000 in hex, so the bytes
    // are 00 00 00 3F.
    Table& Float(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return Int(static_cast<std::int32_t>(bits));
    }
    // A 16-bit byte count, low byte first, then the text without a terminator: "a/b" takes 5
    // bytes, starting 03 00. The text must stay below 65536 bytes for the count to hold.
    Table& Text(const std::string& text) {
        const auto count = static_cast<std::uint16_t>(text.size());
        bytes.push_back(static_cast<char>(count & 0xFF));
        bytes.push_back(static_cast<char>(count >> 8));
        bytes += text;
        return *this;
    }
};

// The path is the key of the resource and of the tables; its last part, from NameOf, is the name
// the rock is found by under the streamer.
std::string PathOf(int x, int y) { return "Scenery/rock_" + std::to_string(x) + "_" + std::to_string(y); }
std::string NameOf(int x, int y) { return "rock_" + std::to_string(x) + "_" + std::to_string(y); }

class MainSceneTest : public SceneTest {
protected:
    // A 10 × 10 grid of cells, one rock in each, at the middle of its cell.
    MainSceneTest() {
        // The rocks' JSON names a MeshRenderer, which can only be built once the component types
        // are registered.
        host::ModelTemplate::RegisterTemplateComponents();
        host::Resources::ResetForTests();
        Table config;
        Table cells;
        // Both tables open with their number of entries, which has to match the 10 × 10 loop
        // below.
        config.Int(100);
        cells.Int(100);
        for (int x = 0; x < 10; ++x) {
            for (int y = 0; y < 10; ++y) {
                // The fields carry no tags, so their order is the format: path, position,
                // rotation, scale, lightmap index, then lightmap scale and offset.
                config.Text(PathOf(x, y));
                config.Float(x * 30.0f + 15).Float(0).Float(y * 30.0f + 15);
                config.Float(0).Float(90).Float(0);
                config.Float(2).Float(2).Float(2);
                config.Int(3);
                config.Float(0.5f).Float(0.5f).Float(0.25f).Float(0);
                // A cell entry is its key, the number of paths and the paths themselves, here one.
                cells.Int(MainScene::CellKey(x, y)).Int(1).Text(PathOf(x, y));
                host::Resources::Instance().Add(
                    PathOf(x, y), R"({"name": "rock", "components": [{"type": "MeshRenderer"}]})");
            }
        }
        host::Resources::Instance().Add("Untitled/Config", config.bytes);
        host::Resources::Instance().Add("Untitled/Cells", cells.bytes);
        host::GameObject& holder = host::GameObject::Create("MainScene");
        streamer = &holder.AddComponent<MainScene>();
        follow = &host::GameObject::Create("walker");
        streamer->target = host::Handle<host::GameObject>(*follow);
    }
    // Resources and component types are global, so they are cleared for the next test.
    ~MainSceneTest() override {
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
    }

    // Cells are 30 wide, so (5, 5) means x and z of 165, the middle. The frame lets the streamer
    // notice the move.
    void StandIn(int x, int y) {
        follow->GetTransform().SetPosition({x * 30.0f + 15, 0, y * 30.0f + 15});
        Frame();
    }
    // 1: shown, 0: hidden, -1: never made.
    int Shown(int x, int y) const {
        host::GameObject* rock = streamer->GetGameObject().FindChild(NameOf(x, y));
        return rock ? rock->ActiveSelf() : -1;
    }

    MainScene* streamer = nullptr;
    host::GameObject* follow = nullptr;
};

TEST_F(MainSceneTest, TheCellsWithinTwoAreShownAndFollowTheTarget) {
    StandIn(5, 5);
    ASSERT_EQ(streamer->templates.size(), 100u);
    ASSERT_EQ(streamer->tiles.size(), 100u);
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            // 5 ± 2 gives columns and rows 3 to 7, 25 rocks. The others must be unmade, not just
            // hidden.
            const bool near = x >= 3 && x <= 7 && y >= 3 && y <= 7;
            EXPECT_EQ(Shown(x, y), near ? 1 : -1) << x << "," << y;
        }
    }
    const host::GameObject* rock = streamer->GetGameObject().FindChild(NameOf(5, 5));
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->GetTransform().Position(), glm::vec3(165, 0, 165));
    EXPECT_EQ(rock->GetTransform().LocalScale(), glm::vec3(2));
    const auto* renderer = rock->GetComponent<host::Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->lightmapIndex, 3);
    EXPECT_EQ(renderer->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));

    // One column on, the window is 4 to 8: five rocks are made and five hidden.
    StandIn(6, 5);
    for (int y = 3; y <= 7; ++y) {
        EXPECT_EQ(Shown(8, y), 1) << "column 8 loaded, row " << y;
        EXPECT_EQ(Shown(3, y), 0) << "column 3 hidden, row " << y;
        for (int x = 4; x <= 7; ++x) EXPECT_EQ(Shown(x, y), 1) << x << "," << y;
    }
    // Back again: the hidden column shows without being made twice.
    StandIn(5, 5);
    EXPECT_EQ(Shown(3, 5), 1);
    EXPECT_EQ(Shown(8, 5), 0);
    // 25 from the first place plus 5 of column 8; hidden rocks stay as children and the way back
    // makes none.
    EXPECT_EQ(streamer->GetGameObject().ChildCount(), 30u);
}

TEST_F(MainSceneTest, ANegativeFractionCountsAsColumnZeroAndUnlistedCellsStreamNothing) {
    // -10 / 30 is -0.33, which is cut towards zero to column 0; rounding down would give -1.
    follow->GetTransform().SetPosition({-10, 0, 15});
    Frame();
    EXPECT_EQ(streamer->curCellId, MainScene::CellKey(0, 0));
    EXPECT_EQ(Shown(2, 2), 1);
    // Outside every listed cell, and below column 0: nothing changes, the last place stays.
    follow->GetTransform().SetPosition({400, 0, 15});
    // 400 / 30 gives column 13, past the ten listed.
    Frame();
    follow->GetTransform().SetPosition({-40, 0, 15});
    // -40 / 30 is -1.33, cut to column -1, which no table entry has.
    Frame();
    EXPECT_EQ(streamer->curCellId, MainScene::CellKey(0, 0));
    // The position is kept from the last listed cell too, not only the cell's key.
    EXPECT_FLOAT_EQ(streamer->curX, -10);
    EXPECT_EQ(Shown(2, 2), 1);
}

TEST_F(MainSceneTest, TablesCutShortKeepWhatWasReadBefore) {
    MainScene& other = host::GameObject::Create("other").AddComponent<MainScene>();
    Table cells;
    // Announces three cells but holds one whole one. The second repeats the key and ends before
    // its path, so it must neither count nor overwrite the first.
    cells.Int(3)
        .Int(MainScene::CellKey(1, 2))
        .Int(2)
        .Text("a/b")
        .Text("c/d")
        .Int(MainScene::CellKey(1, 2))
        .Int(1);
    EXPECT_FALSE(other.ReadCells(cells.bytes));
    ASSERT_EQ(other.tiles.size(), 1u);
    EXPECT_EQ(other.tiles.at(MainScene::CellKey(1, 2)), (std::vector<std::string>{"a/b", "c/d"}));
    // 65535 is 1 × 65536 - 1: a negative row borrows from the column's part.
    EXPECT_EQ(MainScene::CellKey(1, -1), 65535) << "the row is a signed 16-bit value";
    Table cut;
    // The text claims 5 bytes and has 2. The characters are listed singly because a plain literal
    // would end at the zero byte.
    cut.Int(1).bytes += std::string{'\x05', '\x00', 'a', 'b'};
    EXPECT_FALSE(other.ReadTemplates(cut.bytes));
    EXPECT_TRUE(other.templates.empty());
}

}  // namespace

#endif
