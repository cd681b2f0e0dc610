#pragma once

#include <filesystem>

namespace host {

// Where pictures the player keeps are saved: the folder the executable sets, or "pictures" in the
// persistent data folder while none is set.
class Pictures {
public:
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path path);
};

}  // namespace host
