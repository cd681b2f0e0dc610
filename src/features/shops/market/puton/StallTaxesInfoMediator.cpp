/*
 * Enters the mediator in the data model registry for its own lifetime and ties the all-booths
 * notification to a handler with an empty body.
 */
#include "features/shops/market/puton/StallTaxesInfoMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"

StallTaxesInfoMediator::StallTaxesInfoMediator() : TableMediator(NAME) {
    DataModelManager::RegisterDataModel(this);
}

StallTaxesInfoMediator::~StallTaxesInfoMediator() { DataModelManager::UnregisterDataModel(this); }

host::InterestTable<StallTaxesInfoMediator> StallTaxesInfoMediator::Interests() {
    return {{NotificationConstant::STALL_ALL_SHOW, &StallTaxesInfoMediator::OnAllBooths}};
}
