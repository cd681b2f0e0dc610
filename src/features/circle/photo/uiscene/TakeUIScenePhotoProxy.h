#pragma once

#include "core/model/IDataModel.h"
#include "features/circle/photo/PhotoTexture.h"
#include "host/mvc/Proxy.h"

class TakePhotoProxy;

// Passes a screen photo's save and share on to the photo mode's model.
class TakeUIScenePhotoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TakeUIScenePhotoProxy";

    TakeUIScenePhotoProxy();
    void Reset() override {}

    void SaveToAlbum(const PhotoTexture& texture);
    void SharedToCircle(const PhotoTexture& texture);

private:
    TakePhotoProxy* Photo();
    TakePhotoProxy* m_tpp = nullptr;
};
