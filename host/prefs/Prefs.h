#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

// The key-value settings store of the device: one SQLite file in the data folder. Every write is
// committed before it returns, so Save has nothing left to do but is kept for the callers that
// ask for it. Values keep the kind they were set with; reading another kind gives the default.
// Until Open is called the store lives in memory. Main thread only.
class Prefs {
public:
    Prefs() = delete;

    // Opens (or makes) the file. A file that is not a readable store is moved aside, as it was
    // found, to "<file>.unreadable" (its journal files are dropped), the user is told, and a fresh
    // one is made. False when no store can be made.
    static bool Open(const std::filesystem::path& file, std::string& error);
    static void Close();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static double GetFloat(const std::string& key, double defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, double value);
    static void SetString(const std::string& key, const std::string& value);
    static void Save();

    // Back to an empty store in memory (tests).
    static void ResetForTests();
};

}  // namespace host
