/*
 * Hides the tier template at binding and, once a record is held, rewrites the time left at each
 * update.
 */
#include "features/welfare/newarea/pages/RechargeTotalPages.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void RechargeTotalPage::OnBound() { ItemTemplate->SetActive(false); }

void RechargeTotalPage::Update() {
    if (vo && Time) Time->text = vo->GetActivityLastTime("");
}
