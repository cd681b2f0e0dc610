/*
 * Draws the parading couple and ticks the remaining time once a second. SetData stores the parade
 * and writes heads and names, while Start and later enablings launch the count-down, which they do
 * only if data is already there. StartCountDown stops the previous coroutine first, so that two
 * never write the same text.
 */
#include "features/marriage/parade/query/MarryDemonstrationQueryView.h"

#include <string>

#include "core/clock/GameApp.h"
#include "session/chat/ChatLineBuilder.h"
#include "util/string/StringUtil.h"

namespace {

// Pads the magnitude and puts the sign in front: 5 gives "05", -5 gives "-05" and 125 stays "125".
std::string TwoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

void ShowHead(host::Image* image, std::int32_t clan) {
    if (image) image->sprite = ChatLineBuilder::getLittleHeadIcon(clan, 0);
}

}  // namespace

void MarryDemonstrationQueryView::SetData(const MarryDemonstrationVO& parade) {
    // The widget pointers must be resolved before the writes below.
    DeclareWidgets();
    data = parade;
    ShowHead(imgHusBand, parade.husbandClan);
    ShowHead(imgWife, parade.wifeClan);
    // Player names are escaped because SetMarkup would otherwise read markup characters in them as
    // formatting.
    if (txtHusband) txtHusband->SetMarkup(host::Markup::Escape(parade.husbandName));
    if (txtWife) txtWife->SetMarkup(host::Markup::Escape(parade.wifeName));
}

std::string MarryDemonstrationQueryView::FormatTimeLeft(std::int64_t milliseconds) {
    // Whole hours are dropped by the remainder: 125000 ms gives "02:05", and 3660000 ms, or 61
    // minutes, gives "01:00".
    const std::int64_t minutes = (milliseconds / 60000) % 60;
    const std::int64_t seconds = (milliseconds / 1000) % 60;
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void MarryDemonstrationQueryView::Start() {
    started_ = true;
    if (data) StartCountDown();
}

void MarryDemonstrationQueryView::OnEnable() {
    // The first enabling comes before Start, which starts the count-down itself.
    if (started_ && data) StartCountDown();
}

void MarryDemonstrationQueryView::StartCountDown() {
    StopAllCoroutines();
    StartCoroutine(CountDown());
}

host::Task MarryDemonstrationQueryView::CountDown() {
    const std::int64_t startTime = data ? data->startTime : 0;
    // startTime is in seconds, so it is scaled to milliseconds before the 600000 ms of ten minutes
    // are added. The end is worked out once, so data replaced later does not change a count-down
    // already running.
    const std::int64_t end = GameApp::convertToDateTime(startTime * 1000 + 600000).MillisecondsSince1970();
    for (std::int64_t i = 0; i < startTime; ++i) {
        const std::int64_t now = GameApp::getDateTime().MillisecondsSince1970();
        if (txtTimeLeft) txtTimeLeft->text = FormatTimeLeft(end - now);
        co_await host::WaitForSeconds{1.0};
    }
}
