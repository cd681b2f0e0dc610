// The battlefield through the client as the executable builds it over the realm's battle desk on
// 127.0.0.1: sent to the battlefield scene, the role's HUD opens the battlefield panel and draws
// the camps' scores the realm tells on arrival, and the statistics it asks for fill the model.

#include "ClientWorldRoad.h"

#include <string>

#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/activity/PanelSeams.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "realm/battle/BattleDesk.h"

namespace world_road {
namespace {

class BattlefieldRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        battle.AttachTo(server);
        EnterTheWorld();
    }
    static QOVActivityPanelBattleFieldView* Panel() {
        auto* hud = GameFacade::Instance().RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
        return hud ? hud->battlePanel() : nullptr;
    }
    static std::string Text(const host::Handle<host::Text>& text) {
        return text ? text->text : std::string();
    }

    realm::BattleDesk battle{desk.Roles(), [this] { return server.ServerTimeMs() / 1000; }};
};

TEST_F(BattlefieldRoad, TheBattlefieldPanelShowsTheRealmsScoresAndTheModelItsPlayers) {
    ASSERT_TRUE(server.SendTo(server.Peers().at(0),
                              realm::SceneHandshake::Teleport(realm::BattleDesk::kBattlefieldScene)));
    ASSERT_TRUE(FramesUntil([] {
        const QOVActivityPanelBattleFieldView* panel = Panel();
        return panel && panel->GetGameObject().ActiveInHierarchy();
    })) << AllSaid();
    const BattleActivityModel* model = PanelSeams::Instance().Battle();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(FramesUntil([model] {
        return model->curMingGuangInfo.has_value() && model->myHSZDCamp == 1;
    })) << "the arrival's camp and scores";
    EXPECT_EQ(model->curMingGuangInfo->camp1capture, realm::BattleDesk::kCamp1Capture);

    // The statistics the panel asks for come with the scores, which it draws. The HUD resets the
    // panel each time it handles the scene's entry, which on a loaded machine can come after the
    // answer, as a later push of the scores would then mend; the test asks again instead.
    int frames = 0;
    ASSERT_TRUE(FramesUntil([model, &frames] {
        if (frames++ % 100 == 0) PanelSeams::Instance().requestMingGuangInfoList();
        return model->mingGuangList && model->mingGuangList->size() == 4 &&
               Text(Panel()->txt_hszd_leftNum) == "1200/3000";
    })) << AllSaid();
    EXPECT_EQ(Text(Panel()->txt_hszd_rightNum), "800/3000");
    EXPECT_EQ((*model->mingGuangList)[2]->name, "萧远山");
    ASSERT_TRUE(model->curMingGuangListInfo);
    EXPECT_EQ(model->curMingGuangListInfo->contrib, 150);
}

}  // namespace
}  // namespace world_road
