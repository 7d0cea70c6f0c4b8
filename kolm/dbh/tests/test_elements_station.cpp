// Every station-level element class: the list of classes with their text names and record sizes, and
// for each class filed by its table a golden text and a byte-identical round trip (bytes, text, bytes).
#include "kolm/dbh/elements/elements_alarm.h"

#include "element_test_support.h"

#include <algorithm>
#include <filesystem>
#include <cstdio>

namespace
{

struct ExpectedClass
{
    const char* className;
    const char* textName;
    WORD recordSize;
};

// In the order of the station-level block.
const ExpectedClass kExpected[] = {
    {"CDBH_Kolm_Transm_Interf_Conf_Obj", "Kolm Transm. Interface Configuration", 15},
    {"CDBH_Kolm_DB_Id_Obj", "Kolm IDB Id", 10},
    {"CDBH_Kolm_Config_Id_Obj", "Kolm Config. Id", 94},
    {"CDBH_Kolm_DB_Update_Obj", "Kolm CDB Update", 9},
    {"CDBH_Kolm_System_Type_Obj", "Kolm System Type", 4},
    {"CDBH_Kolm_External_Alarms_Obj", "Kolm External Alarm", 1060},
    {"CDBH_Kolm_Antenna_System_Config_Obj", "Kolm Antenna System Config.", 1162},
    {"CDBH_Kolm_Installation_State_Obj", "Kolm Installation State", 15},
    {"CDBH_Kolm_Remote_Connection_Obj", "Kolm Remote Connection", 5},
    {"CDBH_Kolm_RU_Expected_Obj", "Kolm FDB Expected", 609},
    {"CDBH_Kolm_Sync_Source_Obj", "Kolm Sync. Source", 4},
    {"CDBH_Kolm_Test_Obj", "Kolm Test", 4099},
    {"CDBH_Kolm_Config_Id_3_0_Obj", "Kolm Config. Id_3:0", 50},
    {"CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj", "Kolm Tr.If.Conf_Add_3:0", 4},
    {"CDBH_Kolm_Load_file_ID_3_0_Obj", "Kolm Load file ID 3:0", 4},
    {"CDBH_Kolm_ARAE_Supervision_4_0_Obj", "Kolm ARAE Supervision 4:0", 84},
    {"CDBH_Kolm_TNOM_Information_4_0_Obj", "Kolm TNOM Information 4:0", 7},
    {"CDBH_Kolm_External_Alarms_5_0_Obj", "Kolm External Alarm 5:0", 1060},
    {"CDBH_Kolm_ARAE_Supervision_5_0_Obj", "Kolm ARAE Supervision 5:0", 84},
    {"CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj", "Kolm Tr.If.Conf_Add_6:0", 5},
    {"CDBH_Kolm_Running_Mode_7_0_Obj", "Kolm Running Mode 7:0", 32},
    {"CDBH_Kolm_TF_Compensation_7_0_Obj", "Kolm TF Compensation 7:0", 7},
    {"CDBH_Kolm_ESB_Delay_7_0_Obj", "Kolm ESB Delay 7:0", 5},
    {"CDBH_Kolm_ClimateControl_9_0_Obj", "Kolm Climate Control 9:0", 706},
    {"CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj", "Kolm Tr.If.Conf_Add_10:0", 9},
    {"CDBH_Kolm_SystemVoltage_Obj", "System Voltage", 16},
    {"CDBH_Kolm_AntennaHoppingAdmState_Obj", "Kolm Antenna Hopping Administrative State", 4},
    {"CDBH_Kolm_BatteryTimeTest_Obj", "Kolm Battery Time Test", 27},
    {"CDBH_Kolm_Running_Mode_12_0_Obj", "Kolm Running Mode 12:0", 32},
    {"CDBH_Kolm_GPS_Data_Obj", "Kolm GPS Data", 8},
    {"CDBH_Kolm_TF_HoldoverMode_Obj", "Kolm TF Holdover Mode", 4},
    {"CDBH_Kolm_Config_Id_15_0_Obj", "Kolm Config. Id 15:0", 72},
    {"CDBH_Kolm_Identity_Obj", "Kolm Identity", 123},
    {"CDBH_Kolm_AntennaSystemType_17_0_Obj", "Kolm Antenna System Type 17:0", 16},
    {"CDBH_Kolm_4WRD_Obj", "Kolm 4WRD", 15},
    {"CDBH_Kolm_ESB_DelayList_19_0_Obj", "Kolm ESB Delay List 19:0", 64},
    {"CDBH_Kolm_EnvironmentObj", "Kolm Environment", 148},
    {"CDBH_Kolm_ExternalInletsObj", "Kolm External Inlets", 10},
    {"CDBH_Kolm_NewCabHandlingObj", "Kolm New Cab Handling", 4},
    {"CDBH_Kolm_ExtRFCableSupervisionObj", "Kolm Extended RF Cable Supervision", 4},
    {"CDBH_Kolm_Qorv_Obj", "Kolm Qorv", 4},
    {"CDBH_Kolm_AntennaSupervision_Obj", "Kolm Antenna Supervision", 79},
    {"CDBH_Kolm_RX_AntennaWayMappings_Obj", "Kolm RX Antenna Mappings", 28},
    {"CDBH_Kolm_CabinetParameters_26_0_Obj", "Kolm Cabinet Parameters 26:0", 332},
    {"CDBH_Kolm_CabinetParametersProfiles_26_0_Obj", "Kolm Cabinet Parameters Profiles 26:0", 304},
    {"CDBH_Kolm_PowerSupply_26_0_Obj", "Kolm Power Supply 26:0", 14},
    {"CDBH_Kolm_PowerDistribution_26_0_Obj", "Kolm Power Distribution 26:0", 10},
    {"CDBH_Kolm_BatteryParameters_26_0_Obj", "Kolm Battery Parameters 26:0", 101},
    {"CDBH_Kolm_AlarmPortConfiguration_26_0_obj", "Kolm Alarm Port Configuration", 28},
    {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", "Kolm ARAE Supervision 26:0", 84},
    {"CDBH_Kolm_External_Alarms_26_0_Obj", "Kolm External Alarm 26:0", 1060},
    {"CDBH_Kolm_NodeControl_26_0_Obj", "Kolm Node Control 26:0", 773},
    {"CDBH_Kolm_ShelfInfo_Obj", "Kolm Shelf Info", 2054},
    {"CDBH_Kolm_Config_Id_28_0_Obj", "Kolm Config Id 28:0", 116},
    {"CDBH_Kolm_MCTR_Configuration_Obj", "Kolm MCTR Configuration", 65},
    {"CDBH_Kolm_RU_Expected_28_0_Obj", "Kolm FDB Expected", 641},
    {"CDBH_Kolm_NodeControl_28_0_Obj", "Kolm Node Control 28:0", 2068},
    {"CDBH_Kolm_ARAE_Supervision_30_0_Obj", "Kolm ARAE Supervision 30:0", 84},
    {"CDBH_Kolm_External_Alarms_30_0_Obj", "Kolm External Alarm 30:0", 1060},
    {"CDBH_Kolm_ClimateControlMode_Obj", "Kolm Climate Control Mode", 4},
    {"CDBH_Kolm_CabinetParametersProfiles2_Obj", "Kolm Cabinet Parameters Profiles2", 304},
    {"CDHB_Kolm_Node_Information_30_0_Obj", "Kolm Node Information", 258},
    {"CDHB_Kolm_ExternalNode_Information_30_0_Obj", "Kolm External Node Information", 1796},
    {"CDBH_Kolm_MCTR_Capabilities_Obj", "Kolm MCTR Capabilities", 28},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_Obj", "Kolm RUS Antenna System Devices", 34},
    {"CDBH_Kolm_MCTR_Configuration_31_0_Obj", "MCTR Configuration 31:0", 65},
    {"CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj", "MCTR RE MCPA Relation", 28},
    {"CDBH_Kolm_AlarmSuppressed_Obj", "Kolm Alarm Suppressed", 4},
    {"CDBH_Kolm_SSHWU_HubPosition_Obj", "Kolm HubPosition Infomation", 112},
    {"CDBH_Kolm_BatteryParameters_33_0_Obj", "Kolm BatteryParameters", 4},
    {"CDBH_Kolm_BatteryTestParameters_Obj", "Kolm Battery Test Parameters", 23},
    {"CDBH_Kolm_BatteryParameters_34_0_Obj", "Kolm BatteryParameters 34:0", 5},
    {"CDBH_Kolm_REG_Configuration_Obj", "Kolm REG Configuration", 202},
    {"CDBH_Kolm_AlarmPortConfiguration_35_0_obj", "Kolm Alarm Port Configuration 35:0", 52},
    {"CDBH_Kolm_External_Alarms_RE1_Obj", "Kolm External Alarm RE1", 2116},
    {"CDBH_Kolm_External_Alarms_RE2_Obj", "Kolm External Alarm RE2", 2116},
    {"CDBH_Kolm_External_Alarms_RE3_Obj", "Kolm External Alarm RE3", 2116},
    {"CDBH_Kolm_RUS_AntennaSystemVoltage_obj", "Kolm RUS Antenna System Voltage Infomation", 22},
    {"CKolm_ALD_DependencyWayObj", "Kolm ALD Dependency Way", 1854},
    {"CDBH_Kolm_ALD_AntennaDataObj", "Kolm ALD AntennaData", 604},
    {"CDBH_Kolm_DU_IDL2Obj", "Kolm DU IDL2", 6},
    {"CDBH_Kolm_EC_CascadingOrderObj", "Kolm EC CascadingOrder", 12},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj", "Kolm RUS Antenna System Devices 45:0", 106},
    {"CDBH_Kolm_ClimateRegulationSystem_Obj", "Kolm Climate Regulation System", 4},
    {"CDBH_Kolm_RU_Expected_47_0_Obj", "Kolm FDB Expected", 898},
    {"CDBH_Kolm_Sync_Node_Priority_Obj", "Kolm Sync Node priority", 4},
    {"CDBH_Kolm_Cadidate_RI_Port_List_Obj", "Kolm cadidate RI ports", 22},
    {"CDBH_Kolm_Shared_Cabinet_Identifier", "Kolm Shared Cabinet Parameters", 41},
    {"CDBH_Kolm_PowerSystemSetup_Obj", "Kolm Power System Setup", 4},
    {"CDBH_Kolm_BatteryParameters_52_0_Obj", "Kolm Battery Parameters 52:0", 10},
    {"CDBH_Kolm_NGS_Configuration_Obj", "Kolm NGS configuration", 4},
    {"CDBH_Kolm_RU_Expected_55_0_Obj", "Kolm FDB Expected", 928},
    {"CDBH_Kolm_SU_Attributes", "Kolm SU Attributes", 4083},
    {"CDBH_Kolm_SECTOR_RE_Relation_Obj", "SECTOR RE Relation", 52},
};

class StationElementTest : public ElementTest
{
public:
    CDBH_IDB_Obj& Idb() { return m_idb; }
    std::string SaveRecord(CDBH_Record_Element& element, const Bytes& record)
    {
        return Save(element, record, oms_kolm_struct_rev_55_0);
    }
    Bytes OpenText(const DBH_StationElementInfo& info, const std::string& text)
    {
        return Open(info, text, oms_kolm_struct_rev_55_0);
    }
    bool FileError(int line, const std::string& message) const { return HasFileError(line, message); }
    bool Logged(const std::string& text) const { return LogHas(text); }
    // The size of the error file, and whether it names text after that size: cheaper than MarkLog
    // in a sweep of thousands of records, which only looks into the file when a save fails.
    size_t LogSize() const
    {
        std::error_code ec;
        const auto size = std::filesystem::file_size(m_errorFile, ec);
        return ec ? 0 : static_cast<size_t>(size);
    }
    bool LoggedSince(size_t mark, const std::string& text) const
    {
        const std::string all = ReadFile(m_errorFile.string());
        return mark < all.size() && all.find(text, mark) != std::string::npos;
    }
    std::string Written() const { return ReadFile(m_written); }
};

TEST_F(StationElementTest, EveryClassIsListedWithItsTextNameAndRecordSize)
{
    const auto listed = DBH_StationElements();
    ASSERT_EQ(listed.size(), std::size(kExpected));
    for (std::size_t i = 0; i < listed.size(); ++i)
    {
        SCOPED_TRACE(kExpected[i].className);
        EXPECT_STREQ(listed[i].className, kExpected[i].className);
        std::unique_ptr<CDBH_Record_Element> element(listed[i].create(&m_idb));
        EXPECT_STREQ(element->Def().name, kExpected[i].textName);
        EXPECT_EQ(element->Def().recordSize, kExpected[i].recordSize);
        EXPECT_EQ(element->GetElementID(), 0);
        EXPECT_EQ(element->GetIDB_Obj(), &m_idb);
        // Every class has its golden text: its own, or one per layout ("<class>.<layout>.dbt").
        bool golden = false;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(VELK_TEST_DATA_DIR) + "/elements"))
        {
            const std::string file = entry.path().filename().string();
            const std::string name = kExpected[i].className;
            golden = golden || file == name + ".dbt" || file.rfind(name + ".", 0) == 0;
        }
        EXPECT_TRUE(golden);
    }
    // The base of the three RE elements is never created by the block, but exists with its own text.
    CDBH_Kolm_External_alarms_35_0_Obj base(&m_idb);
    EXPECT_STREQ(base.Def().name, "Kolm External Alarm");
    EXPECT_EQ(base.Def().recordSize, 2116);
}

