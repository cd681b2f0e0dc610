#include "realm/challenge/DragonOptions.h"

#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/GoldCopyDesk.h"

namespace realm {

bool DragonOptions::Take(int i, char** argv) {
    const std::string arg = argv[i];
    if (arg == "--dragon-gate") {
        dragonGate = true;
        return true;
    }
    if (arg == "--gold-copy") {
        goldCopy = true;
        return true;
    }
    return false;
}

void DragonOptions::AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy) const {
    if (dragonGate) dragon.AttachTo(server);
    if (this->goldCopy) goldCopy.AttachTo(server);
}

}  // namespace realm
