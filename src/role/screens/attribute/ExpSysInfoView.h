#pragma once

#include <memory>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "role/BufferVO.h"
#include "role/screens/talent/SkillInfoDesItem.h"

// The experience information popup of the attribute panel: three explanations, the last naming
// the server's level and its day count. A click on the mask behind it closes it.
class ExpSysInfoView : public host::Component {
public:
    host::Handle<host::GameObject> m_GoMask;
    host::Handle<MultiSizeVerticalListRender> m_MRender;
    bool hasInited = false;

    // The table of the server-level message ("lv", "days").
    void SetDatas(const ExpValueTable& table);
    // The server-level entry's text: "GRSX_FWQDJ_CONTENT" with the level and the days in green.
    static std::string ServerLevelText(const ExpValueTable& table);

    // The attribute panel hands the server level to the popup it holds, made its view on first use.
    static void SetDatasOn(host::GameObject& expSysInfo, const ExpValueTable& table);

protected:
    void Awake() override;
    void Start() override;
};
