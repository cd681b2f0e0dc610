// Random game rows through the mini-games' readings: the input is split at its NUL bytes into a
// row's para2 (the game's number), its para3 (the effect show's "NAME|MILLISECONDS" or the verse
// game's verse id), a verse row's sortVerse and blankVerse texts and a rewards text
// ("id|amount,id|amount"). The game's number is read and named as the host reads it, the effect
// show's parameter as it starts, the verse row as the verse game lays out its lines against a
// small verse table (para3 also as the verse id), the rewards text as the examination scales it by
// a plain and a huge level row, and the first bytes of para3, read as a rub's centre, rub a small
// cover and count it the way the rubbing game does with a counted area that may overhang it: never
// a crash or a sanitizer report.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "features/quests/games/Eraser.h"
#include "features/quests/games/GameType.h"
#include "features/quests/games/Poetry.h"
#include "features/quests/games/ShowEffect.h"
#include "features/quests/quiz/ExaminationVo.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "fuzz/QuietFacade.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/widgets/Texture2D.h"
#include "role/RoleInfoProxy.h"

namespace {

// The verse rows the pieces may name, and the level rows the rewards are scaled by.
struct World {
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        static const std::filesystem::path folder = WriteTableFolder(
            "minigame_params", StaticDataManager::kNormalBundle,
            {{"Config/Normal/PoetryBlank.xml",
              R"(<RECORDS><R id="1" poetry="" sortVerse="2|3|4" blankVerse="5|3" poetryType="1"/>)"
              R"(<R id="2" poetry="山高月小" sortVerse="" blankVerse="" poetryType="0"/>)"
              R"(<R id="3" poetry="水落石出" sortVerse="" blankVerse="" poetryType="0"/>)"
              R"(<R id="4" poetry="风清云淡" sortVerse="" blankVerse="" poetryType="0"/>)"
              R"(<R id="5" poetry="雨打芭蕉" sortVerse="" blankVerse="" poetryType="0"/></RECORDS>)"},
             {"Config/Normal/NewLvConfig.xml",
              R"(<RECORDS><R id="0" lvExpParam="150"/><R id="1" lvExpParam="2147483647"/></RECORDS>)"}});
        host::BundleRegistry::SetFolder(folder);
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    }
};

std::vector<std::string> Fields(const std::string& input, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    while (fields.size() + 1 < count) {
        const std::size_t cut = input.find('\0', from);
        if (cut == std::string::npos) break;
        fields.push_back(input.substr(from, cut - from));
        from = cut + 1;
    }
    fields.push_back(input.substr(std::min(from, input.size())));
    fields.resize(count);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::vector<std::string> fields =
        Fields(std::string(reinterpret_cast<const char*>(data), size), 5);
    const std::string& para2 = fields[0];
    const std::string& para3 = fields[1];
    if (const auto type = ParseGameType(para2)) (void)GameTypeName(*type);
    (void)GameTypeName(static_cast<std::int32_t>(para2.size()) - 3);
    (void)ShowEffect::ParseConfig(para3);

    // The verse row's lines and candidates, and para3 as the verse id the game starts from.
    (void)Poetry::CreatePoetryDatas(fields[2], fields[3]);
    (void)Poetry::CreatePoetryDatas(para3, para3);

    // The rewards by a plain and by a huge level factor.
    for (const std::int32_t level : {0, 1}) {
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        ExaminationVo record;
        record.rewards = fields[4];
        ImperialExaminationProxy::ParseReward(record);
        (void)ImperialExaminationProxy::RewardSum(fields[4], static_cast<std::int32_t>(size));
    }

    float point[2] = {0, 0};
    std::int16_t counted[2] = {0, 0};
    if (para3.size() >= sizeof point + sizeof counted) {
        std::memcpy(point, para3.data(), sizeof point);
        std::memcpy(counted, para3.data() + sizeof point, sizeof counted);
    }
    host::Texture2D cover("cover", 64, 48);
    cover.Fill({1, 1, 1, 1});
    // A point past the int range is no place on any texture.
    for (float& p : point)
        if (!(p > -1e6f && p < 1e6f)) p = 0;
    Eraser::Rub(cover, point[0], point[1]);
    (void)Eraser::CountCleared(cover, counted[0], counted[1], 0x7fffffff);
    return 0;
}
