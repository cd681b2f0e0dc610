// The wedding through the client as the executable builds it against the realm's ceremony on
// 127.0.0.1: invited, the player gets the card and congratulates (one gift to the husband, then a
// line to each partner); in the couple, the ceremony screen opens with the wedding time, a
// red-packet wave falls, a tapped packet brings its copper, and the end closes the screen.

#include "ClientWorldRoad.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/model/ItemProxy.h"
#include "features/marriage/ceremony/HongbaoTemplateView.h"
#include "features/marriage/ceremony/MarryingMediator.h"
#include "features/marriage/ceremony/MarryingProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "realm/marriage/WeddingCeremony.h"
#include "ui/pointer/PointerClickListener.h"

namespace world_road {
namespace {

// Drives the built client through a wedding run by the realm's ceremony and checks both what the
// player sees and what the server receives. The fixture enters the world first, then Start casts
// the hero as guest or husband, and Until alternates ceremony steps with client frames. The guest
// test follows the card through to the bytes of the gift and the two chat lines. The couple test
// runs one short ceremony from opening to close, so its checks depend on the times set in Start.
constexpr std::int64_t kHusband = 20001;
constexpr std::int64_t kWife = 20002;

class WeddingCeremonyRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        // Attached before the world is entered, so the ceremony is already on the server when the
        // client's connection reaches it.
        ceremony.AttachTo(server);
        EnterTheWorld();
        // The loading screen gone, the card's buttons can be reached.
        ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    }
    // The hero as the husband, or as a guest of another couple.
    void Start(bool heroMarries) {
        // These times shape the tests: packets at half-second settings keep the wait for one
        // short, and the eight wedding seconds are what the screen shows as "00:08". They are set
        // before Start, which begins the ceremony.
        realm::WeddingCeremony::Options options;
        options.packetSeconds = 0.5;
        options.weddingSeconds = 8;
        ceremony.SetOptions(options);
        const std::int64_t husband = heroMarries ? HeroRole() : kHusband;
        // Both arms name the vector type because a bare brace list cannot be an operand of ?:. A
        // marrying hero leaves the guest list empty, so the hero is either partner or guest, not
        // both.
        const std::vector<std::int64_t> guests =
            heroMarries ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{HeroRole()};
        ceremony.Start(server, {husband, "张三", 4, 45}, {kWife, "李四", 5, 44}, guests);
    }
    // Frames, with the realm's loop stepping the ceremony, until the condition holds.
    bool Until(const std::function<bool()>& condition) {
        // The fixture steps the ceremony nowhere else, so a wait that depends on its progress has
        // to go through here rather than through FramesUntil. The step comes before the check in
        // each round.
        return FramesUntil([&] {
            ceremony.Step();
            return condition();
        });
    }
    // Dereferences the hero, so it may be called only once the scene has one.
    static std::int64_t HeroRole() { return TheHero().characterVo->roleId; }
    // Collects the packets now on screen by scanning the direct children of the effect layer,
    // skipping those without the packet component. The pointers are borrowed from live objects, so
    // use them before running frames that may remove a packet.
    static std::vector<HongbaoTemplateView*> Packets() {
        std::vector<HongbaoTemplateView*> packets;
        host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::UIEffect);
        // No layer counts as no packets, which lets a waiting condition simply try again on the
        // next frame.
        if (!layer) return packets;
        for (std::size_t i = 0; i < layer->GetGameObject().ChildCount(); ++i)
            if (auto* packet = layer->GetGameObject().GetChild(i).GetComponent<HongbaoTemplateView>())
                packets.push_back(packet);
        return packets;
    }
    // Matches a whole tip, not a part of one, so the expected text must include its punctuation.
    bool Tipped(const std::string& text) {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    // Tells the ceremony which role a peer plays. The peer id is ignored because the test has a
    // single client, whose role is the hero's. Until a hero exists the answer is nullopt, and that
    // check must come before HeroRole, which would dereference a missing hero.
    realm::WeddingCeremony ceremony{[](realm::GameServer::PeerId) -> std::optional<std::int64_t> {
        SceneController* scene = SceneController::instance();
        if (!scene || !scene->hero()) return std::nullopt;
        return HeroRole();
    }};
};

