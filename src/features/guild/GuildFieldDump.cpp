/*
 * Prints a line for each entry of the flower dictionary, then the quiz step, adding its text when
 * answer data exists.
 */
#include "features/guild/GuildFieldDump.h"

#include "features/guild/model/GangProxy.h"
#include "host/mvc/Facade.h"

void GuildFieldDump::Write(std::ostream& out, host::Facade& facade) {
    auto* gang = facade.RetrieveProxy<GangProxy>();
    if (!gang) return;
    // The point is the key plus one, so key 0 prints point=1; a StartDttm of 0 prints ripe=1.
    for (const auto& [index, flower] : gang->m_DictFlower)
        out << "guild flower: point=" << index + 1 << " role=" << flower->RoleID
            << " seed=" << flower->SeedID() << " ripe=" << (flower->StartDttm == 0 ? 1 : 0)
            << " water=" << flower->WaterStatus << "\n";
    out << "guild quiz: step=" << gang->currentStep();
    if (const GangProxy::AnswerData& data = gang->guildAnswerData())
        out << " text=\"" << data->content << "\"";
    out << "\n";
}
