#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "core/loop/MainLoop.h"
#include "core/seam/SeamOverride.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "support/TestFolder.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/PopTips.h"

namespace login_test {

namespace fs = std::filesystem;
// How long a road test waits for what the realm and the client should do. Only a failure waits it
// out, so it is generous: two suites at once under the sanitizers took a scene load past 20 s.
constexpr auto kPatience = std::chrono::seconds(60);

// A facade of the mediators and proxies a test hands in, with an ear for the names it lists.
class ScreensFacade : public host::Facade {
public:
    using Maker = std::function<void(ScreensFacade&)>;
    struct Heard {
        std::string name;
        std::any body;
    };
    std::vector<Heard> heard;

    ScreensFacade(Maker proxies, Maker mediators, std::vector<std::string> ears)
        : proxies_(std::move(proxies)), mediators_(std::move(mediators)), ears_(std::move(ears)) {
        InitializeFacade();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }
    using host::Facade::RegisterMediator;
    using host::Facade::RegisterProxy;

protected:
    void InitializeModel() override {
        if (proxies_) proxies_(*this);
    }
    void InitializeView() override {
        if (mediators_) mediators_(*this);
        RegisterMediator(std::make_unique<Ear>(*this));
    }

private:
    class Ear : public host::Mediator {
    public:
        explicit Ear(ScreensFacade& owner) : host::Mediator("Ear"), owner_(owner) {}
        std::vector<std::string> ListNotificationInterests() const override { return owner_.ears_; }
        void HandleNotification(const host::Notification& n) override {
            owner_.heard.push_back({n.Name(), n.Body()});
        }

    private:
        ScreensFacade& owner_;
    };
    Maker proxies_, mediators_;
    std::vector<std::string> ears_;
};

// The engine on a manual clock, the screen root with the fixture templates, the request component
// and a settings store in a folder of the test's own.
class ScreensTest : public testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root = fs::path(testing::TempDir()) / (std::string("screens_") + info->test_suite_name() + "_" +
                                               info->name() + "_" + std::to_string(::getpid()));
        test::RemoveTree(root);
        fs::create_directories(root);
        TestReset::All();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        host::Application::SetPersistentDataPath(root);
        std::string error;
        ASSERT_TRUE(host::Prefs::Open(root / "prefs.sqlite", error)) << error;
        host::Log::BindMainThread();
        logSubscription = host::Log::Subscribe([this](const std::string& message, const std::string&,
                                                      host::LogType) { log.push_back(message); });
        engine = std::make_unique<host::Engine>(clock);
        host::GameObject& main = host::GameObject::Create("Main");
        main.AddComponent<MainLoop>();
        http = &main.AddComponent<HttpUtility>();
        engine->Scenes().DontDestroyOnLoad(main);
        UIRoot::Build();
        Frame();
    }
    void TearDown() override {
        // What the client logged helps to read a failure.
        if (HasFailure())
            for (const std::string& line : log) std::cerr << "  log: " << line << "\n";
        facade.reset();
        engine.reset();
        host::Log::Unsubscribe(logSubscription);
        host::Prefs::Close();
        TestReset::All();
        host::Resources::ResetForTests();
        test::RemoveTree(root);
    }

    void MakeFacade(ScreensFacade::Maker proxies, ScreensFacade::Maker mediators,
                    std::vector<std::string> ears) {
        facade = std::make_unique<ScreensFacade>(std::move(proxies), std::move(mediators), std::move(ears));
    }
    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine->Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until the condition holds, for at most a generous real time.
    bool FramesUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    void Say(const std::string& name, std::any body = {}) { facade->SendNotification(name, std::move(body)); }
    bool Logged(const std::string& text) const {
        for (const std::string& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // The texts of the floating tips, waiting or shown.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        for (Poptip* tip : PopTips::live())
            if (tip->text) texts.push_back(tip->text->text);
        return texts;
    }

    fs::path root;
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
    std::unique_ptr<ScreensFacade> facade;
    HttpUtility* http = nullptr;
    std::vector<std::string> log;
    int logSubscription = 0;
};

}  // namespace login_test
