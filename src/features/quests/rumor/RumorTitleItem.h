#pragma once

#include <cstdint>
#include <string>

#include "host/scene/Object.h"

class BaseUIView;
class RumorV2Svo;
namespace host {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace host

// The title card of one hearsay slot. Closed it sits under its static parent; opened it moves
// under the dynamic one and slides down to show the details behind its mask.
class RumorTitleItem {
public:
    static constexpr float kOpenY = -500;
    static constexpr float kClosedY = -130;
    static constexpr float kDropFromY = 144;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kDropSeconds = 0.3f;
    static constexpr std::int32_t kClosedNovice = 457;

    host::Image* m_GoMask = nullptr;
    host::CanvasGroup* m_ParentStatic = nullptr;
    host::CanvasGroup* m_ParentDyn = nullptr;
    host::Button* m_BtnShow = nullptr;
    host::Image* m_ImgHead = nullptr;
    host::Text* m_TxtTitle = nullptr;
    host::Image* m_ImgState = nullptr;
    host::Text* m_TxtTarget = nullptr;
    host::Text* m_TxtPlace = nullptr;
    host::Text* m_TxtDesc = nullptr;
    host::Image* m_GoEffectLight = nullptr;
    std::int32_t Index = 0;
    bool isOpen = false;

    // Binds the card at the path below its static parent, with the mask and glow hidden, and
    // makes its button open and close it.
    void Bind(BaseUIView& view, const std::string& staticParent, const std::string& dynParent,
              const std::string& card, std::int32_t index);

    void SetData(const RumorV2Svo& item);
    void OpenDetail();
    void CloseDetail();
    void PlayFadeIn();

    void SetShown(bool shown);
    bool Shown() const;
    float AnchoredY() const;
    host::GameObject* Card() const { return card_.Get(); }

private:
    host::RectTransform* Rect() const;

    host::Handle<host::GameObject> card_;
};
