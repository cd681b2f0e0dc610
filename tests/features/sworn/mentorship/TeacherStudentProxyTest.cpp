// The mentorship model: the level bands and tuning rows it reads, the expectation it edits and
// sends, the requests it builds (pinned as the realm receives them), the teacher's title, and
// the prompts and walks of its navigation.

#include "features/sworn/mentorship/TeacherStudentProxy.h"

#include <gtest/gtest.h>

#include "TeacherStudentFixture.h"
#include "base/time/DateTime.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "features/sworn/RegisterSwornClasses.h"
#include "role/RoleSeams.h"

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"
#include "world/RealmReports.h"

namespace mentorship_test {
namespace {

TEST_F(TeacherStudentTest, TheLevelBandsFollowRow192) {
    // Both ends of each band, from the bounds 15, 40 and 50: 15 and 40 belong to the teacher band,
    // 41 and 49 to the gap, and from 50 on there is no upper end.
    const std::pair<std::int32_t, TSLVState> bands[] = {
        {14, TSLVState::LV_None_1},           {15, TSLVState::LV_Can_Have_Teacher},
        {40, TSLVState::LV_Can_Have_Teacher}, {41, TSLVState::LV_None_2},
        {49, TSLVState::LV_None_2},           {50, TSLVState::LV_Can_Have_Student},
        {99, TSLVState::LV_Can_Have_Student},
    };
    for (const auto& [level, band] : bands) EXPECT_EQ(Model().calLvState(level), band) << level;
    EXPECT_EQ(Model().getTSLV(TSLV::Lv_Can_have_Teacher_Min), 15);
    EXPECT_EQ(Model().getTSLV(TSLV::Lv_Can_have_Teacher_Max), 40);
    EXPECT_EQ(Model().getTSLV(TSLV::Lv_Can_have_Student), 50);
    EXPECT_EQ(Model().getTSLV(TSLV::LV_Can_Graduate), 60);
    // A value outside the enum reads as 0 and not as some other field of the row.
    EXPECT_EQ(Model().getTSLV(static_cast<TSLV>(9)), 0);
    EXPECT_EQ(Model().getQuitEnergy(), 20);
    Level(15);
    EXPECT_TRUE(Model().canGetTeacher());
    EXPECT_FALSE(Model().isTeacherOrCanbeTeacher());
    Level(50);
    EXPECT_TRUE(Model().canGetTwoStudent());
    EXPECT_TRUE(Model().isTeacherOrCanbeTeacher());
    // The level is still 50; being someone's student is enough to rule out taking students.
    Model().myRelation(TSRelation::Student);
    EXPECT_FALSE(Model().canGetTwoStudent());
}

TEST_F(TeacherStudentTest, ATeacherBandUpToTheLargestLevelHoldsEveryLevelAboveItsStart) {
    // P1 and P2 at the int32 maximum: the band past P1 is empty, not every level.
    WriteTables(
        {{"SystemParam", Records(R"(<R id="192" param="15|2147483647|2147483647|0|0|0|20|0|60"/>)")}});
    // Tables already loaded would otherwise stay in use, and the bands would follow the earlier
    // row.
    StaticDataManager::ResetForTests();
    EXPECT_EQ(Model().calLvState(14), TSLVState::LV_None_1);
    EXPECT_EQ(Model().calLvState(100), TSLVState::LV_Can_Have_Teacher);
    // One below the maximum is still in the teacher band. Computing P1 + 1 as the start of the gap
    // would overflow here and could turn the order of the bands round.
    EXPECT_EQ(Model().calLvState(2147483646), TSLVState::LV_Can_Have_Teacher);
    // At the maximum P1 and P2 both match, and the student band wins.
    EXPECT_EQ(Model().calLvState(2147483647), TSLVState::LV_Can_Have_Student);
}

TEST_F(TeacherStudentTest, TheRewardRowsGiveTheKnownItemsInOrderAndRow322TheMount) {
    // Writes the given rows with three known items, then drops the loaded tables, so that each
    // call starts from its own rows alone.
    auto tables = [this](const std::string& rows) {
        WriteTables({{"SystemParam", Records(rows)},
                     {"NewItem", Records(R"(<R id="200011"/><R id="105148"/><R id="300101"/>)")}});
        StaticDataManager::ResetForTests();
    };
    // Students: field 0; a text, an unknown id and an empty entry are left out. Teachers: field 2,
    // an entry without it left out.
    tables(R"(<R id="200" param="200011|5,x|1,999|2,,105148"/>)"
           R"(<R id="201" param="a|5|300101,b|3,c|4|777,d|2|105148"/><R id="322" param="3101"/>)");
    // From row 200, 200011 and 105148 remain; the latter has no count after it and is kept all the
    // same.
    EXPECT_EQ(TeacherStudentProxy::getStudentRewardItems(), (std::vector<std::int32_t>{200011, 105148}));
    // From row 201, a gives 300101 and d gives 105148. 777 in c is a number but no known item, and
    // b ends before the third field.
    EXPECT_EQ(TeacherStudentProxy::getTeacherRewardItems(), (std::vector<std::int32_t>{300101, 105148}));
    EXPECT_EQ(TeacherStudentProxy::getPreviewMountId(), 3101);

    struct Case {
        std::string rows;
        std::optional<std::int32_t> mount;
    };
    // The whole text has to be one 32-bit whole number. A space in front is allowed, while a
    // letter, a fraction or a value too large gives no mount instead of a shortened one. The last
    // case has no row 322 at all.
    const Case cases[] = {
        {R"(<R id="322" param=""/>)", std::nullopt},
        {R"(<R id="322" param="31a"/>)", std::nullopt},
        {R"(<R id="322" param=" 3101"/>)", 3101},
        {R"(<R id="322" param="3101.5"/>)", std::nullopt},
        {R"(<R id="322" param="99999999999"/>)", std::nullopt},
        {R"(<R id="1" param="3101"/>)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        tables(c.rows);
        EXPECT_EQ(TeacherStudentProxy::getPreviewMountId(), c.mount);
        // These rows are absent in every case, which must give an empty list and not fail.
        EXPECT_TRUE(TeacherStudentProxy::getStudentRewardItems().empty()) << "no row 200";
        EXPECT_TRUE(TeacherStudentProxy::getTeacherRewardItems().empty()) << "no row 201";
    }
}

TEST_F(TeacherStudentTest, TheAgeCountsWholeYearsOf365DaysFromABirthText) {
    // The current time is passed in rather than read from the clock, so the ages stay the same
    // whenever the test runs.
    DateTime now;
    now.year = 2027;
    now.month = 1;
    now.day = 2;
    now.hour = 8;
    struct Case {
        std::string birth;
        std::optional<std::int32_t> age;
    };
    // The date has to exist: 29 February passes in 2000 and fails in 2001, and 31 April fails.
    // Leading zeros and a space at the end are accepted. Two or four parts, another separator, a
    // year of zero or less, or a number too large give no age.
    const Case cases[] = {
        // 365-day years, not birthdays: 2000-01-09 lies 9855 days back, 27 of them; a day later, 26.
        {"2000-1-1", 27},
        {"2000-01-09", 27},
        {"2000-1-10", 26},
        {"2000-2-29", 26},
        {"2027-1-2", 0},
        {"1990-6-15", 36},
        {"2000-1", std::nullopt},
        {"2000-1-1-1", std::nullopt},
        {"2000-13-1", std::nullopt},
        {"2001-2-29", std::nullopt},
        {"2000-4-31", std::nullopt},
        {"a-1-1", std::nullopt},
        {"2000/1/1", std::nullopt},
        {"", std::nullopt},
        {"0-1-1", std::nullopt},
        {"-1-1-1", std::nullopt},
        {"2000-1-1 ", 27},
        {"2000-1-x", std::nullopt},
        {"99999999999-1-1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TeacherStudentProxy::getAgeByBirth(c.birth, now), c.age) << c.birth;
}

TEST_F(TeacherStudentTest, TheExpectationSendsItsEntriesInOrderThenTheAnnouncement) {
    // Seeking a teacher: P1 "1", P2 "2", announcement "hi"; then the teachers are asked for.
    Level(20);
    // The two genders are stored as the texts "1" and "2"; setting the announcement is what sends
    // everything, without a call to sendSetting.
    Model().setMyTSGender(TSChooseGender::Male);
    Model().setWishTSGender(TSChooseGender::Female);
    Model().setAnnouncement("hi");
    // 6400, side 0, count 2 in two bytes. Each entry is a key, a two-byte length and the text: 01,
    // 01 00, 31 and 02, 01 00, 32. The announcement closes with its own length and "hi". Then 6401
    // follows with the same side.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x19, 0x00, 0x02, 0x00, 0x01, 0x01, 0x00, 0x31, 0x02, 0x01,
                                           0x00, 0x32, 0x02, 0x00, 0x68, 0x69},
                                          {0x01, 0x19, 0x00, 0x00, 0x00, 0x00}}));
    // Three setters ran, but two updates are heard.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::TS_LIST_SETTING_UPDATE, N::TS_LIST_SETTING_UPDATE}));

