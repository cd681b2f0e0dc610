#pragma once

// Makes the quest mini-games' components known to the templates that name them ("MedicationGame",
// "MedicationGameItem", "NeigongCircle" with its "rotationSpeed").
void RegisterSmallGameComponents();
