/*
 * Files the core's one proxy class and the function that registers the server-message decoders.
 */
#include "core/facade/RegisterCoreClasses.h"

#include "core/errors/ServerMessage.h"
#include "core/facade/ClassCatalog.h"
#include "core/ready/GameReadyProxy.h"

void RegisterCoreClasses(ClassCatalog& catalog) {
    catalog.AddProxy<GameReadyProxy>();
    catalog.AddDecoders(&Message::ServerMessage::RegisterDecoders);
}
