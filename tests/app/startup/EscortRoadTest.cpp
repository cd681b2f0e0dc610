// The guild's escort run in the world through the client as the executable builds it: the
// activity details' go button takes the hero to the escort map its level fits, the realm's guild
// activities desk puts the escort master there, names the guild's cart and runs it; the cart joins
// the scene and its head bar asks for and shows the guild's name, the chat bar's escort button
// shows for the cart's map and its press tracks the cart, and the run's end takes the button and
// the cart away.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "core/wire/ByteArray.h"
#include "features/guildwar/escort/CashCarrierMessage.h"
#include "features/guildwar/escort/CashCarrierProxy.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/UiDriver.h"
#include "realm/guildwar/GuildActivityDesk.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

const std::string kDetails = std::string(kGame) + "QOVActivity_Panel_Activity_Details_View/";
const std::string kEscortButton =
    std::string(kGame) + "MainUIPrefab/CenterBottom/Scroll View/BG/BtnCashCarrier";

class EscortRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        desk.SetRunSeconds(8);
        desk.AttachTo(server);
        EnterTheWorld();
    }
    // Frames until the condition holds, the desk's later sends going out meanwhile.
    bool Until(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            desk.Step();
            return condition();
        });
    }
    static Character* Unit(std::int32_t id) {
        SceneController* scene = SceneController::instance();
        return scene ? scene->getCharacter(id) : nullptr;
    }
    static std::string HeadBarName(std::int32_t id) {
        Character* unit = Unit(id);
        CharacterInfoBar* bar = unit ? unit->infoBar() : nullptr;
        if (!bar) return "<no bar>";
        bar->bind();
        return bar->txtName ? bar->txtName->text : "<no name text>";
    }
    static CashCarrierProxy& Carts() { return *GameFacade::Instance().RetrieveProxy<CashCarrierProxy>(); }
    static std::string TipsSaid() {
        std::string all;
        for (const std::string& tip : Tips()) all += tip + "; ";
        return all;
    }
    bool Heard(std::int32_t id) const {
        const std::vector<std::int32_t> heard = desk.Heard();
        return std::find(heard.begin(), heard.end(), id) != heard.end();
    }

    realm::GuildActivityDesk desk;
};

TEST_F(EscortRoad, TheRunsCartIsNamedInItsHeadBarAndTheChatBarsButtonTracksIt) {
    Send(NotificationConstant::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, std::int32_t{5144});
    ASSERT_TRUE(Until([&] { return Live(kDetails + "bottomPanel/Btn_Goto"); }));
    ASSERT_TRUE(Click(kDetails + "bottomPanel/Btn_Goto"));
    ASSERT_TRUE(Until([] {
        return SceneController::curScenePo && SceneController::curScenePo->id == 204001 &&
               Unit(realm::GuildActivityDesk::kEscortMasterUid) != nullptr;
    })) << "the escort map the level fits, with its escort master";

    // The leader's rank comes with the guild's records, which this road leaves out.
    GameFacade::Instance().RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().position =
        CashCarrierProxy::kLeader;
    Carts().requestInitCashCarrier();
    ASSERT_TRUE(Until([] { return Carts().curCarrier == realm::GuildActivityDesk::kFirstCart; }));
    EXPECT_FALSE(Live(kEscortButton)) << "no cart on the road yet";
    // The run as a leader starts it: from the escort window the answer opened, which the run
    // closes, so that the HUD comes back.
    ASSERT_TRUE(Until([&] { return Live(std::string(kGame) + "CashCarrierView/BtnRun"); }));
    ASSERT_TRUE(Click(std::string(kGame) + "CashCarrierView/BtnRun"));
    ASSERT_TRUE(Until([] { return Carts().isRunning && Unit(realm::GuildActivityDesk::kRunningCartUid); }))
        << "the run's cart joins the scene; running " << Carts().isRunning << ", tips: " << TipsSaid();
    ASSERT_TRUE(Until([] {
        return HeadBarName(realm::GuildActivityDesk::kRunningCartUid).find("[天下会]木镖车") !=
               std::string::npos;
    })) << HeadBarName(realm::GuildActivityDesk::kRunningCartUid);
    EXPECT_TRUE(Heard(ProtocolIn::CMD_GUILDDART_DART_CHANGE_NAME)) << "the head bar asked for the owner";
    // A second answer, unit 77001 (varint C9 D9 04) and "天下会", names the cart after the
    // character's own name, not its monster row's.
    Unit(realm::GuildActivityDesk::kRunningCartUid)->characterVo->name("镖车甲");
    ByteArray again = ByteArray::Create(
        {0xC9, 0xD9, 0x04, 0x09, 0x00, 0xE5, 0xA4, 0xA9, 0xE4, 0xB8, 0x8B, 0xE4, 0xBC, 0x9A});
    Message::CashCarrierMessage::onChangeName(again);
    const std::string renamed = HeadBarName(realm::GuildActivityDesk::kRunningCartUid);
    EXPECT_NE(renamed.find("[天下会]镖车甲"), std::string::npos) << renamed;
    EXPECT_EQ(renamed.find("木镖车"), std::string::npos) << renamed;

    ASSERT_TRUE(Until([&] { return Live(kEscortButton); })) << "the cart runs in the hero's map";
    // A finger reaches it once the chat bar is back on the screen: the bar slid out when the
    // activity panel covered the HUD, and slides in after it.
    ASSERT_TRUE(Until([] {
        const host::GameObject* button = host::GameObject::Find(kEscortButton);
        const auto* rect = button ? button->GetComponent<host::RectTransform>() : nullptr;
        return rect && !host::UiDriver::OffScreen(host::EventSystem::CanvasToScreen(rect->WorldRect().center()));
    })) << "the chat bar's cart button on the screen";
    ASSERT_TRUE(Click(kEscortButton));
    const std::vector<std::string> tips = Tips();
    EXPECT_NE(std::find(tips.begin(), tips.end(), "即将开始追寻镖车"), tips.end());
    ASSERT_TRUE(Until([&] { return Heard(ProtocolIn::CMD_GUILDDART_DART_TRACE); })) << "tracked each second";
    // Each trace finds the cart further along its road, and the realm moves it there.
    const float startX = realm::GuildActivityDesk::kCartStartX / 100.0F;
    ASSERT_TRUE(Until([startX] {
        Character* cart = Unit(realm::GuildActivityDesk::kRunningCartUid);
        return cart && cart->Trans().Position().x > startX + 1;
    }));

    ASSERT_TRUE(Until([] { return !Carts().isRunning; }));
    EXPECT_TRUE(Said("escort: ended")) << AllSaid();
    ASSERT_TRUE(Until([&] { return !Live(kEscortButton); })) << "the end takes the button away";
    ASSERT_TRUE(Until([] { return Unit(realm::GuildActivityDesk::kRunningCartUid) == nullptr; }))
        << "and the cart";
}

}  // namespace
}  // namespace world_road
