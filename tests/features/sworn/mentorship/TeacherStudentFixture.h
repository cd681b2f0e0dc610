/*
 * Prepares a mentorship model that tests can change directly and listen to. SetUp writes the
 * tuning rows, registers the role and mentorship proxies on the capture and connects the realm;
 * TearDown undoes this from the last step back. A test sets state through Model and Role, lets
 * time pass with Frames, and reads the outcome through Heard, Sent and Tips. Heard and Tips empty
 * their source, so each call tells only what is new.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/sworn/mentorship/TeacherStudentProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"
#include "world/RealmReports.h"

namespace mentorship_test {

using N = NotificationConstant;
using Bytes = realm::Bytes;

// Selects the message ids that Sent reports; both ends of the range count. 6010 is 0x177A, which
// appears as the bytes 0x7A 0x17 at the head of a request.
inline bool IsMentorship(std::int32_t id) { return (id >= 6400 && id <= 6413) || id == 6010 || id == 27000; }

// The mentorship model on a bare facade with the role (7001, level 20), hearing what it raises,
// its tuning rows, and the requests on a loopback realm.
class TeacherStudentTest : public RoleTestBase {
protected:
    static constexpr std::int64_t kSelf = 7001;

    void SetUp() override {
        RoleTestBase::SetUp();
        // P0 15, P1 40, P2 50, energy 20, graduation at 60; reward thresholds 5, 3, 4, 2.
        WriteTables({{"SystemParam", Records(R"(<R id="192" param="15|40|50|0|0|0|20|0|60"/>)"
                                             R"(<R id="201" param="a|5,b|3,c|4,d|2"/>)")},
                     {"GameSystem", Records(R"(<R id="5103" npcId="201003830"/>)")},
                     {"ApprenticePo", Records(R"(<R id="1" taskType="1" needValue="1800"/>)"
                                              R"(<R id="2" taskType="2" needValue="3"/>)")}});
        // The names handed to the capture for recording; a test that expects a further
        // notification in Heard needs it listed here.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::TS_LIST_SETTING_UPDATE, N::TS_SHOW_SETTING, N::MY_ADDRESS_UPDATE,
            N::START_RUN2NPC_AND_DOING_ACITVITY, N::TS_TEACHER_STUDENT_INFO_UPDATE,
            N::TS_LIST_RECOMMEND_UPDATE, N::TS_SHOW_ACCEPT_STUDENT, N::TS_CLOSE_ACCEPT_STUDENT,
            N::TS_TEACHER_STUDENT_CONFIG_UPDATE, N::TS_SHOW_GIVE_POWER, N::SOCIAL_CONNECTIONS_CLOSE});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<TeacherStudentProxy>());
        // Role and Level reach into the registered role proxy, so they can be used only after the
        // registrations above.
        Role().roleid = kSelf;
        Level(20);
        realmLink.Connect(engine_);
    }
    void TearDown() override {
        // The link was connected to the base's engine, so it is cut before the base is taken down.
        realmLink.Disconnect();
        capture.reset();
        RoleTestBase::TearDown();
    }

    // Each frame is a thirtieth of a second, so 30 frames make one second. The clock moves first,
    // so the step runs at the new time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    RoleBaseInfoVO& Role() { return capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo(); }
    void Level(std::int32_t level) { Role().level = level; }
    TeacherStudentProxy& Model() { return *capture->RetrieveProxy<TeacherStudentProxy>(); }
    std::vector<Bytes> Sent() { return realmLink.UntilMarker(&IsMentorship); }
    // Gives the names in the order they were raised. Bodies are lost here; a test that needs one
    // reads capture->Heard() before calling this.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // The waiting tips are static state, so they are reset here to keep them out of the next
    // reading.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        PopTips::ResetForTests();
        return texts;
    }
    static TeacherStudentInfoRef Info(std::int64_t id) {
        auto info = std::make_shared<TeacherStudentInfoVO>();
        info->roleID = id;
        return info;
    }

    std::unique_ptr<NotificationCapture> capture;
    RealmReports realmLink;
};

}  // namespace mentorship_test
