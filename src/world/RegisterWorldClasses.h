#pragma once

class ClassCatalog;

// Files the classes of the world subsystem: for now its decoders.
void RegisterWorldClasses(ClassCatalog& catalog);
