/*
 * Checks the photo proxy's saving and sharing, and that the open notification alone takes no
 * picture here. SetUp registers the proxy and the mediator on a capture that records
 * notifications; saving is then judged by the returned path, the file on disk and the tips,
 * sharing by the notification sent. The gallery folder and the clock are process-wide settings, so
 * TearDown puts them back.
 */
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoProxy.h"

#include <fstream>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/circle/CircleFixture.h"
#include "host/capture/Capture.h"
#include "host/capture/Pictures.h"
#include "host/system/LocalTime.h"
#include "support/TestFolder.h"

namespace {

using N = NotificationConstant;

class TakePhotoTest : public circle_test::CircleTest {
protected:
    void SetUp() override {
        CircleTest::SetUp();
        folder_ = test::OwnTempPath("take_photo_test");
        test::RemoveTree(folder_);
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::TAKE_PHOTO_SUCCESS, N::IS_CLOSE_TAKE_PHOTOPANLE, N::SHARE_TO_CIRCLE});
        capture->RegisterProxy(std::make_unique<TakePhotoProxy>());
        capture->RegisterMediator(std::make_unique<TakePhotoMediator>());
        // A borrowed pointer: the proxy was handed over to the capture, so it is not to be used
        // after capture.reset().
        proxy = capture->RetrieveProxy<TakePhotoProxy>();
    }
    // The gallery setting is cleared before the folder behind it is deleted.
    void TearDown() override {
        capture.reset();
        host::Pictures::SetFolder({});
        host::LocalTime::SetForTests(std::nullopt);
        test::RemoveTree(folder_);
        CircleTest::TearDown();
    }

    std::filesystem::path folder_;
    std::unique_ptr<NotificationCapture> capture;
    TakePhotoProxy* proxy = nullptr;
};

TEST_F(TakePhotoTest, WithoutThePhotoFeatureNoModeTakesAPicture) {
    // The shot itself, preview or not, is the photo screen's (TakePhotoPanelTest).
    for (std::int32_t mode : {0, 1, 2}) capture->SendNotification(N::OPEN_TAKE_PHOTOPANEL, mode);
    EXPECT_TRUE(capture->Heard().empty());
}

TEST_F(TakePhotoTest, SavingWritesAPngNamedByTicksAndTipsOnlyThen) {
    host::Pictures::SetFolder(folder_ / "DCIM");
    // 2027-01-02 10:00 in Beijing, 7 ticks past the millisecond: named by the local wall time.
    host::LocalTimeReading now{2027, 1, 2, 10, 0, 0, 0, 8 * 3600};
    now.subMillisecondTicks = 7;
    host::LocalTime::SetForTests(now);
    // Two pixels side by side, three bytes each.
    auto photo = std::make_shared<const host::Picture>(host::Picture{2, 1, {255, 0, 0, 0, 0, 255}});
    const std::filesystem::path path = proxy->SavePhotoInLocalDisk(photo);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.parent_path(), folder_ / "DCIM") << "the missing folder is made";
    EXPECT_EQ(path.extension(), ".png");
    // The name counts 100-nanosecond ticks from the start of year 1. 2027-01-02 is 739982 days on,
    // and with 10 hours that makes 63934480800 seconds; times ten million plus the 7 extra ticks
    // gives this number. The eight-hour offset is not subtracted.
    EXPECT_EQ(path.filename(), "639344808000000007.png");
    const auto back = host::Capture::ReadPng(path);
    ASSERT_TRUE(back);
    // PNG is lossless, so the bytes have to come back exactly.
    EXPECT_EQ(back->rgb, photo->rgb);
    EXPECT_EQ(Tips(), std::vector<std::string>{"保存成功"});

    // A gallery that cannot be written: nothing is reported as saved.
    std::ofstream(folder_ / "blocked") << "a file where the folder should be";
    host::Pictures::SetFolder(folder_ / "blocked");
    EXPECT_TRUE(proxy->SavePhotoInLocalDisk(photo).empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"保存成功"}) << "no second tip";
    // A null picture is answered with an empty path, like a failed write.
    EXPECT_TRUE(proxy->SavePhotoInLocalDisk(nullptr).empty());
}

TEST_F(TakePhotoTest, SharingRaisesTheCircleShareWithThePicture) {
    auto photo = std::make_shared<const host::Picture>(host::Picture{1, 1, {1, 2, 3}});
    proxy->SharePhoto2Cirle(photo);
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::SHARE_TO_CIRCLE);
    // Shared pointers compare by address, so the body has to hold this very picture and not an
    // equal copy.
    EXPECT_EQ(*capture->Heard()[0].BodyAs<PhotoTexture>(), photo);
}

}  // namespace
