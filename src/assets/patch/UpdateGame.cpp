/*
 * Runs the startup update and the later fetch of deferred bundles as coroutines on one object kept
 * across scene changes. CheckRoad reads the package's and the server's index, versionCompare
 * queues bundles whose crc differs, and startUpdateDownload fetches them one at a time, retries
 * failures and runs the callbacks given to checkUpdate. Bundles on the exclude list go through a
 * separate chain, numbered by miniChain_, that backDownloadMiniFiles drives. Both paths end in
 * downloadFile and share the cache, isHot and the progress fields. A startup run that fails sets
 * `stopped` and leaves the callbacks waiting.
 */
#include "assets/patch/UpdateGame.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/StartupSeams.h"
#include "assets/patch/CRC32.h"
#include "assets/patch/CodeSignature.h"
#include "assets/patch/PatchFiles.h"
#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/GameFacade.h"
#include "core/records/ScenePo.h"
#include "host/android/AndroidBridge.h"
#include "host/bundle/DownloadCache.h"
#include "host/http/HttpClient.h"
#include "host/log/UserLines.h"
#include "host/prefs/Prefs.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "ui/dialog/MessageBox.h"

namespace {

// Loading tips of the patcher's own steps.
constexpr const char* kTitleTip = "千里之行，始于足下";
constexpr const char* kVersionTip = "欲穷千里目，更上一层楼";
constexpr const char* kIndexTip = "长风破浪会有时，直挂云帆济沧海";

host::Handle<UpdateGame>& TheInstance() {
    static host::Handle<UpdateGame> instance;
    return instance;
}

void LogError(const std::string& text) { DebugUtil::log(text, 0); }
void LogInfo(const std::string& text) { DebugUtil::log(text, 2); }

// Nearest integer, halves to even.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

std::string NowUnix() { return AssetBundleManager::ConvertDateTimeToUnix(std::chrono::system_clock::now()); }

// Reads in binary, so the bytes are those on disk, which the crc and signature checks of
// downloadCode need. On a file that cannot be opened `text` keeps its old content; an empty file
// gives an empty text and true.
bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace

UpdateGame::UpdateGame() = default;

UpdateGame::~UpdateGame() {
    // The cache cancels its fetches before the client they run on goes.
    cache_.reset();
    http_.reset();
}

UpdateGame* UpdateGame::Instance() { return TheInstance().Get(); }

// Forgets the instance, so the next Ensure creates a new object, and rewrites the shared settings
// so that values set by one test do not reach the next.
void UpdateGame::ResetForTests() {
    TheInstance() = {};
    gameCodeFileName = "libgamecode.so";
    codeSigningKey.clear();
    downloadStallSeconds = 20;
    reachability = {};
}

host::HttpClient& UpdateGame::Http() {
    if (!http_) {
        http_ =
            std::make_unique<host::HttpClient>([] { return host::Engine::Require().RealtimeSinceStartup(); });
    }
    return *http_;
}

// The stall time is read only when the cache is first created, so a later change of
// downloadStallSeconds has no effect on an existing cache. The cache runs on the client from
// Http(), which is created here if need be.
host::DownloadCache& UpdateGame::Cache() {
    if (!cache_) {
        host::HttpClient::DownloadOptions options;
        options.stallSeconds = downloadStallSeconds;
        cache_ = std::make_unique<host::DownloadCache>(AssetBundleManager::DataFolder() / "cache", Http(),
                                                       options);
    }
    return *cache_;
}

// Polls only what already exists, so a frame before the first request creates neither the client
// nor the cache.
void UpdateGame::Update() {
    if (http_) http_->Poll();
    if (cache_) cache_->Poll();
}

// A `reachability` function, when set, replaces the host's own answer. It is asked at the start of
// CheckRoad and again just before the downloads begin.
bool UpdateGame::Reachable() const { return reachability ? reachability() : host::NetworkReachable(); }

void UpdateGame::showLoadProcess(const std::string& tips, int process) {
    notifyLoadProcess(tips, process);
    sayLoadProcess(tips, process);
}

// Moves the loading screen only, without a line to the user; sayLoadProcess does the reverse. They
// are apart so that files already in the cache can advance the bar in silence. The message joins
// both values with a bar, as in "tip|10".
void UpdateGame::notifyLoadProcess(const std::string& tips, int process) {
    // The first progress message is the facade's first use (unless a facade stands in for it).
    if (!host::Facade::Current()) GameFacade::Instance();
    NotifyFacade(NotificationConstant::SHOW_LOADING_GAME_DATA, tips + "|" + std::to_string(process));
}

void UpdateGame::sayLoadProcess(const std::string& tips, int process) {
    host::UserLines::Say(tips + " " + std::to_string(process) + "%");
}

bool UpdateGame::readPackageFile(const std::string& name, std::string& text) const {
    LogInfo("url:" + AssetBundleManager::GetStreamingAssetsPath() + name);
    return ReadFile(AssetBundleManager::PackageFolder() / name, text);
}

// Ends a startup run: `stopped` is set and the callbacks of checkUpdate stay queued, because only
// runCompletion takes them out.
void UpdateGame::networkError() {
    stopped = true;
    MessageBox::ShowUpLoading("网络错误", "网络连接错误，请检查网络设置后重新启动游戏重试！", {},
                              MessageBoxStyleType::OK, {}, {}, 0, {}, {}, CanvasLayerOption::Loading, true);
}

// Creates the object on the first call and returns the same one afterwards. It is marked
// DontDestroyOnLoad because the coroutines and the download state live on it while scenes change.
UpdateGame& UpdateGame::Ensure() {
    UpdateGame* game = Instance();
    if (!game) {
        host::GameObject& object = host::GameObject::Create("UpdateGame");
        host::Engine::Require().Scenes().DontDestroyOnLoad(object);
        game = &object.AddComponent<UpdateGame>();
        TheInstance() = game;
        game->_persistentDataPath = AssetBundleManager::DataFolder().string();
    }
    return *game;
}

void UpdateGame::checkUpdate(std::function<void()> callback) {
    UpdateGame* game = &Ensure();
    // Stored before the coroutine starts, so it is already in place however soon the run
    // completes. Callbacks of several calls collect here and the first run to complete takes them
    // all.
    game->_onUpdateInitialized.push_back(std::move(callback));
    game->StartCoroutine(game->CheckRoad());
}

// Waits for one GET and leaves the outcome in `out`: `first` tells success, `second` holds the
// body or, on failure, the error text. The request's callback holds its own shares of `out` and
// `done`, so both stay valid even if this coroutine is gone when the answer comes.
host::Task UpdateGame::fetchText(std::string url, std::shared_ptr<std::pair<bool, std::string>> out) {
    auto done = std::make_shared<bool>(false);
    Http().Get(url, [out, done](host::HttpResult result) {
        out->first = result.ok;
        out->second = result.ok ? std::move(result.body) : result.error;
        *done = true;
    });
    auto finished = [done] { return *done; };
    co_await host::WaitUntil(finished);
}

// Reads the version files and both indexes, then hands over to versionCompare. Each early return
// sets `stopped` first, directly or through networkError, so a run never ends silently without
// either that flag or a call to versionCompare.
host::Task UpdateGame::CheckRoad() {
    _tips = kTitleTip;
    _process = 0;
    showLoadProcess(_tips, _process);
    StartupSeams::AddBuriedEventID(2);
    if (!Reachable()) {
        networkError();
        co_return;
    }
    std::string text;
    if (!readPackageFile("version.txt", text)) {
        LogError("the package has no version.txt");
        stopped = true;
        co_return;
    }
    const std::vector<std::string> fields = PatchFiles::SplitVersion(text);
    if (fields.size() < 5) {
        LogError("the package's version.txt has fewer than five fields");
        stopped = true;
        co_return;
    }
    _updateChanel = fields[0];
    _version = fields[1];
    // atoi gives 0 for a field that is not a number, so a bad code does not stop the run; the
    // value is only logged in this method.
    _versionCode = std::atoi(fields[2].c_str());
    _platform = fields[3];
    _resourceUrl = fields[4];
    const std::optional<std::string> versionFolder = PatchFiles::VersionFolder(_version);
    if (!versionFolder) {
        LogError("the package's version has no \".\": " + _version);
        stopped = true;
        co_return;
    }
    const bool server = AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server;
    if (server) {
        _tips = kVersionTip;
        _process += 10;
        showLoadProcess(_tips, _process);
        const std::string versionPath =
            "http://" + _resourceUrl + "/" + _updateChanel + *versionFolder + "/version.txt?ver=" + NowUnix();
        LogInfo("----------versionPath:" + versionPath);
        auto answer = std::make_shared<std::pair<bool, std::string>>();
        co_await fetchText(versionPath, answer);
        // A failed fetch becomes an empty list, which the size test below refuses before
        // `remote[0]` is read. One check thus covers no answer, too few fields and a bad channel.
        const std::vector<std::string> remote =
            answer->first ? PatchFiles::SplitVersion(answer->second) : std::vector<std::string>{};
        // A channel that is not a plain name would step the bundle addresses elsewhere.
        if (remote.size() <= 4 || !PatchFiles::IsUpdateChannel(remote[0])) {
            if (!answer->first) LogError("remote version.txt: " + answer->second);
            host::UserLines::Say("patch: the resource host's version.txt " +
                                 (answer->first ? std::string("is not usable")
                                                : "could not be fetched (" + answer->second + ")") +
                                 ": " + versionPath);
            _tips = "版本比对失败，请确认网络重新开始游戏";
            _process = 0;
            showLoadProcess(_tips, _process);
            stopped = true;
            co_return;
        }
        // The server's channel replaces the package's, so it decides where the index and the
        // bundles come from, while the version folder stays that of the package. The three
        // settings below are filled before this run asks for the index address or a bundle
        // address.
        _updateChanel = remote[0];
        LogInfo("----------_updateChanel:" + _updateChanel);
        const std::string relativePath = _updateChanel + *versionFolder;
        LogInfo("----------relativePath:" + relativePath);
        AssetBundleManagerSettings::SetProductResourcesServerIpOrDomain(_resourceUrl);
        AssetBundleManagerSettings::SetProductResourcesServerPort("");
        AssetBundleManagerSettings::SetProductionResourcesRelativePath(relativePath);
        LogInfo("_versionCode:" + std::to_string(_versionCode) +
                " newVersionCode:" + std::to_string(std::atoi(remote[2].c_str())));
        co_await host::WaitForEndOfFrame{};
    }
    // A refused line is skipped; the user hears of it, since the bundle it meant to name is then
    // fetched again or missing.
    const auto refused = [](std::string file) -> PatchFiles::Log {
        // The file name is captured by value because the returned function is used after the
        // parameter of `refused` is gone.
        return [file](const std::string& line) {
            LogError(line);
            host::UserLines::Say("patch: " + file + ": " + line);
        };
    };
    if (!readPackageFile(AssetBundleManager::VERSION_FILE_NAME, text)) {
        LogError("the package has no index.txt");
        stopped = true;
        co_return;
    }
    // ReadIndex adds to what is there and a repeated name keeps its first record, so without this
    // clear a second run would compare against the old crc values.
    _localVersionDict.clear();
    PatchFiles::ReadIndex(text, _localVersionDict, refused("the package's index.txt"));
    _tips = kIndexTip;
    _process += 10;
    showLoadProcess(_tips, _process);
    _contentDict.clear();
    if (!server) {
        // Without a server the package is compared with itself: each crc is equal, versionCompare
        // queues nothing, and the run goes on to completion with no download.
        _netVersionDict = _localVersionDict;
    } else {
        auto answer = std::make_shared<std::pair<bool, std::string>>();
        const std::string indexUrl =
            AssetBundleManagerSettings::GetPlatformVersionFileUrl() + "?v=" + NowUnix();
        co_await fetchText(indexUrl, answer);
        if (!answer->first) {
            LogError("server index.txt: " + answer->second);
            host::UserLines::Say("patch: the resource host's index.txt could not be fetched (" +
                                 answer->second + "): " + indexUrl);
            stopped = true;
            co_return;
        }
        StartupSeams::AddBuriedEventID(3);
        _netVersionDict.clear();
        PatchFiles::ReadIndex(answer->second, _netVersionDict, refused("the resource host's index.txt"));
        // Starts with the line of each server bundle; versionCompare removes those it queues,
        // which leaves the lines of bundles that this pass does not fetch.
        for (const AssetBundleInfo& info : _netVersionDict.InOrder())
            _contentDict.emplace_back(info.name, info.content);
    }
    _miniFileDict.clear();
    _miniFileDictRead = true;
    // A package without an exclude list is not an error: the list stays empty and no bundle is
    // deferred. Names that the server index lacks are dropped, so each deferred record carries the
    // server's crc and size.
    if (server && readPackageFile(AssetBundleManager::EXCLUDE_FILE_NAME, text)) {
        for (const std::string& name : PatchFiles::ReadExclude(text, refused("the package's exclude.txt"))) {
            if (const AssetBundleInfo* info = _netVersionDict.Find(name)) _miniFileDict.Add(*info);
        }
    }
    co_await host::NextFrame{};
    co_await versionCompare();
}

// A deferred bundle counts here only once its current content is in the cache; before that it is
// left for the scene that needs it. Other bundles are always compared.
bool UpdateGame::isNeedUpdate(const std::string& fileName) const {
    if (!_miniFileDict.Contains(fileName)) return true;
    return isDownloaded(fileName);
}

std::string UpdateGame::BundleUrl(const AssetBundleInfo& info) {
    return AssetBundleManagerSettings::GetPlatformAssetBundlesUrl() + "/" + info.directory + "/" + info.name;
}

// Asks about deferred bundles only; any other name gives true, so callers must not read true as
// proof of a cached file. A missing cache gives false, as does a name the server index lacks.
bool UpdateGame::isDownloaded(const std::string& fileName) const {
    if (!_miniFileDict.Contains(fileName)) return true;
    const AssetBundleInfo* info = _netVersionDict.Find(fileName);
    if (!info || !cache_) return false;
    return cache_->IsCached(BundleUrl(*info), info->crc);
}

// Builds the download queue from the two indexes, tells the loading screen and the user what will
// happen, and starts the fetch. The counters are reset here, once per run, and not at each retry
// pass.
host::Task UpdateGame::versionCompare() {
    StartupSeams::AddBuriedEventID(4);
    co_await host::WaitForEndOfFrame{};
    // Created before the loop because isNeedUpdate reaches isDownloaded, which answers false for
    // deferred bundles as long as no cache exists.
    Cache();
    std::deque<std::string> queue;
    _downloadTotalSize = 0;
    isHot = false;
    for (const AssetBundleInfo& info : _netVersionDict.InOrder()) {
        if (!isNeedUpdate(info.name)) continue;
        const AssetBundleInfo* local = _localVersionDict.Find(info.name);
        // A package crc of 10 against a server crc of 12 queues the bundle, and so does a bundle
        // the package does not have. The size plays no part in the comparison.
        if (local && local->crc == info.crc) continue;
        isHot = true;
        queue.push_back(info.name);
        _downloadTotalSize += info.size;
        std::erase_if(_contentDict, [&](const auto& entry) { return entry.first == info.name; });
    }
    NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE, isHot);
    _downloadFailedCount = 0;
    _downloadQueue = std::move(queue);
    _downloadFailedQueue.clear();
    _downloadTotalCount = static_cast<int>(_downloadQueue.size());
    fetchesStarted_ = 0;
    // A rerun finds the changed bundles in the cache and fetches none: the loading screen still
    // counts through them, but the user is told there is nothing to fetch.
    int toFetch = 0;
    for (const std::string& name : _downloadQueue) {
        const AssetBundleInfo* info = _netVersionDict.Find(name);
        // Game code is counted whatever the cache says, since downloadCode keeps it in its own
        // folder and checks the stored copy itself.
        if (info && (info->name == gameCodeFileName || !Cache().IsCached(BundleUrl(*info), info->crc)))
            ++toFetch;
    }
    if (_downloadTotalCount > 0) {
        _tips = "开始下载更新资源";
        _process = 0;
        notifyLoadProcess(_tips, _process);
        if (toFetch > 0) sayLoadProcess(_tips, _process);
    }
    if (toFetch == 0) {
        host::UserLines::Say(_downloadTotalCount == 0
                                 ? std::string("patch: nothing to fetch, the package is up to date")
                                 : "patch: nothing to fetch, the " + std::to_string(_downloadTotalCount) +
                                       " changed files are in the download cache");
    }
    StartupSeams::AddBuriedEventID(5);
    co_await host::WaitForEndOfFrame{};
    if (!Reachable()) {
        networkError();
        co_return;
    }
    co_await startUpdateDownload();
}

