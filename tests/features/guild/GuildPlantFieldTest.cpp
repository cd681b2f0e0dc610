// The guild plant field: the flower messages merged into the model and shown on the points, the
// tap rules with the requests as the realm receives them, a tap found by a ray through the
// pointer, and the seed table's faults; then the field against the realm's guild territory.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/WireErrors.h"
#include "features/guild/GuildPlantObject.h"
#include "features/guild/GuildPlantScene.h"
#include "features/guild/plant/FlowerPlantSVO.h"
#include "host/input/Input.h"
#include "host/log/UserLines.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Screen.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "realm/guild/GuildFieldDesk.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

// The number given to the layer when the name has none yet. Code below asks for the layer by name,
// so an earlier definition with another number also works.
constexpr int kBuilding = 30;

// Builds the field as a scene would hold it: a parent with numbered points, and the scene
// component on the parent. Flower messages go in through Feed, and the tests look at both the
// model and the points.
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
        // Defined only if the name is unknown, since an earlier test may have defined the layer
        // already.
        if (host::Layers::NameToLayer("Building") < 0) host::Layers::Define(kBuilding, "Building");
        host::GameObject& planelist = host::GameObject::Create("planelist");
        // Object names count from 1 while flower indexes count from 0: index 0 is plant_1 at x 3,
        // and index 4 is plant_5 at x 15.
        for (int n = 1; n <= GuildPlantScene::kPointCount; ++n) {
            host::GameObject& point = host::GameObject::Create("plant_" + std::to_string(n), &planelist);
            point.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(n) * 3, 0, 10));
            point.SetLayer(host::Layers::NameToLayer("Building"));
        }
        field = &planelist.AddComponent<GuildPlantScene>();
        // Called after the points exist, so that there is something to collect.
        field->InitPlantPoints();
    }
    void TearDown() override {
        host::Input::ResetForTests();
        GuildTest::TearDown();
    }
    // The fields of one flower record in the order they are written. A start of 0 means ripe. The
    // two texts are comma-separated entries led by a role id, as in "9|1,2|4" for roles 9 and 2.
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
    // Takes the index counted from 0, as in the messages, and does not check its range.
    GuildPlantObject& Point(std::size_t index) { return *field->Points()[index]; }
    static std::vector<std::string> TipTexts() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    // A plain pointer to a component that belongs to the planelist object; the fixture does not
    // own it.
    GuildPlantScene* field = nullptr;
};

