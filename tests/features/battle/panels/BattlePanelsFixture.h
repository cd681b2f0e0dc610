/*
 * Swaps the text loader for one that builds its XML from a constant key table, loads a small
 * SystemParam table with the score ladder, and moves the server clock. A derived test class runs
 * this SetUp first and may then write tables of its own, adding ScoreTable() to keep the ladder.
 * The loader and the clock are static state, so a test sets the clock before it opens a panel that
 * reads it.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/text/LocalizationText.h"
#include "base/time/DateTime.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "tests/features/battle/arena/BattleFixture.h"

// The battle model's screens: the texts their keys format, the score ladder (0, 500, 1000, 2000
// in groups G1 to G3) and a server clock set to a chosen minute.
class BattlePanelsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LocalizationText::ResetForTests();
        // Set after the reset, so the reset cannot undo it. Both arguments are ignored: whatever
        // is asked for, the same document comes back.
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            std::string texts;
            // Keys and texts go in unescaped, so an entry of kTexts must hold no XML markup
            // characters.
            for (const auto& [key, text] : kTexts)
                texts += "<TextKey name=\"" + std::string(key) + "\"><CN>" + text + "</CN></TextKey>";
            return "<Root><Texts>" + texts + "</Texts></Root>";
        };
        WriteTables({{"SystemParam", Records(R"(<R id="93" param="201004"/>)")}, ScoreTable()});
    }
    // Written with every other table a test writes: a writing replaces the tables loaded before.
    static std::pair<std::string, std::string> ScoreTable() {
        // A1 and A2 share group 1, so G1 runs from 0 up to G2's limit of 1000.
        return {"BattlefieldScore",
                Records(R"(<R id="1" groupId="1" groupName="G1" name="A1" scoreLimit="0"/>)"
                        R"(<R id="2" groupId="1" groupName="G1" name="A2" scoreLimit="500"/>)"
                        R"(<R id="3" groupId="2" groupName="G2" name="B1" scoreLimit="1000"/>)"
                        R"(<R id="4" groupId="3" groupName="G3" name="C1" scoreLimit="2000"/>)")};
    }

    // The server clock at the minute.
    static void At(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                   std::int32_t minute) {
        GameApp::serverSecond = 0;
        // The date at second 0 is the clock's own origin. Subtracting it cancels a fixed offset
        // between server seconds and the date shown.
        const DateTime zero = GameApp::getDateTime();
        const DateTime target{year, month, day, hour, minute, 0, 0};
        GameApp::serverSecond =
            static_cast<double>((target.MillisecondsSince1970() - zero.MillisecondsSince1970()) / 1000);
    }

    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Activity_xshkq", "{0}小时后开启"},
        {"Activity_fzhkq", "{0}分钟后开启"},
        {"Activity_hdyjs", "活动已结束"},
        {"Activity_week", "周{0}"},
        {"NUMTOCN_1", "一"},
        {"NUMTOCN_2", "二"},
        {"NUMTOCN_3", "三"},
        {"NUMTOCN_4", "四"},
        {"NUMTOCN_5", "五"},
        {"NUMTOCN_6", "六"},
        {"Friend_PersonalInfo_Day", "日"},
        {"Friend_PersonalInfo_Year", "年"},
        {"Friend_PersonalInfo_Mon", "月"},
        {"Activity_kqsj", "开启："},
        {"Activity_mr", "每日"},
        {"Activity_bsjsj", "赛季："},
        {"Activity_fen", "分"},
        {"Activity_ys", "以上"},
        {"Activity_jkq", "{0}级开启"},
        {"Activity_hsc", "胜{0}场"},
        {"Activity_ssjf", "竞技积分"},
        {"Activity_hsjf", "战场积分"},
        {"Activity_jb", "击败"},
        {"Activity_zhanbai", "战败"},
        {"Activity_zhugong", "助攻"},
        {"Activity_gxz", "贡献值"},
        {"Parcel_Level", "级"},
        {"Activity_zdztbkypp", "组队状态不可以匹配"},
        {"GuildBattle_gxbhslhdbzgj", "恭喜{0}夺冠"},
        {"GuildBattle_bhsbyr", "{0}惜败"},
    };
};
