/*
 * Holds the player's mentorship state and decides which actions the level, relation, team,
 * distance and points allow. User actions check those rules first, then show a tip, raise a
 * notification, open a dialog or send a request; the answers come back through
 * TeacherStudentMessage, which writes into this model. The level band from system parameter 192
 * together with _myRelation steers most choices. Task histories are kept per teacher and student
 * pair, and resetState must run before a new relation list is stored. Dialogs and address lookups
 * finish later, so callbacks that use the model check alive_ first.
 */
#include "features/sworn/mentorship/TeacherStudentProxy.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/TextFormat.h"
#include "base/time/DateTime.h"
#include "core/bus/MessagerMgr.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/GameConstants.h"
#include "core/records/GameSystemPo.h"
#include "core/records/IdValueVO.h"
#include "core/records/NewItemPo.h"
#include "core/records/SystemParamPo.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "features/sworn/mentorship/ApprenticePo.h"
#include "features/sworn/mentorship/LocationSetRequest.h"
#include "features/sworn/mentorship/TeacherStudentRequests.h"
#include "features/team/model/TeamProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

using N = NotificationConstant;

namespace {

// Rows of the system parameter table. The levels row is a '|'-separated list of numbers, the two
// reward rows are ','-separated groups with '|'-separated fields, and the last row holds one
// number.
constexpr std::int32_t kLevels = 192;
constexpr std::int32_t kRewards = 201;
constexpr std::int32_t kStudentRewards = 200;
constexpr std::int32_t kPreviewMount = 322;

// A tuning value the table must hold; a text that is none is a data error.
std::int32_t Number(const std::string& text, std::int32_t row) {
    // The error names the row and the text, so a wrong table entry can be found from the message
    // alone.
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(text)) return *value;
    throw std::runtime_error("mentorship: system parameter " + std::to_string(row) + " holds \"" + text +
                             "\" where a number belongs");
}

// The item ids of a reward row: field `field` of each ','-separated entry, in table order, where
// the entry has it and the item table knows it. A missing row gives none.
std::vector<std::int32_t> RewardItems(std::int32_t row, std::size_t field) {
    std::vector<std::int32_t> items;
    const SystemParamPo* found = StaticDataManager::Instance().GetStaticData<SystemParamPo>(row);
    if (!found) {
        host::Log::Warning("mentorship: no system parameter " + std::to_string(row) + " for the rewards");
        return items;
    }
    for (const std::string& entry : StringUtil::Split(found->param, ',')) {
        const std::vector<std::string> parts = StringUtil::Split(entry, '|');
        // An entry too short for the wanted field is passed over silently. With the entry
        // "5|2|900", field 0 gives 5 and field 2 gives 900.
        if (parts.size() <= field) continue;
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(parts[field]);
        if (!id) {
            host::Log::Warning("mentorship: reward entry without an item id in parameter " +
                               std::to_string(row));
            continue;
        }
        // An id missing from the item table is dropped, so the result can be shorter than the row.
        if (StaticDataManager::Instance().GetStaticData<NewItemPo>(*id)) items.push_back(*id);
    }
    return items;
}

// Unlike RewardItems, a missing row throws here, since its callers cannot compute anything without
// the value. The reference points at the row's own text.
const std::string& Param(std::int32_t row) {
    const SystemParamPo* found = StaticDataManager::Instance().GetStaticData<SystemParamPo>(row);
    if (!found) throw std::runtime_error("mentorship: no system parameter " + std::to_string(row));
    return found->param;
}

// The text with {0}, {1}... put in.
std::string Filled(std::string_view text, std::initializer_list<std::int32_t> values) {
    // For example, "{0}-{1}" with the values 20 and 35 becomes "20-35".
    std::vector<std::string> decimals;
    for (const std::int32_t value : values) decimals.push_back(std::to_string(value));
    return TextFormat::FormatPositional(text, decimals);
}

// Without a role model the level counts as 0.
std::int32_t Level() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().level : 0;
}

// Without a role model the id is 0, so callers compare or build keys with 0.
std::int64_t Me() {
    RoleInfoProxy* role = RoleInfoProxy::Current();
    return role ? role->roleBaseInfo().roleid : 0;
}

// Null covers both a missing team model and a player without a team. The pointer is borrowed:
// callers use it within one call and do not keep it.
const TeamSVO* MyTeam() {
    const TeamProxy* team = TeamProxy::Current();
    return team && team->HasMyTeam() ? team->GetMyTeam().get() : nullptr;
}

// Shared by the requests whose body is a single role id, such as create, finish, dispose and
// lesson invitations.
void SendRole(std::int32_t command, std::int64_t role) {
    NetMgr::Instance().SendWritten(command, wire::Fields(Message::MentorRoleRequest{role}));
}

// The consent travels as 1 or 0, followed by the id of the player who asked.
void SendStudyAnswer(bool accept, std::int64_t asker) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MENTOR_STUDY_RESPONSE,
                                   wire::Fields(Message::MentorStudyAnswerRequest{accept ? 1 : 0, asker}));
}

// Without a points model the energy is 0, so Dissolve refuses whenever the cost is above zero.
std::int64_t Energy() {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(ResourcePointType::ENERGY) : 0;
}

// The dialogs of this model: OK and Cancel on the overlay, with their default captions.
void Ask(const std::string& title, const std::string& text, MessageBox::Action ok,
         MessageBox::Action cancel = {}) {
    MessageBox::Show(title, text, std::move(ok), MessageBoxStyleType::OK_CANCLE, std::move(cancel));
}

