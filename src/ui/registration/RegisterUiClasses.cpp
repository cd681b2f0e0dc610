#include "ui/registration/RegisterUiClasses.h"

#include <string>

#include "core/facade/ClassCatalog.h"
#include "core/net/NetSeams.h"
#include "host/widgets/InputFieldLimit.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/registration/UiViews.h"
#include "ui/tips/PopTips.h"
#include "ui/view/InputLimit.h"
#include "util/kit/KitLiteSeams.h"

void RegisterUiClasses(ClassCatalog& catalog) {
    RegisterUiViews();
    catalog.AddMediator<SmallKeyboardMediator>();
    // The kit below the screens shows its tips here.
    KitLiteSeams::Instance().showPopTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
    NetSeams::Instance().showRefusal = [](const std::string& text) { PopTips::ShowPopTips(text); };
    // Every field the player types in holds no more than its request can carry.
    host::SetDefaultCharacterLimit(kDefaultInputCharacters);
}
