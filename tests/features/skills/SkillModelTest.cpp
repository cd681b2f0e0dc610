// The skill model over its tables and messages: the decoders' edge cases as bytes, the requests
// as the realm receives them, and the answers the HUD, combat and the growth entry rely on.

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/text/FloatingTip.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SchoolSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/skills/BreakCostPo.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "features/skills/SkillSeatPo.h"
#include "host/scene/GameObject.h"
#include "realm/combat/SkillDesk.h"
#include "realm/net/GameServer.h"
#include "realm/skills/SkillsDesk.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleAttributeType.h"
#include "role/RoleAttributesVO.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/realm/KeptDesks.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Clan 1's genres 1 and 2 (and clan 6's 11 and 12); genre 1's three tiers: 1101 (tier 1), 1102
// (tier 2, needs 3 points spent before it) and 1103 (tier 3, needs 1102 at level 2), which allows
// two breakthroughs priced by cost rows 71 and 72.
const char* const kTables[][2] = {
    {"NewSkill",
     R"(<R id="410002" name="a" descrip="伤害{0}" descripParam="ff0000|1|10|2.5" skillCd="1500" skillType="1" career="1" baseSkillId="0" isFreeCast="0"/>)"
     R"(<R id="410003" name="b" descrip="治疗{0}" descripParam="00ff00|2|5000.0|100|10|1" skillCd="999" skillType="1" career="1" baseSkillId="0" isFreeCast="1"/>)"
     R"(<R id="410004" name="c" descrip="治疗{0}" descripParam="00ff00|2|5000|100|10|1" skillCd="3000" skillType="1" career="1" baseSkillId="0" isFreeCast="0"/>)"
     R"(<R id="410005" name="d" descrip="{0}{1}" descripParam="ff|4|1|1,ee|3|文" skillCd="0" skillType="1" career="1" baseSkillId="0" isFreeCast="0"/>)"
     R"(<R id="420011" name="g1" descrip="" descripParam="" skillCd="0" skillType="2" career="1" baseSkillId="420010" isFreeCast="0"/>)"
     R"(<R id="420010" name="g0" descrip="" descripParam="" skillCd="0" skillType="2" career="1" baseSkillId="420010" isFreeCast="0"/>)"},
    {"SkillSeat", R"(<R id="1" career="1" seat="2" needLv="1" upEffect="1|5,2|7"/>)"
                  R"(<R id="2" career="1" seat="3" needLv="10" upEffect=""/>)"},
    {"School", R"(<R id="1" name="寒锋" career="1" unlockLv="20"/>)"
               R"(<R id="2" name="霜刃" career="1" unlockLv="20"/>)"
               R"(<R id="11" name="毒蛊" career="6" unlockLv="20"/>)"
               R"(<R id="12" name="灵蛇" career="6" unlockLv="20"/>)"},
    {"SchoolSkill",
     R"(<R id="1101" name="t1" type="1" activeSkillId="420010|420011|420012" maxLv="3" costSchoolPoint="1" icon="skill_genre/icon_01" layer="1" needLv="20" needPreSchoolPoint="0" needPreSkill="" breakLv="0" needGoods=""/>)"
     R"(<R id="1102" name="t2" type="1" activeSkillId="420020" maxLv="3" costSchoolPoint="1" icon="x" layer="2" needLv="30" needPreSchoolPoint="3" needPreSkill="" breakLv="0" needGoods=""/>)"
     R"(<R id="1103" name="t3" type="1" activeSkillId="420030" maxLv="1" costSchoolPoint="2" icon="x" layer="3" needLv="40" needPreSchoolPoint="0" needPreSkill="1102|2" breakLv="2" needGoods="71|72"/>)"},
    {"BreakCost", R"(<R id="71" cost="300001|2" maxVal="100" addVal="25" breakPro="3|5000,1|10000"/>)"
                  R"(<R id="72" cost="300001|5" maxVal="200" addVal="40" breakPro="1|2000"/>)"},
    {"NewLvConfig", R"(<R id="4" skillUpCostSilver="100" skillUpCostExperience="10"/>)"
                    R"(<R id="58" skillUpCostSilver="100" skillUpCostExperience="10"/>)"},
    {"SystemParam", R"(<R id="329" name="" param="60|200"/>)"
                    R"(<R id="8" name="" param="1|5,30|10,60|20"/>)"
                    R"(<R id="11" name="" param="1|2,50|4"/>)"},
};

// Fixture for the skill model. A test either feeds message bytes straight to the decoders in table
// or calls Connect() and talks to a GameServer over loopback; in both cases the result is read
// from the SkillProxy and from the notifications in capture. SetUp() starts from clan 1 at level
// 60, so a test that depends on another clan or level sets it itself.
class SkillModelTest : public RoleTestBase {
protected:
    // Upper bound for a wait on the network. The waiting loops stop as soon as their condition
    // holds, so a passing test does not spend this time; a missing answer costs the full 20
    // seconds before its assertion fails.
    static constexpr auto kPatience = std::chrono::seconds(20);

