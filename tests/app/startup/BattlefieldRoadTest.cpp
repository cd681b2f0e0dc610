// The battlefield through the client as the executable builds it over the realm's battle desk on
// 127.0.0.1: sent to the battlefield scene, the role's HUD opens the battlefield panel and draws
// the camps' scores the realm tells on arrival, the statistics it asks for fill the model, and the
// camp map it opens draws the realm's positions and flags.

#include "ClientWorldRoad.h"

#include <string>

#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/activity/MGZDMiniMapView.h"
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

TEST_F(BattlefieldRoad, TheCampMapDrawsThePositionsAndFlagsTheRealmAnswers) {
    ASSERT_TRUE(server.SendTo(server.Peers().at(0),
                              realm::SceneHandshake::Teleport(realm::BattleDesk::kBattlefieldScene)));
    ASSERT_TRUE(FramesUntil([] {
        const QOVActivityPanelBattleFieldView* panel = Panel();
        return panel && panel->GetGameObject().ActiveInHierarchy();
    })) << AllSaid();
    GameFacade::Instance().SendNotification("BIND_CLOSE_EVENT_MGZD_MINI_MAP");
    GameFacade::Instance().SendNotification("OPEN_MGZD_MINI_MAP");
    auto* hud = GameFacade::Instance().RetrieveMediator<MainUIViewMediator>(MainUIViewMediator::NAME);
    ASSERT_TRUE(hud && hud->View() && hud->View()->mgzdMiniMap);
    MGZDMiniMapView* map = MGZDMiniMapView::On(hud->View()->mgzdMiniMap.Get());
    ASSERT_GE(map->mapInfoList.size(), 2u);
    // The flags' tens digits name their places: 400911 the first, 400921 the second.
    ASSERT_TRUE(FramesUntil([map] {
        return map->mapInfoList[0]->id == realm::BattleDesk::kEastFlag &&
               map->mapInfoList[1]->id == realm::BattleDesk::kWestFlag;
    })) << AllSaid();
    EXPECT_EQ(Text(map->mapInfoList[0]->txt_name), "东旗");
    EXPECT_EQ(Text(map->mapInfoList[1]->txt_name), "西旗");
    ASSERT_TRUE(map->gb_point);
    EXPECT_EQ(map->gb_point->ChildCount(), 3u) << "the hero, a team-mate and one of the camp";
    const BattleActivityModel* model = PanelSeams::Instance().Battle();
    ASSERT_TRUE(model && model->miniMapPointList && model->miniMapPointList->size() == 3u);
    EXPECT_EQ((*model->miniMapPointList)[0]->isSelf, 1);
    EXPECT_EQ((*model->miniMapPointList)[1]->x, 230);
}

}  // namespace
}  // namespace world_road
