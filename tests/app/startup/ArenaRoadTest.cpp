// The arena through the client as the executable builds it over the realm's scripted battle desk
// on 127.0.0.1: matching finds six players, the hero's ready (20201 in match 7, pinned bytes) takes
// it into the arena's scene, where the HUD's battle display counts the deaths; the result arrives
// there, and after the scene load that takes the hero home the match-again dialog sends 20202.

#include "ClientWorldRoad.h"

#include <string>

#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "realm/battle/BattleDesk.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/scene/SceneController.h"

namespace world_road {
namespace {

class ArenaRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        battle.SetScript(realm::BattleDesk::Script::Arena);
        battle.AttachTo(server);
        EnterTheWorld();
    }
    // Steps the battle desk once per check, before the condition is tried, so its script moves on
    // along with the client's frames. A plain FramesUntil here would not step it.
    bool Until(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            battle.Step();
            return condition();
        });
    }
    // The id counts only once loading has finished; the current scene may be null, so it is tested
    // before its id is read.
    static bool InScene(std::int32_t id) {
        return SceneController::loadingFinished && SceneController::curScenePo &&
               SceneController::curScenePo->id == id;
    }
    static std::string Text(const host::Handle<host::Text>& text) {
        return text ? text->text : std::string();
    }
    // Counts the received payloads that, once framed again, equal the whole given frame, length
    // included.
    int Sends(const realm::Bytes& frame) {
        int n = 0;
        for (const realm::Bytes& payload : server.Received()) n += realm::Frame(payload) == frame;
        return n;
    }

    // The clock is a lambda, so the desk gets the server's time at the moment it asks, turned from
    // milliseconds into seconds.
    realm::BattleDesk battle{desk.Roles(), [this] { return server.ServerTimeMs() / 1000; }};
};

TEST_F(ArenaRoad, AMatchFightsInTheArenaCountsItsDeathsAndOffersTheNextAtHome) {
    QOVActivityBattleProxy* model = QOVActivityBattleProxy::Current();
    ASSERT_NE(model, nullptr);
    // A frame is a four-byte length, high byte first, then the message id, low byte first: length
    // 2, then EA 4E, which is 0x4EEA or 20202, with no fields after it.
    const realm::Bytes start{0x00, 0x00, 0x00, 0x02, 0xEA, 0x4E};
    QOVActivityBattleProxy::RequestArenaBeginMatch();
    ASSERT_TRUE(Until([model] { return model->curTeamId == 7 && model->matchingTeamList.size() == 6; }))
        << AllSaid();
    EXPECT_EQ(Sends(start), 1);

    // The call takes no match id: the 7 in the frame below is the curTeamId waited for above.
    // Length 6 covers the id E9 4E (20201) and the four bytes of 7, low byte first.
    model->RequestArenaReady();
    EXPECT_TRUE(server.WaitUntil(
        [](const std::vector<realm::Bytes>& received) {
            for (const realm::Bytes& payload : received)
                if (realm::Frame(payload) ==
                    realm::Bytes{0x00, 0x00, 0x00, 0x06, 0xE9, 0x4E, 0x07, 0x00, 0x00, 0x00})
                    return true;
            return false;
        },
        kPatience));
    ASSERT_TRUE(Until([] { return InScene(realm::BattleDesk::kArenaScene); })) << AllSaid();

    auto* hud = GameFacade::Instance().RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(Until([model] { return model->leftDieNum == 3 && model->rightDieNum == 5; })) << AllSaid();
    // The panel is fetched anew on each try, as it may still be null. The sides are crossed:
    // leftDieNum 3 appears on the right, rightDieNum 5 on the left.
    ASSERT_TRUE(Until([hud] {
        const QOVActivityPanelBattleFieldView* panel = hud->battlePanel();
        return panel && Text(panel->txt_info_left) == "5" && Text(panel->txt_info_right) == "3";
    })) << "each side shows the other's deaths";
    ASSERT_TRUE(Until([model] { return model->arenaFinishInfo.has_value(); })) << AllSaid();
    EXPECT_EQ(model->arenaFinishInfo->winCamp, 1);
    EXPECT_TRUE(model->isGoOnMatchSSD) << "the result came in the arena's scene";

    ASSERT_TRUE(Until([] { return InScene(realm::BattleDesk::kHomeScene) && MessageBox::messageBoxView(); }))
        << AllSaid();
    EXPECT_FALSE(model->isGoOnMatchSSD) << "the home scene's load took the flag";
    EXPECT_EQ(model->ssd_show_score, model->ssd_score);
    host::GameObject* ok = MessageBox::messageBoxView()->GetGameObject().FindChild("BG/BtnOK");
    ASSERT_NE(ok, nullptr);
    host::PointerEventData click;
    PointerClickListener::Get(*ok).OnPointerClick(click);
    EXPECT_TRUE(server.WaitUntil(
        [start](const std::vector<realm::Bytes>& received) {
            int n = 0;
            for (const realm::Bytes& payload : received) n += realm::Frame(payload) == start;
            // The first request already sent one start frame, so exactly two means that the click
            // on OK added one.
            return n == 2;
        },
        kPatience))
        << "the match-again dialog's consent";
}

}  // namespace
}  // namespace world_road
