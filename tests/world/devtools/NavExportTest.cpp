// The walkable-grid export over boxes of ground on the ground layer, into a data folder of its own.

#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/physics/Physics.h"
#include "host/scene/Application.h"
#include "host/scene/Scene.h"
#include "host/scene/Transform.h"
#include "support/TestFolder.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/devtools/NavExport.h"
#include "world/devtools/SafeFile.h"
#include "world/scene/WorldLayers.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class NavExportTest : public SceneTest {
protected:
    // mkdtemp writes the final name over the X's, so it needs a writable string. The Block folder
    // is made here because the export does not make it itself.
    NavExportTest() {
        std::string pattern = (fs::temp_directory_path() / "nav_export_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        host::Application::SetDataPath(folder);
        fs::create_directory(folder / "Block");
    }
    // The boxes and the data path are global and would otherwise reach into the next test.
    ~NavExportTest() override {
        host::Physics::Clear();
        host::Application::SetDataPath({});
        test::RemoveTree(folder);
    }

    // Ground from x0 to x1 and z0 to z1, 0.2 thick with its top at 0.
    static void Ground(float x0, float x1, float z0, float z1) {
        // The centre lies at -0.1, half the thickness below the top. Ground(-1, 31, -1, 31) is a
        // box 32 wide around (15, 15).
        host::Physics::AddBox({(x0 + x1) / 2, -0.1f, (z0 + z1) / 2}, {x1 - x0, 0.2f, z1 - z0},
                              WorldLayers::NAV);
    }

    // A missing file gives an empty vector, so the size must be asserted before bytes are indexed.
    Bytes Read(const std::string& suffix) const {
        std::ifstream file(NavExport::FilePath(suffix), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(file), {});
    }
    // Reads four bytes, highest first. The first one is widened to unsigned because it reaches the
    // sign bit; FF FF FD 5A comes back as -678. The caller ensures that at + 3 is inside the data.
    static std::int32_t Int(const Bytes& bytes, std::size_t at) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 |
                                         bytes[at + 2] << 8 | bytes[at + 3]);
    }
    // The listed cells, as (column, row).
    static std::vector<std::pair<int, int>> Cells(const Bytes& bytes) {
        std::vector<std::pair<int, int>> cells;
        // Skips the 16-byte header; each cell is then two 16-bit numbers, high byte first. A file
        // of the header alone gives no cells.
        for (std::size_t at = 16; at + 3 < bytes.size(); at += 4)
            cells.emplace_back(bytes[at] << 8 | bytes[at + 1], bytes[at + 2] << 8 | bytes[at + 3]);
        return cells;
    }

    // The object's position becomes the origin of the exported grid.
    NavExport& Exporter(glm::vec3 at) {
        host::GameObject& object = host::GameObject::Create("NavExport");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavExport>();
    }

    fs::path folder;
};

TEST_F(NavExportTest, AFullyCoveredAreaListsEveryCellInBothFiles) {
    // Reaches one unit past the 30 × 30 grid on every side, so border cells have ground all
    // around.
    Ground(-1, 31, -1, 31);
    Exporter({0, 0, 0}).Exp();
    for (const char* suffix : {".block", "_Fix.block"}) {
        SCOPED_TRACE(suffix);
        const Bytes bytes = Read(suffix);
        ASSERT_EQ(bytes.size(), 3616u) << "16 + 900 × 4";
        // Origin x and z, both 0, then 30 columns and 30 rows, the sizes an exporter has when none
        // are set.
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 16),
                  (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 30}));
        const auto cells = Cells(bytes);
        EXPECT_EQ(cells.front(), std::pair(0, 0));
        EXPECT_EQ(cells[1], std::pair(0, 1)) << "column by column";
        // The row runs fastest, so entry 30 is the first of column 1.
        EXPECT_EQ(cells[30], std::pair(1, 0));
        EXPECT_EQ(cells.back(), std::pair(29, 29));
    }
}

