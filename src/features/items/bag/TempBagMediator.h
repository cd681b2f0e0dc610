#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ItemProxy;
class TempBagView;

// The temporary bag window: shows the first twelve temporary records and their count, moves them
// all into the bag on request, and closes itself when the last one has left.
class TempBagMediator : public host::TableMediator<TempBagMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "TempBagMediator";
    static constexpr std::size_t kCells = 12;

    TempBagMediator();
    ~TempBagMediator() override;
    static host::InterestTable<TempBagMediator> Interests();

    void OnTempOpen();
    void OnUpdateTempItem();
    void OnDeleteTempItem();
    void LocalizationView();
    void GetAll();
    void Close();
    void Reset() override {}

    TempBagView* View() const { return view_.Get(); }

    ItemProxy* itemProxy = nullptr;
    std::vector<ItemVOPtr> TempBagList;

private:
    host::Handle<TempBagView> view_;
    std::shared_ptr<TempBagMediator*> self_;
};