TEST_F(WeddingCeremonyRoad, AnInvitedGuestGetsTheCardAndCongratulatesWithOneGiftAndTwoLines) {
    Start(false);
    // The mediator and its view are looked up afresh each frame, and both must exist before the
    // reference below is taken.
    ASSERT_TRUE(Until([] {
        const MarryInvitationMediator* card =
            GameFacade::Instance().RetrieveMediator<MarryInvitationMediator>(MarryInvitationMediator::NAME);
        return card && card->M_MarryInvitationView();
    })) << AllSaid();
    MarryInvitationView& card = *GameFacade::Instance()
                                     .RetrieveMediator<MarryInvitationMediator>(MarryInvitationMediator::NAME)
                                     ->M_MarryInvitationView();
    EXPECT_EQ(card.m_content->text,
              "您的好友/帮会成员张三将与李四结为夫妻，婚礼即将举行，快去见证他们的幸福吧！");
    EXPECT_EQ(MarryInvitationProxy::Current()->m_miv->MapId, realm::WeddingCeremony::kWeddingMap);

    // The gift in the bag, then the blessing sent.
    const std::int32_t gift = MarryInvitationProxy::Current()->GetGiftData();
    ASSERT_GT(gift, 0) << "system parameter 227";
    // The gift is placed straight into the client's bag model, with no message from the realm. Its
    // index, 77, is the value expected in the gift request further down.
    auto item = std::make_shared<ItemVO>();
    item->itemId = gift;
    item->num = 1;
    item->index = 77;
    // The same shared item goes into both lists, so the parcel and the full item list agree on one
    // object.
    ItemProxy::Current()->parcel_itemList.push_back(item);
    ItemProxy::Current()->m_itemList.push_back(item);
    const std::string path = "UIRoot/CanvasLayers/System/MarryInvitationView/";
    // The driver is called directly here because its outcome says what was found and hit, which
    // the failure message prints.
    const host::UiDriver::Outcome con = host::UiDriver::Click(path + "First/ButtonSet/Con");
    ASSERT_TRUE(con.reached) << con.found << " " << con.hitPath;
    ASSERT_TRUE(host::UiDriver::Type(path + "Second/InputField", "百年好合").reached);
    // Marks the end of the traffic so far, so that only messages arriving after the confirming
    // click are gathered below.
    const std::size_t before = server.Received().size();
    ASSERT_TRUE(Click(path + "Second/ButtonSet/Sure"));
    // The second chat line is the last of the three messages, so once it is in, the gift request
    // has arrived as well.
    ASSERT_TRUE(FramesUntil([&] { return server.ReceivedWithId(20000).size() >= 2; })) << AllSaid();
    std::vector<realm::Bytes> sent;
    const std::vector<realm::Bytes> received = server.Received();
    for (std::size_t i = before; i < received.size(); ++i) {
        // The command id is the first two bytes, low byte first: 0x5C | 0x1B << 8 is 0x1B5C, or
        // 7004. Other traffic arriving in between is dropped by the filter, while the order of the
        // kept messages stays.
        const std::int32_t id = received[i][0] | received[i][1] << 8;
        if (id == 7004 || id == 20000) sent.push_back(received[i]);
    }
    // Stops the test on any other count, since the checks below index all three entries.
    ASSERT_EQ(sent.size(), 3u);
    // After the id come the bag index 77 and the count 1 in four bytes each, then the husband's
    // role id in eight: 0x4E21 is 20001.
    EXPECT_EQ(sent[0], (realm::Bytes{0x5C, 0x1B, 77, 0, 0, 0, 1, 0, 0, 0, 0x21, 0x4E, 0, 0, 0, 0, 0, 0}));
    // Each line: channel 1010, the receiver, the text.
    const realm::Bytes toHusband = {0x20, 0x4E, 0xF2, 0x03, 0, 0, 0x21, 0x4E, 0, 0, 0, 0, 0, 0};
    const realm::Bytes toWife = {0x20, 0x4E, 0xF2, 0x03, 0, 0, 0x22, 0x4E, 0, 0, 0, 0, 0, 0};
    // Only the 14 leading bytes are compared, up to the end of the receiver's id; the text that
    // follows is not checked here. The two prefixes differ in one byte, 0x21 for 20001 and 0x22
    // for 20002.
    EXPECT_TRUE(std::equal(toHusband.begin(), toHusband.end(), sent[1].begin()));
    EXPECT_TRUE(std::equal(toWife.begin(), toWife.end(), sent[2].begin()));
}

TEST_F(WeddingCeremonyRoad, TheCoupleSeesTheCeremonyATappedPacketBringsItsCopperAndTheEndCloses) {
    Start(true);
    // Gives null both when the mediator is missing and when its view is gone, so the one lambda
    // serves to wait for the opening and for the close.
    auto screen = [] {
        const MarryingMediator* m =
            GameFacade::Instance().RetrieveMediator<MarryingMediator>(MarryingMediator::NAME);
        return m ? m->M_MarryingView() : nullptr;
    };
    ASSERT_TRUE(Until([&] { return screen() != nullptr; })) << AllSaid();
    // Read straight after the wait, with no frame in between, because the shown time is expected
    // to be still at its full eight seconds.
    EXPECT_EQ(screen()->m_textWeddingTime->text, "00:08");
    EXPECT_EQ(MarryingProxy::Current()->m_mwv->Identity, 2);
    ASSERT_TRUE(Until([] { return !Packets().empty(); })) << AllSaid();
    HongbaoTemplateView& packet = *Packets().front();
    // The click handler is called directly on the button's object, so the result does not depend
    // on where the falling packet is.
    PointerClickListener::Get(packet.m_btnClick->GetGameObject())
        .onClick(&packet.m_btnClick->GetGameObject());
    ASSERT_TRUE(Until([&] { return Tipped("恭喜你获得红包：88铜钱！"); })) << AllSaid();
    // Nothing asks for the close: the steps simply go on until the wedding time has run out and
    // the view disappears.
    ASSERT_TRUE(Until([&] { return screen() == nullptr; })) << "closed at the end";
    EXPECT_FALSE(ceremony.Running());
}

}  // namespace
}  // namespace world_road
