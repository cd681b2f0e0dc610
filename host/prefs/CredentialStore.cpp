/*
 * Keeps a map of secrets in memory and mirrors it to one private JSON file. Open prepares the
 * folder, reads and parses the file and fills the single process-wide Store; Set and Delete change
 * the map first and then have Persist write all of it again. Has and Get are answered from the map
 * and do not touch the disk. While the store has no file path, Persist does nothing and reports
 * success, which is how the in-memory mode works.
 */
#include "host/prefs/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>

#include "host/log/Log.h"

namespace host {

namespace {

struct Store {
    std::filesystem::path file;  // empty: in memory
    std::map<std::string, Secret> values;
};

Store& TheStore() {
    static auto* store = new Store;  // never destroyed: callers may write from their own destructors
    return *store;
}

std::string Reason(int number) { return std::strerror(number); }

// A folder only the user may enter: made with 0700, narrowed to it when wider.
bool MakePrivateFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // Folders made here get the mode that the umask leaves; the last one is narrowed further down,
    // its parents are not.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make the folder " + folder.string() + ": " + ec.message();
        return false;
    }
    struct stat info {};
    // lstat looks at the entry itself, so a link to a folder is refused here instead of having its
    // target's mode changed by chmod.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = folder.string() + " is not a folder";
        return false;
    }
    // The permission bits must match exactly, so a narrower mode such as 0500 is also set to 0700,
    // which the later writes need.
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) {
        error = "cannot make the folder " + folder.string() + " private: " + Reason(errno);
        return false;
    }
    return true;
}

