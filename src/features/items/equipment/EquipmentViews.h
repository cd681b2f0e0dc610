#pragma once

// Registers the screens of the equipment room with the view loader.
void RegisterEquipmentViews();
