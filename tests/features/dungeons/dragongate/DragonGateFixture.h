/*
 * Sets up what the dragon gate and gold copy tests share: small game tables, the proxies on a bare
 * facade, both message decoders and a screen root. SetUp first clears state that outlives a single
 * test, then writes the tables, registers the proxies and fills in the player, and last adds the
 * decoders. A test moves time with Frames, presses buttons with Click and counts posted
 * notifications with HeardOf. TearDown clears the shared state again before the base fixture takes
 * down its own.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/bus/Notify.h"
#include "features/dungeons/DungeonsFixture.h"
#include "features/dungeons/dragongate/DragonMessage.h"
#include "features/dungeons/dragongate/DragonProxy.h"
#include "features/dungeons/goldcopy/GoldCopyMediator.h"
#include "features/dungeons/goldcopy/GoldCopyMessage.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "util/timer/TimerController.h"

namespace dungeons_test {

// The dragon gate's three gate scenes (205001 to 205003) with their gates 301 to 306, the gold
// copy's dungeon 9120, and the activity rows of both.
inline const std::string kDragonDungeonRows =
    R"(<R id="301" name="天门" type="19" needLv="1" recommendFightValue="5000"/>)"
    R"(<R id="302" name="地门" type="19" needLv="1" recommendFightValue="6000"/>)"
    R"(<R id="303" name="雷门" type="19" needLv="1" recommendFightValue="7000"/>)"
    R"(<R id="304" name="风门" type="19" needLv="1" recommendFightValue="8000"/>)"
    R"(<R id="305" name="泽门" type="19" needLv="1" recommendFightValue="9000"/>)"
    R"(<R id="306" name="终门" type="19" needLv="1" recommendFightValue="9900"/>)"
    R"(<R id="9120" name="金兰塔" type="11" needLv="30" recommendFightValue="0"/>)";
// Each gate scene holds two gates, tied to the dungeon rows by dungeonID. rewardDes is a list
// split by "|": gate 301 has two entries, while gate 302 has none and so covers the empty list.
inline const std::string kLongmenRows =
    R"(<R id="1" sceneId="205001" dungeonID="301" rewardDes="4001|4002" freward="4001" des="" BsceneId="0"/>)"
    R"(<R id="2" sceneId="205001" dungeonID="302" rewardDes="" freward="4002" des="" BsceneId="0"/>)"
    R"(<R id="3" sceneId="205002" dungeonID="303" rewardDes="4003" freward="4003" des="" BsceneId="0"/>)"
    R"(<R id="4" sceneId="205002" dungeonID="304" rewardDes="4004" freward="4004" des="" BsceneId="0"/>)"
    R"(<R id="5" sceneId="205003" dungeonID="305" rewardDes="4005" freward="4005" des="" BsceneId="0"/>)"
    R"(<R id="6" sceneId="205003" dungeonID="306" rewardDes="4006" freward="4006" des="" BsceneId="0"/>)";
// The three gate scenes have type 2 and 1001 has type 1, which gives tests a place outside the
// gates. Only 205003 has subType 2.
inline const std::string kDragonSceneRows = R"(<R id="205001" name="青龙" type="2" subType="0" mapLv="30"/>)"
                                            R"(<R id="205002" name="白虎" type="2" subType="0" mapLv="40"/>)"
                                            R"(<R id="205003" name="朱雀" type="2" subType="2" mapLv="50"/>)"
                                            R"(<R id="1001" name="村" type="1" subType="0" mapLv="0"/>)";
// Parameter 44 names the gold copy's dungeon and 294 the gate scenes in order. The row with id 301
// is a parameter and not gate 301; its value is gate 306, the last one.
inline const std::string kDragonParamRows =
    R"(<R id="44" param="9120"/><R id="293" param="0|5|8|12"/><R id="294" param="205001|205002|205003"/>)"
    R"(<R id="299" param="2|10|15"/><R id="301" param="306"/>)";
inline const std::string kDragonActivityRows =
    R"(<R id="5140" name="龙门" needPlayerNum="3" teamTarget="140"/>)"
    R"(<R id="5120" name="金兰" needPlayerNum="3" teamTarget="120"/>)";

// A bare facade with the role, team, dungeon, dragon gate and gold copy models, the gates'
// tables and the two decoders; the screens on the fixture's layouts.
class DragonGateTest : public DungeonsTest {
protected:
    void SetUp() override {
        DungeonsTest::SetUp();
        // Tweens, screens and numbered timers are shared by the whole process, so anything an
        // earlier test left behind would go on running in this one.
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        // The manager is emptied before the new root is built, so no screen record from a former
        // root remains.
        UIManager::ResetForTests();
        UIRoot::Build();
        TimerController::Instance().clear();
        // A static flag: a test that entered the gold copy would otherwise leave it set for the
        // next.
        GoldCopyMediator::s_IsGoldCopyScene = false;
        WriteTables({{"Dungeon", Records(kDragonDungeonRows)},
                     {"Longmen", Records(kLongmenRows)},
                     {"Scene", Records(kDragonSceneRows)},
                     {"SystemParam", Records(kDragonParamRows)},
                     {"GameSystem", Records(kDragonActivityRows)}});
        // The capture listens for the names given here. A test that counts another notification
        // with HeardOf has to add its name to this list.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::DRAGON_CAN_SHOW_MANY_PLAYER_CONFIRM_UI, N::DRAGON_OPEN_RESULT_UI, N::DRAGON_CHOOSE_ONE_CARD,
            N::DRAGON_UPDATE_LOCK_INFO, N::DRAGON_UPDATE_TEAM_JIN_DU_INFO, N::DRAGON_UPDATE_FIRST_INFO,
            N::DRAGON_DROP_INFO, N::DRAGON_UPDATE_BOSS_INFO, N::DRAGON_OPEN_INFO_UI,
            N::ACTIVITY_GOLDCOPY_OPEN_UI, N::ACTIVITY_GOLDCOPY_NEXT_FLOOR, N::ACTIVITY_GOLDCOPY_WIN,
            N::ACTIVITY_GOLDCOPY_CLOSE_UI, N::ACTIVITY_GOLDCOPY_SHOW_PASS_UI,
            N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, N::DRAGON_OPEN_ANIMATION_UI});
        // The capture takes ownership of each proxy. The pointers fetched below only borrow them,
        // and Current() is first used after the role proxy is registered.
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        capture->RegisterProxy(std::make_unique<DragonProxy>());
        capture->RegisterProxy(std::make_unique<GoldCopyProxy>());
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        dragon = capture->RetrieveProxy<DragonProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        // Level 45 meets the needLv of all the dungeon rows (1 and 30) and the mapLv of the first
        // two gate scenes (30 and 40), but not the 50 of 205003.
        RoleInfoProxy::Current()->roleBaseInfo().level = 45;
        Message::DragonMessage::RegisterDecoders(table);
        Message::GoldCopyMessage::RegisterDecoders(table);
    }
    // Clears the same shared state as SetUp, while the base fixture is still standing.
    void TearDown() override {
        GoldCopyMediator::s_IsGoldCopyScene = false;
        TimerController::Instance().clear();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        DungeonsTest::TearDown();
    }

    // Moves the manual clock in frames of 1/30 s, with the numbered timers the world steps.
    void Frames(double seconds) {
        // The small tolerance absorbs rounding in the repeated addition: Frames(1) must make 30
        // frames, even if the sum of thirty steps falls just short of 1. A part of a frame counts
        // as a whole one, so Frames(0.05) makes two and moves the clock 1/15 s.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) {
            // The clock moves first, so the engine step and the timers of this frame both see the
            // new time.
            clock_.Advance(1.0 / 30);
            engine_.Step();
            TimerController::Instance().update();
        }
    }
    static void Click(host::Component* button) {
        // A missing button fails the test but ends only this function. The calling test goes on
        // after it.
        ASSERT_NE(button, nullptr);
        host::PointerEventData click;
        // Calls the listener's handler directly, so no pointer position or hit test is involved.
        PointerClickListener::Get(button->GetGameObject()).OnPointerClick(click);
    }
    // Takes the parents into account: an active object under a hidden one is not shown. A null
    // object counts as hidden.
    static bool Shown(const host::GameObject* object) { return object && object->ActiveInHierarchy(); }
    std::size_t HeardOf(const std::string& name) const {
        std::size_t count = 0;
        // Adds 1 for each match, since a true comparison converts to 1. The list is only read
        // here.
        for (const host::Notification& n : capture->Heard()) count += n.Name() == name;
        return count;
    }

    // Borrowed from the capture, which owns the proxy, and set anew by each SetUp.
    DragonProxy* dragon = nullptr;
};

}  // namespace dungeons_test