// Each turn of the loop does one of three things: takes the next file, completes when the queue
// and the failed list are both empty, or turns the failed list into a new queue. When the retries
// are used up it stops with a message.
host::Task UpdateGame::startUpdateDownload() {
    for (;;) {
        if (!_downloadQueue.empty()) {
            // Taken before the pop, so the file about to start is not counted: with 8 files and 7
            // still queued, `done` is 1, and 12.5 percent rounds to 12 because halves go to the
            // even number.
            const int done = _downloadTotalCount - static_cast<int>(_downloadQueue.size());
            _tips = "正在下载更新资源 " + std::to_string(done) + "/" + std::to_string(_downloadTotalCount);
            _process = RoundHalfEven(done * 100.0 / _downloadTotalCount);
            notifyLoadProcess(_tips, _process);
            const std::string name = _downloadQueue.front();
            _downloadQueue.pop_front();
            const AssetBundleInfo* found = _netVersionDict.Find(name);
            if (!found) {
                LogError("出错了，要下载的文件不存在:" + name);
                // Dropped rather than marked as failed, since a retry would look in the same
                // index.
                continue;
            }
            // A copy, because the coroutine is suspended during the download and `found` points
            // into an index that another CheckRoad run clears and refills.
            const AssetBundleInfo info = *found;
            const std::string url = BundleUrl(info);
            // A cached file has already moved the loading screen above; skipping here keeps it out
            // of the user's lines and out of fetchesStarted_.
            if (info.name != gameCodeFileName && Cache().IsCached(url, info.crc)) continue;
            sayLoadProcess(_tips, _process);
            ++fetchesStarted_;
            if (isHot) NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE_NAME, info.name);
            auto ok = std::make_shared<bool>(false);
            std::function<void(bool)> onDone = [ok](bool success) { *ok = success; };
            co_await downloadFile(info.size, url, info.name, info.crc, info.directory, onDone);
            if (*ok) {
                LogInfo("----------content----------:" + info.content);
            } else {
                _downloadFailedQueue.push_back(info.name);
            }
            continue;
        }
        if (_downloadFailedQueue.empty()) {
            // The loading screen is handed on at its last count; the user hears the pass end.
            if (fetchesStarted_ > 0)
                sayLoadProcess("正在下载更新资源 " + std::to_string(_downloadTotalCount) + "/" +
                                   std::to_string(_downloadTotalCount),
                               100);
            NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE, false);
            isHot = false;
            // After game code was handled the player chooses: confirming asks the Android side to
            // restart and leaves the callbacks unrun, cancelling runs them and the game goes on
            // with the code it has loaded.
            if (codeHot) {
                MessageBox::ShowUpLoading(
                    "", "代码已经更新,是否确认退出游戏？",
                    [] { host::AndroidBridge::CallMethod("UpdateGame", "restart"); },
                    MessageBoxStyleType::OK_CANCLE, [this] { runCompletion(); }, {}, 0, {}, {},
                    CanvasLayerOption::Loading, false);
            } else {
                runCompletion();
            }
            co_return;
        }
        // The first pass is not counted, so a file gets at most DOWNLOAD_FAILED_COUNT further
        // attempts. The total shrinks to the failed files: if 2 of 10 failed, the next pass counts
        // from 0/2. The swap with the cleared queue leaves the failed list empty for the new pass.
        if (_downloadFailedCount < DOWNLOAD_FAILED_COUNT) {
            ++_downloadFailedCount;
            _downloadQueue.clear();
            _downloadQueue.swap(_downloadFailedQueue);
            _downloadTotalCount = static_cast<int>(_downloadQueue.size());
            _tips = "重新下载更新资源";
            _process = 0;
            showLoadProcess(_tips, _process);
            co_await host::WaitForEndOfFrame{};
            continue;
        }
        stopped = true;
        MessageBox::ShowUpLoading("游戏更新失败", "游戏资源版本更新失败，请检查网络设置后重新启动游戏重试！",
                                  {}, MessageBoxStyleType::OK, {}, {}, 0, {}, {}, CanvasLayerOption::Loading,
                                  true);
        co_return;
    }
}

