#pragma once

#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class CultureStoveView;
class StoveProxy;

// The stove page's culture panel: shows the stove's level and experience and the experience item
// the bag holds, and feeds one item per press, again and again while the press is held. It keeps
// the culture red point up to date on every stove and bag change.
class CultureStoveMediator : public host::TableMediator<CultureStoveMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "CultureStoveMediator";
    // Item counts from this one on show no digits.
    static constexpr std::int32_t kDigitLimit = 1000;

    CultureStoveMediator();
    ~CultureStoveMediator() override;
    static host::InterestTable<CultureStoveMediator> Interests();

    void OnShowCultureStove(const host::Notification& n);
    void OnStoveUpdate();
    void OnBagChanged();
    void Reset() override {}

    void Refresh();
    // One feed: refused with a tip at the top level, without the item or below the role level
    // the next stove level needs.
    void StoveUpOnClick();
    void Close();

    CultureStoveView* View() const { return view_.Get(); }

    StoveProxy* stoveProxy = nullptr;
    std::int32_t propid = 0;
    std::int32_t upLevel = 0;

private:
    StoveProxy* Stove();
    void BindControls();
    void ShowDigits(std::int32_t count);

    host::Handle<CultureStoveView> view_;
    std::shared_ptr<CultureStoveMediator*> self_;
};
