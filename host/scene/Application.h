#pragma once

#include <filesystem>

namespace host {

// Where the application keeps its files. The executable sets both folders from its options before
// anything reads them; until then they are the working folder.
class Application {
public:
    // The application package's own files (read-only at run time).
    static std::filesystem::path DataPath();
    static void SetDataPath(std::filesystem::path path);
    // The folder that keeps files across runs (downloads, settings, logs).
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    // True while an engine exists to run frames.
    static bool IsPlaying();
};

}  // namespace host
