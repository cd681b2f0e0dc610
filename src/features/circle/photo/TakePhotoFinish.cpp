/*
 * Shows a finished shot and hands it to the photo model to save or share. SetPicTexture keeps the
 * picture, and the buttons read it at tap time, so they act on the latest shot. Without a picture
 * or a model they do nothing.
 */
#include "features/circle/photo/TakePhotoFinish.h"

#include <string>

#include "features/circle/photo/TakePhotoProxy.h"
#include "host/capture/Capture.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

void TakePhotoFinish::OnBound() {
    const host::Handle<TakePhotoFinish> self(this);
    m_Mask->onClick.AddListener([self] {
        // Only hides the object; the picture stays held until another replaces it.
        if (self) self->GetGameObject().SetActive(false);
    });
    m_BtnSave->onClick.AddListener([self] {
        TakePhotoProxy* proxy = TakePhotoProxy::Current();
        if (self && proxy && self->picture_) proxy->SavePhotoInLocalDisk(self->picture_);
    });
    m_BtnShareC->onClick.AddListener([self] {
        TakePhotoProxy* proxy = TakePhotoProxy::Current();
        if (self && proxy && self->picture_) proxy->SharePhoto2Cirle(self->picture_);
    });
}

void TakePhotoFinish::SetPicTexture(const PhotoTexture& texture) {
    // Must come first: m_Pic is not set until the widgets are bound.
    Bind();
    picture_ = texture;
    // The widget gets a label, not pixels: a 1280 by 720 shot reads "photo 1280x720", and a null
    // picture clears it.
    m_Pic->texture = texture
                         ? "photo " + std::to_string(texture->width) + "x" + std::to_string(texture->height)
                         : std::string();
}
