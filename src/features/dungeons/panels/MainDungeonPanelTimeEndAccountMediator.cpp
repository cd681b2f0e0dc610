/*
 * Keeps the loaded time-up view and runs its widget declaration.
 */
#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountMediator.h"

void MainDungeonPanelTimeEndAccountMediator::Init(MainDungeonPanelTimeEndAccountView& view) {
    myPanel = &view;
    view.DeclareWidgets();
}
