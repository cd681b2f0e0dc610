#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NotificationCapture.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/bosschallenge/FightBossMessage.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/school/SchoolChallengeMessage.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "features/team/model/TeamProxy.h"
#include "host/mvc/Notification.h"
#include "realm/net/Frames.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleDecoderFeed.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "tests/world/RealmReports.h"
#include "ui/tips/PopTips.h"

namespace bosschallenge_test {

using N = NotificationConstant;

// Two challenge bosses: 赤炎魔 in dungeon 9101 from server level 30, shown 12:00 and 20:30 for
// 30 minutes; 玄冥 in 9102 from level 60. Monster 7001 has 3000 hit points, 7002 no attribute 6.
inline const std::string kChallengeBossRows =
    R"(<R id="1" dungeonId="9101" name="赤炎魔" needLv="30" awardPreview="30001|1,30002|2" showNpcId="7001")"
    R"( showHead="head_7001" showTime="12|0,20|30" position="0,0,0" rotation="0,180,0" scale="1,1,1"/>)"
    R"(<R id="2" dungeonId="9102" name="玄冥" needLv="60" awardPreview="30001|5" showNpcId="7002")"
    R"( showHead="head_7002" showTime="0|0" position="0,0,0" rotation="0,0,0" scale="1,1,1"/>)";
inline const std::string kBossDungeonRows =
    R"(<R id="9101" name="炎魔洞" type="5" sceneId="9101" limitTime="1800000"/>)"
    R"(<R id="9102" name="玄冥殿" type="5" sceneId="9102" limitTime="3600000"/>)"
    R"(<R id="9201" name="师门试炼" type="4" sceneId="9201" limitTime="600000"/>)";
inline const std::string kBossMonsterRows =
    R"(<R id="7001" name="赤炎魔" model="7001" batAttrExp="1|50,6|3000" subType="0"/>)"
    R"(<R id="7002" name="玄冥" model="7002" batAttrExp="" subType="0"/>)"
    R"(<R id="7010" name="师门首席" model="7010" batAttrExp="6|100" subType="10"/>)";
inline const std::string kBossItemRows =
    R"(<R id="30001" name="玄铁" quality="3" lv="40"/><R id="30002" name="精钢" quality="2" lv="20"/>)";

// A bare facade with the role, currency, team, dungeon, boss and school models, the fixture's
// tables and the boss and school decoders in a table of their own. The player is role 501 of
// guild 12.
class BossChallengeTest : public RoleTestBase {
protected:
    void SetUp() override {
        RoleTestBase::SetUp();
        PopTips::ResetForTests();
        WriteTables({{"ChallengeBoss", Records(kChallengeBossRows)},
                     {"Dungeon", Records(kBossDungeonRows)},
                     {"NewMonster", Records(kBossMonsterRows)},
                     {"NewItem", Records(kBossItemRows)}});
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_FIGHTBOSS_INFO, N::UPDATE_ALLFIGHTBOSS_INFO, N::UPDATE_PM_MSGS,
            N::UI_ACTIVITY_SCHOOL_CHALLENGE_UPDATE, N::OPEN_GUILDPMRECORDPANEL, N::SHOPVIEW_OPEN,
            N::ELFVIEW_OPEN, N::OPEN_RANKBYRANKID, N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE,
            N::UI_ACTIVITYHALLVIEW_CLOSE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<MainDungeonProxy>());
        capture->RegisterProxy(std::make_unique<FightBossProxy>());
        capture->RegisterProxy(std::make_unique<SchoolChallengeProxy>());
        boss = capture->RetrieveProxy<FightBossProxy>();
        school = capture->RetrieveProxy<SchoolChallengeProxy>();
        RoleInfoProxy::Current()->roleBaseInfo().roleid = 501;
        RoleInfoProxy::Current()->roleBaseInfo().guildId = 12;
        Message::FightBossMessage::RegisterDecoders(table);
        Message::SchoolChallengeMessage::RegisterDecoders(table);
    }
    void TearDown() override {
        loopback.Disconnect();
        capture.reset();
        PopTips::ResetForTests();
        RoleTestBase::TearDown();
    }

    void Feed(std::vector<std::uint8_t> bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }

    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    std::vector<std::string> Tips() const {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    void SetGoldIngots(std::int32_t value) {
        capture->RetrieveProxy<ResourcePointProxy>()->SetNumById(FightBossProxy::kGoldIngots, value, value);
    }
    // The player in a team of two, captain or not.
    void JoinTeam(bool captain) {
        if (TeamProxy::Current()->HasMyTeam()) {
            for (const auto& member : TeamProxy::Current()->GetMyTeam()->Members)
                member->IsCaptain = member->IsSelf == captain;
            return;
        }
        auto team = std::make_shared<TeamSVO>();
        team->ID = 7;
        team->CaptainID = captain ? 501 : 601;
        auto self = std::make_shared<TeamMemberSVO>();
        self->RoleID = 501;
        self->IsSelf = true;
        self->IsCaptain = captain;
        auto other = std::make_shared<TeamMemberSVO>();
        other->RoleID = 601;
        other->IsCaptain = !captain;
        team->Members = {self, other};
        TeamProxy::Current()->OnResponseCreateTeam(team);
        capture->ClearHeard();
    }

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

    // Two boss dungeons: 9101 with 3000 hit points left, three roles joined, the own role among
    // them, and the guilds 11 青龙 (200 damage) and 12 白虎 (100, the player's); 9102 with no
    // figures yet and no guild.
    static std::vector<std::uint8_t> TwoDungeons() {
        return {0xF7, 0x4E, 0x02, 0x00,
                // 9101: varint 8D 47, hit points 3000, 3 joined, own join
                0x8D, 0x47, 0xB8, 0x0B, 0, 0, 0, 0, 0, 0, 0x03, 0x01, 0x02, 0x00,
                // guild 11 "青龙" 200
                0x0B, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE9, 0x9D, 0x92, 0xE9, 0xBE, 0x99,
                0xC8, 0, 0, 0, 0, 0, 0, 0,
                // guild 12 "白虎" 100
                0x0C, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE7, 0x99, 0xBD, 0xE8, 0x99, 0x8E,
                0x64, 0, 0, 0, 0, 0, 0, 0,
                // 9102: varint 8E 47, no figures (the largest int64), none joined, no guild
                0x8E, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x00, 0x00, 0x00};
    }

    CommandManager table;
    std::unique_ptr<NotificationCapture> capture;
    FightBossProxy* boss = nullptr;
    SchoolChallengeProxy* school = nullptr;
    RealmReports loopback;
};

}  // namespace bosschallenge_test
