// The assistant's model: topics and questions by level, answers by keyword, the values answers
// insert and the feature windows opened by window id.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "tests/settings/window/SettingWindowFixture.h"

namespace {

using N = NotificationConstant;
using settings_window_test::SettingWindowTest;

// Tests the assistant's model directly, without its windows. SetUp runs Init before a test reads
// the topic list or the keyword map, since Init loads the tables behind them. The role's level
// decides which topics and questions show, while answers, inserted values and window ids are
// looked up by key. Opened windows are seen through the recorded notifications, and an id without
// a window through its tip.
class ElfModel : public SettingWindowTest {
protected:
    void SetUp() override {
        SettingWindowTest::SetUp();
        Make();
        elf = ElfProxy::Current();
        elf->Init();
    }
    // The level is written to the shared role and stays there after the call. The ids keep the
    // order of the model's list, so the comparison checks order as well.
    std::vector<std::int32_t> TopicsAt(std::int32_t level) {
        Role().level = level;
        std::vector<std::int32_t> ids;
        for (const ElfPo& po : elf->GetListElfPo()) ids.push_back(po.id);
        return ids;
    }
    ElfProxy* elf = nullptr;
};

TEST_F(ElfModel, ATopicOfLevelsTenToTwentyListsAtBothEndsOnly) {
    // Topic 2 covers 10 to 20 with both ends included: 9 and 21 list topic 1 alone, while 10 and
    // 20 list both.
    const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
        {9, {1}}, {10, {1, 2}}, {15, {1, 2}}, {20, {1, 2}}, {21, {1}},
    };
    for (const auto& [level, ids] : cases) EXPECT_EQ(TopicsAt(level), ids) << level;
}

TEST_F(ElfModel, LevelRangesThatAreNotTwoNumbersHoldNoLevel) {
    // Each range is asked about level 15. "15|15" holds because both ends count, while "20|10"
    // fails because 15 is below its first number. One part, a letter or an empty text gives no
    // range at all.
    const std::pair<const char*, bool> cases[] = {
        {"10|20", true}, {"15|15", true}, {"20|10", false}, {"10", false}, {"a|20", false}, {"", false},
    };
    for (const auto& [type, holds] : cases) EXPECT_EQ(ElfProxy::InLevelRange(type, 15), holds) << type;
}

TEST_F(ElfModel, AQuestionOutsideTheRoleLevelIsNotShown) {
    // The question is picked by its position in the table, so a row inserted before the fourth
    // would change what this test checks.
    const std::vector<ElfSubTitlePo>& rows = StaticDataManager::Instance().GetStaticData<ElfSubTitlePo>();
    Role().level = 35;
    EXPECT_TRUE(elf->BShowElfSubTitlePo(rows[3]));  // 30 to 40
    Role().level = 15;
    EXPECT_FALSE(elf->BShowElfSubTitlePo(rows[3]));
}

TEST_F(ElfModel, TheGroupsOfATopicSplitOnBarAndSemicolonAndSkipWhatIsNoNumber) {
    const ElfPo& topic = elf->Dic_ID_ElfPo.at(1);
    EXPECT_EQ(ElfProxy::GetSubTitleDesList(topic), (std::vector<std::string>{"升级", "轻功"}));
    // Captions and id groups pair by index: the first caption heads questions 101 and 102, the
    // second heads 103.
    EXPECT_EQ(ElfProxy::GetSutTitleList(topic), (std::vector<std::vector<std::int32_t>>{{101, 102}, {103}}));
}

TEST_F(ElfModel, AKeywordAnswersWithTheFirstRowThatListsItAndAnUnknownOneWithTheUnknownRow) {
    // The first and third keywords share an answer, and the last one is in no row, so it takes the
    // fallback answer.
    const std::pair<const char*, const char*> cases[] = {
        {"升级", "多做任务"},
        {"轻功", "点击跳跃"},
        {"等级", "多做任务"},
        {"无此问题", "没听懂"},
    };
    for (const auto& [key, answer] : cases) {
        // The question goes in with bP1 true and the reply comes back with false, under the
        // assistant's own name and icon instead of the asker's.
        const HeadDataElf reply = elf->Reply(HeadDataElf("侠客", "head", key, true));
        EXPECT_EQ(reply.des, answer) << key;
        EXPECT_EQ(reply.name, "精灵");
        EXPECT_EQ(reply.icon, "Elf_Head");
        EXPECT_FALSE(reply.bP1);
    }
}

