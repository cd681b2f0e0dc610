/*
 * Enters the temperament feature's proxies, message decoders and window mediators into the class
 * catalog. Proxies and decoders come first, grouped by subject, and the mediators follow. A class
 * of this feature that gets no line here is not entered by this function, so a new window or
 * message group needs its own.
 */
#include "features/temperament/RegisterTemperamentClasses.h"

#include "core/facade/ClassCatalog.h"
#include "features/temperament/GrowUpProxy.h"
#include "features/temperament/divination/DivinationMessage.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/screen/DivinationMediator.h"
#include "features/temperament/fortune/PersonLuckMediator.h"
#include "features/temperament/guides/finish/GrowthTaskFinishMediator.h"
#include "features/temperament/guides/growup/GrowUpMediator.h"
#include "features/temperament/guides/stronger/GrowStrongerProxy.h"
#include "features/temperament/guides/stronger/screen/GrowStrongerMediator.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "features/temperament/guides/tasks/screen/StrongMediator.h"
#include "features/temperament/xingge/XingGeMessage.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/buff/XingGeBuffMediator.h"
#include "features/temperament/xingge/change/XingGeChangeMediator.h"
#include "features/temperament/xingge/screen/XingGeMediator.h"
#include "features/temperament/xingge/tips/XingGeValueChangeMediator.h"

void RegisterTemperamentClasses(ClassCatalog& catalog) {
    // The daily divination: its record, messages and requests.
    catalog.AddProxy<DivinationProxy>();
    // Only the function's address is handed over; the opcodes are entered when it is called with a
    // command table.
    catalog.AddDecoders(&Message::DivinationMessage::RegisterDecoders);
    catalog.AddProxy<GrowUpProxy>();
    // This sets a hook on the role seams and adds nothing to the catalog. It does not need the
    // proxy to exist yet, since the hook looks it up on each call.
    GrowUpProxy::InstallForRole();
    // The growth guides: the grow-stronger ratings, the growth tasks and their finish popup.
    catalog.AddProxy<GrowStrongerProxy>();
    catalog.AddProxy<ChengZhangProxy>();
    catalog.AddDecoders(&Message::ChengZhangMessage::RegisterDecoders);
    // The temperament: trait values, the verdict and the buffs, their screens and change tips.
    catalog.AddProxy<XingGeProxy>();
    catalog.AddDecoders(&Message::XingGeMessage::RegisterDecoders);
    // The mediators are named by type alone, so their windows' paths and notifications stay with
    // the classes themselves.
    catalog.AddMediator<DivinationMediator>();
    catalog.AddMediator<PersonLuckMediator>();
    catalog.AddMediator<GrowUpMediator>();
    catalog.AddMediator<GrowthTaskFinishMediator>();
    catalog.AddMediator<StrongMediator>();
    catalog.AddMediator<GrowStrongerMediator>();
    catalog.AddMediator<XingGeMediator>();
    catalog.AddMediator<XingGeChangeMediator>();
    catalog.AddMediator<XingGeBuffMediator>();
    catalog.AddMediator<XingGeValueChangeMediator>();
}
