// The ceremony model from literal bytes: entering the wedding scene with the couple, the red-packet
// waves, candy, the end, the copper of a red packet and the fireworks; the ceremony's requests on
// the wire; the per-login reset; and messages cut short that change nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "camera/EffectController.h"
#include "core/model/DataModelManager.h"
#include "core/wire/WireErrors.h"
#include "features/marriage/ceremony/MarryingMessage.h"
#include "host/scene/GameObject.h"
#include "tests/features/marriage/CeremonyFixture.h"

namespace {

using Message::MarryingMessage;
using Bytes = std::vector<std::uint8_t>;

// Step 1, 605 s left, 30 candy, bonus 100, next wave in 5 s, identity `identity`; the husband
// 20001 "张三" of clan 4 at level 45, the wife 20002 "李四" of clan 5 at level 44.
Bytes Enter(std::uint8_t identity) {
    // Numbers are little-endian: 0x5D 0x02 is 0x025D, or 605 seconds. Six 32-bit fields fill 24
    // bytes, then each partner takes 24 more: an eight-byte id (0x4E21 is 20001), clan and level
    // of four bytes each, a two-byte length and the UTF-8 name, six bytes for two characters. That
    // makes 72 bytes with the wife from byte 48. The cut-short test counts back from the end, so a
    // new layout here moves its cut.
    return {0x01, 0x00, 0x00, 0x00, 0x5D, 0x02, 0x00, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00,
            0x05, 0x00, 0x00, 0x00, identity, 0x00, 0x00, 0x00,
            // husband
            0x21, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x2D, 0x00, 0x00, 0x00,
            0x06, 0x00, 0xE5, 0xBC, 0xA0, 0xE4, 0xB8, 0x89,
            // wife
            0x22, 0x4E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00,
            0x06, 0x00, 0xE6, 0x9D, 0x8E, 0xE5, 0x9B, 0x9B};
}

// Notes, at the end of each frame, whether an effect of that name hangs under its object: a cleared
// effect without particles is gone by the next frame.
class EffectWatch : public host::Component {
public:
    bool seen = false;

protected:
    void LateUpdate() override {
        host::GameObject& self = GetGameObject();
        // The flag is raised and never lowered, so an effect that lived for one frame still counts
        // when the test asks later. The name is searched for a substring, so a longer object name
        // that contains "YanHua" matches too.
        for (std::size_t i = 0; i < self.ChildCount(); ++i)
            seen = seen || self.GetChild(i).Name().find("YanHua") != std::string::npos;
    }
};

class CeremonyModelTest : public CeremonyFixture {
protected:
    void SetUp() override {
        CeremonyFixture::SetUp();
        capture->RegisterProxy(std::make_unique<MarryingProxy>());
    }
    // Looked up on each call and dereferenced unchecked, so it may be used only after SetUp has
    // registered the proxy.
    static MarryingProxy& model() { return *MarryingProxy::Current(); }
};

TEST_F(CeremonyModelTest, EnteringTheWeddingStoresTheStateAndTheCoupleWithFixedGendersAndOpens) {
    Feed(MarryingMessage::MarryEnterWeddingScene, Enter(2));
    ASSERT_NE(model().m_mwv, nullptr);
    const MarryWeddingVO& mwv = *model().m_mwv;
    EXPECT_EQ(mwv.Step, 1);
    EXPECT_EQ(mwv.TimeLeft, 605);
    EXPECT_EQ(mwv.CandyLeft, 30);
    EXPECT_EQ(mwv.BonusTimeLeft, 100);
    EXPECT_EQ(mwv.NextBonusTime, 5);
    EXPECT_EQ(mwv.Identity, 2);
    // The wave time and the candy count are held twice: in the stored entry and in the model's own
    // counters. Later messages are checked on the counters, which start from the entry's values.
    EXPECT_EQ(model().m_nextTime, 5);
    EXPECT_EQ(model().m_candyNum, 30);
    EXPECT_EQ(model().m_curHongbaoNum, -1) << "no wave announced yet";
    ASSERT_NE(model().m_wlv, nullptr);
    const WeddingListVO& couple = *model().m_wlv;
    // The message carries no wedding id and no genders. The model fills in -1 for the id, 0 for
    // the husband's gender and 1 for the wife's, whatever was sent.
    EXPECT_EQ(couple.WeddingId, -1);
    EXPECT_EQ(couple.HusbandId, 20001);
    EXPECT_EQ(couple.HusbandClan, 4);
    EXPECT_EQ(couple.HusbandLv, 45);
    EXPECT_EQ(couple.HusbandName, "张三");
    EXPECT_EQ(couple.HusbandGender, 0);
    EXPECT_EQ(couple.WifeId, 20002);
    EXPECT_EQ(couple.WifeClan, 5);
    EXPECT_EQ(couple.WifeLv, 44);
    EXPECT_EQ(couple.WifeName, "李四");
    EXPECT_EQ(couple.WifeGender, 1);
    ASSERT_NE(model().m_mpv, nullptr);
    EXPECT_EQ(model().m_mpv->CandyItemId, kCandy);
    EXPECT_EQ(model().m_mpv->YanHuaItemId, kFireworks) << "the ceremony reads all 21 values";
    EXPECT_EQ(HeardNames(), std::vector<std::string>{"MARRY_START"});

    // A second entry keeps the parameters read for the first.
    const MarryParamVO* first = model().m_mpv.get();
    Feed(MarryingMessage::MarryEnterWeddingScene, Enter(1));
    EXPECT_EQ(model().m_mpv.get(), first);
    EXPECT_EQ(model().m_mwv->Identity, 1);
    // The notifications were not cleared between the two entries, so the count of 2 covers both.
    EXPECT_EQ(Heard("MARRY_START"), 2u);
}

// The cases share one model, so their order matters. The two refused starts come first and expect
// what the entry left, 5 seconds and no wave (-1); the accepted start comes last because it
// overwrites both. The log count is a running total: start 2 is silent, start 7 adds the single
// line, and start 1 leaves the total at 1.
TEST_F(CeremonyModelTest, ARedPacketWaveSetsCountAndTimeOtherStartsChangeNothing) {
    struct Case {
        std::uint8_t start;
        std::int32_t nextTime, packets;
        std::vector<std::string> heard;
        std::size_t logged;
    } cases[] = {
        {2, 5, -1, {}, 0},
        {7, 5, -1, {}, 1},
        {1, 60, 3, {"MARRY_WEDDING_REFRESH_TIME", "MARRY_WEDDING_CREATE_HONGBAO"}, 1},
    };
    Feed(MarryingMessage::MarryEnterWeddingScene, Enter(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.start));
        capture->ClearHeard();
        // Three 32-bit fields: the start, the seconds to the next wave (0x3C is 60) and the number
        // of packets.
        Feed(MarryingMessage::MarryWeddingBonus, {c.start, 0, 0, 0, 0x3C, 0, 0, 0, 0x03, 0, 0, 0});
        EXPECT_EQ(model().m_nextTime, c.nextTime);
        EXPECT_EQ(model().m_curHongbaoNum, c.packets);
        EXPECT_EQ(HeardNames(), c.heard);
        EXPECT_EQ(Logged("wrong type of start !!!!"), c.logged);
    }
}

