#include "realm/sworn/MentorOptions.h"

#include <algorithm>

#include "realm/login/LoginRealm.h"
#include "realm/script/OptionText.h"
#include "realm/sworn/LocationService.h"

namespace realm {

namespace {

bool Key(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

bool MentorOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--location-http", &locationHttp}})) return true;
    if (i + 1 >= argc) return false;
    if (arg == "--location-port") {
        long long value = 0;
        if (Number(argv[++i], 0, 65535, value))
            locationPort = static_cast<std::uint16_t>(value);
        else
            error = "--location-port needs a port";
    } else if (arg == "--location-key") {
        locationKey = argv[++i];
        if (!Key(locationKey)) error = "--location-key needs 32 letters and digits";
    } else if (arg == "--location-faults") {
        locationFaults = argv[++i];
        if (!LocationService().ScriptFaults(locationFaults))
            error = "--location-faults needs faults like fail,junk,nopoint,type,late,ok";
    } else {
        return false;
    }
    return true;
}

bool MentorOptions::Start(LocationService& location, const LoginRealm& login, std::string& error) const {
    location.SetPrintRequests(true);
    if (!locationKey.empty()) location.SetKey(locationKey);
    location.ScriptFaults(locationFaults);
    return location.Start(error, locationHttp ? nullptr : login.shared_identity(), locationPort);
}

}  // namespace realm
