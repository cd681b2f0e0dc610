/*
 * Turns three command-line options into the desk's script and wires the desk into the realm. Take
 * stores the values it accepts, Given tells whether any was stored, and Script, Stock and AttachTo
 * act on that, so the options must be taken before those run.
 */
#include "realm/welfare/WelfareOptions.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "realm/Realm.h"
#include "realm/items/ItemDesk.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginRealm.h"
#include "realm/recharge/OrderDesk.h"

namespace realm {

namespace {

template <class T>
bool Parse(const std::string& text, T& value) {
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "12x". An empty text and a number too large for T fail as well.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc() && end == text.data() + text.size();
}

// "1,2": day numbers 1 to 7, comma-separated, or nothing.
bool DayList(const std::string& text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::int32_t day = 0;
        // Parse fails on an empty piece, so "1,,2" is refused here.
        if (!Parse(text.substr(start, comma - start), day) || day < 1 || day > 7) return false;
        start = comma + 1;
    }
    return true;
}

}  // namespace

// True means the option was one of these, not that its value was good. The failure is told in
// error, and the stored options then stay as they were.
bool WelfareOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg != "--weekday" && arg != "--seven-day" && arg != "--online-seconds") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    const std::string value = argv[++i];
    if (arg == "--weekday") {
        std::int32_t day = 0;
        if (Parse(value, day) && day >= 1 && day <= 7)
            weekday = day;
        else
            error = "--weekday needs a day from 1 to 7, not " + value;
    } else if (arg == "--seven-day") {
        // "1,2:3600" splits at the first colon into days 1 and 2 and a wait of 3600 seconds. Both
        // halves are checked before either is stored.
        const std::size_t colon = value.find(':');
        std::int32_t seconds = 0;
        if (colon != std::string::npos && DayList(value.substr(0, colon)) &&
            Parse(value.substr(colon + 1), seconds) && seconds >= 0) {
            sevenDayTaken = value.substr(0, colon);
            sevenDaySeconds = seconds;
        } else {
            error = "--seven-day needs TAKEN:SECONDS (days 1 to 7 joined by \",\"), not " + value;
        }
    } else {
        std::int64_t seconds = 0;
        if (Parse(value, seconds) && seconds >= 0)
            onlineSeconds = seconds;
        else
            error = "--online-seconds needs seconds, not " + value;
    }
    return true;
}

WelfareDesk::Script WelfareOptions::Script() const {
    WelfareDesk::Script script;
    script.weekday = weekday.value_or(1);
    script.sevenDayTaken = sevenDayTaken.value_or(std::string());
    script.sevenDaySeconds = sevenDaySeconds;
    script.onlineSeconds = onlineSeconds.value_or(0);
    script.entryTells = Given();
    return script;
}

void WelfareOptions::Stock(ItemDesk& items) const {
    if (Given()) (void)items.Gain(WelfareDesk::kFindBackToken, kTokens);
}

void WelfareOptions::AttachTo(GameServer& server, WelfareDesk& welfare, OrderDesk& orders) const {
    welfare.SetPrintRequests(Given());
    welfare.AttachTo(server);
    // The callback holds welfare by reference, so welfare must live as long as deliveries can
    // arrive.
    orders.AlsoDeliver([&welfare](std::int32_t key) { return welfare.Delivered(key); });
}

bool WelfareOptions::AttachTo(Realm& realm) {
    WelfareDesk& welfare = realm.Make<WelfareDesk>(Script());
    Stock(realm.Of<ItemOptions>().Items(realm));
    AttachTo(realm.Server(), welfare, realm.Login().orders());
    return true;
}

}  // namespace realm
