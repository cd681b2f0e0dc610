#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/CircleFixture.h"
#include "features/circle/photo/bottom/BottomBarMediator.h"
#include "features/circle/photo/little/LittleInterMediator.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "host/widgets/UiDriver.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace photo_test {

// The little interface and its bottom bar over the fixture layouts, in a facade that hears what
// they raise, on the manual clock.
class LittleTest : public circle_test::CircleTest {
protected:
    using N = NotificationConstant;
    static constexpr const char* kLittle = "UIRoot/CanvasLayers/Game/LittleInterface/";
    static constexpr const char* kBar = "UIRoot/CanvasLayers/Game/BottomBar/";

    void SetUp() override {
        CircleTest::SetUp();
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        facade = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::BOTTOM_BAR_SHOW, N::BOTTOM_BAR_CLOSE, N::BOTTOM_BAR_HIDE,
                                     N::BOTTOM_BAR_HSHOW, N::BOTTOM_HIDE_BUTTON, N::BOTTOM_SHOW_BUTTON,
                                     N::BOTTOM_FRAME_INIT, N::BOTTOM_TIEZHI_INIT, N::MAIN_UI_TRANSPARENT});
        Frames(2);
    }
    void TearDown() override {
        facade.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        CircleTest::TearDown();
    }
    template <class M>
    M& Add() {
        facade->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(facade->RetrieveMediator(M::NAME));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_.Step();
    }
    // Game time moves on in steps of a hundredth of a second.
    void Advance(double seconds) {
        for (double done = 0; done < seconds - 1e-6; done += 0.01) {
            clock_.Advance(0.01);
            engine_.Step();
        }
    }
    template <class Held>
    bool Until(Held held) {
        for (int i = 0; i < 60 && !held(); ++i) Frames(1);
        return static_cast<bool>(held());
    }
    void Notify(const char* name, std::any body = {}) { facade->SendNotification(name, std::move(body)); }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const auto& n : facade->Heard()) names.push_back(n.Name());
        return names;
    }
    // The bodies of the pictures picked, as the bar raised them.
    std::vector<std::vector<std::string>> Picked(const char* name) const {
        std::vector<std::vector<std::string>> bodies;
        for (const auto& n : facade->Heard())
            if (n.Name() == name) bodies.push_back(std::any_cast<std::vector<std::string>>(n.Body()));
        return bodies;
    }
    static void Click(const std::string& path) {
        const host::UiDriver::Outcome outcome = host::UiDriver::Click(path);
        EXPECT_TRUE(outcome.reached) << path << " hit " << outcome.hitPath;
    }
    static host::GameObject* Find(const std::string& path) { return host::GameObject::Find(path); }
    static bool Shown(const std::string& path) {
        host::GameObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }

    std::unique_ptr<NotificationCapture> facade;
};

}  // namespace photo_test
