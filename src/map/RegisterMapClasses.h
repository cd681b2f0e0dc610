#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterMapClasses(ClassCatalog& catalog);

// Fills the seam entries of the revive and the tavern (part of RegisterMapClasses).
void InstallReviveAndTavernSeams();
