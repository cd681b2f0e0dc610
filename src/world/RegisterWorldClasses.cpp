#include "world/RegisterWorldClasses.h"

#include "core/facade/ClassCatalog.h"
#include "world/AniVoidEvent.h"
#include "world/SceneMessage.h"

void RegisterWorldClasses(ClassCatalog& catalog) {
    catalog.AddDecoders(&Message::SceneMessage::RegisterDecoders);
    AniVoidEvent::InstallForPreviews();
}
