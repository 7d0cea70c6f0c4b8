// The checks of the IDB in memory on the real kolm: what the station software's key attributes (served
// as its software file over the second link) say it supports, the slave CPRI ports, Qorv with TNOM,
// the release advice against a check file, and the comparison's result lines.
#include "unit_station.h"

#include "velk/objects/units/radio_objects.h"
#include "velk/objects/units/ru.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{

using objects_test::UnitStationTest;

// A software file whose key list (first window of step 1) is `list`; "" gives one without a list.
std::vector<std::uint8_t> SoftwareFile(const std::string& list)
{
    std::vector<std::uint8_t> file(20000, 0x20);
    // N = 0, the file-information area at 1000.
    const std::uint8_t header[] = {0, 0, 0, 0, 0, 0, 0x03, 0xE8};
    // The last two header bytes, 0x03 and 0xE8, give 1000 with the high byte first. That is the
    // offset the key text is copied to below, so the header and that offset have to change
    // together.
    std::copy(std::begin(header), std::end(header), file.begin() + 60);
    // A list "Dafo,6CDU" is stored as "KEY=Dafo,6CDU;". With an empty list not even "KEY=" is
    // written and the area stays blank, which is how a case asks for software without a list.
    const std::string text = list.empty() ? "" : "KEY=" + list + ";";
    std::copy(text.begin(), text.end(), file.begin() + 1000);
    return file;
}

// HoldChecked keeps pointers to these entries while it builds the station, so the vector passed in
// has to live until that call returns. A vector written directly in the call does.
struct NamedUnit
{
    int funcType;
    int instance;
    const char* name; // nullptr: the builder's
    // Used only together with a name: a unit whose name is nullptr is not given to SetType, and
    // this value is then ignored.
    BYTE ruType = 1;
};

// A case calls HoldChecked to build the station and its objects, runs one of the checks on `kolm`,
// and deletes the objects before it holds the next station. The software file is served from the
// `file` member through a handler installed in SetUp, so a new list takes effect only when
// EnableKeyAttribute is called again.
class KolmChecksTest : public UnitStationTest
{
public:
    // The main unit's second-link unit prefix, as the station's software answers it.
    void AnswerMainFunction(const char* prefix) { quil.mainFunction = prefix; }

protected:
    void SetUp() override
    {
        UnitStationTest::SetUp();
        // Fetched once per test and kept while the cases delete and create the other objects, so
        // the tests rely on DeleteObjects leaving this object in place.
        kolm = manager->GetKolmObj();
        // Plays the station's answer to a read of the software file: the bytes first to last, both
        // included, as hexadecimal text. It reads `file` at the time of the call, so the content
        // may be replaced between reads.
        quil.readKeyAttribute = [this](int first, int last, unsigned char* buffer, int size) -> ServiceResult
        {
            // A window that reaches past the end is refused as a whole instead of being shortened.
            // As long as no case has filled `file`, this refuses a read from its start too.
            if (last >= int(file.size()))
                return srError;
            std::string text;
            // Each byte takes three characters, and the text may fill at most 5 * size characters.
            // With a size of 10 the limit is 50, so the loop ends after 16 bytes, that is 48
            // characters, even if the window is longer.
            for (int i = first; i <= last && int(text.size()) + 3 <= 5 * size; ++i)
            {
                // Room for two digits, the blank and the terminating zero that snprintf writes.
                char byte[4];
                std::snprintf(byte, sizeof byte, "%02X ", file[std::size_t(i)]);
                text += byte;
            }
            std::copy(text.begin(), text.end(), buffer);
            return srOK;
        };
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture, so it is removed before the fixture goes
        // away. The objects are deleted while the base class still has its station, hence before
        // the base TearDown.
        quil.readKeyAttribute = nullptr;
        quil.mainFunction = nullptr;
        manager->DeleteObjects();
        UnitStationTest::TearDown();
    }

