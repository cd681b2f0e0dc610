/*
 * Prints the photo mode's state as text, with "photo: " at the start of each line. Write walks
 * from the registered mediator to its panel, then to the camera, the filter and the panel's
 * decorations, and last to the model and the scene's characters. Each source may be absent; its
 * lines are then left out, except that a missing panel reads as "closed". The order of the
 * sections matters, since a missing model ends the output early.
 */
#include "features/circle/photo/PhotoDump.h"

#include <ostream>

#include "camera/CameraController.h"
#include "camera/DepthOfFiled.h"
#include "camera/RotateCamera.h"
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/history/PhotoModificationStep.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneCharacters.h"

namespace {
// The default branch serves far and also covers a value outside the three, so "far" in the output
// does not prove the state was set to it.
const char* DistanceName(CameraDistanceType type) {
    switch (type) {
        case CameraDistanceType::near:
            return "near";
        case CameraDistanceType::medium:
            return "medium";
        default:
            return "far";
    }
}
}  // namespace

void PhotoDump::Write(std::ostream& out) {
    const host::Facade* facade = host::Facade::Current();
    // The cast gives null both for an unregistered mediator and for one of another type, and both
    // lead to "closed".
    auto* mediator = facade
                         ? dynamic_cast<TakePhotoMediator*>(facade->RetrieveMediator(TakePhotoMediator::NAME))
                         : nullptr;
    TakePhotoPanel* panel = mediator ? mediator->panel() : nullptr;
    // The mode is printed as its number, not its name.
    out << "photo: " << (panel ? "open, mode " + std::to_string(panel->m_OpenMode) : std::string("closed"))
        << "\n";
    if (const CameraController* camera = CameraController::instance()) {
        if (const RotateCamera* orbit = camera->rotateCamera.Get())
            out << "photo: camera " << DistanceName(orbit->getDistanceState()) << "\n";
        // Tests the same mask bits that TakePhotoMediator clears on opening and sets again on
        // closing, so "hidden" is expected while the screen is open and "shown" after it closes.
        if (const host::Camera* world = camera->getCurCamera())
            out << "photo: layer 11 "
                << ((world->cullingMask & TakePhotoMediator::kLayer11) ? "shown" : "hidden") << "\n";
        out << "photo: depth of field "
            << (camera->depthOfFiled && camera->depthOfFiled->IsEnabled() ? "on" : "off") << "\n";
    }
    // The filter type is static state, so it is printed with no panel open too; after ClosePanel
    // it should be the number of None.
    out << "photo: filter " << static_cast<int>(TakePhotoCameraFilterCtrl::s_FilterType) << "\n";
    if (panel) {
        // Decorations are reached through a component on the panel's own object, so a closed
        // screen or a panel without the exporter prints none.
        if (const auto* exporter = panel->GetGameObject().GetComponent<ExportPhotoTemplate>()) {
            for (const RectransformOperator* oper : exporter->GetAllRectransformOpers())
                out << "photo: decoration " << oper->ID() << " " << oper->PicName() << "\n";
            if (const EffectformOperator* effect = exporter->GetEffectformOper())
                out << "photo: effect " << effect->ID() << "\n";
        }
    }
    TakePhotoProxy* proxy = TakePhotoProxy::Current();
    // Leaving here skips the characters below as well as the history and the slots, though the
    // characters do not come from this model.
    if (!proxy) return;
    const PhotoModificationStep& history = proxy->GetModifyStep();
    out << "photo: history " << history.Records().size() << " records, back "
        << (history.HasPrevModify() ? "yes" : "no") << ", forward "
        << (history.HasNextModify() ? "yes" : "no") << "\n";
    for (const auto& slot : proxy->Templates())
        out << "photo: slot " << slot->Index << " "
            << (slot->HoldsTemplate() ? "\"" + slot->GetItemName() + "\"" : std::string("empty")) << "\n";
    if (SceneCharacters* scene = CharacterMgr::getInstance().scene()) {
        for (Character* character : scene->characters()) {
            // Both the id and the type come from this record, so a character without one cannot be
            // described and is passed over.
            if (!character->characterVo) continue;
            out << "photo: character " << character->characterVo->id << " type "
                << character->characterVo->type << (character->visibel ? " shown" : " hidden") << "\n";
        }
    }
}
