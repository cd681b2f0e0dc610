/*
 * Tells the view loader which class stands behind each of the framework's own screens, with a list
 * of template names where one is given. It only files classes and opens no screen.
 */
#include "ui/registration/UiViews.h"

#include "ui/dialog/MessageBox.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/operation/GeneralOperationBar.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/ActivityIndicator.h"
#include "ui/tips/PMDTips.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

void RegisterUiViews() {
    UIViewLoader::RegisterView<SmallKeyboardView>("SmallKeyboardView");
    // One class serves three message box templates, one for each button style.
    UIViewLoader::RegisterView<MessageBoxView>(
        "MessageBoxView", {MessageBox::TemplatePath(MessageBoxStyleType::OK),
                           MessageBox::TemplatePath(MessageBoxStyleType::OK_CANCLE),
                           MessageBox::TemplatePath(MessageBoxStyleType::OK_CANCLE_SPECIAL_0)});
    // The constant is a full UI path, and the file name alone is filed: "a/b.c" would be filed as
    // "b".
    UIViewLoader::RegisterView<GeneralOperationBar>("GeneralOperationBar",
                                                    {UIManager::FileNameOf(GeneralOperationBar::kPath)});
    UIViewLoader::RegisterView<Poptip>("Poptip", {UIManager::FileNameOf(PopTips::kTemplatePath)});
    UIViewLoader::RegisterView<ActivityIndicatorView>(ActivityIndicatorView::kAssetName);
    UIViewLoader::RegisterView<PMDTips>("PMDTips", {UIManager::FileNameOf(PMDTips::kPath)});
}
