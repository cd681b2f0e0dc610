#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class BaseUIView;
class Welfare_Panel_EveryDayAward;
class Welfare_Panel_EveryDayAwardProxy;
namespace host {
class Notification;
}
struct EveryDayVo;

// The daily sign-in tab: draws the week from the sign-in model, signs today on a day button's tap,
// and draws the calendar page of the device's date with the server's almanac texts and daily gift.
class Welfare_Panel_EveryDayAwarMediator : public host::TableMediator<Welfare_Panel_EveryDayAwarMediator> {
public:
    static constexpr const char* NAME = "Welfare_Panel_EveryDayAwarMediator";
    static constexpr const char* kAtlas = "SpriteSheet/Welfare";

    Welfare_Panel_EveryDayAwarMediator();
    ~Welfare_Panel_EveryDayAwarMediator() override;
    static host::InterestTable<Welfare_Panel_EveryDayAwarMediator> Interests();

    Welfare_Panel_EveryDayAward* view() const { return view_.Get(); }

    void SetView(const std::vector<EveryDayVo>& days);
    // The calendar page and today's texts.
    void refreshTime();

private:
    void OnShow(const host::Notification& n);
    void OnRefresh();
    void OnSign(std::int32_t day);

    Welfare_Panel_EveryDayAwardProxy* proxy_ = nullptr;
    host::Handle<Welfare_Panel_EveryDayAward> view_;
    std::shared_ptr<ListRecords> notes_ = std::make_shared<ListRecords>();
    std::shared_ptr<Welfare_Panel_EveryDayAwarMediator*> self_;
};
