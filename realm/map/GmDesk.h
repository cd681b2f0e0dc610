#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the GM tool: it records every GM line (20000 on the world channel to nobody,
// with no voice key after it) and prints it; it answers nothing, as the server interprets the
// command. Typed chat lines, which carry a voice key, are the chat desk's.
class GmDesk : public Desk {
public:
    static constexpr std::int32_t kWorldChannel = 1011;

    void AttachTo(GameServer& server);
    // The command text of a GM line; none for any other payload.
    static std::optional<std::string> ReadLine(const Bytes& payload);
    std::vector<std::string> Lines() const;

private:
    std::vector<std::string> lines_;
};

}  // namespace realm
