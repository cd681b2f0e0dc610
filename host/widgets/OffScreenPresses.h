#pragma once

namespace host {

// Whether the UiDriver refuses a press whose point lies off the screen, as a finger cannot make it
// (UiDriver::Outcome::offScreen). Off at the start: some shipped layouts still place controls past
// the screen's edges, and the scenarios that press them would stop; turned on where every control
// pressed is known to stand on the screen.
void SetRefuseOffScreenPresses(bool refuse);
bool RefusesOffScreenPresses();

}  // namespace host
