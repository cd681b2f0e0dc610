#pragma once

class ClassCatalog;

// Files the cutscene's proxy and mediators and fills the seams through which the world, combat and
// the guide reach the cutscene player.
void RegisterStoryClasses(ClassCatalog& catalog);
