#pragma once

class ClassCatalog;

// Files every class the game facade registers, from every subsystem. Call it on
// ClassCatalog::Instance() before the first GameFacade::Instance.
void RegisterAllClasses(ClassCatalog& catalog);
