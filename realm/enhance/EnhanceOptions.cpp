/*
 * Gathers the enhancement settings from the command line and builds one desk from them. Take edits
 * the config, and Enhancer copies it into the desk on the first ask, so options must be parsed
 * before that. Later asks, from AttachTo or elsewhere, return the same desk.
 */
#include "realm/enhance/EnhanceOptions.h"

#include "realm/Realm.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginDesk.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace realm {

// False means the word belongs to someone else; true means it was consumed, even when error was
// filled for a bad value.
bool EnhanceOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--enhance-worn") {
        config.worn = EnhanceDesk::DemoWorn();
        return true;
    }
    if (arg == "--gem-bag") {
        // Appended to the demo's materials, so giving the option twice doubles the gems.
        for (const auto& stack : EnhanceDesk::DemoGemBag()) config.materials.push_back(stack);
        return true;
    }
    if (arg != "--onekey-reply" && arg != "--enhance-fault" && arg != "--vip-exp") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    const std::string value = argv[++i];
    if (arg == "--vip-exp") {
        std::int32_t exp = 0;
        const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), exp);
        // The end check refuses trailing text: "12x" parses as 12 but stops before the x. Overflow
        // and an empty value arrive as a fault.
        if (fault != std::errc{} || end != value.data() + value.size() || exp < 0)
            error = "--vip-exp needs a number of 0 or more, not '" + value + "'";
        else
            vipExp = exp;
    } else if (arg == "--onekey-reply") {
        if (value == "1" || value == "2")
            config.oneKeyReply = value == "1" ? 1 : 2;
        else
            error = "--onekey-reply needs 1 or 2, not '" + value + "'";
    } else if (value == "slot9") {
        config.slotFault = true;
    } else if (value == "stage0") {
        config.stageFault = true;
    } else if (value == "compose0") {
        config.composeFault = true;
    } else if (value == "unlock0") {
        config.unlockFault = true;
    } else {
        error = "--enhance-fault needs slot9, stage0, compose0 or unlock0, not '" + value + "'";
    }
    return true;
}

void EnhanceOptions::Apply(RoleFixture& roles) const {
    if (vipExp) roles.vipExp = *vipExp;
}

EnhanceDesk& EnhanceOptions::Enhancer(Realm& realm) {
    if (enhancer) return *enhancer;
    ItemOptions& itemOptions = realm.Of<ItemOptions>();
    EnhanceDesk::Config made = config;
    // The gem requests charge the copper the role is given at login.
    if (!made.copper) made.copper = itemOptions.copper;
    enhancer = &realm.Make<EnhanceDesk>(itemOptions.Items(realm), made);
    return *enhancer;
}

bool EnhanceOptions::AttachTo(Realm& realm) {
    EnhanceDesk& desk = Enhancer(realm);
    desk.SetPrintRequests(true);
    const LoginDesk& logins = realm.Logins();
    desk.SetMadeHere([&logins](const GameServer& on, const Bytes& request) {
        const std::optional<LoginDesk::EnteringRole> role = logins.Entering(on, request);
        // A request that matches no entering role counts as not made here.
        return role && role->created;
    });
    desk.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
