// Linked into every test executable. CTest runs each test as a process of its own, and two runs of
// the suite may share one build folder: each process moves its temporary folder ($TMPDIR, which
// testing::TempDir() and std::filesystem::temp_directory_path() read) into a folder named after
// itself, before any test starts, and removes it when it ends. So no two tests ever meet in a
// folder, whatever name a test gives its files, and no run clears another's.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class ProcessTempFolder {
public:
    ProcessTempFolder() {
        const char* base = std::getenv("TMPDIR");
        if (!base || !*base) return;
        const std::filesystem::path folder =
            std::filesystem::path(base) / ("process-" + std::to_string(::getpid()));
        // Another run may remove the shared parent while this one makes its folder: try again.
        for (int attempt = 0; attempt < 5 && !std::filesystem::is_directory(folder); ++attempt) {
            std::error_code ignored;
            std::filesystem::create_directories(folder, ignored);
        }
        if (!std::filesystem::is_directory(folder)) return;
        folder_ = folder;
        ::setenv("TMPDIR", folder_.c_str(), 1);
    }
    ~ProcessTempFolder() {
        if (folder_.empty() || ::getpid() != owner_) return;
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ProcessTempFolder(const ProcessTempFolder&) = delete;
    ProcessTempFolder& operator=(const ProcessTempFolder&) = delete;

private:
    std::filesystem::path folder_;
    // A forked child that returns through exit() leaves the folder to its parent.
    pid_t owner_ = ::getpid();
};

const ProcessTempFolder processTempFolder;

}  // namespace