// Two players must stand closer than this, in scene position units; exactly 2.5 is already too
// far.
constexpr float kLessonDistance = 2.5f;
// Three days in milliseconds: 3 * 24 * 60 * 60 * 1000 = 259,200,000. The text of the graduation
// dialog names the same three days and has to change with it.
constexpr std::int64_t kFullRelationMs = 259'200'000;
// Friendliness needed for the lesson of Type2. The tip in givePower spells the number out, so both
// must be changed together.
constexpr std::int32_t kFriendliness = 1800;

}  // namespace

// alive_ is a shared flag; callbacks hold it weakly and can thus tell whether the model still
// exists before they use their raw this pointer.
TeacherStudentProxy::TeacherStudentProxy() : host::Proxy(NAME), alive_(std::make_shared<bool>(true)) {
    _myRelation = TSRelation::None;
    alreadySetting = TSSettingHistory::None;
    DataModelManager::RegisterDataModel(this);
}

// Clears the flag first, so a callback that still runs during or after destruction finds the model
// gone.
TeacherStudentProxy::~TeacherStudentProxy() {
    *alive_ = false;
    DataModelManager::UnregisterDataModel(this);
}

TeacherStudentProxy* TeacherStudentProxy::Current() { return host::Registered<TeacherStudentProxy>(); }

// Parses the row afresh on every call and returns at least nine numbers or throws. Callers may
// therefore index positions 0 to 8 without a check of their own, but must expect the exception.
std::vector<std::int32_t> TeacherStudentProxy::Param192() const {
    std::vector<std::int32_t> values;
    for (const std::string& part : StringUtil::Split(Param(kLevels), '|')) values.push_back(Number(part, kLevels));
    if (values.size() < 9)
        throw std::runtime_error("mentorship: system parameter 192 holds fewer than nine values");
    return values;
}

// Fixed positions of the parameter: 0 and 1 bound the levels that may seek a teacher, 2 is the
// lowest for taking students, 8 the lowest for graduating. A value outside the enum gives 0.
std::int32_t TeacherStudentProxy::getTSLV(TSLV which) const {
    switch (which) {
        case TSLV::Lv_Can_have_Teacher_Min:
            return Param192()[0];
        case TSLV::Lv_Can_have_Teacher_Max:
            return Param192()[1];
        case TSLV::Lv_Can_have_Student:
            return Param192()[2];
        case TSLV::LV_Can_Graduate:
            return Param192()[8];
    }
    return 0;
}

// Position 6 is the energy that ending a relation costs, whichever side ends it.
std::int32_t TeacherStudentProxy::getQuitEnergy() const { return Param192()[6]; }

// Sorts a level into its band, with both teacher bounds inclusive. If the row began 20|35|50,
// level 19 would be LV_None_1, 20 and 35 LV_Can_Have_Teacher, 36 to 49 LV_None_2, and 50 upwards
// LV_Can_Have_Student.
TSLVState TeacherStudentProxy::calLvState(std::int32_t lv) const {
    const std::vector<std::int32_t> levels = Param192();
    if (lv >= levels[2]) return TSLVState::LV_Can_Have_Student;
    if (lv > levels[1]) return TSLVState::LV_None_2;
    if (lv < levels[0]) return TSLVState::LV_None_1;
    return TSLVState::LV_Can_Have_Teacher;
}

TSLVState TeacherStudentProxy::myLVState() const { return calLvState(Level()); }

// The level must be in the range and no relation may exist, so a current student gets false here.
bool TeacherStudentProxy::canGetTeacher() const {
    return myLVState() == TSLVState::LV_Can_Have_Teacher && _myRelation == TSRelation::None;
}

// True only before any relation exists; a player who already teaches is covered by
// isTeacherOrCanbeTeacher instead.
bool TeacherStudentProxy::canGetTwoStudent() const {
    return myLVState() == TSLVState::LV_Can_Have_Student && _myRelation == TSRelation::None;
}

// Chooses the teacher's side throughout this class. An existing teacher passes whatever the level,
// so the level table is not read in that case.
bool TeacherStudentProxy::isTeacherOrCanbeTeacher() const {
    return _myRelation == TSRelation::Teacher || canGetTwoStudent();
}

bool TeacherStudentProxy::isMe(std::int64_t role) const { return role == Me(); }

// A list that was never created and null entries both count as no match.
bool TeacherStudentProxy::isMyStudent(std::int64_t role) const {
    return _students &&
           std::any_of(_students->begin(), _students->end(),
                       [role](const TeacherStudentInfoRef& s) { return s && s->roleID == role; });
}

bool TeacherStudentProxy::isMyTeacher(std::int64_t role) const {
    return _myTeacher && _myTeacher->roleID == role;
}

// If a task type occurs more than once, the last entry wins: 500 followed by 900 yields 900. A
// type that is absent yields 0.
std::int32_t TeacherStudentProxy::getProgressByTaskType(std::int32_t taskType, const History* history) {
    if (!history) return 0;
    std::int32_t progress = 0;
    for (const TeacherStudentHistoryVO& entry : *history)
        if (entry.type == taskType) progress = entry.progress;
    return progress;
}

// Counts the tasks of the static table whose needed value is reached, not the history's entries.
// Progress for a task the table lacks adds nothing, and a task without progress is compared as 0.
std::int32_t TeacherStudentProxy::calGraduatedProgress(const History* history) {
    if (!history) return 0;
    std::int32_t done = 0;
    for (const ApprenticePo& task : StaticDataManager::Instance().GetStaticData<ApprenticePo>())
        if (getProgressByTaskType(task.taskType, history) >= task.needValue) ++done;
    return done;
}

// The number of completed tasks a grade asks for: 4, 6, and 8 for Graduate_3 or any other value.
std::int32_t TeacherStudentProxy::calGraduateCondition(TSGraduateType grade) {
    if (grade == TSGraduateType::Graduate_1) return 4;
    if (grade == TSGraduateType::Graduate_2) return 6;
    return 8;
}