    // The IDB of the cabinets (FuncType 7, instances 0 on, of the types given) and the units, named
    // in their type elements; `prepare` writes what else the case needs while the IDB is local. Then
    // the objects, and the terminal connected with the station's IDB.
    void HoldChecked(const std::vector<int>& cabinetTypes, const std::vector<NamedUnit>& named,
                     OMS_kolm_struct_rev_type rev, const std::function<void()>& prepare = {})
    {
        // At least one cabinet has to be given: the type of the first one is passed to HoldStation
        // without a test for an empty list.
        std::vector<idb_builder::Unit> units;
        // Running number per kind, not per FuncType: units of different FuncTypes that share a
        // kind are numbered in one sequence. A missing entry starts at 0 and is incremented before
        // use, so the first unit of a kind gets 1.
        std::map<int, int> numbers;
        std::vector<std::pair<idb_builder::Unit, const NamedUnit*>> toName;
        auto add = [&](int funcType, int instance, const NamedUnit* name)
        {
            int kind = KindOf(FuncType(funcType));
            // FuncTypes for which KindOf knows no kind are still put into the IDB, as passive
            // units.
            if (kind == dbh_NoFunction)
                kind = dbh_PassiveFunction;
            const idb_builder::Unit unit{kind, ++numbers[kind], FuncType(funcType), BYTE(instance)};
            units.push_back(unit);
            // The name can be written only once the IDB exists, so the unit's kind and number are
            // remembered here and used again after HoldStation.
            toName.emplace_back(unit, name);
        };
        for (std::size_t i = 0; i < cabinetTypes.size(); ++i)
            add(7, int(i), nullptr);
        // Every station has its main unit.
        static const NamedUnit kMainUnit{0, 0, "DXU 21"};
        // The default main unit is added only if the case names none of FuncType 0; otherwise the
        // station would get unit 0:0 twice.
        if (std::none_of(named.begin(), named.end(), [](const NamedUnit& u) { return u.funcType == 0; }))
            add(0, 0, &kMainUnit);
        for (const NamedUnit& unit : named)
            add(unit.funcType, unit.instance, &unit);
        // The main unit's IP switch, off (rows switch it on with EnableIP).
        HoldStation(cabinetTypes.front(), 0, rev, units, nullptr, {{{0, 0}, {{"PX0001", {0}}}}});
        // HoldStation was given the first cabinet's type only, so the type is written here for
        // each cabinet. The record is read first and written back whole, which keeps its other
        // fields. The index is the same one that served as the instance of the FuncType 7 unit.
        for (std::size_t i = 0; i < cabinetTypes.size(); ++i)
        {
            OMS_kolm_cabinet_info_3_0_type info;
            Kolm_GetCabinetInfo_3_0(BYTE(i), &info);
            info.cabinetType = BYTE(cabinetTypes[i]);
            Kolm_SetCabinetInfo_3_0(BYTE(i), &info);
        }
        // A local type whose only purpose is to make SetType, inherited from IdbTest, callable
        // from this function.
        struct Types : IdbTest
        {
            using IdbTest::SetType;
        };
        // Cabinets come with no entry at all and some units with a null name; both keep the type
        // the builder gave them.
        for (const auto& [unit, name] : toName)
            if (name != nullptr && name->name != nullptr)
                Types::SetType(*global_IDB, unit.kind, unit.number, name->name, name->ruType);
        // Nothing beyond the units asks for support unless the case sets it (records the revision
        // does not hold are refused).
        CApp* app = CObjectManager::GetApp();
        (void)app->SetQorv_Equipment(Qorv_EquipmentType(0));
        Kolm_MCTR_Capabilities none;
        (void)Kolm_SetKolm_MCTR_Capabilities(none);
        Kolm_SharedCabinetParameters shared;
        (void)Kolm_SetSharedCabinetParameters(shared);
        MFRing noRing;
        (void)app->SetMFRing(noRing);
        Kolm_DU_IDL2_Data noIdl2;
        (void)app->SetKolm_DU_IDL2_Data(noIdl2);
        (void)app->SetKolm_NGS_Configuration(NGS_ConfigurationType(0));
        (void)app->SetKolm_Sync_Node_Priority(0);
        // Writes refused by an older revision leave errors behind. They are dropped here, so that
        // the assertion after `prepare` sees only what the case itself caused.
        NewErrors();
        ClearErrorStatus();
        // The place matters: after the resets above, which would otherwise wipe what the case
        // sets, and before CreateObjects, so that the objects are made from the finished IDB.
        if (prepare)
            prepare();
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->CreateObjects();
        ASSERT_FALSE(velk::ErrorPending()) << NewErrors();
        // State 5 stands for the terminal connected with the station's IDB. In state 2
        // CheckKeyAttribute answers srUndefined even with a list that has been read.
        SetState(5);
    }

    // The check's result and text after the software's list was read.
    std::string Check(const char* list, ServiceResult& result)
    {
        // The file has to be in place before EnableKeyAttribute, because that call fetches the
        // list; CheckKeyAttribute then works on what was fetched.
        file = SoftwareFile(list);
        EXPECT_EQ(kolm->EnableKeyAttribute(kswStep1), srOK);
        // A marker instead of an empty text, so that a case which finds nothing can prove that the
        // check left the caller's text alone.
        CString text("(unchanged)");
        result = kolm->CheckKeyAttribute(text);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        return text.GetString();
    }

    CKolm_Obj* kolm = nullptr;
    std::vector<std::uint8_t> file;
};

// The IDB's hub positions: hub, FuncType and instance of each entry. The IDB's read keeps the entries
// of the units the IDB holds: `kept` of them (all when -1).
void HubPositions(const std::vector<std::array<int, 3>>& entries, int kept = -1)
{
    // The count is a field of its own and is set apart from the entries; both have to agree before
    // the record is written.
    SSHWU_HubPosition hubs;
    for (const auto& [hub, funcType, instance] : entries)
        hubs.entries.Add(ECUHubPosition{DWORD(hub), FuncType(funcType), DWORD(instance)});
    hubs.numberOfEntries = DWORD(entries.size());
    ASSERT_EQ(CObjectManager::GetApp()->SetKolm_SSHWUHubPosition(hubs, 0), srOK);
    // Reading the record back proves the precondition of the case. For entries 6:0 and 6:1 in an
    // IDB that holds only 6:0, two are written and one is expected back, so `kept` is 1.
    SSHWU_HubPosition stored;
    ASSERT_EQ(CObjectManager::GetApp()->GetKolm_SSHWUHubPosition(stored), srOK);
    ASSERT_EQ(stored.numberOfEntries, kept < 0 ? hubs.numberOfEntries : DWORD(kept));
}

