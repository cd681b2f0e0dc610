/*
 * Checks a picture control that fetches its image over HTTP: first the function that reads a size
 * from raw PNG or JPEG bytes, then the whole way from an address to a shown picture. The second
 * part runs a real resource server on a folder of its own and steps an engine by hand until the
 * download has come in. Finished pictures go into a static cache that the controls share, so the
 * fixture resets it after each test. A test that waits does so through FramesUntil, as nothing
 * else here drives the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "assets/NetImage.h"
#include "host/bundle/Bundle.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "realm/net/ResourceServer.h"
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds just the head of a PNG: 16 bytes of signature, chunk length and chunk name, then width,
// height and five more header bytes, 29 in all. There is no pixel data, so a size has to come from
// the header alone.
std::string Png(std::uint32_t width, std::uint32_t height) {
    // The length is passed because the literal holds zero bytes; without it the string would end
    // after the first 8.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height}) {
        // Highest byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// The size sits in the frame header (FF C0), which a reader reaches by stepping over the segment
// before it, whose length of 4 counts its own two length bytes. Height comes before width, the
// reverse of PNG: 640 by 480 is written as 01 E0 02 80.
std::string Jpeg(std::uint16_t width, std::uint16_t height) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x04\x4A\x46", 8);  // a short application segment first
    bytes += std::string("\xFF\xC0\x00\x11\x08", 5);
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xFF);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xFF);
    return bytes + std::string(12, '\0');
}

TEST(NetImageSize, OnlyPngAndJpegHeadersGiveASize) {
    struct Case {
        const char* what;
        std::string bytes;
        int width;  // 0: refused
        int height;
    };
    // The cut PNG keeps bytes 0 to 19, so its width is whole and its height is gone. The too large
    // width, 1073741824, is still positive as an int, so a check of the sign alone would let it
    // through.
    const Case cases[] = {
        {"png", Png(300, 200), 300, 200},
        {"jpeg", Jpeg(640, 480), 640, 480},
        {"png cut before its size", Png(300, 200).substr(0, 20), 0, 0},
        {"png of zero width", Png(0, 200), 0, 0},
        {"png too large to be true", Png(1u << 30, 10), 0, 0},
        {"jpeg without a frame header", std::string("\xFF\xD8\xFF\xD9", 4), 0, 0},
        {"html", "<html>not found</html>", 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto size = NetImage::ReadImageSize(c.bytes);
        if (c.width == 0) {
            EXPECT_FALSE(size.has_value());
        } else {
            // Ends the test on failure, since the next lines read through the optional.
            ASSERT_TRUE(size.has_value());
            EXPECT_EQ(size->width, c.width);
            EXPECT_EQ(size->height, c.height);
        }
    }
}

class NetImages : public testing::Test {
protected:
    void SetUp() override {
        // One folder a test: CTest runs the tests of this file side by side.
        folder = fs::path(testing::TempDir()) /
                 (std::string("net_images_") + testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the folder behind.
        test::RemoveTree(folder);
        fs::create_directories(folder);
        std::ofstream(folder / "face.png", std::ios::binary) << Png(128, 64);
        // The server hands this out like any other file, so the download itself succeeds and only
        // the bytes show that it is no picture.
        std::ofstream(folder / "page.png", std::ios::binary) << "<html>an error page</html>";
        server = std::make_unique<realm::ResourceServer>(folder);
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        engine = std::make_unique<host::Engine>(clock);
    }
    void TearDown() override {
        // The engine goes first, so that no frame can run once the server has stopped and the
        // shared cache is emptied.
        engine.reset();
        server->Stop();
        NetImage::ResetForTests();
        test::RemoveTree(folder);
    }
    // The size and the texture name of a shown picture are read back from RectTransform and
    // RawImage, so both are in place before NetImage is added.
    NetImage& Control(const std::string& name) {
        host::GameObject& object = host::GameObject::Create(name);
        object.AddComponent<host::RectTransform>();
        object.AddComponent<host::RawImage>();
        return object.AddComponent<NetImage>();
    }
    std::string Url(const std::string& file) { return "http://" + server->HostPort() + "/" + file; }
    // Frames until the condition holds, at most 60 real seconds. The game clock moves no faster
    // than real time: the download's time-outs run on it, and a loaded machine can take longer
    // than a burst of 30-per-second frames would allow to answer over the loopback.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto start = std::chrono::steady_clock::now();
        const auto giveUp = start + std::chrono::seconds(60);
        auto last = start;
        // The condition is asked before each frame, so one that already holds costs no frame.
        while (!done()) {
            const auto now = std::chrono::steady_clock::now();
            if (now > giveUp) return false;
            const double real = std::chrono::duration<double>(now - last).count();
            last = now;
            // A step is cut at a thirtieth of a second: after a pause of 0.5 real seconds the game
            // clock gains only about 0.033.
            clock.Advance(std::min(real, 1.0 / 30));
            engine->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    fs::path folder;
    std::unique_ptr<realm::ResourceServer> server;
    // Declared before the engine that is built on it, so it is destroyed after it.
    host::ManualClock clock;
    std::unique_ptr<host::Engine> engine;
};

TEST_F(NetImages, ASecondControlShowsTheCachedPictureWithoutADownload) {
    NetImage& first = Control("First");
    first.SetUrl(Url("face.png"));
    ASSERT_TRUE(FramesUntil([&] { return first.Shown().has_value(); }));
    EXPECT_EQ(first.GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(128, 64));
    EXPECT_EQ(first.GetGameObject().GetComponent<host::RawImage>()->texture, Url("face.png"));
    NetImage& second = Control("Second");
    second.SetUrl(Url("face.png"));
    // No frame is stepped between SetUrl and this check, so a cached picture has to be shown by
    // SetUrl itself.
    ASSERT_TRUE(second.Shown().has_value()) << "inside the call";
    EXPECT_EQ(second.Shown()->width, 128);
    EXPECT_EQ(server->CountOf("face.png"), 1);
}

TEST_F(NetImages, AFailedOrRefusedDownloadLeavesThePreviousPicture) {
    NetImage& control = Control("Image");
    control.SetUrl(Url("face.png"));
    ASSERT_TRUE(FramesUntil([&] { return control.Shown().has_value(); }));
    for (const std::string& url : {Url("missing.png"), Url("page.png")}) {
        SCOPED_TRACE(url);
        // Read before SetUrl, so that the wait below ends on the request this address causes.
        const int before = static_cast<int>(server->Requests().size());
        control.SetUrl(url);
        ASSERT_TRUE(FramesUntil([&] { return static_cast<int>(server->Requests().size()) > before; }));
        // The answer reaches the control a few frames after the server has sent it.
        int frames = 0;
        // The condition counts its own calls and turns true on the 31st, after 30 frames.
        FramesUntil([&] { return ++frames > 30; });
        EXPECT_EQ(control.Shown()->url, Url("face.png"));
        // A refused address must stay out of the cache, or the next control asking for it would
        // find it there as a finished picture.
        EXPECT_EQ(NetImage::s_CacheTexture().count(url), 0u);
    }
    control.SetUrl("file:///etc/passwd");
    control.SetUrl("ftp://" + server->HostPort() + "/face.png");
    EXPECT_EQ(control.Shown()->url, Url("face.png"));
    EXPECT_EQ(server->CountOf("face.png"), 1) << "no other scheme is fetched";
}

}  // namespace