    // The base fixture is set up first, then the tables are written, then the proxies are
    // registered, and only after that are the raw pointers to them fetched and the role's clan and
    // level filled in.
    void SetUp() override {
        RoleTestBase::SetUp();
        std::vector<std::pair<std::string, std::string>> tables;
        // The adjacent raw strings of one table in kTables are a single literal to the compiler,
        // so table[1] holds the table's rows in one piece and a new row must not be separated from
        // its neighbours by a comma.
        for (const auto& table : kTables) tables.emplace_back(table[0], Records(table[1]));
        WriteTables(tables);
        // The tests compare whole lists of heard names against this set. A test that expects a
        // notification not named here has to add it, and adding one can lengthen the lists other
        // tests compare.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::EVENT_UPDATE_SKILLSEAT, N::EVENT_SLOT_EQUIP_SKILL, N::EVENT_SKILL_SLOT_UPGRADED, N::SCHOOL_PRE,
            N::EVENT_GENRE_SKILL_UPGRADED, N::EVENT_SWITCH_SKILL_GENRE, N::UI_SKILL_BREACH_SUCCEED,
            N::UI_TRAINSKILL_PRE, N::MAINUI_UPDATE_SKILL_CD});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<SkillProxy>());
        skills = capture->RetrieveProxy<SkillProxy>();
        role = capture->RetrieveProxy<RoleInfoProxy>();
        role->roleBaseInfo().clan = 1;
        role->roleBaseInfo().level = 60;
        Message::SkillMessage::RegisterDecoders(table);
        // The flag lives outside the fixture, so a value left by an earlier test would carry over
        // into the next one's 4040 messages. The practice reset test sends 4043 before its 4040
        // messages for this reason.
        Message::SkillMessage::isReset = false;
    }
    void TearDown() override {
        // Existing() is asked rather than Instance(), since tests that never called Connect() have
        // no connection to drop. The client side is aborted before the server stops, and capture
        // goes before the base teardown; from then on skills and role point at nothing usable.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        capture.reset();
        RoleTestBase::TearDown();
    }
    // The bytes are the command id, low byte first, then the body: A3 0F is 0x0FA3, which is 4003.
    // Exceptions from a decoder pass through, which the EXPECT_THROW checks for cut messages rely
    // on. A failed ASSERT here leaves Feed() but not the calling test.
    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Returns the names and empties the capture, so a second call gives just what was raised in
    // between. Tests also call it for the clearing alone, before the step they want to look at.
    // Bodies are dropped; read capture->Heard() when they matter.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // Reads one field across the slot list, chosen by member pointer, in list order. listSkills is
    // dereferenced unchecked, so a slot message or a direct assignment must have filled it first.
    std::vector<std::int32_t> Slots(std::int32_t SkillSlotVo::*field) const {
        std::vector<std::int32_t> values;
        for (const SkillSlotVo& slot : *skills->listSkills) values.push_back(slot.*field);
        return values;
    }
    // Experience comes first, copper second. Points(10, 100) is exactly the price of one slot
    // level in the NewLvConfig rows 4 and 58, so Points(9, 100) is one short.
    void Points(std::int32_t experience, std::int32_t copper) {
        ResourcePointProxy* points = capture->RetrieveProxy<ResourcePointProxy>();
        points->SetNumById(ResourcePointType::EXPERIENC, experience, experience);
        points->SetNumById(ResourcePointType::COPPER, copper, copper);
    }
    // Puts fresh shared objects in place before the server starts and the client connects.
    // Whatever is to be registered on the shared CommandManager has to come after this call,
    // because the reset happens here; table is a separate object and keeps its decoders.
    void Connect() {
        CommandManager::ResetForTests();
        MainLoop::ResetForTests();
        host::GameObject::Create("Main").AddComponent<MainLoop>();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // The callback stores its own result, so a refused connection leaves reported false and
        // looks the same as no answer: the loop runs to the deadline and the assertion after it
        // fails.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!reported && std::chrono::steady_clock::now() < deadline) {
            // The loop steps the engine on the test's own thread instead of blocking, so client
            // work that runs on the main loop can go on while the test waits.
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(reported);
    }
    // The framed requests the server received, once count of them arrived.
    std::vector<realm::Bytes> Received(std::size_t count) {
        // The outcome of the wait is not looked at. If fewer requests arrive in time, those that
        // did are returned and the caller's comparison fails with them shown, which tells more
        // than a bare timeout.
        server.WaitUntil([&](const std::vector<realm::Bytes>& received) { return received.size() >= count; },
                         kPatience);
        std::vector<realm::Bytes> framed;
        // The server keeps payloads without their length. Frame() puts the prefix back, so the
        // expected bytes in the tests can be written in the form that goes over the wire.
        for (const realm::Bytes& payload : server.Received()) framed.push_back(realm::Frame(payload));
        return framed;
    }

    // A table of the fixture's own, apart from CommandManager::Instance(). Feed() uses this one;
    // answers from a real server go through the shared one.
    CommandManager table;
    // Owns the registered proxies; skills and role below are borrowed from it and are valid only
    // until it is reset.
    std::unique_ptr<NotificationCapture> capture;
    SkillProxy* skills = nullptr;
    RoleInfoProxy* role = nullptr;
    // Declared before server, and members are destroyed in reverse order, so the desks outlive the
    // server they are attached to. Swapping the two lines would turn that round.
    test::KeptDesks desks;
    realm::GameServer server;
};

