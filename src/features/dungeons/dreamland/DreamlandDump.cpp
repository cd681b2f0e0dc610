/*
 * Writes the state of the two challenge models as readable text, one line each, and says "no
 * model" for one that does not exist at the moment.
 */
#include "features/dungeons/dreamland/DreamlandDump.h"

#include <ostream>

#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/secretland/ShenYinMiJingProxy.h"

void DreamlandDump::Write(std::ostream& out) {
    out << "dreamland:";
    if (const DreamlandProxy* dreamland = DreamlandProxy::Current())
        out << " points " << dreamland->m_dreamlandPoint << " burning " << dreamland->dreamLandBurningPoint
            << ", ring quest points " << dreamland->m_wuZhengQin << " burning "
            << dreamland->wuZhengQinBurnningPoint << ", menu rows " << dreamland->m_dreamlandVOList.size();
    else
        out << " no model";
    out << "\nsecret land:";
    if (const ShenYinMiJingProxy* secret = ShenYinMiJingProxy::Current()) {
        const ShenYinMiJingVo& vo = secret->m_shenYinMiJingVo;
        out << " map " << vo.m_mapId << " enemies " << vo.m_enemyCount << "/"
            << ShenYinMiJingProxy::kWaveEnemies;
        // An empty role name leaves the pick out. The box id is stored from 0 and written from 1,
        // so id 2 reads as box 3; without an item name the kind number stands in.
        if (!vo.m_roleName.empty())
            out << ", last pick box " << vo.m_selectedBoxId + 1 << " by " << vo.m_roleName << " ("
                << (vo.m_item.empty() ? "kind " + std::to_string(vo.m_type) : vo.m_item) << ")";
        out << ", untaken boxes ";
        // A list that is not set reads "none", which differs from an empty list, written as 0.
        if (secret->m_leftBox)
            out << secret->m_leftBox->size();
        else
            out << "none";
    } else {
        out << " no model";
    }
    out << "\n";
}
