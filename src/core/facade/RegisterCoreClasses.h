#pragma once

class ClassCatalog;

// Files the classes of the application core that the game facade registers.
void RegisterCoreClasses(ClassCatalog& catalog);
