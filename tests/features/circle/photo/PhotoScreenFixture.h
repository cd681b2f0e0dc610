#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/PhotoUiFixture.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "host/prefs/Prefs.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"

namespace photo_test {

// The photo model in a facade that hears what the photo screens raise, the screen manager over
// the fixture layouts and the shared routine host, on the manual clock.
class PhotoScreenTest : public PhotoUiTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        host::Prefs::ResetForTests();
        SetUpScreens({NotificationConstant::TAKE_PHOTO_SUCCESS,
                      NotificationConstant::IS_CLOSE_TAKE_PHOTOPANLE, NotificationConstant::SHARE_TO_CIRCLE,
                      NotificationConstant::OPEN_TAKE_PHOTOSETTING_PANEL,
                      NotificationConstant::DRESS_VIEW_OPEN, NotificationConstant::OPEN_TAKE_PHOTOPANEL});
        host::GameObject::Create("Kit").AddComponent<RenderTextureKit>();
        facade->RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade->RegisterProxy(std::make_unique<TakePhotoProxy>());
        proxy = TakePhotoProxy::Current();
        Frames(2);
    }
    void TearDown() override {
        PhotoUiTest::TearDown();
        host::Prefs::ResetForTests();
    }
    // Game time moves on in steps of a tenth of a second.
    void Advance(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += 0.1f) {
            clock_.Advance(0.1);
            engine_.Step();
        }
    }

    TakePhotoProxy* proxy = nullptr;
};

}  // namespace photo_test