void UpdateGame::runCompletion() {
    std::vector<std::function<void()>> callbacks;
    // The list is emptied before the first call, so a callback may call checkUpdate without
    // disturbing this loop, and no callback runs twice.
    callbacks.swap(_onUpdateInitialized);
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

// Fetches one file and reports through `callback`, whatever the outcome. The strings are taken by
// value because backDownloadMiniFiles starts this coroutine and returns, which ends the life of
// its locals while the download still runs.
host::Task UpdateGame::downloadFile(int size, std::string wwwPath, std::string fileName, std::uint32_t crc,
                                    std::string directory, std::function<void(bool)> callback) {
    (void)directory;
    // Game code skips the cache: it needs a signature beside it and a fixed place on disk.
    if (fileName == gameCodeFileName) {
        auto ok = std::make_shared<bool>(false);
        co_await downloadCode(wwwPath, fileName, crc, size, ok);
        host::UserLines::Say(fileName + (*ok ? ": fetched" : ": failed"));
        if (callback) callback(*ok);
        co_return;
    }
    host::DownloadCache& cache = Cache();
    auto ready = [&cache] { return cache.Ready(); };
    co_await host::WaitUntil(ready);
    struct Outcome {
        bool done = false;
        bool ok = false;
        std::string error;
    };
    // Shared with the cache's callback, which may still be called after this coroutine has ended.
    auto outcome = std::make_shared<Outcome>();
    host::DownloadCache::Expect expect;
    // The cast cannot wrap, since ReadIndex refuses a negative size.
    expect.size = static_cast<std::uint64_t>(size);
    expect.crc = crc;
    // The crc is part of the address, so a changed bundle is asked for under a new one: crc 77
    // ends in "?ver=77".
    const auto id = cache.Request(wwwPath + "?ver=" + std::to_string(crc), crc, expect,
                                  [outcome](bool ok, const std::string& error) {
                                      outcome->done = true;
                                      outcome->ok = ok;
                                      outcome->error = error;
                                  });
    while (!outcome->done) {
        if (isHot)
            NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS,
                         static_cast<float>(cache.Progress(id)));
        co_await host::NextFrame{};
    }
    if (outcome->ok) {
        // The last value polled in the loop may lie below 1, so the full bar is sent explicitly.
        if (isHot) NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS, 1.0f);
        host::UserLines::Say(fileName + ": fetched");
    } else {
        host::UserLines::Say(fileName + ": failed (" + outcome->error + ")");
    }
    if (callback) callback(outcome->ok);
}