    // Set in the order P3, P6, P1: P3 and P1 travel, then P6; P3 set again keeps its place.
    Model().clearListSetting();
    Model().addDicSetting(TSSettingProgress::P3, "a");
    Model().addDicSetting(TSSettingProgress::P6, "b");
    Model().addDicSetting(TSSettingProgress::P1, "1");
    Model().addDicSetting(TSSettingProgress::P3, "c");
    Model().sendSetting(TSRelationType::As_Teacher);
    // The count is 2, because P6 goes as the closing text and is not counted. P3 carries its later
    // value "c" (63) in its first place, before P1. Side 1 stands in both messages.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x19, 0x01, 0x02, 0x00, 0x03, 0x01, 0x00, 0x63, 0x01, 0x01,
                                           0x00, 0x31, 0x01, 0x00, 0x62},
                                          {0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));

    // Without an announcement the count still says what follows.
    Model().clearListSetting();
    Model().addDicSetting(TSSettingProgress::P1, "1");
    Model().sendSetting(TSRelationType::As_Student);
    // One entry, then 00 00, the length of an announcement that is not there.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x19, 0x00, 0x01, 0x00, 0x01, 0x01, 0x00, 0x31, 0x00, 0x00},
                                          {0x01, 0x19, 0x00, 0x00, 0x00, 0x00}}));

    // Neither seeking: the announcement is kept and nothing goes.
    Level(45);
    // At 45 the player may neither have a teacher nor take students, so there is no side to send
    // for. The text is still stored, as the last entry.
    Model().setAnnouncement("x");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Model().dicSetting().back().second, "x");
}

