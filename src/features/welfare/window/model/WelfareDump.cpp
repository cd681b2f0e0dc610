/*
 * Prints the welfare model to a stream as plain key=value lines, for the facade given by the
 * caller. Write goes through the WelfareProxy's state section by section and ends with the lines
 * the two tab proxies add; without a WelfareProxy it writes one line and stops, leaving out the
 * tabs' lines too.
 */
#include "features/welfare/window/model/WelfareDump.h"

#include <ostream>

#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Facade.h"

namespace {

const char* StateName(OnlineAwardState state) {
    switch (state) {
        case OnlineAwardState::Received:
            return "received";
        case OnlineAwardState::CanReceived:
            return "can-receive";
        case OnlineAwardState::UnReceived:
            return "not-reached";
    }
    // Reached only by a value outside the three cases above, since each of them returns.
    return "?";
}

}  // namespace

void WelfareDump::Write(std::ostream& out, const host::Facade& facade) {
    WelfareProxy* welfare = facade.RetrieveProxy<WelfareProxy>();
    if (!welfare) {
        out << "welfare: no model\n";
        return;
    }
    // Called as a plain statement, so for its effect on the model, and ahead of the reads of the
    // tab list and the red-point map.
    welfare->IsShowOtherWelfareBtn();
    out << "welfare tabs=";
    for (std::size_t i = 0; i < welfare->BtnStateList.size(); ++i)
        out << (i ? "," : "") << welfare->BtnStateList[i];
    out << " red=";
    // Empty before the first pair and a comma from then on, so the pairs 1:0 and 2:1 come out as
    // 1:0,2:1.
    const char* separator = "";
    for (const auto& [tab, state] : welfare->DicTabRedPoint) {
        out << separator << tab << ":" << state;
        separator = ",";
    }
    out << "\n";

    const std::vector<std::int32_t> thresholds = WelfareProxy::OnlineThresholds();
    // The word none means that no taken list is set, as opposed to an empty list, which prints
    // nothing after "received=".
    out << "welfare online shown=" << welfare->IsShowOnLineAward << " reached=" << welfare->reached
        << " received=" << welfare->onLineAward.value_or("none") << "\n";
    // The states may be fewer than the thresholds: with 3 thresholds and 2 states, row 2 prints
    // state=none instead of reading past the end.
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        out << "welfare online " << i << " at=" << thresholds[i] << "s reward=" << welfare->OnlineRewardAt(i)
            << " state="
            << (i < welfare->onlineAwardState.size() ? StateName(welfare->onlineAwardState[i]) : "none")
            << "\n";
    }

    out << "welfare fund bought=" << (welfare->levelFundActive ? 1 : 0) << "\n";
    if (welfare->listFunds) {
        // The row is a copy, so getState runs on the copy and not on the model's own entry.
        for (LevelFundVO row : *welfare->listFunds) {
            out << "welfare fund " << row.id << " level=" << row.level << " state=" << row.getState()
                << " rewards=" << row.strRewards << "\n";
        }
    }
    out << "welfare bowl bought=" << (welfare->loginRewardActive ? 1 : 0)
        << " today-taken=" << (welfare->sameDay ? 1 : 0) << "\n";
    if (welfare->listLoginRewards) {
        for (const LoginRewardVO& day : *welfare->listLoginRewards)
            out << "welfare bowl " << day.id << " day=" << day.day << " state=" << day.getState() << "\n";
    }
    out << "welfare questionnaire offered=" << welfare->IsHaveWelfare << " group=" << welfare->GroupId
        << "\n";

    if (const auto* sevenDay = facade.RetrieveProxy<WelfareSevenDayTab>(WelfareSevenDayTab::NAME))
        sevenDay->DumpLines(out);
    if (const auto* findBack = facade.RetrieveProxy<WelfareAwardFindTab>(WelfareAwardFindTab::NAME))
        findBack->DumpLines(out);
}
