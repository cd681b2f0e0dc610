#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TeacherStudentFixture.h"
#include "core/clock/GameApp.h"
#include "core/wire/ByteArray.h"
#include "features/team/model/TeamProxy.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace mentorship_test {

// The mentorship model with the team and the screen manager over the UI templates, for the
// screens' tests: a mediator joins with Join(), a screen opens over frames of the manual clock.
class TeacherStudentScreensTest : public TeacherStudentTest {
protected:
    static constexpr std::int64_t kOther = 7002;

    void SetUp() override {
        TeacherStudentTest::SetUp();
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        GameApp::SetCurrentTime(1'700'000'000'000);
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        MessageBox::Hide();
        UIRoot::Build();
    }
    void TearDown() override {
        MessageBox::Hide();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        TeacherStudentTest::TearDown();
    }

    template <class M>
    M& Join() {
        capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }

    // Frames of the manual clock until the condition holds: at least `least` frames, then while
    // the realm's answers may still be on their way, up to a generous deadline. The loopback
    // realm answers no heartbeat, so each frame counts as answered.
    bool FramesUntil(const std::function<bool()>& done, int least = 300) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        for (int i = 0; !done(); ++i) {
            if (i >= least && std::chrono::steady_clock::now() > deadline) return false;
            GameApp::pingCount = 0;
            Frames(1);
            if (i >= least) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A team of the player and kOther ("甲" the player, "乙" the other), the captain as given,
    // listed in that order unless `otherFirst`.
    static void Pair(bool selfCaptain, bool otherFirst = false, std::int32_t otherLevel = 20) {
        auto team = std::make_shared<TeamSVO>();
        auto self = std::make_shared<TeamMemberSVO>();
        self->RoleID = kSelf;
        self->Name = "甲";
        self->IsSelf = true;
        self->IsCaptain = selfCaptain;
        self->Lv = RoleInfoProxy::Current()->roleBaseInfo().level;
        self->Clan = 1;
        auto other = std::make_shared<TeamMemberSVO>();
        other->RoleID = kOther;
        other->Name = "乙";
        other->IsCaptain = !selfCaptain;
        other->Lv = otherLevel;
        other->Clan = 2;
        team->Members = otherFirst ? std::vector<TeamProxy::Member>{other, self}
                                   : std::vector<TeamProxy::Member>{self, other};
        TeamProxy::Current()->m_MyTeam = team;
    }

    static void Click(host::Button* button) {
        ASSERT_NE(button, nullptr);
        host::PointerEventData data;
        button->OnPointerClick(data);
    }
    static void Feed(void (*decoder)(ByteArray&), Bytes bytes) {
        ByteArray msg = ByteArray::Create(std::move(bytes));
        decoder(msg);
    }
};

}  // namespace mentorship_test
