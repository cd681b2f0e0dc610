/*
 * Checks how pictures are taken from the screen or a camera and stored as PNG files. A Picture
 * holds a width, a height and three bytes per pixel; the tests write such pictures into a
 * temporary folder and read them back to compare. The screen's size is shared static state, so the
 * fixture resets it before each test.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/capture/Capture.h"
#include "host/scene/Screen.h"
#include "host/widgets/RenderTexture.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

class CaptureTest : public ::testing::Test {
protected:
    fs::path folder;
    void SetUp() override {
        host::Screen::ResetForTests();
        std::string pattern = (fs::temp_directory_path() / "capture_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { test::RemoveTree(folder); }
};

TEST_F(CaptureTest, AFrameIsTheScreensSizeAndRoundTripsThroughPng) {
    host::Screen::SetResolution(64, 32);
    const host::Picture frame = host::Capture::Frame();
    // 64 × 32 pixels of 3 bytes are 6144, with no alpha and no padding between rows.
    EXPECT_EQ(frame.rgb.size(), 64u * 32u * 3u);
    std::string error;
    // Folder "a" doesn't exist yet, so WritePng has to create it.
    ASSERT_TRUE(host::Capture::WritePng(frame, folder / "a" / "frame.png", error)) << error;
    const auto back = host::Capture::ReadPng(folder / "a" / "frame.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 64);
    EXPECT_EQ(back->height, 32);
    EXPECT_EQ(back->rgb, frame.rgb);
}

TEST_F(CaptureTest, ACameraTargetCarriesTheBackgroundColour) {
    host::Camera camera;
    camera.backgroundColor = {1, 0.5f, 0, 1};
    const host::Picture picture = host::Capture::CameraTarget(camera, 3, 2);
    ASSERT_EQ(picture.rgb.size(), 18u);
    EXPECT_EQ(picture.rgb[0], 255);
    // 0.5 × 255 is 127.5, which must be rounded up; cutting off the fraction would give 127.
    EXPECT_EQ(picture.rgb[1], 128);
    EXPECT_EQ(picture.rgb[2], 0);
}

TEST_F(CaptureTest, BadPicturesAndBadFilesAreRefused) {
    std::string error;
    // A 2 × 2 picture needs 12 bytes and this one has 3.
    EXPECT_FALSE(host::Capture::WritePng(host::Picture{2, 2, {1, 2, 3}}, folder / "bad.png", error));
    EXPECT_FALSE(error.empty());
    std::ofstream(folder / "not.png") << "not a png";
    EXPECT_FALSE(host::Capture::ReadPng(folder / "not.png").has_value());
    EXPECT_FALSE(host::Capture::ReadPng(folder / "missing.png").has_value());
}

TEST_F(CaptureTest, AWriteReplacesTheFileWholeAndAFailedOneLeavesTheOldPicture) {
    std::string error;
    const host::Picture first{1, 1, {10, 20, 30}};
    const host::Picture second{2, 1, {1, 2, 3, 4, 5, 6}};
    ASSERT_TRUE(host::Capture::WritePng(first, folder / "shot.png", error)) << error;
    ASSERT_TRUE(host::Capture::WritePng(second, folder / "shot.png", error)) << error;
    EXPECT_EQ(host::Capture::ReadPng(folder / "shot.png")->rgb, second.rgb);

    // The folder is taken by a file of the temporary name's: the write fails, the picture stays.
    fs::create_directory(folder / "shot.png.partial");
    // The file inside matters: a folder that isn't empty can't be replaced or removed by a plain
    // file operation, so the temporary name stays blocked.
    std::ofstream(folder / "shot.png.partial" / "x") << "x";
    EXPECT_FALSE(host::Capture::WritePng(first, folder / "shot.png", error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(host::Capture::ReadPng(folder / "shot.png")->rgb, second.rgb);
    test::RemoveTree(folder / "shot.png.partial");

    std::vector<fs::path> names;
    // With the name free again the same write succeeds, so the earlier failure leaves nothing
    // behind that blocks later ones.
    ASSERT_TRUE(host::Capture::WritePng(first, folder / "shot.png", error)) << error;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<fs::path>{"shot.png"}) << "nothing of the temporary name is left";
}

}  // namespace
