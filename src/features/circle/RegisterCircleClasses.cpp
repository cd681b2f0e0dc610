/*
 * Enters the friend circle, photo, personal page and leaderboard classes into the catalog the
 * caller passes in, and connects the preview code to the cloud object store. Proxies, mediators
 * and the command go in by type, while message decoders go in as function pointers that this code
 * does not call itself. The photo components have their own registration function, called without
 * the catalog. The last step sets a shared hook, so the function changes state beyond its
 * argument.
 */
#include "features/circle/RegisterCircleClasses.h"

#include "core/facade/ClassCatalog.h"
#include "features/circle/leaderboard/RankCommand.h"
#include "features/circle/leaderboard/RankMediator.h"
#include "features/circle/leaderboard/RankMessage.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "features/circle/messages/CircleMessage.h"
#include "features/circle/personal/PersonalInfoViewMediator.h"
#include "features/circle/personal/PersonalInfoViewProxy.h"
#include "features/circle/photo/RegisterPhotoComponents.h"
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/bottom/BottomBarMediator.h"
#include "features/circle/photo/little/LittleInterMediator.h"
#include "features/circle/photo/setting/TakePhotoSettingMediator.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoMediator.h"
#include "features/circle/photo/uiscene/TakeUIScenePhotoProxy.h"
#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "ui/preview/RenderTextureKitSeams.h"

void RegisterCircleClasses(ClassCatalog& catalog) {
    // The friend circle's service and its game-server messages.
    catalog.AddProxy<CircleProxy>();
    catalog.AddDecoders(&Message::CircleMessage::RegisterDecoders);
    // The photo mode, the personal page and the leaderboards.
    catalog.AddProxy<TakePhotoProxy>();
    catalog.AddProxy<PersonalInfoViewProxy>();
    catalog.AddProxy<TakeUIScenePhotoProxy>();
    catalog.AddProxy<RankProxy>();
    catalog.AddDecoders(&Message::RankMessage::RegisterDecoders);
    catalog.AddMediator<TakePhotoMediator>();
    catalog.AddMediator<TakePhotoSettingMediator>();
    catalog.AddMediator<PersonalInfoViewMediator>();
    catalog.AddMediator<TakeUIScenePhotoMediator>();
    catalog.AddMediator<RankMediator>();
    catalog.AddMediator<LittleInterMediator>();
    catalog.AddMediator<BottomBarMediator>();
    catalog.AddCommand<RankCommand>();
    RegisterPhotoComponents();

    // Captures nothing and looks the store up on each call, so setting the hook does not itself
    // reach AliCloudOSS. The assignment replaces a loader set earlier.
    RenderTextureKitSeams::Instance().fetchCloudObject = [](const std::string& key) {
        return AliCloudOSS::Instance().GetObject(key);
    };
}
