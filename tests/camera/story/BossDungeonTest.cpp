// A boss dungeon over the loopback realm: the server names the dungeon (20100) once the HUD is
// up, and its row's boss close-up plays; the close-up's monster event brings a second boss, whose
// close-up (20120) plays after its delay, once the first has ended.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "core/records/MainUIAddtionType.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/bundle/BundleRegistry.h"
#include "realm/world/StoryDesk.h"
#include "tests/camera/story/StoryFixture.h"
#include "tests/core/data/NormalTables.h"
#include "world/SceneSeams.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

using realm::StoryDesk;

class BossDungeonTest : public StoryFixture {
protected:
    void SetUp() override {
        // The base sets up first, because the steps below use its folder, loopback, seams and ear.
        StoryFixture::SetUp();
        std::filesystem::create_directories(folder / "bundles");
        host::BundleRegistry::SetFolder(folder / "bundles");
        std::string error;
        // The two dungeons share a scene and differ in bossShowID: 9015 names a boss group, while
        // 9016 has 0, which means no close-up.
        ASSERT_TRUE(WriteNormalTableRows(
            {{"Dungeon", R"(<R id="9015" name="山寨" sceneId="1001" limitTime="600000" bossShowID="300010"/>)"
                         R"(<R id="9016" name="空寨" sceneId="1001" limitTime="600000" bossShowID="0"/>)"}},
            error))
            << error;
        // Drops tables that were already loaded, so the next read takes the rows just written.
        StaticDataManager::ResetForTests();
        // Connects the realm's two commands with their handlers. Together with the seam below they
        // carry a server message all the way to the story controller's close-up.
        CommandManager::Instance().Register(Opcode(ProtocolOut::CMD_RAID_INFO),
                                            &Message::DungeonMessage::RecvDungeonInfo);
        CommandManager::Instance().Register(Opcode(ProtocolOut::CMD_RAID_PLOT),
                                            &Message::SceneMessage::raidPlot);
        seams.Set(SceneSeams::Instance().playBossShow, &StoryController::playBossShow);
        TweenEffectController::CreateKept();
        // The desk gets its role before it is attached to the server, so it is a boss dungeon's
        // desk from the first request it answers.
        desk.bossDungeon = true;
        desk.AttachTo(loopback.server);
        SceneController::loadingFinished = true;
        MainUIAddtionType::loadingFinish = true;
        ear.RegisterProxy(std::make_unique<MainDungeonProxy>());
        // The ear owns the proxy; this pointer is borrowed and must not be used after the ear lets
        // the proxy go.
        dungeons = ear.RetrieveProxy<MainDungeonProxy>();
    }
    void TearDown() override {
        // The flag is static and would otherwise tell the next test that its HUD has finished
        // loading.
        MainUIAddtionType::loadingFinish = false;
        StoryFixture::TearDown();
        host::BundleRegistry::Clear();
    }

    // Frames of 0.1 s until the condition holds, with the realm's answers coming in on real time.
    template <class Done>
    bool Until(Done done) {
        // Two clocks run here. Frames move game time by 0.1 s each, while the deadline and the
        // pauses use real time, which the realm's answers need. Game time therefore runs far ahead
        // of the wall clock, and only the real deadline can end a wait that fails.
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return done();
    }

    StoryDesk desk;
    MainDungeonProxy* dungeons = nullptr;
};

TEST_F(BossDungeonTest, TheDungeonsBossShowsThenTheBossItsEventBrings) {
    // The fourth value is the step and the fifth the time in milliseconds. Lock and monster event
    // share step 1, so the unlock in step 2 waits for the event's 500 ms, which leaves the realm's
    // second boss to arrive while the first group still plays.
    Group(300010, {{1, "cg_Defaut", "cg_Lock", 1, 0},
                   {2, "cg_Defaut", "cg_RefMonster", 1, 500, "1"},
                   {3, "cg_Defaut", "cg_Unlock", 2, 0}});
    Group(1010012, {{1, "cg_Cam", "cam_Vibration", 1, 800}});
    StoryController& story = Story();
    ASSERT_FALSE(SceneController::isInDungeon);
    // The HUD is up: the realm names the dungeon.
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_EXP_ADDREDUCE_SERVERLV));
    ASSERT_TRUE(Until([&] { return story.Playing(); })) << "no close-up";
    EXPECT_TRUE(SceneController::isInDungeon);
    EXPECT_EQ(dungeons->GetDungeonID(), 9015);
    EXPECT_EQ(story.actionGroup, 300010);
    EXPECT_EQ(Count("SHOW_BOSS_SHOW_VIEW"), 1);
    EXPECT_EQ(Count("STORY_PLAY_START"), 0) << "a close-up keeps the cutscene screen closed";

    ASSERT_TRUE(Until([&] { return story.actionGroup == 1010012; })) << "no second close-up";
    EXPECT_TRUE(story.Playing());
    EXPECT_EQ(Count("SHOW_BOSS_SHOW_VIEW"), 2);
    // The group number alone would also change if the second close-up cut the first one off. The
    // log line proves that the first group played to its end.
    EXPECT_TRUE(Said("cutscene: 剧情actionGroup:300010 播放完毕")) << "the first ended before";
    // Waits for the second close-up as well, so no group is still running when the fixture is
    // taken down.
    ASSERT_TRUE(Until([&] { return !story.Playing(); }));
}