// Reads the count of a reward group, which is its second field. For "1|5|900,2|10|901,..." Type_2
// picks the group at index 1, "2|10|901", and returns 10. None returns 0 before the table is
// touched; too few groups or a missing count throw.
std::int32_t TeacherStudentProxy::getTeacherRewardNum(TSTeacherRewardType type) const {
    const auto index = static_cast<std::int32_t>(type);
    if (index < 1 || index > 4) return 0;
    const std::vector<std::string> groups = StringUtil::Split(Param(kRewards), ',');
    if (groups.size() < 4)
        throw std::runtime_error("mentorship: system parameter 201 holds fewer than four groups");
    const std::vector<std::string> group = StringUtil::Split(groups[static_cast<std::size_t>(index - 1)], '|');
    if (group.size() < 2)
        throw std::runtime_error("mentorship: a group of system parameter 201 lacks its count");
    return Number(group[1], kRewards);
}

// The student row carries the item id as the first field of each entry.
std::vector<std::int32_t> TeacherStudentProxy::getStudentRewardItems() {
    return RewardItems(kStudentRewards, 0);
}

// The teacher row carries the item id as the third field, behind the count that
// getTeacherRewardNum reads.
std::vector<std::int32_t> TeacherStudentProxy::getTeacherRewardItems() { return RewardItems(kRewards, 2); }

// A missing row and a text that is no number both give an empty result instead of an exception.
std::optional<std::int32_t> TeacherStudentProxy::getPreviewMountId() {
    const SystemParamPo* found = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kPreviewMount);
    return found ? StringUtil::TryParseInt(found->param) : std::nullopt;
}

// Gives the age for a birth date written year-month-day, or nothing if the text is not a real
// date. The current time is a parameter, so the result depends on the arguments alone.
std::optional<std::int32_t> TeacherStudentProxy::getAgeByBirth(const std::string& birth,
                                                               const DateTime& now) {
    const std::vector<std::string> parts = StringUtil::Split(birth, '-');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<std::int32_t> year = StringUtil::TryParseInt(parts[0]), month = StringUtil::TryParseInt(parts[1]), day = StringUtil::TryParseInt(parts[2]);
    if (!year || !month || !day) return std::nullopt;
    // The calendar's own range: a date it cannot hold is no birthday.
    static constexpr std::int32_t kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 and 2024 are leap years, 1900 and 2023 are not.
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    // The month is tested before it indexes the table; the short-circuit keeps 0 or 13 from
    // reading outside it. February is listed with 29 days and loses one in a common year, so
    // 2023-02-29 is refused.
    if (*year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
        *day > kMonthDays[*month - 1] - (*month == 2 && !leap ? 1 : 0))
        return std::nullopt;
    DateTime born;
    born.year = *year;
    born.month = *month;
    born.day = *day;
    constexpr std::int64_t kMsPerDay = 86'400'000;
    // Whole days are divided by 365, leap days included: 7300 days give 20 and 7299 give 19.
    const std::int64_t days = (now.MillisecondsSince1970() - born.MillisecondsSince1970()) / kMsPerDay;
    return static_cast<std::int32_t>(days / 365);
}

TSTeacherQualificationType TeacherStudentProxy::getTeacherQualification(
    const std::map<TSGraduateType, std::int32_t>* graduateNum) const {
    if (!graduateNum) return TSTeacherQualificationType::None;
    // The map runs in key order, so Graduate_1 is judged before Graduate_3, and the first count
    // above its threshold ends the search.
    for (const auto& [grade, count] : *graduateNum) {
        if (grade == TSGraduateType::Graduate_1) {
            if (count > getTeacherRewardNum(TSTeacherRewardType::Type_1))
                return TSTeacherQualificationType::Type_1;
            if (count > getTeacherRewardNum(TSTeacherRewardType::Type_2))
                return TSTeacherQualificationType::Type_2;
        } else if (grade == TSGraduateType::Graduate_3) {
            if (count > getTeacherRewardNum(TSTeacherRewardType::Type_3))
                return TSTeacherQualificationType::Type_2;
            if (count > getTeacherRewardNum(TSTeacherRewardType::Type_4))
                return TSTeacherQualificationType::Type_3;
        }
    }
    return TSTeacherQualificationType::None;
}

// The side is that of the wanted partner, not of the player: As_Teacher names a kind of teacher.
// The text returned is also what gets stored and sent as the setting.
std::string TeacherStudentProxy::getWishTSTypeName(TSWishTSType type, TSRelationType side) {
    static const char* kTeachers[] = {"温柔体贴", "战力达人", "颜值爆表", "认真负责"};
    static const char* kStudents[] = {"小鸟依人", "英俊潇洒", "幽默健谈", "勤奋刻苦"};
    const auto index = static_cast<std::int32_t>(type);
    // Values start at 1 and the arrays at 0; this check keeps index - 1 between 0 and 3.
    if (index < 1 || index > 4) return {};
    if (side == TSRelationType::As_Teacher) return kTeachers[index - 1];
    if (side == TSRelationType::As_Student) return kStudents[index - 1];
    return {};
}

std::string TeacherStudentProxy::getWishTSAge(TSWishTSAge age) {
    switch (age) {
        case TSWishTSAge::Type1:
            return "80后";
        case TSWishTSAge::Type2:
            return "90后";
        case TSWishTSAge::Type3:
            return "我随意";
    }
    return {};
}

// The teacher must come first: teacher 5 and student 7 give 50007, while the reverse gives 70005.
// Storing and looking up have to use the same order.
std::int64_t TeacherStudentProxy::buildHistoryKey(std::int64_t teacher, std::int64_t student) {
    // Signed 64-bit arithmetic that wraps, done unsigned so that it may.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(student) +
                                     static_cast<std::uint64_t>(teacher) * 10000u);
}