// Fills a record from its rows with values that each kind takes back unchanged: texts padded with
// blanks, lists with two entries (or their maximum), every entry of a repeat.
class RecordFiller
{
public:
    void Fill(BYTE* base, std::span<const DBH_FieldRow> rows)
    {
        for (const DBH_FieldRow& row : rows)
        {
            BYTE* field = base + row.offset;
            const unsigned s = ++m_seed;
            switch (row.op)
            {
            case DBH_FieldOp::Value:
                for (WORD i = 0; i < row.width; ++i)
                    field[i] = static_cast<BYTE>(i + 1 == row.width ? 1 + s * 7 % 250
                                                                    : (i == row.width - 2 ? s % 3 : 0));
                break;
            case DBH_FieldOp::SignedValue:
                field[0] = (s % 2) ? '-' : '+';
                for (WORD i = 1; i < row.width; ++i)
                    field[i] = static_cast<BYTE>(i + 1 == row.width ? 1 + s * 13 % 200 : 0);
                break;
            case DBH_FieldOp::Ascii:
            case DBH_FieldOp::AsciiCut:
            {
                const WORD width = row.op == DBH_FieldOp::AsciiCut ? WORD(row.width - 1) : row.width;
                const WORD used = static_cast<WORD>(std::min<unsigned>(width, 3 + s % 40));
                for (WORD i = 0; i < width; ++i)
                    field[i] = i < used ? static_cast<BYTE>('A' + (s + i) % 26) : ' ';
                break;
            }
            case DBH_FieldOp::Date:
                field[0] = static_cast<BYTE>(s % 100);
                field[1] = static_cast<BYTE>(1 + s % 12);
                field[2] = static_cast<BYTE>(1 + s % 28);
                break;
            case DBH_FieldOp::Time:
                field[0] = static_cast<BYTE>(s % 24);
                field[1] = static_cast<BYTE>(s % 60);
                break;
            case DBH_FieldOp::RU_ItemId:
                field[0] = "MSPCT"[s % 5];
                field[1] = static_cast<BYTE>(1 + s % 200);
                break;
            case DBH_FieldOp::Parameter:
                for (WORD i = 0; i < row.width; ++i)
                    field[i] = static_cast<BYTE>(s * 31 + i * 17);
                break;
            case DBH_FieldOp::List:
            {
                const WORD count = std::min<WORD>(row.max, 2);
                field[0] = static_cast<BYTE>(count);
                for (WORD i = 0; i < count; ++i)
                    Fill(base + row.first + i * row.entrySize, {row.entry, row.entryRows});
                break;
            }
            case DBH_FieldOp::Repeat:
                for (WORD i = 0; i < row.max; ++i)
                    Fill(base + row.first + i * row.entrySize, {row.entry, row.entryRows});
                break;
            default:
                break;
            }
        }
    }

private:
    unsigned m_seed = 0;
};

