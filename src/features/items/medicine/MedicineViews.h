#pragma once

// Registers the medicine panel's view class for its screen.
void RegisterMedicineViews();
