#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/mvc/Proxy.h"
#include "settings/elf/ElfPo.h"
#include "settings/elf/ElfSubTitlePo.h"
#include "settings/elf/HeadDataElf.h"
#include "settings/elf/Window_ID.h"

// The in-game assistant's model: the hot topics and questions of its two tables filtered by the
// role's level, the answer to a keyword, the values answer texts insert, the opening of a feature
// window by its window id and the GM contact form. Nothing of it belongs to a login: the tables are
// loaded once and kept.
class ElfProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "ElfProxy";
    // The speaker and head of the assistant's lines, and the keyword whose row answers what the
    // tables do not know.
    static constexpr const char* kElfName = "精灵";
    static constexpr const char* kElfHead = "Elf_Head";
    static constexpr const char* kUnknownKey = "未知结果";

    ElfProxy() : host::Proxy(NAME) {}
    // The facade's assistant model, or none.
    static ElfProxy* Current();

    // Loads the tables the first time; later calls do nothing.
    void Init();
    // The hot topics whose level range holds the role's level, in table order.
    std::vector<ElfPo> GetListElfPo() const;
    bool BShowElfSubTitlePo(const ElfSubTitlePo& po) const;
    static std::vector<std::string> GetSubTitleDesList(const ElfPo& po);
    // The question ids of each group; an id that is not a number is left out.
    static std::vector<std::vector<std::int32_t>> GetSutTitleList(const ElfPo& po);
    // The assistant's answer to the question's text as a keyword; a keyword the tables do not know
    // gets the row of "未知结果", and without that row the empty text.
    HeadDataElf Reply(const HeadDataElf& question) const;
    // The value an answer's placeholder of substitution id inserts.
    static std::string GetStringByCMDID(std::int32_t id);

    // Opens the feature window of a window id by its notification; an id without one shows the tip
    // "没有这个UIID：" + the member's name or the number + ";请通知相关程序添加界面打开ID".
    static void OpenUIByID(Window_ID id);
    static void OpenUIByID(std::int32_t windowid);

    // 6021: the GM contact form, its four fields in this order.
    static void SendRequest(const std::string& title, const std::string& desc, const std::string& name,
                            const std::string& content);
    // The server took the form: the forms are cleared and the player is told.
    static void RefreshGMView();

    // Whether the level range text "low|high" holds the level (both ends included); a text that is
    // not two numbers holds none.
    static bool InLevelRange(const std::string& type, std::int32_t level);

    bool m_BInit = true;
    std::map<std::int32_t, ElfPo> Dic_ID_ElfPo;
    std::map<std::string, ElfSubTitlePo> Dic_Key_ElfSutTitlePo;
    std::vector<ElfPo> List_ElfPo;
};
