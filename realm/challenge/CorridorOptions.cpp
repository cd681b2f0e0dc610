#include "realm/challenge/CorridorOptions.h"

#include <charconv>
#include <cmath>

#include "realm/world/SceneHandshake.h"

namespace realm {

bool CorridorOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--corridor") {
        corridor = true;
        return true;
    }
    if (arg != "--corridor-play" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t comma = std::min(text.find(',', from), text.size());
        const std::string cue = text.substr(from, comma - from);
        const std::size_t at = cue.find('@');
        const std::string what = cue.substr(0, at);
        double seconds = -1;
        if (at != std::string::npos) {
            const char* begin = cue.data() + at + 1;
            const char* end = cue.data() + cue.size();
            const auto [stop, rc] = std::from_chars(begin, end, seconds);
            if (rc != std::errc() || stop != end || begin == end) seconds = -1;
        }
        if (!CorridorDesk::IsCue(what) || !std::isfinite(seconds) || seconds < 0) {
            error = "--corridor-play needs WHAT@SECONDS entries (win, speedwin, speedfail, timeup), not '" +
                    cue + "'";
            cues.clear();
            return true;
        }
        cues.push_back({what, seconds});
        from = comma + 1;
    }
    return true;
}

void CorridorOptions::AttachTo(GameServer& server, CorridorDesk& desk, SceneHandshake& scene) const {
    if (!Any()) return;
    desk.SetPrintRequests(true);
    desk.AddCues(cues);
    if (corridor) CorridorDesk::PlaceNpc(scene);
    desk.AttachTo(server);
}

}  // namespace realm
