#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/CircleFixture.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "host/prefs/Prefs.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace photo_test {

// The photo model in a facade that hears what the photo screens raise, the screen manager over
// the fixture layouts and the shared routine host, on the manual clock.
class PhotoScreenTest : public circle_test::CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        host::Prefs::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        host::GameObject::Create("Kit").AddComponent<RenderTextureKit>();
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            NotificationConstant::TAKE_PHOTO_SUCCESS, NotificationConstant::IS_CLOSE_TAKE_PHOTOPANLE,
            NotificationConstant::SHARE_TO_CIRCLE, NotificationConstant::OPEN_TAKE_PHOTOSETTING_PANEL,
            NotificationConstant::DRESS_VIEW_OPEN, NotificationConstant::OPEN_TAKE_PHOTOPANEL});
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<TakePhotoProxy>());
        proxy = TakePhotoProxy::Current();
        Frames(2);
    }
    void TearDown() override {
        facade.reset();
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Prefs::ResetForTests();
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
    // Game time moves on in steps of a tenth of a second.
    void Advance(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += 0.1f) {
            clock_.Advance(0.1);
            engine_.Step();
        }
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
    TakePhotoProxy* proxy = nullptr;
};

}  // namespace photo_test
