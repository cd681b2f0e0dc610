/*
 * Presses a talk button, lets the manual clock run, releases the button and follows the clip to
 * the voice service. Press and Hold send the notification and step frames until the recording
 * screen has opened or gone; Answered then steps until the service has seen enough requests and no
 * clip waits to be sent. Recorded time comes from clock_, which the helpers move just in Hold,
 * while every wait is bounded by real time because the service answers in real time.
 */
#pragma once

// The voice clips against the realm's voice service on 127.0.0.1: the chat model, the recording
// screen's mediator, the start-up scene's request component and a scripted microphone, all on
// the manual clock. Answered uploads are recorded instead of sent.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/http/HttpUtility.h"
#include "features/chat/voice/ChatVoiceMediator.h"
#include "features/chat/voice/ChatVoiceView.h"
#include "features/chat/voice/VoiceMgr.h"
#include "features/chat/voice/VoiceSamples.h"
#include "features/circle/service/CircleProxy.h"
#include "host/audio/Microphone.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "realm/chat/VoiceService.h"
#include "tests/features/chat/ChatFixture.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

class VoiceFixture : public ChatTest {
protected:
    struct Sent {
        std::string text;
        std::int32_t channel = 0;
        std::string key;
        std::int32_t sec = 0;
        std::int64_t receiver = 0;
        // The number of samples handed over with the clip, not the samples themselves.
        std::size_t samples = 0;
    };

    void SetUp() override {
        ChatTest::SetUp();
        host::Log::BindMainThread();
        // These registries are static and outlive a test, so they are emptied before the view, the
        // mediator and the request component are set up anew.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        UIManager::ResetForTests();
        ChatVoiceView::Register();
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<ChatVoiceMediator>());
        host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        std::string error;
        ASSERT_TRUE(service.Start(error)) << error;
        VoiceMgr::allowHttp = true;
        // Taken from the service after it has started, so requests go to this test's own instance.
        CircleProxy::circleUrl = service.BaseUrl();
        VoiceMgr::getInstance().onChatVoiceFromServer = [this](const std::string& text,
                                                               const ChatVoiceVo& vo) {
            sent.push_back({text, vo.channel, vo.key, vo.sec, vo.receiver, vo.dataFloat.size()});
        };
        // Full scale up, full scale down, then a quiet half.
        std::vector<std::int16_t> script(70000, 0);
        script[0] = 32767;
        script[1] = -32767;
        // The backend reads the manual clock, so how much of the script is recorded follows from
        // clock_ and not from how long the test really runs.
        host::Microphone::UseBackend(
            std::make_unique<host::ScriptedMicrophone>(script, [this] { return clock_.Now(); }));
        Step();
    }
    void TearDown() override {
        service.Stop();
        host::Microphone::ResetForTests();
        ChatTest::TearDown();
    }

    // One frame without moving the clock.
    void Step() { engine_.Step(); }
    // Frames until `done`, for at most twenty real seconds.
    template <class Done>
    bool StepUntil(Done done) {
        // Measured on the real clock: frames do not move the manual one, so a limit on it would
        // never be reached.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Frames for that long of real time.
    void StepFor(std::chrono::milliseconds length) {
        const auto end = std::chrono::steady_clock::now() + length;
        while (std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // A press of a talk button, `seconds` held, and its release.
    void Hold(double seconds, std::int32_t channel, std::int64_t receiver = 0) {
        // The two calls take receiver and channel in opposite order. The clock moves only after
        // the screen is open, so the hold counts from a running recording.
        Press(receiver, channel);
        clock_.Advance(seconds);
        // The same notification serves press and release; the flag true marks the release.
        capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD,
                                  ChatRecordVo{true, receiver, channel});
        EXPECT_TRUE(StepUntil([] { return UIManager::GetUI(ChatVoiceView::ASSET_NAME) == nullptr; }));
    }
    // The press, to its screen open.
    void Press(std::int64_t receiver, std::int32_t channel) {
        capture->SendNotification(NotificationConstant::CHAT_VOICE_PRESSRECORD,
                                  ChatRecordVo{false, receiver, channel});
        // The screen can be registered while it is still loading, so both conditions are needed
        // before a test goes on.
        EXPECT_TRUE(StepUntil([] {
            return UIManager::GetUI(ChatVoiceView::ASSET_NAME) != nullptr &&
                   !UIManager::IsLoadingUI(ChatVoiceView::PATH);
        }));
    }
    ::testing::AssertionResult Answered(std::size_t uploads) {
        // Enough requests alone would not do, since a clip may still be waiting. On a timeout the
        // message gives both counts and the tips, which often name the cause.
        if (StepUntil([&] {
                return service.Requests().size() >= uploads && VoiceMgr::getInstance().voiceSend.empty();
            }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << service.Requests().size() << " requests of " << uploads
                                             << ", " << VoiceMgr::getInstance().voiceSend.size()
                                             << " waiting, tips " << ::testing::PrintToString(Tips());
    }
    host::AudioSource* Playing() { return VoiceMgr::getInstance().playSource(); }

    realm::VoiceService service;
    std::vector<Sent> sent;
};
