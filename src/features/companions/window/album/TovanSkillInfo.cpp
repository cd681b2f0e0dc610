/*
 * Readies a bound skill cell: keeps its rectangle, added if missing, and blanks both texts.
 */
#include "features/companions/window/album/TovanSkillInfo.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

void TovanSkillInfo::OnBound() {
    rectTransform = &GetGameObject().GetOrAddComponent<host::RectTransform>();
    skillName->text.clear();
    skillDes->text.clear();
}