// The connected units of the IDB's unit 152:0: two slots, the second with `units` radio units. Written
// as the element's bytes (the record is laid out as they are): the UI toolkit's headers take the name
// of the record's slot array for a macro.
void CascadeOnSecondSlot(int units)
{
    // Byte 0 holds the number of slots, and slot s starts at 1 + s * sizeof(ConnectedUnitsSlot).
    // Within a slot the first byte is the number of entries and the entries follow without a gap.
    // The offsets are computed by hand, so a change in the record's layout has to be repeated
    // here.
    ConnectedUnits connected;
    BYTE* const raw = reinterpret_cast<BYTE*>(&connected);
    constexpr int kSlot = int(sizeof(ConnectedUnitsSlot));
    const auto slot = [&](int s, int entries, int firstInstance)
    {
        BYTE* const at = raw + 1 + s * kSlot;
        at[0] = BYTE(entries);
        for (int i = 0; i < entries; ++i)
        {
            // Entries are numbered from 1 within the slot, while the instances of FuncType 151 run
            // on from firstInstance. The number of entries is not checked against the room in a
            // slot, so callers have to keep it small.
            const ConnectedUnitsEntry entry{BYTE(1 + i), 1, 151, BYTE(firstInstance + i)};
            std::memcpy(at + 1 + i * int(sizeof entry), &entry, sizeof entry);
        }
    };
    raw[0] = 2;
    // The first slot gets instance 0 and the second starts at instance 1, so no radio unit appears
    // twice. With `units` 2 the second slot holds instances 1 and 2, which counts as a cascade;
    // with 1 each slot has a single unit and does not.
    slot(0, 1, 0);
    slot(1, units, 1);
    ASSERT_EQ(Kolm_SetConnectedUnits(FuncType(152), 0, connected), oms_kolm_result_ok);
}

// Goes before the lines of every case that expects a finding. The cases compare the whole text, so
// a changed heading shows up in all of them.
const std::string kHeading =
    "The IDB contains the following hardware that the Kolm software does not support:\r\n"
    "------------------------------------\r\n";

