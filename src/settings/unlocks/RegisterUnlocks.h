#pragma once

class ClassCatalog;

// Files the unlock state, its decoders and its two screens, and answers the shared question of
// whether a system is open.
void RegisterUnlockClasses(ClassCatalog& catalog);
