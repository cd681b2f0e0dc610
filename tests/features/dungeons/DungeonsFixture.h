#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Notification.h"
#include "realm/net/Frames.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/world/RealmReports.h"
#include "ui/tips/PopTips.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace dungeons_test {

using N = NotificationConstant;

// Dungeons of the kinds the result is routed by: 9001 main story, 9002 a guard dungeon, 9008 the
// secret land, 9012 the endless corridor, 9019 the dragon gate, 9030 a main-story one with a boss
// introduction, 9010 one left at once, 9050 a main-story one that clears without a result panel.
// The first row carries every column the rows use (the table reader takes its columns).
inline const std::string kDungeonRows =
    R"(<R id="9001" name="山寨" type="1" limitTime="600000" bossShowID="0" winClearTime="30000")"
    R"( isCheckout="1" loseClearTime="30000" needLv="0"/>)"
    R"(<R id="9002" name="守卫" type="2" limitTime="300000" bossShowID="0" isCheckout="1"/>)"
    R"(<R id="9008" name="秘境" type="8" limitTime="0" bossShowID="0"/>)"
    R"(<R id="9012" name="回廊" type="12" limitTime="0" bossShowID="0"/>)"
    R"(<R id="9019" name="龙门" type="19" limitTime="0" bossShowID="0"/>)"
    R"(<R id="9030" name="寨主" type="1" limitTime="0" bossShowID="77"/>)"
    R"(<R id="9010" name="速离" type="10" isCheckout="1"/>)"
    R"(<R id="9050" name="清场" type="1" winClearTime="100" isCheckout="1"/>)"
    R"(<R id="9023" name="演武" type="23"/>)";

// A bare facade with the role, team and dungeon models, the fixture's tables and the dungeon
// decoders in a table of their own. Requests go to a realm game server on the loopback once
// Connect ran.
class DungeonsTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        SceneController::isInDungeon = false;
        SceneController::curScenePo.reset();
        MainDungeonProxy::isWitnessABattle = false;
        WriteTables({{"Dungeon", Records(kDungeonRows)},
                     {"Scene", Records(R"(<R id="9002" name="守卫之地" type="2"/><R id="1001" name="村"/>)"
                                       R"(<R id="3001" name="新手副本" type="2"/>)")},
                     {"SystemParam", Records(R"(<R id="294" param="9002|"/><R id="365" param="30"/>)"
                                             R"(<R id="373" param="3001|5"/>)")}});
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::UI_MAIN_DUNGEON_IN_SCENE,
                                     N::WITNESSABATTLEENTRANCE,
                                     N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE,
                                     N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY,
                                     N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE,
                                     N::ROLE_CONTROL_STOP_AUTO_ATTACK,
                                     N::CMD_RAID_FINISH_OUT,
                                     N::MAIN_UI_MOVE_UP,
                                     N::HIDE_QUICK_USE_VIEW,
                                     N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
                                     N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY,
                                     N::DRAGON_OPEN_RESULT_UI,
                                     N::CHALLENGEFAILUREVIEW_OPEN,
                                     N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE,
                                     N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE,
                                     N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN,
                                     N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP,
                                     N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE,
                                     N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY,
                                     N::CMD_RAID_GUARD_INFO_OUT,
                                     N::DEFEND_FB_NEW_INFO,
                                     N::OPEN_NPCMINIDIALOGPANEL,
                                     N::UPDATE_GUANZHANNUM,
                                     N::UI_ENDLESS_CORRIDOR_WIN_OPEN,
                                     N::MARRY_END_VIEW_OPEN});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        dungeons = capture->RetrieveProxy<MainDungeonProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().setName("侠客");
        Message::DungeonMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        loopback.Disconnect();
        GameCDMgr::getInstance().removeCD(GameCDMgr::dungeonEndDelayCD, false);
        SceneController::isInDungeon = false;
        SceneController::curScenePo.reset();
        MainDungeonProxy::isWitnessABattle = false;
        capture.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    // The names heard, in order, and then forgotten.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    template <class T>
    const T* LastBody(const std::string& name) const {
        const T* body = nullptr;
        for (const host::Notification& n : capture->Heard())
            if (n.Name() == name) body = n.BodyAs<T>();
        return body;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // Moves the manual clock in frames of 1/30 s, ticking the cool-downs as the scene does.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
            GameCDMgr::getInstance().update();
        }
    }
    // The player's own team of the given members (the player first, as captain).
    void JoinTeam(std::int32_t teamId, const std::vector<std::pair<std::string, bool>>& others) {
        auto team = std::make_shared<TeamSVO>();
        team->ID = teamId;
        team->CaptainID = 501;
        auto self = std::make_shared<TeamMemberSVO>();
        self->RoleID = 501;
        self->Name = "侠客";
        self->IsSelf = true;
        self->IsCaptain = true;
        team->Members.push_back(self);
        std::int64_t id = 600;
        for (const auto& [name, watching] : others) {
            auto member = std::make_shared<TeamMemberSVO>();
            member->RoleID = ++id;
            member->Name = name;
            member->GuanZhan = watching;
            team->Members.push_back(member);
        }
        TeamProxy::Current()->OnResponseCreateTeam(team);
        capture->ClearHeard();
    }

    // The network manager on the realm's loopback server, with the frame loop stepping it.
    void Connect() { loopback.Connect(engine_); }
    // The framed requests of a command the server received, once count of them arrived.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        loopback.server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            RealmReports::kPatience);
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : loopback.server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
    MainDungeonProxy* dungeons = nullptr;
    RealmReports loopback;
};

}  // namespace dungeons_test
