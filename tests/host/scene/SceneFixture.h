#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

// A fresh engine on a manual clock, and the log lines it wrote.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        host::Log::ResetForTests();
        host::Log::BindMainThread();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType type) {
            logged.push_back(std::string(host::Log::TypeName(type)) + ": " + message);
        });
    }
    ~SceneTest() override { host::Log::ResetForTests(); }

    // One frame of `seconds`.
    void Frame(double seconds = 0.1) {
        clock.Advance(seconds);
        engine.Step();
    }

    // Declared before the engine: components write to it until the engine tears them down.
    std::vector<std::string> journal;
    host::ManualClock clock;
    host::Engine engine{clock};
    std::vector<std::string> logged;
};

// Writes each lifecycle call, prefixed with its name, to a shared journal.
class Recorder : public host::Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string label = "r")
        : journal_(journal), label_(std::move(label)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& call) { journal_.push_back(label_ + "." + call); }

private:
    std::vector<std::string>& journal_;
    std::string label_;
};
