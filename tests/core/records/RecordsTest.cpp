/*
 * Checks the record types and lookup helpers: how text columns and wire bytes become fields, which
 * values unknown ids give, and how the server list address is put together. Most cases call static
 * functions directly with literal input. Those that depend on shared state, namely the sprite
 * resources, the player's clan seam and the BuildingConfig settings, reset or override it around
 * themselves so that no test sees another's leftovers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "base/sprite/SpriteLoader.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/AttributePo.h"
#include "core/records/BuildingConfig.h"
#include "core/records/ChatType.h"
#include "core/records/EquipSpecialAtbPo.h"
#include "core/records/IdNumberVo.h"
#include "core/records/ItemType.h"
#include "core/records/NewClanType.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/PvpGradePo.h"
#include "core/records/RechargePo.h"
#include "core/records/StoryTriggerPo.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "host/net/NetAddress.h"
#include "host/widgets/Resources.h"

namespace {

// Numbers are taken two at a time, so an odd count or an empty text gives no list at all, while a
// part that is not a number throws. Callers have to handle both outcomes.
TEST(IdNumberVoTest, PairsFromTableTexts) {
    auto pairs = IdNumberVo::create("5|10|6|20");
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->size(), 2u);
    EXPECT_EQ((*pairs)[0].id, 5);
    EXPECT_EQ((*pairs)[0].num, 10);
    EXPECT_EQ((*pairs)[1].id, 6);
    EXPECT_EQ((*pairs)[1].num, 20);
    EXPECT_FALSE(IdNumberVo::create("5|10|6"));
    EXPECT_FALSE(IdNumberVo::create(""));
    EXPECT_THROW(IdNumberVo::create("5|x"), std::invalid_argument);
}

// The three records are read in turn from one buffer, so each must consume exactly its own bytes
// or the next one starts in the wrong place. 0xAC 0x02 is a varint: 0x2C plus 2 shifted left by 7,
// 44 + 256 = 300. The string has a two-byte length, low byte first: 0x02 0x00, then two
// characters.
TEST(IdNumberVoTest, ReadsVarintFieldsFromTheWire) {
    ByteArray bytes(
        std::vector<std::uint8_t>{0x05, 0xAC, 0x02, 0x07, 0x02, 0x00, 'o', 'k', 0x01, 0x02, 0x03});
    IdNumberVo pair;
    pair.ReadFromByteArray(bytes);
    EXPECT_EQ(pair.id, 5);
    EXPECT_EQ(pair.num, 300);
    IdStringVo named;
    named.ReadFromByteArray(bytes);
    EXPECT_EQ(named.id, 7);
    EXPECT_EQ(named.str, "ok");
    IdNumberVo2 three;
    three.ReadFromByteArray(bytes);
    EXPECT_EQ(three.int1 + three.int2 + three.int3, 6);
}

// Ids outside the known clans are treated differently by each lookup: the animator id and gender
// fall back to a default, the icon path is empty, the name is absent, and the jump effect list
// throws.
TEST(NewClanTypeTest, PerClanLookups) {
    EXPECT_EQ(NewClanType::GetClanAnimatorId(0), 160001);
    EXPECT_EQ(NewClanType::GetClanAnimatorId(7), 160001);
    EXPECT_EQ(NewClanType::GetClanAnimatorId(2), 160007);
    // Compares addresses, not values: clans 2 and 4 are given the very same table by reference.
    EXPECT_EQ(&NewClanType::GetClanJumpEndTime(2), &NewClanType::GetClanJumpEndTime(4));
    EXPECT_FLOAT_EQ(NewClanType::GetClanJumpEndTime(6)[2], 0.9f);
    EXPECT_EQ(NewClanType::getJumpEffectListByClanId(6),
              (std::vector<int>{150066, 150067, 150068, 150069, 150070, 150072, 150071}));
    // The 0 keeps its slot in the list, so the effects stay at the same index for every school;
    // code that plays them has to skip it.
    EXPECT_EQ(NewClanType::getJumpEffectListByClanId(2)[5], 0) << "school 2 has no third-jump follow effect";
    EXPECT_THROW(NewClanType::getJumpEffectListByClanId(0), std::out_of_range);
    EXPECT_EQ(GenderType::getDenderByClan(6), 2);
    EXPECT_EQ(GenderType::getDenderByClan(0), 1);
    EXPECT_EQ(NewClanType::getClanSkillIconPath(2), "skill_icon_tangemen");
    EXPECT_EQ(NewClanType::getClanSkillIconPath(9), "");
    EXPECT_FALSE(NewClanType::GetClanName(7));
}

TEST(NewClanTypeTest, ThePlayersBustAndClanNameComeFromTheAtlasOfTheirClan) {
    // Both singletons outlive a test, so they are cleared here and again at the end.
    host::Resources::ResetForTests();
    SpriteLoader::ResetForTests();
    host::Resources::Instance().AddAtlas("SpriteSheet/role_bust_5", {"role_bust_5", "role_5_name"});
    {
        // The override lasts as long as this object; leaving the block puts the seam back, which
        // the last expectation of the test relies on.
        SeamOverride clan(SharedFactsSeams::Instance().playerClan,
                          [] { return std::optional<std::int32_t>(5); });
        const std::optional<host::Sprite> bust = NewClanType::GetCurRoleBust();
        ASSERT_TRUE(bust);
        EXPECT_EQ(bust->atlas, "SpriteSheet/role_bust_5");
        EXPECT_EQ(bust->name, "role_bust_5");
        const std::optional<host::Sprite> name = NewClanType::GetCurRoleCareerNameIcon();
        ASSERT_TRUE(name);
        EXPECT_EQ(name->atlas, "SpriteSheet/role_bust_5");
        EXPECT_EQ(name->name, "role_5_name");
    }
    {
        // Another clan's atlas is not there: no sprite.
        SeamOverride clan(SharedFactsSeams::Instance().playerClan,
                          [] { return std::optional<std::int32_t>(2); });
        EXPECT_FALSE(NewClanType::GetCurRoleBust());
        EXPECT_FALSE(NewClanType::GetCurRoleCareerNameIcon());
    }
    {
        // The seam answers but has no clan to give. This differs from the check after the block,
        // where nothing answers at all; both must end in no sprite.
        SeamOverride none(SharedFactsSeams::Instance().playerClan,
                          [] { return std::optional<std::int32_t>(); });
        EXPECT_FALSE(NewClanType::GetCurRoleBust()) << "no role record";
    }
    EXPECT_FALSE(NewClanType::GetCurRoleBust()) << "no role model";
    host::Resources::ResetForTests();
    SpriteLoader::ResetForTests();
}

TEST(ItemTypeTest, CategoryNamesAndPushedResources) {
    EXPECT_EQ(ItemType::ItemCategoryName(100003), "");
    EXPECT_EQ(ItemType::ItemCategoryName(13), "StrengthenStone") << "the key stands in for a missing text";
    // 100001 and 100013 are pushed while 100003 between them is not, so the check cannot be
    // replaced by a range comparison.
    EXPECT_FALSE(ItemType::CheckItemIsPushResult(100003));
    EXPECT_TRUE(ItemType::CheckItemIsPushResult(100013));
    EXPECT_TRUE(ItemType::CheckItemIsPushResult(100001));
    EXPECT_FALSE(ItemType::CheckItemIsPushResult(100014));
    EXPECT_EQ(ChatType::getAudioSettingByTab(5), "AUTO_PLAY_AUDIO_CURRENT");
    EXPECT_EQ(ChatType::getAudioSettingByTab(4), "");
}

// Each record type is parsed from a small table in memory. Fields derived from a text column must
// be filled by the parse itself, since no other call is made before they are read.
TEST(StaticRecordsTest, DerivedFieldsAndDefaultsAfterParsing) {
    auto attributes = AttributePo::XmlParse(
        R"(<RECORDS><R id="1" name="攻击" battlePowerParam="1|2|3"/><R id="2" name="防御" battlePowerParam=""/></RECORDS>)");
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[0].battlePowerParamArr, (std::vector<std::string>{"1", "2", "3"}));
    // An empty column gives an empty list, not a list holding one empty text.
    EXPECT_TRUE(attributes[1].battlePowerParamArr.empty());
    EXPECT_EQ(attributes[0].name, "攻击");

    auto special = EquipSpecialAtbPo::XmlParse(R"(<RECORDS><R id="3" atbExp="101|25|9"/></RECORDS>)");
    // The first two parts of 101|25|9 become the id and the value.
    EXPECT_EQ(special[0].atbExpArr.id, 101);
    EXPECT_EQ(special[0].atbExpArr.value, 25);

    auto offers =
        RechargePo::XmlParse(R"(<RECORDS><R id="1" KeyID="1001" bFirstCharge="0" bBuy="1"/></RECORDS>)");
    // The columns hold the opposite of both expected flags, so a parser that started to read them
    // would fail here.
    EXPECT_TRUE(offers[0].bFirstCharge) << "state of the feature, not a column";
    EXPECT_FALSE(offers[0].bBuy);
    EXPECT_EQ(offers[0].KeyID, 1001);

    auto monsters =
        NewMonsterPo::XmlParse(R"(<RECORDS><R id="7" name="狼" monsterType="1" lv="12"/></RECORDS>)");
    EXPECT_EQ(monsters[0].monsterType, 1);
    EXPECT_EQ(monsters[0].lv, 12);
    auto triggers = StoryTriggerPo::XmlParse(R"(<RECORDS><R id="9" storyId="3"/></RECORDS>)");
    EXPECT_EQ(triggers[0].id, 9) << "a plain record reads its own id column";
}

// With the last argument false the text comes back wrapped in a colour tag; with true only the
// colour code is returned and the text is ignored. Qualities outside the table give an empty
// string, not the plain text.
TEST(PvpGradePoTest, QualityColours) {
    EXPECT_EQ(PvpGradePo::GetQualityColorName(3, "A", false), "<color=#399ef4>A</color>");
    EXPECT_EQ(PvpGradePo::GetQualityColorName(1, "A", true), "#17334B");
    EXPECT_EQ(PvpGradePo::GetQualityColorName(6, "A", false), "");
    EXPECT_EQ(PvpGradePo::GetGradeQualityColor(1), "#6e7b83");
    EXPECT_EQ(PvpGradePo::GetGradeQualityColor(0), "");
}

// BuildingConfig keeps its settings in statics, so they are restored on both sides of each test:
// changed ports or a changed host would otherwise reach the next one.
class BuildingConfigTest : public ::testing::Test {
protected:
    void SetUp() override { BuildingConfig::ResetForTests(); }
    void TearDown() override { BuildingConfig::ResetForTests(); }
    // Port 0 will do because ChooseAddress returns a bare host, without a port.
    static std::vector<host::NetAddress> Resolve(const std::string& text) {
        std::string error;
        return host::ResolveHost(text, 0, error);
    }
};

TEST_F(BuildingConfigTest, PortsAlternateAtRandomBetweenEightyAndEightyOne) {
    std::set<std::string> seen;
    // Stops as soon as both ports have turned up. If they are equally likely, 200 draws that miss
    // one of them are practically impossible.
    for (int i = 0; i < 200 && seen.size() < 2; ++i) seen.insert(BuildingConfig::getPort());
    EXPECT_EQ(seen, (std::set<std::string>{":80", ":81"}));
    // A single entry takes the randomness out, which is how the address test below gets a fixed
    // port.
    BuildingConfig::serverListPorts = {18080};
    EXPECT_EQ(BuildingConfig::getPort(), ":18080");
    BuildingConfig::serverListPorts.clear();
    EXPECT_EQ(BuildingConfig::getPort(), "");
}

TEST_F(BuildingConfigTest, AddressesPreferIPv4AndBracketIPv6) {
    EXPECT_EQ(BuildingConfig::ChooseAddress(Resolve("::1")), "[::1]");
    // IPv6 is put first on purpose: IPv4 has to win by its family, not by its place in the list.
    std::vector<host::NetAddress> both = Resolve("::1");
    for (const host::NetAddress& v4 : Resolve("127.0.0.1")) both.push_back(v4);
    EXPECT_EQ(BuildingConfig::ChooseAddress(both), "127.0.0.1");
    EXPECT_EQ(BuildingConfig::ChooseAddress({}), "localhost") << "the fallback host";
}

TEST_F(BuildingConfigTest, TheHostIsResolvedOnceOffTheMainThreadAndTheUrlsCarryTheSettings) {
    // A single port, so that every URL below can be compared as a whole.
    BuildingConfig::serverListPorts = {18080};
    BuildingConfig::serverListScheme = "https";
    BuildingConfig::clientChannel = "qdcs";
    BuildingConfig::clientVersion = "1.0.6";
    BuildingConfig::setServerListURL("::1");
    // The reader waits for the lookup's answer; the name itself never goes to the HTTP layer.
    EXPECT_EQ(BuildingConfig::serverListURL(), "[::1]:18080");
    EXPECT_TRUE(BuildingConfig::serverListHostResolved());
    EXPECT_EQ(BuildingConfig::getServerListURL(),
              "https://[::1]:18080/CommonServerQOV/serverList?clientChannel=qdcs&&clientVersion=1.0.6");
    EXPECT_EQ(BuildingConfig::getNoticeURL(), "https://[::1]:18080/CommonServerQOV/notice?channel=qdcs");
    // Stays on localhost although the server list host is now [::1]; only the port is shared with
    // it.
    EXPECT_EQ(BuildingConfig::getIPAndPort(), "localhost:18080");

    // The invalid top-level domain is reserved and never resolves, so the failure does not depend
    // on the network.
    BuildingConfig::setServerListURL("name.that.does.not.resolve.invalid");
    EXPECT_EQ(BuildingConfig::serverListURL(), "localhost:18080")
        << "a failed lookup falls back, and a new name is not answered by the old lookup";

    // Without a version file the shipped host is looked up on the first read.
    BuildingConfig::ResetForTests();
    // The reset also brought back the default ports, so the fixed one has to be set again.
    BuildingConfig::serverListPorts = {18080};
    EXPECT_EQ(BuildingConfig::serverListURL(), "127.0.0.1:18080");
}

}  // namespace
