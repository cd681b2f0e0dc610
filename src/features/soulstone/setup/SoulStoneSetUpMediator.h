#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/soulstone/setup/SoulStoneSetUpView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class RoleInfoProxy;
class SoulStoneOperationItem;
class SoulStoneProxy;
class SuitContent;
namespace host {
class Notification;
}  // namespace host

// The set-up tab: draws the sixteen cells and the recommended suits, opens the panel of a chosen
// cell with its worn stone and the bag stones that fit it (best first), and leads to the popups,
// the market and the making tab.
class SoulStoneSetUpMediator : public host::TableMediator<SoulStoneSetUpMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneSetUpMediator";
    static constexpr float kEntrance = 0.4f;
    static constexpr float kEntranceDrop = 25;

    SoulStoneSetUpMediator();
    ~SoulStoneSetUpMediator() override;
    static host::InterestTable<SoulStoneSetUpMediator> Interests();

    SoulStoneProxy* soulStoneProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    ItemProxy* itemProxy = nullptr;
    std::int32_t nowSelectSoulStoneIndex = 0;

    SoulStoneSetUpView* soulStoneSetUpView() const { return view_.Get(); }
    // The stone rows of the panel, the shown ones first; the recommended-suit rows.
    std::vector<SoulStoneOperationItem*> StoneRows() const;
    std::vector<SuitContent*> SuitRows() const;

    // A cell button: the cell is its name without "SoulStone_IconBg".
    void OnCellClick(const std::string& buttonName);
    void Reset() override;

private:
    void OnOpen(const host::Notification& n);
    void OnRefresh(const host::Notification& n);
    void BindButtons(SoulStoneSetUpView& view);
    void DrawCells();
    void DrawSuits();
    void ShowPanel(std::int32_t cell);
    void FillPanel(std::int32_t cell);
    void ClosePanel();
    std::int32_t RoleLevel() const;

    host::Handle<SoulStoneSetUpView> view_;
    std::vector<host::Handle<SoulStoneOperationItem>> stoneRows_;
    std::vector<host::Handle<SuitContent>> suitRows_;
    std::shared_ptr<SoulStoneSetUpMediator*> self_;
};
