// Random table texts through the training tabs' readers: the input is split at newlines into the
// skill lock cost (SystemParam 17), a companion's `heroSkillList` and `certainSkill`, a skill's
// `descripParam`, a template icon for the share card's picture name, a breakthrough's `Cost2`, the
// companion's `ActiveSkill` and `ActiveSkillClient`, a scripture level's `Material` and career
// columns, the awakening caps (SystemParam 443), the recruit costs (SystemParam 424 to 427, one text
// for all four), and bytes for the training rows, the companion's level and rebirth count, the
// role's career, the awakening levels and the aptitude ranges. The texts are written into their
// tables; the potential tab is opened on them, locks and studies, the fostering and devour tabs and
// the scripture panel are drawn, the recruit costs are asked for, the album shows the companion, and
// the rebirth stage is worked out. A picture name never leaves its folder. Every input meets a fresh
// process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/HeroPo.h"
#include "core/records/ItemVO.h"
#include "features/companions/model/TovanProxy.h"
#include "features/companions/model/TovanVO.h"
#include "features/companions/recruit/TaixuanjingPo.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "features/companions/recruit/scripture/TovanZJMediator.h"
#include "features/companions/window/TovanSkillItem.h"
#include "features/companions/window/album/TovanAlbumView.h"
#include "features/companions/window/album/TovanAlbumViewMediator.h"
#include "features/companions/window/culture/TovanCultureView.h"
#include "features/companions/window/culture/TovanCultureViewMediator.h"
#include "features/companions/window/devour/AwakeningPreview.h"
#include "features/companions/window/devour/TovanDevourView.h"
#include "features/companions/window/devour/TovanDevourViewMediator.h"
#include "features/companions/window/potential/TovanPotentialView.h"
#include "features/companions/window/potential/TovanPotentialViewMediator.h"
#include "features/companions/window/rebirth/TovanRebirthViewMediator.h"
#include "features/companions/window/share/TovanShareMediator.h"
#include "features/items/model/ItemProxy.h"
#include "fuzz/FuzzWorld.h"
#include "fuzz/InputLines.h"
#include "fuzz/TableFolder.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/UIRoot.h"

namespace {

// Positions of the texts in the split input. The order is the input format, so moving an entry
// gives existing inputs another meaning; a new one goes before kLines, which is the count (13)
// handed to InputLines. kNumbers is read as raw bytes, the others as text.
enum Line : std::size_t {
    kLockCost,
    kHeroSkills,
    kCertainSkill,
    kDescripParam,
    kIcon,
    kCost2,
    kActiveSkill,
    kActiveSkillClient,
    kMaterial,
    kCareer,
    kAwakeCaps,
    kRecruitCost,
    kNumbers,
    kLines
};

// The folder is made on the first call and the same path is returned afterwards, so the bundle
// WriteTables writes is the one World loads.
const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = MakeTableFolder("training_texts");
    return folder;
}

