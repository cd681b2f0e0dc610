#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class TakePhotoProxy;
class TakePhotoSettingPanel;

// Opens and closes the photo settings over the photo screen; every switch writes its setting at
// once.
class TakePhotoSettingMediator : public host::TableMediator<TakePhotoSettingMediator> {
public:
    static constexpr const char* NAME = "TakePhotoSettingMediator";

    TakePhotoSettingMediator();
    ~TakePhotoSettingMediator() override;
    static host::InterestTable<TakePhotoSettingMediator> Interests();

    TakePhotoSettingPanel* panel() const { return panel_.Get(); }
    TakePhotoProxy* photoProxy = nullptr;

    void AddUiEvent();
    void ClosePanel();

private:
    void OnOpen();

    host::Handle<TakePhotoSettingPanel> panel_;
    std::shared_ptr<TakePhotoSettingMediator*> self_;
};
