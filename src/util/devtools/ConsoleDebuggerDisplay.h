#pragma once

#if CLIENT_DEV_TOOLS

#include <string>

#include "host/scene/Component.h"

// A developer component: the whole host log, one message a line, in a scroll view.
class ConsoleDebuggerDisplay : public host::Component {
public:
    std::string m_logs;
    // Whether to draw (set in the scene editor).
    bool Log = false;
    float m_scroll[2] = {0, 0};

    ~ConsoleDebuggerDisplay() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};

#endif