// Builds every table from the split input and writes them as one bundle. Texts pass through
// XmlAttribute because they land inside quoted attributes. Ids are fixed so that the rows refer to
// each other and to the companion built in the entry point.
void WriteTables(const std::vector<std::string>& lines) {
    std::size_t at = 0;
    const std::string& numbers = lines[kNumbers];
    std::string training = "<RECORDS>";
    // Each row takes four bytes: one for Reincarnation, two for Mlv, one for SkillSlot. Three rows
    // use bytes 0 to 11, which the entry point skips by a matching constant. The other columns
    // follow the row number, so rolelv is 10, 20 and 30.
    for (int row = 1; row <= 3; ++row) {
        // Signed reads let the columns go negative: a byte of 0xFF is written as "-1".
        // std::to_string widens the int8_t to int, so digits are written and not a character.
        const auto rebirth = ReadRaw<std::int8_t>(numbers, at);
        const auto mlv = ReadRaw<std::int16_t>(numbers, at);
        const auto slots = ReadRaw<std::int8_t>(numbers, at);
        training += "<R id=\"" + std::to_string(row) + "\" Reincarnation=\"" + std::to_string(rebirth) +
                    "\" Quality=\"3\" Mlv=\"" + std::to_string(mlv) + "\" SkillSlot=\"" +
                    std::to_string(slots) + "\" ReincarnationCost=\"" + std::to_string(row) + "\" rolelv=\"" +
                    std::to_string(row * 10) + "\"/>";
    }
    host::BundleWriter writer;
    std::string params = "<RECORDS><R id=\"17\" param=\"" + XmlAttribute(lines[kLockCost]) +
                         "\"/><R id=\"423\" param=\"15000\"/><R id=\"443\" param=\"" +
                         XmlAttribute(lines[kAwakeCaps]) + "\"/>";
    // One input line fills all four cost rows, so a single change to it reaches each of them.
    for (int row = 424; row <= 427; ++row)
        params +=
            "<R id=\"" + std::to_string(row) + "\" param=\"" + XmlAttribute(lines[kRecruitCost]) + "\"/>";
    // These rows stay fixed numbers, which leaves the costs as the only random part of the recruit
    // settings.
    params += "<R id=\"429\" param=\"5\"/><R id=\"430\" param=\"600\"/><R id=\"433\" param=\"86400\"/>";
    writer.Add("Config/Normal/SystemParam.xml", params + "</RECORDS>");
    // Row 1001 is the template the entry point's companion names in templateId. Its quality of 3
    // is also the Quality of each training row.
    writer.Add("Config/Normal/Hero.xml",
               "<RECORDS><R id=\"1001\" name=\"a\" isShow=\"1\" evolution=\"0\" quality=\"3\" type=\"1\" "
               "itemId=\"7001\" icon=\"" +
                   XmlAttribute(lines[kIcon]) + "\" heroSkillList=\"" + XmlAttribute(lines[kHeroSkills]) +
                   "\" certainSkill=\"" + XmlAttribute(lines[kCertainSkill]) + "\" ActiveSkill=\"" +
                   XmlAttribute(lines[kActiveSkill]) + "\" ActiveSkillClient=\"" +
                   XmlAttribute(lines[kActiveSkillClient]) + "\" attackAptitudeMin=\"800\"/></RECORDS>");
    writer.Add("Config/Normal/HeroBreak.xml",
               "<RECORDS><R id=\"1\" Id=\"1\" Break=\"0\" Cost1=\"3\" Up=\"100\" Cost2=\"" +
                   XmlAttribute(lines[kCost2]) + "\"/></RECORDS>");
    // The same text goes into all six attribute columns, so it is met whichever of them the random
    // clan leads to.
    const std::string career = XmlAttribute(lines[kCareer]);
    std::string levels = "<RECORDS>";
    for (int row = 1; row <= 2; ++row)
        levels += "<R id=\"" + std::to_string(row) + "\" Serialnumber=\"" + std::to_string(row) +
                  "\" name=\"a\" condi1=\"0\" condi2=\"0\" condi3=\"0\" Material=\"" +
                  XmlAttribute(lines[kMaterial]) + "\" LXattr=\"" + career + "\" CYattr=\"" + career +
                  "\" YFattr=\"" + career + "\" DCattr=\"" + career + "\" TXattr=\"" + career +
                  "\" WLattr=\"" + career + "\"/>";
    writer.Add("Config/Normal/Taixuanjing.xml", levels + "</RECORDS>");
    // Skill 3001 has five placeholders, so a descripParam that yields fewer values leaves some
    // without one. Skill 3002 is a plain row with no parameters. Their itemIds are the items World
    // puts in the bag.
    writer.Add("Config/Normal/HeroSkill.xml",
               "<RECORDS><R id=\"3001\" name=\"a\" type=\"1\" quality=\"3\" tag=\"1\" itemId=\"300201\" "
               "descrip=\"{0} {1} {2} {3} {4}\" descripParam=\"" +
                   XmlAttribute(lines[kDescripParam]) +
                   "\"/><R id=\"3002\" name=\"b\" type=\"3\" quality=\"4\" tag=\"1\" itemId=\"300202\" "
                   "descrip=\"b\" "
                   "descripParam=\"\"/></RECORDS>");
    writer.Add("Config/Normal/HeroTrain.xml", training + "</RECORDS>");
    std::string error;
    // Stopping here keeps a failed write from letting the run go on with the bundle of an earlier
    // input.
    if (!writer.Write(Folder() / StaticDataManager::kNormalBundle, error)) std::abort();
}

