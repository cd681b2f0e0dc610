// Random table texts through the companion window's readers: the input is split at newlines into
// a placement vector (the model's position, scale and camera), the least levels of the experience
// items (SystemParam 238), the aptitude scale (SystemParam 423) and the experience-item list
// (SystemParam 27) read as the model reads it, and a skill's `descripParam` for the skill tip; the
// remaining bytes give aptitude values and caps for the bars and a position for the skill tip's
// text. Every input meets a fresh process.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "features/companions/model/TovanVO.h"
#include "features/companions/window/TovanInfoViewMediator.h"
#include "features/companions/window/TovanShowViewMediator.h"
#include "features/companions/window/TovanSkillTipsMediator.h"
#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "util/string/StringUtil.h"

namespace {

std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n' && lines.size() < 6)
            lines.emplace_back();
        else
            lines.back().push_back(static_cast<char>(data[i]));
    }
    lines.resize(6);
    return lines;
}

template <class T>
T Read(const std::string& bytes, std::size_t& at) {
    T value{};
    if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
    at += sizeof(T);
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    host::ManualClock clock;
    host::Engine engine{clock};
    const std::vector<std::string> lines = Lines(data, size);
    (void)TovanShowViewMediator::Placement(lines[0]);
    for (std::int32_t item = 106000; item <= 106004; ++item)
        (void)TovanShowViewMediator::LeastLevelIn(lines[1], item);
    (void)TovanInfoViewMediator::AptitudeScaleOf(lines[2]);
    for (const std::string& piece : StringUtil::Split(lines[3], '|')) (void)StringUtil::TryParseInt(piece);
    (void)TovanSkillTipsMediator::DescripParams(lines[4], 7, 250, 1000);
    (void)TovanSkillTipsMediator::DescripParams(lines[4], std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min(), -1);

    host::GameObject& textObject = host::GameObject::Create("text");
    host::GameObject& barObject = host::GameObject::Create("bar");
    host::Text& text = textObject.AddComponent<host::Text>();
    host::Image& bar = barObject.AddComponent<host::Image>();
    barObject.GetOrAddComponent<host::RectTransform>();
    std::size_t at = 0;
    const std::string& rest = lines[5];
    while (at < rest.size()) {
        const auto current = Read<std::int32_t>(rest, at);
        const auto cap = Read<std::int32_t>(rest, at);
        const auto highest = Read<float>(rest, at);
        TovanInfoViewMediator::SetZiZhiInfo(&text, &bar, current, cap, highest);
        TovanVO vo;
        vo.lv = current;
        vo.real_bone = cap;
        (void)TovanInfoViewMediator::SkillTipsText(highest, -highest, cap, vo);
    }
    return 0;
}
