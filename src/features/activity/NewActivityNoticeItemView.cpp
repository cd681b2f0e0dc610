/*
 * Draws one row of the open-time list: a name with either a go-to button or a text. SetData asks
 * the two time delegates first and falls back to the spans in the table row, reduced to the next
 * span when the clock stands between two. The delegates must therefore be set before SetData,
 * while the go-to action is read at the tap.
 */
#include "features/activity/NewActivityNoticeItemView.h"

#include <vector>

#include "core/records/GameSystemPo.h"
#include "features/activity/ActivityVO.h"
#include "features/activity/OpenTimeSpans.h"
#include "features/activity/QOVActivityProxy.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"

void NewActivityNoticeItemView::Build() {
    host::GameObject& row = GetGameObject();
    TxtName = &RowWidget<host::Text>(row, "TxtName", "Text");
    BtnGoTo = &RowWidget<host::Button>(row, "BtnGoTo", "Button");
    TxtOpenTime = &RowWidget<host::Text>(row, "TxtOpenTime", "Text");
    TxtCompleted = &RowWidget<host::Text>(row, "TxtCompleted", "Text");
}

std::string NewActivityNoticeItemView::buildSingleTimeString(std::string_view openTime,
                                                             std::int32_t secondOfDay) {
    if (openTime.empty()) return {};
    const std::vector<std::string> times = StringUtil::Split(openTime, ',');
    // With "12|00,13|00,19|00,20|00" at second 54000 (15:00) one of two spans has started and one
    // has ended, so times 2 and 3 give "19:00-20:00". The started count serves as the index of the
    // next span, which relies on the spans being listed in time order.
    if (times.size() >= 2) {
        std::size_t started = 0;
        std::size_t ended = 0;
        std::size_t spans = 0;
        for (std::size_t i = 0; i + 1 < times.size(); i += 2) {
            ++spans;
            const auto start = OpenTimeSpans::ParseTime(times[i]);
            const auto end = OpenTimeSpans::ParseTime(times[i + 1]);
            // ParseTime gives minutes, hence the 60. The comparison is strict, so at exactly
            // 12:00:00 a span from 12|00 does not count as started. A time that cannot be read
            // adds to neither count.
            if (start && secondOfDay > *start * 60) ++started;
            if (end && secondOfDay > *end * 60) ++ended;
        }
        // Between two spans: every started span has ended, and some have not started.
        if (started > 0 && started < spans && started == ended)
            return OpenTimeSpans::SpanText(times[2 * started], times[2 * started + 1]);
    }
    // Reached before the first span, inside a span, after the last one, or with a single span.
    return OpenTimeSpans::Lines(openTime);
}

void NewActivityNoticeItemView::SetData(ActivityVO& record) {
    vo = &record;
    if (!TxtName) Build();
    const GameSystemPo* row = record.gameSystemPo;
    TxtName->text = row ? row->name : std::string();
    // Stays hidden in every state; a completed activity shows its word through TxtOpenTime
    // instead.
    TxtCompleted->GetGameObject().SetActive(false);
    host::GameObject& go = BtnGoTo->GetGameObject();
    host::GameObject& text = TxtOpenTime->GetGameObject();
    // Being past the last span wins over being inside one, and being inside one wins over
    // completed, so a completed activity keeps its go-to button while its span runs.
    if (actPassLastTime && actPassLastTime(record.id)) {
        TxtOpenTime->text = "已结束";
        ShowOnly(&text, {&text, &go});
    } else if (actInOpenTime && actInOpenTime(record.id)) {
        ShowOnly(&go, {&text, &go});
    } else {
        // A record without a table row passes an empty open time, which leaves the text empty.
        TxtOpenTime->text = record.compeleted() ? std::string("已结束")
                                                : buildSingleTimeString(row ? row->openTime : std::string(),
                                                                        QOVActivityProxy::SecondOfDay());
        ShowOnly(&text, {&text, &go});
    }
}

void NewActivityNoticeItemView::Bind() {
    host::Handle<NewActivityNoticeItemView> self(this);
    BindClick(BtnGoTo, self, [](NewActivityNoticeItemView& item) {
        if (item.vo && item.actionGoTo) item.actionGoTo(item.vo->id);
    });
}
