/*
 * Runs the daily sign-in tab: the week's row of day buttons, the calendar page, the daily gift and
 * the list of notes. Showing the tab binds the view once, has the proxy prepare its data and draws
 * the week. The calendar, gift and notes are drawn by refreshTime, which waits for its own
 * notification. A click on a day travels as a notification back to OnSign, which asks the proxy
 * for the award. The proxy's isFirstOpen flag, raised on each show, decides whether the note list
 * gets its data source set or just refreshed.
 */
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwarMediator.h"

#include <chrono>
#include <exception>
#include <string>
#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/cards/RewardCells.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAward.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardItem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr const char* kWeekdays[] = {"一", "二", "三", "四", "五", "六", "日"};
constexpr const char* kMonths[] = {"一", "二", "三", "四", "五",   "六",
                                   "七", "八", "九", "十", "十一", "十二"};

std::string WithoutYi(std::string text) {
    const std::string yi = "宜";
    // The search resumes at the same place because erasing moves the following text there. "宜出行
    // 宜嫁娶" becomes "出行 嫁娶"; a text without the sign comes back unchanged.
    for (std::size_t at = text.find(yi); at != std::string::npos; at = text.find(yi, at))
        text.erase(at, yi.size());
    return text;
}

// Monday 0 to Sunday 6.
unsigned WeekdayIndex(const host::LocalTimeReading& now) {
    using namespace std::chrono;
    const year_month_day date{year{now.year}, month{static_cast<unsigned>(now.month)},
                              std::chrono::day{static_cast<unsigned>(now.day)}};
    // The ISO encoding runs from Monday 1 to Sunday 7, so taking 1 off gives an index into
    // kWeekdays: a Wednesday is 3, then 2, then "三".
    return weekday{sys_days{date}}.iso_encoding() - 1;
}

// Draws the day's reward entries into its cell: the last entry is what it keeps.
void DrawReward(host::GameObject& cell, const std::string& reward) {
    ItemCellView* view = cell.GetComponent<ItemCellView>();
    // Reuses the cell's component, since every redraw of the week comes through here again.
    if (!view) view = &cell.AddComponent<ItemCellView>();
    for (const RewardCells::Entry& entry : RewardCells::Parse(reward)) {
        try {
            // A count of 0 means the entry is drawn without a number.
            if (entry.count == 0)
                view->UpdateItemCellView(entry.itemId);
            else
                view->UpdateItemCellView3(entry.itemId, entry.count);
        } catch (const std::exception& e) {
            // Caught per entry, so one bad item stops neither the entries after it nor the rest of
            // the week.
            host::Log::Warning(std::string("sign-in: a day reward shows no item: ") + e.what());
        }
    }
}

}  // namespace

Welfare_Panel_EveryDayAwarMediator::Welfare_Panel_EveryDayAwarMediator()
    : TableMediator(NAME), self_(std::make_shared<Welfare_Panel_EveryDayAwarMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current())
        proxy_ = facade->RetrieveProxy<Welfare_Panel_EveryDayAwardProxy>();
    UIViewLoader::RegisterView<Welfare_Panel_EveryDayAward>(Welfare_Panel_EveryDayAward::kAssetName,
                                                            {Welfare_Panel_EveryDayAward::kAssetName});
    // Lets templates attach the two component types by name; the JSON settings are ignored.
    host::Template::RegisterComponent(Welfare_Panel_EveryDayAwardBtn::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<Welfare_Panel_EveryDayAwardBtn>();
                                      });
    host::Template::RegisterComponent(Welfare_Panel_EveryDayAwardItem::kType,
                                      [](host::GameObject& object, const nlohmann::json&) {
                                          object.AddComponent<Welfare_Panel_EveryDayAwardItem>();
                                      });
}

Welfare_Panel_EveryDayAwarMediator::~Welfare_Panel_EveryDayAwarMediator() { *self_ = nullptr; }

