/*
 * Binds the listed widgets, then three maps keyed by day.
 */
#include "features/activity/QOVActivityUIPanelActivityWeekView.h"

#include <string>

void QOVActivityUIPanelActivityWeekView::Prepare() {
    DeclareWidgets();
    // The three maps are filled together, so one that isn't empty shows that the days are already
    // bound.
    if (!dict_Week_Container.empty()) return;
    for (std::int32_t day = 1; day <= 7; ++day) {
        const std::string d = std::to_string(day);
        dict_Week_Container[day] = &DeclareWidget<host::Image>("Panel/Panel_" + d);
        dict_Week_Bg[day] = &DeclareWidget<host::Image>("Panel_Week_Bg/Img_bg_" + d);
        dict_Week_Text[day] = &DeclareWidget<host::Text>("Panel_Week_Text/Text_Week_" + d);
    }
}