// Each row holds its own station, reads its own key list and compares both the result code and the
// complete text, so a missing line, an extra one or a different order fails. Many rows come in
// pairs that differ in one attribute or one setting; a change in a rule should keep both sides of
// such a pair.
TEST_F(KolmChecksTest, KeyAttributeRules)
{
    const auto rev55 = oms_kolm_struct_rev_55_0;
    struct Case
    {
        const char* name;
        std::vector<int> cabinets;
        std::vector<NamedUnit> units;
        const char* list;  // the software's key list; "" none (everything supported)
        std::string lines; // "" nothing found (30)
        OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_55_0;
        // Receives the fixture as a parameter. Through a KolmChecksTest reference the test body
        // can reach public members only, which is why AnswerMainFunction is public while the other
        // helpers are protected.
        std::function<void(KolmChecksTest&)> prepare = {};
        // What the case sets on the objects once they are made.
        std::function<void(KolmChecksTest&)> objects = {};
    };
    // Returns a function for the `objects` step. The arguments are captured by value because they
    // are gone when it runs. The frequency is set on the unit's object and not in the IDB, so it
    // can be set only after CreateObjects.
    auto frequency = [](int funcType, int instance, int code)
    {
        return [=](KolmChecksTest&)
        {
            CRU_Obj* object = CObjectManager::Get()->GetRU_Obj(FuncType(funcType), instance);
            ASSERT_NE(object, nullptr);
            object->SetFrequency(code);
        };
    };
    const std::vector<Case> cases = {
        {"a supported cabinet settles the cabinets", {14, 16}, {}, "Dafo", ""},
        {"an unsupported cabinet", {14}, {}, "Diro", "Kolm SW does not support cabinet Dafo\r\n"},
        {"a cabinet without a key attribute settles nothing",
         {1, 14},
         {},
         "Diro",
         "Kolm SW does not support cabinet Dafo\r\n"},
        {"Hodu is looked up as BSU", {41, 14}, {}, "BSU,Diro", ""},
        {"Hodu without BSU", {41}, {}, "Dafo", "Kolm SW does not support cabinet Hodu\r\n"},
        {"the extended cabinet and its extension", {12, 6}, {}, "Hami,Hami_IDB,Gupa_EXT", ""},
        {"the extended cabinet without its IDB attribute",
         {12, 6},
         {},
         "Hami,Gupa_EXT",
         "Kolm SW does not support cabinet Hami\r\n"},
        {"the extension without its attribute",
         {12, 6},
         {},
         "Hami,Hami_IDB",
         "Kolm SW does not support cabinet Gupa\r\n"},
        {"the extension alone",
         {6, 12},
         {},
         "Hami,Hami_IDB,Gupa_EXT",
         "Kolm SW does not support cabinet Gupa\r\n"},
        {"Kolm Mabe for every older cabinet visited, even after the cabinets were settled",
         {14, 16, 57},
         {},
         "Dafo,NOT_KOLMMabe",
         "Kolm SW does not support Kolm Mabe\r\nKolm SW does not support cabinet Diro\r\n"},
        {"Kolm Mabe, and a newer cabinet adds nothing",
         {14, 57},
         {},
         "Dafo,NOT_KOLMMabe",
         "Kolm SW does not support Kolm Mabe\r\n"},
        {"no list: everything supported, Kolm Mabe too", {14, 16}, {}, "", ""},
        {"Qorv over a transceiver cabinet",
         {1},
         {},
         "QORV",
         "All cTRUs will be disconnected\r\n",
         rev55,
         [](KolmChecksTest&)
         { ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(Qorv_EquipmentType(1)), srOK); }},
        {"Qorv unsupported",
         {14},
         {},
         "Dafo",
         "Kolm SW does not support Qorv\r\n",
         rev55,
         [](KolmChecksTest&)
         { ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(Qorv_EquipmentType(1)), srOK); }},
        {"five CDUs without 6CDU, a CDU-F without CDUF: two lines in step order",
         {14},
         {{4, 0, "CDU-F"}, {4, 1, "CDU-G"}, {4, 2, "CDU-G"}, {4, 3, "CDU-G"}, {4, 4, "CDU-G"}},
         "Dafo",
         "Kolm SW does not support 5 CDUs\r\nKolm SW does not support CDU-F\r\n"},
        {"four CDUs with 6CDU",
         {14},
         {{4, 0, "CDU-G"}, {4, 1, "CDU-G"}, {4, 2, "CDU-G"}, {4, 3, "CDU-G"}},
         "Dafo,6CDU",
         ""},
        {"a DRU", {32}, {{1, 0, nullptr}, {1, 1, nullptr}}, "Dafo", "Kolm SW does not support DRU\r\n"},
        {"a CDU-F of 1900 MHz",
         {14},
         {{4, 0, "CDU-F"}},
         "Dafo,CDUF",
         "Kolm SW does not support CDU-F 1900MHZ\r\n",
         rev55,
         {},
         frequency(4, 0, 2)},
        {"a CDU-F of 1900 MHz with its attribute",
         {14},
         {{4, 0, "CDU-F"}},
         "Dafo,CDUF,CDU_F19",
         "",
         rev55,
         {},
         frequency(4, 0, 2)},
        {"a GSM 450 antenna and an HCU: both lines in step order",
         {14},
         {{47, 0, nullptr}, {107, 0, nullptr}},
         "Dafo",
         "Kolm SW does not support HCU\r\nKolm SW does not support GSM450\r\n",
         rev55,
         {},
         frequency(47, 0, 4)},
        {"ECMs in the PDU", {14}, {{161, 0, nullptr}}, "Dafo", "Kolm SW does not support PDU with ECM\r\n"},
        {"an HCU", {14}, {{107, 0, nullptr}}, "Dafo", "Kolm SW does not support HCU\r\n"},
        {"splitters with their cables need both",
         {14},
         {{118, 0, nullptr}, {128, 0, nullptr}},
         "Dafo,SPLITTER",
         "Kolm SW does not support Splitter/4-Way configurations\r\n"},
        {"splitters alone", {14}, {{118, 0, nullptr}}, "Dafo,SPLITTER", ""},
        {"a ring on a main unit of type 4",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support Ring\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             // HoldChecked has stored a default ring before this. The number 1 is what makes the
             // ring line appear: the same units and list without it, as in the row with one radio
             // unit on each slot, find nothing.
             MFRing ring;
             ring.number = 1;
             ASSERT_EQ(CObjectManager::GetApp()->SetMFRing(ring), srOK);
         }},
        {"IP enabled before Qorv's revision needs PSTU",
         {14},
         {},
         "Dafo",
         "Kolm SW does not support PSTU\r\n",
         oms_kolm_struct_rev_22_0,
         [](KolmChecksTest&) { ASSERT_EQ(CObjectManager::GetApp()->EnableIP(1), srOK); }},
        {"IP enabled before Qorv's revision with PSTU",
         {14},
         {},
         "Dafo,PSTU",
         "",
         oms_kolm_struct_rev_22_0,
         [](KolmChecksTest&) { ASSERT_EQ(CObjectManager::GetApp()->EnableIP(1), srOK); }},
        {"Qorv without QORV is served by PSTU over IP",
         {14},
         {},
         "Dafo,PSTU",
         "",
         rev55,
         [](KolmChecksTest&)
         {
             // Qorv is asked for and the list lacks QORV, but PSTU is listed and IP is on, so
             // nothing is reported. The next row keeps the list and turns only IP off, and the
             // Qorv line comes back.
             ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(Qorv_EquipmentType(1)), srOK);
             ASSERT_EQ(CObjectManager::GetApp()->EnableIP(1), srOK);
         }},
        {"Qorv without QORV and IP off: PSTU does not serve it",
         {14},
         {},
         "Dafo,PSTU",
         "Kolm SW does not support Qorv\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(Qorv_EquipmentType(1)), srOK);
             ASSERT_EQ(CObjectManager::GetApp()->EnableIP(0), srOK);
         }},
        {"cascaded radio units on a main unit of type 4",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support CASCADE\r\n",
         rev55,
         [](KolmChecksTest&) { CascadeOnSecondSlot(2); }},
        {"one radio unit on each slot is no cascade",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo,DUG_zuna",
         "",
         rev55,
         [](KolmChecksTest&) { CascadeOnSecondSlot(1); }},
        {"a DUG of type 4 without DUG_zuna",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo",
         "Kolm SW does not support DUG zuna\r\n"},
        {"a DUG of type 0 without DUG_zemo",
         {57},
         {{0, 0, "DUG 20", 0}},
         "Dafo",
         "Kolm SW does not support DUG zemo\r\n"},
        {"NGS out and synchronisation node",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support NGS\r\nKolm SW does not support NGS-Out for sDU\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             // HoldChecked resets both settings to 0, so the two NGS lines come from these calls
             // alone. Other rows with the same units and list show no NGS line.
             ASSERT_EQ(CObjectManager::GetApp()->SetKolm_Sync_Node_Priority(2), srOK);
             ASSERT_EQ(CObjectManager::GetApp()->SetKolm_NGS_Configuration(NGS_ConfigurationType(1)), srOK);
         }},
        {"MMR and DUAL_DUG: the first capability that lacks ends the step",
         {14},
         {},
         "Dafo,MMR",
         "Kolm SW does not support DUAL_DUG\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             Kolm_MCTR_Capabilities capabilities;
             // The count has to match the entries filled in below. Three capabilities are asked
             // for and the list offers only MMR of them, yet a single line is expected, because
             // the step ends at the first one that lacks its attribute.
             capabilities.number = 3;
             capabilities.capability[0] = 1;
             capabilities.capability[1] = 3;
             capabilities.capability[2] = 2;
             ASSERT_EQ(Kolm_SetKolm_MCTR_Capabilities(capabilities), oms_kolm_result_ok);
         }},
        // A radio unit object needs a main unit of type 4 (radio units on the main unit) and an MCTR.
        {"a RUS of type 1 without Dual TX",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}, {151, 0, "RUS 01", 1}, {153, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support Dual TX\r\n"},
        {"a DADI puA of type 2 without 4TXRX",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}, {151, 0, "DADI puA", 2}, {153, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support DADIvim/VAVvim\r\n"},
        {"a radio of a product-identified model without HW_PID_RRU",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}, {151, 0, "RRU Liba", 5}, {153, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support HW_PID_RRU\r\n"},
        {"IDL2 on a main unit of type 4",
         {57},
         {{0, 0, "DUG 20", 4}, {152, 0, nullptr}},
         "Dafo,DUG_zuna",
         "Kolm SW does not support IDL2\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             Kolm_DU_IDL2_Data idl2;
             // Only the count is set and the entry itself keeps its default content; that is
             // already enough for the IDL2 line.
             idl2.numberOfEntries = 1;
             ASSERT_EQ(CObjectManager::GetApp()->SetKolm_DU_IDL2_Data(idl2), srOK);
         }},
        {"two power subracks (BFUs on hub positions) without MULTI_POW_SUBRACK",
         {14},
         {{6, 0, nullptr}, {6, 1, nullptr}, {142, 0, nullptr}},
         "Dafo",
         "Kolm SW does not support Multiple power subrack\r\n",
         rev55,
         [](KolmChecksTest&) {
             // Two entries are of FuncType 6 and make two subracks. The entry 142:0 between them
             // adds none: the row with 6:0 and 142:0 counts as one power subrack and finds
             // nothing.
             HubPositions({{1, 6, 0}, {2, 142, 0}, {3, 6, 1}});
         }},
        {"two power subracks with MULTI_POW_SUBRACK",
         {14},
         {{6, 0, nullptr}, {6, 1, nullptr}},
         "Dafo,MULTI_POW_SUBRACK",
         "",
         rev55,
         [](KolmChecksTest&) {
             HubPositions({{1, 6, 0}, {3, 6, 1}});
         }},
        {"a hub entry of a BFU the IDB does not hold is not counted",
         {14},
         {{6, 0, nullptr}},
         "Dafo",
         "",
         rev55,
         [](KolmChecksTest&) {
             // The IDB of this row holds BFU 0 only, so the entry for 6:1 is gone when the record
             // is read back. One entry remains, which is one subrack and needs no attribute.
             HubPositions({{1, 6, 0}, {3, 6, 1}}, 1);
         }},
        {"one power subrack",
         {14},
         {{6, 0, nullptr}, {142, 0, nullptr}},
         "Dafo",
         "",
         rev55,
         [](KolmChecksTest&) {
             HubPositions({{1, 6, 0}, {2, 142, 0}});
         }},
        {"a climate system with TS",
         {14},
         {},
         "Dafo",
         "Kolm SW does not support TS\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             // Reads the record first, because HoldChecked has already written the cabinet type
             // into it and a fresh record would lose that.
             OMS_kolm_cabinet_info_3_0_type info;
             Kolm_GetCabinetInfo_3_0(0, &info);
             info.climateSystem = 28;
             Kolm_SetCabinetInfo_3_0(0, &info);
         }},
        {"a shared cabinet",
         {14},
         {},
         "Dafo",
         "Kolm SW does not support MultiCabinet\r\n",
         rev55,
         [](KolmChecksTest&)
         {
             Kolm_SharedCabinetParameters shared;
             // HoldChecked stores default parameters before each case, so the identifier set here
             // is the only thing that makes the cabinet a shared one.
             shared.identifier = "CAB-1";
             ASSERT_EQ(Kolm_SetSharedCabinetParameters(shared), oms_kolm_result_ok);
         }},
        {"a RUG of type 6 without RUG_zoli",
         {55},
         {{1, 0, "TRU", 6}},
         "Dafo",
         "Kolm SW does not support RUG zoli\r\n"},
        {"Qorv over a transceiver cabinet with a DXU-zoq main unit",
         {1},
         {},
         "QORV",
         "Qorv transmission requires a DXU-ziq\r\nAll cTRUs will be disconnected\r\n",
         rev55,
         [](KolmChecksTest& test)
         {
             // The same cabinet and list without this prefix give only the line about the cTRUs;
             // the prefix adds the DXU-ziq line in front of it. It stays set until the end of the
             // loop body clears it.
             test.AnswerMainFunction("dxu:");
             ASSERT_EQ(CObjectManager::GetApp()->SetQorv_Equipment(Qorv_EquipmentType(1)), srOK);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldChecked(c.cabinets, c.units, c.rev,
                    [&]
                    {
                        if (c.prepare)
                            c.prepare(*this);
                    });
        // Runs after HoldChecked has created the objects and before the check, since these
        // settings live in the objects and would be lost with them.
        if (c.objects)
            c.objects(*this);
        // Starts as a value that neither branch below expects, so a result left at srOK fails the
        // case.
        ServiceResult result = srOK;
        const std::string text = Check(c.list, result);
        if (c.lines.empty())
        {
            EXPECT_EQ(result, srNoReasonForUpgrade);
            EXPECT_EQ(text, "(unchanged)");
        }
        else
        {
            EXPECT_EQ(result, srIDB_NotConforming);
            EXPECT_EQ(text, kHeading + c.lines);
        }
        // The objects belong to the station of this row and have to go before the next one is
        // held. The main unit's prefix and the error status are reset too, so that no row depends
        // on the one before it.
        manager->DeleteObjects();
        quil.mainFunction = nullptr;
        ClearErrorStatus();
    }
}

TEST_F(KolmChecksTest, KeyAttributeCheckAnswersNothingWithoutTheStationsList)
{
    HoldChecked({14}, {}, oms_kolm_struct_rev_55_0);
    // The order of the steps is the point here: this first call is valid only as long as nothing
    // has fetched a list, so no EnableKeyAttribute may come before it.
    CString text("(unchanged)");
    // Never read.
    EXPECT_EQ(kolm->CheckKeyAttribute(text), srUndefined);
    // Read, but not connected with the station's IDB.
    file = SoftwareFile("Diro");
    ASSERT_EQ(kolm->EnableKeyAttribute(kswStep1), srOK);
    // Only the state changes, the list stays fetched. Back in state 5 the check finds the
    // unsupported cabinet without a second read, which shows that the refusal came from the state
    // and not from a lost list.
    SetState(2);
    EXPECT_EQ(kolm->CheckKeyAttribute(text), srUndefined);
    EXPECT_EQ(text, "(unchanged)");
    SetState(5);
    EXPECT_EQ(kolm->CheckKeyAttribute(text), srIDB_NotConforming);
}

} // namespace

