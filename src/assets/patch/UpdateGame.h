#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/patch/AssetBundleInfo.h"
#include "host/scene/Component.h"
#include "host/scene/Task.h"

namespace host {
class DownloadCache;
class HttpClient;
}  // namespace host

// The patcher: at every start it compares the package's bundle index with the resource host's,
// fetches what changed into the download cache (retrying what failed), handles the game-code
// file, and hands back to whoever asked. Later it fetches the deferred scene bundles, in the
// foreground before a scene that needs one or in the background after each scene load.
// Class-wide state on one component kept across scene loads. Main thread only.
class UpdateGame : public host::Component {
public:
    static constexpr int DOWNLOAD_FAILED_COUNT = 3;
    static constexpr const char* KEY_ISMINIPACKUPDATED = "key_isminipackupdated";

    // Build settings.
    // The index entry that is the game code rather than a bundle.
    static inline std::string gameCodeFileName = "libgamecode.so";
    // The Ed25519 public key (64 hexadecimal digits) the game code's signature must verify against.
    static inline std::string codeSigningKey;
    // A download that receives nothing for this long fails.
    static inline double downloadStallSeconds = 20;
    // Whether the device can reach a network; a setting so that a run can be told it cannot.
    static inline std::function<bool()> reachability;

    static void checkUpdate(std::function<void()> callback);
    static UpdateGame* Instance();
    // The patcher's component, made (kept across scene loads) when absent, without patching.
    static UpdateGame& Ensure();

    void showLoadProcess(const std::string& tips, int process);
    bool isNeedUpdate(const std::string& fileName) const;
    bool isDownloaded(const std::string& fileName) const;
    // The download address of a server-index record: base + "/" + directory + "/" + name.
    static std::string BundleUrl(const AssetBundleInfo& info);

    // The per-file download; calls back with the outcome. `size` and `crc` are what the body must
    // match to count.
    host::Task downloadFile(int size, std::string wwwPath, std::string fileName, std::uint32_t crc,
                            std::string directory, std::function<void(bool)> callback);

    // Deferred scene bundles.
    bool isNeedDownloadByScene(int sceneId) const;
    void showDownloadMiniMessage(int sceneId);
    void checkDownloadMini(bool isAuto, int sceneId);
    void backDownloadMini();
    void clearAllDownload();
    bool isNeedDownloadMiniPack() const;
    static void clearDownload();
    static std::string SceneBundleName(int mapScence);

    // State, read by tests and the run.
    std::string _persistentDataPath;
    std::string _tips;
    int _process = 0;
    std::string _updateChanel;
    std::string _version;
    int _versionCode = 0;
    std::string _platform;
    std::string _resourceUrl;
    BundleIndex _localVersionDict;
    BundleIndex _netVersionDict;
    std::vector<std::pair<std::string, std::string>> _contentDict;
    BundleIndex _miniFileDict;
    bool _miniFileDictRead = false;
    std::deque<std::string> _downloadQueue;
    std::deque<std::string> _downloadFailedQueue;
    int _downloadTotalCount = 0;
    std::int64_t _downloadTotalSize = 0;
    int _downloadFailedCount = 0;
    std::deque<std::string> _downloadMiniFileList;
    bool _autoLoadingScene = false;
    int _needSceneId = 0;
    bool _isDownloadAll = false;
    int _needDownloadCount = 0;
    std::string _currentDownloadFileName;
    bool isHot = false;
    bool codeHot = false;
    // Set once patching has stopped without handing back (a failure message or tip).
    bool stopped = false;
    std::vector<std::function<void()>> _onUpdateInitialized;

    host::DownloadCache& Cache();
    host::HttpClient& Http();

    static void ResetForTests();

    UpdateGame();
    ~UpdateGame() override;

protected:
    void Update() override;

private:
    host::Task CheckRoad();
    host::Task versionCompare();
    host::Task startUpdateDownload();
    host::Task fetchText(std::string url, std::shared_ptr<std::pair<bool, std::string>> out);
    host::Task downloadCode(std::string wwwPath, std::string fileName, std::uint32_t crc, int size,
                            std::shared_ptr<bool> ok);
    void startDownloadMiniFiles(std::deque<std::string> names);
    void backDownloadMiniFiles(unsigned chain);
    void runCompletion();
    void networkError();
    // The progress message alone, and the user's line of it alone.
    void notifyLoadProcess(const std::string& tips, int process);
    static void sayLoadProcess(const std::string& tips, int process);
    bool Reachable() const;
    bool readPackageFile(const std::string& name, std::string& text) const;

    std::unique_ptr<host::HttpClient> http_;
    std::unique_ptr<host::DownloadCache> cache_;
    // Each start of a deferred download list is a new chain; a file of an older chain that
    // completes does not continue it.
    unsigned miniChain_ = 0;
    // Downloads started since the comparison, retry passes included.
    int fetchesStarted_ = 0;
};