TEST_F(StationElementTest, EveryTableClassHasItsGoldenTextAndRoundTripsByteForByte)
{
    int tested = 0;
    for (const DBH_StationElementInfo& info : DBH_StationElements())
    {
        if (info.table == nullptr)
            continue;
        SCOPED_TRACE(info.className);
        Bytes record = Record(info.table->recordSize);
        RecordFiller().Fill(record.data(), info.table->rows);
        std::unique_ptr<CDBH_Record_Element> element(info.create(&m_idb));
        const std::string text = Save(*element, record, oms_kolm_struct_rev_55_0);
        ASSERT_FALSE(text.empty());
        ExpectGolden(info.className, text);
        EXPECT_EQ(Open(info, text, oms_kolm_struct_rev_55_0), record);
        ++tested;
    }
    EXPECT_EQ(tested, 76);
}

// The count line of a list as the writer lays it out.
std::string FieldLine(unsigned value, const char* label)
{
    char line[200];
    snprintf(line, sizeof line, "%-10u  // %s\r\n", value, label);
    return line;
}

// One list of a table class at countOffset of the record, its entries from firstEntry: its maximum is
// accepted both ways; one more is refused, reading with the list's file error on the count line before
// any entry, writing with its check text after the count line.
void CheckListLimit(StationElementTest& t, const DBH_StationElementInfo& info, Bytes record,
                    DWORD countOffset, DWORD firstEntry, const DBH_FieldRow& row)
{
    RecordFiller filler;
    record[countOffset] = static_cast<BYTE>(row.max);
    for (WORD i = 0; i < row.max; ++i)
        filler.Fill(record.data() + firstEntry + i * row.entrySize, {row.entry, row.entryRows});
    std::unique_ptr<CDBH_Record_Element> element(info.create(&t.Idb()));
    std::string text = t.SaveRecord(*element, record);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(t.OpenText(info, text), record);

    const std::string countLine = FieldLine(row.max, row.label);
    const std::size_t at = text.find(countLine);
    ASSERT_NE(at, std::string::npos);
    const int lineNo = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    const std::string tooMany = FieldLine(row.max + 1, row.label);
    text.replace(at, countLine.size(), tooMany);
    EXPECT_TRUE(t.OpenText(info, text).empty());
    EXPECT_TRUE(t.FileError(lineNo, row.readError));

    record[countOffset] = static_cast<BYTE>(row.max + 1);
    std::unique_ptr<CDBH_Record_Element> writer(info.create(&t.Idb()));
    EXPECT_TRUE(t.SaveRecord(*writer, record).empty());
    EXPECT_TRUE(t.Logged(row.writeCheck != nullptr ? row.writeCheck : row.readError));
    const std::string written = t.Written();
    EXPECT_EQ(written.rfind(tooMany) + tooMany.size(), written.size());
    // Every failure travelled up as a failure, none as an error section reached without an error.
    EXPECT_FALSE(t.Logged("Fall through"));
}