// Created on first use. It is a sequence of pairs, so entries keep the order in which they were
// first added.
TeacherStudentProxy::Setting& TeacherStudentProxy::dicSetting() {
    if (!_dicSetting) _dicSetting.emplace();
    return *_dicSetting;
}

// The first use starts all three grades at 0, so a reader finds each grade even before the
// configuration arrives.
std::map<TSGraduateType, std::int32_t>& TeacherStudentProxy::dicGraduateNum() {
    if (!_dicGraduateNum)
        _dicGraduateNum = std::map<TSGraduateType, std::int32_t>{{TSGraduateType::Graduate_1, 0},
                                                                 {TSGraduateType::Graduate_2, 0},
                                                                 {TSGraduateType::Graduate_3, 0}};
    return *_dicGraduateNum;
}

// Clears the relation, partners and histories, and leaves the students' list existing but empty.
// Recommendations, settings, graduation counts and the address are kept.
void TeacherStudentProxy::resetState() {
    if (!_students) _students.emplace();
    _students->clear();
    _myTeacher = nullptr;
    _dicHistory.clear();
    _myRelation = TSRelation::None;
}

// Stores a copy, so the caller's history may go away afterwards. A second call for the same pair
// replaces the first, and null changes nothing.
void TeacherStudentProxy::addHistory(std::int64_t teacher, std::int64_t student, const History* history) {
    if (history) _dicHistory[buildHistoryKey(teacher, student)] = *history;
}

void TeacherStudentProxy::clearHistory() { _dicHistory.clear(); }

void TeacherStudentProxy::addGraduateNum(TSGraduateType grade, std::int32_t count) {
    dicGraduateNum()[grade] = count;
}

// Announces the city only when the stored address has both its detail and its point; otherwise
// nobody is notified.
void TeacherStudentProxy::openGPSResponse() {
    if (myAddress && myAddress->address_detail && myAddress->point)
        SendNotification(N::MY_ADDRESS_UPDATE, myAddress->address_detail->city);
}

// Merges a player's personal details into the entry held for that player. Someone who is neither
// partner nor recommended is ignored without a notification.
void TeacherStudentProxy::updateTSInfo(const PersonalInfoVO* vo) {
    if (!vo) return;
    TeacherStudentInfoRef found;
    if (_myTeacher && _myTeacher->roleID == vo->roleId) found = _myTeacher;
    // The teacher was tried above; then come students, recommended students and recommended
    // teachers, and the first match is the one updated.
    for (const auto* list : {&_students, &_listRecommendStudents, &_listRecommendTeachers}) {
        if (found || !*list) continue;
        for (const TeacherStudentInfoRef& entry : **list)
            if (entry && entry->roleID == vo->roleId) {
                found = entry;
                break;
            }
    }
    if (!found) return;
    // The entry is shared, so writing through this pointer changes what the list or _myTeacher
    // shows; nothing has to be put back.
    found->birth = vo->birthday;
    found->clan = vo->clan;
    found->gender = vo->gender;
    found->lv = vo->level;
    found->name = vo->name;
    found->guild = vo->gang;
    found->isOnline = true;
    SendNotification(N::TS_TEACHER_STUDENT_INFO_UPDATE, found);
}

// Does not create the settings if they were never used.
void TeacherStudentProxy::clearListSetting() {
    if (_dicSetting) _dicSetting->clear();
}

// Overwriting keeps the entry's place. After P1, P2 and again P1, the order is still P1, P2 with
// the new P1 value, and sendSetting sends them in that order.
void TeacherStudentProxy::addDicSetting(TSSettingProgress key, const std::string& value) {
    Setting& setting = dicSetting();
    const auto found =
        std::find_if(setting.begin(), setting.end(), [key](const auto& e) { return e.first == key; });
    if (found != setting.end())
        found->second = value;
    else
        setting.emplace_back(key, value);
}

// The gender is stored as the decimal text of its code, so Male becomes "1".
void TeacherStudentProxy::setMyTSGender(TSChooseGender gender) {
    addDicSetting(TSSettingProgress::P1, std::to_string(static_cast<std::int32_t>(gender)));
    SendNotification(N::TS_LIST_SETTING_UPDATE);
}

void TeacherStudentProxy::setWishTSGender(TSChooseGender gender) {
    addDicSetting(TSSettingProgress::P2, std::to_string(static_cast<std::int32_t>(gender)));
    SendNotification(N::TS_LIST_SETTING_UPDATE);
}

// A player who may seek a teacher picks among the teacher kinds, one who may take students among
// the student kinds. With neither right nothing is stored, though the notification still goes out.
void TeacherStudentProxy::setWishTSType(TSWishTSType type) {
    if (canGetTeacher())
        addDicSetting(TSSettingProgress::P3, getWishTSTypeName(type, TSRelationType::As_Teacher));
    else if (canGetTwoStudent())
        addDicSetting(TSSettingProgress::P3, getWishTSTypeName(type, TSRelationType::As_Student));
    SendNotification(N::TS_LIST_SETTING_UPDATE);
}

// Stores the displayed wording rather than the number, unlike the gender and location settings.
void TeacherStudentProxy::setWishTSAge(TSWishTSAge age) {
    addDicSetting(TSSettingProgress::P4, getWishTSAge(age));
    SendNotification(N::TS_LIST_SETTING_UPDATE);
}

// Raises no list update itself; setConfirmGPS does that as a separate step.
void TeacherStudentProxy::setWishGPS(TSWishGPS gps) {
    addDicSetting(TSSettingProgress::P5, std::to_string(static_cast<std::int32_t>(gps)));
    // A player who asked not to be located is not: only "locate me" looks the place up and
    // reports it.
    if (gps == TSWishGPS::GPS) saveAddress();
}

