#pragma once

#include <cstdint>
#include <string>

namespace realm {

class LocationService;
class LoginRealm;

// The mentorship's options: the IP-location service's port, protocol, key and faults.
struct MentorOptions {
    static constexpr const char* kUsage =
        "  --location-port N        the IP-location service's port (default: chosen); it speaks HTTPS\n"
        "                           with the auth's certificate (realm/sworn/LocationService.h)\n"
        "  --location-http          the location service speaks plain HTTP (for a client with\n"
        "                           auth.allowHttp)\n"
        "  --location-key KEY       the key it accepts (32 letters and digits; default\n"
        "                           R3almL0cationK3y0123456789abcdef)\n"
        "  --location-faults F[,F...]  the lookups' faults, one a lookup in order: fail (500), junk\n"
        "                           (no JSON), nopoint (no point), type (the city code as text), late\n"
        "                           (answered after 35 s), ok\n";

    std::uint16_t locationPort = 0;
    bool locationHttp = false;
    std::string locationKey;
    std::string locationFaults;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The location service on its port; false when it cannot listen.
    bool Start(LocationService& location, const LoginRealm& login, std::string& error) const;
};

}  // namespace realm
