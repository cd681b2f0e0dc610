/*
 * Renders two cameras into one picture and checks that the returned pixels, the PNG on disk and
 * the log line agree. The test sets up its own engine, data folder and log listener first, because
 * the capture takes its path from the application's data folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "host/capture/Capture.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "support/TestFolder.h"
#include "util/kit/KitLite.h"

namespace {

namespace fs = std::filesystem;

TEST(CaptureCameraTest, TheCaptureIsWrittenInsideTheDataFolderAndLogged) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::Log::ResetForTests();
    const fs::path folder = fs::temp_directory_path() / ("capture-camera-" + std::to_string(::getpid()));
    test::RemoveTree(folder);
    fs::create_directories(folder / "data");
    host::Application::SetDataPath(folder / "data");
    std::vector<std::string> lines;
    host::Log::Subscribe(
        [&](const std::string& message, const std::string&, host::LogType) { lines.push_back(message); });

    host::Camera& world = host::GameObject::Create("World").AddComponent<host::Camera>();
    world.clearFlags = host::Camera::ClearFlags::SolidColor;
    world.backgroundColor = {0, 0, 1, 1};
    host::Camera& ui = host::GameObject::Create("UI").AddComponent<host::Camera>();
    ui.clearFlags = host::Camera::ClearFlags::Depth;  // draws over the world's picture
    const host::Picture picture = KitLite::CaptureCamera(world, ui, {0, 0, 40, 30});
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(picture.height, 30);
    // Index 2 is the blue byte of the first pixel. It stays 255 because the second camera clears
    // depth alone and so keeps the blue background of the first.
    EXPECT_EQ(picture.rgb[2], 255);
    const fs::path path = folder / "data" / "Screenshot.png";
    const auto back = host::Capture::ReadPng(path);
    ASSERT_TRUE(back.has_value());
    // PNG is lossless, so the bytes read back must equal the returned ones exactly.
    EXPECT_EQ(back->rgb, picture.rgb);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "截屏了一张照片: " + path.string());
    EXPECT_FALSE(fs::exists(folder / "Screenshot.png"));
    host::Log::ResetForTests();
    test::RemoveTree(folder);
}

}  // namespace
