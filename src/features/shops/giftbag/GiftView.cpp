/*
 * Draws one gift-bag card and handles its clicks. Fill stores the player's count and limit,
 * rewires the buttons, then takes the Rush path for bags with a server limit or the Ordinary path
 * for the rest. Both paths choose between a plain label and the dated view, where Countdown shows
 * days or starts a timer that Tick runs down, and Buttons settles prices and sold-out state.
 * CurBuy must be set before Buttons runs, as it is compared with the row's limit there.
 */
#include "features/shops/giftbag/GiftView.h"

#include <charconv>
#include <cmath>

#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/ScreenParts.h"
#include "ui/view/RowWidget.h"
#include "util/string/StringUtil.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kGoldIngot = 100004;
constexpr std::int32_t kRechargePage = 4;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;

// Without a resource proxy the balance counts as 0, so any positive price shows as unaffordable.
std::int64_t Balance(std::int32_t currency) {
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    return points ? points->getPoint(currency) : 0;
}

std::string Coloured(const std::string& number, bool shortOf) {
    return std::string(shortOf ? "<color=#c41435>" : "<color=#2f7305>") + number + "</color>";
}

// Writes the shortest digits that read back as the same float, so 100.0f becomes "100" with no
// trailing zeros; 32 characters are ample for that form.
std::string Number(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, written.ptr);
}

// A missing or non-numeric field reads as 0, which lets Fill accept the empty entry of a row
// without an offer.
std::int32_t Field(const std::vector<std::string>& entry, std::size_t i) {
    return i < entry.size() ? StringUtil::TryParseInt(entry[i]).value_or(0) : 0;
}

// Dropping the milliseconds makes all draws within one second compare alike against an offer's
// period.
DateTime Now() {
    DateTime now = GameApp::getDateTimeBeijing();
    now.millisecond = 0;
    return now;
}

}  // namespace

// Reads up to six numbers, skipping separators before each. "2027/1/2 10:00" stops after five and
// is accepted with the seconds untouched, while a bare date gives three and is refused, as is text
// left over after the sixth number.
std::optional<DateTime> GiftView::ParseDateTime(const std::string& text) {
    DateTime at;
    std::int32_t* parts[] = {&at.year, &at.month, &at.day, &at.hour, &at.minute, &at.second};
    const char* p = text.data();
    const char* end = p + text.size();
    std::size_t read = 0;
    while (read < std::size(parts)) {
        while (p < end && (*p == ' ' || *p == '-' || *p == '/' || *p == ':' || *p == 'T')) ++p;
        if (p == end) break;
        const auto result = std::from_chars(p, end, *parts[read]);
        if (result.ec != std::errc{}) return std::nullopt;
        p = result.ptr;
        ++read;
    }
    if (read < 5 || p != end) return std::nullopt;
    if (at.month < 1 || at.month > 12 || at.day < 1 || at.day > 31 || at.hour > 23 || at.minute > 59 ||
        at.second > 59)
        return std::nullopt;
    return at;
}

