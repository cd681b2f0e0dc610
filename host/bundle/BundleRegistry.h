#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/bundle/Bundle.h"

namespace host {

// The resident bundles, by file name ("tables.bundle"), read from one folder.
// Each Load takes one reference; a bundle stays resident until its references are released (or
// the registry is cleared). Main thread only.
class BundleRegistry {
public:
    BundleRegistry() = delete;

    // Where bundle files are read from.
    static void SetFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& Folder();

    // The resident bundle of that file name, opened now when it is not yet; one more reference.
    // nullptr with the reason in `error` when the file cannot be opened.
    static Bundle* Load(const std::string& fileName, std::string& error);
    // The resident bundle, or nullptr; takes no reference.
    static Bundle* Find(const std::string& fileName);
    // Drops one reference (never below 0); with `force`, or at 0 references, the bundle is closed.
    static void Release(const std::string& fileName, bool force);
    static int References(const std::string& fileName);

    // Closes every bundle and forgets the folder (tests).
    static void Clear();

    // Names a bundle may have: one or more "/"-separated segments of letters, digits, "_", "-"
    // and "."; no empty, "." or ".." segment, no "\\", at most 255 bytes. Only such a name
    // becomes part of a path.
    static bool IsBundleName(std::string_view name);

    // The resident bundle of that name, or the file opened now and made resident under the name
    // (one reference). A resident name is never opened again. nullptr with the reason in `error`.
    static Bundle* Open(const std::string& name, const std::filesystem::path& file, std::string& error);

    // An open that ends on a later frame (Tick). Its result is resident under its name from the
    // frame it ends; a name already resident ends with that bundle without a second open.
    class PendingOpen {
    public:
        bool IsDone() const { return done_; }
        double Progress() const { return done_ ? 1.0 : progress_; }
        Bundle* Result() const;
        const std::string& Error() const { return error_; }
        const std::string& Name() const { return name_; }

    private:
        friend class BundleRegistry;
        std::string name_;
        std::filesystem::path file_;
        int framesLeft_ = 1;
        double progress_ = 0;
        bool done_ = false;
        std::string error_;
    };
    static std::shared_ptr<PendingOpen> OpenAsync(const std::string& name, const std::filesystem::path& file);
    // Fails a pending open (the file it waited for never came).
    static void Fail(PendingOpen& open, std::string error);

    // An asset load that ends on a later frame; holds its own copy of the asset.
    class PendingAsset {
    public:
        bool IsDone() const { return done_; }
        double Progress() const { return done_ ? 1.0 : 0.0; }
        const std::optional<Asset>& Result() const { return result_; }

    private:
        friend class BundleRegistry;
        std::string bundle_;
        std::string asset_;
        std::optional<AssetKind> kind_;
        int framesLeft_ = 1;
        bool done_ = false;
        std::optional<Asset> result_;
    };
    // The asset of that name, and of that kind when one is given (Bundle::LoadAsset).
    static std::shared_ptr<PendingAsset> LoadAssetAsync(const std::string& bundleName,
                                                        const std::string& asset,
                                                        std::optional<AssetKind> kind = std::nullopt);

    // Advances the pending opens and asset loads by one frame; those due end now, in request order.
    static void Tick();
    // How many Ticks an open or asset load takes (1 unless a test chooses another).
    static void SetAsyncFrames(int frames);

    // Closes a resident bundle now, whatever its references; the assets taken out stay valid.
    static void Close(const std::string& name);
    // How many times a file was opened under that name since the last Clear.
    static int Opens(const std::string& name);
    static std::size_t ResidentCount();
};

}  // namespace host
