#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "realm/sworn/MentorDesk.h"

namespace realm {

class GameServer;
class LocationService;
class LoginRealm;
class PartnerPlayer;
class Realm;
class SceneHandshake;

// The mentorship's options: the desk's relation and binding result, and the IP-location
// service's port, protocol, key and faults.
struct MentorOptions {
    static constexpr const char* kUsage =
        "  --mentor TEACHER:STUDENT:DAYS  the two roles are teacher and student since DAYS days; each\n"
        "                           hears the relation at login (6408; implies the mentorship desk)\n"
        "  --bind-result N          the answer to a binding (6413; 1: bound, held as the relation;\n"
        "                           default 1)\n"
        "  --mentor-envoy           the mentorship envoy (NPC 201003830) in the home scene, 1 m left\n"
        "                           of the scene's origin and 5 m ahead\n"
        "  --mentor-candidates N    a recommendation answers N candidates (6401; the partner first,\n"
        "                           then made-up roles; default 1)\n"
        "  --partner-level N        the realm's partner's level (default the marriage area's 60); a\n"
        "                           level of the student band lets her be taken as a student\n"
        "  --location-port N        the IP-location service's port (default: chosen); it speaks HTTPS\n"
        "                           with the auth's certificate (realm/sworn/LocationService.h)\n"
        "  --location-http          the location service speaks plain HTTP (for a client with\n"
        "                           auth.allowHttp)\n"
        "  --location-key KEY       the key it accepts (32 letters and digits; default\n"
        "                           R3almL0cationK3y0123456789abcdef)\n"
        "  --location-faults F[,F...]  the lookups' faults, one a lookup in order: fail (500), junk\n"
        "                           (no JSON), nopoint (no point), type (the city code as text), late\n"
        "                           (answered after 35 s), ok\n";

    static constexpr std::int32_t kEnvoy = 201003830;
    static constexpr std::int32_t kEnvoyWorldId = 8039;

    std::optional<MentorDesk::Relation> relation;
    bool envoy = false;
    std::int32_t candidates = 1;
    std::int32_t bindResult = 1;
    std::optional<std::int32_t> partnerLevel;
    std::uint16_t locationPort = 0;
    bool locationHttp = false;
    std::string locationKey;
    std::string locationFaults;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The partner's level when one is given; after the marriage area set her look.
    void Prepare(PartnerPlayer& partner) const;
    // The mentorship envoy where the home scene's deployment places it.
    void AddTo(SceneHandshake& scene) const;
    // The desk on the server, with the relation and the binding result given.
    void AttachTo(GameServer& server, MentorDesk& desk) const;
    // "TEACHER:STUDENT:DAYS" as a relation created DAYS days before now; none when malformed.
    static std::optional<MentorDesk::Relation> ParseRelation(const std::string& text);
    // The location service on its port; false when it cannot listen.
    bool Start(LocationService& location, const LoginRealm& login, std::string& error) const;
    // The location service, and master and student between the team's members, the partner
    // playing the student.
    bool AttachTo(Realm& realm);
    MentorDesk* mentorDesk = nullptr;
};

}  // namespace realm