// Leaves a checked code file and its signature in the "files" folder. `ok` comes in as false and
// is set only when a stored pair passes or a new one has been fully written, so each plain return
// below means failure and the caller may retry.
host::Task UpdateGame::downloadCode(std::string wwwPath, std::string fileName, std::uint32_t crc, int size,
                                    std::shared_ptr<bool> ok) {
    codeHot = true;
    const std::filesystem::path folder = AssetBundleManager::DataFolder() / "files";
    const std::filesystem::path file = folder / fileName;
    std::filesystem::path signatureFile = file;
    signatureFile += ".sig";
    std::string stored;
    std::string storedSignature;
    // Both files must be readable, match the crc of the index and pass the signature check for the
    // download to be skipped. A pair that fails is deleted, so it is not found again if the new
    // download fails too.
    if (ReadFile(file, stored) && ReadFile(signatureFile, storedSignature)) {
        CRC32 check;
        check.update({reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()});
        if (check.getValue() == crc && CodeSignature::Verify(stored, storedSignature, codeSigningKey)) {
            *ok = true;
            co_return;
        }
        std::error_code ec;
        std::filesystem::remove(file, ec);
        std::filesystem::remove(signatureFile, ec);
    }
    // Both parts are held in memory and checked before anything is written, so a failed fetch or
    // check puts no new file on disk.
    auto body = std::make_shared<std::pair<bool, std::string>>();
    co_await fetchText(wwwPath, body);
    if (!body->first) co_return;
    auto signature = std::make_shared<std::pair<bool, std::string>>();
    const std::string signatureUrl = wwwPath + ".sig";
    co_await fetchText(signatureUrl, signature);
    if (!signature->first) co_return;
    CRC32 check;
    check.update({reinterpret_cast<const std::uint8_t*>(body->second.data()), body->second.size()});
    if (body->second.size() != static_cast<std::size_t>(size) || check.getValue() != crc) {
        LogError("game code does not match its index line: " + fileName);
        co_return;
    }
    if (!CodeSignature::Verify(body->second, signature->second, codeSigningKey)) {
        LogError("game code signature does not verify: " + fileName);
        co_return;
    }
    // fetchText reports no progress, so the bar for this file goes to full in one step.
    if (isHot) NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE_PROCESS, 1.0f);
    // saveBytes: written beside and renamed, the signature first so that a code file is never
    // there without it.
    LogInfo(file.string());
    std::error_code ec;
    // The result is not tested here; if the folder is missing, opening the ".part" file fails and
    // the check of `out` returns.
    std::filesystem::create_directories(folder, ec);
    for (const auto& [target, bytes] :
         {std::pair{signatureFile, &signature->second}, std::pair{file, &body->second}}) {
        std::filesystem::path part = target;
        part += ".part";
        {
            // The inner block closes the stream before the rename, so buffered bytes are written
            // out under the ".part" name first.
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
            if (!out) co_return;
        }
        std::filesystem::rename(part, target, ec);
        if (ec) co_return;
    }
    *ok = true;
}

