#pragma once

#include <string>
#include <utility>
#include <vector>

#include "realm/circle/CircleService.h"

namespace realm {

class Realm;
class VoiceService;

// The friend circle's web service options, read from the command line beside the others. The
// service itself always runs, on the voice service's address.
struct CircleOptions {
    static constexpr const char* kUsage =
        "  --circle-unread TEXT     the circle's unread-notice check answers TEXT (default \"false\"; "
        "\"true\"\n"
        "                           marks new notices)\n"
        "  --circle-fault PATH:F    the next request of the circle's PATH goes wrong, one fault a request "
        "in\n"
        "                           order (repeat the option): refused, 500, not-json, json-true, blank,\n"
        "                           delay:S (answered S seconds late)\n";

    std::string unread = "false";
    std::vector<std::pair<std::string, CircleService::Scripted>> faults;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // Scripts the service and puts it on the voice service's address (before that starts).
    void AttachTo(CircleService& circle, VoiceService& voice) const;
    // The circle's service in front of the chat area's voice service, which it outlives.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