void TeacherStudentProxy::setConfirmGPS() { SendNotification(N::TS_LIST_SETTING_UPDATE); }

// The announcement completes the settings, so this call also sends them all. At most one branch
// can apply, because the two conditions need different level bands.
void TeacherStudentProxy::setAnnouncement(const std::string& text) {
    addDicSetting(TSSettingProgress::P6, text);
    if (canGetTwoStudent())
        sendSetting(TSRelationType::As_Teacher);
    else if (canGetTeacher())
        sendSetting(TSRelationType::As_Student);
}

void TeacherStudentProxy::sendSetting(TSRelationType side) {
    Message::MentorExpectRequest request;
    request.side = static_cast<std::int32_t>(side);
    // The count is the entries written: the announcement travels apart, after them.
    for (const auto& [key, value] : dicSetting()) {
        if (key == TSSettingProgress::P6)
            request.announcement = value;
        else
            request.entries.push_back({static_cast<std::int32_t>(key), value});
    }
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MENTOR_EXPECT, wire::Fields(request));
    // The new settings are followed at once by a request for matching partners. The side doubles
    // as the kind: As_Student (0) asks for teachers, As_Teacher (1) for students.
    SendRecommend(static_cast<std::int32_t>(side));
}

// Kind 1 asks for students and 0 for teachers; OnRecommend sorts the answer by the same rule.
void TeacherStudentProxy::SendRecommend(std::int32_t kind) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MENTOR_RECOMMEND,
                                   wire::Fields(Message::MentorRecommendRequest{kind}));
}

void TeacherStudentProxy::SendMemberInfo(std::int64_t role) {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_FRIEND_ZONE_QUREY_ONE,
                                   wire::Fields(Message::FriendZoneQueryOneRequest{role}));
}

// Nothing is requested until the configuration has shown settings for at least one side.
void TeacherStudentProxy::requestRecommend() {
    if (alreadySetting == TSSettingHistory::None) return;
    if (isTeacherOrCanbeTeacher())
        SendRecommend(1);
    else if (canGetTeacher())
        SendRecommend(0);
}

// Asks for another selection by the same choice of side as requestRecommend, but without looking
// at alreadySetting.
void TeacherStudentProxy::changeTS() {
    if (isTeacherOrCanbeTeacher())
        changeStudents();
    else if (canGetTeacher())
        changeTeachers();
}

void TeacherStudentProxy::changeStudents() { SendRecommend(1); }

void TeacherStudentProxy::changeTeachers() { SendRecommend(0); }

// Sends one query per recommended player, so the traffic grows with the lists.
void TeacherStudentProxy::requestRecommendInfo() {
    for (const auto* list : {&_listRecommendTeachers, &_listRecommendStudents})
        if (*list)
            for (const TeacherStudentInfoRef& entry : **list)
                if (entry) SendMemberInfo(entry->roleID);
}

void TeacherStudentProxy::requestTSInfo() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MENTORSHIP));
}

void TeacherStudentProxy::requestConfig() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MENTORCONFIG));
}

// A teacher asks about every student, a student about the teacher, and without a relation nothing
// is sent.
void TeacherStudentProxy::requestMemberInfor() {
    if (_myRelation == TSRelation::Teacher) {
        if (_students)
            for (const TeacherStudentInfoRef& student : *_students)
                if (student) SendMemberInfo(student->roleID);
    } else if (_myRelation == TSRelation::Student) {
        checkTeacherInfo();
    }
}

void TeacherStudentProxy::checkTeacherInfo() {
    if (_myTeacher) SendMemberInfo(_myTeacher->roleID);
}

// An answer without content keeps the last known address instead of erasing it.
void TeacherStudentProxy::Keep(const ResponseBody& answer) {
    if (answer.content) myAddress = answer.content;
}

// Starts the lookup as a coroutine of the scene and returns at once; act runs when the answer
// arrives. True means only that the lookup was started.
bool TeacherStudentProxy::Locate(std::function<void(const ResponseBody&)> act) {
    SceneController* scene = SceneController::instance();
    if (!scene) {
        host::Log::Warning("mentorship: no scene controller; the place is not looked up");
        return false;
    }
    // The callback must not rely on this, which may be gone by then. It holds the flag weakly and
    // drops the answer if the model no longer lives.
    std::weak_ptr<bool> alive = alive_;
    scene->StartCoroutine(AddressTool::Instance().Request([alive, act](const ResponseBody& answer) {
        if (const auto live = alive.lock(); live && *live) act(answer);
    }));
    return true;
}

// An address already known is reused, so repeated calls start no new lookup. Nothing is reported
// to the server here.
void TeacherStudentProxy::requestMyAddress() {
    if (myAddress) return;
    Locate([this](const ResponseBody& answer) { Keep(answer); });
}

// Looks the place up even if an address is known, then reports it. If the answer has no content,
// the address kept from before is sent; without one nothing is sent.
void TeacherStudentProxy::saveAddress() {
    Locate([this](const ResponseBody& answer) {
        Keep(answer);
        if (myAddress) Message::LocationSetRequest::Send(*myAddress);
    });
}

void TeacherStudentProxy::requestOpenGPS() { saveAddress(); }

void TeacherStudentProxy::iWantTeacher() {
    if (canGetTeacher()) {
        SendNotification(N::TS_SHOW_SETTING);
        return;
    }
    PopTips::ShowPopTips(Filled("拜师玩家等级在{0}-{1}级之间", {getTSLV(TSLV::Lv_Can_have_Teacher_Min),
                                                                getTSLV(TSLV::Lv_Can_have_Teacher_Max)}));
}

