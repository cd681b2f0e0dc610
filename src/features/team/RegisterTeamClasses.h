#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterTeamClasses(ClassCatalog& catalog);