// Deferred scene bundles.

std::string UpdateGame::SceneBundleName(int mapScence) {
    // 12 gives "scene_bundle_12.bundle". The result has to equal a name in the index, since it is
    // looked up as it stands.
    return "scene_bundle_" + std::to_string(mapScence) + ".bundle";
}

// True only for a scene whose bundle is deferred, known to the server index and not yet in the
// cache. An unknown scene, or a load mode other than Server, gives false, so the scene is not held
// back.
bool UpdateGame::isNeedDownloadByScene(int sceneId) const {
    if (AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server) return false;
    const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId);
    if (!scene) return false;
    const std::string name = SceneBundleName(scene->mapScence);
    if (!_netVersionDict.Contains(name)) return false;
    return _miniFileDict.Contains(name) && !isDownloaded(name);
}

void UpdateGame::showDownloadMiniMessage(int sceneId) {
    _needSceneId = sceneId;
    MessageBox::Show(
        "资源下载", "需要等待游戏资源下载完成才能下一个场景，是否现在开始下载资源？",
        [this] { checkDownloadMini(false, _needSceneId); }, MessageBoxStyleType::OK_CANCLE, {}, {}, 0, {}, {},
        CanvasLayerOption::Overlay, false);
}

// Fetches the deferred bundles up to and including that of the scene, with visible progress.
// `isAuto` decides the end of the chain: true asks for the scene loading view, false closes it.
void UpdateGame::checkDownloadMini(bool isAuto, int sceneId) {
    _autoLoadingScene = isAuto;
    _needSceneId = sceneId;
    if (AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server) return;
    _downloadMiniFileList.clear();
    std::string target;
    if (const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(_needSceneId))
        target = SceneBundleName(scene->mapScence);
    std::deque<std::string> names;
    // The order of the exclude list matters: with a, scene_bundle_5 and b all outstanding and
    // scene bundle 5 wanted, the first two are queued and b is left for later. For an unknown
    // scene `target` stays empty and matches no name, so all outstanding bundles are queued.
    for (const AssetBundleInfo& info : _miniFileDict.InOrder()) {
        if (isDownloaded(info.name) || !_netVersionDict.Contains(info.name)) continue;
        names.push_back(info.name);
        if (info.name == target) break;
    }
    // Makes the chain show its count and stop with a question when a file fails.
    _isDownloadAll = true;
    _needDownloadCount = static_cast<int>(names.size());
    _tips = "开始下载资源: 0/" + std::to_string(_needDownloadCount);
    _process = 0;
    showLoadProcess(_tips, _process);
    isHot = true;
    NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE, true);
    startDownloadMiniFiles(std::move(names));
}

