// What the rest of the client asks of the parade, through the entries the marriage registration
// fills: the parading groom's skills, minimap, kit and team refuse with the tip inside the parade
// scene, the chat bar shows its parade button there, and a guest or the groom elsewhere is free.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camera/CameraSeams.h"
#include "core/facade/ClassCatalog.h"
#include "features/items/model/ItemSeams.h"
#include "features/marriage/RegisterMarriageClasses.h"
#include "features/marriage/parade/MarryWeddingMessage.h"
#include "hud/MainUISeams.h"
#include "hud/chat/ChatBarSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "hud/roleinfo/RoleInforSeams.h"
#include "hud/skill/SkillAreaSeams.h"
#include "tests/features/marriage/ParadeFixture.h"
#include "util/kit/KitLiteSeams.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"

namespace parade_seams_test {
namespace {

using Message::MarryWeddingMessage;

// One wedding start message, fed after a role and a scene are chosen, drives the seams that other
// parts of the client call. The fixture registers the marriage classes afresh for each test, so
// the seams answer from the parade state that Feed and EnterScene leave behind. Refusal needs a
// running parade, the groom's role and the parade scene together, and the tests take these away
// one at a time. The same bytes serve every test, so differing answers come from role or scene.
const realm::Bytes kParade{0x89, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE9, 0x98, 0xBF, 0xE9,
                           0x83, 0x8E, 0x02, 0x8A, 0x13, 0,    0,    0,    0,    0,    0,    0x06, 0x00, 0xE5,
                           0xB0, 0x8F, 0xE5, 0xA8, 0x98, 0x03, 0x00, 0xF1, 0x53, 0x65, 0,    0,    0,    0};

class ParadeSeamsTest : public ParadeFixture {
protected:
    void SetUp() override {
        ParadeFixture::SetUp();
        // The catalog is shared by the whole process, so it is emptied before registering and
        // again in TearDown, ahead of the base fixture, to keep entries from leaking between
        // tests.
        ClassCatalog::ResetForTests();
        RegisterMarriageClasses(ClassCatalog::Instance());
    }
    void TearDown() override {
        ClassCatalog::ResetForTests();
        ParadeFixture::TearDown();
    }
    // Every refusing check with its tip, in one order; true where it refused.
    static std::vector<bool> Refusals() {
        // Braced initialisers run left to right, so tips appear in this order. Arguments of true
        // ask for the tip. A check added here also changes the count of 6 in the tests.
        return {SkillAreaSeams::ParadeCheck(true),
                MiniMapSeams::WeddingParade(true),
                KitLiteSeams::Instance().isMarryMajorCharacterDemenstrationCheck(true),
                RoleInforSeams::Instance().weddingParadeCheckWithTip(),
                SceneSeams::Instance().isMarryMajorCharacter(),
                ChatBarSeams::Instance().demonstrationRefuses(true)};
    }
};

TEST_F(ParadeSeamsTest, TheParadingGroomIsRefusedInTheParadeSceneOnly) {
    const std::vector<bool> none(6, false);
    EnterScene(MarryWeddingProxy::kParadeScene);
    EXPECT_EQ(Refusals(), none) << "no parade";
    EXPECT_FALSE(ChatBarSeams::Instance().inDemonstrationArea());

    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    // Drops tips raised by entering or feeding, so the six counted below come from Refusals alone.
    PopTips::ResetForTests();
    EXPECT_EQ(Refusals(), std::vector<bool>(6, true));
    EXPECT_EQ(Tips(), std::vector<std::string>(6, "正在巡游中无法进行此操作"));
    EXPECT_TRUE(ChatBarSeams::Instance().inDemonstrationArea()) << "the chat bar shows the parade button";
    EXPECT_TRUE(CameraSeams::Instance().marryMajorInDemonstrationArea());
    EXPECT_TRUE(ItemSeams::Instance().isMarryMajorCharacterDemenstrationCheck());
    EXPECT_EQ(ItemSeams::Instance().normalCandyId(), std::optional<std::int32_t>(kNormalCandy));
    EXPECT_EQ(ItemSeams::Instance().advancedCandyId(), std::optional<std::int32_t>(kAdvancedCandy));
    EXPECT_EQ(WorldSeams::Instance().weddingCarName(201003912), "阿郎");
    // Asked without the tip, the checks say nothing.
    PopTips::ResetForTests();
    // The flag silences the tip but leaves the refusal itself standing.
    EXPECT_TRUE(MiniMapSeams::WeddingParade(false));
    EXPECT_TRUE(Tips().empty());

    // Elsewhere the groom is free.
    EnterScene(1001);
    PopTips::ResetForTests();
    EXPECT_EQ(Refusals(), none);
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(ChatBarSeams::Instance().inDemonstrationArea());
}

TEST_F(ParadeSeamsTest, AGuestInTheParadeSceneIsFree) {
    // Set before the feed, so the start message already meets a role that is not the groom's.
    RoleInfoProxy::Current()->roleBaseInfo().roleid = 6000;
    EnterScene(MarryWeddingProxy::kParadeScene);
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    PopTips::ResetForTests();
    EXPECT_EQ(Refusals(), std::vector<bool>(6, false));
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(ChatBarSeams::Instance().inDemonstrationArea());
}

TEST_F(ParadeSeamsTest, ThePositionIsAskedOnlyByTheGroomOrBrideInTheParadeScene) {
    Connect();
    EnterScene(1001);
    // Fed once, outside the parade scene; the later request relies on this state outlasting the
    // scene change.
    Feed(MarryWeddingMessage::responseDemonstrationStart, kParade);
    MainUISeams::Instance().requestQueryDemensonstrationPoint();
    EXPECT_TRUE(SentSince().empty()) << "outside the parade scene nothing is asked";
    EnterScene(MarryWeddingProxy::kParadeScene);
    // Result discarded on purpose: it drains whatever entering the scene sent, leaving only the
    // request below.
    SentSince();
    MainUISeams::Instance().requestQueryDemensonstrationPoint();
    // The length 2 covers just the command id, low byte first (0x5AB2, 23218), so the request has
    // no body.
    EXPECT_EQ(SentSince(), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0xB2, 0x5A}}));
}

}  // namespace
}  // namespace parade_seams_test
