#include "ui/placeholders/RegisterUiClasses.h"

#include "core/facade/ClassCatalog.h"
#include "ui/keyboard/SmallKeyboard.h"

void RegisterUiClasses(ClassCatalog& catalog) { catalog.AddMediator<SmallKeyboardMediator>(); }
