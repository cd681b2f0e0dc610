#include "features/battle/RegisterBattleClasses.h"
#include "features/battle/arena/QOVActivityBattleProxy.h"
#include "features/battle/matching/QOVActivityPanelBattleMatchingMediator.h"
#include "features/team/TeamSeams.h"

void InstallBattleMatchingSeams() {
    using Panel = QOVActivityPanelBattleMatchingMediator;
    // A player who turns to a team stops the matching the panel shows; the server's answer closes
    // the panel.
    TeamSeams& team = TeamSeams::Instance();
    team.isBattleMatching = [] { return Panel::s_IsShowSSDMatching || Panel::s_IsShowHSZDMatching; };
    team.cancelBattleMatching = [] {
        QOVActivityBattleProxy* battle = QOVActivityBattleProxy::Current();
        if (!battle) return;
        if (Panel::s_IsShowSSDMatching) battle->RequestArenaEndMatch();
        if (Panel::s_IsShowHSZDMatching) battle->RequestMingGuangEndMatch();
    };
}
