#pragma once

#include <cstdint>
#include <memory>

#include <string>
#include <vector>

#include "core/bus/Notifier.h"
#include "features/circle/photo/PhotoTexture.h"
#include "features/circle/photo/TakePhotoType.h"
#include "features/circle/photo/TakePhotoVisiblePlayerEnum.h"
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class DynamicInfinityItem;
class IIpItemData;
class TakePhotoPanel;
class TakePhotoProxy;
class TemplateDecorateData;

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

    // The decoration bar.
    static void DeclareSubscriptions(Notify::Subscriptions<TakePhotoMediator> s);
    // Binds the list to the items of a kind and lays out its holder for it.
    void SetDataList(TakePhotoType type);
    void OnSelectTpItemHandler(DynamicInfinityItem* cell);
    // Filter none, no stickers or marks, the effect hidden; the frame stays.
    void ClearAllDecorate();
    void UpdateModifyBtnState();
    // Exports what is on screen under the name and picture into the slot, stores and redraws it.
    void SaveTemplateAtTeamplateData(TemplateDecorateData* slot, const std::string& saveAsName,
                                     const std::string& picName);
    void OnActiveInputHandler(const Notify::Notification& note);
    void StepModifyUpdater(const Notify::Notification& note);

private:
    void OnOpen(std::int32_t openMode);
    void OnClose();
    void OnZoomIn();
    void OnTemplates();
    void OnLoaded(TakePhotoPanel& loaded, std::int32_t openMode);
    void AddMainEvents(TakePhotoPanel& screen);
    void AddBarEvents(TakePhotoPanel& screen);
    void OnBack();
    void OnForward();
    void OnApply();
    void OnCloseBar();
    void OnSaveTemplate();
    void OnEditTemplate(bool on);
    void OnConfirm(TakePhotoInputCtrl::EditMode mode, const std::string& text);
    static host::Task _DelayNewAction(host::Handle<TakePhotoPanel> screen, std::string trueP,
                                      std::shared_ptr<IIpItemData> record);
    static bool Disguised();
    static host::Task DelaySendOpen(std::int32_t body);
    static host::Task TakePic(std::weak_ptr<TakePhotoMediator*> self, host::Handle<TakePhotoPanel> screen);

    host::Handle<TakePhotoPanel> panel_;
    // The records the bar's list is bound to, the proxy's own.
    std::vector<IIpItemData*> m_BarItems;
    Notify::Notifier m_Notifier;
    std::shared_ptr<TakePhotoMediator*> self_;
};