TEST_F(StationElementTest, EveryListTakesItsMaximumAndRefusesOneMore)
{
    int lists = 0;
    for (const DBH_StationElementInfo& info : DBH_StationElements())
    {
        if (info.table == nullptr)
            continue;
        Bytes record = Record(info.table->recordSize);
        RecordFiller().Fill(record.data(), info.table->rows);
        for (const DBH_FieldRow& row : info.table->rows)
        {
            if (row.op == DBH_FieldOp::List)
            {
                SCOPED_TRACE(std::string(info.className) + " / " + row.label);
                ++lists;
                CheckListLimit(*this, info, record, row.offset, row.first, row);
            }
            if (row.op != DBH_FieldOp::List && row.op != DBH_FieldOp::Repeat)
                continue;
            // The lists inside the first entry.
            for (WORD k = 0; k < row.entryRows; ++k)
            {
                const DBH_FieldRow& inner = row.entry[k];
                if (inner.op != DBH_FieldOp::List)
                    continue;
                SCOPED_TRACE(std::string(info.className) + " / " + (row.label ? row.label : "entries") +
                             " / " + inner.label);
                ++lists;
                CheckListLimit(*this, info, record, row.first + inner.offset, row.first + inner.first, inner);
            }
        }
    }
    EXPECT_EQ(lists, 36 + 9);
}

} // namespace

