/*
 * Registers the UI views, then adds the small keyboard's mediator to the given catalog.
 */
#include "ui/placeholders/RegisterUiClasses.h"

#include "core/facade/ClassCatalog.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/placeholders/UiViews.h"

void RegisterUiClasses(ClassCatalog& catalog) {
    RegisterUiViews();
    catalog.AddMediator<SmallKeyboardMediator>();
}
