#pragma once

// Makes the quest mini-games' components known to the templates that name them ("MedicationGame",
// "MedicationGameItem", "NeigongCircle" with its "rotationSpeed", and the other games with the
// tuning values their templates carry).
void RegisterSmallGameComponents();
