/*
 * Passes the catalog the error message's registration function rather than registering decoders
 * itself.
 */
#include "session/RegisterSessionClasses.h"

#include "core/facade/ClassCatalog.h"
#include "session/errors/ErrorCodeMessage.h"

void RegisterSessionClasses(ClassCatalog& catalog) {
    catalog.AddDecoders(&Message::ErrorCodeMessage::RegisterDecoders);
}
