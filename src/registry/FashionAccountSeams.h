#pragma once

// The fashion model hands a role's broadcast look to the account's stored role list, which the
// login road keeps; neither may include the other, so the registry joins them.
void InstallFashionAccountSeams();
