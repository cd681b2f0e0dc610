/*
 * Turns the server's mentorship messages into changes of the TeacherStudentProxy, notifications
 * and tips. RegisterDecoders binds opcodes to static handlers; a handler with a payload to use
 * first reads its record, then acts on it. The three larger answers pass their record on to
 * OnRecommend, OnMentorShip and OnConfig, which work without a ByteArray. Handlers share no state
 * of their own: the model is looked up anew for every message, and its isStudentConfirm flag
 * carries the apprenticeship vote from one message to the next.
 */
#include "features/sworn/mentorship/TeacherStudentMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/records/IdValueVO.h"
#include "core/wire/ByteArray.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "features/sworn/mentorship/lesson/TeacherStudentGivePowerMediator.h"
#include "host/mvc/Facade.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace Message {

namespace {

// Null when no model is registered, so callers test the result before touching it.
TeacherStudentProxy* Model() { return TeacherStudentProxy::Current(); }

// The pair's order is teacher first, student second; swapping them would show the wrong side as
// confirmed.
void ShowAccept(bool teacherConfirmed, bool studentConfirmed) {
    NotifyFacade(N::TS_SHOW_ACCEPT_STUDENT, IdValueVO<bool, bool>(teacherConfirmed, studentConfirmed));
}

// A relation entry supplies just these three values here. Name, level and the other personal
// details keep their defaults until updateTSInfo fills them in.
TeacherStudentInfoRef Related(const MentorRelationEntry& relation) {
    auto info = std::make_shared<TeacherStudentInfoVO>();
    info->roleID = relation.other;
    info->announcement = relation.announcement;
    info->createSec = relation.createSec;
    return info;
}

}  // namespace

void TeacherStudentMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_MENTOR_RECOMMEND), &TeacherStudentMessage::onRecommendResponse);
    table.Register(Opcode(P::CMD_MENTOR_UI), &TeacherStudentMessage::onStudentReceiveOpenUI);
    table.Register(Opcode(P::CMD_MENTOR_VOTE), &TeacherStudentMessage::onStudentConfirm);
    table.Register(Opcode(P::CMD_MENTOR_CREATE), &TeacherStudentMessage::onCreate);
    table.Register(Opcode(P::CMD_MENTOR_STUDY), &TeacherStudentMessage::onStudyResponse);
    table.Register(Opcode(P::CMD_MENTOR_STUDY_RESPONSE), &TeacherStudentMessage::onStudyConfirmResponse);
    table.Register(Opcode(P::CMD_MENTOR_TEACH), &TeacherStudentMessage::onTeachResponse);
    table.Register(Opcode(P::CMD_MENTOR_FINISH), &TeacherStudentMessage::onFinishResponse);
    table.Register(Opcode(P::CMD_MENTOR_DISPOSE_ALERT), &TeacherStudentMessage::onDisPoseAlert);
    table.Register(Opcode(P::CMD_MENTOR_FINISH_ALERT), &TeacherStudentMessage::onFinishAlert);
    table.Register(Opcode(P::CMD_LOCATION_SET), &TeacherStudentMessage::onLocationSet);
    table.Register(Opcode(P::CMD_MENTORSHIP), &TeacherStudentMessage::onMentorShipResponse);
    table.Register(Opcode(P::CMD_MENTORCONFIG), &TeacherStudentMessage::onMENTORCONFIGResponse);
}

void TeacherStudentMessage::onRecommendResponse(ByteArray& msg) {
    OnRecommend(MentorRecommendAnswer::Read(msg));
}

// Replaces the recommendations with the answer's entries. A non-zero kind means the entries are
// students, zero means teachers, matching the 1 and 0 that SendRecommend sends.
void TeacherStudentMessage::OnRecommend(const MentorRecommendAnswer& record) {
    TeacherStudentProxy* model = Model();
    if (!model) return;
    auto& students = model->listRecommendStudents();
    auto& teachers = model->listRecommendTeachers();
    // The lists are optional so that "never received" differs from "received but empty"; they must
    // exist before they are cleared and filled.
    if (!students) students.emplace();
    if (!teachers) teachers.emplace();
    // Both lists are emptied whichever kind arrives, so after an answer with kind 1 the teachers'
    // list is empty.
    students->clear();
    teachers->clear();
    for (const MentorRecommendEntry& entry : record.entries) {
        auto info = std::make_shared<TeacherStudentInfoVO>();
        info->roleID = entry.roleId;
        info->announcement = entry.announcement;
        info->name = entry.name;
        info->lv = entry.lv;
        info->clan = entry.clan;
        info->isOnline = entry.online == 1;
        info->distance = static_cast<float>(entry.distance);
        (record.kind != 0 ? *students : *teachers).push_back(std::move(info));
    }
    NotifyFacade(N::TS_LIST_RECOMMEND_UPDATE);
}

// A new round starts with nobody confirmed, so a vote left from an earlier round is dropped before
// the window opens.
void TeacherStudentMessage::onStudentReceiveOpenUI(ByteArray&) {
    if (TeacherStudentProxy* model = Model()) model->isStudentConfirm = false;
    ShowAccept(false, false);
}

// A value of 1 is the student's consent; any other value counts as a refusal, which closes the
// window. The flag set here is what confirmToAcceptStudent waits for.
void TeacherStudentMessage::onStudentConfirm(ByteArray& msg) {
    const MentorByteAnswer record = MentorByteAnswer::Read(msg);
    TeacherStudentProxy* model = Model();
    if (record.value == 1) {
        ShowAccept(false, true);
        if (model) model->isStudentConfirm = true;
        return;
    }
    PopTips::ShowPopTips("对方点击了取消");
    NotifyFacade(N::TS_CLOSE_ACCEPT_STUDENT);
    if (model) model->isStudentConfirm = false;
}

