/*
 * Writes the corridor record of the current proxy to the stream as a single line, changing
 * nothing. Without a proxy the line reads "corridor: no model".
 */
#include "features/dungeons/corridor/CorridorDump.h"

#include <ostream>

#include "features/dungeons/corridor/EndlessCorridorProxy.h"

void CorridorDump::Write(std::ostream& out) {
    const EndlessCorridorProxy* proxy = EndlessCorridorProxy::Current();
    // The label comes before the check so that both outcomes start alike, and each ends its own
    // line.
    out << "corridor:";
    if (!proxy) {
        out << " no model\n";
        return;
    }
    const EndlessRorridorVO& vo = proxy->m_endlessRorridorVo;
    out << " stage level " << vo.m_chuangGuanNum << " speed level " << vo.m_jingSuNum << " record "
        << vo.m_MaxBraveCount << " points " << vo.m_jiFen << " exp " << vo.m_exp << " offers \""
        << vo.m_randomReward << "\" mode " << vo.m_type << " blessings " << vo.m_buff1Num << ','
        << vo.m_buff2Num << ',' << vo.m_buff3Num << ',' << vo.m_buff4Num << " stage " << vo.m_guanKaNum
        << " floor " << vo.m_layerNum << " progress " << vo.m_currentProgress << '/' << vo.m_totalProgress
        << " time " << vo.m_remainTime << '/' << vo.m_totalTime << " s\n";
}
