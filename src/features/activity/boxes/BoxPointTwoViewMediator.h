#pragma once

#include "features/activity/QOVActivityBaseMediator.h"
#include "host/scene/Object.h"

class TwoLevalBoxView;

// Opens the hall's second-level box view when it is asked to show, and closes it with the hall,
// whose close button asks every time whether the view is open or not.
class BoxPointTwoViewMediator : public QOVActivityBaseMediator<BoxPointTwoViewMediator> {
public:
    static constexpr const char* NAME = "BoxPointTwoViewMediator";

    BoxPointTwoViewMediator();
    static host::InterestTable<BoxPointTwoViewMediator> Interests();

    TwoLevalBoxView* View() const { return myPanel.Get(); }

    void ShowView();
    void HideView();

private:
    host::Handle<TwoLevalBoxView> myPanel;
};
