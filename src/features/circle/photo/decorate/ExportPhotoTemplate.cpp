/*
 * Saves the decorations on a photo as template bytes and rebuilds them from such bytes.
 * Export2Bytes asks each operator for its current state and packs the states with the active
 * filter; ImportBytes reads the list back, sets the filter and sends each entry to the effect,
 * frame or ticket container by its row's type. GetRandomTpID draws one id from the decorations and
 * the filter. The filter is static state of TakePhotoCameraFilterCtrl, not part of the component.
 */
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"

#include <random>

#include "core/wire/WireErrors.h"
#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/TakePhotoType.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/template/PtPhotoDecorateTemplateList.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"

// Searches below this component's own object, not in the containers set from outside.
std::vector<RectransformOperator*> ExportPhotoTemplate::GetAllRectransformOpers() const {
    return GetGameObject().GetComponentsInChildren<RectransformOperator>();
}

EffectformOperator* ExportPhotoTemplate::GetEffectformOper() const {
    if (!m_GoEffectContainer) return nullptr;
    return m_GoEffectContainer->GetComponentInChildren<EffectformOperator>();
}

std::optional<std::vector<std::uint8_t>> ExportPhotoTemplate::Export2Bytes(const ExportPhotoTemplate& script,
                                                                           const std::string& fileName,
                                                                           const std::string& picName,
                                                                           const std::string& templateName) {
    // With one of the three names empty nothing is collected, and the caller gets no bytes.
    if (fileName.empty() || picName.empty() || templateName.empty()) {
        host::Log::Error(kEmptyField);
        return std::nullopt;
    }
    PtPhotoDecorateTemplateList list;
    list.SetTemplateName(templateName);
    list.SetTemplatePic(picName);
    list.SetIsStatic(true);
    list.Setlist({});
    list.SetFilterType(static_cast<std::int32_t>(TakePhotoCameraFilterCtrl::s_FilterType));
    for (RectransformOperator* oper : script.GetAllRectransformOpers()) {
        const ModificationDataPtr state = oper->GetCurrentModiData(PhotoModificationType::CreateNew);
        if (state->ID != 0) list.mutable_list().push_back(state->Trans2PtStruct());
    }
    // Appended after the other decorations, so ImportBytes reaches the effect last.
    if (EffectformOperator* effect = script.GetEffectformOper()) {
        const ModificationDataPtr state = effect->GetCurrentModiData(PhotoModificationType::CreateNew);
        // An EffectformOperator has id 0 until SetID first succeeds, so an effect never chosen is
        // left out.
        if (state->ID != 0) list.mutable_list().push_back(state->Trans2PtStruct());
    }
    return PtPhotoDecorateTemplateList::Write(list);
}

std::int32_t ExportPhotoTemplate::GetRandomTpID(const ExportPhotoTemplate& script) {
    // Each use counts: two stickers with id 12 and an effect with id 30 give {12, 12, 30}, so 12
    // is drawn two times in three.
    std::vector<std::int32_t> candidates;
    for (RectransformOperator* oper : script.GetAllRectransformOpers())
        if (oper->ID() != 0) candidates.push_back(oper->ID());
    if (EffectformOperator* effect = script.GetEffectformOper(); effect && effect->ID() != 0)
        candidates.push_back(effect->ID());
    if (TakePhotoCameraFilterCtrl::s_FilterType != TakePhotoFilterType::None)
        candidates.push_back(static_cast<std::int32_t>(TakePhotoCameraFilterCtrl::s_FilterType));
    // Needed before the draw: the distribution includes both bounds, and for an empty list size()
    // - 1 would wrap to the largest std::size_t.
    if (candidates.empty()) return kNoTpID;
    std::random_device seed;
    std::mt19937 draw(seed());
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(draw)];
}

bool ExportPhotoTemplate::ImportBytes(host::GameObject& ticketMarkContainer, host::GameObject& frameContainer,
                                      host::GameObject& effectContainer,
                                      std::span<const std::uint8_t> bytes) {
    std::optional<PtPhotoDecorateTemplateList> list;
    try {
        // Reading finishes before anything is changed, so malformed bytes leave the filter and the
        // decorations as they were.
        list = PtPhotoDecorateTemplateList::Read(bytes);
    } catch (const WireFormatError& error) {
        host::Log::Error(std::string("photo template not imported: ") + error.what());
        return false;
    }
    TakePhotoCameraFilterCtrl::SetFilterType(static_cast<TakePhotoFilterType>(list->FilterType()));
    for (const PtPhotoDecorateTemplate& entry : list->list()) {
        const DecoratePo* row = DecoratePo::Find(entry.ID());
        // An unknown id costs only its own entry; the import goes on and still returns true.
        if (!row) {
            host::Log::Error("DecoratePo null " + std::to_string(entry.ID()));
            continue;
        }
        // Effects go to the operator already in the container, so a second effect entry takes the
        // place of the first. With no operator there the entry is skipped.
        if (row->type == static_cast<std::int32_t>(TakePhotoType::Effect)) {
            if (auto* effect = effectContainer.GetComponentInChildren<EffectformOperator>(true))
                EffectformOperator::CreateNewFromPt(entry, *effect);
        } else if (row->type == static_cast<std::int32_t>(TakePhotoType::Frame)) {
            if (auto* frame = frameContainer.GetComponentInChildren<RectransformOperator>(true))
                RectransformOperator::CreateNewFromPt(entry, *frame);
        } else {
            // Other types are handed the container itself rather than an existing operator.
            RectransformOperator::CreateNewFromPt(entry, ticketMarkContainer);
        }
    }
    return true;
}
