/*
 * Holds one process-wide folder choice behind a mutex, so it may be set and read from different
 * threads.
 */
#include "host/capture/Pictures.h"

#include <mutex>

#include "host/scene/Application.h"

namespace host {

namespace {

struct Chosen {
    std::mutex mutex;
    std::filesystem::path folder;
};

Chosen& chosen() {
    static Chosen instance;
    return instance;
}

}  // namespace

std::filesystem::path Pictures::Folder() {
    std::filesystem::path folder;
    {
        std::lock_guard lock(chosen().mutex);
        folder = chosen().folder;
    }
    // Worked out on a copy after the lock is released; an empty path means none is set.
    return folder.empty() ? Application::PersistentDataPath() / "pictures" : folder;
}

void Pictures::SetFolder(std::filesystem::path path) {
    std::lock_guard lock(chosen().mutex);
    chosen().folder = std::move(path);
}

}  // namespace host
