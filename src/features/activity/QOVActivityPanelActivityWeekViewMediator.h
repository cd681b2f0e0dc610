#pragma once

#include <cstdint>

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

class QOVActivityUIPanelActivityWeekView;

// The week's schedule popup: up to four cells a day from the activity model, today's column
// highlighted; a cell opens the activity's details over it.
class QOVActivityPanelActivityWeekViewMediator
    : public QOVActivityBaseMediator<QOVActivityPanelActivityWeekViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivityPanelActivityWeekViewMediator";
    static constexpr std::size_t kCellsADay = 4;
    // The guild quiz never shows in the week.
    static constexpr std::int32_t kGuildQuiz = 5138;

    QOVActivityPanelActivityWeekViewMediator();
    static host::InterestTable<QOVActivityPanelActivityWeekViewMediator> Interests();

    QOVActivityUIPanelActivityWeekView* view() const { return myPanel.Get(); }

    void ShowView();
    void HideView();
    void ShowWeekItemBG(std::int32_t toDay);
    void CreateWeekItem();
    void BtnCloseWeekOnClick();
    void BtnItemOnClick(std::int32_t id);

private:
    void OnLoaded(QOVActivityUIPanelActivityWeekView& loaded);

    host::Handle<QOVActivityUIPanelActivityWeekView> myPanel;
};
