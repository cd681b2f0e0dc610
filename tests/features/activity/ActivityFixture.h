/*
 * Gives the activity tests a small known world: three tables of rows, four registered models, a
 * settable server clock and a record of the notifications sent. SetUp writes the tables and
 * answers the guild question, but builds no models; a test calls Make for that, after adding any
 * rows of its own. Make also fills the model pointers, so Level, Guild, Bodies and Count need it
 * to have run. Tests then set the role and the clock, act on a model and read back what was heard.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "tests/settings/stored/StoredSettingsFixture.h"

namespace activity_test {

// The activity rows the tests read: 5102 all day with a box at 3, 5115 the race from 19:00 to
// 19:30, 5120 two spans, 5141 a guild activity, 5150 on Tuesdays only, 5160 without live points.
// Every row names the same attributes in the same order, as the tables do.
inline const char* kGameSystemRows =
    R"(<R id="5102" name="神兵幻境" icon="i5102" weekDay="" openTime="" pageType="1" position="3" openLv="10" openWarn="1" tag="1" recommendTimes="3" livePoint="10" maxTimes="5" needPlayerNum="0" showAwardItem="1001|1002" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="幻境" classification="12" />)"
    R"(<R id="5115" name="跑酷" icon="i5115" weekDay="" openTime="19|00,19|30" pageType="1" position="1" openLv="10" openWarn="1" tag="2" recommendTimes="1" livePoint="20" maxTimes="1" needPlayerNum="0" showAwardItem="1001" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="跑酷" classification="13" />)"
    R"(<R id="5120" name="金币副本" icon="i5120" weekDay="" openTime="12|00,13|00,19|00,20|00" pageType="1" position="2" openLv="10" openWarn="1" tag="0" recommendTimes="2" livePoint="10" maxTimes="2" needPlayerNum="0" showAwardItem="" npcId="3001" teamTarget="0" isGuild="0" LivePointDescripe="金币" classification="2" />)"
    R"(<R id="5141" name="帮派领主" icon="i5141" weekDay="" openTime="" pageType="1" position="4" openLv="10" openWarn="1" tag="0" recommendTimes="0" livePoint="10" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="1" LivePointDescripe="领主" classification="1" />)"
    R"(<R id="5150" name="周二" icon="i5150" weekDay="2" openTime="" pageType="1" position="5" openLv="10" openWarn="1" tag="0" recommendTimes="0" livePoint="10" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="" classification="" />)"
    R"(<R id="5160" name="无点" icon="i5160" weekDay="" openTime="" pageType="1" position="6" openLv="10" openWarn="1" tag="0" recommendTimes="0" livePoint="0" maxTimes="0" needPlayerNum="0" showAwardItem="" npcId="0" teamTarget="0" isGuild="0" LivePointDescripe="" classification="2" />)";
// needLivePoint rises by 20 with each id, from 20 to 100, and no two rows share an itemAward, so a
// box mixed up with its neighbour shows in either value.
inline const char* kLivePointBoxRows =
    R"(<R id="1" name="a" resourceType="0" boxType="0" time="0" itemAward="1001|2" needLivePoint="20" />)"
    R"(<R id="2" name="b" resourceType="0" boxType="0" time="0" itemAward="1002|1" needLivePoint="40" />)"
    R"(<R id="3" name="c" resourceType="0" boxType="0" time="0" itemAward="1001|5" needLivePoint="60" />)"
    R"(<R id="4" name="d" resourceType="0" boxType="0" time="0" itemAward="1002|3" needLivePoint="80" />)"
    R"(<R id="5" name="e" resourceType="0" boxType="0" time="0" itemAward="1001|9" needLivePoint="100" />)";
// The two rows differ where zero may matter: the first has maxLevel 0 and treasureCount 5, the
// second maxLevel 50 and treasureCount 0. Their minLevel values, 30 and 40, are both above the
// level 20 that Make gives the role.
inline const char* kWorldBossRows =
    R"(<R id="1" type="1" name="野猪王" description="30级|青竹林" minLevel="30" maxLevel="0" image="b1" scene="101" monsterGroupId="0" bossID="9001" refreshTime="" showAward="" treasureId="0" maxTreasureNum="0" treasureCount="5" treasureTime="0" showHp="0" />)"
    R"(<R id="2" type="2" name="禁地魔" description="40级|禁地" minLevel="40" maxLevel="50" image="b2" scene="102" monsterGroupId="0" bossID="9002" refreshTime="" showAward="" treasureId="0" maxTreasureNum="0" treasureCount="0" treasureTime="0" showHp="0" />)";

// Bytes of a message body.
inline void Put(std::vector<std::uint8_t>& bytes, std::initializer_list<std::uint8_t> more) {
    // Appends, so a body can be built field by field over several calls. Numbers wider than a byte
    // have to be spelled out in wire order, and a constant above 255 in the braces does not
    // compile.
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// The screens' engine on the manual clock, the activity tables, the three activity models and a
// role model, with an ear for the activity notifications.
class ActivityTest : public stored_settings_test::StoredSettingsTest {
protected:
    void SetUp() override {
        StoredSettingsTest::SetUp();
        WriteTables({{"GameSystem", kGameSystemRows},
                     {"LivePointBox", kLivePointBoxRows},
                     {"WorldBoss", kWorldBossRows}});
        // The guild model's answer: a role with a guild id is in an established guild here, unless
        // a test says the guild is still founding.
        seams.Set(ActivitySeams::Instance().haveGuild, [this] {
            // Looked up on each call and not captured, because SetUp runs before Make has
            // registered a role model. Until then the answer is false.
            RoleInfoProxy* role = RoleInfoProxy::Current();
            return role && role->roleBaseInfo().guildId > 0 && !foundingGuild;
        });
    }
    // Read each time the question is asked, so a test can change it midway. With guildId 7 the
    // answer is true while this is false, and false once it is set.
    bool foundingGuild = false;
    void TearDown() override {
        // The clock is static, so a time set by Clock would otherwise carry over into the next
        // test.
        GameApp::ResetForTests();
        StoredSettingsTest::TearDown();
    }
    // Builds the facade with the models, then the caller's mediators. A notification missing from
    // the list below is passed in through more, which is appended without a check for duplicates.
    void Make(login_test::ScreensFacade::Maker mediators = {}, std::vector<std::string> more = {}) {
        using N = NotificationConstant;
        std::vector<std::string> ears = {N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM,
                                         N::ACTIVITY_NUMER_UPDATE,
                                         N::UPDATE_ACTIVITY_STATE,
                                         N::PARKOUR_OPEN_OR_CLOSE,
                                         N::GANG_WARS_PRELIMINARY_OPEN_OR_CLOSE,
                                         N::GANG_VIEWREFRESH,
                                         N::GANGLINGZHU_OPEN,
                                         N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI,
                                         N::ROLE_CONTROL_STOP_AUTO_ATTACK,
                                         N::CMD_RAID_FINISH_OUT,
                                         N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
                                         N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE,
                                         N::ACTIVE_DEGREE_BOX_STATE_UPDATE,
                                         N::LIVE_POINT_BOX_UPDATE,
                                         N::START_DO_NOVICE,
                                         N::TAKE_ACTIVE_DEGREE_REWARD,
                                         N::UI_QOVACTIVITY_BOSS_INFO,
                                         N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT,
                                         N::UI_QOVACTIVITY_PANEL_BOXAWARD_OPEN,
                                         N::UI_QOVACTIVITY_RECV_UPDATE_BOX_STATE};
        ears.insert(ears.end(), more.begin(), more.end());
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                // The role model goes in first, so it is already registered when the three
                // activity models are added.
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<QOVActivityProxy>());
                f.RegisterProxy(std::make_unique<QOVActivityLivePointBoxProxy>());
                f.RegisterProxy(std::make_unique<QOVActivitypanelBossViewProxy>());
            },
            std::move(mediators), std::move(ears));
        // Level goes through RoleInfoProxy::Current(), so this cannot move above MakeFacade. 20 is
        // past the openLv of 10 in every row of kGameSystemRows; a test of the level limit has to
        // lower it afterwards.
        Level(20);
        activities = QOVActivityProxy::Current();
        boxes = QOVActivityLivePointBoxProxy::Current();
        bosses = QOVActivitypanelBossViewProxy::Current();
    }
    // Needs Make to have run, as the current role model is used without a null check; the same
    // holds for Guild.
    static void Level(std::int32_t level) { RoleInfoProxy::Current()->roleBaseInfo().level = level; }
    // A positive id makes the haveGuild answer true unless foundingGuild is set; zero or a
    // negative one makes it false.
    static void Guild(std::int32_t guildId) { RoleInfoProxy::Current()->roleBaseInfo().guildId = guildId; }

    // Sets the server clock to a time of day on a day of the week (1 Monday to 7 Sunday), in
    // whatever zone the device is.
    static void Clock(std::int32_t hour, std::int32_t minute, std::int32_t weekDay = 1) {
        // A fixed start in seconds, while SetCurrentTime takes milliseconds, hence the factor of
        // 1000.
        std::int64_t seconds = 1780000000;
        GameApp::SetCurrentTime(seconds * 1000);
        const DateTime now = GameApp::getDateTime();
        // The device's zone is never asked for: the start is read back as local time and moved by
        // the difference. If it reads 20:26:40, as in UTC, then 19:00 gives 68400 - 73600 = -5200
        // seconds. Subtracting now.second as well makes the result fall on the full minute.
        seconds += hour * 3600 + minute * 60 - (now.hour * 3600 + now.minute * 60 + now.second);
        // Has to be set before the loop, which asks for the weekday of the moved time; the move
        // may have crossed midnight.
        GameApp::SetCurrentTime(seconds * 1000);
        // Goes forward by whole days, at most six of them for a weekDay of 1 to 7. A value outside
        // that range would never match and the loop would not end.
        while (GameApp::getWeekDay() != weekDay) {
            seconds += 86400;
            GameApp::SetCurrentTime(seconds * 1000);
        }
    }

    // Gives an empty list when there is no facade, so unlike Bodies and Count it can be called
    // before Make.
    std::vector<std::string> Heard() const { return facade ? facade->Names() : std::vector<std::string>{}; }
    // The bodies sent under one name, in the order heard. T has to be the exact type that was
    // sent: a body holding a std::int32_t is not found as std::int64_t.
    template <class T>
    std::vector<T> Bodies(const std::string& name) const {
        std::vector<T> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name) {
                // The pointer form of any_cast gives null on another type instead of throwing, so
                // such bodies are skipped and the result can be shorter than Count for the same
                // name.
                if (const auto* value = std::any_cast<T>(&h.body)) bodies.push_back(*value);
            }
        return bodies;
    }
    // Goes by name alone, so notifications with no body or an unexpected one count too. Comparing
    // it with the size of Bodies shows whether any had another type.
    std::size_t Count(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name ? 1 : 0;
        return count;
    }

    // Null until Make runs. These only point at the models: Make hands their ownership to the
    // facade, so they must not be deleted here or used once it is gone.
    QOVActivityProxy* activities = nullptr;
    QOVActivityLivePointBoxProxy* boxes = nullptr;
    QOVActivitypanelBossViewProxy* bosses = nullptr;
};

}  // namespace activity_test