namespace
{

using objects_test::UnitStationTest;

// Needs no station: the functions called here are static and work on their arguments alone.
TEST(KolmCheckTexts, ResultLinesCDUTypesAndReleases)
{
    struct Line
    {
        char kind;
        const char* text;
    } const lines[] = {
        {'i', "Info        *  Number of CDU-G in IDB is 3, number in HW is 2.\r\n"},
        {'o', "OK          *  Number of CDU-G is 3.\r\n"},
        {'w', "Warning *  Number of CDU-G in IDB is 3, number in HW is 2.\r\n"},
        {'x', "\r\n"},
    };
    for (const Line& line : lines)
    {
        // The text is not empty beforehand, which proves that GetInfoString appends to it. Of the
        // two numbers, 3 is the one in the IDB and 2 the one in the hardware; the 'o' line names
        // only the first, and 'x' adds a bare line end.
        CString text("before\r\n");
        CKolm_Obj::GetInfoString(line.kind, text, "CDU-G", 3, 2);
        EXPECT_EQ(text, CString("before\r\n") + line.text) << line.kind;
    }

    // The whole name counts, not its beginning: "CDU-M" gives -1 while "CDU-MX" gives 7 and
    // "CDU-MA" gives -6. An unknown or empty name gives -1 as well, but the other negative codes
    // are distinct types, so a test for less than 0 does not mean unknown.
    const std::pair<const char*, int> types[] = {
        {"CDU-A", 1},    {"CDU-C+", 2},  {"CDU-+", 4},   {"CDU-V", 5},   {"CDU-X", 6},  {"CDU-M", -1},
        {"CDU-MX", 7},   {"CDU-G", 8},   {"CDU-F", 9},   {"CDU-L", 10},  {"CDU-N", -3}, {"CDU-J", -4},
        {"CDU-T", -5},   {"CDU-MA", -6}, {"CDU-MB", -7}, {"CDU-MC", -8}, {"CDU-K", -9}, {"CDU-MF", -11},
        {"CDU-MG", -12}, {"CDU-Q", -1},  {"CDU", -1},    {"", -1},
    };
    for (const auto& [name, code] : types)
        EXPECT_EQ(CKolm_Obj::GetCDU_Type(name), code) << name;

    // In the first revision the seven characters before "Build" are "R01_00 ", so the release
    // starts at the R. In the second only three characters come before it, and the text is
    // returned from its start.
    const std::pair<const char*, const char*> releases[] = {
        {"Velk Ver R01_00 Build 1", "R01_00 Build 1"},
        {"R7 Build 3", "R7 Build 3"}, // fewer than seven characters before "Build": from the start
        {"Velk Ver R12_3", "R12_3"},
        {"Velk", ""},
    };
    for (const auto& [revision, release] : releases)
        EXPECT_EQ(CKolm_Obj::TerminalRelease(revision), release) << revision;
    // The number is made of the digits after the first letter and ends at the first other
    // character: "R12_3" gives 12. Without a digit there, or with an empty text, it is 0.
    EXPECT_EQ(CKolm_Obj::ReleaseNumber("R12_3"), 12);
    EXPECT_EQ(CKolm_Obj::ReleaseNumber("Rx"), 0);
    EXPECT_EQ(CKolm_Obj::ReleaseNumber(""), 0);
}

TEST_F(KolmChecksTest, SlaveCPRIPortsOfAMainUnitOfType4)
{
    struct Case
    {
        const char* name;
        BYTE mainType;
        std::vector<std::pair<DWORD, LONG>> links; // port code, link mode (1 slave)
        ServiceResult result;
        const char* text;
    };
    // The port names are taken from the conversion table, so the expected texts follow the table
    // and not a copy of its names.
    const CString a = g_portCodeTypeConvTableObj.ID_ToText(0, CT_PLAIN_LOOKUP);
    const CString b = g_portCodeTypeConvTableObj.ID_ToText(1, CT_PLAIN_LOOKUP);
    // This string and the next have to outlive `cases`, whose rows keep only pointers to their
    // characters. For the links 0:1, 2:0 and 1:1, ports 0 and 1 are slaves and are named with a
    // comma between them; port 2 is left out.
    const std::string two = std::string("Info        *") + a.GetString() + "," + b.GetString() +
                            " ports are defined as slave.\r\n";
    const std::string one = std::string("Info        *") + b.GetString() + " port is defined as slave.\r\n";
    const Case cases[] = {
        {"two slaves", 4, {{0, 1}, {2, 0}, {1, 1}}, srIDB_NotConforming, two.c_str()},
        {"one slave", 4, {{1, 1}, {0, 0}}, srIDB_NotConforming, one.c_str()},
        {"no slave", 4, {{1, 0}}, srUndefined, "(unchanged)"},
        {"another main unit", 1, {{1, 1}}, srUndefined, "(unchanged)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The main unit's type is the only difference between the last row and the others in kind:
        // with type 1 a slave port is not reported and the text stays as it was.
        HoldChecked({57}, {{0, 0, "DUG 20", c.mainType}, {152, 0, nullptr}}, oms_kolm_struct_rev_55_0,
                    [&]
                    {
                        CPRI_LinkArray links;
                        for (const auto& [port, mode] : c.links)
                        {
                            CPRI_LinkData link;
                            link.port = port;
                            link.linkMode = mode;
                            links.Add(link);
                        }
                        ASSERT_EQ(CObjectManager::GetApp()->SetCPRILinkConfiguration(links), srOK);
                    });
        CString text("(unchanged)");
        EXPECT_EQ(kolm->CheckIDBIndependent(text), c.result);
        EXPECT_EQ(text, c.text);
        EXPECT_FALSE(velk::ErrorPending()) << NewErrors();
        manager->DeleteObjects();
    }
}

TEST_F(KolmChecksTest, QorvTogetherWithTNOM)
{
    struct Case
    {
        const char* name;
        OMS_kolm_struct_rev_type rev;
        int qorv;
        int tnom;
        // With the heading the text starts with the inconsistency line and the difference is
        // indented by two blanks; without it the difference stands alone. The advice and the
        // result are the same in both cases.
        bool heading;
        ServiceResult result;
        const char* advice;
        const char* differences;
    } const cases[] = {
        {"both, with the heading", oms_kolm_struct_rev_55_0, 1, 1, true, srIDB_NotConforming,
         "Please update the IDB", "IDB element inconsistency.\r\n  Qorv Equipment: Yes <-> TNOM use: Yes"},
        {"both, without it", oms_kolm_struct_rev_55_0, 1, 1, false, srIDB_NotConforming,
         "Please update the IDB", "Qorv Equipment: Yes <-> TNOM use: Yes"},
        {"no TNOM use", oms_kolm_struct_rev_55_0, 1, 0, true, srOK, "", ""},
        {"no Qorv", oms_kolm_struct_rev_55_0, 0, 1, true, srOK, "", ""},
        {"below 23:0", oms_kolm_struct_rev_22_0, 1, 1, true, srOK, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldChecked({14}, {}, c.rev,
                    [&]
                    {
                        CApp* app = CObjectManager::GetApp();
                        (void)app->SetQorv_Equipment(Qorv_EquipmentType(c.qorv));
                        TNOM_Information tnom;
                        // The record is read and only its TNOM use changed, so the rest of it is
                        // written back as it was.
                        app->GetTNOM_Info(tnom);
                        tnom.tnomUse = c.tnom;
                        (void)app->SetTNOM_Info(tnom, 0);
                        // At the revision below 23:0 these writes may be refused. The errors are
                        // dropped here because HoldChecked asserts right after `prepare` that none
                        // is pending.
                        NewErrors();
                        ClearErrorStatus();
                    });
        CString advice, differences;
        EXPECT_EQ(kolm->CheckTransmissionType(advice, differences, manager->GetIDB_Obj(), c.heading),
                  c.result);
        EXPECT_EQ(advice, c.advice);
        EXPECT_EQ(differences, c.differences);
        manager->DeleteObjects();
    }
}

TEST_F(KolmChecksTest, ReleaseAdviceAgainstTheCheckFile)
{
    const std::string checkFile = (folder / "check.cfg").string();
    const std::string heading = "The following differences between the two versions have been found:\r\n"
                                "------------------------------------\r\n";
    const std::string lead = "This Velk supports another version of the IDB than the one being checked.\r\n";
    struct Case
    {
        const char* initContRev; // the release that created the IDB; this terminal is R01
        bool changed;
        ServiceResult result;
        std::string advice;
    };
    // The release number in the IDB is compared with this terminal's 1: R00A gives 0 and calls for
    // an IDB upgrade, R01A is equal and calls for a replacement, R05B gives 5 and calls for a
    // newer Velk. Without a difference to the check file no such advice is given.
    const Case cases[] = {
        {"R00A", true, srIDB_NotConforming, lead + "Please consider an IDB upgrade"},
        {"R01A", true, srIDB_NotConforming, lead + "Please consider an IDB replacement"},
        {"R05B", true, srIDB_NotConforming, lead + "Please upgrade to a newer Velk"},
        {"R01A", false, srNoReasonForUpgrade, "No reason for upgrade has been detected\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.initContRev) + (c.changed ? " changed" : " same"));
        HoldChecked({14}, {}, oms_kolm_struct_rev_55_0,
                    [&]
                    {
                        // All seven bytes of the field are written, so a short release is padded
                        // with zeros: "R00A" takes four bytes and three zeros follow. A release in
                        // the table may not be longer than seven characters.
                        BYTE field[7] = {};
                        std::memcpy(field, c.initContRev, std::strlen(c.initContRev));
                        CDBH_IDB_Element* config = global_IDB->GetCDB()->m_data.kolm_Config_Id_3_0;
                        ASSERT_NE(config, nullptr);
                        ASSERT_TRUE(
                            config->Bound().Write(DBH_ConfigId_3_0::Kolm_Init_Cont_Rev.offset, 7, field));
                        std::string path = checkFile;
                        // Saved after the release is written and before the position is changed.
                        // The file and the IDB in memory therefore agree on the release, and the
                        // position is the difference a changed case adds.
                        ASSERT_EQ(Kolm_SaveIDB(path.data(), oms_kolm_bool_false), oms_kolm_result_ok);
                        if (c.changed)
                        {
                            OMS_kolm_position_type position;
                            position.cabinetPosition = 1;
                            position.rackPosition = 'B';
                            global_IDB->SetPosition(FuncType(0), 0, &position);
                        }
                    });
        CString advice, differences;
        EXPECT_EQ(kolm->CheckIDBVersion(advice, differences, manager->GetIDB_Obj(), checkFile.c_str()),
                  c.result);
        EXPECT_EQ(advice, c.advice.c_str());
        if (c.changed)
        {
            // Only the heading is compared exactly; of the differences it is enough that something
            // follows, so their wording can change without touching this case.
            EXPECT_EQ(differences.Left(int(heading.size())), heading.c_str());
            EXPECT_GT(differences.GetLength(), int(heading.size()));
        }
        else
        {
            EXPECT_EQ(differences, "");
        }
        // Without an IDB of its own in the terminal nothing is compared.
        SetState(3);
        // One text serves for both outputs, since neither may be written in this state. In the
        // changed cases the difference to the check file still exists, so the srOK and the empty
        // text come from the state.
        CString untouched;
        EXPECT_EQ(kolm->CheckIDBVersion(untouched, untouched, manager->GetIDB_Obj(), checkFile.c_str()),
                  srOK);
        EXPECT_EQ(untouched, "");
        manager->DeleteObjects();
        ClearErrorStatus();
    }
}

} // namespace
