/*
 * Runs the built client as a separate process, once with the developer overlays and once without,
 * and judges it by its exit status, its printed text and the log file it leaves or does not leave.
 * Each test works in a temporary folder named after the process id, which keeps parallel runs
 * apart, and removes it at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include "support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the client in a folder of its own (its data folders default to the working folder).
std::string RunClientIn(const fs::path& folder, const std::string& arguments, int& status) {
    // 2>&1 folds standard error into the pipe, so the returned text holds both streams; a failed
    // cd keeps the client from starting.
    const std::string command = "cd '" + folder.string() + "' && " + std::string(CLIENT_BINARY_DIR) +
                                "/bin/client " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    // Without a pipe the status stays as the caller set it, and the -1 both tests start from fails
    // their check for 0.
    if (!pipe) return text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    // release() gives up the stream first, so the deleter does not close it a second time and the
    // exit status is kept.
    status = pclose(pipe.release());
    return text;
}

TEST(DevOverlaysCommandTest, TheOverlaysDrawAndTheDumpPrintsTheirControls) {
    const fs::path folder = fs::temp_directory_path() / ("client-overlays-" + std::to_string(::getpid()));
    test::RemoveTree(folder);
    fs::create_directories(folder);
    int status = -1;
    const std::string out = RunClientIn(folder, "--dump-ui --dev-overlays --run-seconds 2", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("GUI controls ("), std::string::npos) << out;
    EXPECT_NE(out.find("  button [640, 10, 128 x 64]"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Open/Close\""), std::string::npos) << out;
    EXPECT_NE(out.find("  text field [0, 0, 250 x 70] font 14 \"系统显存:0 系统内存:"), std::string::npos)
        << out;
    EXPECT_NE(out.find("  scroll view [0, 0, 1280 x 720]"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(folder / "OpenCloseLog.txt"));
    test::RemoveTree(folder);
}

TEST(DevOverlaysCommandTest, WithoutTheOptionTheDumpHasNoGuiControls) {
    const fs::path folder = fs::temp_directory_path() / ("client-no-overlays-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    int status = -1;
    const std::string out = RunClientIn(folder, "--dump-ui --run-seconds 0.2", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("GUI controls"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(folder / "OpenCloseLog.txt"));
    test::RemoveTree(folder);
}

}  // namespace
