#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "features/circle/CircleVOs.h"
#include "features/friends/friend/FriendVO.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "map/operation/RoleOperationVO.h"
#include "ui/view/DeclaredView.h"

namespace host {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One button of the menu.
class OperationCellView : public host::Component {
public:
    host::Button* m_button = nullptr;
    host::Text* m_text = nullptr;
    std::function<void(const OperaContent&)> m_actOnClickBtn;
    OperaContent m_ov;

    void ResetValue(const OperaContent& ov);
    void OnClickButton();
};

// The menu on another player: name, number, guild, head, camp badge, the preview line and a grid
// of operation buttons over a mask that closes it.
class RoleOperationView : public DeclaredView<RoleOperationView> {
public:
    static constexpr const char* kAssetName = "RoleOperationView";
    static constexpr int kColumns = 2;
    static constexpr float kCellHeight = 60;

    host::Image* m_node = nullptr;
    host::Image* m_operaParentNode = nullptr;
    host::Image* m_headParentNode = nullptr;
    host::Image* m_icon = nullptr;
    host::Image* m_bgSize = nullptr;
    host::Text* m_textName = nullptr;
    host::Text* m_textCamp = nullptr;
    host::Text* m_textId = nullptr;
    host::Button* m_buttonClose = nullptr;
    host::Button* m_cellTemplate = nullptr;
    host::Image* m_autograph = nullptr;
    host::Text* m_textAutograph = nullptr;
    host::Text* m_timeAutoAgo = nullptr;
    host::Image* m_soundObj = nullptr;
    host::Image* m_shuoshuoNode = nullptr;
    host::Text* m_shuoshuoText = nullptr;
    host::Text* m_timeText = nullptr;
    host::Image* m_clickShowDetail = nullptr;
    host::Image* m_asSS = nullptr;
    host::Image* m_clickShowFriendsCircle = nullptr;
    host::Text* m_minutesText = nullptr;
    host::Image* m_autoBg = nullptr;
    host::Text* m_timeAuto = nullptr;

    static auto Widgets() {
        using V = RoleOperationView;
        return std::array{
            Widget<&V::m_node>("Node"),
            Widget<&V::m_operaParentNode>("Node/OperationNode"),
            Widget<&V::m_headParentNode>("Node/RoleInfo/Head"),
            Widget<&V::m_textName>("Node/RoleInfo/Name/Name"),
            Widget<&V::m_icon>("Node/RoleInfo/Name/Name/Icon"),
            Widget<&V::m_bgSize>("Node/Bg/Bg"),
            Widget<&V::m_textCamp>("Node/RoleInfo/Info/Camp"),
            Widget<&V::m_textId>("Node/RoleInfo/Info/Id"),
            Widget<&V::m_buttonClose>("Node/Bg/BtnMask"),
            Widget<&V::m_cellTemplate>("Node/OperationTemplate/OperationCellTemplate"),
        };
    }
    static auto PreviewWidgets() {
        using V = RoleOperationView;
        return std::array{
            Widget<&V::m_autograph>("Node/RoleInfo/Autograph"),
            Widget<&V::m_textAutograph>("Node/RoleInfo/Autograph/Text"),
            Widget<&V::m_timeAutoAgo>("Node/RoleInfo/Autograph/Text/Time"),
            Widget<&V::m_soundObj>("Node/RoleInfo/Autograph/Sound"),
            Widget<&V::m_shuoshuoNode>("Node/RoleInfo/Shuoshuo"),
            Widget<&V::m_shuoshuoText>("Node/RoleInfo/Shuoshuo/Text"),
            Widget<&V::m_timeText>("Node/RoleInfo/Shuoshuo/Text/Time"),
            Widget<&V::m_clickShowDetail>("Node/RoleInfo/Shuoshuo/Photo"),
            Widget<&V::m_asSS>("Node/RoleInfo/Shuoshuo/Sound"),
            Widget<&V::m_clickShowFriendsCircle>("Node/RoleInfo/Shuoshuo/Bg"),
            Widget<&V::m_minutesText>("Node/RoleInfo/Shuoshuo/Sound/Text"),
            Widget<&V::m_autoBg>("Node/RoleInfo/Autograph/Bg"),
            Widget<&V::m_timeAuto>("Node/RoleInfo/Autograph/Sound/Text"),
        };
    }
    static constexpr std::size_t MAX_AUTO = 16;
    static constexpr std::size_t MAX_SS = 16;
    static constexpr float kAutographHeight = 40;

    // Lays out the preview for the show type (signature 1 to 3, post 4 to 10, 0 none). Voices and
    // photos are fetched from the circle's object store by key; a post with both voice and photos
    // shows its text only.
    void CheckSayAndSignShowType(int showType, const CircleContentVO* ccv, const SignInfoVO* siv);
    // The voice under the key, loaded when the store gives bytes that hold samples.
    void LoadVoice(const std::string& key);
    // The photo of a post's photos ("guid|…,key|…"): shown once the store's bytes decode.
    void GetShuoshuoSprite(const std::string& photos);
    // Plays the loaded voice through the source; nothing while none is loaded.
    void PlaySound(host::AudioSource* audio, const std::vector<float>& voice);
    // Kind 1 opens the circle, kind 2 shows the photo's sprite large.
    void OnClickShowFriendsCircle(int kind, const std::optional<host::Sprite>& sprite);
    void GetVoiceAddr(std::vector<float> samples);
    // The audio sources on the signature's and the post's voice controls.
    host::AudioSource* SignatureSource() const;
    host::AudioSource* PostSource() const;
    // The words, or their first `count` characters and "…".
    static std::string SetShowCount(const std::string& words, std::size_t count);
    // How long ago a server time (seconds from 1970-01-01 08:00:00) lies before the device's time.
    static std::string GenerateShowTime(std::int64_t seconds);
    static std::string GenerateShowTime(std::int64_t seconds, std::int64_t nowLocalSeconds);
    // What the preview shows, for the dump; empty for nothing.
    std::string PreviewText() const;

    FriendVO m_fv;
    std::vector<OperaContent> m_ovList;
    std::vector<host::Handle<OperationCellView>> m_ocvList;
    std::function<void(const OperaContent&, std::int64_t, bool)> m_actOnClickOpera;
    std::function<void()> m_actClose;
    float m_sizeMessage = 0;
    float m_sizeItem = 0;
    bool m_loadedSound = false;
    std::vector<float> m_voice;
    std::function<void(int, const std::optional<host::Sprite>&, const std::string&)> m_showFriendsCircle;
    std::string guid;

    void Prepare();
    void ResetValue(const FriendVO& fv, const std::vector<OperaContent>& ovList);
    void OnClickOperaBtn(const OperaContent& ov);
    void OnClickBtnClose();
    // The labels of the cells, in order.
    std::vector<std::string> Labels() const;

private:
    void CreateItemCell();
    void BindPreviewClicks();
    bool prepared_ = false;
    float bgHeight_ = 0;
    float gridY_ = 0;
};
