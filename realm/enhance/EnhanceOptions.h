#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/enhance/EnhanceDesk.h"
#include "realm/login/RoleFixture.h"

namespace realm {

class Realm;

// The enhancement desk's options: the one-key strengthening's scripted reply, the scripted faults,
// the items the role is dressed in and the VIP experience that grants the strengthening's auto-buy.
struct EnhanceOptions {
    static constexpr const char* kUsage =
        "  --onekey-reply N         the one-key strengthening answers reply N (1 at the limit, 2 materials\n"
        "                           short, for slot 1) in place of strengthening\n"
        "  --enhance-fault F        slot9: a strengthening is answered by a slot message with a slot 9;\n"
        "                           stage0: an activation by a stage message with a stage 0;\n"
        "                           compose0, unlock0: a gem compose (7062) or a hole opening (7064)\n"
        "                           answers result 0\n"
        "  --enhance-worn           after every role login the role wears level-20 items in slots 2 to 8\n"
        "  --vip-exp N              the demo roles hold N VIP experience (700 reaches VIP3, whose\n"
        "                           strengthening buys missing materials)\n"
        "  --gem-bag                after every role login the bag gains red, yellow and green gems of\n"
        "                           levels 1 and 2\n";

    EnhanceDesk::Config config = EnhanceDesk::Demo();
    std::optional<std::int32_t> vipExp;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The demo roles' VIP experience, when one was given.
    void Apply(RoleFixture& roles) const;
    // The gem and strengthening requests, on the item desk.
    bool AttachTo(Realm& realm);
    // The desk, made on the first ask (the shops' exchange pays into its copper).
    EnhanceDesk& Enhancer(Realm& realm);
    EnhanceDesk* enhancer = nullptr;
};

}  // namespace realm
