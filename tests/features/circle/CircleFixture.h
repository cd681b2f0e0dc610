#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "core/seam/SeamOverride.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/tips/PopTips.h"

namespace circle_test {

// A started request component on a manual clock, the tips the player was shown, and a frame loop
// that waits for web answers with a generous deadline.
class CircleTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestReset::All();
        host::Log::BindMainThread();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            if (message.rfind("Sorry! Send the request", 0) == 0) ++failedRequests_;
            if (message.find("is malformed") != std::string::npos) ++malformedAnswers_;
        });
        DebugUtil::isDebug = true;
        http_ = &host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        engine_.Step();
    }
    void TearDown() override {
        DebugUtil::isDebug = false;
        host::Log::ResetForTests();
        TestReset::All();
    }

    template <class Done>
    bool StepUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            engine_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    SeamOverride seams;
    host::ManualClock clock_;
    host::Engine engine_{clock_};
    HttpUtility* http_ = nullptr;
    // Requests that ended in a failure (each is logged).
    int failedRequests_ = 0;
    // Answers the proxy read and refused, so that a test can wait for one that changes nothing.
    int malformedAnswers_ = 0;
};

}  // namespace circle_test
