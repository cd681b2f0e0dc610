/*
 * Writes the dragon gate's model as a single line: the raid id, the player's own progress, then
 * the team's. A missing model ends the line early.
 */
#include "features/dungeons/dragongate/DragonDump.h"

#include <ostream>

#include "features/dungeons/dragongate/DragonProxy.h"

void DragonDump::Write(std::ostream& out) {
    const DragonProxy* dragon = DragonProxy::Current();
    out << "dragon gate:";
    if (!dragon) {
        out << " no model\n";
        return;
    }
    out << " curRaidId " << dragon->curRaidId << " own ";
    if (const auto& last = dragon->dragonGetLastVO)
        out << "scene " << last->sceneId << " count " << last->count << " today " << last->todayMaxId
            << " month " << last->monthMaxId;
    else
        out << "none";
    out << " team ";
    // A list not yet set prints "none", while an empty one prints 0. The number counts null
    // entries too, but those get no brackets, so it can exceed the entries shown.
    if (!dragon->dragonGetTeamProgressVOList) {
        out << "none";
    } else {
        out << dragon->dragonGetTeamProgressVOList->size();
        for (const auto& member : *dragon->dragonGetTeamProgressVOList)
            if (member)
                out << " [" << member->roleId << " today " << member->todayMaxId << " month "
                    << member->monthMaxId << "]";
    }
    out << "\n";
}
