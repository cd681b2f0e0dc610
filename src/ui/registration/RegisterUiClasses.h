#pragma once

class ClassCatalog;

// Files the classes of the screen framework that the game facade registers.
void RegisterUiClasses(ClassCatalog& catalog);
