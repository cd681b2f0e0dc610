/*
 * Tests the GM tool from typed text and key presses down to the bytes that reach the server. Some
 * tests call the proxy directly to check parsing, date rules, search and the cheat commands;
 * others open the window and work its fields through the mediator. Outcomes are read as sent
 * commands, as tips, or as proxy state. Delayed work needs Seconds before Sent, since timers move
 * only with the manual clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/scene/ActBatBehavior.h"
#include "host/input/Input.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/GMView.h"
#include "realm/map/GmDesk.h"
#include "tests/map/devtools/DevToolsFixture.h"
#include "ui/screen/UIManager.h"

namespace {

using LIST_TYPE = GMView::LIST_TYPE;

}  // namespace

// The GM line: request 20000, the world channel 1011 as int32, receiver 0 as int64, the text, a
// zero int32, and no voice key after it; the realm's desk reads it back.
TEST_F(DevToolsTest, GmLineGoesOutAsTheWorldChannelLineWithoutAVoiceKey) {
    gm().sendCommand("-win");
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Numbers stand low byte first: 0x4E20 is 20000 and 0x03F3 is 1011. The two-byte length 4
    // precedes the four letters, and the whole line is 24 bytes.
    const Bytes expected = {0x20, 0x4E, 0xF3, 0x03, 0x00, 0x00, 0,   0,   0, 0, 0, 0,
                            0,    0,    0x04, 0x00, '-',  'w',  'i', 'n', 0, 0, 0, 0};
    EXPECT_EQ(realm::Hex(sent[0]), realm::Hex(expected));
    EXPECT_EQ(realm::GmDesk::ReadLine(sent[0]), "-win");
    // A typed chat line, with its voice key count, is not a GM line.
    Bytes typed = expected;
    // Four extra zero bytes are enough for the desk to reject the line, so what follows the
    // closing int32 matters.
    typed.insert(typed.end(), {0, 0, 0, 0});
    EXPECT_EQ(realm::GmDesk::ReadLine(typed), std::nullopt);
}

TEST_F(DevToolsTest, CframeSetsTheCombatIntervalAndSendsNothing) {
    struct Case {
        const char* text;
        std::int32_t frames;
    };
    // A letter, a zero (it would divide by zero) and a negative count change nothing.
    const Case cases[] = {
        {"cframe=5", 5}, {"cframe=x", 5}, {"cframe=0", 5}, {"cframe=-3", 5}, {"cframe=7", 7}};
    for (const Case& c : cases) {
        gm().sendCommand(c.text);
        EXPECT_EQ(ActBatBehavior::m_frame, c.frames) << c.text;
    }
    // The command is handled inside the client, so no chat line may go out.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DevToolsTest, DatesAndTimesArePaddedOrRefused) {
    struct Case {
        int y, m, d;
        bool ok;
    };
    // November has 30 days and 2019 is no leap year. 1 May 2016 is a real date, so its refusal
    // comes from the year, while 2017 is accepted.
    const Case cases[] = {{2019, 12, 31, true}, {2019, 11, 31, false}, {2019, 2, 29, false},
                          {2016, 5, 1, false},  {2019, 2, 28, true},   {2017, 4, 30, true}};
    for (const Case& c : cases) EXPECT_EQ(GMProxy::isDateAvalible(c.y, c.m, c.d), c.ok) << c.y << c.m << c.d;
    // A refused date leaves a tip and no request, so it adds nothing to the commands gathered
    // further down.
    gm().changeDate(2019, 2, 29);
    EXPECT_EQ(Tips(), std::vector<std::string>{"日期错误"});
    EXPECT_TRUE(Sent().empty());
    gm().changeTime(8, 5, 9);
    gm().changeDate(2019, 5, 3);
    gm().changeTime(23, 10, 59);
    EXPECT_EQ(Commands(Sent()),
              (std::vector<std::string>{"-time 08:05:09", "-time 20190503", "-time 23:10:59"}));
}

TEST_F(DevToolsTest, SearchMatchesNamesAndGb2312Initials) {
    EXPECT_EQ(GMProxy::getPingyinName("金创药"), "jcy");
    EXPECT_EQ(GMProxy::getPingyinName("Jade"), "");
    // A character GB2312 lacks, and a malformed byte, give no letter of their own but no crash.
    EXPECT_EQ(GMProxy::getFirstChar(U'€'), "*");
    EXPECT_EQ(GMProxy::getPingyinName(std::string("\xFF") + "金"), "j");
    struct Case {
        LIST_TYPE type;
        const char* text;
        std::vector<std::int32_t> ids;
    };
    // Matching is case-sensitive: J finds Jade by its name, while JCY misses the lower-case
    // initials jcy. The text (102) matches the id as the whole name writes it. Tasks match by name
    // only, since cr would be the start of 初入江湖 in initials. The fixture writes no monster rows,
    // so even the empty text, which otherwise lists everything, finds none.
    const Case cases[] = {
        {LIST_TYPE::ITEM, "jcy", {101}},   {LIST_TYPE::ITEM, "", {101, 102, 103}},
        {LIST_TYPE::ITEM, "J", {103}},     {LIST_TYPE::ITEM, "JCY", {}},
        {LIST_TYPE::ITEM, "(102)", {102}}, {LIST_TYPE::TASK, "江湖", {9001}},
        {LIST_TYPE::TASK, "cr", {}},       {LIST_TYPE::MONSTER, "", {}},
    };
    for (const Case& c : cases) {
        gm().Search(c.type, c.text);
        std::vector<std::int32_t> ids;
        for (const GMRecord& record : gm().poList) ids.push_back(record.id);
        EXPECT_EQ(ids, c.ids) << c.text;
    }
    EXPECT_EQ(GMProxy::getWholeName({LIST_TYPE::ITEM, 101}, false), "金创药(101)");
    // Task 4 is in no table, so the name part stays empty and only the id is left.
    EXPECT_EQ(GMProxy::getWholeName({LIST_TYPE::TASK, 4}, false), "(4)");
}

// Enter on a closed window opens it and sends nothing; on an open one it sends the typed command
// and closes the window.
TEST_F(DevToolsTest, EnterOpensTheWindowThenSendsTheTypedCommand) {
    Press(host::KeyCode::Return);
    Seconds(0.5);
    GMView* view = gmMediator().View();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Sent().empty());
    // The field must be filled before the second Enter, because that press both reads it and
    // closes the window. The view pointer is not used after that.
    view->commandInputField->SetText("-liveness 50");
    Press(host::KeyCode::Return);
    Seconds(0.5);
    EXPECT_EQ(gmMediator().View(), nullptr);
    EXPECT_EQ(Commands(Sent()), std::vector<std::string>{"-liveness 50"});
}

TEST_F(DevToolsTest, WithTheSwitchOffNoShortcutOrWindowAnswers) {
    DevSwitch::Set(false);
    Press(host::KeyCode::Return);
    Press(host::KeyCode::F3);
    capture->SendNotification(N::UI_GMVIEW_OPEN);
    Seconds(0.5);
    EXPECT_EQ(gmMediator().View(), nullptr);
    EXPECT_TRUE(Sent().empty());
    // The same key now sends its command, which proves that keys were being polled and that the
    // switch alone kept them silent above.
    DevSwitch::Set(true);
    Press(host::KeyCode::F3);
    EXPECT_EQ(Commands(Sent()), std::vector<std::string>{"-win"});
}

// Picking a record and pressing the action buttons; a count that is no number is refused.
TEST_F(DevToolsTest, ActionButtonsUseThePickedRecordAndRefuseBadCounts) {
    capture->SendNotification(N::UI_GMVIEW_OPEN);
    Seconds(0.5);
    GMView* view = gmMediator().View();
    ASSERT_NE(view, nullptr);
    gmMediator().OnActionButton(LIST_TYPE::ITEM, false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请选择道具"});
    // Names items as the active list before any typing; setting the text then runs the search at
    // once, without a frame in between.
    capture->SendNotification(N::ACTIVE_GM_ITEM_TEXT, LIST_TYPE::ITEM);
    view->itemInputField->SetText("jcy");
    ASSERT_EQ(gm().poList.size(), 1u);
    capture->SendNotification(N::SELECT_GM_ITEM, std::int32_t{101});
    EXPECT_EQ(view->itemInputField->GetText(), "金创药(101)");
    // An empty count is not refused: it becomes 1, is written back into the field, and goes out as
    // the first command.
    view->itemNumInputField->SetText("");
    gmMediator().OnActionButton(LIST_TYPE::ITEM, false);
    EXPECT_EQ(view->itemNumInputField->GetText(), "1");
    view->bindToggle->SetIsOn(true);
    // With the flag set, the count of 1 goes out as 100, and the bind toggle becomes the closing
    // 1.
    gmMediator().OnActionButton(LIST_TYPE::ITEM, true);
    // Text that is no number gives the same tip as a missing pick and sends nothing, so three
    // commands remain from four presses.
    view->itemNumInputField->SetText("abc");
    gmMediator().OnActionButton(LIST_TYPE::ITEM, false);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请选择道具"});
    // The id picked last serves whichever button is pressed.
    gmMediator().OnActionButton(LIST_TYPE::SCENE, false);
    EXPECT_EQ(Commands(Sent()),
              (std::vector<std::string>{"-item 101 1 0", "-item 101 100 1", "-teleport 101"}));
}

TEST_F(DevToolsTest, TimeAndDateFieldsAreClampedAndRefusedWhenNoNumber) {
    capture->SendNotification(N::UI_GMVIEW_OPEN);
    Seconds(0.5);
    GMView* view = gmMediator().View();
    ASSERT_NE(view, nullptr);
    // Fields clamp as soon as text is set: 30 becomes 23 and 99 becomes 59, while 5 stays and is
    // padded to 05 only in the command.
    view->hourInputField->SetText("30");
    view->minuteInputField->SetText("5");
    view->secondInputField->SetText("99");
    EXPECT_EQ(view->hourInputField->GetText(), "23");
    gmMediator().OnTimeButton();
    // The year is clamped to 2020, which turns the date into 20200228.
    view->yearInputField->SetText("2030");
    view->monthInputField->SetText("2");
    view->dayInputField->SetText("28");
    gmMediator().OnDateButton();
    EXPECT_EQ(Commands(Sent()), (std::vector<std::string>{"-time 23:05:59", "-time 20200228"}));
    // Clamping does not fill in a missing number, so an empty minute and a letter for the day are
    // refused when their button is pressed.
    view->minuteInputField->SetText("");
    gmMediator().OnTimeButton();
    view->dayInputField->SetText("x");
    gmMediator().OnDateButton();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"时间错误", "日期错误"}));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DevToolsTest, LevelMoneyAndBagCheats) {
    // Level 10 needs 1000 and the role has 400, so one level costs 600. Ten levels sum the rows
    // that exist, 1000 + 2000 + 3000, less the 400 held: 5600.
    role().level = 10;
    role().exp = 400;
    gm().levelup();
    gm().levelup10();
    EXPECT_EQ(Commands(Sent()), (std::vector<std::string>{"-item 100001 600 1", "-item 100001 5600 1"}));
    gm().addMoney();
    const std::vector<std::string> money = Commands(Sent());
    ASSERT_EQ(money.size(), 12u);
    EXPECT_EQ(money.front(), "-item 100002 100000000 0");
    EXPECT_EQ(money.back(), "-item 100013 100000000 0");
    // One step already unlocked: two to go, 500 copper, then two unlocks half a second later.
    items().openCount = 1;
    gm().unlockBag();
    // The unlocks wait half a second, so 0.6 seconds of frames must pass before they can be
    // collected.
    Seconds(0.6);
    std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Commands(sent), std::vector<std::string>{"-item 100002 500 0"});
    EXPECT_EQ(IdOf(sent[1]), 7003);
    EXPECT_EQ(IdOf(sent[2]), 7003);
    // Every step unlocked: the item command with 0 and no unlock.
    items().openCount = 3;
    gm().unlockBag();
    Seconds(0.6);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Commands(sent), std::vector<std::string>{"-item 100002 0 0"});
}

// The automatic strengthen goes slot by slot and stops, its switch off, once no slot is below 100.
TEST_F(DevToolsTest, AutomaticStrengthenStopsWhenNoSlotIsBelowTheTop) {
    for (std::int32_t slot = 1; slot <= 8; ++slot) strengthen().Dic_Slot_LV[slot] = 100;
    // Slot 2 is the only one left to raise, so the request must name it. Its level 99 selects the
    // EquipPower row whose two costs appear as item commands.
    strengthen().Dic_Slot_LV[2] = 99;
    gm().isAutoStrengthen = true;
    gm().strengthen();
    // Three frames are enough for one round: the two materials first, then the strengthen request.
    Seconds(0.07);
    std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(Commands(sent), (std::vector<std::string>{"-item 100002 5 1", "-item 105001 2 1"}));
    // Command 7017 (0x1B69) followed by slot 2 as an int32, low byte first.
    EXPECT_EQ(realm::Hex(sent[2]), realm::Hex(Bytes{0x69, 0x1B, 0x02, 0x00, 0x00, 0x00}));
    // No reply comes from the server, so the test raises the level itself to let the next round
    // find nothing to do.
    strengthen().Dic_Slot_LV[2] = 100;
    Seconds(0.2);
    EXPECT_FALSE(gm().isAutoStrengthen);
    EXPECT_TRUE(Sent().empty());
    gm().strengthen();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(DevToolsTest, SwitchesAndColours) {
    gm().switchCheatSpeed(50);
    EXPECT_TRUE(gm().isCheatSpeed);
    EXPECT_EQ(gm().currentSpeed, 50);
    // Login sets the speed to 20 but leaves the cheat on, which is why the next switch call turns
    // it off.
    capture->SendNotification(N::ROLE_LOGIN_GAME_SERVER_SUCCESS);
    EXPECT_EQ(gm().currentSpeed, 20);
    // The call toggles, so its argument counts only when switching on; switching off sets the
    // speed to 5.
    gm().switchCheatSpeed(50);
    EXPECT_EQ(gm().currentSpeed, 5);
    gm().changeLogSwitch();
    EXPECT_TRUE(gm().isShowLog);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"开启移动加速", "关闭移动加速", "打开日志开关"}));
    gm().Reset();
    EXPECT_FALSE(gm().isShowLog || gm().isCheatSpeed || gm().isAutoStrengthen);
    EXPECT_EQ(GMProxy::getColor(3), "64caf4");
    EXPECT_EQ(GMProxy::getColor(9), "dde1e3");
}
