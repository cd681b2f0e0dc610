#include "ui/registration/RegisterUiClasses.h"

#include <string>

#include "core/facade/ClassCatalog.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/registration/UiViews.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLiteSeams.h"

void RegisterUiClasses(ClassCatalog& catalog) {
    RegisterUiViews();
    catalog.AddMediator<SmallKeyboardMediator>();
    // The kit below the screens shows its tips here.
    KitLiteSeams::Instance().showPopTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
}
