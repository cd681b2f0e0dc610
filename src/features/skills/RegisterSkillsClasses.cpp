/*
 * Plugs the skill feature into the program: its proxy, decoders and mediators go into the catalog,
 * its views and genre page are registered, and the seams other features ask through are filled.
 * The growth guide's callbacks look up SkillProxy::Current() at each call instead of capturing a
 * proxy, so they may be installed before one exists.
 */
#include "features/skills/RegisterSkillsClasses.h"

#include <optional>
#include <vector>

#include "core/facade/ClassCatalog.h"
#include "features/skills/SkillMessage.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillSeamFills.h"
#include "features/skills/window/LearnJumpflyMediator.h"
#include "features/skills/window/SkillRootMediator.h"
#include "features/skills/window/SkillWindowViews.h"
#include "features/skills/window/genre/RegisterGenrePage.h"
#include "features/temperament/GrowStrongerSeams.h"
#include "features/temperament/GrowUpSeams.h"

void RegisterSkillsClasses(ClassCatalog& catalog) {
    catalog.AddProxy<SkillProxy>();
    catalog.AddDecoders(&Message::SkillMessage::RegisterDecoders);
    // The skill window with its combat page, and the jump-fly lesson.
    catalog.AddMediator<LearnJumpflyMediator>();
    catalog.AddMediator<SkillRootMediator>();
    RegisterSkillWindowViews();
    RegisterGenrePage();
    FillAutoBattleSeams();
    FillSkillModelSeams();
    // The growth guide's questions about the slots, the school points and the practice level.
    GrowUpSeams& growUp = GrowUpSeams::Instance();
    // No value means the slots are not known, either for want of a proxy or because no slot list
    // was stored. Otherwise the caller gets its own copy, which later slot messages do not change.
    growUp.skillSlots = []() -> std::optional<std::vector<GrowUpSeams::SkillSlot>> {
        const SkillProxy* skills = SkillProxy::Current();
        if (!skills || !skills->listSkills) return std::nullopt;
        std::vector<GrowUpSeams::SkillSlot> slots;
        for (const SkillSlotVo& slot : *skills->listSkills) slots.push_back({slot.id, slot.lv, slot.skillId});
        return slots;
    };
    growUp.isSlotCanUpgrade = [] {
        const SkillProxy* skills = SkillProxy::Current();
        return skills && skills->IsSlotCanUpgrade();
    };
    GrowStrongerSeams& stronger = GrowStrongerSeams::Instance();
    // Without a proxy the answer is 0, which is also allPoint's starting value, so a caller cannot
    // tell the two cases apart.
    stronger.genreAllPoint = [] {
        const SkillProxy* skills = SkillProxy::Current();
        return skills ? skills->genreSkillsVO.allPoint : 0;
    };
    stronger.trainLevel = [] {
        const SkillProxy* skills = SkillProxy::Current();
        return skills ? skills->trainSkillsVO.m_trainLevel : 0;
    };
}
