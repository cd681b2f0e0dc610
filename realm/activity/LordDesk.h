#pragma once

#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's lords. A lord request (19450, one byte: the lord type) is answered with the lords
// of that type and their state (1 present, 2 counting down to its boxes, 3 waiting to come out)
// with the seconds left; a health request (19451, one byte: the lord id) with the lord's health
// in ten-thousandths. The types asked are recorded.
class LordDesk : public Desk {
public:
    struct Lord {
        std::int32_t id = 0;
        std::int32_t type = 0;
        std::int32_t state = 0;
        std::int32_t seconds = 0;
        std::int32_t health = 10000;
    };

    // The demo's lords: a field lord present at 60 %, a forbidden-land lord counting down to its
    // boxes and a year beast waiting.
    static std::vector<Lord> DemoLords();

    LordDesk() : lords_(DemoLords()) {}
    explicit LordDesk(std::vector<Lord> lords) : lords_(std::move(lords)) {}

    // Answers from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);
    std::vector<std::int32_t> TypesAsked() const;

    static Bytes Lords(const std::vector<Lord>& lords);
    static Bytes Health(std::int32_t id, std::int32_t health);

private:
    std::vector<Lord> lords_;
    std::vector<std::int32_t> typesAsked_;
};

}  // namespace realm
