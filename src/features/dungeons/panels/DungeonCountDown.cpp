/*
 * Writes a panel's count-down as a coroutine, one step a second, then runs the end action.
 */
#include "features/dungeons/panels/DungeonCountDown.h"

#include <utility>

#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"

host::Task DungeonCountDown(host::Handle<host::Text> text, std::int32_t seconds, std::function<void()> end,
                            std::string said) {
    for (std::int32_t left = seconds; left >= 1; --left) {
        // The text can go during a wait, so the handle is asked again each second.
        if (host::Text* shown = text.Get()) shown->text = std::to_string(left);
        if (!said.empty()) host::UserLines::Say("on screen: " + said + " " + std::to_string(left));
        co_await host::WaitForSeconds{1.0};
    }
    if (end) end();
}
