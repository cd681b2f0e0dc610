#pragma once

#include <iosfwd>

class MainUIView;
class MainUIViewMediator;

// The developer dump of the HUD's activity panels and the currency bar: per panel shown or hidden,
// its counts and its countdown texts ("--:--" where no time is shown).
namespace PanelDump {
void Write(std::ostream& out, MainUIView* view, const MainUIViewMediator* mediator);
}
