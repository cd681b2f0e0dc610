/*
 * Gives photo screen suites a UI root over the fixture layouts and a facade that records chosen
 * notifications. A derived fixture calls SetUpScreens itself, before Add or HeardNames, because
 * the facade is null until then.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "features/circle/CircleFixture.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace photo_test {

// The photo mode's screens over the fixture layouts, in a facade that hears the names a suite
// gives, on the manual clock.
class PhotoUiTest : public circle_test::CircleTest {
protected:
    void SetUpScreens(std::vector<std::string> heard) {
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        facade = std::make_unique<NotificationCapture>(std::move(heard));
    }
    void TearDown() override {
        facade.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        CircleTest::TearDown();
    }
    // The facade owns the mediator and the reference is borrowed from it. M::NAME must be the name
    // M registers under, since the cast result is used directly.
    template <class M>
    M& Add() {
        facade->RegisterMediator(std::make_unique<M>());
        return *dynamic_cast<M*>(facade->RetrieveMediator(M::NAME));
    }
    void Frames(int count) {
        // Steps the engine without advancing clock_, so Until can wait for loading but not for a
        // delay in game time.
        for (int i = 0; i < count; ++i) engine_.Step();
    }
    template <class Held>
    bool Until(Held held) {
        for (int i = 0; i < 60 && !held(); ++i) Frames(1);
        return static_cast<bool>(held());
    }
    std::vector<std::string> HeardNames() const {
        std::vector<std::string> names;
        for (const auto& n : facade->Heard()) names.push_back(n.Name());
        return names;
    }

    std::unique_ptr<NotificationCapture> facade;
};

}  // namespace photo_test
