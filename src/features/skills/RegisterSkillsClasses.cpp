#include "features/skills/RegisterSkillsClasses.h"

#include "core/facade/ClassCatalog.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/window/LearnJumpflyMediator.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillWindowViews.h"
#include "features/skills/window/genre/RegisterGenrePage.h"

void RegisterSkillsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<SkillProxy>();
    catalog.AddDecoders(&Message::SkillMessage::RegisterDecoders);
    // The skill window with its combat page, and the jump-fly lesson.
    catalog.AddMediator<LearnJumpflyMediator>();
    catalog.AddMediator<SkillRootMediator>();
    RegisterSkillWindowViews();
    RegisterGenrePage();
}
