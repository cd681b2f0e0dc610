/*
 * Turns command-line text into the settings of the mentorship desk and the IP-location service,
 * then brings both up. Take fills the fields one option at a time and reports a bad value through
 * error; the other member functions that set things up read those fields, so they belong after
 * parsing. Attaching to a Realm starts the location service first and goes on to the desk once
 * that has succeeded. The desk gets its settings before it joins the server.
 */
#include "realm/sworn/MentorOptions.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/login/LoginRealm.h"
#include "realm/script/OptionText.h"
#include "realm/sworn/LocationService.h"
#include "realm/team/PartnerPlayer.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

namespace {

bool Key(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
           });
}

}  // namespace

// Cuts the text at its first two colons and gives the pieces to Number with their ranges. "5:9:30"
// makes 5 the teacher, 9 the student and the creation time 30 days back; a single colon, an id of
// 0 or the same id twice gives no relation.
std::optional<MentorDesk::Relation> MentorOptions::ParseRelation(const std::string& text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    long long teacher = 0;
    long long student = 0;
    long long days = 0;
    if (!Number(text.substr(0, first), 1, INT64_MAX, teacher) ||
        !Number(text.substr(first + 1, second - first - 1), 1, INT64_MAX, student) ||
        !Number(text.substr(second + 1), 0, 3650, days) || teacher == student)
        return std::nullopt;
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // The subtraction is done in 64 bits before the narrowing: 30 days take 2,592,000 seconds off
    // now.
    return MentorDesk::Relation{teacher, student, static_cast<std::int32_t>(now.count() - days * 86400)};
}

void MentorOptions::Prepare(PartnerPlayer& partner) const {
    if (partnerLevel) partner.SetLook(partner.Player().gender, *partnerLevel);
}

void MentorOptions::AddTo(SceneHandshake& scene) const {
    // The offsets are centimetres: -100 is the metre to the left and 500 the five metres ahead
    // that kUsage speaks of.
    if (envoy) scene.others.push_back(SceneHandshake::Make(kEnvoyWorldId, 2, -100, 500, kEnvoy));
}

void MentorOptions::AttachTo(GameServer& server, MentorDesk& desk) const {
    // The settings go in before the desk joins the server, so the first login already finds the
    // relation.
    desk.SetPrintRequests(true);
    desk.SetCandidates(candidates);
    desk.SetRelation(relation);
    desk.SetBindResult(bindResult);
    desk.AttachTo(server);
}

// True means the argument was recognised, even when its value was refused, so the caller has to
// look at error too. False covers an unknown argument and a value option standing last, and leaves
// i where it was.
bool MentorOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (TakeFlag(arg, {{"--location-http", &locationHttp}, {"--mentor-envoy", &envoy}})) return true;
    if (i + 1 >= argc) return false;
    if (arg == "--mentor") {
        relation = ParseRelation(argv[++i]);
        if (!relation) error = "--mentor needs TEACHER:STUDENT:DAYS";
    } else if (arg == "--bind-result") {
        long long value = 0;
        if (Number(argv[++i], 0, 255, value))
            bindResult = static_cast<std::int32_t>(value);
        else
            error = "--bind-result needs a number from 0 to 255";
    } else if (arg == "--mentor-candidates") {
        long long value = 0;
        if (Number(argv[++i], 0, 100, value))
            candidates = static_cast<std::int32_t>(value);
        else
            error = "--mentor-candidates needs a number from 0 to 100";
    } else if (arg == "--partner-level") {
        long long value = 0;
        if (Number(argv[++i], 1, 200, value))
            partnerLevel = static_cast<std::int32_t>(value);
        else
            error = "--partner-level needs a level from 1 to 200";
    } else if (arg == "--location-port") {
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
        // A temporary service tries the script here; Start gives the same text to the real one.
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
    // A null identity stands for plain HTTP, otherwise the service shares the login's certificate.
    return location.Start(error, locationHttp ? nullptr : login.shared_identity(), locationPort);
}

bool MentorOptions::AttachTo(Realm& realm) {
    LocationService& location = realm.Make<LocationService>();
    std::string error;
    if (!Start(location, realm.Login(), error)) {
        std::cerr << "realm: location: " << error << "\n";
        return false;
    }
    realm.Tell([&location](std::string&) {
        std::cout << "realm: location on " << location.BaseUrl() << std::endl;
        return true;
    });
    TeamOptions& team = realm.Of<TeamOptions>();
    mentorDesk = &realm.Make<MentorDesk>(team.Teams(realm), realm.Logins().Roles(), &team.Partner(realm));
    AttachTo(realm.Server(), *mentorDesk);
    return true;
}

}  // namespace realm
