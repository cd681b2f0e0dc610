/*
 * Builds and takes down the surroundings of the challenge screen tests: static tables, a screen
 * root, a capture that serves as facade and recorder, and a connection to the loopback server.
 * Models are registered before the screens that read them, and the decoders are added to the table
 * inherited from the base. Tests open screens with notifications or messages, move time with Run,
 * press controls with Tap, and read results from the widgets, the capture, the server or said.
 * TearDown releases the shared singletons in an order that leaves no callback pointing at a
 * destroyed object.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../DungeonsFixture.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/dreamland/DreamlandEndMediator.h"
#include "features/dungeons/dreamland/DreamlandMediator.h"
#include "features/dungeons/dreamland/DreamlandMessage.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/panels/MainDungeonMarryEndMediator.h"
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonMediator.h"
#include "features/dungeons/panels/MainDungeonWuZhengQinAccountMediator.h"
#include "features/dungeons/secretland/EnemyCountMediator.h"
#include "features/dungeons/secretland/ShenYinMiJingEndMediator.h"
#include "features/dungeons/secretland/ShenYinMiJingMessage.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "role/ResourcePointProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/timer/TimerController.h"

namespace dungeons_test {

// The dreamland's and the secret land's challenge screens, the pass-layer account and the wedding
// end panel on a test facade over the fixture's screen root, with their models and decoders, the
// dungeon panel controller and the leaving command. Requests go to the realm's loopback server.
class ChallengeTest : public DungeonsTest {
protected:
    void SetUp() override {
        DungeonsTest::SetUp();
        // Tweens, resources and screens live in singletons that outlast a test, so each is reset
        // before use; otherwise state from the previous test would reach this one.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        // Screen assets come from the source tree through CLIENT_SOURCE_DIR, so the tests do not
        // depend on the working directory. The root is set after the reset, which would otherwise
        // undo it.
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        // The tables are written before anything is registered, so a model or screen that looks up
        // a row early finds these.
        WriteTables(
            {{"Dungeon", Records(kChallengeDungeons)},
             {"NewItem", Records(kChallengeItems)},
             {"Armory", Records(kArmoryRows)},
             {"Scene", Records(R"(<R id="1001" name="村" type="1"/><R id="5001" name="擂台" type="6"/>)")},
             {"SystemParam", Records(R"(<R id="46" param="100"/><R id="239" param="3"/>)")}});
        // These are the notifications the capture records; a test that asserts on another one
        // needs its name in this list.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UI_DREAMLAND_END_AWARD_RECV, N::ResponseDreamlandPoint,
            N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM, N::UI_SHENYINMIJING_OPEN,
            N::UI_ENEMY_COUNT_OPEN, N::UI_SHENYINMIJING_CLOSE, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
            N::CHANGE_NEWTASKPANEL_SHOW_HIDE, N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW,
            N::UI_MAIN_DUNGEON_REQUEST_EXIT, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY,
            N::SHOW_GET_WAY_VIEW, N::PARCEL_TAB_OPEN, N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION,
            N::UI_DREAMLAND_CLOSE, N::UI_ACTIVITYHALLVIEW_CLOSE,
            N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE});
        // RoleInfoProxy has to be registered before its Current() is used below to fill in the
        // player.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<DreamlandProxy>());
        capture->RegisterProxy(std::make_unique<ShenYinMiJingProxy>());
        // This is a plain pointer to a model the capture owns, and it is invalid once TearDown has
        // reset the capture.
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        // Level 40 lies between the tables' limits: it meets the 30 of the first armory row and of
        // both dreamland difficulties, but not the 60 of the second row.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
        capture->RegisterMediator(std::make_unique<MainDungeonMediator>());
        capture->RegisterMediator(std::make_unique<DreamlandMediator>());
        capture->RegisterMediator(std::make_unique<DreamlandEndMediator>());
        capture->RegisterMediator(std::make_unique<EnemyCountMediator>());
        capture->RegisterMediator(std::make_unique<ShenYinMiJingEndMediator>());
        capture->RegisterMediator(std::make_unique<MainDungeonWuZhengQinAccountMediator>());
        capture->RegisterMediator(std::make_unique<MainDungeonTianGangDiShaExitButtonMediator>());
        capture->RegisterMediator(std::make_unique<MainDungeonMarryEndMediator>());
        // The same notification is in the capture's list, so a test can both see the request to
        // leave and follow what the command does with it.
        capture->RegisterCommand<MainDungeonCommand>(N::UI_MAIN_DUNGEON_REQUEST_EXIT);
        Message::DreamlandMessage::RegisterDecoders(table);
        Message::ShenYinMiJingMessage::RegisterDecoders(table);
        // The sink holds this fixture's address, which is why TearDown starts by removing it.
        host::UserLines::SetSink([this](const std::string& line) { said.push_back(line); });
        Connect();
    }
    void TearDown() override {
        host::UserLines::ResetForTests();
        // Timers are cleared while the mediators still exist, so none is left to call into one
        // that is gone.
        TimerController::getInstance().clear();
        // Destroying the capture destroys its proxies and mediators. The screen, tween and
        // resource singletons are reset only afterwards, so they are still usable while the
        // mediators go.
        capture.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        DungeonsTest::TearDown();
    }

    // The manual clock in frames of 1/30 s, with the cool-downs and the numbered timers ticking
    // as the scene ticks them.
    void Run(double seconds) {
        // Time advances in whole frames and a remainder is rounded up: Run(0.05) makes two frames,
        // about 0.067 s. Zero or less makes none.
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            // The qualification is needed: a plain Run would name this method and recurse without
            // end.
            DungeonsTest::Run(1.0 / 30);
            TimerController::getInstance().update();
        }
    }
    template <class M>
    M& Get() const {
        // M must be one of the mediators registered in SetUp, as the reference is made directly
        // from the pointer found under its NAME.
        return *capture->RetrieveMediator<M>(M::NAME);
    }
    static void Tap(host::Component* control) {
        host::GameObject& object = control->GetGameObject();
        // The click handler is called directly, so nothing tests whether the control is visible or
        // could be reached by a pointer. The screen must have set the handler before.
        PointerClickListener::Get(object).onClick(&object);
    }
    // Whether a line the player's log shows contains the text.
    bool Said(const std::string& text) const {
        // Any line since SetUp may match, wherever the text stands in it. An empty text matches as
        // soon as one line exists.
        for (const std::string& line : said)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The resource id 100004 is also a row of the item table below, so the currency can be shown
    // as an item.
    void Gold(std::int32_t amount) { ResourcePointProxy::Current()->SetNumById(100004, amount, amount); }

    // 9005 and 9006 dreamland difficulties, 9103 a ring-quest layer (type 3), 9118 a layered
    // dungeon without count (type 18), 9104 the gold copy's (type 4), 9107 an item-form one, 9115
    // the guild's seven-days copy.
    static constexpr const char* kChallengeDungeons =
        R"(<R id="9005" name="幻境易" type="5" needLv="30" recommendFightValue="5000" limitTime="0"/>)"
        R"(<R id="9006" name="幻境难" type="5" needLv="30" recommendFightValue="9000"/>)"
        R"(<R id="9008" name="秘境" type="8"/>)"
        R"(<R id="9103" name="五正" type="3"/><R id="9118" name="层" type="18"/>)"
        R"(<R id="9104" name="金" type="4"/><R id="9107" name="天罡" type="7"/><R id="9115" name="七日" type="15"/>)";
    // The rows differ in their pictures on purpose of coverage: 2001 has both icon and bigIcon,
    // 3001 only the icon, 5001 and 100004 only the bigIcon, and 2002 to 2007 neither.
    static constexpr const char* kChallengeItems =
        R"(<R id="2001" name="剑" quality="3" type="1" icon="sword" bigIcon="big_sword"/>)"
        R"(<R id="2002" name="刀" quality="2" type="1"/><R id="2003" name="枪" quality="1" type="1"/>)"
        R"(<R id="2004" name="戟" quality="1" type="1"/><R id="2005" name="斧" quality="1" type="1"/>)"
        R"(<R id="2006" name="钺" quality="1" type="1"/><R id="2007" name="钩" quality="1" type="1"/>)"
        R"(<R id="3001" name="玉佩" quality="4" type="1" icon="jade"/>)"
        R"(<R id="5001" name="喜糖" quality="2" type="1" bigIcon="big_candy"/>)"
        R"(<R id="100004" name="元宝" quality="5" type="3" bigIcon="big_ingot"/>)";
    // Row 1 has one difficulty; row 2 two, the second of level 60.
    static constexpr const char* kArmoryRows =
        R"(<R id="1" name="神兵" needLevel="30" description="一" dungeonId="9005" image="a|head1")"
        R"( dropList="2001|2002|2003" teamTargetId="71"/>)"
        R"(<R id="2" name="仙器" needLevel="60" description="二" dungeonId="9005|9006" image="a|head2")"
        R"( dropList="2001|2002|2003,3001|2002|2001" teamTargetId="71|72"/>)";

    // Filled by the sink set in SetUp, in the order the lines were logged, and searched by Said.
    std::vector<std::string> said;
};

}  // namespace dungeons_test
