/*
 * Reads the game server's options in stages: Take consumes one option per call, Check judges the
 * combination once all are read, and Drop and AttachTo turn the result into a connection drop and
 * a resource host. Negative times and a resource port of 0 stand for options that were not given.
 */
#include "realm/net/ServerOptions.h"

#include <iostream>
#include <optional>

#include "realm/Realm.h"
#include "realm/net/RequestLines.h"
#include "realm/net/ResourceServer.h"
#include "realm/script/OptionText.h"

namespace realm {

bool ServerOptions::Port(const std::string& option, const std::string& text, std::uint16_t& into,
                         std::string& error) {
    long long value = 0;
    if (!Number(text, 0, 65535, value)) {
        error = option + " needs a port number from 0 to 65535, not '" + text + "'";
        return false;
    }
    into = static_cast<std::uint16_t>(value);
    return true;
}

bool ServerOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--print-requests") {
        printRequests = true;
        return true;
    }
    // The options below need a value, so one that stands last is not taken.
    if (i + 1 >= argc) return false;
    if (arg == "--resources") {
        resources = argv[++i];
    } else if (arg == "--answer-for" || arg == "--drop-at" || arg == "--drop-for") {
        double& into = arg == "--answer-for" ? answerFor : arg == "--drop-at" ? dropAt : dropFor;
        const std::string text = argv[++i];
        // A malformed number still returns true, since the option itself was recognised; the
        // caller has to look at the error, and the field keeps its former value.
        if (const std::optional<double> seconds = Seconds(text))
            into = *seconds;
        else
            error = arg + " needs a number of seconds, not '" + text + "'";
    } else if (arg == "--resources-port" || arg == "--port") {
        Port(arg, argv[++i], arg == "--port" ? port : resourcesPort, error);
    } else {
        return false;
    }
    return true;
}

bool ServerOptions::Check(std::string& error) const {
    // Only one of the two being negative means that one was left out: --drop-at 30 alone leaves 30
    // and -1.
    if ((dropAt < 0) != (dropFor < 0))
        error = "--drop-at and --drop-for go together";
    else if (resourcesPort != 0 && resources.empty())
        error = "--resources-port needs --resources";
    return error.empty();
}

std::optional<ConnectionDrop> ServerOptions::Drop() const {
    std::optional<ConnectionDrop> drop;
    if (dropAt >= 0) drop.emplace(dropAt, dropFor);
    return drop;
}

bool ServerOptions::AttachTo(Realm& realm) {
    RequestLines::Show(printRequests);
    if (resources.empty()) return true;
    ResourceServer& host = realm.Make<ResourceServer>(resources);
    host.SetPrintRequests(true);
    // The port is read when the realm runs this function, not here, so these options must live
    // until then.
    realm.Tell([this, &host](std::string& error) {
        if (!host.Start(error, resourcesPort)) {
            error = "resources: " + error;
            return false;
        }
        std::cout << "realm: resources on " << host.HostPort() << std::endl;
        return true;
    });
    realm.AtStop([&host] { host.Stop(); });
    return true;
}

}  // namespace realm