// Queues all outstanding deferred bundles without opening the loading screen or changing
// _isDownloadAll and isHot. While that flag is false, a failed file is passed over and the next
// one starts. Names still waiting in a list make the call do nothing.
void UpdateGame::backDownloadMini() {
    if (AssetBundleManagerSettings::LoadMode() != AssetBundleLoadMode::Server) return;
    if (!_miniFileDictRead) {
        LogError("读取exclude.txt出错了!");
        return;
    }
    if (!_downloadMiniFileList.empty()) return;
    std::deque<std::string> names;
    for (const AssetBundleInfo& info : _miniFileDict.InOrder()) {
        if (!isDownloaded(info.name)) names.push_back(info.name);
    }
    startDownloadMiniFiles(std::move(names));
}

// Empties the waiting names but keeps the chain number, so a file already being fetched goes on
// and its callback still counts as current.
void UpdateGame::clearAllDownload() {
    _autoLoadingScene = false;
    _downloadMiniFileList.clear();
}

bool UpdateGame::isNeedDownloadMiniPack() const {
    return AssetBundleManagerSettings::LoadMode() == AssetBundleLoadMode::Server;
}

// Removes a stored preference only; cached bundles and waiting downloads stay.
void UpdateGame::clearDownload() { host::Prefs::DeleteKey(KEY_ISMINIPACKUPDATED); }

