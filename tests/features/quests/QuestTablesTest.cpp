// The rumour, rumour NPC, poetry and level-rush unlock tables as the quest side-systems read them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/quests/records/BreakPo.h"
#include "features/quests/records/HearsayNpcPo.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/records/PoetryBlankPo.h"
#include "features/quests/records/QuestionBankPo.h"
#include "role/RoleTestSupport.h"

namespace {

// Writes small versions of five quest tables, then reads their rows back by id through
// StaticDataManager and compares the columns and the values worked out from them. The tables go in
// first, because the lookups afterwards read what was written. A missing row comes back as a null
// pointer. The one lookup that isn't by id, BreakPo's, goes by task number and may give several
// rows or none.
class QuestTablesTest : public RoleTestBase {};

TEST_F(QuestTablesTest, RowsReadEveryColumnTheirReadersUse) {
    // Hearsay's first row carries every column, since the reader takes the column names from the
    // first row; rows 2 and 3 can then leave out all but the disposition.
    WriteTables(
        {{"Hearsay",
          Records(
              R"(<R id="1" name="传闻" disposition="1" cwNpcId="212000101" cwContent="村口有人" headPic="h1" choiceText1="相信" choiceText2="不信" dialogueContent="10003"/>)"
              R"(<R id="2" disposition="2"/><R id="3" disposition="3"/>)")},
         {"HearsayNpc",
          Records(R"(<R id="7" npcid="212000102" position="1,2,3" rotation="0,90,0" scale="1,1,1"/>)")},
         {"PoetryBlank",
          Records(R"(<R id="11" poetry="床前明月光" blankVerse="" sortVerse="" poetryType="0"/>)"
                  R"(<R id="20" poetry="" blankVerse="14|12" sortVerse="11|12|13|14" poetryType="2"/>)")},
         {"Break", Records(R"(<R id="1" breakTask="5012" breakIcon="a|b" breakDes="名|说明"/>)"
                           R"(<R id="2" breakTask="5013" breakIcon="" breakDes=""/>)"
                           R"(<R id="3" breakTask="5012" breakIcon="c|d" breakDes="名二|说明二"/>)")},
         {"QuestionBank", Records(R"(<R id="5" question="江湖第一剑？" answer="独孤" wrongAnswer1="甲" )"
                                  R"(wrongAnswer2="乙" wrongAnswer3="丙"/>)")}});
    StaticDataManager& tables = StaticDataManager::Instance();
    const HearsayPo* rumour = tables.GetStaticData<HearsayPo>(1);
    // ASSERT rather than EXPECT, so that a missing row ends the test here instead of being
    // dereferenced below.
    ASSERT_NE(rumour, nullptr);
    EXPECT_EQ(rumour->cwNpcId, 212000101);
    EXPECT_EQ(rumour->choiceText1, "相信");
    EXPECT_EQ(rumour->choiceText2, "不信");
    EXPECT_EQ(rumour->dialogueContent, 10003);
    // Disposition 2 draws "e", 1 and 3 "s".
    EXPECT_EQ(rumour->BadgeSprite(), "s");
    EXPECT_EQ(tables.GetStaticData<HearsayPo>(2)->BadgeSprite(), "e");
    EXPECT_EQ(tables.GetStaticData<HearsayPo>(3)->BadgeSprite(), "s");
    const HearsayNpcPo* talker = tables.GetStaticData<HearsayNpcPo>(7);
    ASSERT_NE(talker, nullptr);
    EXPECT_EQ(talker->npcid, 212000102);
    EXPECT_EQ(talker->rotation, "0,90,0");
    const PoetryBlankPo* puzzle = tables.GetStaticData<PoetryBlankPo>(20);
    ASSERT_NE(puzzle, nullptr);
    // The pieces must come back in the order they were written: 14 stands before 12 here, while
    // sortVerse runs from 11 to 14.
    EXPECT_EQ(puzzle->blankVerse, "14|12");
    EXPECT_EQ(puzzle->sortVerse, "11|12|13|14");
    EXPECT_EQ(puzzle->poetryType, 2);
    EXPECT_EQ(tables.GetStaticData<PoetryBlankPo>(11)->poetry, "床前明月光");
    // The level-rush task 5012 lists exactly its rows, in table order.
    std::vector<std::int32_t> rows;
    // Rows 1 and 3 name task 5012 and row 2 names 5013, so the ids gathered are 1 and 3.
    for (const BreakPo* row : BreakPo::RowsOfTask(5012)) rows.push_back(row->id);
    EXPECT_EQ(rows, (std::vector<std::int32_t>{1, 3}));
    // No row has task 501, yet it is the beginning of 5012 and 5013, so a lookup that compared
    // only the leading digits would fail here.
    EXPECT_TRUE(BreakPo::RowsOfTask(501).empty());
    const QuestionBankPo* question = tables.GetStaticData<QuestionBankPo>(5);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->question, "江湖第一剑？");
    EXPECT_EQ(question->answer, "独孤");
    EXPECT_EQ(question->wrongAnswer3, "丙");
}

}  // namespace