// After the two count bytes, an entry is slot, level, skill. Slots the message leaves out come
// back as zeros rather than keeping their old values, so 4003 replaces the list and does not merge
// into it.
TEST_F(SkillModelTest, TheFullSlotMessageByItsEdgeCases) {
    // n = 0: six empty slots, no upgrade told.
    Feed({0xA3, 0x0F, 0x00, 0x00});
    EXPECT_EQ(Slots(&SkillSlotVo::id), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Slots(&SkillSlotVo::lv), (std::vector<std::int32_t>(6, 0)));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::EVENT_UPDATE_SKILLSEAT});
    // Slots 3, 1: the list is 1 to 6, the others zeros.
    Feed({0xA3, 0x0F, 0x02, 0x00, 0x03, 0x01, 0x07, 0x01, 0x04, 0x09});
    EXPECT_EQ(Slots(&SkillSlotVo::id), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Slots(&SkillSlotVo::skillId), (std::vector<std::int32_t>{9, 0, 7, 0, 0, 0}));
    Heard();
    // Slot 2 from 4 to 5 and slot 5 from 1 to 2: told for 2 then 5, before the new list.
    Feed({0xA3, 0x0F, 0x02, 0x00, 0x02, 0x04, 0x00, 0x05, 0x01, 0x00});
    // Drops what the first filling raised, so that the three notifications checked below come from
    // the second message alone.
    Heard();
    Feed({0xA3, 0x0F, 0x02, 0x00, 0x05, 0x02, 0x00, 0x02, 0x05, 0x00});
    // Taken from capture itself, since the Heard() helper would throw away the bodies. The message
    // names slot 5 before slot 2, yet 2 is told first: the order follows the slot number, not the
    // message.
    const auto& heard = capture->Heard();
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].Name(), N::EVENT_SKILL_SLOT_UPGRADED);
    // any_cast needs the exact type, so this also pins the body as an int32; a body sent as
    // another integer type would throw here.
    EXPECT_EQ(std::any_cast<std::int32_t>(heard[0].Body()), 2);
    EXPECT_EQ(std::any_cast<std::int32_t>(heard[1].Body()), 5);
    EXPECT_EQ(heard[2].Name(), N::EVENT_UPDATE_SKILLSEAT);
}

TEST_F(SkillModelTest, CountsReserveOnlyWhatIsLeftAndACutMessageChangesNothing) {
    Feed({0xA3, 0x0F, 0x01, 0x00, 0x02, 0x03, 0x05});
    // 4003 announcing 32767 slots with one: refused whole.
    EXPECT_THROW(Feed({0xA3, 0x0F, 0xFF, 0x7F, 0x02, 0x01, 0x05}), std::exception);
    // The one slot that could be read says level 1 for slot 2. Still finding 3 shows that nothing
    // is stored until the whole message has been decoded.
    EXPECT_EQ(skills->GetSeatData(2)->lv, 3);
    // A negative count reads nothing.
    Feed({0xA3, 0x0F, 0xFF, 0xFF});
    // The count FF FF is -1 as a signed 16-bit number. It is treated like 0, so the list is
    // rebuilt with empty slots and slot 2 falls from level 3 to 0.
    EXPECT_EQ(skills->GetSeatData(2)->lv, 0);
    // 4020 cut inside its reset list: the genre keeps what it had.
    Feed({0xB4, 0x0F, 0x01, 0x00, 0xCD, 0x08, 0x01, 0x00, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(skills->genreSkillsVO.curGenreId, 1);
    EXPECT_THROW(Feed({0xB4, 0x0F, 0x00, 0x00, 0x09, 0x02, 0x00, 0x00, 0x05, 0x00, 0x01}), std::exception);
    // By the point of failure the message had already given 9 points and genre 2. The old genre 1
    // and 5 points must both survive, so decoded values may not go into the record one by one.
    EXPECT_EQ(skills->genreSkillsVO.curGenreId, 1);
    EXPECT_EQ(skills->genreSkillsVO.allPoint, 5);
    // 4030 and 4040 with negative counts: empty lists.
    Feed({0xBE, 0x0F, 0x00, 0x80});
    Feed({0xC8, 0x0F, 0x05, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x80});
    EXPECT_EQ(skills->trainSkillsVO.m_trainLevel, 5);
    EXPECT_TRUE(skills->trainSkillsVO.curTrainSkillList.empty());
}

// Ids in these messages are packed seven bits to a byte, low part first: CF 08 is 0x4F + 8 * 128 =
// 1103, and CD 08 is 1101. The second is the skill this player lacks.
TEST_F(SkillModelTest, BreakthroughProgressAndThePracticeReset) {
    // 4020: genre skill 1103 at level 1 with one breakthrough made.
    Feed({0xB4, 0x0F, 0x01, 0x00, 0xCF, 0x08, 0x01, 0x01, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00});
    Heard();
    // 4024 with progress 0: the breakthrough completed, no progress tip.
    Feed({0xB8, 0x0F, 0xCF, 0x08, 0x00});
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UI_SKILL_BREACH_SUCCEED});
    // 4024 for a skill the player lacks changes nothing.
    Feed({0xB8, 0x0F, 0xCD, 0x08, 0x07});
    EXPECT_TRUE(Heard().empty());
    Feed({0xB8, 0x0F, 0xCF, 0x08, 0x28});
    // The byte 0x28 is 40 and lands in value3, so that field holds the breakthrough progress, next
    // to the level in value1 and the breakthroughs made in value2.
    EXPECT_EQ(skills->genreSkillsVO.GetSchoolSkillDataById(1103)->value3, 40);
    // 4043 then two 4040 with three reset pairs: the pairs are pending once.
    Feed({0xCB, 0x0F, 0x01});
    const std::vector<std::uint8_t> preview{0xC8, 0x0F, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x03, 0x00, 0x01, 0x01, 0x02, 0x02, 0x03, 0x03};
    Feed(preview);
    Feed(preview);
    // The same preview is fed twice on purpose. Appending to the pending list instead of replacing
    // it would give six pairs here.
    ASSERT_EQ(skills->trainSkillsVO.tempTrainSkillList.size(), 3u);
    EXPECT_EQ(skills->trainSkillsVO.tempTrainSkillList[2].value, 3);
    EXPECT_EQ(skills->trainSkillsVO.remainPoint(), 4);
    // 4021 with id 0 raises nothing.
    Heard();
    Feed({0xB5, 0x0F, 0x00});
    EXPECT_TRUE(Heard().empty());
}

