/*
 * Passes each frame update to UpdaterFun, if one is set.
 */
#include "features/welfare/newarea/pages/ActivityLuckPage.h"

void ActivityLuckPage::Update() {
    if (UpdaterFun) UpdaterFun();
}