namespace
{

// The struct revision from which reading checks the Element Length; every class not named checks it
// at every revision.
struct LengthGate
{
    const char* className;
    OMS_kolm_struct_rev_type from;
};
const LengthGate kLengthGates[] = {
    {"CDBH_Kolm_Transm_Interf_Conf_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_DB_Id_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_Config_Id_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_DB_Update_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_System_Type_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_External_Alarms_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_External_Alarms_5_0_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_External_Alarms_26_0_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_External_Alarms_30_0_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_Antenna_System_Config_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_Installation_State_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_Remote_Connection_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_RU_Expected_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_Sync_Source_Obj", oms_kolm_struct_rev_3_0},
    {"CDBH_Kolm_RU_Expected_28_0_Obj", oms_kolm_struct_rev_28_0},
    {"CDBH_Kolm_RU_Expected_47_0_Obj", oms_kolm_struct_rev_47_0},
    {"CDBH_Kolm_Shared_Cabinet_Identifier", oms_kolm_struct_rev_50_0},
    {"CDBH_Kolm_RU_Expected_55_0_Obj", oms_kolm_struct_rev_55_0},
    {"CDBH_Kolm_SU_Attributes", oms_kolm_struct_rev_55_0},
};

OMS_kolm_struct_rev_type GateOf(const char* className)
{
    for (const LengthGate& gate : kLengthGates)
    {
        if (std::string(gate.className) == className)
            return gate.from;
    }
    return oms_kolm_struct_rev_base;
}

// Every fixed-size class, read with an Element Length one larger than its record: refused from its
// gate on ("Wrong Element length" on the last line of the element), accepted below it, the record
// keeping the length read.
TEST_F(StationElementTest, EveryElementLengthGateHoldsFromItsRevision)
{
    int gated = 0;
    for (const DBH_StationElementInfo& info : DBH_StationElements())
    {
        const std::string name = info.className;
        if (name == "CDBH_Kolm_Test_Obj" || name == "CDBH_Kolm_ClimateControl_9_0_Obj")
            continue;
        SCOPED_TRACE(name);
        std::unique_ptr<CDBH_Record_Element> element(info.create(&m_idb));
        const WORD size = element->Def().recordSize;
        Bytes record = Record(size);
        if (info.table != nullptr)
            RecordFiller().Fill(record.data(), info.table->rows);
        std::string text = SaveRecord(*element, record);
        ASSERT_FALSE(text.empty());
        const std::string lengthLine = FieldLine(size - 3, "Element Length");
        text.replace(text.find(lengthLine), lengthLine.size(), FieldLine(size - 2, "Element Length"));
        // The error names the last line read: the separator after a long field is passed over.
        const std::size_t end = text.size() >= 3 && text.compare(text.size() - 3, 3, " \r\n") == 0
                                    ? text.size() - 3
                                    : text.size();
        const int lastLine = static_cast<int>(std::count(text.begin(), text.begin() + end, '\n'));

        const OMS_kolm_struct_rev_type gate = GateOf(info.className);
        const OMS_kolm_struct_rev_type checked =
            gate == oms_kolm_struct_rev_base ? oms_kolm_struct_rev_2_0 : gate;
        EXPECT_TRUE(Open(info, text, checked).empty());
        EXPECT_TRUE(FileError(lastLine, "Wrong Element length"));
        char lengths[40];
        snprintf(lengths, sizeof lengths, "len=%3d calc_len=%3d", size - 2, size - 3);
        EXPECT_TRUE(Logged(lengths));
        if (gate == oms_kolm_struct_rev_base)
            continue;
        ++gated;
        const OMS_kolm_struct_rev_type below = static_cast<OMS_kolm_struct_rev_type>(gate - 1);
        Bytes read = Open(info, text, below);
        ASSERT_EQ(read.size(), size);
        EXPECT_EQ((read[1] << 8) | read[2], size - 2);
        // The length read stays in the image, so writing it gives back the same text; the image runs
        // one byte on, as far as that length says.
        read.push_back(0);
        std::unique_ptr<CDBH_Record_Element> writer(info.create(&m_idb));
        EXPECT_EQ(Save(*writer, read, below), text);
    }
    EXPECT_EQ(gated, static_cast<int>(std::size(kLengthGates)));
}

} // namespace