TEST_F(NavExportTest, AHalfCellHoleIsInTheLooseFileOnly) {
    // Everything but the right half of cell (3, 3).
    Ground(-1, 11, -1, 3.05f);
    Ground(-1, 11, 3.95f, 11);
    // These two strips overlap the ones before and behind them and leave a hole at x 3.45 to 3.95
    // and z 3.05 to 3.95, inside cell (3, 3).
    Ground(-1, 3.45f, 2.9f, 4.1f);
    Ground(3.95f, 11, 2.9f, 4.1f);
    NavExport& exporter = Exporter({0, 0, 0});
    exporter.wide = 10;
    exporter.height = 10;
    exporter.Exp();
    const auto loose = Cells(Read(".block"));
    const auto strict = Cells(Read("_Fix.block"));
    // All 100 cells: a cell with ground under only part of it still counts in this file.
    EXPECT_EQ(loose.size(), 100u);
    EXPECT_EQ(strict.size(), 99u);
    EXPECT_EQ(std::find(strict.begin(), strict.end(), std::pair(3, 3)), strict.end());
    // True means the cell is left out. With half its ground missing, isBlock, which agrees with
    // the strict file, rejects the cell, while isBlock0 accepts it and rejects only the one
    // without ground.
    EXPECT_TRUE(NavExport::isBlock({0, 0, 0}, 3, 3, 1));
    EXPECT_FALSE(NavExport::isBlock0({0, 0, 0}, 3, 3, 1));
    EXPECT_TRUE(NavExport::isBlock0({0, 0, 0}, 20, 20, 1)) << "no ground at all";
}

TEST_F(NavExportTest, TheOriginIsWrittenInCentimetresTruncatedAndTheWindowUsesWideColumns) {
    // 12.345 becomes 1234 and -6.789 becomes -678, not -679, as the fraction is cut towards zero.
    // The height of 3 appears nowhere in the file.
    NavExport& exporter = Exporter({12.345f, 3, -6.789f});
    // Two different sizes, so that swapped columns and rows would show in the header.
    exporter.wide = 3;
    exporter.height = 2;
    exporter.Export();
    const Bytes bytes = Read("_Fix.block");
    ASSERT_EQ(bytes.size(), 16u) << "no ground: no cell";
    EXPECT_EQ(Int(bytes, 0), 1234);
    EXPECT_EQ(Int(bytes, 4), -678);
    EXPECT_EQ(Int(bytes, 8), 3) << "columns from wide";
    EXPECT_EQ(Int(bytes, 12), 2) << "rows from height";
    EXPECT_FALSE(fs::exists(NavExport::FilePath(".block"))) << "the window writes the strict file only";
}

TEST_F(NavExportTest, WithoutTheBlockFolderNothingIsWritten) {
    // The export has to report failure and must not create the folder again.
    test::RemoveTree(folder / "Block");
    EXPECT_FALSE(Exporter({0, 0, 0}).exportPoint0({0, 0, 0}, 2, 2, 1));
    EXPECT_FALSE(fs::exists(folder / "Block"));
}

TEST(SafeFileTest, ASceneNameMustBeOneFileName) {
    // Two dots in a row are refused even inside a name, while the single dot of the last good name
    // below is accepted.
    for (const char* bad : {"", "a/b", "a\\b", "..", "x..y"}) EXPECT_FALSE(SafeFile::IsFileName(bad)) << bad;
    for (const char* good : {"Main", "scene_1001", "城.1"}) EXPECT_TRUE(SafeFile::IsFileName(good)) << good;
}

TEST(SafeFileTest, AFailedReplaceKeepsTheOldFile) {
    // The process id keeps runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("safe_file_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "grid.block";
    std::string error;
    // The first call creates the file and the second replaces an existing one; both must work
    // before the failure is tried.
    ASSERT_TRUE(SafeFile::Replace(file, "old", error)) << error;
    ASSERT_TRUE(SafeFile::Replace(file, "new", error)) << error;
    // The temporary name is taken by a folder: the write fails before the rename.
    fs::create_directory(folder / "grid.block.tmp");
    EXPECT_FALSE(SafeFile::Replace(file, "lost", error));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new");
    test::RemoveTree(folder);
}

}  // namespace

#endif
