#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TeacherStudentFixture.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace mentorship_test {

// Hears what the screens raise for the screens and features beside them.
class ScreenEar : public host::Mediator {
public:
    explicit ScreenEar(std::vector<host::Notification>& heard) : host::Mediator("ScreenEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::TS_SHOW_BEFORE_GET_TEACHER,
                N::TS_SHOW_RECOMMEND,
                N::TS_SHOW_TEACHER_STUDENT_INFO,
                N::UN_LOCK_SOCIALCONNECTION,
                N::TS_SHOW_RECOMMEND_STAND_ALONE,
                N::DRESS_VIEW_OPEN,
                N::DRESS_VIEW_OPEN_ITEM,
                N::SOCIAL_CONNECTIONS_OPEN,
                N::CLOSE_NAVIGATION};
    }
    void HandleNotification(const host::Notification& n) override { heard_.push_back(n); }

private:
    std::vector<host::Notification>& heard_;
};

// The mentorship model with the screens' templates and the screen manager: a test registers the
// mediators it drives and opens their screens by notification, as the hub does.
class MentorshipScreensTest : public TeacherStudentTest {
protected:
    void SetUp() override {
        TeacherStudentTest::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<ScreenEar>(told));
        Frames(2);
    }
    void TearDown() override {
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        TeacherStudentTest::TearDown();
    }
    template <class M>
    M& Add() {
        capture->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(capture->RetrieveMediator(M::NAME));
    }
    // Frames until the screen's mediator holds its view (loads take a frame or two).
    template <class Held>
    bool Until(Held held) {
        for (int i = 0; i < 60 && !held(); ++i) Frames(1);
        return static_cast<bool>(held());
    }
    // The names raised for others since the last call.
    std::vector<std::string> Told() {
        std::vector<std::string> names;
        for (const host::Notification& n : told) names.push_back(n.Name());
        told.clear();
        return names;
    }
    static bool Shown(const host::GameObject* object) { return object && object->ActiveSelf(); }
    static std::string Caption(host::Component* widget, const char* child = "Text") {
        host::GameObject* part = widget ? widget->GetGameObject().FindChild(child) : nullptr;
        auto* text = part ? part->GetComponent<host::Text>() : nullptr;
        return text ? text->text : "<none>";
    }

    std::vector<host::Notification> told;
};

}  // namespace mentorship_test
