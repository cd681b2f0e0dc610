/*
 * Puts the enter and ready panels on a test facade, so a test can open a dungeon's panel, click
 * its widgets and count what was sent. SetUp resets the process-wide UI state, writes the tables,
 * then registers proxies, mediators and the dungeon command on one capture. OpenEnter carries the
 * dungeon id through the model into the panel, Click feeds the widgets, and Shown, DialogText and
 * HeardOf read the outcome. The helpers rely on what SetUp registered, so they may be called only
 * from a test body or after SetUp in a derived fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "DungeonsFixture.h"
#include "core/bus/Notify.h"
#include "features/dungeons/DungeonRecords.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterView.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "ui/dialog/MessageBox.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace dungeons_test {

// Dungeons the enter panel decides by: 9001 main story for three, 9005 for one, 9024 of the kind
// that never needs a party, 9040 a pass-layer activity from level 40.
inline const std::string kPanelDungeonRows =
    R"(<R id="9001" name="山寨" type="1" maxPlayer="3" teamTarget="102" needLv="1" recommendFightValue="3000" )"
    R"(desciption="山贼\n盘踞" hint="" recomGroup="1" image="pic" limitTime="600000" bossShowID="0"/>)"
    R"(<R id="9005" name="独行" type="1" maxPlayer="1" teamTarget="102" needLv="1" recommendFightValue="0" )"
    R"(desciption="" hint="小心" recomGroup="0" image="" limitTime="0" bossShowID="0"/>)"
    R"(<R id="9024" name="试炼" type="24" maxPlayer="3" teamTarget="102" needLv="1" recommendFightValue="0" )"
    R"(desciption="" hint="" recomGroup="0" image="" limitTime="0" bossShowID="0"/>)"
    R"(<R id="9040" name="天罡" type="3" maxPlayer="3" teamTarget="102" needLv="40" recommendFightValue="0" )"
    R"(desciption="天罡\n地煞" hint="" recomGroup="0" image="" limitTime="0" bossShowID="0"/>)";

// The dungeon tests' bare facade with the screens, the enter and ready panels' mediators and the
// dungeon command on its names. The panel controller's part (loading a panel and handing it over)
// is played by the tests.
class DungeonPanelsFixture : public DungeonsTest {
protected:
    // The order matters: static UI state is reset before UIRoot builds the screen tree, tables are
    // written before the proxies and mediators exist, and proxies are registered before the code
    // below reads them.
    void SetUp() override {
        DungeonsTest::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        MessageBox::Hide();
        UIRoot::Build();
        // Team row 102 is the teamTarget that all four dungeon rows point to.
        WriteTables(
            {{"Dungeon", Records(kPanelDungeonRows)},
             {"Team", Records(R"(<R id="102" targetName="组队" showMinLv="1" showMaxLv="100"/>)")},
             {"Scene", Records(R"(<R id="1001" name="村" type="1"/><R id="1002" name="寨" type="2"/>)")}});
        // HeardOf can count just the names listed here. The four request names among them are also
        // bound to MainDungeonCommand below, so such a request is both recorded and carried out.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UI_MAIN_DUNGEON_REQUEST_ENTER, N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN,
            N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER, N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN,
            N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY, N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE,
            N::START_DO_NOVICE, N::CLOSE_TAKE_PHTOTPANEL, N::OPEN_TEAMPLATPANEL,
            N::CLOSE_NPCDIALOGPANEL_DELETECONDI, N::INTERRUPT_TASK_AUTO_EXECUTION});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        // Level 50 clears the highest needLv of the rows, 40 for dungeon 9040. A test of the level
        // limit has to lower it first.
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        RoleInfoProxy::Current()->roleBaseInfo().level = 50;
        capture->RegisterMediator(std::make_unique<MainDungeonPanelEnterMediator>());
        capture->RegisterMediator(std::make_unique<MainDungeonPanelEnterReadyMediator>());
        // One command class serves all seven names, so it has to tell them apart by the
        // notification it receives.
        for (const char* name :
             {N::UI_MAIN_DUNGEON_REQUEST_ENTER, N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_CAPTAIN,
              N::UI_MAIN_DUNGEON_REQUEST_ENTER_READY_MEMBER, N::UI_MAIN_DUNGEON_REQUEST_CLOSE_READY_CAPTAIN,
              N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN, N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE,
              N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP})
            capture->RegisterCommand<MainDungeonCommand>(name);
    }
    // Undoes SetUp from the outside in: dialog, screens and tweens go before the base fixture
    // takes down what it set up.
    void TearDown() override {
        MessageBox::Hide();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        DungeonsTest::TearDown();
    }

    // Dereferences the lookup directly, which holds because SetUp has registered the mediator
    // under NAME.
    MainDungeonPanelEnterMediator& Enter() {
        return *capture->RetrieveMediator<MainDungeonPanelEnterMediator>(MainDungeonPanelEnterMediator::NAME);
    }
    MainDungeonPanelEnterReadyMediator& Ready() {
        return *capture->RetrieveMediator<MainDungeonPanelEnterReadyMediator>(
            MainDungeonPanelEnterReadyMediator::NAME);
    }

    // The enter panel of the dungeon in its ordinary style, as the panel controller opens it.
    MainDungeonPanelEnterView* OpenEnter(std::int32_t id) {
        // Neither ShowUI, Init nor SetUIType is given the id, so the model is where the panel has
        // to find it. Setting it later would open the panel for the previous dungeon.
        dungeons->SetDungeonID(id);
        // The cast yields null both when no screen opened and when the screen is of another type.
        // The caller then gets nullptr and the mediator is left untouched.
        auto* view = dynamic_cast<MainDungeonPanelEnterView*>(
            UIManager::ShowUI(MainDungeonPanelEnterView::kPath, CanvasLayerOption::Game, true, false, false));
        if (!view) return nullptr;
        // The mediator gets its view before the style is set, since the style is applied through
        // the mediator and not on the view.
        Enter().Init(*view);
        Enter().SetUIType(DungeonEnterUIType::Main);
        return view;
    }

    // ASSERT needs a void function, and a failure here returns from Click alone: the calling test
    // is marked failed but runs on.
    static void Click(host::Component* button) {
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }
    // A null widget counts as not shown. ActiveInHierarchy also takes the parents into account, so
    // a widget that is active under a hidden panel is not shown either.
    static bool Shown(const host::Component* widget) {
        return widget && widget->GetGameObject().ActiveInHierarchy();
    }
    // Gives an empty string when there is no dialog, when it has no text widget and when the text
    // itself is empty, so an empty result alone does not tell these apart.
    static std::string DialogText() {
        MessageBoxView* view = MessageBox::messageBoxView();
        return view && view->txtDetailMsg ? view->txtDetailMsg->text : std::string();
    }
    // Adds each comparison as 0 or 1. Notifications are counted since the capture was last
    // cleared, so a test that acts twice sees the sum.
    std::size_t HeardOf(const std::string& name) const {
        std::size_t count = 0;
        for (const host::Notification& n : capture->Heard()) count += n.Name() == name;
        return count;
    }
};

}  // namespace dungeons_test
