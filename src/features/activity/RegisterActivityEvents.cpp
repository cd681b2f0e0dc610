#include "features/activity/RegisterActivityEvents.h"

#include "core/facade/ClassCatalog.h"
#include "features/activity/events/AssistMessage.h"
#include "features/activity/events/AssistProxy.h"
#include "features/activity/events/AssistRequestViewMediator.h"
#include "features/activity/events/QOVActivityPanelAssistViewMediator.h"
#include "features/activity/events/RondomBoxMediator.h"
#include "features/activity/events/TreasureBoxMessage.h"
#include "features/activity/events/TreasureBoxProxy.h"
#include "features/activity/race/ParkourFinishViewMediator.h"
#include "features/activity/race/ParkourMessage.h"
#include "features/activity/race/ParkourProxy.h"

// Reads: ActivitySeams (the item cells, the random event's answer, the NPC talk on arrival).
void RegisterActivityEvents(ClassCatalog& catalog) {
    // The race: its model, messages and finish panel; the HUD's race item and the race NPCs' menus
    // read the model.
    catalog.AddProxy<ParkourProxy>();
    catalog.AddDecoders(&Message::ParkourMessage::RegisterDecoders);
    catalog.AddMediator<ParkourFinishViewMediator>();
    // The treasure boxes.
    catalog.AddProxy<TreasureBoxProxy>();
    catalog.AddDecoders(&Message::TreasureBoxMessage::RegisterDecoders);
    // The assist records, the hall's assist panel and the popup of a request for help.
    catalog.AddProxy<AssistProxy>();
    catalog.AddDecoders(&Message::AssistMessage::RegisterDecoders);
    catalog.AddMediator<QOVActivityPanelAssistViewMediator>();
    catalog.AddMediator<AssistRequestViewMediator>();
    // The random event's box.
    catalog.AddMediator<RondomBoxMediator>();
}
