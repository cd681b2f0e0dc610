/*
 * Creates, reads, measures and deletes files, and runs tasks that fetch a bundle over HTTP or open
 * a local one. The std::filesystem calls take an error_code, so their failures end up in return
 * values instead of exceptions. The functions share no state and work from the paths they are
 * given, but they join them in different ways, so check the join before passing a folder from one
 * to another. The download task waits across frames for its answer and then leaves the writing to
 * CreateassetbundleFile.
 */
#include "util/base/FileUtil.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "host/bundle/Bundle.h"
#include "host/http/HttpClient.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"
#include "host/scene/Engine.h"
#include "host/widgets/Template.h"

namespace fs = std::filesystem;

std::string FileUtil::CreateFolder(const std::string& path, const std::string& name) {
    // No separator is added: "data/" and "logs" give "data/logs", but "data" and "logs" give
    // "datalogs".
    const std::string folder = path + name;
    std::error_code error;
    // create_directories makes missing parent folders as well.
    if (!fs::exists(folder, error)) fs::create_directories(folder, error);
    return folder;
}

bool FileUtil::CreateFile(const std::string& path, const std::string& name, const std::string& text) {
    // Binary mode keeps the line break a single byte on every platform.
    std::ofstream file(path + name, std::ios::binary | std::ios::app);
    file << text << '\n';
    // A stream that failed to open ignores the write and stays failed, so this one test covers
    // both opening and writing.
    return static_cast<bool>(file);
}

std::optional<std::vector<std::string>> FileUtil::LoadFile(const std::string& path, const std::string& name) {
    std::ifstream file(path + name, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        // Binary reading leaves the '\r' of a Windows line end in place, so "a\r\n" would
        // otherwise give "a\r".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    // An empty file gives an empty list, which callers can tell from the nullopt of a file that
    // did not open.
    return lines;
}

std::int64_t FileUtil::GetAllFileSize(const std::string& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return 0;
    std::int64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // Kept apart from the walk's own error, so an entry that cannot be read is skipped without
        // ending the loop.
        std::error_code sizeError;
        if (!it->is_regular_file(sizeError)) continue;
        const auto size = it->file_size(sizeError);
        // Rounded down per file, not on the sum: files of 1000 and 3000 bytes add 0 and 2, giving
        // 2, although 4000 bytes hold 3 whole KiB.
        if (!sizeError) total += static_cast<std::int64_t>(size / 1024);
    }
    return total;
}

std::int64_t FileUtil::GetFileSize(const std::string& folder, const std::string& name) {
    std::error_code error;
    if (!fs::is_directory(folder, error)) return 0;
    const auto size = fs::file_size(folder + name, error);
    // A file under 1024 bytes also gives 0, so 0 does not prove that it is missing.
    return error ? 0 : static_cast<std::int64_t>(size / 1024);
}

void FileUtil::CreateassetbundleFile(const std::string& path, const std::string& name,
                                     const std::vector<std::uint8_t>& bytes, std::int64_t length) {
    // The sign is tested first, so the cast keeps the value; a length equal to the size passes.
    if (length < 0 || static_cast<std::uint64_t>(length) > bytes.size()) {
        throw std::out_of_range("CreateassetbundleFile: " + std::to_string(length) + " bytes asked of " +
                                std::to_string(bytes.size()));
    }
    const std::string file = path + "//" + name;
    std::error_code error;
    // An existing file keeps its content, so a caller that wants new bytes stored must delete it
    // first.
    if (fs::exists(file, error)) return;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

host::Task FileUtil::loadassetbundle(std::string address) {
    host::Engine& engine = host::Engine::Require();
    auto client = std::make_shared<host::HttpClient>([&engine] { return engine.RealtimeSinceStartup(); });
    // Shared by the callback and the wait below. Empty means no answer yet; a failed answer fills
    // it too, so the wait ends either way and ok is tested afterwards.
    auto result = std::make_shared<std::optional<host::HttpResult>>();
    client->Get(std::move(address), [result](host::HttpResult answer) { *result = std::move(answer); });
    // Named, not written inside the co_await: see host/scene/Task.h on g++ 12.
    const auto answered = [client, result] {
        client->Poll();
        return result->has_value();
    };
    co_await host::WaitUntil(answered);
    if (!(*result)->ok) co_return;
    const std::string& body = (*result)->body;
    const std::vector<std::uint8_t> bytes(body.begin(), body.end());
    CreateassetbundleFile(host::Application::PersistentDataPath().string(), "Model.assetbundle", bytes,
                          static_cast<std::int64_t>(bytes.size()));
}

#if CLIENT_DEV_TOOLS
// The strings are taken by value because the coroutine still uses them after it has been
// suspended.
host::Task FileUtil::LoadAssetbundleFromLocal(std::string path, std::string name) {
    const std::string address = "file:///" + path + "/" + name;
    // The load of the address ends a frame later, as a web request's would.
    co_await host::NextFrame{};
    std::string error;
    const std::unique_ptr<host::Bundle> bundle = host::Bundle::Open(fs::path(path) / name, error);
    // The emptiness test must precede front(), which is undefined on an empty list.
    if (!bundle || bundle->AssetNames().empty()) {
        host::Log::Error("LoadAssetbundleFromLocal " + address + ": " + (bundle ? "an empty bundle" : error));
        co_return;
    }
    const std::string& mainAsset = bundle->AssetNames().front();
    const std::optional<std::string> text = bundle->LoadText(mainAsset);
    try {
        // Thrown into the catch below, so an unreadable asset and a malformed template are logged
        // the same way.
        if (!text) throw host::TemplateError("its main asset " + mainAsset + " cannot be read");
        host::Template::Parse(*text)->Instantiate(nullptr);
    } catch (const host::TemplateError& failed) {
        host::Log::Error("LoadAssetbundleFromLocal " + address + ": " + failed.what());
    }
}
#endif

bool FileUtil::DeleteFile(const std::string& path, const std::string& name) {
    std::error_code error;
    // remove answers false both for a missing file and for an error.
    return fs::remove(path + name, error);
}

bool FileUtil::DeleteFiles(const std::string& path, const std::string& name) {
    std::error_code error;
    if (!fs::is_directory(path, error)) return false;
    // Joined with the platform's separator: a backslash would name a different file here.
    const fs::path file = fs::path(path) / name;
    if (!fs::exists(file, error)) return false;
    return fs::remove(file, error) && !error;
}