TEST_F(CeremonyModelTest, CandyEndAndTheCopperOfARedPacket) {
    Feed(MarryingMessage::MarryRefreshCandy, {0x0C, 0, 0, 0});
    EXPECT_EQ(model().m_candyNum, 12) << "kept before any entry too";
    Feed(MarryingMessage::MarryWeddingEnd, {});
    EXPECT_EQ(HeardNames(),
              (std::vector<std::string>{"MARRY_WEDDING_REFRESH_CANDY", "MARRY_WEDDING_VIEW_CLOSE"}));
    // 0x58 0x02 is 0x0258, the 600 copper named in the tip.
    Feed(MarryingMessage::MarryGetBonus, {0x58, 0x02, 0, 0});
    EXPECT_EQ(Tips(), std::vector<std::string>{"恭喜你获得红包：600铜钱！"});
    capture->ClearHeard();
    // These two calls skip the wire. A count given this way announces the packets alone, without
    // the time refresh that a wave message also sends.
    model().ReceiveHongbao(4);
    model().ReceiveWeddingEnd();
    EXPECT_EQ(model().m_curHongbaoNum, 4);
    EXPECT_EQ(HeardNames(),
              (std::vector<std::string>{"MARRY_WEDDING_CREATE_HONGBAO", "MARRY_WEDDING_VIEW_CLOSE"}));
}

TEST_F(CeremonyModelTest, AMessageCutShortChangesNothing) {
    Feed(MarryingMessage::MarryEnterWeddingScene, Enter(2));
    capture->ClearHeard();
    Bytes cut = Enter(1);
    // 62 of the 72 bytes stay. The wife's level lies in bytes 60 to 63, so the husband has been
    // read whole by the time the reader runs out. That the first entry survives shows that nothing
    // is stored until the entire message has been read.
    cut.resize(cut.size() - 10);  // inside the wife's level
    EXPECT_THROW(Feed(MarryingMessage::MarryEnterWeddingScene, cut), WireFormatError);
    EXPECT_EQ(model().m_mwv->Identity, 2);
    EXPECT_EQ(model().m_wlv->WifeName, "李四");
    // Eight of the twelve bytes: the start and a time of 9 are readable and the count is missing.
    // The time must stay 5, not become 9.
    EXPECT_THROW(Feed(MarryingMessage::MarryWeddingBonus, {1, 0, 0, 0, 9, 0, 0, 0}), WireFormatError);
    EXPECT_EQ(model().m_nextTime, 5);
    EXPECT_THROW(Feed(MarryingMessage::MarryFlyYanHua, {1, 2, 3}), WireFormatError);
    EXPECT_TRUE(capture->Heard().empty());
}