TEST_F(SkillModelTest, GenreAndLifeSkillMessagesShowTheirTipsAndFillTheirRecords) {
    std::vector<std::string> tips;
    // The sink holds a reference to the local vector, which is why an empty one is installed at
    // the end of the test.
    FloatingTip::Install([&tips](const std::string& text) { tips.push_back(text); });
    // 4023 for a known genre and an unknown one: the active genre waits for the next 4020.
    Feed({0xB7, 0x0F, 0x01});
    Feed({0xB7, 0x0F, 0x63});
    // 4023 shows its tip but leaves the record alone. Code that needs the active genre right after
    // a switch must wait for the 4020 that follows.
    EXPECT_EQ(skills->genreSkillsVO.curGenreId, 0);
    // 4022: the points after an exchange.
    Feed({0xB6, 0x0F, 0x0C, 0x00, 0x03});
    EXPECT_EQ(skills->genreSkillsVO.allPoint, 12);
    EXPECT_EQ(skills->genreSkillsVO.totalExchangePoint, 3);
    // 4020 with 1103 (one breakthrough made), then 4024's progress: the tip names cost row 72.
    Feed({0xB4, 0x0F, 0x01, 0x00, 0xCF, 0x08, 0x01, 0x01, 0x00, 0x05, 0x01, 0x00, 0x00, 0x00, 0x00});
    Feed({0xB8, 0x0F, 0xCF, 0x08, 0x05});
    // The tips are in message order. The unknown genre 99 still gets the switch tip, just without
    // a name. The last number is addVal of cost row 72, chosen because one breakthrough is made;
    // it is not the progress of 5 that the message carries.
    EXPECT_EQ(tips, (std::vector<std::string>{"成功切换寒锋", "成功切换", "<color=#62dd82>兑换成功</color>",
                                              "突破进度提升40"}));
    // 4030: cooking at level 3 with one id; 4031 sets its books; an unknown type changes nothing.
    Feed({0xBE, 0x0F, 0x01, 0x00, 0x04, 0x03, 0x14, 0x01, 0x01, 0x00, 0xD9, 0x36});
    // An assertion rather than an expectation, because the next line indexes the list and would
    // read past its end if it were empty.
    ASSERT_EQ(skills->lifeSkillsVO.lifeSkillItemVOList.size(), 1u);
    EXPECT_EQ(skills->lifeSkillsVO.lifeSkillItemVOList[0].ownLifeSkillIdList,
              std::vector<std::int32_t>{7001});
    Feed({0xBF, 0x0F, 0x01, 0x04, 0x05});
    Feed({0xBF, 0x0F, 0x01, 0x09, 0x07});
    Feed({0xBF, 0x0F, 0x00});
    // Three 4031 messages went in: type 4 with 5, type 9, which the player has no record of, and
    // one whose leading byte is 0 and which ends there. Only the first may show in the count.
    EXPECT_EQ(skills->lifeSkillsVO.GetLifeSkillVOByType(4)->expItemCount, 5);
    FloatingTip::Install({});
}

