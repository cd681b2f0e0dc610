/*
 * Reads the desk's command-line options, then loads the fixture and hooks the desk into the server
 * in the mentorship desk's place for cards. Take must have run before AttachTo, which goes by the
 * flags it sets.
 */
#include "realm/circle/CircleDeskOptions.h"

#include <iostream>
#include <optional>
#include <utility>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/script/OptionText.h"
#include "realm/sworn/MentorDesk.h"
#include "realm/sworn/MentorOptions.h"

namespace realm {

bool CircleDeskOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--circle-desk") {
        desk = true;
        return true;
    }
    if (arg != "--circle-push") return false;
    // True with error set means the option was recognised but its value is missing or bad; false
    // leaves the argument to other readers.
    if (i + 1 >= argc) {
        error = "--circle-push needs seconds";
        return true;
    }
    push = Seconds(argv[++i]);
    if (!push) error = "--circle-push needs seconds from 0";
    desk = true;
    return true;
}

bool CircleDeskOptions::AttachTo(GameServer& server, CircleDesk& circle, MentorDesk& mentor,
                                 std::string& error) const {
    if (!desk) return true;
    // Loaded before anything is changed, so on failure the mentorship desk has not given up its
    // cards.
    std::optional<CircleDesk::Fixture> fixture = CircleDesk::LoadDemo(error);
    if (!fixture) return false;
    circle.SetFixture(std::move(*fixture));
    // One desk answers a card: this one, named as the mentorship names its roles.
    mentor.LeaveCards();
    circle.SetNames(&MentorDesk::NameOf);
    circle.SetPush(push);
    circle.SetPrintRequests(true);
    circle.AttachTo(server);
    return true;
}

bool CircleDeskOptions::AttachTo(Realm& realm) {
    CircleDesk& desk = realm.Make<CircleDesk>(realm.Logins().Roles());
    std::string error;
    // mentorDesk is dereferenced here, so the mentorship's options must have set it by now.
    if (!AttachTo(realm.Server(), desk, *realm.Of<MentorOptions>().mentorDesk, error)) {
        std::cerr << "realm: circle desk: " << error << "\n";
        return false;
    }
    realm.Steps(desk);
    return true;
}

}  // namespace realm
