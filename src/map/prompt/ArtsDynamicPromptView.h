/*
 * Declares the overlay's view: the widget paths it binds, the timing of its animations and the
 * state of each prompt. The two captions keep parallel sets of letters, tweens and index, which
 * the private Caption struct lets one pair of Grow and Shrink methods serve. The banner has its
 * own tweens and a two-stage clock advanced in Update. SetShow(true) has to precede ResetValue,
 * since the object handles are empty until then.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/scene/Object.h"
#include "host/tween/Tween.h"
#include "map/prompt/ArtsDynamicPromptType.h"
#include "ui/view/DeclaredView.h"

namespace host {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace host

// The overlay that says what moves the hero without the player's hand: the auto-path and the
// follow-captain captions, whose letters swell one after another, and the scene-name banner that
// fades two seconds after a scene change.
class ArtsDynamicPromptView : public DeclaredView<ArtsDynamicPromptView> {
public:
    static constexpr const char* kAssetName = "ArtsDynamicPrompt";
    static constexpr float PathAniTime = 0.2f;
    // Rest before the first letter swells again after a full round; the very first round starts
    // without it.
    static constexpr float PahtAniDelayTime = 0.8f;
    static constexpr float PathAniBigScale = 1.5f;
    static constexpr float PathAniSmallScale = 1.0f;
    static constexpr float kFadeSeconds = 2.0f;
    // Whole seconds at full alpha before the fade begins, so with kFadeSeconds the banner is gone
    // after about four seconds.
    static constexpr int kBannerSeconds = 2;

    host::Image* autoPathRoot = nullptr;
    host::Image* autoPathFonts = nullptr;
    host::Image* followRoot = nullptr;
    host::Image* followFonts = nullptr;
    host::Image* mapRoot = nullptr;
    host::Image* m_mapBg = nullptr;
    host::Text* m_mapText = nullptr;
    host::Image* m_upSprite = nullptr;
    host::Image* m_downSprite = nullptr;

    static auto Widgets() {
        using V = ArtsDynamicPromptView;
        return std::array{
            Widget<&V::autoPathRoot>("AutoPathFinding"),
            Widget<&V::autoPathFonts>("AutoPathFinding/Fonts"),
            Widget<&V::followRoot>("FollowCaptain"),
            Widget<&V::followFonts>("FollowCaptain/Fonts"),
            Widget<&V::mapRoot>("ChangeMapTips"),
            Widget<&V::m_mapBg>("ChangeMapTips/Bg"),
            Widget<&V::m_mapText>("ChangeMapTips/Text"),
            Widget<&V::m_upSprite>("ChangeMapTips/Up"),
            Widget<&V::m_downSprite>("ChangeMapTips/Down"),
        };
    }

    bool m_hasInit = false;
    host::Handle<host::GameObject> m_autoPathFinding;
    host::Handle<host::GameObject> m_pathParentNode;
    std::vector<host::Handle<host::GameObject>> m_pathImageList;
    // The first tweener holds the swelling half of the wave, the second the shrinking half;
    // closing the caption must kill both.
    host::TweenHandle m_pathTweener1;
    host::TweenHandle m_pathTweener2;
    // Position of the letter now moving. It equals the letter count between the last letter's
    // shrink and the next Grow, which sets it back to 0.
    int m_count = 0;
    host::Handle<host::GameObject> m_followCaptain;
    host::Handle<host::GameObject> m_textParentNode;
    std::vector<host::Handle<host::GameObject>> m_imageList;
    host::TweenHandle m_followCaptainT1;
    host::TweenHandle m_followCaptainT2;
    int m_fcCount = 0;
    host::Handle<host::GameObject> m_changeMapTips;
    // Fades of the banner's background and text, kept so that a new scene name can complete them
    // before it resets the alphas.
    host::TweenHandle m_mapT1;
    host::TweenHandle m_mapT2;
    int m_countTime = 0;

    // Open (takes the child references once) or close a caption.
    void SetShow(bool show, ArtsDynamicPromptType::DynamicType type);
    // Starts a prompt; the body is the scene name for the banner.
    void ResetValue(const std::string& body, ArtsDynamicPromptType::DynamicType type);

    // Tells whether the prompt's object is itself active, and is false before the first
    // SetShow(true). For the banner it stays true after the fade, until CloseMapAni.
    bool CaptionShowing(ArtsDynamicPromptType::DynamicType type) const;
    bool BannerTimerRunning() const { return counting_; }
    void CloseMapAni();

protected:
    void OnEnable() override;
    void Update() override;

private:
    // A view onto one caption's members, not a copy. It is built afresh for each step and must not
    // outlive the overlay.
    struct Caption {
        std::vector<host::Handle<host::GameObject>>& letters;
        host::TweenHandle& grow;
        host::TweenHandle& shrink;
        int& index;
    };
    Caption CaptionOf(ArtsDynamicPromptType::DynamicType type);
    host::GameObject* CaptionObject(ArtsDynamicPromptType::DynamicType type) const;
    void Grow(ArtsDynamicPromptType::DynamicType type);
    void Shrink(ArtsDynamicPromptType::DynamicType type);
    void CloseCaption(ArtsDynamicPromptType::DynamicType type);
    void ResetBanner();

    // True from the start of a banner until its fade begins or CloseMapAni runs; Update does
    // nothing while it is false.
    bool counting_ = false;
    // Time gathered towards the next whole second, which is then counted in m_countTime.
    float secondClock_ = 0;
};