// Inside the dungeon the slots are ignored and the skill is worked out from the clan: 410000 +
// (clan - 1) * 1000 + behaviour, so clan 6 with behaviour 3 gives 415003. The cases also show
// clans 2 and 3 getting 0, as do behaviours 0, 5 and 6.
TEST_F(SkillModelTest, TheNoviceDungeonPutsTheClansSkillsBehindTheButtons) {
    skills->listSkills = std::vector<SkillSlotVo>{{2, 1, 7}, {3, 1, 8}};
    // Scene 77 is the novice dungeon (parameter 373), and the player is in it.
    capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
    std::vector<SystemParamPo> params(1);
    params[0].id = 373;
    params[0].param = "77";
    StaticDataManager::Instance().UseRowsForTests(std::move(params));
    SceneController::curScenePo.emplace().id = 77;
    struct Case {
        std::int32_t clan, behaviour, skill;
    };
    for (const Case c :
         {Case{1, 1, 410001}, Case{1, 4, 410004}, Case{6, 3, 415003}, Case{4, 2, 413002}, Case{5, 1, 414001},
          Case{2, 3, 0}, Case{3, 1, 0}, Case{6, 0, 0}, Case{6, 5, 0}, Case{6, 6, 0}}) {
        role->roleBaseInfo().clan = c.clan;
        EXPECT_EQ(skills->getSkillIDByBehaviour(c.behaviour), c.skill) << c.clan << " " << c.behaviour;
    }
    // The current scene is shared state, so clearing it ends the dungeon case and also keeps it
    // from later tests. The lookup then goes back to the slots: behaviour 1 reads slot 2, which
    // holds skill 7.
    SceneController::curScenePo.reset();
    EXPECT_EQ(skills->getSkillIDByBehaviour(1), 7);
    EXPECT_EQ(skills->getSkillIDByBehaviour(6), 0);
}

// The levels come from the server unchecked, and signed overflow is undefined in C++, so the sum
// has to be held at the limits: 2147483647 + 1955 stays 2147483647, and the lowest int plus -1
// stays the lowest int.
TEST_F(SkillModelTest, TheSlotLevelTotalHoldsToTheIntRangeWhateverTheServerSends) {
    skills->listSkills = std::vector<SkillSlotVo>{{1, 3, 0}, {2, 4, 0}};
    EXPECT_EQ(skills->AllSlotsLvTotal(), 7);
    skills->listSkills = std::vector<SkillSlotVo>{{1, 2147483647, 0}, {2, 1955, 0}};
    EXPECT_EQ(skills->AllSlotsLvTotal(), 2147483647);
    skills->listSkills = std::vector<SkillSlotVo>{{1, -2147483647 - 1, 0}, {2, -1, 0}};
    EXPECT_EQ(skills->AllSlotsLvTotal(), -2147483647 - 1);
}

// A descripParam entry is colour, kind, then numbers. For kind 1 the value is base + growth *
// level: 10 + 2.5 * 4 = 20 with the skill in a level 4 slot. In no slot, the role's level stands
// in: 10 + 2.5 * 60 = 160.
TEST_F(SkillModelTest, DescriptionsCoolDownsAndTables) {
    role->roleAttributes(std::make_unique<RoleAttributesVO>());
    role->roleAttributes()->listRoleAttribute.push_back(
        {RoleAttributeType::ATTRIBUTE_TYPE_LIAOSHANGQIANGDU, 1000});
    skills->listSkills = std::vector<SkillSlotVo>{{2, 4, 410002}, {3, 2, 410003}, {4, 2, 410004}};
    EXPECT_EQ(SkillProxy::createSkillDes(410002), "伤害<color=#ff0000>20</color>");
    // Kind 2: a base written with a decimal point grows with the level; a whole one does not.
    EXPECT_EQ(SkillProxy::createSkillDes(410003), "治疗<color=#00ff00>532</color>");
    // Both healing skills sit in level 2 slots with the attribute at 1000. The whole base gives
    // 5000 / 10000 * 1000 = 500, plus 10 + 1 * 2, so 512. Written as 5000.0 it first grows to 5000
    // + 100 * 2 = 5200, giving 520 + 12 = 532. The table's text, not just its value, matters.
    EXPECT_EQ(SkillProxy::createSkillDes(410004), "治疗<color=#00ff00>512</color>");
    // Kind 4 gives nothing, kind 3 its text.
    EXPECT_EQ(SkillProxy::createSkillDes(410005), "<color=#ee>文</color>{1}");
    // An id with no NewSkill row gives an empty text, not an error.
    EXPECT_EQ(SkillProxy::createSkillDes(1), "");
    skills->listSkills = std::vector<SkillSlotVo>{};
    EXPECT_EQ(SkillProxy::createSkillDes(410002), "伤害<color=#ff0000>160</color>");  // role level 60

    // The table's skillCd is divided by 1000 and cut, not rounded: 1500 gives 1 and 999 gives 0.
    // changeSKillCD() takes the table's unit, so 8000 reads back as 8.
    EXPECT_EQ(SkillProxy::getSkillCD(410002), 1);
    EXPECT_EQ(SkillProxy::getSkillCD(410003), 0);
    SkillProxy::changeSKillCD(410003, 8000);
    EXPECT_EQ(SkillProxy::getSkillCD(410003), 8);
    EXPECT_EQ(SkillProxy::GetUpEffect(1).size(), 2u);
    EXPECT_EQ(SkillProxy::GetUpEffect(1)[1].value, 7);
    EXPECT_TRUE(SkillProxy::GetUpEffect(2).empty());
    EXPECT_EQ(SkillProxy::getSkillGenreByCareer(1, true), 1);
    EXPECT_EQ(SkillProxy::getSkillGenreByCareer(1, false), 2);
    EXPECT_EQ(SkillProxy::getSkillGenreByCareer(6, true), 11);
    // Career 3 has no School row, and the answer is 0 rather than another career's genre.
    EXPECT_EQ(SkillProxy::getSkillGenreByCareer(3, true), 0);
    // A genre skill at level 0 stands for the first id of its tree row, at level 2 for the second.
    skills->genreSkillsVO.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{1101, 0, 0, 0}};
    // The asked id leads to the tree row whose activeSkillId contains it, and the level picks the
    // entry: level n takes the nth of 420010|420011|420012, with level 0 treated as 1. Ids outside
    // the tree, such as 410002, come back as they are.
    EXPECT_EQ(skills->GetSkillIdByBreakThrough(420011), 420010);
    (*skills->genreSkillsVO.curGenreSkillList)[0].value1 = 2;
    EXPECT_EQ(skills->GetSkillIdByBreakThrough(420011), 420011);
    (*skills->genreSkillsVO.curGenreSkillList)[0].value1 = 9;  // past the list: unchanged
    EXPECT_EQ(skills->GetSkillIdByBreakThrough(420011), 420011);
    EXPECT_EQ(skills->GetSkillIdByBreakThrough(410002), 410002);
    EXPECT_EQ(skills->GetSkillIdByBreakThrough(0), 0);
    // needGoods past its list gives none.
    EXPECT_EQ(SkillProxy::BreakCostIdOf(1103, 1), 72);
    EXPECT_EQ(SkillProxy::BreakCostIdOf(1103, 2), std::nullopt);
    EXPECT_EQ(SkillProxy::BreakCostIdOf(1101, 0), std::nullopt);
}

