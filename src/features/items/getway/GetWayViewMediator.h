#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/records/NewItemPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}
class GetWayItemView;
class GetWayView;

// The ways-to-obtain window: for an item the player lacks, one entry per source its getWay column
// names (and quick buy where the item can be bought at once); a tap sends the player there.
class GetWayViewMediator : public host::TableMediator<GetWayViewMediator> {
public:
    static constexpr const char* NAME = "GetWayViewMediator";
    static constexpr std::int32_t kNoviceOpened = 57;
    static constexpr std::int32_t kNoviceShortList = 421;

    GetWayViewMediator();
    ~GetWayViewMediator() override;
    static host::InterestTable<GetWayViewMediator> Interests();

    void Show(std::int32_t itemId, std::int32_t buyNum);
    void Hide();
    void UpdateInternalPropTipView(const NewItemPo& row);
    void UpdateGetWays(std::int32_t itemId, const std::vector<std::string>& ways, std::int32_t buyNum);
    void GoToTovanDao();
    void OnCloseOnClick();

    // 1 when the last opening's item lists more than two ways, else 0.
    std::int32_t state = 0;
    GetWayView* View() const { return view_.Get(); }
    // The template of the screen shown or opening last.
    const std::string& ShownPath() const { return path_; }

private:
    struct Opening {
        std::int32_t itemId = 0;
        std::int32_t buyNum = 0;
        NewItemPo row;
        std::vector<std::string> ways;
        std::int32_t state = 0;
    };

    void OnShow(const host::Notification& notification);
    void OnHide();
    void OnShopBuy();
    void Ready(GetWayView& view);
    // Adds one entry with its label, icon and tap; none when the way table lacks the way.
    GetWayItemView* AddWay(std::int32_t way, std::int32_t itemId, std::int32_t buyNum, const NewItemPo& row);
    GetWayItemView* AddEntry(const std::string& label, const std::string& icon);
    void GoToIsland();
    void GoToRoom(std::int32_t room);

    host::Handle<GetWayView> view_;
    std::optional<Opening> opening_;
    std::string path_;
    std::shared_ptr<GetWayViewMediator*> self_;
};
