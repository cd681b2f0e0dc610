/*
 * Hands the catalog the scene messages' decoders in three groups, then installs the previews'
 * hooks, the head-bar layer and the seams.
 */
#include "world/RegisterWorldClasses.h"

#include "core/facade/ClassCatalog.h"
#include "world/characters/AniVoidEvent.h"
#include "world/RoleWorldSeams.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/WorldSeamFills.h"
#include "world/headbar/CharacterInfoLayer.h"

void RegisterWorldClasses(ClassCatalog& catalog) {
    // The groups go in as function pointers, so no command table is needed here.
    catalog.AddDecoders(&Message::SceneMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::SceneMessage::RegisterSpawnDecoders);
    catalog.AddDecoders(&Message::SceneMessage::RegisterMoveDecoders);
    AniVoidEvent::InstallForPreviews();
    SceneObjectFactory::InstallForPreviews();
    CharacterInfoLayer::Register();
    InstallRoleWorldSeams();
    FillWorldSeams();
}
