/*
 * Follows a handed-over screen object through the photo view: it is copied, the copy is moved and
 * shrunk, the screen is captured, and the result can be shared or saved. The notification carries
 * a pointer to the original object, and the view comes from the mediator, null once closed. Time
 * is advanced by hand, so the checks before and after the capture depend on the sums of the
 * Advance calls.
 */
#include "features/circle/photo/uiscene/TakeUIScenePhotoMediator.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoProxy.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoView.h"

#include <filesystem>

#include "features/circle/photo/PhotoScreenFixture.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/scene/GameObject.h"
#include "host/scene/Screen.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "support/TestFolder.h"

namespace {

using N = NotificationConstant;

// The marriage certificate handed over by the marriage screen.
class TakeUIScenePhotoTest : public photo_test::PhotoScreenTest {
protected:
    void SetUp() override {
        PhotoScreenTest::SetUp();
        host::Screen::SetResolution(320, 180);
        facade->RegisterProxy(std::make_unique<TakeUIScenePhotoProxy>());
        mediator = &Add<TakeUIScenePhotoMediator>();
        book = &host::GameObject::Create("MarryBook");
        book->AddComponent<host::RectTransform>();
        // A position away from the origin makes the copy's move to zero visible; an inactive
        // original shows that the copy is switched on by itself.
        book->GetTransform().SetLocalPosition({50, 20, 0});
        book->SetActive(false);
    }
    void TearDown() override {
        host::Pictures::SetFolder({});
        host::Screen::ResetForTests();
        PhotoScreenTest::TearDown();
    }
    // Returns the mediator's view after waiting for it, so callers check for null before using it.
    TakeUIScenePhotoView* Open() {
        facade->SendNotification(N::TAKE_UI_SCENE_PHOTO, book);
        Until([this] { return mediator->view(); });
        return mediator->view();
    }
    TakeUIScenePhotoMediator* mediator = nullptr;
    host::GameObject* book = nullptr;
};

TEST_F(TakeUIScenePhotoTest, TheCopyMovesShrinksAndTheScreenIsCapturedAboutThreeSecondsLater) {
    TakeUIScenePhotoView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_finish->ActiveSelf());
    ASSERT_EQ(view->m_objNode->ChildCount(), 1u);
    host::GameObject& copy = view->m_objNode->GetChild(0);
    EXPECT_TRUE(copy.ActiveSelf()) << "the copy shows, the original stays as it was";
    EXPECT_FALSE(book->ActiveSelf());
    // By 2.1 seconds the move is over: the scale has settled at 0.9 and the position at zero,
    // while the result is still hidden.
    Advance(2.1f);
    EXPECT_NEAR(copy.GetTransform().LocalScale().x, 0.9f, 1e-3f);
    EXPECT_NEAR(glm::length(copy.GetTransform().LocalPosition()), 0.0f, 1e-3f);
    EXPECT_FALSE(view->m_finish->ActiveSelf()) << "a second's wait before the capture";
    // This brings the total to 3.3 seconds, past the wait; the extra frames let the capture
    // finish.
    Advance(1.2f);
    Frames(3);
    ASSERT_TRUE(view->Picture());
    EXPECT_TRUE(view->m_finish->ActiveSelf());
    EXPECT_EQ(view->Picture()->width, 320);
    EXPECT_EQ(view->Picture()->height, 180);
    auto* rect = view->m_rawImage->GetGameObject().GetComponent<host::RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(320, 180)) << "the raw image takes the picture's size";
    // The copy was the one child of the node, so the count drops from 1 to 0.
    EXPECT_EQ(view->m_objNode->ChildCount(), 0u) << "the copy is gone from the result";

    view->m_btnShareToCircle->onClick.Invoke();
    ASSERT_EQ(HeardNames(), std::vector<std::string>{N::SHARE_TO_CIRCLE});
    // The shared picture is the same object the view holds, compared by address.
    EXPECT_EQ(*facade->Heard()[0].BodyAs<PhotoTexture>(), view->Picture());

    const auto folder = test::OwnTempPath("ui_scene_photo");
    // Starting from an absent folder makes the later count of one file mean exactly this save.
    test::RemoveTree(folder);
    host::Pictures::SetFolder(folder);
    view->m_btnSaveToAlbum->onClick.Invoke();
    EXPECT_EQ(Tips(), std::vector<std::string>{"保存成功"});
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    test::RemoveTree(folder);

    view->m_btnMask->onClick.Invoke();
    Advance(1);
    EXPECT_EQ(mediator->view(), nullptr);
}

TEST_F(TakeUIScenePhotoTest, ClosingBeforeTheCaptureTakesNoPicture) {
    TakeUIScenePhotoView* view = Open();
    ASSERT_NE(view, nullptr);
    // One second in, the copy is still on its way and nothing has been captured.
    Advance(1);
    view->m_btnMask->onClick.Invoke();
    // Five seconds in total, well past the usual capture time, so a capture still pending after
    // the close would show up in the checks below.
    Advance(4);
    Frames(3);
    EXPECT_EQ(mediator->view(), nullptr);
    EXPECT_TRUE(facade->Heard().empty());
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
