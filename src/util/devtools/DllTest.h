#pragma once

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <string>

// The Windows file dialog's record, fields in the Windows order.
struct OpenFileName {
    int32_t structSize = 0;
    intptr_t dlgOwner = 0;
    intptr_t instance = 0;
    std::string filter;
    std::string customFilter;
    int32_t maxCustFilter = 0;
    int32_t filterIndex = 0;
    std::string file;
    int32_t maxFile = 0;
    std::string fileTitle;
    int32_t maxFileTitle = 0;
    std::string initialDir;
    std::string title;
    int32_t flags = 0;
    int16_t fileOffset = 0;
    int16_t fileExtension = 0;
    std::string defExt;
    intptr_t custData = 0;
    intptr_t hook = 0;
    std::string templateName;
    intptr_t reservedPtr = 0;
    int32_t reservedInt = 0;
    int32_t flagsEx = 0;
};

// The desktop file dialog of one test component. There is no Windows desktop here: no file is
// ever chosen.
class DllTest {
public:
    static bool GetOpenFileName(OpenFileName&) { return false; }
    static bool GetOpenFileName1(OpenFileName&) { return false; }
};

#endif