// System parameter 329 is 60|200, the role levels between which the window's tip may show; the
// three cases lie just below, on the lower end, and just above. Points match the upgrade price
// exactly, so the level is what decides.
TEST_F(SkillModelTest, TheSlotRedTipByRoleLevel) {
    skills->listSkills = std::vector<SkillSlotVo>{{1, 58, 1}, {6, 4, 0}};
    Points(10, 100);
    std::vector<bool> raised;
    skills->onSlotUpgradeRedTipVisibleChanged.Add([&raised](bool v) { raised.push_back(v); });
    struct Case {
        std::int32_t level;
        bool tip;
    };
    for (const Case c : {Case{59, false}, Case{60, true}, Case{201, false}}) {
        role->roleBaseInfo().level = c.level;
        SkillRedTips::CheckSoltUpgradeRedTip(*skills);
        // True in all three cases, as 59, 60 and 201 are above slot 1's level 58. The growth guide
        // is therefore not bound to the 60 to 200 range that limits the window's tip.
        EXPECT_EQ(skills->slotUpgradeRedTipVisible, c.tip) << c.level;
        // The growth guide's question skips slot 6 and needs a level below the role's.
        EXPECT_EQ(skills->IsSlotCanUpgrade(), c.level > 58) << c.level;
    }
    // At 201 the flag went back to false without the event firing, so a listener that needs the
    // current state should read slotUpgradeRedTipVisible as well.
    EXPECT_EQ(raised, std::vector<bool>{true});  // only a check inside the range is told
    // A slot at the role's level gives no tip, even with the resources.
    role->roleBaseInfo().level = 60;
    skills->listSkills = std::vector<SkillSlotVo>{{1, 60, 1}};
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    EXPECT_FALSE(skills->slotUpgradeRedTipVisible);
    // Slot 6 alone counts for the window's tip but not for the growth guide.
    skills->listSkills = std::vector<SkillSlotVo>{{6, 4, 0}};
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    EXPECT_TRUE(skills->slotUpgradeRedTipVisible);
    EXPECT_FALSE(skills->IsSlotCanUpgrade());
    Points(9, 100);
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    EXPECT_FALSE(skills->slotUpgradeRedTipVisible);
}

// At level 40 the needLv of the three tiers is met, so the points and the required skills decide.
// The role's level is lowered at the end, to 19, one below the unlockLv 20 of genre 1.
TEST_F(SkillModelTest, TheGenreRedTipFollowsTheTree) {
    role->roleBaseInfo().level = 40;
    GenreSkillsVO& genre = skills->genreSkillsVO;
    genre.curGenreId = 1;
    genre.allPoint = 4;
    genre.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{1101, 2, 0, 0}};
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    // 1101 can rise; 1102 needs 3 points spent below it (2 are); 1103 needs 1102 at level 2.
    EXPECT_EQ(skills->redTipGenreSkillList, std::vector<std::int32_t>{1101});
    genre.curGenreSkillList = std::vector<GenreSkillsVO::SkillEntry>{{1101, 3, 0, 0}, {1102, 2, 0, 0}};
    genre.allPoint = 7;
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    // 1101 drops out because level 3 is its cap. Its three points meet what 1102 asks for, and
    // 1102 at level 2 meets the 1102|2 of tier 3.
    EXPECT_EQ(skills->redTipGenreSkillList, (std::vector<std::int32_t>{1102, 1103}));
    EXPECT_EQ(skills->redTipGenreList, std::vector<std::int32_t>{1});
    // 1101 at its table's cap, with as many breakthroughs as the server can count: the cap they
    // raise does not wrap below its level.
    (*genre.curGenreSkillList)[0].value2 = std::numeric_limits<std::int32_t>::max();
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    EXPECT_EQ(skills->redTipGenreSkillList, (std::vector<std::int32_t>{1101, 1102, 1103}));
    // The genre not yet open: nothing.
    role->roleBaseInfo().level = 19;
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    // Both lists were filled by the check before, so finding them empty shows that a check clears
    // old entries even when the genre is closed.
    EXPECT_TRUE(skills->redTipGenreSkillList.empty());
    EXPECT_TRUE(skills->redTipGenreList.empty());
}