// Sets up the tables, models, mediators and bag for one input. The base is built without a folder
// because base constructors run before this body, when the input's tables are not yet written.
struct World : FuzzWorld {
    explicit World(const std::vector<std::string>& lines) {
        // The bundle has to be on disk before the folder is set and the bundle loaded, or the
        // models would read other tables than this input's.
        WriteTables(lines);
        host::BundleRegistry::SetFolder(Folder());
        std::string error;
        host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error);
        UIRoot::Build();
        facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
        facade.RegisterProxy(std::make_unique<ItemProxy>());
        facade.RegisterProxy(std::make_unique<TovanProxy>());
        facade.RegisterProxy(std::make_unique<TovanRecruitProxy>());
        facade.RegisterMediator(std::make_unique<TovanPotentialViewMediator>());
        facade.RegisterMediator(std::make_unique<TovanAlbumViewMediator>());
        facade.RegisterMediator(std::make_unique<TovanCultureViewMediator>());
        facade.RegisterMediator(std::make_unique<TovanDevourViewMediator>());
        facade.RegisterMediator(std::make_unique<TovanZJMediator>());
        // Needs ItemProxy registered above, as the loop uses the retrieved pointer directly. Two
        // of each item are held, including those of skills 3001 and 3002.
        for (std::int32_t id : {200017, 300201, 300202}) {
            auto item = std::make_shared<ItemVO>();
            item->itemId = id;
            item->num = 2;
            facade.RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(std::move(item));
        }
    }
};

}  // namespace

