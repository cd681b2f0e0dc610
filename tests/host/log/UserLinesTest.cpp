/*
 * Checks that lines said from two threads reach one sink whole, each thread's in its own order,
 * and are dropped while no sink is set.
 */
#include "host/log/UserLines.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(UserLines, GoToTheSinkWholeAndInOrderAndAreDroppedWithoutOne) {
    EXPECT_NO_THROW(host::UserLines::Say("nobody listens"));
    std::vector<std::string> lines;
    // The sink pushes without a lock, so the test rests on Say running it for one line at a time.
    EXPECT_EQ(host::UserLines::SetSink([&](const std::string& line) { lines.push_back(line); }), nullptr);
    std::thread other([] {
        for (int i = 0; i < 100; ++i) host::UserLines::Say("other " + std::to_string(i));
    });
    for (int i = 0; i < 100; ++i) host::UserLines::Say("main " + std::to_string(i));
    other.join();
    ASSERT_EQ(lines.size(), 200u);
    // The two threads may interleave in any way, but each one's numbers must rise without a gap.
    int nextMain = 0, nextOther = 0;
    for (const std::string& line : lines) {
        if (line.rfind("main ", 0) == 0) EXPECT_EQ(line, "main " + std::to_string(nextMain++));
        else EXPECT_EQ(line, "other " + std::to_string(nextOther++));
    }
    const host::UserLines::Sink replaced = host::UserLines::SetSink(nullptr);
    EXPECT_NE(replaced, nullptr);
    host::UserLines::Say("dropped");
    EXPECT_EQ(lines.size(), 200u);
    host::UserLines::ResetForTests();
}

}  // namespace
