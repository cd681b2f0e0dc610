// Other players' names and bubbles and the player's typed recruiting words through the team
// screens' escape and the recruiting-line builder: the first byte picks the road (0 a name or a
// bubble as a text widget shows it, 1 a recruiting line as the chat link carries it), the rest is
// the text. Nothing crashes; an escaped text opens and closes no tag; a recruiting line carries
// exactly its own link and balanced colours, whatever the player typed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/text/LocalizationText.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/windows/TeamCallChatVO.h"
#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/RichText.h"

namespace {

// Every bracketed body the text model would read as a tag, in order.
std::string Tags(std::string_view text) {
    std::string tags;
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        const std::string_view body = text.substr(open + 1, close - open - 1);
        if (host::RichText::IsTag(body)) tags.append(body).push_back('|');
    }
    return tags;
}

std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos;
         at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    FreshProcess fresh;
    // The table lookups of the target name live on the engine's objects.
    host::ManualClock clock;
    host::Engine engine{clock};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 2) {
        case 0: {
            const std::string escaped = host::RichText::Escape(text);
            if (!Tags(escaped).empty()) std::abort();
            const host::RichText shown(escaped, 20, 300);
            if (!shown.Links().empty()) std::abort();
            break;
        }
        default: {
            // The recruiting format as the localisation data gives it, so that the words are in it.
            LocalizationText::loadSync = [](const std::string&,
                                            const std::string&) -> std::optional<std::string> {
                return R"(<Root><Texts><TextKey name="Team_sqrd"><CN>{0}招募{1}</CN></TextKey></Texts></Root>)";
            };
            auto team = std::make_shared<TeamSVO>();
            team->ID = 5;
            team->CaptainID = 2;
            const TeamCallChatVO vo(team, text);
            const ChatProxy::TeamShout shout = vo.ToShout();
            const std::string line = "<href=3.5.2.0.0.0>" + shout.text + "</href>";
            const std::string tags = Tags(line);
            if (Count(tags, "href=") != 1 || Count(tags, "/href|") != 1) std::abort();
            if (Count(tags, "color=") != Count(tags, "/color|")) std::abort();
            const host::RichText shown(line, 20, 400);
            if (shown.Links().size() > 1) std::abort();
            LocalizationText::loadSync = nullptr;
            break;
        }
    }
    return 0;
}
