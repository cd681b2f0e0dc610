#pragma once

#include <functional>
#include <iosfwd>
#include <string>

// The developer dump of the HUD: whether its screen is open and ready, the shared HUD state, and
// for each widget mediator whether it holds its view. A widget mediator files its question when it
// is made; one not made yet is listed as not created.
class HudDump {
public:
    static void AddWidget(const std::string& mediatorName, std::function<bool()> viewBound);
    static void Write(std::ostream& out);
    static void ResetForTests();
};
