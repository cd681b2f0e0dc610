#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

// The market's tax explanation, which no screen opens: it hears the all-booths page and leaves it
// alone.
class StallTaxesInfoMediator : public host::TableMediator<StallTaxesInfoMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallTaxesInfoMediator";

    StallTaxesInfoMediator();
    ~StallTaxesInfoMediator() override;
    static host::InterestTable<StallTaxesInfoMediator> Interests();

    void Reset() override {}

private:
    void OnAllBooths() {}
};
