// The guild plant field: the flower messages merged into the model and shown on the points, the
// tap rules with the requests as the realm receives them, a tap found by a ray through the
// pointer, and the seed table's faults.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/wire/WireErrors.h"
#include "features/guild/GuildPlantObject.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "host/input/Input.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

constexpr int kBuilding = 30;

class GuildPlantFieldTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables(
            {{"Guildplant",
              Records(
                  R"(<R id="1" name="牡丹" itemId="3601" weight="1" growTime="600" rewardCount="1" stealLimit="1" stealCount="" reward="" monsterId1="0" monsterId2="0"/>)"
                  R"(<R id="2" name="芍药" itemId="3602" weight="1" growTime="60" rewardCount="1" stealLimit="1" stealCount="" reward="" monsterId1="0" monsterId2="0"/>)")}});
        Message::GangMessage::RegisterPlantDecoders(table);
        if (host::Layers::NameToLayer("Building") < 0) host::Layers::Define(kBuilding, "Building");
        host::GameObject& planelist = host::GameObject::Create("planelist");
        for (int n = 1; n <= GuildPlantScene::kPointCount; ++n) {
            host::GameObject& point = host::GameObject::Create("plant_" + std::to_string(n), &planelist);
            point.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(n) * 3, 0, 10));
            point.SetLayer(host::Layers::NameToLayer("Building"));
        }
        field = &planelist.AddComponent<GuildPlantScene>();
        field->InitPlantPoints();
    }
    void TearDown() override {
        host::Input::ResetForTests();
        GuildTest::TearDown();
    }
    struct Flower {
        std::int64_t role;
        std::uint32_t index, seed, start, water;
        std::string steal, watered;
    };
    static Bytes Flowers(const std::vector<Flower>& flowers) {
        Bytes out = Id(15101);
        Int16(out, static_cast<std::int32_t>(flowers.size()));
        for (const Flower& f : flowers) {
            Int64(out, f.role);
            Varint(out, f.index);
            Varint(out, f.seed);
            Varint(out, f.start);
            Varint(out, f.water);
            Text(out, f.steal);
            Text(out, f.watered);
        }
        return out;
    }
    static Bytes Removed(std::uint32_t index) {
        Bytes out = Id(15102);
        Varint(out, index);
        return out;
    }
    GuildPlantObject& Point(std::size_t index) { return *field->Points()[index]; }
    static std::vector<std::string> TipTexts() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    GuildPlantScene* field = nullptr;
};

TEST_F(GuildPlantFieldTest, FlowersAreMergedIntoTheModelAndShownOnTheirPoints) {
    EXPECT_EQ(field->GetEmptyPos(), glm::vec3(3, 0, 10));
    Feed(Flowers({{kSelf, 0, 1, 1000, 1, "", ""}, {7001, 2, 2, 0, 0, "", ""}}));
    ASSERT_EQ(gang().m_DictFlower.size(), 2u);
    const GangProxy::Flower held = gang().m_DictFlower.at(0);
    EXPECT_EQ(Point(0).m_PlantSvo, held);
    EXPECT_EQ(field->GetEmptyPos(), glm::vec3(6, 0, 10)) << "point 2 is the first empty one";

    // An index already held is updated in place: the point keeps the same record.
    Feed(Flowers({{kSelf, 0, 1, 0, 0, "", ""}}));
    EXPECT_EQ(gang().m_DictFlower.at(0), held);
    EXPECT_EQ(held->StartDttm, 0);
    EXPECT_EQ(Point(0).m_PlantSvo, held);

    // Removing an index not held changes nothing; a held one empties its point.
    Feed(Removed(9));
    EXPECT_EQ(gang().m_DictFlower.size(), 2u);
    Feed(Removed(0));
    EXPECT_EQ(gang().m_DictFlower.count(0), 0u);
    EXPECT_EQ(Point(0).m_PlantSvo, nullptr);
    EXPECT_EQ(field->GetEmptyPos(), glm::vec3(3, 0, 10));
}