TEST_F(TeacherStudentTest, TheWishedTypeDependsOnTheSideSought) {
    Level(20);
    // The same type stands for different words: at 20 the player seeks a teacher, at 50 a student.
    // The second call replaces the first, so the last entry is P3 both times.
    Model().setWishTSType(TSWishTSType::Type2);
    EXPECT_EQ(Model().dicSetting().back().second, "战力达人");
    Level(50);
    Model().setWishTSType(TSWishTSType::Type2);
    EXPECT_EQ(Model().dicSetting().back().second, "英俊潇洒");
    Model().myTeacher(Info(7002));
    // A student seeks nobody, whatever the level. The type then has no text, the stored one stays,
    // and the update is still announced.
    Model().myRelation(TSRelation::Student);
    Heard();
    Model().setWishTSType(TSWishTSType::Type4);
    EXPECT_EQ(Model().dicSetting().back().second, "英俊潇洒") << "neither seeking: P3 stays";
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_LIST_SETTING_UPDATE});
    // A type outside the enum gives an empty name; the ages below treat an unknown value in the
    // same way.
    EXPECT_EQ(
        TeacherStudentProxy::getWishTSTypeName(static_cast<TSWishTSType>(5), TSRelationType::As_Teacher), "");
    const std::pair<TSWishTSAge, const char*> ages[] = {{TSWishTSAge::Type1, "80后"},
                                                        {TSWishTSAge::Type2, "90后"},
                                                        {TSWishTSAge::Type3, "我随意"},
                                                        {static_cast<TSWishTSAge>(4), ""}};
    for (const auto& [age, text] : ages) EXPECT_EQ(TeacherStudentProxy::getWishTSAge(age), text);
}

