#include "world/RegisterWorldClasses.h"

#include "core/facade/ClassCatalog.h"
#include "world/AniVoidEvent.h"
#include "world/RoleWorldSeams.h"
#include "world/SceneMessage.h"
#include "world/SceneObjectFactory.h"
#include "world/WorldSeamFills.h"
#include "world/headbar/CharacterInfoBar.h"
#include "world/headbar/CharacterInfoLayer.h"

void RegisterWorldClasses(ClassCatalog& catalog) {
    catalog.AddDecoders(&Message::SceneMessage::RegisterDecoders);
    catalog.AddDecoders(&Message::SceneMessage::RegisterSpawnDecoders);
    catalog.AddDecoders(&Message::SceneMessage::RegisterMoveDecoders);
    AniVoidEvent::InstallForPreviews();
    SceneObjectFactory::InstallForPreviews();
    CharacterInfoLayer::Register();
    CharacterInfoBar::InstallForSceneMoves();
    InstallRoleWorldSeams();
    FillWorldSeams();
}
