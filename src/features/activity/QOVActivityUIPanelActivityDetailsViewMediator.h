#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

class QOVActivityUIPanelActivityDetailsView;
struct GameSystemPo;

// The details popup of one activity, opened by any screen with the activity's id; closed by its
// mask, its go button, an NPC dialog, a dungeon's entry panel or a scene arrival.
class QOVActivityUIPanelActivityDetailsViewMediator
    : public QOVActivityBaseMediator<QOVActivityUIPanelActivityDetailsViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivityUIPanelActivityDetailsViewMediator";
    static constexpr std::int32_t kPointItemsParam = 341;

    QOVActivityUIPanelActivityDetailsViewMediator();
    static host::InterestTable<QOVActivityUIPanelActivityDetailsViewMediator> Interests();

    QOVActivityUIPanelActivityDetailsView* view() const { return myPanel.Get(); }

    void CreatItemDetailsPanel(std::int32_t id);
    void HideView();
    void onAddNormalPointClick(std::int32_t activityID);
    void onAddBurningPointClick(std::int32_t activityID);

    // The days and spans as the panel shows them.
    static std::string TimeText(const GameSystemPo& row);
    // The three items of the point parameter; 0 for each that is missing or no number.
    static std::vector<std::int32_t> PointItems();

private:
    void Fill(std::int32_t id);
    void OnNpcDialog(bool open);
    void OfferItem(std::int32_t itemId);

    host::Handle<QOVActivityUIPanelActivityDetailsView> myPanel;
};