void TeacherStudentProxy::iWantStudent() {
    if (canGetTwoStudent()) {
        SendNotification(N::TS_SHOW_SETTING);
        return;
    }
    PopTips::ShowPopTips(Filled("收徒玩家需要等级在{0}级以上", {getTSLV(TSLV::Lv_Can_have_Student)}));
}

// In the two bands without a mentorship role the player is told the next level that opens one.
// Otherwise the walk starts only if the activity row exists and names an NPC id of at least 1.
void TeacherStudentProxy::gotoNPC() {
    const TSLVState band = myLVState();
    if (band == TSLVState::LV_None_1) {
        PopTips::ShowPopTips(Filled("{0}级才能拜师", {getTSLV(TSLV::Lv_Can_have_Teacher_Min)}));
        return;
    }
    if (band == TSLVState::LV_None_2) {
        PopTips::ShowPopTips(Filled("{0}级才能收徒", {getTSLV(TSLV::Lv_Can_have_Student)}));
        return;
    }
    const GameSystemPo* activity = StaticDataManager::Instance().GetStaticData<GameSystemPo>(kNpcActivity);
    if (activity && activity->npcId >= 1)
        SendNotification(N::START_RUN2NPC_AND_DOING_ACITVITY, OpenNpcDialogVO(kNpc, 0));
}

// Reminds at three fixed levels, which are not read from the table; canGetTeacher must hold as
// well, so a player with a teacher is not reminded.
void TeacherStudentProxy::checkOpenGetTeacher() {
    if (!canGetTeacher()) return;
    const std::int32_t level = Level();
    if (level == 20 || level == 30 || level == 35) PopTips::ShowPopTips("你已可以拜师，快去寻找一位师傅吧！");
}

// Runs the action only in a team of exactly two whose captain is this player on the teacher's
// side. The size checks come first, so each failure gets its own tip; an empty action is allowed.
void TeacherStudentProxy::teamValidate(DlegateVoid action) {
    const TeamSVO* team = MyTeam();
    if (!team || team->Members.size() < 2) {
        PopTips::ShowPopTips("师傅和徒弟必须在一个队伍中");
        return;
    }
    if (team->Members.size() > 2) {
        PopTips::ShowPopTips("队伍中只能有师徒2人");
        return;
    }
    if (!isTeacherOrCanbeTeacher() || !team->IsCaptainOfTeam()) {
        PopTips::ShowPopTips("需要师父为队长由师父申请");
        return;
    }
    if (action) action();
}

// The teacher's first step towards taking a student: right side, fewer than two students, a team
// of two, and a member in the teacher-seeking band. The first check that fails shows its tip and
// ends the call.
void TeacherStudentProxy::requestGetTeacher() {
    if (!isTeacherOrCanbeTeacher()) {
        PopTips::ShowPopTips(Filled("师傅等级需要在{0}级以上", {getTSLV(TSLV::Lv_Can_have_Student)}));
        return;
    }
    if (_students && _students->size() >= 2) {
        PopTips::ShowPopTips("同时只能拥有2个徒弟");
        return;
    }
    const TeamSVO* team = MyTeam();
    if (!team || team->Members.size() != 2) {
        PopTips::ShowPopTips("需师父徒弟2人在队伍中");
        return;
    }
    for (const TeamSVO::Member& member : team->Members) {
        if (member && calLvState(member->Lv) == TSLVState::LV_Can_Have_Teacher) {
            // The window opens here with neither side confirmed, without waiting for the server's
            // answer to the request that follows.
            SendNotification(N::TS_SHOW_ACCEPT_STUDENT, IdValueVO<bool, bool>(false, false));
            NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MENTOR_UI));
            return;
        }
    }
    PopTips::ShowPopTips(
        Filled("徒弟等级不在{0}-{1}级之间，无法拜师",
               {getTSLV(TSLV::Lv_Can_have_Teacher_Min), getTSLV(TSLV::Lv_Can_have_Teacher_Max)}));
}

// Once the server has reported the student's consent, a repeated press shows a tip instead of
// voting again. The vote 1 means yes; disagree sends 0.
void TeacherStudentProxy::confirmToBeStudent() {
    if (isStudentConfirm) {
        PopTips::ShowPopTips("请等待师傅确认");
        return;
    }
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MENTOR_VOTE, wire::Fields(Message::MentorVoteRequest{1}));
}

void TeacherStudentProxy::disagree() {
    NetMgr::Instance().SendWritten(ProtocolIn::CMD_MENTOR_VOTE, wire::Fields(Message::MentorVoteRequest{0}));
}

// The second half of the agreement: the student's consent must have arrived through
// onStudentConfirm before the teacher can create the relation.
void TeacherStudentProxy::confirmToAcceptStudent() {
    if (!isStudentConfirm) {
        PopTips::ShowPopTips("请等待徒弟同意");
        return;
    }
    const TeamSVO* team = MyTeam();
    if (!team) {
        PopTips::ShowPopTips("师傅和徒弟必须在一个队伍中");
        return;
    }
    // Size and both pointers are checked together, because the code below dereferences members 0
    // and 1.
    if (team->Members.size() != 2 || !team->Members[0] || !team->Members[1]) {
        PopTips::ShowPopTips("师傅和徒弟必须在一个队伍中，且队伍中只有师徒2人");
        return;
    }
    if (team->IsCaptainOfTeam() && isTeacherOrCanbeTeacher()) {
        // Picks the member who is not this player. For player 5, the teams {5, 7} and {7, 5} both
        // yield 7.
        const std::int64_t first = team->Members[0]->RoleID;
        SendRole(ProtocolIn::CMD_MENTOR_CREATE, isMe(first) ? team->Members[1]->RoleID : first);
        return;
    }
    PopTips::ShowPopTips(
        Filled("徒弟等级不在{0}-{1}级之间，无法拜师",
               {getTSLV(TSLV::Lv_Can_have_Teacher_Min), getTSLV(TSLV::Lv_Can_have_Teacher_Max)}));
}