// Zero reports failure and any other value success. In both cases the vote is cleared and the
// window closed, so another attempt needs a fresh consent.
void TeacherStudentMessage::onCreate(ByteArray& msg) {
    const MentorByteAnswer record = MentorByteAnswer::Read(msg);
    PopTips::ShowPopTips(std::string("拜师") + (record.value != 0 ? "成功" : "失败"));
    if (TeacherStudentProxy* model = Model()) model->isStudentConfirm = false;
    NotifyFacade(N::TS_CLOSE_ACCEPT_STUDENT);
}

void TeacherStudentMessage::onStudyResponse(ByteArray& msg) {
    const MentorStudyAnswer record = MentorStudyAnswer::Read(msg);
    if (TeacherStudentProxy* model = Model()) model->onStudyResponse(record.sender);
}

// Only an accepted value of 1 goes on. The student then sets out for the teacher, while the
// teacher's side does nothing here.
void TeacherStudentMessage::onStudyConfirmResponse(ByteArray& msg) {
    const MentorStudyConfirmAnswer record = MentorStudyConfirmAnswer::Read(msg);
    if (record.accepted != 1) {
        PopTips::ShowPopTips("对方拒绝了传功或正在跟随状态");
        return;
    }
    TeacherStudentProxy* model = Model();
    if (model && model->myRelation() == TSRelation::Student) model->gotoTeacher();
}

void TeacherStudentMessage::onTeachResponse(ByteArray& msg) {
    const MentorTeachAnswer record = MentorTeachAnswer::Read(msg);
    if (TeacherStudentProxy* model = Model()) {
        // The server's figure replaces the points as it stands; nothing is subtracted locally. The
        // animation plays only if the lesson mediator is registered.
        model->studyPoint = record.points;
        if (host::Facade* facade = host::Facade::Current())
            if (auto* lesson = facade->RetrieveMediator<TeacherStudentGivePowerMediator>(
                    TeacherStudentGivePowerMediator::NAME))
                lesson->playGivePowerAnim();
    }
}

void TeacherStudentMessage::onFinishResponse(ByteArray&) { PopTips::ShowPopTips("出师成功！"); }

void TeacherStudentMessage::onDisPoseAlert(ByteArray&) { PopTips::ShowPopTips("师徒关系解除"); }

void TeacherStudentMessage::onFinishAlert(ByteArray&) { PopTips::ShowPopTips("出师成功"); }

// The answer's bytes are not read: openGPSResponse announces the city from the address already
// stored in the model.
void TeacherStudentMessage::onLocationSet(ByteArray&) {
    if (TeacherStudentProxy* model = Model()) model->openGPSResponse();
}

void TeacherStudentMessage::onMentorShipResponse(ByteArray& msg) {
    OnMentorShip(MentorShipAnswer::Read(msg));
}

// Rebuilds the relation, partners and task progress from the answer, so nothing of the former
// state survives it.
void TeacherStudentMessage::OnMentorShip(const MentorShipAnswer& record) {
    TeacherStudentProxy* model = Model();
    if (!model) return;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::int64_t me = role ? role->roleBaseInfo().roleid : 0;
    // This must come before the loop: it creates the students' list that the loop dereferences,
    // and it removes old partners and histories.
    model->resetState();
    // With no relations the model stays in the reset state, with relation None and no details
    // requested.
    if (record.relations.empty()) return;
    for (const MentorRelationEntry& relation : record.relations) {
        // Every entry writes the relation, so the last one decides when there are several.
        model->myRelation(static_cast<TSRelation>(relation.side));
        TeacherStudentProxy::History history;
        for (const MentorProgressEntry& entry : relation.progress)
            history.push_back({entry.type, entry.progress});
        if (relation.side == static_cast<std::int32_t>(TSRelation::Teacher)) {
            model->students()->push_back(Related(relation));
            // The teacher's id goes first in the history key. If this player is 5 and the other is
            // 7, the teacher side stores under 5 * 10000 + 7 = 50007, the student side under
            // 70005.
            model->addHistory(me, relation.other, &history);
        } else if (relation.side == static_cast<std::int32_t>(TSRelation::Student)) {
            model->myTeacher(Related(relation));
            model->addHistory(relation.other, me, &history);
        }
    }
    // Runs after the loop because it chooses whom to ask about from the relation and partners just
    // stored.
    model->requestMemberInfor();
}

void TeacherStudentMessage::onMENTORCONFIGResponse(ByteArray& msg) {
    OnConfig(MentorConfigAnswer::Read(msg));
}

void TeacherStudentMessage::OnConfig(const MentorConfigAnswer& record) {
    TeacherStudentProxy* model = Model();
    if (!model) return;
    // Settings for the student side alone give Stuendt_Only, for the teacher side alone
    // Teacher_Only, for both Both. Two empty lists leave alreadySetting as it was.
    if (!record.asStudent.empty()) model->alreadySetting = TSSettingHistory::Stuendt_Only;
    if (!record.asTeacher.empty())
        model->alreadySetting =
            record.asStudent.empty() ? TSSettingHistory::Teacher_Only : TSSettingHistory::Both;
    model->addGraduateNum(TSGraduateType::Graduate_1, record.graduate1);
    model->addGraduateNum(TSGraduateType::Graduate_2, record.graduate2);
    model->addGraduateNum(TSGraduateType::Graduate_3, record.graduate3);
    model->studyPoint = record.studyPoint;
    NotifyFacade(N::TS_TEACHER_STUDENT_CONFIG_UPDATE);
}

}  // namespace Message