TEST_F(SkillModelTest, BreakCostChancesInBothOrdersAndItsPrice) {
    const BreakCostPo* first = StaticDataManager::Instance().GetStaticData<BreakCostPo>(71);
    ASSERT_NE(first, nullptr);
    // The cost text 300001|2 reads as item and count.
    ASSERT_TRUE(first->CostOf());
    EXPECT_EQ(first->CostOf()->itemId, 300001);
    EXPECT_EQ(first->CostOf()->count, 2);
    // The first entry in list order whose threshold the progress reached: the order decides.
    struct Case {
        std::string breakPro;
        std::optional<std::int32_t> progress;
        std::int32_t chance;
    };
    // With 0|500 first, progress 5 stops there and never reaches 3|2000. Without a progress the
    // first entry's chance is taken. Entries that do not parse are passed over: in 9|1,|,1|7 at
    // progress 5, 9 is too high, the bare bar is skipped and 1 gives 7. If nothing fits, the
    // chance is 0.
    for (const Case& c : {Case{"0|500,3|2000", 5, 500}, Case{"3|2000,0|500", 5, 2000},
                          Case{"3|2000,0|500", 1, 500}, Case{"3|2000", 1, 0}, Case{"3|2000,0|500", {}, 2000},
                          Case{"", 5, 0}, Case{"x|1,2", 5, 0}, Case{"9|1,|,1|7", 5, 7}}) {
        BreakCostPo row;
        row.breakPro = c.breakPro;
        EXPECT_EQ(row.Chance(c.progress), c.chance) << c.breakPro;
    }
    // Row 71 lists 3|5000 before 1|10000. Progress 2 misses the first threshold and takes the
    // second.
    EXPECT_EQ(first->Chance(2), 10000);
    const SchoolSkillPo* tree = StaticDataManager::Instance().GetStaticData<SchoolSkillPo>(1101);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->activeSkillId, "420010|420011|420012");
}

// A grade is the zero-based index of the last entry whose level the role has reached. Level 45
// lies between 30 and 60 in 1|5,30|10,60|20, hence 1, and below 50 in 1|2,50|4, hence 0. Each call
// is made twice to show that loading again does not double the limits.
TEST_F(SkillModelTest, PracticeGradesFromTheParameters) {
    role->roleBaseInfo().level = 45;
    skills->LoadTrainLimit();
    skills->LoadTrainLimit();
    EXPECT_EQ(skills->trainSkillsVO.firstTrainLimit, (std::vector<std::int32_t>{5, 10, 20}));
    skills->UpdateGrade();
    skills->UpdateGrade();
    EXPECT_EQ(skills->trainSkillsVO.m_firstTrainGrade, 1);
    EXPECT_EQ(skills->trainSkillsVO.m_tranLevelGrade, 0);
    EXPECT_EQ(skills->trainSkillsVO.tranLevelLimit, (std::vector<std::int32_t>{2, 4}));
}

