#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "features/shops/market/StallRequests.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
class Proxy;
}  // namespace host
class ShelvesPropParts;
class ShelvesView;
class StallProxy;
struct StallVO;

// The own booth page, the market window's shelves tab: lists the bag items that may go on sale
// and the booth's cells, and hands every action on (the shelving popup, the cell purchase, the
// income panel and the requests) as notifications. It asks nothing of the server itself: the
// booth record and the red point come from the market model.
class ShelvesMediator : public host::TableMediator<ShelvesMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "ShelvesMediator";
    // The rename's refusal when the name holds a sensitive word.
    static constexpr const char* kIllegalName = "您的输入包含不合法字符";

    ShelvesMediator();
    ~ShelvesMediator() override;
    static host::InterestTable<ShelvesMediator> Interests();

    // The cells a booth shows: one per cell it has, and one to buy a cell while it can still grow.
    static std::int32_t CellCount(const StallVO& booth);
    // Whether the booth has every cell it can have: 8 plus the cells that can be added
    // (the third field of the tuning parameter 36).
    static bool IsFull(const StallVO& booth);
    // The cell type at a position: 3 the buy-a-cell cell, 1 goods, 2 empty.
    static std::int32_t CellTypeAt(const StallVO& booth, std::int32_t position);

    // The controls of the page.
    void OnBagItem(const ItemVOPtr& item);
    void OnCell(const PropShelvesOrOffVO& record, std::int32_t type);
    void OnRename(const std::string& text);

    ShelvesView* View() const { return view_.Get(); }
    // The bag's model, whose saleable items the bag list shows (through the shops' seams).
    host::Proxy* itemProxy = nullptr;
    // The booth cells on the page, by position: "cells=goods 200011x2 closed,empty,buy-a-cell",
    // or "cells=none" before the page drew a booth.
    std::string DescribeCells() const;
    // Lives for the whole process; nothing of it belongs to the role.
    void Reset() override {}

private:
    void OnShow(const host::Notification& notification);
    void OnParcelUpdate();
    void OnShelvesUpdate();
    void OnChangeName();
    void OnRedPoint(const host::Notification& notification);

    void BindControls(ShelvesView& view);
    void DrawBagList();
    void DrawBooth();
    ShelvesPropParts& CellAt(ShelvesView& view, std::int32_t position);
    const StallVO* OwnBooth() const;
    const StallProxy* Model() const;

    host::Handle<ShelvesView> view_;
    StallProxy* stallProxy_ = nullptr;
    std::shared_ptr<ShelvesMediator*> self_;
};