void TeacherStudentProxy::inviteGivePower() {
    if (studyPoint < 1) {
        PopTips::ShowPopTips("传功点数不足");
        return;
    }
    // The selected index comes from outside and may be stale, so it is checked against the current
    // list; the negative test precedes the cast to an unsigned type.
    if (!_students || curChooseStudentIndex < 0 ||
        static_cast<std::size_t>(curChooseStudentIndex) >= _students->size())
        return;
    const TeacherStudentInfoRef& student = (*_students)[static_cast<std::size_t>(curChooseStudentIndex)];
    if (!student) return;
    PopTips::ShowPopTips("你邀请徒弟" + StringUtil::EscapeRichText(student->name) + "传功");
    SendRole(ProtocolIn::CMD_MENTOR_STUDY, student->roleID);
}

// The student's counterpart of inviteGivePower: the same request, addressed to the teacher, so no
// selection is needed.
void TeacherStudentProxy::requestGivePower() {
    if (studyPoint < 1) {
        PopTips::ShowPopTips("传功点数不足");
        return;
    }
    if (!_myTeacher) return;
    PopTips::ShowPopTips("你请求师傅" + StringUtil::EscapeRichText(_myTeacher->name) + "传功");
    SendRole(ProtocolIn::CMD_MENTOR_STUDY, _myTeacher->roleID);
}

// Handles the other side's wish for a lesson. A player who is following someone is never asked; a
// teacher close enough goes straight to the lesson window; everyone else gets a dialog.
void TeacherStudentProxy::onStudyResponse(std::int64_t sender) {
    const bool teacherSide = isTeacherOrCanbeTeacher();
    std::string title;
    std::string name;
    if (teacherSide) {
        title = "徒弟";
        if (_students)
            for (const TeacherStudentInfoRef& student : *_students)
                if (student && student->roleID == sender) {
                    name = StringUtil::EscapeRichText(student->name);
                    break;
                }
    } else {
        title = "师傅";
        if (isMyTeacher(sender)) name = StringUtil::EscapeRichText(_myTeacher->name);
    }
    // Following the sender sends no answer at all, while following somebody else refuses. A
    // followed character that cannot be found counts as role 0, which differs from a real sender
    // and so refuses too.
    if (SceneController* scene = SceneController::instance(); scene && scene->getfollowState()) {
        const Character* followed = scene->getCharacter(scene->folllowUid);
        const std::int64_t followedRole =
            followed && followed->characterVo ? followed->characterVo->roleId : 0;
        if (followedRole != sender) SendStudyAnswer(false, sender);
        return;
    }
    if (teacherSide && canGivePower(sender, Me())) {
        readyToGivePower(sender);
        return;
    }
    // The dialog can outlive the model, so the OK action checks the flag before using this. The
    // cancel action needs only the sender's id and works without it.
    std::weak_ptr<bool> alive = alive_;
    const auto live = [alive] {
        const auto held = alive.lock();
        return held && *held;
    };
    Ask(
        "传功", title + name + "希望和你传功",
        [this, live, teacherSide, sender] {
            if (!live()) return;
            if (teacherSide) {
                SendStudyAnswer(true, sender);
            } else if (!MyTeam() || teacherInMyTeam()) {
                gotoTeacher();
            } else {
                PopTips::ShowPopTips("你正在别人的队伍中，无法传功");
                SendStudyAnswer(false, sender);
            }
        },
        [sender] { SendStudyAnswer(false, sender); });
}

// Without a scene, or if either character is not present in it, the players count as too far
// apart.
bool TeacherStudentProxy::canGivePower(std::int64_t role1, std::int64_t role2) const {
    const SceneController* scene = SceneController::instance();
    if (!scene) return false;
    const Character* one = scene->getCharacterByRoleId(role1);
    const Character* two = scene->getCharacterByRoleId(role2);
    if (!one || !two) return false;
    return glm::distance(one->Trans().Position(), two->Trans().Position()) < kLessonDistance;
}

// The target is stored before the notification, so that lessonPartner and givePower already give
// the right player when the window reacts.
void TeacherStudentProxy::readyToGivePower(std::int64_t target) {
    givePowerTarget = target;
    SendNotification(N::TS_SHOW_GIVE_POWER);
}

// Following is refused while in a team without the teacher. It is called both from the lesson
// dialog and when the other side accepts a request.
void TeacherStudentProxy::gotoTeacher() {
    if (MyTeam() && !teacherInMyTeam()) {
        PopTips::ShowPopTips("你正在别人的队伍中，无法传功");
        return;
    }
    if (!_myTeacher) return;
    // The scene reads the followed role as the text of its id.
    MessagerMgr::Instance().sendMessage(std::any(this), MsgType::FOLLOW_TO_PLAYER,
                                        std::vector<std::any>{std::to_string(_myTeacher->roleID)});
}

bool TeacherStudentProxy::teacherInMyTeam() const {
    const TeamSVO* team = MyTeam();
    if (!team || !_myTeacher) return false;
    return std::any_of(team->Members.begin(), team->Members.end(), [this](const TeamSVO::Member& member) {
        return member && member->RoleID == _myTeacher->roleID;
    });
}

