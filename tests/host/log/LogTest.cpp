/*
 * Checks the static log: delivery to subscribers, the queue that carries other threads' messages
 * to the main thread, the file lines are appended to, and the folding of repeated lines into a
 * count. The fixture resets the log around its tests, and its Listen subscriber copies deliveries
 * into a vector that tests compare whole. Once a main thread is bound, lines written elsewhere
 * show up after a Pump. The repeat tests run on a fake clock, so a window ends when the test moves
 * the time.
 */
#include "host/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "host/log/LogFile.h"
#include "host/log/LogRepeats.h"
#include "support/FileText.h"
#include "support/TestFolder.h"

namespace log_test {
namespace {

struct Received {
    std::string message;
    std::string stackTrace;
    host::LogType type;
    bool operator==(const Received&) const = default;
};

class LogTest : public ::testing::Test {
protected:
    // The log is static and its subscribers capture the fixture or a test's locals. Both ends
    // reset it, so that no later test calls into objects that are gone.
    LogTest() { host::Log::ResetForTests(); }
    ~LogTest() override { host::Log::ResetForTests(); }

    // Returns the id Unsubscribe takes. The tests here drop it and leave the removal to the
    // fixture's reset.
    int Listen() {
        return host::Log::Subscribe(
            [this](const std::string& message, const std::string& stack, host::LogType type) {
                received.push_back({message, stack, type});
            });
    }

    std::vector<Received> received;
};

TEST_F(LogTest, EverySubscriberGetsMessageStackTraceAndKind) {
    Listen();
    int second = 0;
    const int id =
        host::Log::Subscribe([&](const std::string&, const std::string&, host::LogType) { ++second; });
    host::Log::Write(host::LogType::Exception, "boom", "at frame");
    host::Log::Info("hello");
    // Removal takes effect at once: the second subscriber has counted boom and hello and misses
    // the two lines below, so it ends at 2.
    host::Log::Unsubscribe(id);
    host::Log::Warning("careful");
    host::Log::Error("错误");
    EXPECT_EQ(received, (std::vector<Received>{{"boom", "at frame", host::LogType::Exception},
                                               {"hello", "", host::LogType::Log},
                                               {"careful", "", host::LogType::Warning},
                                               {"错误", "", host::LogType::Error}}));
    EXPECT_EQ(second, 2);
    EXPECT_EQ(host::Log::TypeName(host::LogType::Assert), "Assert");
}

TEST_F(LogTest, MessagesFromOtherThreadsWaitForTheMainThreadsPump) {
    host::Log::BindMainThread();
    const auto main = std::this_thread::get_id();
    bool offMain = false;
    host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType type) {
        offMain |= std::this_thread::get_id() != main;
        received.push_back({message, "", type});
    });
    std::thread([] {
        host::Log::Info("one");
        host::Log::Info("two");
    }).join();
    // The thread has been joined, so both lines were written by now. An empty vector means they
    // are queued, not late.
    EXPECT_TRUE(received.empty());
    // Written on the bound thread, this is delivered at once and so comes ahead of the two queued
    // lines, which keep their own order.
    host::Log::Info("main");
    host::Log::Pump();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].message, "main");
    EXPECT_EQ(received[1].message, "one");
    EXPECT_EQ(received[2].message, "two");
    EXPECT_FALSE(offMain);
}

TEST_F(LogTest, AHandlerMayLogAndUnsubscribeWhileBeingCalled) {
    // Declared before the lambda, which captures it by reference and reads it when called, after
    // Subscribe has returned the id.
    int id = 0;
    id = host::Log::Subscribe([&](const std::string& message, const std::string&, host::LogType) {
        // Leaving first keeps the echo from coming back to this handler, which would then log an
        // echo of the echo without end.
        host::Log::Unsubscribe(id);
        host::Log::Info("echo " + message);
    });
    Listen();
    host::Log::Info("first");
    // The inner Info is delivered in full within the outer one, so Listen's handler hears the echo
    // before the line that caused it.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].message, "echo first");
    EXPECT_EQ(received[1].message, "first");
}

