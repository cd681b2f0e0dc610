/*
 * Turns the race and activity options into a script for the race desk and, with --race, into NPCs
 * in the scene. Take reads one option at a time into the fields, and AttachTo later builds the
 * packets from them. The script is handed over before the desk is attached, so it is in place when
 * the first request arrives.
 */
#include "realm/activity/RaceOptions.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/activity/RaceDesk.h"
#include "realm/hud/HudOptions.h"
#include "realm/hud/PanelDesk.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldOptions.h"

namespace realm {

namespace {

// The requester of the scripted request for help and the experience kind of the fixture table.
constexpr std::int64_t kRequester = 300031;
constexpr std::int32_t kExperienceKind = 1;

// Accepts the text only when all of it is a number from 1 that fits 32 bits: "12" passes, while
// "", "0", "-3", "12x" and an overflowing number give nothing.
std::optional<std::int32_t> Whole(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, rc] = std::from_chars(text.data(), end, value);
    if (text.empty() || rc != std::errc() || stop != end || value < 1) return std::nullopt;
    return value;
}

}  // namespace

bool RaceOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--race") {
        race = true;
        return true;
    }
    if (arg == "--race-joined") {
        joined = true;
        return true;
    }
    if (arg == "--assist-request") {
        assist = true;
        return true;
    }
    if (arg == "--treasure-boxes") {
        treasureBoxes = true;
        return true;
    }
    // Without a value after it, --random-event is left untaken, like an unknown option.
    if (arg != "--random-event" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    randomEvent = Whole(text);
    // The option still counts as taken when its value is bad, so the caller has to look at error
    // as well as at the result.
    if (!randomEvent) error = "--random-event needs an event id from 1, not '" + text + "'";
    return true;
}

void RaceOptions::AttachTo(GameServer& server, RaceDesk& desk, SceneHandshake& scene,
                           PanelDesk& panels) const {
    // --race-joined alone does not count here, so by itself it attaches nothing.
    if (!Any()) return;
    std::vector<Bytes> script;
    if (treasureBoxes) script.push_back(RaceDesk::TreasureBoxes({{1, 2, 0}, {2, 1, 2}, {1, 0, 1}}));
    if (assist) {
        script.push_back(RaceDesk::AssistList(
            {{kExperienceKind, 2, 3, 0, kRequester}, {kExperienceKind, 2, 4, 1, kRequester}}));
        script.push_back(RaceDesk::AssistRequest(kRequester, 35, "<侠>客", 2, 1, kExperienceKind));
    }
    if (randomEvent) script.push_back(RaceDesk::RandomEvent(*randomEvent));
    desk.SayOnHudReady(std::move(script));
    if (race) {
        desk.JoinOnHudReady(joined);
        desk.PlaceNpcs(scene);
        panels.AnswerRace(false);
    }
    desk.AttachTo(server);
}

// The desk is made whatever the options are; the other overload decides whether it is attached.
bool RaceOptions::AttachTo(Realm& realm) {
    AttachTo(realm.Server(), realm.Make<RaceDesk>(RaceDesk::Demo()), realm.Of<WorldOptions>().Scene(realm),
             realm.Of<HudOptions>().Panels(realm));
    return true;
}

}  // namespace realm