// Hours below 10, that is t under 36000, get a leading zero: 3725 gives "01:02:05". Hours are not
// wrapped at 24, so a full day reads "24:00:00".
std::string GiftView::TimeText(std::int32_t t) {
    const auto two = [](std::int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const std::int32_t hours = t / 3600;
    return (t < 36000 ? "0" : "") + std::to_string(hours) + ":" + two(t % 3600 / 60) + ":" + two(t % 60);
}

void GiftView::Fill(const LimitShopPo& row, const std::vector<std::string>& entry) {
    Bind();
    const DateTime now = Now();
    CurBuy = Field(entry, 1);
    SetShown(Text_ysq, false);
    id = row.id;
    LimitNum = row.limitNum;
    Text_name->text = row.name;
    Gift_icon->sprite = screen_parts::Sprite("MallAssets", row.icon);
    Gift_icon->SetNativeSize();
    // The listeners hold a handle instead of this, so a click arriving after the card is destroyed
    // finds nothing and does nothing.
    const host::Handle<GiftView> self(this);
    // Cards are refilled on every build or refresh; without clearing, each refill would add
    // another listener and one click would act several times.
    Btn_buy->onClick.RemoveAllListeners();
    Btn_buy->onClick.AddListener([self, row] {
        if (GiftView* card = self.Get()) card->Buy(row);
    });
    Btn_tips->onClick.RemoveAllListeners();
    Btn_tips->onClick.AddListener([self] {
        if (GiftView* card = self.Get())
            NotifyFacade(N::SHOPPINGTIPS_OPEN, std::vector<std::int32_t>{card->CurBuy, card->id});
    });
    // Field 3 of the entry is the stock left on the server, needed only when the bag has a server
    // limit.
    if (row.serverLimitNum != 0)
        Rush(row, now, Field(entry, 3));
    else
        Ordinary(row, now);
}

void GiftView::Ordinary(const LimitShopPo& row, const DateTime& now) {
    SetShown(Obj_jindu2, false);
    Text_purchase->text = std::to_string(row.discount) + "折";
    const auto start = ParseDateTime(row.startTime);
    const auto end = ParseDateTime(row.endTime);
    const std::int64_t at = now.MillisecondsSince1970();
    // The dated view needs period type 0, two readable dates and a moment strictly between them;
    // otherwise the card falls through to the limit label and the two-price layout.
    if (row.limitTimeType == 0 && start && end && start->MillisecondsSince1970() < at &&
        at < end->MillisecondsSince1970()) {
        SetShown(Text_discount, false);
        SetShown(Obj_jjs, true);
        // Runs after the two visibility calls because it reverses them when more than a day
        // remains.
        Countdown(row, now);
        Buttons(row, true, 0);
        return;
    }
    SetShown(Obj_jjs, false);
    SetShown(Text_discount, true);
    const std::string kind = row.limitTimeType == 1   ? "每日限购"
                             : row.limitTimeType != 0 ? "每周限购"
                                                      : "限时抢购";
    Text_discount->text = kind + std::to_string(row.limitNum) + "次";
    Buttons(row, false, 0);
}

void GiftView::Rush(const LimitShopPo& row, const DateTime& now, std::int32_t left) {
    Text_purchase->text = "抢购";
    SetShown(Obj_jjs, false);
    SetShown(Text_discount, true);
    Text_discount->text = "服务器限购" + std::to_string(row.serverLimitNum) + "次";
    const auto start = ParseDateTime(row.startTime);
    const auto end = ParseDateTime(row.endTime);
    if (row.limitTimeType == 0 && start && end) {
        const std::int64_t at = now.MillisecondsSince1970();
        if (at <= start->MillisecondsSince1970() || at >= end->MillisecondsSince1970()) return;
        SetShown(Obj_jindu2, true);
        SetShown(Text_discount, false);
        SetShown(Obj_jjs, true);
        Countdown(row, now);
        Buttons(row, true, left);
        Text_JinDu->text = std::to_string(left) + "/" + std::to_string(row.serverLimitNum);
        // The bar shows the share already sold: 30 left of 100 fills (100 - 30) / 100 = 0.7. The
        // divisor is not 0, since Fill comes here only for a nonzero server limit.
        Img_jd->fillAmount =
            left != 0 ? static_cast<float>(row.serverLimitNum - left) / static_cast<float>(row.serverLimitNum)
                      : 1.0f;
        return;
    }
    Buttons(row, false, left);
}

void GiftView::Countdown(const LimitShopPo& row, const DateTime& now) {
    const auto end = ParseDateTime(row.endTime);
    if (!end) return;
    const std::int64_t leftMs = end->MillisecondsSince1970() - now.MillisecondsSince1970();
    // Above one day the label counts started days: 36 hours is 1.5, shown as 1 + 1 = 2. Exactly 24
    // hours goes on to the running clock with 86400 seconds.
    const double days = static_cast<double>(leftMs) / static_cast<double>(kDayMs);
    if (days > 1) {
        SetShown(Obj_jjs, false);
        SetShown(Text_discount, true);
        Text_discount->text = "距结束:" + std::to_string(static_cast<std::int64_t>(days) + 1) + "天";
        return;
    }
    CurTime = static_cast<std::int32_t>(leftMs / 1000);
    if (CurTime == 0) return;
    SetShown(Obj_jjs, true);
    SetShown(Text_discount, false);
    // A refill may find the previous countdown still running; two timers would both lower CurTime.
    StopTimer();
    timer = TimerController::getInstance().createTimer(1, 0);
    const host::Handle<GiftView> self(this);
    timer->addTimerEventListener([self](Timer& ticking) {
        if (GiftView* card = self.Get())
            card->Tick();
        else
            ticking.stop();
    });
    timer->start();
}

void GiftView::Tick() {
    // At 0 the timer is stopped but kept, leaving its removal to StopTimer.
    if (CurTime < 1) {
        if (timer) timer->stop();
        return;
    }
    --CurTime;
    if (Text_time) Text_time->text = TimeText(CurTime);
}

void GiftView::Buttons(const LimitShopPo& row, bool single, std::int32_t left) {
    Text_ysq->text = "已售罄";
    const bool rush = row.serverLimitNum != 0;
    // Sold out means the player's limit is reached for an ordinary bag, but no server stock left
    // for a rush bag, whatever the player has bought.
    if ((CurBuy == row.limitNum && !rush) || (left == 0 && rush)) {
        SetShown(price1, false);
        SetShown(price2, false);
        SetShown(Btn_buy, false);
        SetShown(Btn_unBuy, false);
        SetShown(Text_ysq, true);
        return;
    }
    // What fails this test is a rush bag with stock left whose player limit is used up; it gets
    // its own label at the end.
    if (CurBuy != row.limitNum || !rush) {
        SetShown(single ? price2 : price1, true);
        SetShown(single ? price1 : price2, false);
        SetShown(Btn_unBuy, false);
        SetShown(Btn_buy, true);
        const host::Sprite icon = screen_parts::Sprite("icon", std::to_string(row.resourceType));
        if (single) {
            Text_peice2->SetMarkup(host::Markup::Own(
                Coloured(std::to_string(row.price), Balance(row.resourceType) < row.price)));
            Img_price2Currency->sprite = icon;
            Img_price2Currency->SetNativeSize();
        } else {
            const bool shortOf = Balance(kGoldIngot) < row.price;
            // A discount of 0 has no original price to show; the price stands for it.
            const float original =
                row.discount != 0 ? static_cast<float>(row.price) / (static_cast<float>(row.discount) / 10.0f)
                                  : static_cast<float>(row.price);
            Text_originalPrice->SetMarkup(host::Markup::Own(Coloured(Number(original), shortOf)));
            Text_curPrice->SetMarkup(host::Markup::Own(Coloured(std::to_string(row.price), shortOf)));
            for (host::Image* image : {Img_currencyLeft, Img_currencyRight}) {
                image->sprite = icon;
                image->SetNativeSize();
            }
        }
        return;
    }
    SetShown(price1, false);
    SetShown(price2, false);
    SetShown(Btn_buy, false);
    SetShown(Btn_unBuy, false);
    Text_ysq->text = "已抢购";
    SetShown(Text_ysq, true);
}

void GiftView::Buy(const LimitShopPo& row) {
    if (Balance(kGoldIngot) < row.price) {
        NotifyFacade(N::COMMERCETOTALVIEW_OPEN, kRechargePage);
        return;
    }
    // A player already at the limit sends no request.
    if (CurBuy == LimitNum) return;
    NotifyFacade(N::SHOPPING_BUY, id);
}

void GiftView::StopTimer() {
    if (!timer) return;
    timer->stop();
    TimerController::getInstance().deleteTimer(timer);
    timer.reset();
}

// Takes the timer out of the controller along with the card; StopTimer does nothing when none was
// made.
void GiftView::OnDestroy() { StopTimer(); }
