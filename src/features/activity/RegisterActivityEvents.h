#pragma once

class ClassCatalog;

// Files the race, the treasure boxes, the assist requests and the random event box.
void RegisterActivityEvents(ClassCatalog& catalog);