TEST_F(TeacherStudentTest, RecommendationsAndDetailsAreAskedForBySide) {
    Level(20);
    Model().requestRecommend();
    EXPECT_TRUE(Sent().empty()) << "no expectation held yet";
    // Marks an expectation as held for the student's side, which is what requestRecommend waited
    // for.
    Model().alreadySetting = TSSettingHistory::Stuendt_Only;
    Model().requestRecommend();
    Model().changeTS();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x00, 0x00, 0x00, 0x00},
                                          {0x01, 0x19, 0x00, 0x00, 0x00, 0x00}}));
    // As a teacher the player looks for students, so the side byte changes from 0 to 1.
    Model().myRelation(TSRelation::Teacher);
    Model().changeTS();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x01, 0x19, 0x01, 0x00, 0x00, 0x00}}));

    // The relation list is 6408 and the configuration 6409, both without a body.
    Model().requestTSInfo();
    Model().requestConfig();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x08, 0x19}, {0x09, 0x19}}));

    // Details: the students of a teacher, the teacher of a student.
    Model().resetState();
    // The reset above left an empty list, so the students can be added straight to it.
    Model().myRelation(TSRelation::Teacher);
    Model().students()->push_back(Info(7002));
    Model().students()->push_back(Info(7003));
    Model().requestMemberInfor();
    // One message, 6010, for each student in the order of the list, with the role id in eight
    // bytes.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0},
                                          {0x7A, 0x17, 0x5B, 0x1B, 0, 0, 0, 0, 0, 0}}));
    Model().myRelation(TSRelation::Student);
    Model().requestMemberInfor();
    EXPECT_TRUE(Sent().empty()) << "no teacher";
    Model().myTeacher(Info(7002));
    Model().requestMemberInfor();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x7A, 0x17, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
    // The students and the teacher are still held, yet without a relation nothing is asked for.
    Model().myRelation(TSRelation::None);
    Model().requestMemberInfor();
    Model().requestRecommendInfo();
    EXPECT_TRUE(Sent().empty()) << "no relation, no recommendations";
    // These checks go by the records held and not by the relation, which is None at this point.
    EXPECT_TRUE(Model().isMyTeacher(7002));
    EXPECT_TRUE(Model().isMyStudent(7003));
    EXPECT_FALSE(Model().isMyStudent(7009));
    EXPECT_TRUE(Model().isMe(kSelf));
}

TEST_F(TeacherStudentTest, ProgressGradesAndTheTeachersTitle) {
    // Task 1 appears twice, with 900 and 1800; the progress must come out as 1800 and the task
    // counts as done.
    const TeacherStudentProxy::History history = {{1, 900}, {2, 3}, {1, 1800}};
    EXPECT_EQ(TeacherStudentProxy::getProgressByTaskType(1, &history), 1800);
    EXPECT_EQ(TeacherStudentProxy::getProgressByTaskType(5, &history), 0);
    EXPECT_EQ(TeacherStudentProxy::getProgressByTaskType(1, nullptr), 0);
    EXPECT_EQ(TeacherStudentProxy::calGraduatedProgress(&history), 2);
    const TeacherStudentProxy::History friendly1799 = {{1, 1799}, {2, 3}};
    // 1799 is one short for task 1, so only task 2 counts.
    EXPECT_EQ(TeacherStudentProxy::calGraduatedProgress(&friendly1799), 1);
    EXPECT_EQ(TeacherStudentProxy::calGraduatedProgress(nullptr), 0);
    EXPECT_EQ(TeacherStudentProxy::calGraduateCondition(TSGraduateType::Graduate_1), 4);
    EXPECT_EQ(TeacherStudentProxy::calGraduateCondition(TSGraduateType::Graduate_2), 6);
    EXPECT_EQ(TeacherStudentProxy::calGraduateCondition(TSGraduateType::Graduate_3), 8);
    // An unknown graduation type is treated like the highest, which needs 8 tasks.
    EXPECT_EQ(TeacherStudentProxy::calGraduateCondition(static_cast<TSGraduateType>(7)), 8);
    // Teacher times 10000 plus student: 70,010,000 + 7002 = 70,017,002. The order of the two ids
    // matters.
    EXPECT_EQ(TeacherStudentProxy::buildHistoryKey(7001, 7002), 7002 + 7001LL * 10000);

    // Thresholds t1 5, t2 3, t3 4, t4 2.
    using G = TSGraduateType;
    using Q = TSTeacherQualificationType;
    struct Case {
        std::int32_t g1, g3;
        Q title;
    };
    // A count has to pass its threshold: g1 6 passes 5 for Type_1, and g1 4 passes 3 for Type_2.
    // With g1 at 3 it is g3, 5 over 4, that gives Type_2. g3 3 passes 2 for Type_3, while 2 does
    // not.
    const Case cases[] = {{6, 0, Q::Type_1}, {4, 0, Q::Type_2}, {3, 5, Q::Type_2},
                          {0, 3, Q::Type_3}, {0, 2, Q::None},   {0, 0, Q::None}};
    for (const Case& c : cases) {
        const std::map<G, std::int32_t> counts = {
            {G::Graduate_1, c.g1}, {G::Graduate_2, 99}, {G::Graduate_3, c.g3}};
        EXPECT_EQ(Model().getTeacherQualification(&counts), c.title) << c.g1 << " " << c.g3;
    }
    EXPECT_EQ(Model().getTeacherQualification(nullptr), Q::None);
    EXPECT_EQ(Model().getTeacherRewardNum(TSTeacherRewardType::None), 0);
    EXPECT_EQ(Model().getTeacherRewardNum(TSTeacherRewardType::Type_4), 2);
    // The three kinds are there before anything is recorded, so a lookup with at() finds its
    // entry.
    EXPECT_EQ(Model().dicGraduateNum().size(), 3u);
    Model().addGraduateNum(G::Graduate_2, 4);
    EXPECT_EQ(Model().dicGraduateNum().at(G::Graduate_2), 4);
}

