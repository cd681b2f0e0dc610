#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/photo/TakePhotoPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class NewSwornProxy;
class NewSwornSVO;
class Panel_SwornView;
namespace host {
class GameObject;
}

// The social hub's sworn tab: the confirmed group with its members and its photo (taken,
// stored, fetched and shared), or the player's closest friends and the way to the sworn NPC.
class Panel_SwornMediator : public host::TableMediator<Panel_SwornMediator> {
public:
    static constexpr const char* NAME = "Panel_SwornMediator";
    static constexpr std::int32_t kSwornNpc = 201003831;
    static constexpr std::int32_t kPhotoWidth = 600;
    static constexpr std::int32_t kPhotoHeight = 400;

    Panel_SwornMediator();
    ~Panel_SwornMediator() override;
    static host::InterestTable<Panel_SwornMediator> Interests();

    Panel_SwornView* mView() const;
    NewSwornProxy* proxy = nullptr;
    // The group photo: the last picture taken or fetched; kept across view reloads.
    PhotoTexture mTexture;
    std::vector<std::string> List_Name;
    bool IfPhoto = false;

    void ShowView();
    void UpdateUI();
    void UpdatePanel_HasSworn();
    void UpdatePanel_NoSworn();
    void SetRole(host::GameObject& cell, std::int64_t roleId, std::int32_t idx);
    void ShowBtn_Picture(bool onlyPicture);

    // The photo road: put the picture into the store, and only once it is stored tell the
    // circle its name.
    void SendUploadPhotos(const PhotoTexture& picture, std::int32_t groupId);
    void UploadPhotosSuc(bool success);
    void GetPhoto(std::int32_t groupId);
    void GetPhotoSuc(const std::string& photoAddr);
    void SetTextureInfo(const std::optional<std::vector<std::uint8_t>>& bytes);
    void LoadPhotoSuc(const std::vector<std::uint8_t>& data);

    void OnClickBtn_Enter();
    void OnClickBtn_Manage();
    void OnClickBtn_Picture();
    void OnClickBtn_Modify();
    void OnClickBtn_Save();
    void OnClickBtn_Share();

private:
    void OnOpen();
    void OnUpdate();
    void OnClose(bool destroy);
    void OnTakePhoto(const PhotoTexture& picture);
    void OnLoaded(Panel_SwornView& loaded);
    void BindButtons(Panel_SwornView& view);
    // The confirmed record, only when it is marked confirmed.
    const NewSwornSVO* Confirmed() const;
    bool IsLeader() const;
    void ApplyLeaderRule();
    void TakePicture();
    static std::string ServerId();

    host::Handle<Panel_SwornView> view_;
    std::shared_ptr<Panel_SwornMediator*> self_;
};
