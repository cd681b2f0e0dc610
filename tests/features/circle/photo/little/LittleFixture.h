#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/PhotoUiFixture.h"
#include "features/circle/photo/bottom/BottomBarMediator.h"
#include "features/circle/photo/little/LittleInterMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/UiDriver.h"

namespace photo_test {

// The little interface and its bottom bar over the fixture layouts, in a facade that hears what
// they raise, on the manual clock.
class LittleTest : public PhotoUiTest {
protected:
    using N = NotificationConstant;
    static constexpr const char* kLittle = "UIRoot/CanvasLayers/Game/LittleInterface/";
    static constexpr const char* kBar = "UIRoot/CanvasLayers/Game/BottomBar/";

    void SetUp() override {
        CircleTest::SetUp();
        SetUpScreens({N::BOTTOM_BAR_SHOW, N::BOTTOM_BAR_CLOSE, N::BOTTOM_BAR_HIDE, N::BOTTOM_BAR_HSHOW,
                      N::BOTTOM_HIDE_BUTTON, N::BOTTOM_SHOW_BUTTON, N::BOTTOM_FRAME_INIT,
                      N::BOTTOM_TIEZHI_INIT, N::MAIN_UI_TRANSPARENT});
        Frames(2);
    }
    // Game time moves on in steps of a hundredth of a second.
    void Advance(double seconds) {
        for (double done = 0; done < seconds - 1e-6; done += 0.01) {
            clock_.Advance(0.01);
            engine_.Step();
        }
    }
    void Notify(const char* name, std::any body = {}) { facade->SendNotification(name, std::move(body)); }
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
};

}  // namespace photo_test
