#include "features/companions/window/album/TovanSkillInfo.h"

#include "host/scene/GameObject.h"

void TovanSkillInfo::OnBound() {
    skillName->text.clear();
    skillDes->text.clear();
}
