/*
 * Fills one row of the income list from a sale record. setData binds the widgets, looks up the
 * table rows of the item and of its currency, and composes the texts, while getBuyTime and
 * getProfit word the sale's times by the device clock. The date arithmetic works on whole day
 * numbers, so days and weeks can be compared by plain subtraction.
 */
#include "features/shops/market/income/ProfitParts.h"

#include <cstdio>
#include <memory>

#include "base/text/LocalizationText.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ItemVO.h"
#include "core/records/NewItemPo.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/StallDeviceClock.h"
#include "util/color/ColorUtil.h"
#include "util/kit/KitLite.h"
#include "util/string/StringUtil.h"

namespace {

// WeekdayOf gives the index, so Sunday has to stay first; the entries are keys for
// LocalizationText, not the words shown.
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};

// Days from 1970-01-01 to the date (the proleptic Gregorian calendar).
std::int64_t DaysOf(const DateTime& date) {
    // January and February count towards the year before, which puts a leap day at the end of the
    // counted year. 1970-01-01 becomes day 306 of year 1969, and the sum comes out as 0.
    const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t m = date.month;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// 0 Sunday to 6 Saturday; 1970-01-01 was a Thursday.
std::int32_t WeekdayOf(std::int64_t days) { return static_cast<std::int32_t>(((days % 7) + 7 + 4) % 7); }

std::string TwoDigits(std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// A null image, a missing row or a row without an icon leaves the old picture in place.
void ShowIcon(host::Image* image, const NewItemPo* row) {
    if (!image || !row) return;
    if (auto icon = row->GetItemIcon()) {
        image->sprite = *icon;
        image->SetNativeSize();
    }
}

}  // namespace

std::string ProfitParts::getBuyTime(std::int64_t buySec) {
    const DateTime sale = StallDeviceClock::Local(buySec);
    const DateTime now = StallDeviceClock::LocalNow();
    // A day number less its weekday is the number of that week's Sunday, so days of one week
    // agree: day 0 (Thursday) and day 2 (Saturday) both give -4, day 3 (Sunday) gives 3.
    const std::int64_t saleDays = DaysOf(sale);
    const std::int64_t nowDays = DaysOf(now);
    std::string text;
    if (saleDays == nowDays) {
        text = TwoDigits(sale.hour) + ":" + TwoDigits(sale.minute);
    } else if (saleDays - WeekdayOf(saleDays) == nowDays - WeekdayOf(nowDays)) {
        text = LocalizationText::GetText(kWeekdays[WeekdayOf(saleDays)]);
    } else {
        char date[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", sale.year, sale.month, sale.day);
        text = date;
    }
    // Only the weekday text can hold letters here. The search resumes at the erased spot, where
    // the following text has moved up.
    for (std::size_t at = text.find("PM"); at != std::string::npos; at = text.find("PM", at))
        text.erase(at, 2);
    return text;
}

std::string ProfitParts::getProfit(std::int64_t incomeSec) {
    const double now = StallDeviceClock::Now();
    if (now > static_cast<double>(incomeSec)) return LocalizationText::GetText("已到账");
    const auto left = static_cast<std::int64_t>(static_cast<double>(incomeSec) - now);
    const std::int64_t hours = left / 3600 % 24;
    const std::int64_t minutes = left / 60 % 60;
    std::string text;
    if (hours != 0) text += std::to_string(hours) + "小时";
    // Zero minutes are written only behind an hour: 7200 seconds left give both parts, 300 seconds
    // the minutes alone.
    if (minutes != 0)
        text += std::to_string(minutes) + "分钟";
    else if (hours != 0)
        text += "0分钟";
    return text + LocalizationText::GetText("后到账");
}

bool ProfitParts::getPublicityTime(std::int64_t tradeSec) {
    // At exactly tradeSec the goods still count as announced.
    return !(StallDeviceClock::Now() > static_cast<double>(tradeSec));
}

void ProfitParts::setCount(std::int32_t quantity) {
    BoothPropParts::SetCountDigits(quantity, Count1, Count2, Count3);
}

void ProfitParts::setData(const StallProfitVO& sale) {
    // Binding here makes setData independent of whether Awake has run; most widgets below are used
    // without a null check.
    Bind();
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(sale.itemId);
    if (row) {
        if (auto frame = row->GetQualityIconSprite()) Quality->sprite = *frame;
        ShowIcon(Icon, row);
    }
    setCount(sale.quantity);
    // The buyer names himself: his name enters the rich text as plain text.
    RoleName->SetMarkup(host::Markup::Escape(sale.tradeRoleName));
    Price->text = std::to_string(sale.price);
    ShowIcon(PriceIcon, StaticDataManager::Instance().GetStaticData<NewItemPo>(sale.priceItemId));
    // A temporary record carries the refine level into GetItemName; without an item row it stays
    // unused and the name is empty.
    ItemVO sold;
    sold.itemId = sale.itemId;
    sold.refineLv = sale.refineLv;
    const std::string name =
        row ? ColorUtil::GetColorStringByQuality(KitLite::GetItemName(row, &sold), row->quality)
            : std::string();
    BuyInfo->SetMarkup(
        host::Markup::Own(getBuyTime(sale.buySec) + LocalizationText::GetText("Stall_Buys") + name));
    Profit->text = getProfit(sale.incomeSec);
}
