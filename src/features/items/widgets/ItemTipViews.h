#pragma once

// The screens of the item tips: the tip and its centred form.
void RegisterItemTipViews();
