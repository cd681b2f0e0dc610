// The way into the guild territory: the guild and level checks, the entry request as the realm
// receives it, from the guild window's notification and from the hall's bonfire route.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "features/activity/ActivitySeams.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/guildwar/bonfire/FactionBonfireMediator.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "realm/net/Frames.h"
#include "tests/features/guild/GuildFixture.h"
#include "tests/world/RealmReports.h"

namespace {

// Checks who may enter the guild territory and that both ways in send the same request. The
// fixture connects a test realm to the engine, so Entries reads what arrived at the server's end,
// while TipTexts reads the refusals shown to the player. Entries returns the requests that came
// since its last call, which lets one test count two entries separately.
class FactionBonfireTest : public GuildTest {
protected:
    void SetUp() override {
        GuildTest::SetUp();
        WriteTables({{"GameSystem", Records(R"(<R id="5130" name="帮派篝火" openLv="30"/>)")}});
        capture->RegisterProxy(std::make_unique<FactionBonfireProxy>());
        capture->RegisterMediator(std::make_unique<FactionBonfireMediator>());
        realm.Connect(engine_);
    }
    void TearDown() override {
        // The realm was connected to the base fixture's engine, so it is disconnected before the
        // base is torn down.
        realm.Disconnect();
        GuildTest::TearDown();
    }
    // Sets both the role's guild id and a valid guild record, so the player counts as a member.
    void JoinGuild() {
        role().guildId = 101;
        gang().gangVO = std::make_shared<GangVO>();
        gang().gangVO->valid = 1;
    }
    // Keeps only id 22106, which is 0x5A 0x56 on the wire, and frames each payload again so that
    // it compares with its length prefix.
    std::vector<Bytes> Entries() {
        std::vector<Bytes> frames;
        for (const realm::Bytes& payload : realm.UntilMarker([](std::int32_t id) { return id == 22106; }))
            frames.push_back(realm::Frame(payload));
        return frames;
    }
    static std::vector<std::string> TipTexts() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    RealmReports realm;
};

TEST_F(FactionBonfireTest, TheEntryAsksForAGuildAndTheBonfiresLevel) {
    struct Case {
        const char* what;
        bool guild;
        std::int32_t level;
        std::vector<std::string> tips;
        bool sent;
    };
    // The order matters: JoinGuild is never undone, so the case without a guild has to come first.
    // Levels 29 and 30 stand on either side of openLv, which shows that the level itself is
    // enough.
    const std::vector<Case> cases = {
        {"no guild", false, 40, {"当前没有帮会，请先加入一个帮会！"}, false},
        {"below the bonfire's level", true, 29, {"30级开放帮派篝火，请努力提升等级！"}, false},
        {"at its level", true, 30, {}, true},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        if (c.guild) JoinGuild();
        role().level = c.level;
        FactionBonfireProxy::Current()->SendToOpenBonFire();
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
        const std::vector<Bytes> sent = Entries();
        if (c.sent)
            EXPECT_EQ(sent, std::vector<Bytes>{(Bytes{0, 0, 0, 2, 0x5A, 0x56})}) << c.what;
        else
            EXPECT_TRUE(sent.empty()) << c.what;
    }
}

TEST_F(FactionBonfireTest, TheGuildWindowsButtonAndTheHallsRouteBothEnter) {
    JoinGuild();
    capture->SendNotification(N::FACTION_BONFIRE_START);
    EXPECT_EQ(Entries().size(), 1u) << "the guild window's back-to-the-guild button";
    // Registering the guild-war classes fills the hall's seam, so the call below reaches the proxy
    // without passing through the notification.
    ClassCatalog catalog;
    RegisterGuildWarClasses(catalog);
    ASSERT_TRUE(ActivitySeams::Instance().sendToOpenBonFire.Filled());
    ActivitySeams::Instance().sendToOpenBonFire();
    EXPECT_EQ(Entries().size(), 1u) << "the hall's bonfire route";
}

}  // namespace
