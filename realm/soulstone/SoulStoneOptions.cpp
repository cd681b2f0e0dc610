/*
 * Turns command-line options into the soul-stone desk's setup. Take fills the fields one option at
 * a time, Apply copies the level into the role fixture, and AttachTo builds the desk from the
 * config as it then stands, so parsing has to come first.
 */
#include "realm/soulstone/SoulStoneOptions.h"

#include <cstdint>

#include "realm/Realm.h"
#include "realm/items/ItemOptions.h"
#include "realm/script/OptionText.h"
#include "realm/soulstone/SoulStoneDesk.h"

namespace realm {

bool SoulStoneOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--soulstone") {
        on = true;
        return true;
    }
    if (arg == "--soulstone-level" && i + 1 < argc) {
        long long value = 0;
        const std::string text = argv[++i];
        if (Number(text, 1, 200, value))
            roleLevel = static_cast<std::int32_t>(value);
        else
            error = "--soulstone-level needs a level from 1 to 200, not '" + text + "'";
        return true;
    }
    // An option given last without its value ends here too and counts as not taken; a malformed
    // value is taken, with error set and the old setting kept.
    if (arg != "--melt-fail" || i + 1 >= argc) return false;
    long long value = 0;
    const std::string text = argv[++i];
    if (Number(text, 1, 99, value))
        config.meltFailures = static_cast<std::int32_t>(value);
    else
        error = "--melt-fail needs a count from 1 to 99, not '" + text + "'";
    return true;
}

void SoulStoneOptions::Apply(RoleFixture& roles) const {
    if (roleLevel) {
        roles.role.level = *roleLevel;
        roles.enteringLevel = *roleLevel;
    }
}

bool SoulStoneOptions::AttachTo(Realm& realm) {
    // Only --soulstone builds the desk; --melt-fail alone changes just the config.
    if (!on) return true;
    SoulStoneDesk& desk = realm.Make<SoulStoneDesk>(realm.Of<ItemOptions>().Items(realm), config);
    desk.SetPrintRequests(true);
    desk.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
