/*
 * Keeps only a path and opens the file anew for each call, so no handle stays open between
 * appends.
 */
#include "host/log/LogFile.h"

#include "host/log/ConsoleLine.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace host {

LogFile::LogFile(std::filesystem::path path) : path_(std::move(path)) {}

void LogFile::EnsureExists() const {
    std::error_code error;
    if (std::filesystem::exists(path_, error)) return;
    // A failure here is ignored because opening the file then fails and throws.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), error);
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    if (!file) throw std::runtime_error("cannot create log file " + path_.string());
}

void LogFile::Append(const std::vector<std::string>& texts) const {
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    if (!file) throw std::runtime_error("cannot open log file " + path_.string());
    // After opening for append, the position may still read 0 on a file with content, which would
    // add a second mark.
    file.seekp(0, std::ios::end);
    if (file.tellp() == std::streampos(0)) file << "\xEF\xBB\xBF";
    for (const std::string& text : texts) file << ConsoleLine::Escaped(text, true) << '\n';
    // Flushed first so that buffered write errors show in the check.
    file.flush();
    if (!file) throw std::runtime_error("cannot write log file " + path_.string());
}

bool LogFile::Remove() const {
    std::error_code error;
    return std::filesystem::remove(path_, error);
}

}  // namespace host
