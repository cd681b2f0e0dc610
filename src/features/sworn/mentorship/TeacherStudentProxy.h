#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/sworn/mentorship/ResponseBody.h"
#include "features/sworn/mentorship/TeacherStudentEnums.h"
#include "features/sworn/mentorship/TeacherStudentHistoryVO.h"
#include "features/sworn/mentorship/TeacherStudentInfoVO.h"
#include "host/mvc/Proxy.h"

// The master and student relation as the server reports it: the player's side, teacher or
// students and each relation's progress, the recommended partners, the expectation being edited,
// the graduate counts and teaching points, and where the player is. It sends the requests that
// concern the player alone. Logging out keeps it all: the next relation list replaces it.
struct DateTime;
struct PersonalInfoVO;
class Character;

class TeacherStudentProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TeacherStudentProxy";
    static constexpr std::int32_t kNpc = 201003830;
    static constexpr std::int32_t kNpcActivity = 5103;

    using InfoList = std::vector<TeacherStudentInfoRef>;
    using History = std::vector<TeacherStudentHistoryVO>;
    using Setting = std::vector<std::pair<TSSettingProgress, std::string>>;
    using DlegateVoid = std::function<void()>;

    TeacherStudentProxy();
    ~TeacherStudentProxy() override;
    static TeacherStudentProxy* Current();
    void Reset() override {}

    // Properties.
    TSRelation myRelation() const { return _myRelation; }
    void myRelation(TSRelation value) { _myRelation = value; }
    TSLVState myLVState() const;
    const std::optional<InfoList>& listRecommendTeachers() const { return _listRecommendTeachers; }
    std::optional<InfoList>& listRecommendTeachers() { return _listRecommendTeachers; }
    const std::optional<InfoList>& listRecommendStudents() const { return _listRecommendStudents; }
    std::optional<InfoList>& listRecommendStudents() { return _listRecommendStudents; }
    const std::optional<InfoList>& students() const { return _students; }
    std::optional<InfoList>& students() { return _students; }
    const TeacherStudentInfoRef& myTeacher() const { return _myTeacher; }
    void myTeacher(TeacherStudentInfoRef value) { _myTeacher = std::move(value); }
    std::int32_t curChooseStudentIndex = 0;
    bool isStudentConfirm = false;
    TSSettingHistory alreadySetting = TSSettingHistory::None;
    std::int64_t givePowerTarget = 0;
    std::int32_t studyPoint = 0;
    std::int32_t SettingTag = 0;
    const std::map<std::int64_t, History>& dicHistory() const { return _dicHistory; }
    Setting& dicSetting();
    std::map<TSGraduateType, std::int32_t>& dicGraduateNum();
    // The content of the last usable location answer.
    std::optional<Content> myAddress;

    // Queries.
    TSLVState calLvState(std::int32_t lv) const;
    std::int32_t getTSLV(TSLV which) const;
    std::int32_t getQuitEnergy() const;
    bool canGetTeacher() const;
    bool canGetTwoStudent() const;
    bool isTeacherOrCanbeTeacher() const;
    bool isMe(std::int64_t role) const;
    bool isMyStudent(std::int64_t role) const;
    bool isMyTeacher(std::int64_t role) const;
    static std::int32_t getProgressByTaskType(std::int32_t taskType, const History* history);
    static std::int32_t calGraduatedProgress(const History* history);
    static std::int32_t calGraduateCondition(TSGraduateType grade);
    std::int32_t getTeacherRewardNum(TSTeacherRewardType type) const;
    TSTeacherQualificationType getTeacherQualification(
        const std::map<TSGraduateType, std::int32_t>* graduateNum) const;
    // The rewards the find-a-teacher panel shows, in table order: the students' (row 200, each
    // entry's field 0) and the teachers' (row 201, field 2; an entry with fewer fields is left out).
    // An id the item table lacks is left out, so a broken entry never reaches a cell.
    static std::vector<std::int32_t> getStudentRewardItems();
    static std::vector<std::int32_t> getTeacherRewardItems();
    // The mount the teacher qualification screen previews (row 322); none when the row is missing
    // or holds no whole number.
    static std::optional<std::int32_t> getPreviewMountId();
    // Whole years from a "year-month-day" birth text to now, 365 days a year; none for a text that
    // is no such date.
    static std::optional<std::int32_t> getAgeByBirth(const std::string& birth, const DateTime& now);
    static std::string getWishTSTypeName(TSWishTSType type, TSRelationType side);
    static std::string getWishTSAge(TSWishTSAge age);
    static std::int64_t buildHistoryKey(std::int64_t teacher, std::int64_t student);

    // Updates from the decoders.
    void resetState();
    void addHistory(std::int64_t teacher, std::int64_t student, const History* history);
    void clearHistory();
    void addGraduateNum(TSGraduateType grade, std::int32_t count);
    void openGPSResponse();
    // Personal details of a role (6010): the first entry of that role, looked for in the teacher,
    // the students, the recommended students and the recommended teachers, takes them.
    void updateTSInfo(const PersonalInfoVO* vo);

    // Expectation editing.
    void clearListSetting();
    void addDicSetting(TSSettingProgress key, const std::string& value);
    void setMyTSGender(TSChooseGender gender);
    void setWishTSGender(TSChooseGender gender);
    void setWishTSType(TSWishTSType type);
    void setWishTSAge(TSWishTSAge age);
    void setWishGPS(TSWishGPS gps);
    void setConfirmGPS();
    void setAnnouncement(const std::string& text);
    void sendSetting(TSRelationType side);

    // Requests.
    void requestRecommend();
    void changeTS();
    void changeStudents();
    void changeTeachers();
    void requestRecommendInfo();
    void requestTSInfo();
    void requestConfig();
    void requestMemberInfor();
    void checkTeacherInfo();
    void requestMyAddress();
    void requestOpenGPS();
    void saveAddress();
    void requestPlayerAddress(std::int64_t) {}
    void requestPlayerAddressResponse(const std::string&, std::int32_t, const std::string&,
                                      const std::string&) {}

    // Navigation and prompts.
    void iWantTeacher();
    void iWantStudent();
    void gotoNPC();
    void checkOpenGetTeacher();

    // Binding, lessons, graduation and dissolving between the two players of a relation.
    void teamValidate(DlegateVoid action);
    void requestGetTeacher();
    void confirmToBeStudent();
    void disagree();
    void confirmToAcceptStudent();
    void inviteGivePower();
    void requestGivePower();
    void onStudyResponse(std::int64_t sender);
    bool canGivePower(std::int64_t role1, std::int64_t role2) const;
    void readyToGivePower(std::int64_t target);
    void gotoTeacher();
    bool teacherInMyTeam() const;
    void givePower(TSPowerType kind);
    // The role on the other side of a lesson: the chosen student on the teacher's side, the
    // teacher on the student's (none without a teacher).
    std::optional<std::int64_t> lessonPartner() const;
    void requestGraduate();
    bool isTeamHaveOtherPeople() const;
    bool isGraduateConditionMeet(std::int64_t student) const;
    void teacherQuitRelation(std::int32_t index);
    void studentQuitRelation();

private:
    std::vector<std::int32_t> Param192() const;
    // Sends the request to dissolve the relation with that role when the energy covers the cost.
    void Dissolve(std::int64_t other);
    static void SendRecommend(std::int32_t kind);
    static void SendMemberInfo(std::int64_t role);
    // Keeps the answer's content as the player's place when it has one.
    void Keep(const ResponseBody& answer);
    // Starts a lookup on the scene controller; false without one.
    bool Locate(std::function<void(const ResponseBody&)> act);

    TeacherStudentInfoRef _myTeacher;
    std::optional<InfoList> _listRecommendTeachers;
    std::optional<InfoList> _students;
    std::optional<InfoList> _listRecommendStudents;
    std::map<std::int64_t, History> _dicHistory;
    std::optional<Setting> _dicSetting;
    TSRelation _myRelation = TSRelation::None;
    std::optional<std::map<TSGraduateType, std::int32_t>> _dicGraduateNum;
    std::shared_ptr<bool> alive_;
};
