#pragma once

// Files of the running test. CTest runs the tests of one executable as parallel processes, so a
// folder named only by its fixture is filled by one test while another removes it: each test takes
// a folder named after itself and its process, and clearing it never throws, since another run may
// have taken a file away first.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace test {

// A path under the suite's temporary folder that no other test shares, for a folder or a file: the
// test's suite and name, the process and, where one test needs several, a tag. Nothing is created.
inline std::filesystem::path OwnTempPath(const std::string& tag = {}) {
    std::string name = "test";
    if (const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info()) {
        name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
    }
    if (!tag.empty()) name += "." + tag;
    return std::filesystem::path(testing::TempDir()) / (name + "." + std::to_string(::getpid()));
}

// Removes a file or a folder with everything in it; what is already gone, or cannot go, is left.
inline void RemoveTree(const std::filesystem::path& path) noexcept {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace test
