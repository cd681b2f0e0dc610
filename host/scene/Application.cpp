/*
 * Holds two folder paths in one shared instance and guards both with one mutex, so that one thread
 * may set a path while another reads it. The getters return copies made under the lock, since a
 * reference would be read after the lock is released.
 */
#include "host/scene/Application.h"

#include <mutex>

#include "host/scene/Engine.h"

namespace host {

namespace {

struct Paths {
    std::mutex mutex;
    std::filesystem::path data{"."};
    std::filesystem::path persistent{"."};
};

Paths& paths() {
    // Made on first use, so it is ready even for code that runs before main.
    static Paths instance;
    return instance;
}

}  // namespace

std::filesystem::path Application::DataPath() {
    std::lock_guard lock(paths().mutex);
    return paths().data;
}

void Application::SetDataPath(std::filesystem::path path) {
    std::lock_guard lock(paths().mutex);
    paths().data = std::move(path);
}

std::filesystem::path Application::PersistentDataPath() {
    std::lock_guard lock(paths().mutex);
    return paths().persistent;
}

void Application::SetPersistentDataPath(std::filesystem::path path) {
    std::lock_guard lock(paths().mutex);
    paths().persistent = std::move(path);
}

bool Application::IsPlaying() { return Engine::Current() != nullptr; }

}  // namespace host