namespace
{

// Every row of a table lies within its record or entry, and a list's maximum of entries within the
// record: the record always has room for the maximum.
void ExpectRowsWithin(std::span<const DBH_FieldRow> rows, DWORD size, const std::string& where)
{
    for (const DBH_FieldRow& row : rows)
    {
        SCOPED_TRACE(where + " / " + (row.label != nullptr ? row.label : "entries"));
        switch (row.op)
        {
        case DBH_FieldOp::Comment:
            break;
        case DBH_FieldOp::List:
        case DBH_FieldOp::Repeat:
            EXPECT_LE(row.offset + row.width, static_cast<int>(size));
            EXPECT_LE(row.first + row.max * row.entrySize, size);
            if (row.op == DBH_FieldOp::List)
            {
                EXPECT_LT(row.offset, row.first);
            }
            ExpectRowsWithin({row.entry, row.entryRows}, row.entrySize, where);
            break;
        default:
            EXPECT_GT(row.width, 0);
            EXPECT_LE(row.offset + row.width, static_cast<int>(size));
            break;
        }
    }
}

TEST(StationElementTables, EveryRowLiesWithinItsRecord)
{
    for (const DBH_StationElementInfo& info : DBH_StationElements())
    {
        if (info.table != nullptr)
            ExpectRowsWithin(info.table->rows, info.table->recordSize, info.className);
    }
}

} // namespace

