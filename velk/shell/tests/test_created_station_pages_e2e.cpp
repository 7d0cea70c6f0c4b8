// Every page of the stations the content creates, end to end: the first configuration of each of the
// configuration database's lists (and a few more that bring cables of their own), served by the station
// simulator over TCP/IP, connected and read by id; each page of the view bar shown in turn. No page
// tells of an error or ends the program, every cable names its two ends and ports, a cable page draws
// each cable on each of its ways, and the cable list is saved whole.
#include "program_fixture.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/units/cable.h"

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using shell_test::ProgramTest;

struct CreatedConfiguration
{
    int list;  // 1 to 55
    int index; // 0 is the list's first configuration
};

void PrintTo(const CreatedConfiguration& c, std::ostream* out)
{
    *out << "list " << c.list << " configuration " << c.index;
}

class CreatedStationPagesTest : public ProgramTest, public testing::WithParamInterface<CreatedConfiguration>
{
protected:
    // The station holding the configuration the content creates.
    void HoldConfiguration(const CreatedConfiguration& c)
    {
        const int first = velk_test::FirstConfigurationOfList(c.list);
        ASSERT_GE(first, 0);
        const std::filesystem::path file = folder / "created.cfg";
        pomu_init(nullptr);
        const int built = velk_test::BuildCreatedIdb(first - c.index, file);
        pomu_exit();
        ASSERT_EQ(built, kPomuDone);
        CDBH_IDB_Obj idb;
        ASSERT_EQ(idb.Open(file.c_str(), nullptr, false), oms_kolm_result_ok);
        StationHolding(idb_builder::Bytes(idb.GetImage(), idb.GetImage() + idb.GetIDB_Size()));
    }

    // What went wrong so far: every box shown and the errors the error file tells of.
    std::string Told() const
    {
        std::string told;
        for (const std::string& box : boxes)
            told += "box: " + box.substr(0, box.find("\n\n\n")) + "\n";
        std::istringstream file(DataFile("velk.err"));
        for (std::string line; std::getline(file, line);)
            if (line.find("Error raised") != std::string::npos || line.find("failed :") != std::string::npos)
                told += line + "\n";
        return told;
    }
};

// The cables of the station: FuncType and instance, with the ways they lie on. The two TRU-to-TRU
// cables no page draws are left out.
struct StationCable
{
    std::pair<int, int> id;
    CArray<DepWayID, DepWayID> ways;
};

std::vector<StationCable> CablesOf(std::string& unnamed)
{
    std::vector<StationCable> cables;
    CArray<CBaseObject*> objects;
    CObjectManager::Get()->GetCableObjects(objects);
    for (INT_PTR i = 0; i < objects.GetSize(); ++i)
    {
        auto* const cable = dynamic_cast<CCableObj*>(objects[i]);
        if (cable == nullptr)
            continue;
        FuncId id;
        if (!cable->FirstFuncId(id))
            continue;
        if (id.funcType == ftTRU_TRU_TX1 || id.funcType == ftTRU_TRU_TX2)
            continue;
        CStringArray names, codes;
        StationCable found{{int(id.funcType), int(id.instance)}, {}};
        cable->GetCableConnections(names, codes, found.ways);
        CString name;
        cable->GetName(name);
        if (names.GetSize() != 4 || codes.GetSize() != 4 || found.ways.GetSize() == 0)
            unnamed += std::string(name.GetString()) + " (" + std::to_string(found.id.first) + ":" +
                       std::to_string(found.id.second) + ") names " + std::to_string(names.GetSize()) +
                       " ends on " + std::to_string(found.ways.GetSize()) + " ways\n";
        cables.push_back(std::move(found));
    }
    return cables;
}

TEST_P(CreatedStationPagesTest, EveryPageShowsWithoutAnErrorAndDrawsEveryCable)
{
    ASSERT_NO_FATAL_FAILURE(HoldConfiguration(GetParam()));
    CMainFrame* const frame = StartProgram();
    ASSERT_NE(frame, nullptr);
    CViewManager* const views = frame->GetViewManager();
    ASSERT_NE(views, nullptr);
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead(frame));
    ASSERT_EQ(Told(), "") << "read";

    std::string unnamed;
    const std::vector<StationCable> cables = CablesOf(unnamed);
    EXPECT_EQ(unnamed, "") << "every cable names its ends and lies on a way";

    NoteBoxes(100);
    for (int i = 0; i < views->GetNoOfViews(); ++i)
    {
        views->SelectView(i);
        ASSERT_EQ(Told(), "") << "page " << i;
        auto* const page = dynamic_cast<CHW_CablePageView*>(views->GetView(i));
        if (page == nullptr)
            continue;
        std::set<std::pair<int, std::pair<int, int>>> drawn;
        for (const auto& [way, list] : page->Cables().Ways())
            for (INT_PTR k = 0; k < list->GetSize(); ++k)
            {
                const CableInfo info = list->GetAt(k)->GetCableInfo();
                drawn.insert({int(way), {int(info.funcType), int(info.instance)}});
            }
        std::string missing;
        for (const StationCable& cable : cables)
            for (INT_PTR w = 0; w < cable.ways.GetSize(); ++w)
                if (drawn.count({int(cable.ways[w]), cable.id}) == 0)
                    missing += std::to_string(cable.id.first) + ":" + std::to_string(cable.id.second) +
                               " on way " + std::to_string(int(cable.ways[w])) + "\n";
        EXPECT_EQ(missing, "") << "page " << i << " draws every cable on each of its ways";
    }

    const std::filesystem::path list = folder / "cables.txt";
    EXPECT_EQ(CObjectManager::Get()->GetIDB_Obj()->SaveCableList(nullptr, list.c_str()), srOK) << Told();
    EXPECT_TRUE(std::filesystem::exists(list));
    EXPECT_EQ(Told(), "") << "the cable list";
}

std::vector<CreatedConfiguration> Configurations()
{
    std::vector<CreatedConfiguration> all;
    for (int list = 1; list <= 55; ++list)
        all.push_back({list, 0});
    // Configurations whose cables the first ones of their lists do not bring: Fuvo sectors of one TRX
    // on two CDUs, beside sectors of more, and the radio units of a Jufe of three sectors.
    for (const CreatedConfiguration more : {CreatedConfiguration{19, 250}, {19, 500}, {19, 1000}, {49, 2309}})
        all.push_back(more);
    return all;
}

INSTANTIATE_TEST_SUITE_P(Content, CreatedStationPagesTest, testing::ValuesIn(Configurations()),
                         [](const testing::TestParamInfo<CreatedConfiguration>& info) {
                             return "List" + std::to_string(info.param.list) + "Configuration" +
                                    std::to_string(info.param.index);
                         });

} // namespace