// The text readers are first called on the raw lines, then the same texts are met again through
// the loaded tables by the tabs and panels. The companion and the role's clan are set before any
// view opens, since the views draw from the models.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = InputLines(data, size, kLines);
    World world(lines);
    (void)TovanPotentialViewMediator::LockCostsOf(lines[kLockCost]);
    (void)TovanAlbumViewMediator::SkillIdsOf(lines[kHeroSkills]);
    const std::vector<TovanDevourViewMediator::ActiveEntry> active =
        TovanDevourViewMediator::ActiveEntries(lines[kActiveSkill]);
    const std::vector<TovanDevourViewMediator::ClientEntry> client =
        TovanDevourViewMediator::ClientEntries(lines[kActiveSkillClient]);
    (void)TovanDevourViewMediator::CellOfSkill(client, lines[kCertainSkill]);
    (void)AwakeningPreview::BaseCap(lines[kAwakeCaps], 3);
    // The last four characters are taken as the file ending and left out of the check; the rest
    // may hold only letters, digits, "_" and "-", so a slash or a dot there aborts. A name under
    // four characters would be checked whole, because the subtraction wraps and substr stops at
    // the end.
    const std::string name = TovanShareMediator::PhotoNameOf(lines[kIcon]);
    for (char c : name.substr(0, name.size() - 4))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              c == '-'))
            std::abort();

    std::size_t at = 0;
    const std::string& numbers = lines[kNumbers];
    // Three rows of four bytes, as read in WriteTables; the two must change together, or the
    // companion's values would overlap the rows' bytes.
    at += 12;  // the training rows
    auto vo = std::make_shared<TovanVO>();
    vo->id = 5001;
    vo->templateId = 1001;
    // The fields follow in a fixed order: level at byte 12, rebirth count at 16, bone at 20,
    // devour level at 24, clan at 25 and the growth argument at 26. None is clamped, so negative
    // and extreme values reach the models.
    vo->lv = ReadRaw<std::int32_t>(numbers, at);
    vo->rebirthCount = ReadRaw<std::int32_t>(numbers, at);
    vo->bone = ReadRaw<std::int32_t>(numbers, at);
    vo->devourLv = ReadRaw<std::int8_t>(numbers, at);
    world.facade.RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().clan = ReadRaw<std::int8_t>(numbers, at);
    (void)TovanDevourViewMediator::GrowthBonus(active, vo->devourLv, ReadRaw<std::int8_t>(numbers, at));
    // Skill 3001 is listed twice so that locking and studying meet a repeated id.
    vo->skillListB = {3001, 3002, 3001};
    TovanProxy* model = world.facade.RetrieveProxy<TovanProxy>();
    // The list and the current companion share one object, so a change made through either shows
    // in both.
    model->tovanVOList = {vo};
    model->curTovanVO = vo;
    (void)TovanRebirthViewMediator::StageOf(*vo, 3);
    // Each pass reads eight bytes, and the loop ends only because ReadRaw moves the position on.
    // The last pass may start with fewer than eight left.
    while (at < numbers.size()) {
        const auto minimum = ReadRaw<std::int32_t>(numbers, at);
        const auto scale = ReadRaw<std::int32_t>(numbers, at);
        (void)TovanAlbumViewMediator::RangeOf(minimum, scale);
    }

    // The potential tab on these tables: every slot locked in turn, then a study.
    auto* tab = &host::GameObject::Create("TovanPotentialView").AddComponent<TovanPotentialView>();
    world.facade.SendNotification(NotificationConstant::OPEN_TOVAN_POTENTIAL_VIEW,
                                  static_cast<BaseUIView*>(tab));
    // The cast reaches the mediator's own methods and relies on World having registered it; the
    // pointer is used unchecked.
    auto* potential = dynamic_cast<TovanPotentialViewMediator*>(
        world.facade.RetrieveMediator(TovanPotentialViewMediator::NAME));
    // The tap comes first because LockToggle takes no slot and works on the one last tapped.
    for (TovanSkillItem* slot : tab->skillInfoList) {
        potential->OnSlotTap(*slot);
        potential->LockToggle();
    }
    potential->SetGrade(4);
    potential->SetOwnedOnly(true);
    potential->Study();

    // The fostering and devour tabs on the same companion.
    auto* culture = &host::GameObject::Create("TovanCultureView").AddComponent<TovanCultureView>();
    world.facade.SendNotification(NotificationConstant::OPEN_TOVAN_CULTURE_VIEW,
                                  static_cast<BaseUIView*>(culture));
    auto* devour = &host::GameObject::Create("TovanDevourView").AddComponent<TovanDevourView>();
    world.facade.SendNotification(NotificationConstant::OPEN_TOVAN_DEVOUR_VIEW,
                                  static_cast<BaseUIView*>(devour));

    // The recruit costs, asked for as the recruit tab does; a cost the data lacks is its error.
    TovanRecruitProxy* recruit = world.facade.RetrieveProxy<TovanRecruitProxy>();
    // The try sits inside the loop so that one refused cost does not skip the remaining pairs.
    // Only RecruitConfigError is expected; another exception leaves the function and ends the run.
    for (const auto& [type, count] : {std::pair{1, 1}, {1, 10}, {2, 1}, {2, 10}}) {
        try {
            (void)recruit->GetCfg(type, count);
            (void)recruit->CanTovanRecuit(type, count);
        } catch (const RecruitConfigError&) {
        }
    }
    (void)TovanRecruitProxy::RedPoint();
    (void)recruit->FitAllZjCondi();

    // The scripture panel on each level: its materials and the career's attributes.
    world.facade.SendNotification(NotificationConstant::OPENTOVAN_ZJPANEL);
    auto* scripture = dynamic_cast<TovanZJMediator*>(world.facade.RetrieveMediator(TovanZJMediator::NAME));
    // The view may not exist right after the notification, so up to five frames are run for it.
    // The clock moves before each step so that the frame sees the new time.
    for (int frame = 0; frame < 5 && !scripture->view(); ++frame) {
        world.clock.Advance(1.0 / 30);
        world.engine.Step();
    }
    // With no view after those frames the levels are not drawn, and the run goes on to the album.
    if (scripture->view())
        for (const TaixuanjingPo& level : StaticDataManager::Instance().GetStaticData<TaixuanjingPo>())
            scripture->ShowPanelInfo(level);

    // The album's notification takes a list, the view first and an empty second value, unlike the
    // tabs above, which send the view pointer alone.
    auto* album = &host::GameObject::Create("TovanAlbumView").AddComponent<TovanAlbumView>();
    world.facade.SendNotification(NotificationConstant::OPEN_TOVAN_ALBUM_VIEW,
                                  std::vector<std::any>{static_cast<BaseUIView*>(album), std::any()});
    return 0;
}
