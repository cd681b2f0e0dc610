#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterGuildWarClasses(ClassCatalog& catalog);
