#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoView.h"
#include "features/team/model/TeamProxy.h"
#include "hud/DungeonNeighbourFills.h"
#include "tests/hud/activity/PanelsFixture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "ui/screen/UIManager.h"

namespace dungeon_panels_test {

using N = NotificationConstant;

// What the dungeon panel controller does with the info panel and the statistics, in the words of
// the panels' own interfaces: it loads the panel on the info creation and hands the loaded view
// over, and it rebuilds the rows on every statistics list while the HUD shows its skill buttons and
// the panel's grid exists. The controller itself is another part of the flow; this stands in for
// it so that these panels can be driven from the wire.
class ControllerHandOver : public host::Mediator {
public:
    ControllerHandOver() : host::Mediator("ControllerHandOver") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE, N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE,
                N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK};
    }
    void HandleNotification(const host::Notification& n) override {
        if (n.Name() == N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK) {
            if (const bool* shown = n.BodyAs<bool>()) refresh = *shown;
        } else if (n.Name() == N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE) {
            const DungeonInfoData info = *n.BodyAs<DungeonInfoData>();
            UIManager::ShowUIAsync(MainDungeonPanelInfoView::kPath, CanvasLayerOption::Game, false, true,
                                   false, [info](BaseUIView& loaded) {
                                       auto* view = dynamic_cast<MainDungeonPanelInfoView*>(&loaded);
                                       if (view)
                                           MainDungeonPanelInfoMediator::Current()->OnPanelLoaded(*view,
                                                                                                  info);
                                   });
        } else if (const auto* rows = n.BodyAs<std::vector<DungeonDamageInfoData>>()) {
            host::GameObject* grid = MainDungeonPanelInfoMediator::Current()->GetGridTran();
            if (refresh && grid)
                MainDungeonPanelInfoBattlePanelMediator::Current()->RebuildRows(*rows, *grid);
        }
    }
    bool refresh = true;
};

// The main HUD over a scene with a hero, the role, team and dungeon models, the two info panel
// mediators, the dungeon's decoders in a table of the test's own and the HUD's dungeon seams as the
// running client fills them.
class DungeonPanelsTest : public panels_test::PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        SceneController::isInDungeon = false;
        MainDungeonProxy::isWitnessABattle = false;
        facade->RegisterProxy(std::make_unique<TeamProxy>());
        facade->RegisterProxy(std::make_unique<MainDungeonProxy>());
        facade->RegisterMediator(std::make_unique<MainDungeonPanelInfoMediator>());
        facade->RegisterMediator(std::make_unique<MainDungeonPanelInfoBattlePanelMediator>());
        facade->RegisterMediator(std::make_unique<ControllerHandOver>());
        Message::DungeonMessage::RegisterDecoders(table);
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        seams.Set(PanelSources::Instance().defendFBUpdateUI, {});
        seams.Set(PanelSources::Instance().dungeonId, {});
        seams.Set(PanelSources::Instance().isWitnessABattle, {});
        FillHudDungeonNeighbours();
    }
    void TearDown() override {
        MainDungeonProxy::isWitnessABattle = false;
        PanelsTest::TearDown();
    }

    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    MainDungeonPanelInfoView* Panel() const {
        MainDungeonPanelInfoMediator* mediator = MainDungeonPanelInfoMediator::Current();
        return mediator ? mediator->myPanel.Get() : nullptr;
    }

    CommandManager table;
};

}  // namespace dungeon_panels_test
