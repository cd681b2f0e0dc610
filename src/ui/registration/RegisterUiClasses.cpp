#include "ui/registration/RegisterUiClasses.h"

#include <string>

#include "core/facade/ClassCatalog.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/previewbuilders/PreviewSources.h"
#include "ui/registration/UiViews.h"
#include "ui/tips/PopTips.h"
#include "util/kit/KitLite.h"
#include "util/kit/KitLiteSources.h"

void RegisterUiClasses(ClassCatalog& catalog) {
    RegisterUiViews();
    catalog.AddMediator<SmallKeyboardMediator>();
    // The kit below the screens answers the previews' animator loads, and shows its tips here.
    PreviewSources::Instance().UpdateModelAniCtrl = [](host::GameObject& model, int animatorId,
                                                       std::function<void()> loaded) {
        KitLite::UpdateModelAniCtrl(model, animatorId, std::move(loaded));
    };
    KitLiteSources::Instance().showPopTip = [](const std::string& text) { PopTips::ShowPopTips(text); };
}