TEST_F(TeacherStudentTest, TheRecordsHistoryAndResetState) {
    const TeacherStudentProxy::History history = {{1, 5}};
    Model().addHistory(7001, 7002, &history);
    // A missing history adds no entry, not even an empty one; the size below stays 1.
    Model().addHistory(7001, 7003, nullptr);
    EXPECT_EQ(Model().dicHistory().size(), 1u);
    EXPECT_EQ(Model().dicHistory().at(TeacherStudentProxy::buildHistoryKey(7001, 7002)).size(), 1u);
    Model().myTeacher(Info(7009));
    Model().myRelation(TSRelation::Student);
    Model().resetState();
    // The list exists and is empty, so callers can add to it right away, while the teacher is
    // cleared altogether.
    EXPECT_TRUE(Model().students());
    EXPECT_TRUE(Model().students()->empty());
    EXPECT_FALSE(Model().myTeacher());
    EXPECT_TRUE(Model().dicHistory().empty());
    EXPECT_EQ(Model().myRelation(), TSRelation::None);
    // The per-login reset keeps everything.
    Model().myRelation(TSRelation::Teacher);
    Model().Reset();
    EXPECT_EQ(Model().myRelation(), TSRelation::Teacher);
}

TEST_F(TeacherStudentTest, PersonalDetailsGoToTheFirstEntryOfTheirRole) {
    Model().resetState();
    // The test keeps references to the same entries it puts in the model, so changes made there
    // show here. Student and recommended share one role on purpose.
    const TeacherStudentInfoRef student = Info(7002);
    const TeacherStudentInfoRef recommended = Info(7002);
    const TeacherStudentInfoRef teacher = Info(7003);
    Model().students()->push_back(student);
    Model().listRecommendStudents() = TeacherStudentProxy::InfoList{recommended};
    Model().listRecommendTeachers() = TeacherStudentProxy::InfoList{Info(7003)};
    PersonalInfoVO details;
    details.roleId = 7002;
    details.level = 33;
    details.clan = 2;
    details.gender = 2;
    details.birthday = "1990.1.2";
    details.gang = "天下";
    details.name = "小师妹";
    Model().updateTSInfo(&details);
    EXPECT_EQ(student->lv, 33);
    EXPECT_EQ(student->name, "小师妹");
    EXPECT_EQ(student->guild, "天下");
    EXPECT_EQ(student->birth, "1990.1.2");
    EXPECT_EQ(student->clan, 2);
    EXPECT_EQ(student->gender, 2);
    EXPECT_TRUE(student->isOnline);
    // The search stops at the first match, so the second entry with role 7002 keeps its old level.
    EXPECT_EQ(recommended->lv, 0) << "the student entry comes first";
    ASSERT_EQ(capture->Heard().size(), 1u);
    // The notification carries the updated entry itself, which lets a listener tell whose details
    // came.
    EXPECT_EQ(*capture->Heard()[0].BodyAs<TeacherStudentInfoRef>(), student);
    capture->ClearHeard();

    // The teacher before everyone; a role in no list, or no record, changes nothing.
    Model().myTeacher(teacher);
    details.roleId = 7003;
    Model().updateTSInfo(&details);
    EXPECT_EQ(teacher->name, "小师妹");
    // The entry in the recommended list has the same role and stays untouched, because the teacher
    // was found first.
    EXPECT_EQ((*Model().listRecommendTeachers())[0]->name, "");
    details.roleId = 7999;
    Model().updateTSInfo(&details);
    Model().updateTSInfo(nullptr);
    // Three calls and one notification: neither the unknown role nor the missing record announces
    // anything.
    EXPECT_EQ(Heard(), std::vector<std::string>{N::TS_TEACHER_STUDENT_INFO_UPDATE});
}