TEST_F(SkillModelTest, TheRequestsAsTheRealmReceivesThem) {
    Connect();
    skills->SwitchGenre(2);
    skills->InsertSkill(2, 410002);
    skills->EquipSkill(2, 410002);
    skills->UpgradeAllSlots();
    skills->GenreSkillUpdateOrReset(1101, 1);
    skills->UpgradeSelectedSlot(3);
    skills->UpdateOneSkill(3);
    skills->GenrePointExchange(4);
    skills->LifeSkillExp(4, 1, 10);
    skills->LifeSkillNew(7);
    skills->LifeSkillAward();
    // Eleven calls, one request each. The comparison below is by position, so it also fixes that
    // requests leave in the order of the calls.
    const std::vector<realm::Bytes> sent = Received(11);
    // The length comes first, high byte first, and counts the bytes after it: 0x0A is the two-byte
    // command and two int32 values. The rest is low byte first: 08 52 is 21000, then slot 2, and
    // 92 41 06 00 is 410002. Unlike the packed ids in received messages, ids here mostly take a
    // fixed four bytes.
    const realm::Bytes equip{0x00, 0x00, 0x00, 0x0A, 0x08, 0x52, 0x02,
                             0x00, 0x00, 0x00, 0x92, 0x41, 0x06, 0x00};
    const realm::Bytes raise{0x00, 0x00, 0x00, 0x06, 0x09, 0x52, 0x03, 0x00, 0x00, 0x00};
    // InsertSkill() and EquipSkill() give the same bytes, and so do UpgradeSelectedSlot() and
    // UpdateOneSkill(), so the server cannot tell which of a pair was called.
    EXPECT_EQ(sent, (std::vector<realm::Bytes>{
                        {0x00, 0x00, 0x00, 0x06, 0xB7, 0x0F, 0x02, 0x00, 0x00, 0x00},
                        equip,
                        equip,
                        {0x00, 0x00, 0x00, 0x02, 0x0A, 0x52},
                        {0x00, 0x00, 0x00, 0x07, 0xB5, 0x0F, 0x4D, 0x04, 0x00, 0x00, 0x01},
                        raise,
                        raise,
                        {0x00, 0x00, 0x00, 0x06, 0xB6, 0x0F, 0x04, 0x00, 0x00, 0x00},
                        {0x00, 0x00, 0x00, 0x08, 0xBF, 0x0F, 0x04, 0x00, 0x00, 0x00, 0x01, 0x0A},
                        {0x00, 0x00, 0x00, 0x03, 0xC0, 0x0F, 0x07},
                        {0x00, 0x00, 0x00, 0x02, 0xC2, 0x0F},
                    }));
}

// The realm's skill desk answers each request with the messages that redraw the model, and keeps
// the requests in order.
TEST_F(SkillModelTest, TheRealmAnswersEachSkillRequest) {
    realm::SkillDesk& slots = desks.Make<realm::SkillDesk>();
    realm::SkillsDesk& desk = desks.Make<realm::SkillsDesk>(slots);
    // Both desks are attached before Connect() starts the server, so the first request already
    // finds them there.
    slots.AttachTo(server);
    desk.AttachTo(server);
    Connect();
    // Must follow Connect(), which resets the shared CommandManager. The server's answers are
    // decoded through this one, while Feed() below still goes through table; both end up in the
    // same SkillProxy.
    Message::SkillMessage::RegisterDecoders(CommandManager::Instance());
    Feed({0xA3, 0x0F, 0x02, 0x00, 0x01, 0x01, 0x64, 0x02, 0x01, 0x00});
    // Steps the engine until the condition holds or the time is up. The condition is asked once
    // more at the end, so an answer that arrived in the last step still counts. It may run many
    // times and must not change what it looks at.
    auto until = [this](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    skills->InsertSkill(2, 410003);
    // Slot 2 is what behaviour 1 reads, so this passes once the realm's answer has put the skill
    // there. Waiting here and after the later requests lets each step start from the state the
    // last one left.
    ASSERT_TRUE(until([this] { return skills->getSkillIDByBehaviour(1) == 410003; }));
    skills->SwitchGenre(2);
    ASSERT_TRUE(until([this] { return skills->genreSkillsVO.curGenreId == 2; }));
    skills->GenreSkillUpdateOrReset(1101, 1);
    ASSERT_TRUE(until([this] {
        const GenreSkillsVO::SkillEntry* entry = skills->genreSkillsVO.GetSchoolSkillDataById(1101);
        return entry && entry->value1 == 2;
    }));
    skills->UpgradeAllSlots();
    ASSERT_TRUE(until([this] { return skills->GetSeatData(2) && skills->GetSeatData(2)->lv == 2; }));
    // The breakthrough item's use: progress first, then the completed breakthrough.
    const realm::Bytes use{0x5C, 0x1B, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                           0x00, 0xE1, 0x93, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00};
    // The buffer starts at the command, 5C 1B for 7004, without a length prefix. E1 93 04 00 in it
    // is 300001, the item both BreakCost rows ask for.
    NetMgr::Instance().SendRequest(ByteArray(std::vector<std::uint8_t>(use.begin(), use.end())));
    ASSERT_TRUE(until([this] {
        const GenreSkillsVO::SkillEntry* entry = skills->genreSkillsVO.GetSchoolSkillDataById(1103);
        return entry && entry->value3 == realm::SkillsDesk::kBreakStep;
    }));
    // Clears the capture so that a success found below can only have been raised after this point,
    // by the second use of the item.
    Heard();
    NetMgr::Instance().SendRequest(ByteArray(std::vector<std::uint8_t>(use.begin(), use.end())));
    ASSERT_TRUE(until([this] {
        // Looks at the capture directly. The Heard() helper would empty it on every poll.
        for (const auto& n : capture->Heard())
            if (n.Name() == N::UI_SKILL_BREACH_SUCCEED) return true;
        return false;
    }));
    std::vector<std::int32_t> order;
    for (const realm::Bytes& request : desk.Requests()) order.push_back(*realm::CommandIdOf(request));
    // The two slot requests, 21000 and 21002, appear in this desk's record along with the genre
    // and item ones, so the order holds across both desks and not just within one.
    EXPECT_EQ(order, (std::vector<std::int32_t>{21000, 4023, 4021, 21002, 7004, 7004}));
}

}  // namespace
