/*
 * Clears the panel's name and stronghold texts when it wakes, then recounts the held strongholds
 * from the shared camp scores at a fixed frame interval, leaving the last count in place while no
 * scores are available.
 */
#include "hud/camp/CampFightInfoPanel.h"

#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "hud/camp/CampPanelSeams.h"

void CampFightInfoPanel::Awake() {
    DeclaredView::Awake();
    DeclareWidgets();
    _MaxCampValueCfg = StaticDataManager::Instance().GetStaticData<SystemParamPo>(405);
    m_TxtName->text.clear();
    m_TxtCtrlCampBlue->text.clear();
    m_TxtCtrlCampRed->text.clear();
}

void CampFightInfoPanel::Update() {
    const host::Engine* engine = host::Engine::Current();
    if (!engine || engine->Time().frameCount % kPeriodFrames != 0) return;
    const std::shared_ptr<std::vector<std::int32_t>> values = CampPanelSeams::Instance().campPvpScores();
    if (!values) return;
    ShowHeld(*values);
}

void CampFightInfoPanel::ShowHeld(const std::vector<std::int32_t>& values) {
    int blue = 0;
    int red = 0;
    // Entries 3 to 5 are the owners; a shorter list counts what it has. {40, 0, 100, 0, 2, 1}
    // gives blue 1 and red 1.
    for (std::size_t i = 3; i < values.size() && i < 6; ++i) {
        blue += values[i] == 1;
        red += values[i] == 2;
    }
    m_TxtCtrlCampBlue->text = "已控制 " + std::to_string(blue);
    m_TxtCtrlCampRed->text = "已控制 " + std::to_string(red);
}
