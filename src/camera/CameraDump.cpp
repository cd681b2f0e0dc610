/*
 * Prints a text snapshot of the camera by reading the live controller and the components its
 * handles point to, without changing them. A part whose handle is empty is left out instead of
 * failing the dump. Other subsystems add to the end through a list of named writers shared by the
 * whole program, which run in the order their names were first added.
 */
#include "camera/CameraDump.h"

#include <ostream>
#include <utility>
#include <vector>

#include "camera/BloomEffect.h"
#include "camera/BuildingTransparent.h"
#include "camera/CameraController.h"
#include "camera/DepthOfFiled.h"
#include "camera/HpDangerEffect.h"
#include "camera/RadialBlurEffect.h"
#include "camera/RotateCamera.h"
#include "camera/ScreenEffects.h"
#include "camera/WaterWaveEffect.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"

namespace {

// The list is a function-local static, so it is built on first use and a registration made during
// static initialisation elsewhere finds it ready.
std::vector<std::pair<std::string, std::function<void(std::ostream&)>>>& Writers() {
    static std::vector<std::pair<std::string, std::function<void(std::ostream&)>>> writers;
    return writers;
}

const char* StateName(CameraDistanceType state) {
    switch (state) {
        case CameraDistanceType::far:
            return "far";
        case CameraDistanceType::medium:
            return "medium";
        case CameraDistanceType::near:
            return "near";
    }
    // Reached for a value outside the three enumerators, such as one cast from another integer.
    return "?";
}

// The handle is tested before the component is asked, so an effect that was never set counts as
// off.
template <class T>
bool On(const host::Handle<T>& effect) {
    return effect && effect->IsEnabled();
}

}  // namespace

void CameraDump::AddWriter(const std::string& name, std::function<void(std::ostream&)> writer) {
    for (auto& [known, kept] : Writers())
        if (known == name) {
            // Replaced in place, so the name keeps its position in the output order.
            kept = std::move(writer);
            return;
        }
    Writers().emplace_back(name, std::move(writer));
}

void CameraDump::Write(std::ostream& out) {
    out << "camera:\n";
    CameraController* controller = CameraController::instance();
    if (!controller) {
        out << "  no camera controller\n";
    } else {
        out << "  mode " << (controller->cameraType == CameraCtrlType::rotate ? "rotate" : "thirdPerson")
            << (controller->IsEnabled() ? "" : " (held)") << "\n";
        if (const RotateCamera* orbit = controller->rotateCamera.Get()) {
            out << "  orbit " << StateName(orbit->distanceState) << " distance " << orbit->distance << " yaw "
                << orbit->x << " pitch " << orbit->y << (orbit->isChangeDistance ? " gliding" : "") << "\n";
        }
        out << "  controller distance " << controller->getDistance() << " far " << controller->farDistance
            << " degree " << CameraController::cameraDegree << "\n";
        out << "  effects on:";
        bool any = false;
        // Remembers whether a name was printed, so that the line ends in "none" when no effect is
        // on.
        const auto show = [&](bool on, const char* name) {
            if (!on) return;
            out << " " << name;
            any = true;
        };
        show(On(controller->radialBlurEffect), "radial-blur");
        show(On(controller->motionBlur), "motion-blur");
        show(On(controller->depthOfFiled), "depth-of-field");
        show(On(controller->waterWaveEffect), "water-wave");
        show(On(controller->beautify), "beautify");
        // One component carries both the danger and the cure state, so its own flags are read in
        // place of IsEnabled, and both names can appear in one dump.
        show(controller->m_hpDangerEffect && controller->m_hpDangerEffect->m_isDoingDanger, "danger-edge");
        show(controller->m_hpDangerEffect && controller->m_hpDangerEffect->m_isDoingCure, "cure-flash");
        if (!any) out << " none";
        out << "\n";
        if (!controller->effectSwitches.empty()) {
            out << "  effects switched:";
            // The first entry follows a space and later ones a comma: "effects switched:
            // depth-of-field on, depth-of-field off".
            const char* separator = " ";
            for (const std::string& change : controller->effectSwitches) {
                out << separator << change;
                separator = ", ";
            }
            out << "\n";
        }
        if (const BuildingTransparent* fader = controller->buildingTransparent.Get())
            out << "  faded renderers " << fader->Tracked().size() << "\n";
    }
    // Outside the branch above, so the lock and the added writers still report when there is no
    // controller.
    out << "  cutscene lock " << (SharedFactsSeams::PlayingCG() ? "on" : "off") << "\n";
    // Calling an empty std::function throws, so a registered writer must hold a callable.
    for (const auto& [name, writer] : Writers()) writer(out);
}