TEST_F(GuildPlantFieldTest, FlowersAreMergedIntoTheModelAndShownOnTheirPoints) {
    EXPECT_EQ(field->GetEmptyPos(), glm::vec3(3, 0, 10));
    // Leaves a gap at index 1, so the first empty point is not simply the one after the last
    // flower.
    Feed(Flowers({{kSelf, 0, 1, 1000, 1, "", ""}, {7001, 2, 2, 0, 0, "", ""}}));
    ASSERT_EQ(gang().m_DictFlower.size(), 2u);
    // This copy keeps the record alive, so the comparisons below can tell an updated record from a
    // replaced one.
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

TEST_F(GuildPlantFieldTest, AFlowerPlantedOnAClearedPointShowsItsWaterBarAgain) {
    // Different water counts before and after (2, then 3) show that the later text belongs to the
    // new flower and was not left over.
    Feed(Flowers({{kSelf, 0, 1, 1000, 2, "", ""}}));
    engine_.Step();
    ASSERT_TRUE(Point(0).m_InfoBar);
    EXPECT_TRUE(Point(0).m_InfoBar->GetGameObject().ActiveSelf());
    Feed(Removed(0));
    EXPECT_FALSE(Point(0).m_InfoBar) << "clearing the point takes its bar";
    Feed(Flowers({{kSelf, 0, 2, 1000, 3, "", ""}}));
    engine_.Step();
    ASSERT_TRUE(Point(0).m_InfoBar) << "the next flower brings a new bar";
    EXPECT_TRUE(Point(0).m_InfoBar->GetGameObject().ActiveSelf());
    EXPECT_EQ(Point(0).m_InfoBar->m_TxtState->text, "需要浇水 3");
}

TEST_F(GuildPlantFieldTest, TheWaterBarIsACopyOfItsTemplateWhereThePackageHasOne) {
    Feed(Flowers({{kSelf, 0, 1, 1000, 2, "", ""}}));
    engine_.Step();
    ASSERT_TRUE(Point(0).m_InfoBar);
    // Without a template the bar is built in code and has no Frame child, which is how the test
    // tells the two kinds apart.
    EXPECT_EQ(Point(0).m_InfoBar->GetGameObject().FindChild("Frame"), nullptr) << "no template: one label";
    Feed(Removed(0));
    // The first flower is removed before the template is added, because a point that still had its
    // bar would not need to make another.
    host::Resources::Instance().Add(
        GuildPlantObject::kStateBarPath,
        R"({"name": "GuildPlantStateBar", "children": [{"name": "Frame", "widgets": ["Image"]},)"
        R"( {"name": "TxtState", "widgets": ["Text"]}]})");
    Feed(Flowers({{kSelf, 0, 2, 1000, 3, "", ""}}));
    // Allows up to three steps for the bar to appear and stops at the first that brings it.
    for (int i = 0; i < 3 && !Point(0).m_InfoBar; ++i) engine_.Step();
    ASSERT_TRUE(Point(0).m_InfoBar);
    host::GameObject& bar = Point(0).m_InfoBar->GetGameObject();
    EXPECT_NE(bar.FindChild("Frame"), nullptr);
    EXPECT_EQ(bar.Name(), "GuildPlantStateBar");
    ASSERT_NE(bar.FindChild("TxtState"), nullptr);
    // The label must be the text inside this copy; one bound elsewhere would leave the visible
    // text unchanged.
    EXPECT_EQ(Point(0).m_InfoBar->m_TxtState.Get(), bar.FindChild("TxtState")->GetComponent<host::Text>());
    engine_.Step();
    EXPECT_EQ(Point(0).m_InfoBar->m_TxtState->text, "需要浇水 3");
}

TEST_F(GuildPlantFieldTest, AnUnknownSeedDropsTheWholeMessage) {
    try {
        // The first flower is valid and the second names a seed that is not in the table. The
        // model must stay empty, so the seeds have to be checked before anything is stored.
        // FeedMessage is called directly so that the exception can be caught here.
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
    // The remaining time is start + growTime - now. Seed 1 started at 1500 has 1500 + 600 - 2000 =
    // 100 seconds left, shown as 1 and 40. Seed 2 started at 1000 gives 1060 - 2000, below zero,
    // and shows 0 and 0.
    GameApp::serverSecond = 2000.0;
    struct Case {
        const char* what;
        Flower flower;
        std::vector<std::uint8_t> frame;  // empty: nothing sent
        std::vector<std::string> tips;
    };
    // The frames are a four-byte length with the high byte first, the id with its low byte first,
    // and the index in four bytes. 02 3B is 15106 (harvest), 03 3B is 15107 (steal) and 04 3B is
    // 15108 (water). The thief text "123|9" contains the digit 2 but not role 2, so a plain text
    // search would wrongly refuse that tap.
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
    // Each case has an index of its own, so flowers from earlier cases stay on the field without
    // getting in the way.
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        Feed(Flowers({c.flower}));
        field->Tap(Point(c.flower.index));
        // Waits for a marker to reach the realm, so an empty result means that the tap sent
        // nothing and not that it is still on its way.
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
    // An own flower with start 0 is ripe, so a tap that lands must send a harvest request with
    // index 4.
    Feed(Flowers({{kSelf, 4, 1, 0, 0, "", ""}}));
    host::GameObject& camera = host::GameObject::Create("Main Camera");
    // The test relies on the camera being found as the main one, so it gets the tag as well as the
    // name.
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

namespace {

// The plant field against the realm's guild territory over the loopback: the entry, the flowers
// told on arrival, the day's seed drawn and fetched, a seed used from the bag planted on the first
// free point, and the taps the territory answers.
class GuildFieldRealmTest : public GuildPlantFieldTest {
protected:
    void SetUp() override {
        GuildPlantFieldTest::SetUp();
        // The desk calls this on the realm's thread while the test reads the list on its own,
        // hence the lock. It returns no messages to send.
        desk.SetGive([this](realm::GameServer::PeerId, std::int32_t itemId) {
            std::lock_guard lock(givenMutex);
            given.push_back(itemId);
            return std::vector<realm::Bytes>{};
        });
        // Attached before the client connects, so no request can arrive ahead of its handler.
        desk.AttachTo(realm.server);
        realm.Connect(engine_);
        // Here the messages come over the socket through the shared table; the base fixture filled
        // only its own.
        Message::GangMessage::RegisterPlantDecoders(CommandManager::Instance());
        // The sink holds a pointer to this fixture, so TearDown has to take it away before the
        // fixture is gone.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
    }
    void TearDown() override {
        // First of all, so that no further message reaches a model that is being taken down.
        realm.Disconnect();
        host::UserLines::ResetForTests();
        GuildPlantFieldTest::TearDown();
    }
    // Tests the condition before the deadline and before the first step, so one that already holds
    // returns at once. The limit is real time, since the replies come from another thread.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool Said(const std::string& line) const {
        return std::find(said.begin(), said.end(), line) != said.end();
    }
    // Gives null for an index without a flower, which the tests use to wait for both planting and
    // clearing.
    std::shared_ptr<FlowerPlantSVO> Held(std::int32_t index) {
        const auto found = gang().m_DictFlower.find(index);
        return found == gang().m_DictFlower.end() ? nullptr : found->second;
    }
    // The client's requests of one id the realm has received.
    std::vector<Bytes> Sent(std::int32_t id) {
        std::vector<Bytes> frames;
        for (const realm::Bytes& payload : realm.server.ReceivedWithId(id))
            frames.push_back(realm::Frame(payload));
        return frames;
    }

    // The time the realm stamps on a planted flower, handed to the desk below; it is separate from
    // GameApp::serverSecond.
    static constexpr std::int32_t kNow = 5000;
    RealmReports realm;
    // The desk is given its surroundings as functions: whoever asks is role kSelf, the bag holds a
    // seed in kSeedCell and nothing elsewhere, and the clock stands still at kNow.
    realm::GuildFieldDesk desk{
        realm::GuildFieldDesk::Demo(),
        [](realm::GameServer::PeerId) { return std::optional<std::int64_t>(kSelf); },
        [](realm::GameServer::PeerId, std::int32_t cell) -> std::optional<std::int32_t> {
            if (cell == realm::GuildFieldDesk::kSeedCell) return realm::GuildFieldDesk::kFirstSeedItem;
            return std::nullopt;
        },
        [] { return kNow; }};
    std::vector<std::string> said;
    // The seeds put in the bag, on the realm's thread.
    std::vector<std::int32_t> Given() {
        std::lock_guard lock(givenMutex);
        return given;
    }
    std::mutex givenMutex;
    std::vector<std::int32_t> given;
};

TEST_F(GuildFieldRealmTest, TheTerritoryPlantsTheSeedAndAnswersTheTaps) {
    // The entry request moves the hero into the guild scene; the arrival tells the flowers.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDFIRE_ENTER_LAND, {});
    // The teleport request follows once the realm has received the entry request, so the two steps
    // stay apart.
    ASSERT_TRUE(StepUntil([&] { return realm.server.ReceivedWithId(22106).size() == 1; }));
    ByteArray spawn(ProtocolIn::CMD_MAP_TELEPORT1);
    spawn.WriteInt(realm::GuildFieldDesk::kScene);
    NetMgr::Instance().SendRequest(spawn);
    ASSERT_TRUE(StepUntil([&] { return Held(1) != nullptr; }));
    EXPECT_EQ(Point(1).m_PlantSvo, Held(1));
    EXPECT_EQ(Held(1)->RoleID, 300002);

    // The seed window draws the day's seed and fetches it into the bag, once.
    gang().RequestRandomSeed();
    gang().RequestFetchSeed();
    // Asks a second time on purpose; the realm must not give another seed.
    gang().RequestFetchSeed();
    ASSERT_TRUE(StepUntil([&] { return !Given().empty(); }));
    // The wait above may end after the first fetch. This marker makes sure that the realm has read
    // the second one too before the gifts are counted.
    realm.UntilMarker([](std::int32_t) { return false; });
    EXPECT_EQ(Given(), std::vector<std::int32_t>{realm::GuildFieldDesk::kFirstSeedItem});

    // The seed used from the bag is planted on point 1, growing and thirsty.
    NetMgr::Instance().SendRequest(ProtocolIn::CMD_ITEM_USE, {realm::GuildFieldDesk::kSeedCell, 1});
    ASSERT_TRUE(StepUntil([&] { return Held(0) != nullptr; }));
    // The printed line counts points from 1, so index 0 reads as 1.
    EXPECT_TRUE(Said("guild: flower planted at 1"));
    EXPECT_EQ(Held(0)->RoleID, kSelf);
    EXPECT_EQ(Held(0)->StartDttm, kNow);
    // One watering is needed, so the next tap asks for water instead of showing the time left.
    EXPECT_EQ(Held(0)->WaterStatus, 1);

    // Watering it brings it to bloom; the owner's harvest then clears the point.
    field->Tap(Point(0));
    // The lambda checks for null on each pass because the flower could be gone when it is asked.
    ASSERT_TRUE(StepUntil([&] { return Held(0) && Held(0)->StartDttm == 0; }));
    EXPECT_EQ(Sent(15108), std::vector<Bytes>{(Bytes{0, 0, 0, 6, 0x04, 0x3B, 0, 0, 0, 0})});
    // The player's own role id, added by the realm; a later watering by the same player would be
    // refused because of it.
    EXPECT_EQ(Held(0)->WaterInfo, "2");
    // The same call as before now harvests, because the flower is ripe and belongs to the player.
    field->Tap(Point(0));
    ASSERT_TRUE(StepUntil([&] { return Held(0) == nullptr; }));
    EXPECT_EQ(Point(0).m_PlantSvo, nullptr);
    EXPECT_TRUE(Said("guild: flower at 1 harvested"));

    // Another member's ripe flower is stolen from once; the second tap is refused on the spot.
    field->Tap(Point(1));
    ASSERT_TRUE(StepUntil([&] { return Held(1)->HasStealInfo(kSelf); }));
    EXPECT_EQ(Sent(15107), std::vector<Bytes>{(Bytes{0, 0, 0, 6, 0x03, 0x3B, 1, 0, 0, 0})});
    // Clears earlier tips, so the one found below comes from the second tap. It is checked without
    // a step, which shows that the client refuses by itself.
    PopTips::ResetForTests();
    field->Tap(Point(1));
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"同一植物只可偷取一次"});
    // The harvested flower is gone, while the one stolen from stays on the field.
    EXPECT_EQ(desk.Flowers().size(), 1u);
}

TEST_F(GuildFieldRealmTest, TheTerritorysMessagesAsWritten) {
    realm::GuildFieldDesk::Flower flower;
    flower.roleId = 2;
    flower.index = 0;
    flower.seedId = 1;
    // 300 needs two varint bytes, AC 02. The body is then 22 bytes, the 0x16 in the frame: 2 for
    // the id, 2 for the count, 8 for the role, 5 for the numbers, 2 for the empty thief text and 3
    // for "7".
    flower.startDttm = 300;
    flower.waterStatus = 1;
    flower.waterInfo = "7";
    // One record: role 2, point 1, seed 1, planted at 300, one watering needed, no thief, watered by 7.
    // clang-format off
    EXPECT_EQ(realm::Frame(realm::GuildFieldDesk::FlowerInfo({flower})),
              (Bytes{0, 0, 0, 0x16, 0xFD, 0x3A, 1, 0,
                     2, 0, 0, 0, 0, 0, 0, 0,
                     0, 1, 0xAC, 0x02, 1,
                     0, 0,
                     1, 0, '7'}));
    // clang-format on
    EXPECT_EQ(realm::Frame(realm::GuildFieldDesk::FlowerRemoved(3)), (Bytes{0, 0, 0, 3, 0xFE, 0x3A, 3}));
    // 36002 takes three varint bytes: its lowest seven bits give A2, the next seven 99 and the
    // rest 02. With two bytes for the id and one for each of the other values, the length is 7.
    EXPECT_EQ(realm::Frame(realm::GuildFieldDesk::SeedInfo(36002, 2, 0)),
              (Bytes{0, 0, 0, 7, 0xFC, 0x3A, 0xA2, 0x99, 0x02, 2, 0}));
}

}  // namespace
