#pragma once

#include <string>

namespace host {

// The system clipboard's text. Headless, it is the text last copied in this process (by the game,
// a test or an input script); empty at start. Main thread only.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string text);
    static void ResetForTests();
};

}  // namespace host