namespace
{

// The text of a record without its Element Length line.
std::string WithoutElementLength(const std::string& text)
{
    const std::string::size_type at = text.find("  // Element Length\r\n");
    if (at == std::string::npos)
        return text;
    const std::string::size_type start = text.rfind('\n', at) + 1;
    return text.substr(0, start) + text.substr(at + std::string("  // Element Length\r\n").size());
}

// Records cut short, some with their counts at the largest byte: every class binds them and
// saves them without reading a byte past the image (held in a buffer of exactly its size). A short
// record saves as the same record padded with zeros to its full size, but for the Element Length
// line, or fails; it may fail only where the padded record fails too or where a count names entries
// that the short record does not hold. Records under 500 bytes are cut at every length.
TEST_F(StationElementTest, ShortRecordsAreNeverReadPastTheirBytes)
{
    for (const DBH_StationElementInfo& info : DBH_StationElements())
    {
        SCOPED_TRACE(info.className);
        std::unique_ptr<CDBH_Record_Element> probe(info.create(&m_idb));
        const WORD size = probe->Def().recordSize;
        Bytes full = Record(size);
        if (info.table != nullptr)
            RecordFiller().Fill(full.data(), info.table->rows);
        std::vector<WORD> cuts;
        if (size < 500)
        {
            for (WORD cut = 0; cut <= size + 1; ++cut)
                cuts.push_back(cut);
        }
        else
        {
            cuts = {0, 1, 2, 3, 4, 5, WORD(size / 2), WORD(size - 1), size, WORD(size + 1)};
        }
        for (WORD cut : cuts)
        {
            SCOPED_TRACE(cut);
            // Counts at their largest byte at a few lengths: those records fail at their counts.
            const bool sample = cut <= 5 || cut == size / 2 || cut + 1 >= size;
            for (bool bigCounts : {false, true})
            {
                if (bigCounts && !sample)
                    continue;
                Bytes whole = full;
                whole.resize(std::max<size_t>(whole.size(), cut), 0);
                if (bigCounts)
                {
                    for (std::size_t i = 3; i < whole.size(); i += 7)
                        whole[i] = 0xFF;
                }
                Bytes image(whole.begin(), whole.begin() + cut);
                std::unique_ptr<CDBH_Record_Element> element(info.create(&m_idb));
                if (cut < 3)
                {
                    CDBH_Cursor cursor{image.data(), image.data() + image.size()};
                    EXPECT_FALSE(element->Assign(&cursor, oms_kolm_struct_rev_55_0, false));
                    ClearErrorStatus();
                    continue;
                }
                image[1] = static_cast<BYTE>((cut - 3) >> 8);
                image[2] = static_cast<BYTE>((cut - 3) & 0xFF);
                // The same bytes, then zeros up to the record size, under the Element Length of the size.
                Bytes padded(image);
                padded.resize(std::max<size_t>(padded.size(), size), 0);
                padded[1] = static_cast<BYTE>((padded.size() - 3) >> 8);
                padded[2] = static_cast<BYTE>((padded.size() - 3) & 0xFF);
                std::unique_ptr<CDBH_Record_Element> reference(info.create(&m_idb));
                const std::string expected = SaveRecord(*reference, padded);
                const size_t mark = LogSize();
                const std::string text = SaveRecord(*element, image);
                if (!text.empty())
                    EXPECT_EQ(WithoutElementLength(text), WithoutElementLength(expected));
                else
                    EXPECT_TRUE(expected.empty() || LoggedSince(mark, DBH_NO_ROOM_TEXT))
                        << "a short record fails alone";
            }
        }
    }
}

} // namespace