host::InterestTable<Welfare_Panel_EveryDayAwarMediator> Welfare_Panel_EveryDayAwarMediator::Interests() {
    return {
        {N::SHOW_EVERY_VIEW, &Welfare_Panel_EveryDayAwarMediator::OnShow},
        {N::REFRESH_EVERY_VIEW, &Welfare_Panel_EveryDayAwarMediator::OnRefresh},
        {N::EVERY_BTN_GETRWARD, &Welfare_Panel_EveryDayAwarMediator::OnSign},
        {N::REFRESH_EVERYDAYDATA, &Welfare_Panel_EveryDayAwarMediator::refreshTime},
    };
}

void Welfare_Panel_EveryDayAwarMediator::OnShow(const host::Notification& n) {
    if (!proxy_) return;
    if (!view_) {
        // The pointer form of any_cast yields null for a body of another type instead of throwing.
        // A screen that is not this tab fails the dynamic_cast and is ignored too.
        BaseUIView* const* screen = std::any_cast<BaseUIView*>(&n.Body());
        auto* tab = screen ? dynamic_cast<Welfare_Panel_EveryDayAward*>(*screen) : nullptr;
        if (!tab) return;
        view_ = tab;
        // The parts must be bound before ItemList can be used on the next line.
        tab->BindParts();
        tab->ItemList->InitRendererList(nullptr, nullptr);
    }
    // Makes the next refreshTime with notes hand the list its data source again.
    proxy_->isFirstOpen = true;
    proxy_->redPoint = false;
    proxy_->initData();
    SetView(proxy_->EDVOlist);
}

void Welfare_Panel_EveryDayAwarMediator::OnRefresh() {
    // An empty list leaves the week as last drawn.
    if (proxy_ && !proxy_->EDVOlist.empty()) SetView(proxy_->EDVOlist);
}

void Welfare_Panel_EveryDayAwarMediator::OnSign(std::int32_t day) {
    if (proxy_) proxy_->GetAward(1, day);
}

void Welfare_Panel_EveryDayAwarMediator::SetView(const std::vector<EveryDayVo>& days) {
    Welfare_Panel_EveryDayAward* tab = view();
    if (!tab || !proxy_) return;
    std::string line;
    // Stops at the shorter of the two lists. The label comes from the position and not from the
    // id, so the days must be in Monday-first order, and kWeekdays allows for seven buttons at
    // most.
    for (std::size_t i = 0; i < days.size() && i < tab->ImageList.size(); ++i) {
        const EveryDayVo& vo = days[i];
        Welfare_Panel_EveryDayAwardBtn& button = *tab->ImageList[i];
        button.WeekText->text = kWeekdays[i];
        button.id = vo.id;
        DrawReward(*button.icon, vo.AwardId);
        // Assigned rather than added, so redraws do not pile up handlers. It captures nothing and
        // therefore does not depend on this mediator's lifetime.
        button.itemGotoOnClick = [](std::int32_t id) { NotifyFacade(N::EVERY_BTN_GETRWARD, id); };
        const bool today = vo.id == proxy_->day;
        // A day is highlighted while it can be signed, and today stays highlighted once signed.
        // With today as day 3 and days 2 and 3 both signed, both show the tick and the dark cover,
        // but just day 3 gets the selected picture.
        const bool selected = vo.state == EveryDayVo::CanSign || (vo.state == EveryDayVo::Signed && today);
        button.blackBak->GetGameObject().SetActive(vo.state == EveryDayVo::Signed ||
                                                   vo.state == EveryDayVo::Missed);
        button.gou->GetGameObject().SetActive(vo.state == EveryDayVo::Signed);
        button.imageqiandao->GetGameObject().SetActive(vo.state == EveryDayVo::CanSign);
        button.weilingqu->GetGameObject().SetActive(vo.state == EveryDayVo::Missed);
        button.BtnImage->sprite =
            screen_parts::Sprite("Welfare", selected ? "qiandao_select" : "qiandao_unselect");
        line += (line.empty() ? "" : " ") + std::to_string(vo.id) + ":" + std::to_string(vo.state);
    }
    host::UserLines::Say("welfare sign-in: week " + line);
}