// The file's text; none (and the reason) when it cannot be read. A missing file reads as "".
std::optional<std::string> ReadPrivateFile(const std::filesystem::path& file, std::string& error) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a link. The type and mode
    // checks below use the open descriptor, so they apply to the very file that is read, even if
    // the path is changed meanwhile.
    const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        // On a first run there is no file: the empty text parses to an empty map, and the file is
        // made by the first write.
        if (errno == ENOENT) return std::string();
        error = "cannot open " + file.string() + ": " + Reason(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        error = file.string() + " is not a regular file";
        return std::nullopt;
    }
    if ((info.st_mode & 0777) != 0600) {
        if (fchmod(fd, 0600) != 0) {
            // The reason is taken before close, which may change errno.
            error = "cannot make " + file.string() + " private: " + Reason(errno);
            close(fd);
            return std::nullopt;
        }
        Log::Warning("credentials: " + file.string() + " was readable by others; narrowed to mode 0600");
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal that arrives before any data is no failure; the read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "cannot read " + file.string() + ": " + Reason(errno);
            close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

// write may take only part of the text: if it accepts 4096 of 10000 bytes, the next round goes on
// from byte 4096.
bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        // A write of 0 bytes counts as a failure, so the loop cannot spin without progress.
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// Writes the whole store beside the file and renames it over the old one.
bool Persist(const Store& store, std::string& error) {
    if (store.file.empty()) return true;
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : store.values) object[key] = value.Reveal();
    std::string text = object.dump();
    std::filesystem::path temporary = store.file;
    temporary += ".new";
    // A file left by an interrupted write would make O_EXCL fail below. That there is usually
    // nothing to remove does not matter, so the result is ignored.
    unlink(temporary.c_str());
    // O_EXCL ensures that the values go into a file made by this call. It lies beside the target
    // so that the rename stays within one file system and replaces the old file in one step.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool ok = fd >= 0;
    if (!ok) error = "cannot create " + temporary.string() + ": " + Reason(errno);
    // The process's umask can only narrow 0600; fchmod makes sure of it.
    if (ok && (fchmod(fd, 0600) != 0 || !WriteAll(fd, text) || fsync(fd) != 0)) {
        error = "cannot write " + temporary.string() + ": " + Reason(errno);
        ok = false;
    }
    if (fd >= 0) close(fd);
    // The text holds the values in the clear. explicit_bzero is not optimised away, as a plain
    // memset of a string about to be destroyed could be.
    explicit_bzero(text.data(), text.size());
    // The contents were flushed with fsync before this point, so after a crash the name cannot
    // lead to a half-written file.
    if (ok && rename(temporary.c_str(), store.file.c_str()) != 0) {
        error = "cannot replace " + store.file.string() + ": " + Reason(errno);
        ok = false;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The rename is a change to the folder, so the folder is flushed as well. A failure here is
    // not reported, since the new file is already in place.
    const int folder = open(store.file.parent_path().empty() ? "." : store.file.parent_path().c_str(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

// The values of a store text; none when it is not an object of texts.
std::optional<std::map<std::string, Secret>> ParseStore(const std::string& text) {
    std::map<std::string, Secret> values;
    // Empty text is not valid JSON, but it stands for a store that does not exist yet.
    if (text.empty()) return values;
    // With exceptions turned off, text that does not parse gives a discarded value, which fails
    // the is_object test.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    for (auto& [key, value] : object.items()) {
        // One value of another type refuses the whole text: {"a":"x","b":1} yields none, not a
        // store with only "a".
        if (!value.is_string()) return std::nullopt;
        values.emplace(key, Secret(value.get<std::string>()));
    }
    return values;
}

}  // namespace

bool CredentialStore::Open(const std::filesystem::path& file, std::string& error) {
    Store& store = TheStore();
    // The old store is dropped before any check, so an Open that fails leaves an empty store in
    // memory, with no path to write to.
    store = Store{};
    // Narrowing the working folder behind the caller's back would surprise; the store wants a folder
    // named for it.
    if (!file.has_parent_path()) {
        error = "the credential file " + file.string() + " needs a folder of its own";
        return false;
    }
    if (!MakePrivateFolder(file.parent_path(), error)) return false;
    std::optional<std::string> text = ReadPrivateFile(file, error);
    if (!text) return false;
    std::optional<std::map<std::string, Secret>> values = ParseStore(*text);
    explicit_bzero(text->data(), text->size());
    // Set even when the text did not parse, so that the next successful write makes a new file at
    // this path.
    store.file = file;
    if (values) {
        store.values = std::move(*values);
        return true;
    }
    std::filesystem::path aside = file;
    aside += ".unreadable";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    Log::Warning("credentials: " + file.string() + " is not a credential store; set aside as " +
                 aside.string());
    return true;
}

// Nothing is flushed here, because each Set and Delete has already tried to write the file.
void CredentialStore::Close() { TheStore() = Store{}; }

bool CredentialStore::Has(const std::string& key) { return TheStore().values.count(key) != 0; }

std::optional<Secret> CredentialStore::Get(const std::string& key) {
    const auto& values = TheStore().values;
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Set(const std::string& key, const Secret& value) {
    Store& store = TheStore();
    try {
        // The file is JSON, which holds UTF-8 text only; anything else is refused up front, so
        // that one bad value cannot stop every later write.
        (void)nlohmann::json::object({{key, value.Reveal()}}).dump();
    } catch (const nlohmann::json::exception&) {
        Log::Error("credentials: cannot store " + key + ": not UTF-8 text");
        return false;
    }
    // Memory changes before the disk. If Persist fails, the value stays in the map and goes out
    // with the next write that succeeds.
    store.values.insert_or_assign(key, value);
    std::string error;
    if (Persist(store, error)) return true;
    Log::Error("credentials: cannot store " + key + ": " + error);
    return false;
}

bool CredentialStore::Delete(const std::string& key) {
    Store& store = TheStore();
    // An unknown key returns false without a write or a log line. If Persist fails, the key is
    // gone from memory while the file keeps it until a later write succeeds.
    if (store.values.erase(key) == 0) return false;
    std::string error;
    if (Persist(store, error)) return true;
    Log::Error("credentials: cannot delete " + key + ": " + error);
    return false;
}

std::filesystem::path CredentialStore::Path() { return TheStore().file; }

void CredentialStore::ResetForTests() { Close(); }

}  // namespace host
