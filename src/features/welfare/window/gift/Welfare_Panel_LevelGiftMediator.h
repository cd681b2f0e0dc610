/*
 * Declares the mediator that holds the level gift tab, its proxy and the rows shown in its list.
 * OnShow fills view_, and the two public drawing methods work from the list passed to them, doing
 * nothing while there is no view.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class RoleInfoProxy;
class Welfare_Panel_LevelGift;
class Welfare_Panel_LevelGiftProxy;
struct LevelGiftVO;
namespace host {
class Notification;
}

// The level gift tab: lists the gifts of the model, takes one on a row's tap and previews an item of
// the level-40 gift.
class Welfare_Panel_LevelGiftMediator : public host::TableMediator<Welfare_Panel_LevelGiftMediator> {
public:
    static constexpr const char* NAME = "Welfare_Panel_LevelGiftMediator";
    // RefreshAwardTiShi looks for a gift of exactly this level; its log text spells out 40
    // separately.
    static constexpr std::int32_t kPreviewLevel = 40;

    Welfare_Panel_LevelGiftMediator();
    static host::InterestTable<Welfare_Panel_LevelGiftMediator> Interests();

    Welfare_Panel_LevelGift* view() const { return view_.Get(); }

    void SetViewData(const std::vector<std::shared_ptr<LevelGiftVO>>& list);
    void RefreshAwardTiShi(const std::vector<std::shared_ptr<LevelGiftVO>>& list);

private:
    void OnShow(const host::Notification& n);
    void OnRefresh();
    void OnTake(std::int32_t id);

    Welfare_Panel_LevelGiftProxy* proxy_ = nullptr;
    RoleInfoProxy* roleInfoProxy_ = nullptr;
    host::Handle<Welfare_Panel_LevelGift> view_;
    // Made with the mediator and never reassigned, so SetViewData can clear it without a null
    // check.
    std::shared_ptr<ListRecords> rows_ = std::make_shared<ListRecords>();
};
