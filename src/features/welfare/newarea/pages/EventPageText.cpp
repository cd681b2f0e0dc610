/*
 * Builds the colour-tagged texts of the event pages and reads their numbers.
 */
#include "features/welfare/newarea/pages/EventPageText.h"

#include "host/log/Log.h"
#include "role/screens/ScreenParts.h"

namespace event_page_text {

std::string Colored(std::string_view colour, const std::string& text) {
    return "<color=" + std::string(colour) + ">" + text + "</color>";
}

// The slash stands outside both tags, so it keeps the label's own colour.
std::string Progress(const std::string& current, const std::string& threshold) {
    return Colored(kGreen, current) + "/" + Colored(kGrey, threshold);
}

// Bad text and a real 0 return the same value; only the log tells them apart.
std::int32_t Number(std::string_view text, std::string_view what) {
    if (const auto value = screen_parts::Integer(text)) return *value;
    host::Log::Warning("new-server events: " + std::string(what) + " \"" + std::string(text) +
                       "\" is no whole number, read as 0");
    return 0;
}

}  // namespace event_page_text
