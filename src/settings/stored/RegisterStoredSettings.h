#pragma once

class ClassCatalog;

// Files the stored settings, the painting-quality dialog and the focus-monster hint, and fills
// what the world asks of the settings.
void RegisterStoredSettingClasses(ClassCatalog& catalog);
