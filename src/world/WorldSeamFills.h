#pragma once

// Fills the seam entries the world answers: its own (the hero, the scene, the head bars, the
// characters' chat bubbles) and those it answers for the role model, the role screens, the
// previews, the reconnect and the notice box, from the world and what it builds on (the role model,
// the static data, the assets, the tips and sound). Called by the world's registration.
void FillWorldSeams();
