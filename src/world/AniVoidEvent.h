#pragma once

#include <string>

#include "host/scene/Component.h"

// Takes the animation events of a model shown on a screen, which has none of the world's
// characters' handlers, and does nothing with them.
class AniVoidEvent : public host::Component {
public:
    void OnActionEvent(const std::string&) {}

    // Lets the screen previews add one to their models.
    static void InstallForPreviews();
};
