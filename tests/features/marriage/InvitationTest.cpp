// The wedding invitation from literal bytes and its card: the latest invitation only, the couple
// and their careers on the first page, the blessing page with the gift, the congratulations as one
// gift to the husband and a private line to each partner, the walk to the matchmaker, and the
// withdrawal that closes the card.

#include <gtest/gtest.h>

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/NewItemPo.h"
#include "core/wire/WireErrors.h"
#include "features/chat/ChatProxy.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/marriage/invitation/MarryInvitationMediator.h"
#include "features/marriage/invitation/MarryInvitationMessage.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "tests/features/marriage/CeremonyFixture.h"

namespace {

using N = NotificationConstant;
using Message::MarryInvitationMessage;
using Bytes = std::vector<std::uint8_t>;
// The trailing slash matters: Click and Type append a child's path straight onto this prefix.
constexpr const char* kCard = "UIRoot/CanvasLayers/System/MarryInvitationView/";

// The husband 20001 "张三" of clan 4 and the wife 20002 of clan `wifeClan` named `wife`, on map
// 201004.
Bytes Invitation(const std::string& wife, std::uint8_t wifeClan) {
    // Both ids are eight bytes, low byte first: 0x21 0x4E gives 0x4E21 = 20001, and 0x22 0x4E
    // gives 20002. The two-byte length 6 counts UTF-8 bytes, not characters, as the husband's two
    // characters take three bytes each.
    Bytes bytes = {0x21, 0x4E, 0, 0, 0,    0,    0,    0,    0x22, 0x4E, 0,    0,
                   0,    0,    0, 0, 0x06, 0x00, 0xE5, 0xBC, 0xA0, 0xE4, 0xB8, 0x89};
    // The length's high byte is fixed at zero below, so a wife's name must stay under 256 bytes.
    bytes.push_back(static_cast<std::uint8_t>(wife.size()));
    bytes.push_back(0);
    bytes.insert(bytes.end(), wife.begin(), wife.end());
    // 0x2C 0x11 0x03 0x00 reads as 0x0003112C = 201004, the map. The two clans follow as four-byte
    // integers, the husband's first, so the wife's clan ends the message.
    const Bytes tail = {0x2C, 0x11, 0x03, 0x00, 0x04, 0, 0, 0, wifeClan, 0, 0, 0};
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// Tests feed messages in, click through the built card by path, then read the view's widgets and
// the bytes sent out.
class InvitationTest : public CeremonyFixture {
protected:
    // The base set-up has to come first, since the registrations go through the capture it leaves
    // behind.
    void SetUp() override {
        CeremonyFixture::SetUp();
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<FriendFunctionProxy>());
        capture->RegisterProxy(std::make_unique<MarryInvitationProxy>());
        capture->RegisterMediator(std::make_unique<MarryInvitationMediator>());
    }
    static MarryInvitationProxy& model() { return *MarryInvitationProxy::Current(); }
    // The cast result is dereferenced unchecked, so this is valid only while the mediator
    // registered in SetUp is still in the facade.
    MarryInvitationMediator& mediator() {
        return *dynamic_cast<MarryInvitationMediator*>(
            capture->RetrieveMediator(MarryInvitationMediator::NAME));
    }
    // Null while no card is open; Invite waits on this and the closing tests check for it.
    MarryInvitationView* card() { return mediator().M_MarryInvitationView(); }
    // Delivers an invitation and gives the card about a second, 30 frames of 1/30 s, to appear. A
    // missing card throws because a gtest ASSERT needs a function returning void, and this one
    // must return a reference.
    MarryInvitationView& Invite(const std::string& wife = "李四", std::uint8_t wifeClan = 5) {
        Feed(MarryInvitationMessage::ReceiveMarryInvition, Invitation(wife, wifeClan));
        FramesUntil([this] { return card() != nullptr; }, 30, 1.0 / 30);
        if (!card()) throw std::runtime_error("the card did not open");
        return *card();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    static void Click(const std::string& path) {
        ASSERT_TRUE(host::UiDriver::Click(std::string(kCard) + path).reached) << path;
    }
    // A null page counts as hidden.
    static bool Shown(host::GameObject* page) { return page && page->ActiveSelf(); }
    // The private lines the realm heard: receiver and text.
    static std::vector<std::pair<std::int64_t, std::string>> Lines(const std::vector<realm::Bytes>& sent) {
        // Keeps only payloads with id 20000, so the gift message in the same batch is skipped. The
        // reads must follow the wire order: the short id, an integer expected to be 1010, the
        // receiver, then the text.
        std::vector<std::pair<std::int64_t, std::string>> lines;
        for (const realm::Bytes& payload : sent) {
            if (RealmReports::IdOf(payload) != 20000) continue;
            ByteArray msg = ByteArray::Create(payload);
            msg.ReadShort();
            EXPECT_EQ(msg.ReadInt(), 1010);
            const std::int64_t receiver = msg.ReadLong();
            lines.emplace_back(receiver, msg.ReadString());
        }
        return lines;
    }
};

TEST_F(InvitationTest, AnInvitationReplacesThePreviousOneAndAWithdrawalClosesTheCard) {
    Feed(MarryInvitationMessage::ReceiveMarryInvition, Invitation("李四", 5));
    Feed(MarryInvitationMessage::ReceiveMarryInvition, Invitation("王五", 6));
    // Both invitations arrived before this check, so the wife's name and clan must come from the
    // second one.
    ASSERT_NE(model().m_miv, nullptr);
    EXPECT_EQ(model().m_miv->HusbandId, 20001);
    EXPECT_EQ(model().m_miv->HusbandName, "张三");
    EXPECT_EQ(model().m_miv->HusbandClan, 4);
    EXPECT_EQ(model().m_miv->WifeId, 20002);
    EXPECT_EQ(model().m_miv->WifeName, "王五");
    EXPECT_EQ(model().m_miv->WifeClan, 6);
    EXPECT_EQ(model().m_miv->MapId, 201004);
    Feed(MarryInvitationMessage::ReceiveCloseMarryInvition, {});
    // Each invitation announces the card anew, even with one already held, and the withdrawal adds
    // a single close.
    EXPECT_EQ(HeardNames(),
              (std::vector<std::string>{"MARRY_INVITATION_VIEW_SHOW", "MARRY_INVITATION_VIEW_SHOW",
                                        "MARRY_INVITATION_VIEW_CLOSE"}));
    EXPECT_EQ(model().GetGiftData(), kGift);
    Bytes cut = Invitation("李四", 5);
    // Two bytes of the wife's four-byte clan are lost, so the failure comes at the last field,
    // after her new name has been read. The old name surviving shows that a half-read message does
    // not reach the stored record.
    cut.resize(cut.size() - 2);
    EXPECT_THROW(Feed(MarryInvitationMessage::ReceiveMarryInvition, cut), WireFormatError);
    // The earlier withdrawal closed the card but left this record in place; the model reset below
    // is what drops it.
    EXPECT_EQ(model().m_miv->WifeName, "王五") << "a cut invitation changes nothing";
    DataModelManager::ResetDataModel();
    EXPECT_EQ(model().m_miv, nullptr);
}

TEST_F(InvitationTest, TheCardShowsTheCoupleAndTheirCareersOnItsFirstPage) {
    MarryInvitationView& view = Invite();
    EXPECT_EQ(view.m_content->text,
              "您的好友/帮会成员张三将与李四结为夫妻，婚礼即将举行，快去见证他们的幸福吧！");
    EXPECT_EQ(view.m_husbandPhoto->sprite.name, "marry_clan_4");
    EXPECT_EQ(view.m_wifePhoto->sprite.name, "marry_clan_5");
    EXPECT_EQ(view.m_wifePhoto->sprite.atlas, "SpriteSheet/marry_dress_ui");
    EXPECT_TRUE(Shown(view.m_viewFirst));
    EXPECT_FALSE(Shown(view.m_viewSecond));
    ASSERT_NE(mediator().m_itemPo, nullptr);
    EXPECT_EQ(mediator().m_itemPo->id, kGift);

    // A second invitation refills the open card on its first page; names stay text.
    Click("First/ButtonSet/Con");
    // The card is already open on its second page, so the same address proves it was reused rather
    // than rebuilt.
    EXPECT_EQ(&Invite("<b>小</b>", 6), &view);
    // The bytes EF BC 9C and EF BC 9E are the full-width forms of < and >, which keep a name from
    // acting as markup. The literal is split after the first escape because a following "b" would
    // be read as another hex digit.
    EXPECT_EQ(view.m_content->text,
              "您的好友/帮会成员张三将与\xEF\xBC\x9C"
              "b\xEF\xBC\x9E小\xEF\xBC\x9C/b\xEF\xBC\x9E"
              "结为夫妻，婚礼即将举行，快去见证他们的幸福吧！");
    EXPECT_EQ(view.m_wifePhoto->sprite.name, "marry_clan_6");
    EXPECT_TRUE(Shown(view.m_viewFirst));
    EXPECT_FALSE(Shown(view.m_viewSecond));
}

TEST_F(InvitationTest, SendingNeedsABlessingAndTheGiftThenGoesOutAsOneGiftAndTwoLines) {
    MarryInvitationView& view = Invite();
    Click("First/ButtonSet/Con");
    EXPECT_FALSE(Shown(view.m_viewFirst));
    EXPECT_TRUE(Shown(view.m_viewSecond));
    EXPECT_TRUE(Shown(view.m_itemMask)) << "no gift in the bag";

    // Blessing and gift are both missing here, and the single tip is about the blessing, so that
    // check comes first.
    Click("Second/ButtonSet/Sure");
    EXPECT_EQ(Tips(), std::vector<std::string>{"向他们说上几句祝福的话吧！"});
    Put(kGift, 1);
    Click("Second/ButtonSet/Sure");
    EXPECT_EQ(Tips().size(), 2u) << "an empty blessing is refused even with the gift";
    EXPECT_TRUE(Sent().empty());

    // With the bag emptied again and a blessing typed below, the click gets past the first check
    // and fails on the gift.
    ItemProxy::Current()->parcel_itemList.clear();
    ItemProxy::Current()->m_itemList.clear();
    ASSERT_TRUE(host::UiDriver::Type(std::string(kCard) + "Second/InputField", "百年好合").reached);
    capture->ClearHeard();
    Click("Second/ButtonSet/Sure");
    EXPECT_EQ(Tips().back(), "道具数量不足！");
    // The heard list was cleared just before the click, so this one request came from it; its body
    // carries the gift's id and the count 1.
    ASSERT_EQ(Heard(N::SHOW_GET_WAY_VIEW), 1u);
    EXPECT_EQ((std::any_cast<std::array<std::int32_t, 2>>(capture->Heard().back().Body())),
              (std::array<std::int32_t, 2>{kGift, 1}));
    EXPECT_TRUE(Sent().empty());

    Put(kGift, 2);
    Click("Second/ButtonSet/Sure");
    const std::vector<realm::Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    // 0x5C 0x1B is message id 0x1B5C = 7004, followed by two integers of 1 and the husband's id
    // 20001 in eight bytes.
    EXPECT_EQ(sent[0], (realm::Bytes{0x5C, 0x1B, 0x01, 0, 0, 0, 0x01, 0, 0, 0, 0x21, 0x4E, 0, 0, 0, 0, 0, 0}))
        << "the gift goes to the husband";
    EXPECT_EQ(Lines(sent),
              (std::vector<std::pair<std::int64_t, std::string>>{{20001, "百年好合"}, {20002, "百年好合"}}));
    EXPECT_TRUE(Shown(view.m_viewFirst)) << "back to the first page";
    EXPECT_EQ(card(), &view) << "still open";
    // Sending does not empty the field, so the same blessing is still there on the next visit to
    // the page.
    EXPECT_EQ(view.m_inputField->GetText(), "百年好合");
}

TEST_F(InvitationTest, TheMaskFollowsTheBagWhileTheBlessingPageShows) {
    MarryInvitationView& view = Invite();
    Click("First/ButtonSet/Con");
    EXPECT_TRUE(Shown(view.m_itemMask));
    Put(kGift, 1);
    // Put changes only the bag; this notification is what makes the open page look at it again.
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Shown(view.m_itemMask)) << "a gift bought hides it at once";
    Click("Second/ButtonSet/Cancel");
    EXPECT_TRUE(Shown(view.m_viewFirst));
    ItemProxy::Current()->parcel_itemList.clear();
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(Shown(view.m_itemMask)) << "not refreshed behind the first page";
    Click("First/ButtonSet/Con");
    // Entering the blessing page recomputes the mask, which catches up with the change ignored on
    // the first page.
    EXPECT_TRUE(Shown(view.m_itemMask));
    capture->ClearHeard();
    Click("Second/Gift/Item");
    ASSERT_EQ(Heard(N::SHOW_GET_WAY_VIEW), 1u);
}

TEST_F(InvitationTest, CloseGoToAndTheWithdrawalEachCloseTheCardAndTheNextOneIsNew) {
    // The first two entries are button paths under the card; "withdrawn" is no path but selects
    // the server message instead.
    for (const char* how : {"ButtonClose", "First/ButtonSet/GoTo", "withdrawn"}) {
        SCOPED_TRACE(how);
        // A handle can be asked after the close whether its view still exists, where a plain
        // reference would dangle.
        host::Handle<MarryInvitationView> view(&Invite());
        if (std::string(how) == "withdrawn")
            Feed(MarryInvitationMessage::ReceiveCloseMarryInvition, {});
        else
            Click(how);
        // The card is checked one short frame after the close, giving a deferred destruction time
        // to happen.
        Frame(0.01);
        EXPECT_EQ(card(), nullptr);
        EXPECT_FALSE(view) << "destroyed";
    }
    Feed(MarryInvitationMessage::ReceiveCloseMarryInvition, {});  // closed already: nothing
    // A bag update with no card open must pass without touching the destroyed view.
    NotifyFacade(N::UPDATE_PARCEL_ITEM);
    MarryInvitationView& again = Invite();
    // If the gift has no quality icon, both sides compare as an empty sprite.
    EXPECT_EQ(again.m_itemQuality->sprite,
              mediator().m_itemPo->GetQualityIconSprite().value_or(host::Sprite{}))
        << "the next card shows the gift as the first";
}

}  // namespace
