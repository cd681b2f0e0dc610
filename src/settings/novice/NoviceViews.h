#pragma once

// Files the guide's screens and the components its templates name (the spotlight's mask and
// focus effect, the screens' trigger components).
void RegisterNoviceViews();
