#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// An append-only UTF-8 text file for log lines. It is never truncated: it grows across runs.
class LogFile {
public:
    explicit LogFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    // Creates the file, empty, when it does not exist (its folder too). Throws std::runtime_error
    // when it cannot be created.
    void EnsureExists() const;

    // Appends each text followed by a line break; a byte-order mark goes first when the file is empty.
    // Throws std::runtime_error when the file cannot be opened or written, so that the caller keeps
    // the texts for a later attempt.
    void Append(const std::vector<std::string>& texts) const;

    // Deletes the file; false when there was none or it could not be deleted.
    bool Remove() const;

private:
    std::filesystem::path path_;
};

}  // namespace host
