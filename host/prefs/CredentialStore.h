#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/log/Secret.h"

namespace host {

// The platform's protected credential store: passwords and tokens the client must remember across
// runs, kept apart from the settings store (Prefs) so that they never sit in the settings file.
//
// NOT ENCRYPTED. The protection is the file system's alone: one file that only the user can read
// and write (mode 0600) in a folder that only the user can enter (mode 0700). Anyone who can act as
// that user (or as root) can read the values. A device keystore would go behind this interface.
//
// Every Set and Delete rewrites the whole file (a new file beside it, flushed, then renamed over the
// old), so a crash leaves either the old or the new contents. Until Open is called the store lives in
// memory. Main thread only.
class CredentialStore {
public:
    CredentialStore() = delete;

    // Opens (or makes) the file. Its folder is made with mode 0700, or narrowed to 0700 when it
    // exists with a wider mode; the file is narrowed to 0600 likewise. A file that cannot be read as
    // a store is moved aside to "<file>.unreadable" (and logged, without its contents) and the store
    // starts empty. False, with the reason, when the folder or the file cannot be made private, when
    // the path has no folder part, or when the file is a link (links are not followed).
    static bool Open(const std::filesystem::path& file, std::string& error);
    static void Close();

    static bool Has(const std::string& key);
    // The value stored under the key; none when there is none.
    static std::optional<Secret> Get(const std::string& key);
    // False (and an error logged, without the value) when the file cannot be written; the value is
    // then kept in memory only. Key and value are UTF-8 texts; another is refused (false, logged,
    // nothing changed).
    static bool Set(const std::string& key, const Secret& value);
    // False when the key was not there or the file cannot be written.
    static bool Delete(const std::string& key);

    // The file's path; empty while the store lives in memory.
    static std::filesystem::path Path();

    // Back to an empty store in memory (tests).
    static void ResetForTests();
};

}  // namespace host
