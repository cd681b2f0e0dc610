#include "realm/battle/BattleOptions.h"

namespace realm {

bool BattleOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg != "--battle" && arg != "--battle-fault") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    const std::string value = argv[++i];
    if (arg == "--battle") {
        if (value == "arena")
            script = BattleDesk::Script::Arena;
        else if (value == "field")
            script = BattleDesk::Script::Field;
        else
            error = "--battle takes arena or field, not " + value;
    } else {
        if (value == "refusal")
            fault = BattleDesk::Fault::Refusal;
        else if (value == "silence")
            fault = BattleDesk::Fault::Silence;
        else
            error = "--battle-fault takes refusal or silence, not " + value;
    }
    return true;
}

bool BattleOptions::Check(std::string& error) const {
    if (fault != BattleDesk::Fault::None && script == BattleDesk::Script::None) {
        error = "--battle-fault needs --battle";
        return false;
    }
    return true;
}

void BattleOptions::AttachTo(BattleDesk& desk) const {
    if (script == BattleDesk::Script::None) return;
    desk.SetScript(script, fault);
    desk.SetPrintRequests(true);
}

}  // namespace realm