void UpdateGame::startDownloadMiniFiles(std::deque<std::string> names) {
    LogInfo("开始下载小包文件!");
    _downloadMiniFileList = std::move(names);
    // The new number retires the earlier chain: its running file may finish, but its callback sees
    // a different miniChain_ and starts nothing more.
    backDownloadMiniFiles(++miniChain_);
}

// Starts at most one download and returns; the download's callback calls this again for the next
// name. The loop itself only passes over names that are cached or missing from the index. When the
// list runs out, it reports the end to the loading view.
void UpdateGame::backDownloadMiniFiles(unsigned chain) {
    while (chain == miniChain_) {
        if (_downloadMiniFileList.empty()) {
            _isDownloadAll = false;
            if (_autoLoadingScene) {
                NotifyFacade(NotificationConstant::SHOW_LOADING_SCENE_VIEW);
                // Cleared after use, so a later chain does not ask for the scene view again.
                _autoLoadingScene = false;
            } else {
                NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
            }
            return;
        }
        _currentDownloadFileName = _downloadMiniFileList.front();
        _downloadMiniFileList.pop_front();
        const AssetBundleInfo* found = _netVersionDict.Find(_currentDownloadFileName);
        if (!found) {
            LogError("出错了，要下载的文件不存在:" + _currentDownloadFileName);
            continue;
        }
        const AssetBundleInfo info = *found;
        const std::string url = BundleUrl(info);
        if (Cache().IsCached(url, info.crc)) continue;
        LogInfo("开始下载文件:" + info.name);
        if (isHot) NotifyFacade(NotificationConstant::SHOW_LOADING_ONE_FILE_NAME, info.name);
        StartCoroutine(
            downloadFile(info.size, url, info.name, info.crc, info.directory, [this, chain, url](bool ok) {
                LogInfo((ok ? "下载文件成功:" : "下载文件失败:") + url);
                // A file of a replaced download list ends there: the new list has its own chain.
                if (chain != miniChain_) return;
                if (_isDownloadAll) {
                    // Counts the file just finished, even a failed one: with 3 needed and 2 still
                    // waiting, `done` is 1 and the bar shows 33. A positive `done` also means that
                    // the divisor below is not zero.
                    const int done = _needDownloadCount - static_cast<int>(_downloadMiniFileList.size());
                    if (done > 0) {
                        _tips = "开始下载资源: " + std::to_string(done) + "/" +
                                std::to_string(_needDownloadCount);
                        _process = RoundHalfEven(done * 100.0 / _needDownloadCount);
                        showLoadProcess(_tips, _process);
                    }
                }
                // A quiet chain goes on after a failure, while a visible one goes on only after
                // success and otherwise asks the player.
                if (!_isDownloadAll || ok) {
                    backDownloadMiniFiles(chain);
                    return;
                }
                MessageBox::ShowUpLoading(
                    "资源下载", "下载失败，请检查网络连接是否正常！是否继续下载",
                    [this] { checkDownloadMini(_autoLoadingScene, _needSceneId); },
                    MessageBoxStyleType::OK_CANCLE,
                    [this] {
                        // Declining during an automatic scene load logs the player out, as the
                        // scene still lacks its bundle; otherwise it is enough to close the view.
                        if (_autoLoadingScene) {
                            StartupSeams::Instance().userLogout();
                        } else {
                            NotifyFacade(NotificationConstant::CLOSE_LOADING_SCENE_VIEW);
                        }
                    },
                    {}, 0, {}, {}, CanvasLayerOption::Loading, true);
            }));
        return;
    }
}
