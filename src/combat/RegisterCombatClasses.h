#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterCombatClasses(ClassCatalog& catalog);

// Points the resource manager's battle-effect preload and memory release at combat's action
// configurations and effect cache (done by RegisterCombatClasses).
void InstallCombatSeams();
