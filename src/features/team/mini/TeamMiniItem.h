#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class TeamMemberSVO;
namespace host {
class CanvasGroup;
class GameObject;
class Image;
class Text;
class VerticalLayoutGroup;
}  // namespace host

// One other member on the side panel: health, level and name, class, camp, the captain, away and
// following marks, short buff names, and a chat bubble that goes two seconds after the last line.
class TeamMiniItem : public host::Component {
public:
    struct TeamMiniItemVO {
        std::shared_ptr<TeamMemberSVO> m_Source;
    };
    static constexpr std::size_t kBuffTexts = 3;
    static constexpr float kNameWidth = 60;
    static constexpr float kBubbleSeconds = 2;

    host::Image* m_ImgOcc = nullptr;
    host::Text* m_TxtNameLv = nullptr;
    host::Image* m_ImgBar = nullptr;
    host::Image* m_ImgCamp = nullptr;
    host::GameObject* m_GoLeader = nullptr;
    host::GameObject* m_GoLeaveState = nullptr;
    host::GameObject* m_GoFollowing = nullptr;
    host::GameObject* m_GoSelect = nullptr;
    host::CanvasGroup* m_CanvasGroup = nullptr;
    std::array<host::Text*, kBuffTexts> m_TxtBuff{};
    host::GameObject* m_GoChatBG = nullptr;
    host::Text* m_TxtChat = nullptr;
    host::VerticalLayoutGroup* m_VerGroup = nullptr;

    std::optional<TeamMiniItemVO> m_Data;

    void Bind();
    // Draws the member; selfSceneID is the scene of the player's own member.
    void SetData(const TeamMiniItemVO& data, std::int32_t selfSceneID);
    void Clear();
    void SetSelect(bool selected);
    void ShowChat(const std::string& message);

protected:
    void Awake() override { Bind(); }

private:
    host::Task HideChatLater();
    host::Coroutine bubble_;
    host::Handle<host::Component> bubbleHost_;
};
