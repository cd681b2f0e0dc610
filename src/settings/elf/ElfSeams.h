#pragma once

#include <string>

#include "core/seam/Seam.h"

namespace host {
class GameObject;
}

// What the assistant's screens ask of the subsystems above them; an empty entry means that
// neighbour is absent.
struct ElfSeams : SeamOwner<ElfSeams> {
    // Shows an answer's rich text on the text's object with its links tappable, as chat lines are;
    // absent: the text shows its markup and its links do nothing.
    Seam<void(host::GameObject& text, const std::string& markup)> showLinkText{this, "showLinkText",
                                                                               Provider::Chat};
};
