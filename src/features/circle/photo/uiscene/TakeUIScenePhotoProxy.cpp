/*
 * Hands a finished picture to TakePhotoProxy for saving or sharing, and does nothing when there is
 * none.
 */
#include "features/circle/photo/uiscene/TakeUIScenePhotoProxy.h"

#include "core/model/DataModelManager.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "host/mvc/Facade.h"

TakeUIScenePhotoProxy::TakeUIScenePhotoProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

TakePhotoProxy* TakeUIScenePhotoProxy::Photo() {
    // Looked up on first use and kept; while it is null, each call asks again.
    if (!m_tpp) m_tpp = TakePhotoProxy::Current();
    return m_tpp;
}

void TakeUIScenePhotoProxy::SaveToAlbum(const PhotoTexture& texture) {
    if (TakePhotoProxy* photo = Photo()) photo->SavePhotoInLocalDisk(texture);
}

void TakeUIScenePhotoProxy::SharedToCircle(const PhotoTexture& texture) {
    if (TakePhotoProxy* photo = Photo()) photo->SharePhoto2Cirle(texture);
}
