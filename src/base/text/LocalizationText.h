#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Text lookup by key in the current language ("CN" at start). The table is the text asset
// "LocalizationText" of the bundle "config_bundle_localization", loaded on the first lookup. A key
// without a text yields itself, so a missing translation shows the key rather than nothing.
// Main thread only.
class LocalizationText {
public:
    LocalizationText() = delete;

    static constexpr const char* kBundle = "config_bundle_localization.bundle";
    static constexpr const char* kAsset = "LocalizationText";

    // The key's text; the key itself when the key is absent or its text is empty.
    static std::string GetText(std::string_view key);

    static const std::string& GetLanguage() { return _language; }
    // A different code reloads the table; the same code does nothing. The code is not stored.
    static void SetLanguage(const std::string& code);

    // The table, loaded while it is empty: a load that failed (no bundle, no asset, or a document
    // that cannot be read) leaves it empty and the next lookup tries again. A failure is logged
    // once until a load succeeds.
    static const std::unordered_map<std::string, std::string>& GetContent();

    // Reads a table document into `content` for one language. False with the reason in `error`
    // when the text is not a readable document.
    static bool ParseContent(std::string text, const std::string& language,
                             std::unordered_map<std::string, std::string>& content, std::string& error);

    // Back to an empty table in "CN" (tests).
    static void ResetForTests();

    // How the text asset is read (bare bundle name, asset name): the asset layer installs its
    // synchronous load; unset, the bundle is opened from the registry's folder.
    static inline std::function<std::optional<std::string>(const std::string&, const std::string&)> loadSync;

private:
    static void CreateContent();

    static inline std::unordered_map<std::string, std::string> _content;
    static inline std::string _language = "CN";
    // The last load failed and said so; the failures after it stay quiet.
    static inline bool _failureLogged = false;
};
