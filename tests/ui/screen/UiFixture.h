/*
 * Gives screen tests an engine on a hand-advanced clock, a facade that logs notifications, and
 * four small screens built from JSON templates. SetUp resets the shared state first, then
 * registers the view type and the templates, and builds the UI root last. A test opens screens
 * through UIManager, moves time on with Frame or Frames, and reads the outcome from the recorded
 * notifications, the navigation stack and the panels' refresh counts.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "host/mvc/Facade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Template.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/UIViewLoader.h"

// A facade that records the notifications the screen framework sends.
class RecordingFacade : public host::Facade {
public:
    struct Sent {
        std::string name;
        std::any body;
    };

    RecordingFacade() {
        InitializeFacade();
        RegisterMediator(std::make_unique<Recorder>(*this));
    }
    ~RecordingFacade() override { ClearCurrent(this); }

    std::vector<Sent> sent;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }
    // Adds the comparison as 0 or 1, so a log of A, B, A gives 2 for "A", and a name that was not
    // recorded gives 0.
    int Count(const std::string& name) const {
        int n = 0;
        for (const Sent& s : sent) n += s.name == name;
        return n;
    }

private:
    class Recorder : public host::Mediator {
    public:
        explicit Recorder(RecordingFacade& owner) : host::Mediator("Recorder"), owner_(owner) {}
        // Only these three names reach the log. A test that wants to see another notification must
        // add it here, or Count stays 0 for it.
        std::vector<std::string> ListNotificationInterests() const override {
            return {"UI_OPEN_FROM_UI_MANAGER", "CLEARSTATCK", "START_DO_NOVICE"};
        }
        // Stores the name and body by value in arrival order, so the record outlives the
        // notification. A pointer inside the body is still only a pointer.
        void HandleNotification(const host::Notification& n) override {
            owner_.sent.push_back({n.Name(), n.Body()});
        }

    private:
        RecordingFacade& owner_;
    };
};

// A screen that counts its refreshes.
class PanelView : public BaseUIView {
public:
    int resets = 0;
    void resetView() override { ++resets; }
};

// An engine on a manual clock with the screen framework's scene layout and a few screens:
// "UI/Test/<Name>" for PanelA, PanelB, PanelC and TeamPlatPanel (a masked screen).
class UiFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    // The engine refers to the clock, so the clock is declared first and destroyed last.
    host::ManualClock clock;
    host::Engine engine{clock};
    RecordingFacade facade;

    void SetUp() override {
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Template::ResetComponentsForTests();
        host::RenderTexturePool::ResetForTests();
        UIManager::ResetForTests();
        SpriteLoader::ResetForTests();
        RenderTextureKit::ResetForTests();
        UIViewLoader::RegisterView<PanelView>("PanelView");
        for (const char* name : {"PanelA", "PanelB", "PanelC", "TeamPlatPanel"}) AddScreen(name);
        UIRoot::Build();
    }

    // The name is spliced into the JSON unescaped, so it must not contain quotes or backslashes.
    // "PanelA" is filed under "UI/Test/PanelA" and is also the uiAssetName that StackNames
    // reports.
    void AddScreen(const std::string& name) {
        host::Resources::Instance().Add("UI/Test/" + name, R"({"name": ")" + name +
                                                               R"(", "rect": {"size": [400, 300]},
            "components": [{"type": "PanelView", "uiAssetName": ")" +
                                                               name + R"("}],
            "children": [{"name": "BtnClose", "widgets": ["Button"], "text": "X"}]})");
    }

    // Time moves before the step, so the step already sees the new time.
    void Frame(double seconds = kFrame) {
        clock.Advance(seconds);
        engine.Step();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Gives null if ShowUI returns null or a view that is not a PanelView, so check the result
    // before using it.
    static PanelView* Open(const std::string& name, bool history = true, bool playAni = false,
                           bool clear = false) {
        return dynamic_cast<PanelView*>(
            UIManager::ShowUI("UI/Test/" + name, CanvasLayerOption::Game, history, playAni, clear));
    }
    static std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (BaseUIView* view : UIManager::NavigationStack()) names.push_back(view->uiAssetName());
        return names;
    }
};
