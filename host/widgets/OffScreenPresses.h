#pragma once

namespace host {

// Whether the UiDriver refuses a press whose point lies off the screen, as a finger cannot make it
// (UiDriver::Outcome::offScreen). On at the start, as a player's finger has it; a test that
// presses a control past the screen's edge on purpose turns it off for that press.
void SetRefuseOffScreenPresses(bool refuse);
bool RefusesOffScreenPresses();

}  // namespace host
