#pragma once

#include <string>

namespace host {

// Random (version 4) GUIDs, as the platform's own GUID type prints them: 36 lower-case
// characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx". Any thread.
class Guid {
public:
    static std::string NewText();
};

}  // namespace host