TEST(LogFileTest, AppendsWithOneByteOrderMarkAndNeverTruncates) {
    const auto folder = std::filesystem::temp_directory_path() / ("logfile-" + std::to_string(::getpid()));
    test::RemoveTree(folder);
    const host::LogFile file(folder / "sub" / "OpenCloseLog.txt");
    file.EnsureExists();
    EXPECT_TRUE(std::filesystem::exists(file.Path()));
    // EnsureExists makes the missing folder and an empty file; the byte order mark comes with the
    // first Append.
    EXPECT_EQ(test::ReadFile(file.Path()), "");
    file.Append({"first", "第二"});
    file.EnsureExists();  // an existing file is left as it is
    // A new object on the same path finds text there and adds no second mark: whether one is due
    // depends on the file, not on the object.
    const host::LogFile again(file.Path());
    again.Append({"third"});
    EXPECT_EQ(test::ReadFile(file.Path()),
              "\xEF\xBB\xBF"
              "first\n第二\nthird\n");
    // The result tells whether there was a file to remove, so the second call says false.
    EXPECT_TRUE(file.Remove());
    EXPECT_FALSE(file.Remove());
    test::RemoveTree(folder);
}

TEST(LogFileTest, AFileThatCannotBeWrittenIsAnError) {
    const auto folder = std::filesystem::temp_directory_path() / ("logdir-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const host::LogFile file(folder);  // a folder, not a file
    EXPECT_THROW(file.Append({"x"}), std::runtime_error);
    test::RemoveTree(folder);
}

TEST_F(LogTest, AMessageRepeatedManyTimesWithinASecondIsWrittenOnceMoreWithItsCount) {
    double now = 100;
    host::LogRepeats::SetClockForTests([&now] { return now; });
    Listen();
    const std::string storm = "StaticDataManager: no table OpenSystem in config_normal.bundle";
    // A storm of one line, another line between, and the same text of another kind.
    for (int i = 0; i < 1000; ++i) {
        host::Log::Error(storm);
        now += 0.0001;
        // By now the storm is past its delivered share, so this line comes after it in the list.
        // It does not restart the storm's count either.
        if (i == 500) host::Log::Info("between");
    }
    // The kind is part of what makes a line the same, so this warning is delivered although the
    // error with its text is being held back.
    host::Log::Warning(storm);
    std::vector<Received> during(host::LogRepeats::kDeliveredPerWindow,
                                 Received{storm, "", host::LogType::Error});
    during.push_back({"between", "", host::LogType::Log});
    during.push_back({storm, "", host::LogType::Warning});
    EXPECT_EQ(received, during);
    // The second is over: the frame's pump tells the count, once.
    now += host::LogRepeats::kRepeatWindow;
    host::Log::Pump();
    // The count was told by the pump before; a second pump must add nothing.
    host::Log::Pump();
    ASSERT_EQ(received.size(), during.size() + 1);
    EXPECT_EQ(received.back(), (Received{storm + " (repeated 900 more times)", "", host::LogType::Error}));
    // A line written a few times has nothing more to tell; the same line later opens a new second,
    // whose count the next writing tells before its own line.
    received.clear();
    host::Log::Error("retry");
    host::Log::Error("retry");
    now += host::LogRepeats::kRepeatWindow;
    host::Log::Pump();
    EXPECT_EQ(received, (std::vector<Received>(2, Received{"retry", "", host::LogType::Error})));
    received.clear();
    // One line over the share: one is held back, and the count reads 1.
    for (std::size_t i = 0; i < host::LogRepeats::kDeliveredPerWindow + 1; ++i) host::Log::Error(storm);
    now += host::LogRepeats::kRepeatWindow;
    host::Log::Info("after");
    // The delivered share, then the count, then the new line: writing any line first tells the
    // counts of windows that are over.
    ASSERT_EQ(received.size(), host::LogRepeats::kDeliveredPerWindow + 2);
    EXPECT_EQ(received[received.size() - 2].message, storm + " (repeated 1 more times)");
    EXPECT_EQ(received.back().message, "after");
}

TEST_F(LogTest, RepeatsFromOtherThreadsAreCountedBeforeTheyWait) {
    double now = 5;
    host::LogRepeats::SetClockForTests([&now] { return now; });
    host::Log::BindMainThread();
    Listen();
    std::thread([] {
        for (int i = 0; i < 150; ++i) host::Log::Warning("协议id：19594 解析异常");
    }).join();
    host::Log::Pump();
    EXPECT_EQ(received.size(), host::LogRepeats::kDeliveredPerWindow);
    now += 2;
    host::Log::Pump();
    ASSERT_EQ(received.size(), host::LogRepeats::kDeliveredPerWindow + 1);
    EXPECT_EQ(received.back().message, "协议id：19594 解析异常 (repeated 50 more times)");
}

}  // namespace
}  // namespace log_test
