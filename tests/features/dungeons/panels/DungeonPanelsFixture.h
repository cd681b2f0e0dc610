#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoView.h"
#include "features/team/model/TeamProxy.h"
#include "tests/hud/activity/PanelsFixture.h"
#include "tests/role/RoleDecoderFeed.h"
#include "ui/screen/UIManager.h"

namespace dungeon_panels_test {

using N = NotificationConstant;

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
        facade->RegisterMediator(std::make_unique<MainDungeonMediator>());
        Message::DungeonMessage::RegisterDecoders(table);
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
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