void Welfare_Panel_EveryDayAwarMediator::refreshTime() {
    Welfare_Panel_EveryDayAward* tab = view();
    if (!tab || !proxy_) return;
    const host::LocalTimeReading now = host::LocalTime::Now();
    tab->DayText->text = std::to_string(now.year) + "/" + std::to_string(now.month) + "/" +
                         std::to_string(now.day) + " 星期" + kWeekdays[WeekdayIndex(now)];
    // Guards the table access; month 1 reads entry 0.
    if (now.month >= 1 && now.month <= 12) tab->mothText->text = std::string(kMonths[now.month - 1]) + "月";
    // Starts from the state without a gift, so a gift already taken disappears on the next
    // refresh.
    tab->GetGiftBag->GetGameObject().SetActive(false);
    tab->AwardTrs->SetActive(false);
    tab->content->SetActive(true);
    tab->dayText->text = (now.day < 10 ? "0" : "") + std::to_string(now.day);
    // The proxy's texts are escaped so that characters in them are not read as markup.
    tab->titleText->SetMarkup(host::Markup::Escape(WithoutYi(proxy_->yi)));
    tab->riliText->SetMarkup(host::Markup::Escape(proxy_->nongli));
    tab->shijianText->SetMarkup(host::Markup::Escape(proxy_->jieqi));
    // BoolGet is text: just the exact word "false", together with a non-empty award, shows the
    // gift. The gift then takes the place of the calendar content.
    if (!proxy_->award.empty() && proxy_->BoolGet == "false") {
        tab->GetGiftBag->GetGameObject().SetActive(true);
        tab->AwardTrs->SetActive(true);
        tab->content->SetActive(false);
        // This method runs on every refresh, so old listeners go first; otherwise one click would
        // ask for the gift several times.
        tab->GetGiftBag->onClick.RemoveAllListeners();
        tab->GetGiftBag->onClick.AddListener([] {
            if (auto* proxy = Welfare_Panel_EveryDayAwardProxy::Current()) proxy->GetAward();
        });
        RewardCells::Fill(*tab->AwardTrs, RewardCells::Parse(proxy_->award));
    }
    const int month = now.month;
    // Each season covers three months and winter wraps around the year's end: 11, 12 and 1. For
    // months 1 to 12 exactly one picture is on.
    tab->chun->GetGameObject().SetActive(month >= 2 && month <= 4);
    tab->xia->GetGameObject().SetActive(month >= 5 && month <= 7);
    tab->qiu->GetGameObject().SetActive(month >= 8 && month <= 10);
    tab->dong->GetGameObject().SetActive(month >= 11 || month <= 1);
    if (!proxy_->stringList.empty()) {
        // Emptied and refilled in place, because the list was given this same container as its
        // source.
        notes_->clear();
        std::int32_t id = 0;
        for (std::string_view entry : StringUtil::SplitViews(proxy_->stringList, '|')) {
            // The first "#" parts title from content: "a#b#c" gives title "a" and content "b#c".
            // Without one the whole entry is the title and the content is empty.
            const std::size_t hash = entry.find('#');
            auto note = std::make_shared<EveryDayContentVo>();
            note->id = id++;
            note->title = StringUtil::EscapeRichText(entry.substr(0, hash));
            note->content = StringUtil::EscapeRichText(
                hash == std::string_view::npos ? std::string_view() : entry.substr(hash + 1));
            notes_->emplace_back(note);
        }
        // The first pass after a show sets the source; later ones redraw from it. With no notes
        // this block is skipped and the flag stays raised.
        if (proxy_->isFirstOpen) {
            tab->ItemList->SetDataProvider(notes_);
            proxy_->isFirstOpen = false;
        } else {
            tab->ItemList->RefreshDataProvider();
        }
    }
    host::UserLines::Say("welfare sign-in: " + tab->DayText->text + ", " + tab->mothText->text +
                         (tab->GetGiftBag->GetGameObject().ActiveSelf() ? ", the daily gift waits" : ""));
}
