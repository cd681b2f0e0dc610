#include "features/circle/photo/TakePhotoMediator.h"

#include <memory>

#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "host/capture/Capture.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"

TakePhotoMediator::TakePhotoMediator() : TableMediator(NAME), notifier_(this) {
    if (host::Facade* facade = host::Facade::Current()) proxy_ = facade->RetrieveProxy<TakePhotoProxy>();
}

host::InterestTable<TakePhotoMediator> TakePhotoMediator::Interests() {
    return {
        {NotificationConstant::OPEN_TAKE_PHOTOPANEL, &TakePhotoMediator::OnOpen},
    };
}

void TakePhotoMediator::OnOpen(std::int32_t openMode) {
    if (openMode != TakePhotoPanel::WithoutPreview) return;
    // One picture of the screen as it is, handed on; the panel never shows.
    PhotoTexture picture = std::make_shared<const host::Picture>(host::Capture::Frame());
    host::UserLines::Say("photo: a picture of the screen is taken");
    SendNotification(NotificationConstant::TAKE_PHOTO_SUCCESS, picture);
}
