/*
 * Collects host log messages while the component is enabled and draws them as one scrollable
 * label. Gathering and drawing are independent: text keeps growing while the Log flag is off and
 * shows once it is set.
 */
#include "util/devtools/ConsoleDebuggerDisplay.h"

#if CLIENT_DEV_TOOLS

#include "host/gui/Gui.h"
#include "host/log/Log.h"
#include "host/scene/Screen.h"

ConsoleDebuggerDisplay::~ConsoleDebuggerDisplay() {
    // Never leave a handler behind that points at a freed component.
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
}

void ConsoleDebuggerDisplay::Awake() {
    host::Gui::AddDrawer(*this, [this] {
        if (!Log) return;
        const float width = static_cast<float>(host::Screen::width());
        const float height = static_cast<float>(host::Screen::height());
        const glm::vec2 scrolled =
            host::Gui::BeginScrollView({0, 0, width, height}, {m_scroll[0], m_scroll[1]});
        m_scroll[0] = scrolled.x;
        m_scroll[1] = scrolled.y;
        host::Gui::Label({0, 0, width, height}, m_logs);
        host::Gui::EndScrollView();
    });
}

void ConsoleDebuggerDisplay::OnEnable() {
    // An id of 0 means not subscribed; a second subscription would add each message twice.
    if (subscription_ != 0) return;
    subscription_ = host::Log::Subscribe(
        [this](const std::string& message, const std::string&, host::LogType) { m_logs += message + "\n"; });
}

void ConsoleDebuggerDisplay::OnDisable() {
    if (subscription_ != 0) host::Log::Unsubscribe(subscription_);
    // Cleared so that the destructor does not unsubscribe again and OnEnable can subscribe anew.
    subscription_ = 0;
}

#endif
