#pragma once

// The skills ask the role's stored release choices, which the login road's account record keeps.
// The login registration calls it.
void FillSkillSettingsSeam();
