#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "core/bus/Notifier.h"
#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/history/ModificationData.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

class PtPhotoDecorateTemplate;

namespace host {
class Camera;
class GameObject;
struct PointerEventData;
}  // namespace host

// A rectangle decoration on the photo canvas: the frame (one, reused, covering the canvas, no
// gestures), a sticker or a text mark (one object each, made from "UI/TakePhoto/SmallTicket").
// It draws its picture, answers the gestures that move, mirror, turn, resize and remove it,
// reports every change to the edit history as a state record, applies the record that undo or
// redo lands on, and rebuilds itself from a template entry.
class RectransformOperator : public DeclaredCell<RectransformOperator> {
public:
    static constexpr const char* kType = "RectransformOperator";
    static constexpr const char* kTicketTemplate = "UI/TakePhoto/SmallTicket";
    static constexpr const char* kFrameSpriteFolder = "Assets/QOV/Sprite";
    static constexpr float kFrameWidth = 1136;

    RectransformOperator();

    static void DeclareSubscriptions(Notify::Subscriptions<RectransformOperator> s);

    host::GameObject* m_TargetObject = nullptr;
    // The picture's image, on m_TargetObject.
    host::Image* m_TargetImage = nullptr;
    host::GameObject* m_OperateContainer = nullptr;
    host::GameObject* m_GoImgWF = nullptr;
    host::Button* m_BtnScaleOper = nullptr;
    host::Button* m_BtnRemoveOper = nullptr;
    host::Button* m_BtnRROper = nullptr;
    host::Text* m_TxtDesc = nullptr;

    static auto Widgets() {
        return std::array{
            ObjectAt<&RectransformOperator::m_TargetObject>("Img"),
            Widget<&RectransformOperator::m_TargetImage>("Img"),
            ObjectAt<&RectransformOperator::m_OperateContainer>("Oper"),
            ObjectAt<&RectransformOperator::m_GoImgWF>("Oper/ImgWF"),
            Widget<&RectransformOperator::m_BtnScaleOper>("Oper/BtnScale"),
            Widget<&RectransformOperator::m_BtnRemoveOper>("Oper/BtnRemove"),
            Widget<&RectransformOperator::m_BtnRROper>("Oper/BtnRR"),
            Widget<&RectransformOperator::m_TxtDesc>("TxtDesc"),
        };
    }

    // Looks the row up; an id without one fails with "DecoratePo null <id>" (logged) and leaves
    // the operator as it was.
    bool SetID(std::int32_t id);
    std::int32_t ID() const { return _Id; }
    const std::optional<DecoratePo>& PO() const { return _PO; }
    const std::string& PicName() const { return m_PicName; }
    long long IdentityNumber() const;

    // A frame's picture is "<part>:<sprite>" from the sprite folder, sized to a canvas 1136 wide
    // at the screen's aspect and deaf to taps; any other is a sprite of the photo icons at its own
    // size. False, the picture unchanged, for a frame name without ":".
    bool SetPicture(const std::string& picName);
    // Sets the row and picture, then records the creation (CreateNew, then MovePosition of the same
    // state) and wires the kind's handles. False, nothing recorded, when the row or picture fails.
    bool CreateNew(std::int32_t id, const std::string& picName);
    ModificationDataPtr GetCurrentModiData(PhotoModificationType type) const;
    void ApplyModify(const Notify::Notification& note);
    void ApplyModification(const ModificationData& data);
    void ApplyModification(const PtPhotoDecorateTemplate& data);
    void SetEditEnable(bool value);
    void AddEvent();
    void ResetFromCache() {}

    // Whether the handles show (the decoration is selected).
    bool Selected() const;

    // Destroys every sticker and text mark; the frame stays.
    static void ClearAll();
    // The frame: an empty `trueP` hides it and records nothing.
    static bool CreateNew(std::int32_t id, RectransformOperator& frameOper);
    // Stickers and marks: one operator per "|"-separated name of the row's `trueP`.
    static std::vector<RectransformOperator*> CreateNew(std::int32_t id, host::GameObject& parentObj);
    static RectransformOperator* CreateNewFromPt(const PtPhotoDecorateTemplate& temp,
                                                 host::GameObject& parentObj);
    static void CreateNewFromPt(const PtPhotoDecorateTemplate& temp, RectransformOperator& oper);
    // The stickers and marks alive, by identity number.
    static const std::map<long long, host::Handle<RectransformOperator>>& Operators() { return s_DictOper; }
    static void ResetForTests() { s_DictOper.clear(); }

    // The gestures, as the pointer listeners call them.
    void OnPictureTap();
    void OnLabelTap();
    void OnMirrorTap();
    void OnRemoveTap();
    void OnMoveBegin(const host::PointerEventData& data);
    void OnMove(const host::PointerEventData& data);
    void OnMoveEnd(const host::PointerEventData& data);
    void OnTurnBegin(const host::PointerEventData& data);
    void OnTurn(const host::PointerEventData& data);
    void OnTurnEnd(const host::PointerEventData& data);

protected:
    void OnBound() override;
    void Start() override { Bind(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static RectransformOperator* MakeTicket(host::GameObject& parentObj, glm::vec3 localPosition);
    host::RectTransform& Rect() const;
    host::RectTransform& PictureRect() const;
    // Screen pixels of a canvas-unit pointer position, and of the operator's own position.
    static glm::vec2 FingerOnScreen(const host::PointerEventData& data);
    glm::vec2 ScreenPosition() const;
    glm::vec2 ScreenPositionOf(const host::GameObject& object) const;
    void Raise(PhotoModificationType type, std::vector<std::any> records);

    static inline std::map<long long, host::Handle<RectransformOperator>> s_DictOper;

    Notify::Notifier m_Notifier;
    std::string m_PicName;
    host::Handle<host::Camera> uicamera;
    std::int32_t _Id = 0;
    std::optional<DecoratePo> _PO;
    ModificationDataPtr startMoveImgMData;
    ModificationDataPtr endMoveImgMData;
    ModificationDataPtr startScaleRotateMData;
    ModificationDataPtr endScaleRotateMData;
    glm::vec2 rotateDragOffset{0, 0};
    glm::vec2 targetDragOffset{0, 0};
    bool eventsAdded_ = false;
};