TEST_F(TeacherStudentTest, PromptsAndTheWalkToTheNpcFollowTheBand) {
    // Below every band: each of the three calls gives its own tip with the level it needs.
    Level(14);
    Model().iWantTeacher();
    Model().iWantStudent();
    Model().gotoNPC();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"拜师玩家等级在15-40级之间", "收徒玩家需要等级在50级以上",
                                                "15级才能拜师"}));
    // In the gap the next step is taking students, so the tip names 50 and no longer 15.
    Level(45);
    Model().gotoNPC();
    EXPECT_EQ(Tips(), std::vector<std::string>{"50级才能收徒"});
    EXPECT_TRUE(Heard().empty());

    Level(50);
    Model().iWantStudent();
    Model().gotoNPC();
    ASSERT_EQ(Heard(), (std::vector<std::string>{N::TS_SHOW_SETTING, N::START_RUN2NPC_AND_DOING_ACITVITY}));
    // A player seeking a teacher is sent to the same NPC as one seeking students.
    Level(20);
    Model().gotoNPC();
    ASSERT_EQ(capture->Heard().size(), 1u);
    const auto* walk = capture->Heard()[0].BodyAs<OpenNpcDialogVO>();
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->NpcId, TeacherStudentProxy::kNpc);
    EXPECT_EQ(walk->NpcUid, 0);
    EXPECT_TRUE(Tips().empty());

    // A level-up to a teacher level while seeking one; not at 25, nor with a teacher.
    for (const std::int32_t level : {20, 25, 30, 35, 36}) {
        Level(level);
        Model().checkOpenGetTeacher();
    }
    EXPECT_EQ(Tips().size(), 3u);
    Model().myRelation(TSRelation::Student);
    // Level 30 again, this time with a teacher: the relation silences the prompt.
    Level(30);
    Model().checkOpenGetTeacher();
    EXPECT_TRUE(Tips().empty());

    // The role model's question after a level update, through the entry the registration fills.
    ClassCatalog catalog;
    // The role model reaches this check through an entry that the registration fills, so it has to
    // run before the call below.
    RegisterSwornClasses(catalog);
    // Undoes the student relation from above, which would keep the prompt away.
    Model().myRelation(TSRelation::None);
    Level(20);
    RoleSeams::CheckOpenGetTeacher();
    EXPECT_EQ(Tips().size(), 1u);
}

TEST_F(TeacherStudentTest, NotBeingLocatedLooksNothingUpAndTheCityComesWithTheAnswer) {
    Model().setWishGPS(TSWishGPS::None_GPS);
    // A few frames give a lookup started by mistake the time to show itself in the address or in a
    // request.
    Frames(3);
    EXPECT_EQ(Model().dicSetting().back().second, "2");
    // The choice itself is stored as "2", but no address has been fetched for it.
    EXPECT_FALSE(Model().myAddress);
    EXPECT_TRUE(Sent().empty());

    Model().openGPSResponse();
    EXPECT_TRUE(Heard().empty()) << "no place yet";
    Content place;
    place.address_detail = Address_Detail{"C", 131, "", "P", "", ""};
    Model().myAddress = place;
    // A city name alone is not enough; without its coordinates the answer is treated as
    // incomplete.
    Model().openGPSResponse();
    EXPECT_TRUE(Heard().empty()) << "a place without its point";
    // Only now is the place complete, and the next answer announces it once, with the city as the
    // body.
    Model().myAddress->point = Point{"1.5", "2.5"};
    Model().openGPSResponse();
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::MY_ADDRESS_UPDATE);
    EXPECT_EQ(*capture->Heard()[0].BodyAs<std::string>(), "C");
}

}  // namespace
}  // namespace mentorship_test
