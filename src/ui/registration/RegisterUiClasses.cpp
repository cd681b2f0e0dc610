#include "ui/registration/RegisterUiClasses.h"

#include <string>

#include "core/facade/ClassCatalog.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "ui/registration/UiViews.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/kit/KitLiteSeams.h"

void RegisterUiClasses(ClassCatalog& catalog) {
    RegisterUiViews();
    catalog.AddMediator<SmallKeyboardMediator>();
    // The kit below the screens answers the previews' animator loads, and shows its tips here.
    PreviewSeams::Instance().UpdateModelAniCtrl = [](host::GameObject& model, int animatorId,
                                                     std::function<void()> loaded) {
        KitLite::UpdateModelAniCtrl(model, animatorId, std::move(loaded));
    };
    KitLiteSeams::Instance().showPopTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
}