TEST_F(GuildPlantFieldTest, AnUnknownSeedDropsTheWholeMessage) {
    try {
        FeedMessage(table, Flowers({{kSelf, 0, 1, 5, 0, "", ""}, {kSelf, 1, 77, 5, 0, "", ""}}));
        ADD_FAILURE() << "no error";
    } catch (const WireFormatError& error) {
        EXPECT_STREQ(error.what(), "guildplant xml error    77");
    }
    EXPECT_TRUE(gang().m_DictFlower.empty());
}

TEST_F(GuildPlantFieldTest, TheTapRules) {
    RealmReports realm;
    realm.Connect(engine_);
    GameApp::serverSecond = 2000.0;
    struct Case {
        const char* what;
        Flower flower;
        std::vector<std::uint8_t> frame;  // empty: nothing sent
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases = {
        {"own ripe, even when listed as a thief",
         {kSelf, 0, 1, 0, 0, "2|5", ""},
         {0, 0, 0, 6, 0x02, 0x3B, 0, 0, 0, 0},
         {}},
        {"other ripe", {7001, 1, 1, 0, 0, "123|9", ""}, {0, 0, 0, 6, 0x03, 0x3B, 1, 0, 0, 0}, {}},
        {"other ripe, stolen once", {7001, 2, 1, 0, 0, "9|1,2|4", ""}, {}, {"同一植物只可偷取一次"}},
        {"needs water", {7001, 3, 1, 1500, 1, "", "7|8"}, {0, 0, 0, 6, 0x04, 0x3B, 3, 0, 0, 0}, {}},
        {"watered once", {7001, 4, 1, 1500, 2, "", "7,2"}, {}, {"同一植物只可浇水一次"}},
        {"growing, no water needed",
         {7001, 5, 1, 1500, 0, "", ""},
         {},
         {"距离成熟还有1Gang_Minute40Gang_Second"}},
        {"past its grow time", {7001, 6, 2, 1000, 0, "", ""}, {}, {"距离成熟还有0Gang_Minute0Gang_Second"}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Feed(Flowers({c.flower}));
        field->Tap(Point(c.flower.index));
        const auto sent = realm.UntilMarker([](std::int32_t id) { return id >= 15106 && id <= 15108; });
        if (c.frame.empty()) {
            EXPECT_TRUE(sent.empty()) << c.what;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(realm::Frame(sent[0]), c.frame) << c.what;
        }
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
    }
    realm.Disconnect();
}

TEST_F(GuildPlantFieldTest, APointerReleasedOverAPointTapsIt) {
    RealmReports realm;
    realm.Connect(engine_);
    Feed(Flowers({{kSelf, 4, 1, 0, 0, "", ""}}));
    host::GameObject& camera = host::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<host::Camera>();
    // The camera looks along +z at the height of the points; point 5 lies straight ahead.
    camera.GetTransform().SetPosition(glm::vec3(15, 0, 0));
    ASSERT_NE(Point(4).m_Collider.Get(), nullptr);
    // A click goes down in one frame step and comes up in the next.
    host::Input::ClickMouse(0, glm::vec2(0, 0));
    engine_.Step();
    engine_.Step();
    EXPECT_TRUE(realm.UntilMarker([](std::int32_t id) { return id == 15106; }).empty())
        << "a release off the point hits nothing";
    const glm::vec2 centre(static_cast<float>(host::Screen::width()) / 2,
                           static_cast<float>(host::Screen::height()) / 2);
    host::Input::ClickMouse(0, centre);
    engine_.Step();
    engine_.Step();
    const auto sent = realm.UntilMarker([](std::int32_t id) { return id == 15106; });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(realm::Frame(sent[0]), (Bytes{0, 0, 0, 6, 0x02, 0x3B, 4, 0, 0, 0}));
    realm.Disconnect();
}

}  // namespace
