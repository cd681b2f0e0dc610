#pragma once

// The camera asks whether a touch falls on the HUD's thumb stick or skill buttons, which it lets
// pass. The HUD's registration calls it.
void FillCameraTouchSeams();
