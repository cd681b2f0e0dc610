/*
 * Enters the models, screens and decoders of the two challenges in the class catalog, has the
 * auction panel register its components, and gives the character manager a callback for the
 * opponent's name. The callback is set on the shared CharacterMgrSeams instance, so it replaces
 * whatever clanBossName held before.
 */
#include "features/dungeons/bosschallenge/RegisterBossChallengeClasses.h"

#include "core/facade/ClassCatalog.h"
#include "features/dungeons/bosschallenge/FightBossInfoMediator.h"
#include "features/dungeons/bosschallenge/FightBossMainMediator.h"
#include "features/dungeons/bosschallenge/FightBossMessage.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "features/dungeons/bosschallenge/GuildPmRecordMediator.h"
#include "features/dungeons/school/SchoolChallengeMediator.h"
#include "features/dungeons/school/SchoolChallengeMessage.h"
#include "features/dungeons/school/SchoolChallengeProxy.h"
#include "world/CharacterMgrSeams.h"

void RegisterBossChallengeClasses(ClassCatalog& catalog) {
    catalog.AddProxy<FightBossProxy>();
    catalog.AddProxy<SchoolChallengeProxy>();
    catalog.AddMediator<FightBossMainMediator>();
    catalog.AddMediator<FightBossInfoMediator>();
    catalog.AddMediator<GuildPmRecordMediator>();
    catalog.AddMediator<SchoolChallengeMediator>();
    GuildPMPanel::RegisterComponents();
    catalog.AddDecoders(&Message::FightBossMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::SchoolChallengeMessage::RegisterDecoders);
    // The school challenge's opponent in its dungeon bears the name of the player challenged.
    CharacterMgrSeams::Instance().clanBossName = [] {
        // The model is looked up on each call, not captured, so the name is the current one;
        // without a model it is empty.
        const SchoolChallengeProxy* school = SchoolChallengeProxy::Current();
        return school ? school->m_currentName : std::string();
    };
}