TEST_F(CeremonyModelTest, TheCeremonysRequestsOnTheWire) {
    Put(kCandy, 2);
    Put(kFireworks, 1);
    model().SendClickHongbao();
    model().SendDancing(true);
    model().SendDancing(false);
    model().SendGifts(kFireworks, 1, kHeroRole);
    // The command comes first, low byte first. The dance flag is inverted: dancing goes out as 0
    // and stopping as 1. In the gift request the first field follows the bag and not the kind of
    // item: the fireworks, put in second, go out as 2 here, while the screen test puts them into
    // an emptied bag and sees 1. The count and the eight-byte role (0x2711 is 10001) follow.
    EXPECT_EQ(Sent(), (std::vector<realm::Bytes>{
                          {0x41, 0x5A},
                          {0x4B, 0x5A, 0x00, 0x00, 0x00, 0x00},
                          {0x4B, 0x5A, 0x01, 0x00, 0x00, 0x00},
                          {0x5C, 0x1B, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x11, 0x27, 0, 0, 0, 0, 0, 0},
                      }));
    EXPECT_EQ(Tips(), std::vector<std::string>{"发送糖果成功，糖果已经洒落在地上！"});
    // The frame as it travels: a four-byte length, then the command and its fields.
    const realm::Bytes stream = loopback.server.ReceivedStream();
    // The length is big-endian, unlike the fields behind it, and does not count its own four
    // bytes: 2 for a bare command, 6 for a command with one 32-bit field.
    const realm::Bytes packet = {0x00, 0x00, 0x00, 0x02, 0x41, 0x5A};
    const realm::Bytes dance = {0x00, 0x00, 0x00, 0x06, 0x4B, 0x5A, 0x00, 0x00, 0x00, 0x00};
    EXPECT_NE(std::search(stream.begin(), stream.end(), packet.begin(), packet.end()), stream.end());
    EXPECT_NE(std::search(stream.begin(), stream.end(), dance.begin(), dance.end()), stream.end());
}

TEST_F(CeremonyModelTest, FireworksGoOnTheRolesCharacterOrOnTheHeroWhenItIsNotHere) {
    EffectController::CreateKept();
    ResourcesMgr::getInstance().addTemplate(
        MarryingProxy::kYanHuaEffect,
        std::make_shared<host::TextAsset>(host::TextAsset{"fx", R"({"name": "YanHua"})"}));
    Hero& hero = MakeHero({0, 0, 0}, 0);
    controller->setHero(&hero);
    Character& guest = Make<Character>(RoleType::PLAYER, {2, 0, 2}, 7100);
    guest.characterVo->roleId = 30001;
    controller->addCharacter(guest);

    // Both watchers are attached before any message, since an effect may be gone by the time a
    // later look at the children is made.
    auto& onGuest = guest.GetGameObject().AddComponent<EffectWatch>();
    auto& onHero = hero.GetGameObject().AddComponent<EffectWatch>();

    // 0x7531 is 30001, the role given to the guest above. The hero's watcher is checked before the
    // second message, while it must still be unset.
    Feed(MarryingMessage::MarryFlyYanHua, {0x31, 0x75, 0, 0, 0, 0, 0, 0});
    FramesUntil([&] { return onGuest.seen; }, 20);
    EXPECT_TRUE(onGuest.seen);
    EXPECT_FALSE(onHero.seen);
    // 0x9999 is 39321, a role that no character here bears, so the effect falls back to the hero.
    Feed(MarryingMessage::MarryFlyYanHua, {0x99, 0x99, 0, 0, 0, 0, 0, 0});
    FramesUntil([&] { return onHero.seen; }, 20);
    EXPECT_TRUE(onHero.seen) << "a role not in the scene";
}

TEST_F(CeremonyModelTest, TheResetForgetsTheCeremony) {
    Feed(MarryingMessage::MarryEnterWeddingScene, Enter(2));
    // The wave sets the last counter too, so all three hold real values (60, 30 and 3) before the
    // reset and a counter left out of it would show.
    Feed(MarryingMessage::MarryWeddingBonus, {1, 0, 0, 0, 0x3C, 0, 0, 0, 0x03, 0, 0, 0});
    DataModelManager::ResetDataModel();
    EXPECT_EQ(model().m_mwv, nullptr);
    EXPECT_EQ(model().m_wlv, nullptr);
    // The parameters are dropped with the rest, so the first entry after a reset reads them anew.
    EXPECT_EQ(model().m_mpv, nullptr);
    EXPECT_EQ(model().m_nextTime, -1);
    EXPECT_EQ(model().m_candyNum, -1);
    EXPECT_EQ(model().m_curHongbaoNum, -1);
}

}  // namespace
