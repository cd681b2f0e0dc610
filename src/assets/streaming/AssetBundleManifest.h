#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace AssetsManager {

// Which bundles each bundle of the streaming assets needs: the text asset "AssetBundleManifest" of
// the manifest bundle, one line per bundle, "name=dependency,dependency" (a name without "=" needs
// nothing; empty lines and lines starting with "#" are skipped).
class AssetBundleManifest {
public:
    static constexpr const char* kAssetName = "AssetBundleManifest";

    // None, with the line that does not read in `error`, for text of another shape.
    static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string& error);

    // Everything the bundle needs, directly or through another: each bundle once, a bundle after
    // the ones it needs itself; a cycle is cut where it comes back.
    std::vector<std::string> GetAllDependencies(const std::string& name) const;

private:
    void Collect(const std::string& name, std::vector<std::string>& out,
                 std::vector<std::string>& path) const;

    std::map<std::string, std::vector<std::string>> direct_;
};

}  // namespace AssetsManager
