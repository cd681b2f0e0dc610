/*
 * Follows messages from host::Log through Logger to its two outlets: a text file and a short
 * on-screen list. Creating the component makes the file and starts the listening; each message is
 * queued in the static mWriteTxt and written out at the next frame, while mLines holds the lines
 * for the screen. Both containers are static and outlive a single Logger, so the fixture resets
 * them around each test. Frame advances the clock and steps the engine, which is what triggers a
 * write.
 */
#include "util/log/Logger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "host/scene/Application.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace {

// Gives each test an empty folder. The data path has to be set before a Logger is created, since
// the Logger places its file there.
class LoggerTest : public ::testing::Test {
protected:
    LoggerTest() {
        host::Log::ResetForTests();
        Logger::ResetForTests();
        test::RemoveTree(folder);
        std::filesystem::create_directories(folder);
        host::Application::SetPersistentDataPath(folder);
    }
    ~LoggerTest() override {
        host::Log::ResetForTests();
        Logger::ResetForTests();
        test::RemoveTree(folder);
    }

    Logger& MakeLogger() { return host::GameObject::Create("Logger").AddComponent<Logger>(); }
    void Frame() {
        clock.Advance(0.1);
        engine.Step();
    }

    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("logger-test-" + std::to_string(::getpid()));
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(LoggerTest, CopiesEveryMessageWithItsStackTraceToTheFileAtTheNextFrame) {
    Logger& logger = MakeLogger();
    EXPECT_EQ(logger.outpath(), folder / "OpenCloseLog.txt");
    EXPECT_TRUE(std::filesystem::exists(logger.outpath()));  // made empty at creation
    EXPECT_EQ(test::ReadFile(logger.outpath()), "");

    host::Log::Warning("careful");
    host::Log::Write(host::LogType::Exception, "boom", "at Update");
    // Messages wait in memory; nothing is on disk until a frame has run.
    EXPECT_EQ(test::ReadFile(logger.outpath()), "");
    Frame();  // the first frame also logs the file's path
    const std::string path = logger.outpath().string();
    // The file starts with the UTF-8 byte order mark. Each message takes two entries, text and
    // stack trace, so one without a trace leaves an empty line.
    EXPECT_EQ(test::ReadFile(logger.outpath()),
              "\xEF\xBB\xBF"
              "careful\n\nboom\nat Update\n" +
                  path + "\n\n");
    EXPECT_TRUE(Logger::mWriteTxt().empty());

    host::Log::Info("第二行");
    Frame();
    // The second frame appends: the mark and the path are not written again.
    EXPECT_EQ(test::ReadFile(logger.outpath()),
              "\xEF\xBB\xBF"
              "careful\n\nboom\nat Update\n" +
                  path + "\n\n第二行\n\n");
}

TEST_F(LoggerTest, TheListKeepsTheLast21LinesAndAnErrorOpensIt) {
    Logger& logger = MakeLogger();
    for (int i = 1; i <= 25; ++i) host::Log::Info("m" + std::to_string(i));
    // 25 lines into a list of 21 drops the four oldest, leaving m5 to m25.
    ASSERT_EQ(Logger::mLines().size(), 21u);
    EXPECT_EQ(Logger::mLines().front(), "Log:m5");
    EXPECT_EQ(Logger::mLines().back(), "Log:m25");
    EXPECT_FALSE(logger.openLog);

    host::Log::Warning("a warning");
    EXPECT_EQ(Logger::mLines().back(), "Log:m25");  // warnings reach the file only
    // The last entry is the warning's empty stack trace, so its text is the one before.
    EXPECT_EQ(Logger::mWriteTxt()[Logger::mWriteTxt().size() - 2], "a warning");

    host::Log::Error("bad");
    EXPECT_TRUE(logger.openLog);
    EXPECT_EQ(Logger::mLines().back(), "Error:bad");
    EXPECT_EQ(Logger::ShownLines().back(), "<color=red>Error:bad</color>");
    // The error took one more place and pushed out m5.
    EXPECT_EQ(Logger::ShownLines().front(), "<color=yellow>Log:m6</color>");
}

TEST_F(LoggerTest, LogJoinsValuesAndShowsOnlyMarkedLines) {
    // Works without a Logger component, as the list is static. Values are joined by a comma and a
    // space, and a bool reads as True.
    Logger::Log("hp", 42, 1.5, true);
    Logger::Log("plain");
    EXPECT_EQ(Logger::mLines(), (std::deque<std::string>{"hp, 42, 1.5, True", "plain"}));
    EXPECT_TRUE(Logger::ShownLines().empty());  // neither holds "Error" nor "Log"
}

TEST_F(LoggerTest, AFileThatCannotBeWrittenKeepsTheTextsAndTheFrameGoesOn) {
    Logger& logger = MakeLogger();
    std::filesystem::remove(logger.outpath());
    // Opening a folder as a file fails, which forces the write error on any account the tests run
    // under.
    std::filesystem::create_directory(logger.outpath());  // a folder where the file should be
    struct Counter : host::Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    // Created after the Logger, so its count shows that a failed write does not cut the frame
    // short.
    auto& counter = host::GameObject::Create("after").AddComponent<Counter>();
    host::Log::Info("kept");
    Frame();
    Frame();
    EXPECT_EQ(counter.updates, 2);
    EXPECT_EQ(Logger::mWriteTxt().front(), "kept");

    // With the folder gone the next frame can create the file, and the texts kept from both failed
    // frames are written.
    std::filesystem::remove(logger.outpath());
    Frame();
    EXPECT_TRUE(Logger::mWriteTxt().empty());
    EXPECT_NE(test::ReadFile(logger.outpath()).find("kept\n"), std::string::npos);
}

TEST_F(LoggerTest, ADestroyedLoggerStopsListeningAndQuitIsLogged) {
    Logger& logger = MakeLogger();
    engine.Quit();
    EXPECT_EQ(Logger::mLines().back(), "Log:Quit");
    host::Engine::DestroyImmediate(logger.GetGameObject());
    host::Log::Info("after the logger");  // would reach a freed component if still subscribed
    EXPECT_EQ(Logger::mLines().back(), "Log:Quit");
}

TEST_F(LoggerTest, CleanUpDeletesTheFile) {
    Logger& logger = MakeLogger();
    logger.CleanUp();
    EXPECT_FALSE(std::filesystem::exists(logger.outpath()));
    // The component still exists here, so an empty queue shows that CleanUp also stopped the
    // listening.
    host::Log::Info("not heard");
    EXPECT_TRUE(Logger::mWriteTxt().empty());
}

}  // namespace
