/*
 * Declares the mediator that keeps the detail panel, the island on show and its reward cells from
 * one notification to the next.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "features/companions/island/map/Panel_Detail_KnightIsland.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class KnightIslandProxy;
struct KnightIslandPo;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// Shows the rewards of an island card pressed on the search panel.
class Panel_Detail_KnightIslandMediator : public host::TableMediator<Panel_Detail_KnightIslandMediator> {
public:
    static constexpr const char* NAME = "Panel_Detail_KnightIslandMediator";

    Panel_Detail_KnightIslandMediator();
    static host::InterestTable<Panel_Detail_KnightIslandMediator> Interests();

    Panel_Detail_KnightIsland* view() const { return mView.Get(); }
    // Null when the island has no row, so check it before use.
    const KnightIslandPo* mPo = nullptr;
    std::vector<std::int32_t> List_ItemID;
    // Cells made for the current List_ItemID, replaced as a whole on each drawing.
    std::vector<host::Handle<host::GameObject>> List_ItemTemplate;

    // Takes an island id, not the card index that OnDetailId receives.
    void SetPo(std::int32_t id);

private:
    void ShowView(const host::Notification& n);
    void OnDetailId(std::int32_t index);
    void ShowUI();
    void GetList_Item();
    void CreateList_ItemTemplate();
    void ClearList_ItemTemplate();
    void ShowTemplateKnight();

    host::Handle<Panel_Detail_KnightIsland> mView;
    // Kept apart from mPo so that an island without a row can still be named in the log.
    std::int32_t id_ = 0;
};
