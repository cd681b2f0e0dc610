#pragma once

#include <iosfwd>

namespace host {
class Facade;
}

// The friend, mail and gift models as text: each list in order (ids with the online flag), the
// groups (member ids and records), the applications, the wishes, the mailbox with its flags and
// attachments, the mail red point and the last gift counts.
class FriendsDump {
public:
    static void Write(std::ostream& out, const host::Facade& facade);
};
