#include "features/sworn/panel/Panel_Show_Sworn.h"

#include "ui/screen/UIManager.h"

void Panel_Show_Sworn::Show() {
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, true, true, false);
}
