#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TakeUIScenePhotoProxy;
class TakeUIScenePhotoView;

namespace host {
class GameObject;
class Notification;
}  // namespace host

// Opens the screen photo over a piece of another screen (the marriage certificate) and runs its
// save, share and close.
class TakeUIScenePhotoMediator : public host::TableMediator<TakeUIScenePhotoMediator> {
public:
    static constexpr const char* NAME = "TakeUIScenePhotoMediator";

    TakeUIScenePhotoMediator();
    ~TakeUIScenePhotoMediator() override;
    static host::InterestTable<TakeUIScenePhotoMediator> Interests();

    TakeUIScenePhotoView* view() const { return view_.Get(); }

    void ShowUIView(host::GameObject* object);
    void Bind();
    void SaveToAlbum();
    void SharedToCircle();
    void Close();

private:
    void OnScenePhoto(const host::Notification& notification);
    void OnLoaded(TakeUIScenePhotoView& loaded, const host::Handle<host::GameObject>& object);

    host::Handle<TakeUIScenePhotoView> view_;
    TakeUIScenePhotoProxy* m_tuispp = nullptr;
    std::shared_ptr<TakeUIScenePhotoMediator*> self_;
};