// Sends the chosen lesson for givePowerTarget, which readyToGivePower must have set before.
void TeacherStudentProxy::givePower(TSPowerType kind) {
    if (studyPoint < 1) {
        PopTips::ShowPopTips("传功点数不足");
        return;
    }
    if (kind == TSPowerType::Type2) {
        // The key takes this player as the teacher. A missing history is refused like too little
        // friendliness, which is task type 1: 1799 fails and 1800 passes.
        const auto found = _dicHistory.find(buildHistoryKey(Me(), givePowerTarget));
        if (found == _dicHistory.end() || getProgressByTaskType(1, &found->second) < kFriendliness) {
            PopTips::ShowPopTips("好友度没有达到1800");
            return;
        }
    }
    NetMgr::Instance().SendWritten(
        ProtocolIn::CMD_MENTOR_TEACH,
        wire::Fields(Message::MentorTeachRequest{static_cast<std::int32_t>(kind), givePowerTarget}));
}

// On the teacher's side the partner is the last lesson target, on the student's side the own
// teacher; a player with neither gets no value.
std::optional<std::int64_t> TeacherStudentProxy::lessonPartner() const {
    if (isTeacherOrCanbeTeacher()) return givePowerTarget;
    if (_myTeacher) return _myTeacher->roleID;
    return std::nullopt;
}

// Looks for a member who is not this player, a student or the teacher. Without a team the answer
// is false, so playing alone does not block graduation.
bool TeacherStudentProxy::isTeamHaveOtherPeople() const {
    const TeamSVO* team = MyTeam();
    if (!team) return false;
    return std::any_of(team->Members.begin(), team->Members.end(), [this](const TeamSVO::Member& member) {
        return member && !isMe(member->RoleID) && !isMyStudent(member->RoleID) &&
               !isMyTeacher(member->RoleID);
    });
}

// More than 3 means at least four completed tasks, the same count calGraduateCondition gives for
// Graduate_1. A pair without a stored history does not qualify.
bool TeacherStudentProxy::isGraduateConditionMeet(std::int64_t student) const {
    const auto found = _dicHistory.find(buildHistoryKey(Me(), student));
    return found != _dicHistory.end() && calGraduatedProgress(&found->second) > 3;
}

// Checks run from team to selection, level and tasks, and the request goes out only after all of
// them. A relation younger than three days needs an extra confirmation.
void TeacherStudentProxy::requestGraduate() {
    if (isTeamHaveOtherPeople()) {
        PopTips::ShowPopTips("需师父徒弟2人在队伍中");
        return;
    }
    if (!_students) {
        PopTips::ShowPopTips("你还没有徒弟");
        return;
    }
    if (curChooseStudentIndex < 0 || static_cast<std::size_t>(curChooseStudentIndex) >= _students->size())
        return;
    const TeacherStudentInfoRef student = (*_students)[static_cast<std::size_t>(curChooseStudentIndex)];
    if (!student) return;
    const std::int32_t level = getTSLV(TSLV::LV_Can_Graduate);
    if (student->lv < level) {
        PopTips::ShowPopTips(StringUtil::EscapeRichText(student->name) + Filled("徒弟需要达到{0}级", {level}));
        return;
    }
    if (!isGraduateConditionMeet(student->roleID)) {
        PopTips::ShowPopTips(StringUtil::EscapeRichText(student->name) + "出师条件不满足");
        return;
    }
    const std::int64_t role = student->roleID;
    // The creation time is widened to 64 bits before it is multiplied: 1,700,000,000 s becomes
    // 1,700,000,000,000 ms, which 32 bits cannot hold. Server time is in milliseconds too.
    const std::int64_t age = GameApp::getServerTime() - static_cast<std::int64_t>(student->createSec) * 1000;
    // Exactly three days is enough. A relation two days old has an age of 172,800,000 ms and goes
    // to the dialog.
    if (age >= kFullRelationMs) {
        SendRole(ProtocolIn::CMD_MENTOR_FINISH, role);
        return;
    }
    // The action holds just the role id and not this, so it needs no check of alive_.
    Ask("出师", "当前师徒关系不满足3天，只能获得最低奖励且不记录教师资格证，确认出师？",
        [role] { SendRole(ProtocolIn::CMD_MENTOR_FINISH, role); });
}

// The energy is compared when the player confirms, not when the dialog opens, so energy spent
// meanwhile counts. Having exactly the cost is enough.
void TeacherStudentProxy::Dissolve(std::int64_t other) {
    if (Energy() < getQuitEnergy()) {
        PopTips::ShowPopTips("精力不足");
        return;
    }
    SendRole(ProtocolIn::CMD_MENTOR_DISPOSE, other);
    SendNotification(N::SOCIAL_CONNECTIONS_CLOSE);
}

void TeacherStudentProxy::teacherQuitRelation(std::int32_t index) {
    if (!_students || index < 0 || static_cast<std::size_t>(index) >= _students->size()) return;
    const TeacherStudentInfoRef student = (*_students)[static_cast<std::size_t>(index)];
    if (!student) return;
    // The id is fixed when the dialog opens, so a later change in the list's order cannot redirect
    // the confirmation to another student.
    const std::int64_t role = student->roleID;
    std::weak_ptr<bool> alive = alive_;
    Ask("解除关系",
        "解除与" + StringUtil::EscapeRichText(student->name) + "的师徒关系需要扣除" + std::to_string(getQuitEnergy()) + "精力",
        [this, alive, role] {
            if (const auto live = alive.lock(); live && *live) Dissolve(role);
        });
}

// The cost in the text is read as the dialog opens, and Dissolve reads it again on confirmation.
void TeacherStudentProxy::studentQuitRelation() {
    if (!_myTeacher) return;
    std::weak_ptr<bool> alive = alive_;
    Ask("解除关系",
        "解除与" + StringUtil::EscapeRichText(_myTeacher->name) + "的师徒关系需要扣除" + std::to_string(getQuitEnergy()) + "精力",
        [this, alive] {
            const auto live = alive.lock();
            // The teacher is read at confirmation: a relation gone meanwhile sends nothing.
            if (live && *live && _myTeacher) Dissolve(_myTeacher->roleID);
        });
}
