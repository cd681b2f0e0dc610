#include "hud/MainCenterMediator.h"

#include <string_view>

#include "core/bus/MessagerMgr.h"
#include "core/facade/ConstructorLookups.h"
#include "core/records/GameConstants.h"

namespace {

constexpr const char* kMainUiComplete = MsgType::MAIN_UI_COMPLETE;

}  // namespace

MainCenterMediator::MainCenterMediator() : PlaceholderMediator(NAME, NAME, ConstructorLookups::Of(NAME)) {
    MessagerMgr::getInstance().addMessageLister(this, kMainUiComplete,
                                                MsgHandler::Of<&MainCenterMediator::OnMainUiComplete>(this));
}

// The facade keeps its mediators for the process; this only runs when a test rebuilds the facade,
// and then the bus must not keep calling a destroyed receiver.
MainCenterMediator::~MainCenterMediator() {
    MessagerMgr::getInstance().delMessageLister(this, kMainUiComplete,
                                                MsgHandler::Of<&MainCenterMediator::OnMainUiComplete>(this));
}

void MainCenterMediator::OnMainUiComplete(const std::any&, const MsgArgs*) {}
