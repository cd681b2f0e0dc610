#pragma once

#include <cstdint>
#include <memory>

#include "core/bus/Notifier.h"
#include "features/circle/photo/PhotoTexture.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class TakePhotoPanel;
class TakePhotoProxy;

// Opens the photo mode screen (the camera close in, layer 11 off the world camera, the other
// characters by the photo settings, the depth of field by its switch), runs its buttons and the
// shot, and closes it, putting all of that back.
class TakePhotoMediator : public host::TableMediator<TakePhotoMediator> {
public:
    static constexpr const char* NAME = "TakePhotoMediator";
    static constexpr std::int32_t kPhotoSystem = 5222;
    static constexpr std::int32_t kNoPhotoScene = 4;
    static constexpr std::uint32_t kLayer11 = 0x800;
    static constexpr float kFocalDistance = 10;
    static constexpr float kReopenAfter = 0.5f;
    static constexpr float kDressAfter = 1;

    TakePhotoMediator();
    ~TakePhotoMediator() override;
    static host::InterestTable<TakePhotoMediator> Interests();

    const Notify::Notifier& SubscriptionNotifier() const { return m_Notifier; }
    TakePhotoPanel* panel() const { return panel_.Get(); }
    TakePhotoProxy* photoProxy = nullptr;

    void SetPanelMode();
    void ClosePanel(bool showFar);
    // The bar opens on a menu; the bar's own handlers fill it.
    void OpenBar(TakePhotoMenu menu);
    void RequestData();

private:
    void OnOpen(std::int32_t openMode);
    void OnClose();
    void OnZoomIn();
    void OnTemplates();
    void OnLoaded(TakePhotoPanel& loaded, std::int32_t openMode);
    void AddMainEvents(TakePhotoPanel& screen);
    static bool Disguised();
    static host::Task DelaySendOpen(std::int32_t body);
    static host::Task TakePic(std::weak_ptr<TakePhotoMediator*> self, host::Handle<TakePhotoPanel> screen);

    host::Handle<TakePhotoPanel> panel_;
    Notify::Notifier m_Notifier;
    std::shared_ptr<TakePhotoMediator*> self_;
};