TEST_F(BossDungeonTest, AnUpdateOnlyOrADungeonWithoutABossShowsNothing) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> body;  // after 20100's command id
        bool inDungeon;
    } cases[] = {
        // 9015 (varint 0xB7 0x46), 600000 ms (0xC0 0xCF 0x24), state 2.
        {"update", {0xB7, 0x46, 0xC0, 0xCF, 0x24, 2}, false},
        // 9016, state 0: in the dungeon, but its row shows no boss.
        {"no boss", {0xB8, 0x46, 0xC0, 0xCF, 0x24, 0}, true},
    };
    StoryController& story = Story();
    for (const Case& c : cases) {
        // The flag is static and keeps its value between cases. Cleared here, it tells whether
        // this one message put the player into the dungeon.
        SceneController::isInDungeon = false;
        ByteArray message = ByteArray::Create(c.body);
        // The handler is called directly, with no realm between, so its effects can be checked as
        // soon as it returns.
        Message::DungeonMessage::RecvDungeonInfo(message);
        EXPECT_EQ(SceneController::isInDungeon, c.inDungeon) << c.what;
        EXPECT_FALSE(story.Playing()) << c.what;
    }
    // The proxy holds the data of the last message, so these are the values of the second case.
    EXPECT_EQ(dungeons->GetDungeonID(), 9016);
    EXPECT_EQ(dungeons->GetDungeonState(), 0);
    EXPECT_EQ(Count("SHOW_BOSS_SHOW_VIEW"), 0);
}

// The records of a shipped table as their attributes, in file order.
std::vector<std::map<std::string, std::string>> ShippedRecords(const std::string& file) {
    // A file that cannot be opened gives an empty text and so no records, which the callers must
    // check for themselves.
    std::ifstream in(std::string(CLIENT_FIXTURE_DIR) + "/" + file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The match iterators point into the searched string, so it needs a name that outlives the
    // loop. The same holds for the attribute text of each record below.
    const std::string all = text.str();
    std::vector<std::map<std::string, std::string>> records;
    // Matches self-closing RECORD elements and captures what stands between the name and the
    // closing slash: <RECORD id="7" name="a"/> gives id="7" name="a". A value that contains a >
    // would break the match.
    const std::regex record("<RECORD\\s([^>]*)/>");
    const std::regex attribute("(\\w+)=\"([^\"]*)\"");
    for (auto r = std::sregex_iterator(all.begin(), all.end(), record); r != std::sregex_iterator(); ++r) {
        const std::string body = (*r)[1];
        std::map<std::string, std::string>& fields = records.emplace_back();
        for (auto a = std::sregex_iterator(body.begin(), body.end(), attribute); a != std::sregex_iterator();
             ++a)
            fields[(*a)[1]] = (*a)[2];
    }
    return records;
}

// The card reads the first monster row of the boss id: a second row of that id in the shipped
// monster table (another feature's monster) would leave the card without its timed steps.
TEST(BossShowFixturesTest, EveryShippedBossShowHasOneMonsterRowWithATimedCard) {
    const auto monsters = ShippedRecords("resources/normal/NewMonster.xml");
    // With no monsters read, every dungeon below would fail for a misleading reason, so the test
    // stops here.
    ASSERT_FALSE(monsters.empty());
    int shows = 0;
    // Both dungeon tables are checked against the one monster table, so a boss named in either
    // needs its row there.
    for (const char* dungeons : {"resources/normal/Dungeon.xml", "config/normal/Dungeon.xml"}) {
        for (const auto& dungeon : ShippedRecords(dungeons)) {
            const auto show = dungeon.find("bossShowID");
            // A missing attribute and a "0" are treated alike: the dungeon shows no boss and needs
            // no monster row.
            if (show == dungeon.end() || show->second == "0") continue;
            ++shows;
            SCOPED_TRACE(std::string(dungeons) + " boss " + show->second);
            int rows = 0;
            const std::map<std::string, std::string>* first = nullptr;
            for (const auto& monster : monsters) {
                const auto id = monster.find("id");
                if (id == monster.end() || id->second != show->second) continue;
                // Keeps the first match but goes on counting, because the row the card reads and
                // the number of rows are checked separately. The pointer stays valid since the
                // monster list is not changed any more.
                if (!first) first = &monster;
                ++rows;
            }
            EXPECT_EQ(rows, 1);
            ASSERT_NE(first, nullptr);
            const auto delay = first->find("storyUiDelay");
            ASSERT_TRUE(delay != first->end()) << "the card's row has no timings";
            EXPECT_GT(std::stoi(delay->second), 0);
        }
    }
    // Without this the test would pass with nothing checked, for instance if neither dungeon table
    // could be read.
    EXPECT_GT(shows, 0);
}

}  // namespace
