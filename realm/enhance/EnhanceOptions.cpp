#include "realm/enhance/EnhanceOptions.h"

namespace realm {

bool EnhanceOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--enhance-worn") {
        config.worn = EnhanceDesk::DemoWorn();
        return true;
    }
    if (arg != "--onekey-reply" && arg != "--enhance-fault") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    const std::string value = argv[++i];
    if (arg == "--onekey-reply") {
        if (value == "1" || value == "2")
            config.oneKeyReply = value == "1" ? 1 : 2;
        else
            error = "--onekey-reply needs 1 or 2, not '" + value + "'";
    } else if (value == "slot9") {
        config.slotFault = true;
    } else if (value == "stage0") {
        config.stageFault = true;
    } else {
        error = "--enhance-fault needs slot9 or stage0, not '" + value + "'";
    }
    return true;
}

}  // namespace realm
