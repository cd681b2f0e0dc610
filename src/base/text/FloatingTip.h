#pragma once

#include <functional>
#include <string>

// The floating tip as the layers below the screen framework raise it. The screen framework puts
// its tip queue behind it when it builds its layers; until then a tip has nowhere to show and is
// dropped, as a tip raised before any screen exists always was.
class FloatingTip {
public:
    using Sink = std::function<void(const std::string& text)>;

    static void Show(const std::string& text);
    // An empty sink drops tips again.
    static void Install(Sink sink);
};
