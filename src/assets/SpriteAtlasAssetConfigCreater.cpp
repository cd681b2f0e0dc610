/*
 * Counts a folder's PNG files in a coroutine that reads the whole folder before its only wait.
 */
#include "assets/SpriteAtlasAssetConfigCreater.h"

#include <filesystem>
#include <system_error>

#include "host/log/Log.h"
#include "host/scene/Application.h"

void SpriteAtlasAssetConfigCreater::Generate() { StartCoroutine(Walk()); }

host::Task SpriteAtlasAssetConfigCreater::Walk() {
    visited_ = 0;
    // The folder is below the data path however it is written.
    std::string folder = m_FolderPath;
    while (!folder.empty() && (folder.front() == '/' || folder.front() == '\\')) folder.erase(0, 1);
    // Joining a rooted path would replace the data path, hence the stripping above.
    const std::filesystem::path root = host::Application::DataPath() / folder;
    std::error_code ec;
    // Subfolders are not entered, and an error ends the walk with the count so far.
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".png" && it->is_regular_file(ec)) ++visited_;
    }
    host::Log::Info("OK");
    co_await host::WaitForEndOfFrame{};
}