TEST_F(ElfModel, WithoutTheUnknownRowAnUnknownKeywordGetsAnEmptyAnswer) {
    // This removes the entry the fallback looks up, so both the keyword and the fallback are
    // missing and Reply must manage without a row.
    elf->Dic_Key_ElfSutTitlePo.erase("未知结果");
    EXPECT_EQ(elf->Reply(HeadDataElf("侠客", "head", "无此问题", true)).des, "");
}

TEST_F(ElfModel, TheTablesLoadOnce) {
    const std::size_t topics = elf->List_ElfPo.size();
    // SetUp has already called Init once, so a second load that appended its rows would make the
    // list longer.
    elf->Init();
    EXPECT_EQ(elf->List_ElfPo.size(), topics);
    EXPECT_FALSE(elf->m_BInit);
}

TEST_F(ElfModel, SubstitutionValuesComeFromTheRoleAndTheServerClock) {
    Role().setName("侠客");
    Role().roleid = 7002;
    Role().power = 12800;
    // The clock counts milliseconds from the start of 1970 in UTC, so 0 gives midnight on 1
    // January. Month, day, hour and minute are written without leading zeros.
    GameApp::SetCurrentTime(0);
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10001), "侠客");
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10003), "7002");
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10004), "12800");
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10005), ElfProxy::GetStringByCMDID(10004));
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10006), "1970年1月1日0时0分");
    // 2026-12-31 23:59 UTC, no time zone applied.
    GameApp::SetCurrentTime(1798761540000);
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10006), "2026年12月31日23时59分");
    // An unknown id returns a message that carries the id, not an empty text.
    EXPECT_EQ(ElfProxy::GetStringByCMDID(10099), "没有找到ID：10099;请策划检查配表，通知相关程序");
}

TEST_F(ElfModel, WindowIdsOpenTheirFeatureWindows) {
    ElfProxy::OpenUIByID(20027);
    ElfProxy::OpenUIByID(20021);
    ElfProxy::OpenUIByID(20032);
    const std::vector<std::any> tovan = BodiesOf(N::OPEN_TOVAN_SOMEONE_TAB);
    ASSERT_EQ(tovan.size(), 3u);
    const std::int32_t tabs[] = {0, 0, 3};
    for (std::size_t i = 0; i < tovan.size(); ++i) {
        // The body is a list of two values, the tab index and an empty one. The index must be
        // stored as std::int32_t, because any_cast accepts only the exact type.
        const auto& body = std::any_cast<const std::vector<std::any>&>(tovan[i]);
        ASSERT_EQ(body.size(), 2u);
        EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), tabs[i]);
        EXPECT_FALSE(body[1].has_value());
    }
    ElfProxy::OpenUIByID(20014);
    ElfProxy::OpenUIByID(20043);
    ElfProxy::OpenUIByID(20047);
    ElfProxy::OpenUIByID(Window_ID::STOVE);
    ElfProxy::OpenUIByID(20051);
    // at(0) throws when the notification was not heard, so a window that fails to open fails the
    // test instead of reading past the end.
    EXPECT_EQ(std::any_cast<std::vector<std::int32_t>>(BodiesOf(N::SHOW_SKILLS_UI).at(0)),
              (std::vector<std::int32_t>{8}));
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::COMMERCETOTALVIEW_OPEN).at(0)), 3);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::ROLE_ATTRIBUTE_TAB_SHOW).at(0)), 0);
    EXPECT_EQ(Count(N::SHOW_STOVE), 1u);
    EXPECT_EQ(std::any_cast<std::int32_t>(BodiesOf(N::MAIN_UI_CHAT_SHOW).at(0)), 1);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ElfModel, AWindowIdWithoutAWindowTipsItsMemberNameOrItsNumber) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {20039, "SHOUCHONG"}, {20044, "CHENGZHANGJIJIN"}, {20022, "20022"},
        {20045, "20045"},     {19999, "19999"},
    };
    for (const auto& [id, shown] : cases) {
        // Tips gather across calls, so they are cleared to let each case compare against exactly
        // one tip.
        PopTips::ResetForTests();
        ElfProxy::OpenUIByID(id);
        EXPECT_EQ(Tips(), (std::vector<std::string>{std::string("没有这个UIID：") + shown +
                                                    ";请通知相关程序添加界面打开ID"}))
            << id;
    }
}

}  // namespace
