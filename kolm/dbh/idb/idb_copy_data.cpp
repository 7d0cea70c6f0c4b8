// Carrying the site's data from another IDB into this one: each bit of the mask selects a group of
// settings (transmission, alarms, losses, delays, climate, power, battery, node and radio parameters),
// and the groups run in the fixed order of the group table below, not in bit order.
//
// A group goes through the source's getter and this IDB's setter, or overwrites a fixed number of an
// element's bytes in place. The two IDBs may be of any revisions from 3:0 on: whatever this IDB lacks
// for a group is skipped with a trace note before an accessor could refuse it, so a copy between
// revisions never ends the program. A copy that fails puts back every byte and flag of this IDB, so
// the caller is left with the IDB it had.
#include "general/conv_tables.h"
#include "general/general.h"
#include "general/user_info.h"
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace
{

using CdbData = CDBH_CDB_Obj::Data;

// The element byte copies: the element of the CDB and how many of its bytes, header included, the
// element always has.
struct ByteCopyRow
{
    const char* name;
    // Counts from the first header byte, so Bytes() writes three bytes fewer: a row of 27 checks
    // bytes 0 to 26 in both elements and writes the 24 from offset 3 on.
    DWORD size;
    // Looks the element up anew in whichever CDB it is given, so one row serves both the source
    // and this IDB.
    CDBH_IDB_Element* (*element)(CdbData& cdb);
};
// The member is pasted into a lambda that captures nothing, which is what lets it turn into the
// plain function pointer of ByteCopyRow. The macro is dropped again right after the table.
#define DBH_ROW(name, size, member)                                                                          \
    {                                                                                                        \
        name, size, [](CdbData& c) -> CDBH_IDB_Element* { return c.member; }                                 \
    }
// clang-format off
const ByteCopyRow kBatteryTimeTest         = DBH_ROW("Kolm Battery Time Test", 27, kolm_BatteryTimeTest);
const ByteCopyRow kBatteryTestParameters   = DBH_ROW("Kolm Battery Test Parameters", 23, kolm_BatteryTestParameters);
const ByteCopyRow kGpsData                 = DBH_ROW("Kolm GPS Data", 8, kolm_GPS_Data);
// With a size of 4 only one byte follows the header, so this copy replaces a single data byte.
const ByteCopyRow kTfHoldoverMode          = DBH_ROW("Kolm TF Holdover Mode", 4, kolm_TF_HoldoverMode);
const ByteCopyRow kIdentity                = DBH_ROW("Kolm Identity", 123, kolm_Identity);
const ByteCopyRow kBatteryParameters26_0   = DBH_ROW("Kolm Battery Parameters 26:0", 101, kolm_BatteryParameters_26_0);
const ByteCopyRow kPowerDistribution26_0   = DBH_ROW("Kolm Power Distribution 26:0", 10, kolm_PowerDistribution_26_0);
const ByteCopyRow kPowerSupply26_0         = DBH_ROW("Kolm Power Supply 26:0", 14, kolm_PowerSupply_26_0);
const ByteCopyRow kEsbDelayList19_0        = DBH_ROW("Kolm ESB Delay List 19:0", 64, kolm_ESB_DelayList_19_0);
const ByteCopyRow kMctrConfiguration       = DBH_ROW("Kolm MCTR Configuration", 65, kolm_MCTR_Configuration);
const ByteCopyRow kMctrConfiguration31_0   = DBH_ROW("MCTR Configuration 31:0", 65, kolm_MCTR_Configuration_31_0);
const ByteCopyRow kNodeControl26_0         = DBH_ROW("Kolm Node Control 26:0", 773, kolm_NodeControl_26_0);
const ByteCopyRow kNodeControl28_0         = DBH_ROW("Kolm Node Control 28:0", 2068, kolm_NodeControl_28_0);
const ByteCopyRow kNodeInformation         = DBH_ROW("Kolm Node Information", 258, kolm_Node_Information_30_0);
const ByteCopyRow kExternalNodeInformation = DBH_ROW("Kolm External Node Information", 1796, kolm_ExternalNode_Information_30_0);
const ByteCopyRow kHubPositionInformation  = DBH_ROW("Kolm HubPosition Infomation", 112, kolm_SSHWU_HubPosition);
// Node() also works out from this size how many entries fit when it has to build the element
// itself. A changed size changes that limit too.
const ByteCopyRow kEcCascadingOrder        = DBH_ROW("Kolm EC CascadingOrder", 12, kolm_EC_CascadingOrder);
const ByteCopyRow kClimateControlMode      = DBH_ROW("Kolm Climate Control Mode", 4, kolm_ClimateControlMode);
const ByteCopyRow kSyncNodePriority        = DBH_ROW("Kolm Sync Node priority", 4, kolm_Sync_Node_Priority);
const ByteCopyRow kCandidateRiPorts        = DBH_ROW("Kolm cadidate RI ports", 22, kolm_Cadidate_RI_Port_List);
const ByteCopyRow kNgsConfiguration        = DBH_ROW("Kolm NGS configuration", 4, kolm_NGS_Configuration);
// clang-format on
#undef DBH_ROW
// The unit elements copied byte by byte.
constexpr DWORD kCpriLinkConfigurationSize = 28; // "MF CPRI LinkConfiguration"
// Used by Positions() for main and sub function units alike; six bytes after the header are
// replaced.
constexpr DWORD kPhysicalPositionSize = 9;       // "FD Physical position"
// The element header (id and length), which a byte copy leaves as this IDB has it.
constexpr DWORD kElementHead = 3;

// The parameter copies of the loss, delay, VSWR and ALNA groups: from a revision both IDBs have, one
// parameter id for a list of FuncTypes (ending at the first 0).
struct ParameterRow
{
    // Parameters() leaves the whole row out unless both IDBs are of this revision or later.
    OMS_kolm_struct_rev_type from;
    const char* id;
    // Places that a row does not fill are zero and so end the list. A row may use all ten, as the
    // first loss row does; then the end of the array stops the loop instead.
    BYTE funcTypes[10];
};
// clang-format off
const ParameterRow kVswrRows[] = {
    {oms_kolm_struct_rev_base, "RX0003", {47}},
    {oms_kolm_struct_rev_base, "RX0004", {47}},
    {oms_kolm_struct_rev_base, "RX0005", {47}},
};
// RX0001 appears twice because the last two FuncTypes need a later revision. Between a 10:0 and a
// 12:0 IDB the first two rows run and the third is skipped.
const ParameterRow kLossRows[] = {
    {oms_kolm_struct_rev_3_0, "RX0001", {27, 28, 42, 43, 44, 45, 67, 68, 69, 57}},
    {oms_kolm_struct_rev_3_0, "RX0002", {18, 19, 38, 39, 40, 41}},
    {oms_kolm_struct_rev_11_0, "RX0001", {105, 106}},
};
// Seven parameters for each of three FuncTypes make 21 rows, so one FuncType is finished before
// the next begins. The same three FuncTypes stand in kPassiveLengthUnits, so CopyParameterData()
// compares the passive-data lengths for each unit these rows reach.
const ParameterRow kAlnaRows[] = {
    {oms_kolm_struct_rev_base, "RX0001", {20}}, {oms_kolm_struct_rev_base, "RX0002", {20}},
    {oms_kolm_struct_rev_base, "RX0003", {20}}, {oms_kolm_struct_rev_base, "RX0004", {20}},
    {oms_kolm_struct_rev_base, "RX0005", {20}}, {oms_kolm_struct_rev_base, "RX0006", {20}},
    {oms_kolm_struct_rev_base, "RX0007", {20}},
    {oms_kolm_struct_rev_base, "RX0001", {21}}, {oms_kolm_struct_rev_base, "RX0002", {21}},
    {oms_kolm_struct_rev_base, "RX0003", {21}}, {oms_kolm_struct_rev_base, "RX0004", {21}},
    {oms_kolm_struct_rev_base, "RX0005", {21}}, {oms_kolm_struct_rev_base, "RX0006", {21}},
    {oms_kolm_struct_rev_base, "RX0007", {21}},
    {oms_kolm_struct_rev_base, "RX0001", {70}}, {oms_kolm_struct_rev_base, "RX0002", {70}},
    {oms_kolm_struct_rev_base, "RX0003", {70}}, {oms_kolm_struct_rev_base, "RX0004", {70}},
    {oms_kolm_struct_rev_base, "RX0005", {70}}, {oms_kolm_struct_rev_base, "RX0006", {70}},
    {oms_kolm_struct_rev_base, "RX0007", {70}},
};
// These are the FuncTypes of the second loss row under another parameter id, so the delay group
// and the loss group can be selected separately without writing each other's value.
const ParameterRow kDelayRows[] = {
    {oms_kolm_struct_rev_3_0, "RX0001", {18, 19, 38, 39, 40, 41}},
};
// clang-format on

// The power systems and cabinet types of the group gates.
constexpr BYTE kNoSystemVoltagePower[] = {6, 8, 9, 10, 11, 12, 15, 17, 23};
// An admitting list: Battery() copies only when the power systems of both IDBs are in it. The list
// above works the other way, and one match on either side stops the system voltage copy.
constexpr BYTE kBatteryPower[] = {3, 4, 5, 7, 14, 18, 24, 25};
constexpr BYTE kBatteryTestPower[] = {37, 38, 41, 42, 43, 44};
// A blocking list: one cabinet from it, on either side, is enough to skip the copy. The elements
// are int because In() needs the list and the searched value to have one type, so callers cast the
// cabinet type.
constexpr int kNoGpsCabinets[] = {ctBolu, ctGoba, ctGupa, ctHiva};
// ctBolu is left out here, so a cabinet of that type blocks the GPS copy but not the holdover
// copy.
constexpr int kNoHoldoverCabinets[] = {ctGoba, ctGupa, ctHiva};

// Passive units whose parameter copy first compares the two passive-data lengths.
constexpr BYTE kPassiveLengthUnits[] = {20, 21, 70};

// Both sides of the climate element copy.
constexpr DWORD kFirstClimate =
    DBH_ClimateControl::No_of_Entries.offset + DBH_ClimateControl::No_of_Entries.width;
// The part of a climate entry up to and including its own parameter count. The parameters follow
// it, so the length of an entry is known only after this head has been read.
constexpr DWORD kClimateHead = DBH_ClimateEntry::No_of_entries.offset + DBH_ClimateEntry::No_of_entries.width;
// A climate parameter: id 4, length 2, data 2.
constexpr DWORD kClimateParameterSize = 8;
constexpr char kClimateTooSmall[] = "Could not import climate control.\r\nThe new element is to small.";
constexpr char kUnknownClimate[] = "Unknown";
// More names than any climate system allows: a table that never answers "Unknown" still ends.
constexpr int kMaxClimateNames = 1000;
// The cabinet entries of the configuration ids (4 bytes) and of the cabinet parameters (41 bytes).
constexpr DWORD kFirstCabinet =
    DBH_ConfigId_3_0::Number_of_Entries.offset + DBH_ConfigId_3_0::Number_of_Entries.width;
// The distance from one cabinet entry to the next, taken as the end of the power system field.
// This holds only while that field is the last of the entry and the entries lie without gaps.
constexpr DWORD kCabinetSize =
    DBH_CabinetInfo::Kolm_Power_System.offset + DBH_CabinetInfo::Kolm_Power_System.width;
constexpr DWORD kFirstCabinetParameters =
    DBH_CabinetParameters::Number_of_Entries.offset + DBH_CabinetParameters::Number_of_Entries.width;
// Also a stride, from the end of the cabinet identifier field: entry 2 begins 82 bytes after the
// first one.
constexpr DWORD kCabinetParametersSize =
    DBH_CabinetEntry::Cabinet_Identifier.offset + DBH_CabinetEntry::Cabinet_Identifier.width;

// The type T is deduced from the list and from the value, and the two must agree or the call does
// not compile.
template <class T, size_t N> bool In(const T (&set)[N], T value)
{
    return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

// Frees what a getter put into the list. The list holds plain pointers, so emptying it would not
// delete the records; it is emptied afterwards so that no deleted record stays reachable through
// it.
template <class Record> void DeleteList(CArray<Record*, Record*>& list)
{
    for (Record* record : list)
    {
        // Decided when the template is compiled, so record types without a text member can use
        // this function as well. The text goes before its record, since the pointer to it is read
        // from there.
        if constexpr (std::is_same_v<Record, ExternalAlarm>)
        {
            if (record != nullptr)
                delete record->text;
        }
        delete record;
    }
    list.RemoveAll();
}

// Gives the trace text for a missing revision. The name comes with a colon and is turned into the
// form of the enumerator, so "26:0" ends the text as "26_0".
const char* RevisionText(OMS_kolm_struct_rev_type rev)
{
    // One buffer serves every call, so the returned text must be used before the next call
    // overwrites it.
    static char text[64];
    snprintf(text, sizeof text, "GetStructRev() >= oms_kolm_struct_rev_%s", DBH_StructRevEnumToStr(rev));
    for (char* c = text; *c != '\0'; ++c)
        if (*c == ':')
            *c = '_';
    return text;
}

} // namespace

// The state of one copy, made by CopyIDB_Data() and gone when it returns. Facts() must succeed
// first, because the groups decide by the revisions, cabinets and power systems it stores. A group
// returns true when it copied and also when it had nothing to copy; false ends the whole copy and
// makes CopyIDB_Data() restore this IDB.
struct CDBH_IDB_Obj::DBH_CopyRun
{
    CDBH_IDB_Obj& self;
    CDBH_IDB_Obj& source;
    // CopyIDB_Data() does the selecting; inside the run the mask is only handed on to
    // CopySystemVoltage().
    DWORD mask;
    // The source's revision, with this IDB's in the next field. Both stay unknown until Facts()
    // has read them.
    OMS_kolm_struct_rev_type s = oms_kolm_struct_rev_unknown;
    OMS_kolm_struct_rev_type d = oms_kolm_struct_rev_unknown;
    CabinetType myCabinet = ctUnknown;
    CabinetType theirCabinet = ctUnknown;
    BYTE myPower = 0;
    BYTE theirPower = 0;
    // Kept for this IDB only, because Climate() asks whether the source's climate name is allowed
    // in the cabinet being written to.
    BYTE myClimate = 0;
    // The result of a failed copy: 10 when this IDB refused a text.
    OMS_kolm_result_type failure = oms_kolm_result_not_ok;

    // The test for a part that needs a revision on both sides. With a source of 12:0 and this IDB
    // at 10:0 it is false for 11:0 and true for 10:0.
    bool Both(OMS_kolm_struct_rev_type rev) const { return s >= rev && d >= rev; }
    bool SameFamily() const { return GetKolm_Family(myCabinet) == GetKolm_Family(theirCabinet); }
    CdbData& Mine() { return self.m_cdb->m_data; }
    CdbData& Theirs() { return source.m_cdb->m_data; }

    // A part that this IDB's revision lacks, though the source has it: noted and passed over.
    static bool Lacks(OMS_kolm_struct_rev_type rev)
    {
        // The result is true so that a group can return this call directly and count as done; the
        // groups after it still run.
        VELK_TRACE_MSG(RevisionText(rev));
        return true;
    }
    // A setter result that the copy goes by; whatever stored no error of its own is a failure result.
    bool Tested(OMS_kolm_result_type result)
    {
        // An error already stored goes first: the result is then not looked at, and failure keeps
        // the value it had.
        if (VELK_FAILED())
            return false;
        if (result == oms_kolm_result_ok)
            return true;
        VELK_TRACE_MSG("result == oms_kolm_result_ok");
        // Only the illegal value result reaches the caller as it is; any other bad result becomes
        // the general one.
        failure =
            result == oms_kolm_result_illegal_value ? oms_kolm_result_illegal_value : oms_kolm_result_not_ok;
        return false;
    }
    // For accessors whose outcome is read from the stored error instead of a result. The groups
    // ask after each such call, so that no further accessor runs while an error is pending.
    static bool Ok() { return !VELK_FAILED(); }

    // Overwrites the element's bytes after its header with the source's, when both hold size bytes.
    bool Bytes(CDBH_IDB_Element* mine, const CDBH_IDB_Element* theirs, DWORD size)
    {
        // Both elements are checked over the full size before anything is written, so a missing or
        // short element on either side leaves the bytes here untouched. Unlike a revision gate
        // this gives false and so ends the copy. Callers therefore test the revision first, as an
        // IDB that is too old may not have the element.
        if (mine == nullptr || theirs == nullptr || !mine->Bound().Contains(0, size) ||
            !theirs->Bound().Contains(0, size))
        {
            VELK_TRACE_MSG("Too little data in IDB");
            return false;
        }
        return mine->Bound().Write(kElementHead, size - kElementHead, theirs->Bound().data + kElementHead);
    }
    bool Bytes(const ByteCopyRow& row) { return Bytes(row.element(Mine()), row.element(Theirs()), row.size); }
    // One field's bytes inside an element that both IDBs hold far enough.
    bool Field(CDBH_IDB_Element* mine, const CDBH_IDB_Element* theirs, DWORD offset, DWORD width)
    {
        // Same rule as in Bytes(), but only the field's own range has to exist, so an element that
        // is shorter further on still passes. The offset is the same on both sides, so both
        // elements must have the same layout up to this field.
        if (mine == nullptr || theirs == nullptr || !mine->Bound().Contains(offset, width) ||
            !theirs->Bound().Contains(offset, width))
        {
            VELK_TRACE_MSG("Too little data in IDB");
            return false;
        }
        return mine->Bound().Write(offset, width, theirs->Bound().data + offset);
    }

    // Has to run before the groups; see the fields above for what it fills.
    bool Facts();
    bool Transmission();
    bool ExternalAlarms();
    bool AraeFaults();
    bool AntennaSupervision();
    bool PassiveHardware();
    // The flag is false here, while Node() ends with the same call and the flag true. With both
    // bits set the call is made twice, this one first.
    bool SupportUnitStates() { return self.CopyRU_ExpectedState(&source, false); }
    bool LossCables();
    bool Vswr() { return Parameters(kVswrRows); }
    bool Losses() { return Parameters(kLossRows); }
    bool Tnom();
    bool Alna() { return Parameters(kAlnaRows); }
    bool TfCompensation();
    bool Delays() { return Parameters(kDelayRows); }
    bool Climate();
    bool ClimateEntries(CDBH_IDB_Element* mine, CDBH_IDB_Element* theirs, const DBH_FieldRow& count,
                        DWORD first, DWORD size, const DBH_FieldRow& field);
    bool SystemVoltage();
    bool Battery();
    bool BatteryTest();
    bool Gps();
    bool TfHoldover();
    bool Identity();
    bool PowerAndBattery();
    // An IDB older than 19:0 on either side makes this true without looking at the element, so the
    // group is passed over instead of failing on an absent one.
    bool EsbDelayList() { return !Both(oms_kolm_struct_rev_19_0) || Bytes(kEsbDelayList19_0); }
    bool Mctr();
    bool Node();
    bool Cpri();
    bool Positions();
    bool ClimateMode() { return !Both(oms_kolm_struct_rev_30_0) || Bytes(kClimateControlMode); }
    bool AntennaConfigurations();
    bool Ald();
    bool Ngs();
    // The row count is taken from the table itself, so a row can be added to a table without
    // changing the calls.
    template <size_t N> bool Parameters(const ParameterRow (&rows)[N]);

    // The groups in the order they run; a bit may come twice (the loss values run in two parts).
    struct GroupRow
    {
        DWORD bit;
        // A pointer to a group method, called on the run object by CopyIDB_Data().
        bool (DBH_CopyRun::*run)();
    };
    // Thirty rows for 29 different bits, since 0x10 stands in two rows. A new group needs its row
    // and a higher number here. A mask of 0x18 runs LossCables, Vswr and Losses, in that order.
    static const GroupRow kGroups[30];
};

// clang-format off
const CDBH_IDB_Obj::DBH_CopyRun::GroupRow CDBH_IDB_Obj::DBH_CopyRun::kGroups[] = {
    {0x1, &DBH_CopyRun::Transmission},            // "Transmission Parameters"
    {0x2, &DBH_CopyRun::ExternalAlarms},          // "External Alarms"
    {0x40, &DBH_CopyRun::AraeFaults},             // "ARAE Faults"
    {0x20000, &DBH_CopyRun::AntennaSupervision},  // "Antenna Supervision values"
    {0x20, &DBH_CopyRun::PassiveHardware},        // "Passive RU HW Information"
    {0x4, &DBH_CopyRun::SupportUnitStates},       // "Activation/Deactivation of"
    {0x10, &DBH_CopyRun::LossCables},             // "Loss Values", HLOUT-HLIN cables
    {0x8, &DBH_CopyRun::Vswr},                    // "VSWR Limits and VSWR Supervision Parameters"
    {0x10, &DBH_CopyRun::Losses},                 // "Loss Values", cables and feeders
    {0x80, &DBH_CopyRun::Tnom},                   // "TNOM Information"
    {0x100, &DBH_CopyRun::Alna},                  // "ALNA/TMA Parameters"
    {0x200, &DBH_CopyRun::TfCompensation},        // "TF Compensation and ESB Delay values"
    {0x400, &DBH_CopyRun::Delays},                // "Delay Values"
    {0x800, &DBH_CopyRun::Climate},               // "Climate Control"
    {0x1000, &DBH_CopyRun::SystemVoltage},        // "System Voltage"
    {0x2000, &DBH_CopyRun::Battery},              // "Battery Parameters && Battery Backup"
    {0x2000000, &DBH_CopyRun::BatteryTest},       // "Battery Test Parameters"
    {0x4000, &DBH_CopyRun::Gps},                  // "GPS Parameters"
    {0x8000, &DBH_CopyRun::TfHoldover},           // "TF holdover mode"
    {0x10000, &DBH_CopyRun::Identity},            // "Kolm Identity"
    {0x40000, &DBH_CopyRun::PowerAndBattery},     // "Power && Battery Parameters"
    {0x80000, &DBH_CopyRun::EsbDelayList},        // "ESB Delay List"
    {0x200000, &DBH_CopyRun::Mctr},               // "MCTR parameters"
    {0x400000, &DBH_CopyRun::Node},               // "Node parameters"
    {0x100000, &DBH_CopyRun::Cpri},               // "CPRI parameters"
    {0x800000, &DBH_CopyRun::Positions},          // "RU Position"
    {0x1000000, &DBH_CopyRun::ClimateMode},       // "Climate control mode"
    {0x4000000, &DBH_CopyRun::AntennaConfigurations}, // no check box
    {0x8000000, &DBH_CopyRun::Ald},               // "ALD data"
    {0x10000000, &DBH_CopyRun::Ngs},              // "NGS parameters"
};
// clang-format on

bool CDBH_IDB_Obj::DBH_CopyRun::Facts()
{
    // The revisions come first because the cabinet information may be asked for only after both
    // are known to be 3:0 or later. An unknown revision is refused by name, so the check does not
    // depend on where that value sorts.
    s = source.GetStructRev();
    if (VELK_FAILED())
        return false;
    d = self.GetStructRev();
    if (VELK_FAILED())
        return false;
    // The cabinet information both IDBs are read for exists from 3:0 on.
    if (!Both(oms_kolm_struct_rev_3_0) || s == oms_kolm_struct_rev_unknown ||
        d == oms_kolm_struct_rev_unknown)
    {
        // No error is stored for this case. The false alone stops the copy, and the caller gets
        // the default value of failure.
        VELK_TRACE_MSG(RevisionText(oms_kolm_struct_rev_3_0));
        return false;
    }
    // The cabinet types serve the family comparison and the lists of excluded cabinets; the entry
    // with index 0 read below gives the power and climate systems.
    myCabinet = self.GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        return false;
    theirCabinet = source.GetCabinetType(kMainCabinet);
    if (VELK_FAILED())
        return false;
    OMS_kolm_cabinet_info_3_0_type mine, theirs;
    self.GetCabinetInfo_3_0(BYTE(0), &mine);
    if (VELK_FAILED())
        return false;
    source.GetCabinetInfo_3_0(BYTE(0), &theirs);
    if (VELK_FAILED())
        return false;
    myPower = mine.powerSystem;
    myClimate = mine.climateSystem;
    theirPower = theirs.powerSystem;
    return true;
}

// Copies the interface configuration first and then the parts that came with later revisions.
// Parts already written when a later one fails are taken back by CopyIDB_Data(), not here.
bool CDBH_IDB_Obj::DBH_CopyRun::Transmission()
{
    OMS_kolm_transmission_interf_conf_type conf;
    source.GetTransmissionInterfConf(&conf);
    if (!Ok())
        return false;
    // Both IDBs are of 3:0 or later here, so the record always has the fields of 2:1.
    if (!Tested(self.SetTransmissionInterfConf(&conf)))
        return false;
    // Facts() has already made sure of the revision, so in effect the interface type just copied
    // decides whether the FDL use is carried over.
    if (Both(oms_kolm_struct_rev_3_0) && conf.interfaceType == 1)
    {
        BYTE fdl = 0;
        source.GetFDL_Use(&fdl);
        if (!Ok())
            return false;
        self.SetFDL_Use(fdl);
        if (!Ok())
            return false;
    }
    // The source is asked first: one that is too old has nothing to give and is passed over
    // without a note, while a part that only this IDB lacks is traced. With a source at 10:0 and
    // this IDB at 6:0, the sensitivity is copied and the PCM part below is noted.
    if (s >= oms_kolm_struct_rev_6_0)
    {
        if (d < oms_kolm_struct_rev_6_0)
            Lacks(oms_kolm_struct_rev_6_0);
        else
        {
            OMS_kolm_Receiver_Sensitivity_element_type sensitivity;
            source.GetReceiver_Sensitivity(&sensitivity.aUse, &sensitivity.bUse);
            if (!Ok())
                return false;
            self.SetReceiver_Sensitivity(&sensitivity);
            if (!Ok())
                return false;
        }
    }
    if (s >= oms_kolm_struct_rev_10_0)
    {
        if (d < oms_kolm_struct_rev_10_0)
            Lacks(oms_kolm_struct_rev_10_0);
        else
        {
            PCM_C_D_Parameters pcm;
            source.GetPCM_C_D_Element(&pcm);
            if (!Ok())
                return false;
            self.SetPCM_C_D_Element(&pcm);
            if (!Ok())
                return false;
        }
    }
    if (s >= oms_kolm_struct_rev_23_0)
    {
        if (d < oms_kolm_struct_rev_23_0)
            Lacks(oms_kolm_struct_rev_23_0);
        else
        {
            Qorv_EquipmentType qorv{};
            source.GetQorv_Equipment(qorv);
            if (!Ok())
                return false;
            self.SetQorv_Equipment(qorv);
            if (!Ok())
                return false;
        }
    }
    return true;
}

// The alarm list goes over for any pair of revisions that Facts() accepted; the port
// configurations follow where both IDBs have them.
bool CDBH_IDB_Obj::DBH_CopyRun::ExternalAlarms()
{
    ExternalAlarmList alarms;
    source.GetExtal(alarms);
    // The setter is not called after a failed read. The outcome is kept in a variable because the
    // records must be freed on both paths before the method may return.
    const bool stored = Ok() && Tested(self.DBH_SetExtal(alarms));
    DeleteList(alarms);
    if (!stored)
        return false;
    for (const bool newer : {false, true})
    {
        // The first pass handles the 26:0 form and the second the 35:0 form. Two IDBs at 30:0 get
        // the first only, two at 35:0 or later get both.
        if (!Both(newer ? oms_kolm_struct_rev_35_0 : oms_kolm_struct_rev_26_0))
            continue;
        AlarmPortConfiguration ports;
        const OMS_kolm_result_type got =
            newer ? source.GetAlarmPortConfiguration_35_0(ports) : source.GetAlarmPortConfiguration(ports);
        if (!Ok())
            return false;
        // A getter result other than ok without a stored error means there is nothing to carry
        // over, so this form is skipped and the ports here stay as they are.
        if (got != oms_kolm_result_ok)
            continue;
        if (newer)
            self.SetAlarmPortConfiguration_35_0(ports, false);
        else
            self.SetAlarmPortConfiguration(ports);
        if (!Ok())
            return false;
    }
    return true;
}

bool CDBH_IDB_Obj::DBH_CopyRun::AraeFaults()
{
    if (!Both(oms_kolm_struct_rev_4_0))
        return true;
    ARAE_FaultList faults;
    source.GetARAE_Faults(faults);
    // Remembered because the list has to be freed whether the read, the write or neither failed.
    const bool read = Ok();
    if (read)
        self.SetARAE_Faults(faults);
    DeleteList(faults);
    return read && Ok();
}

bool CDBH_IDB_Obj::DBH_CopyRun::AntennaSupervision()
{
    if (s < oms_kolm_struct_rev_24_0)
        return true;
    // The source has the values but this IDB has no place for them: noted, and the group counts as
    // done.
    if (d < oms_kolm_struct_rev_24_0)
        return Lacks(oms_kolm_struct_rev_24_0);
    for (BYTE sector = 0; sector < 3; ++sector)
    {
        for (BYTE entry = 0; entry < 4; ++entry)
        {
            AntennaSupervisionEntry info;
            const int there = source.GetAntennaSupervisionInfo(sector, entry, &info);
            if (!Ok())
                return false;
            // Three sectors with four entries make twelve places. One for which the source does
            // not answer 1 is left as it is here, not cleared.
            if (there != 1)
                continue;
            self.SetAntennaSupervisionInfo(sector, entry, &info);
            if (!Ok())
                return false;
        }
    }
    return true;
}

// Carries four texts for each passive unit that both IDBs hold; the unit list is the source's, and
// a unit missing here is skipped.
bool CDBH_IDB_Obj::DBH_CopyRun::PassiveHardware()
{
    // The four texts in the order they are copied.
    struct TextRow
    {
        // Member pointers let one loop treat the four texts alike. The getter is given no buffer
        // length, so the buffer in the loop below must be large enough for the longest of them.
        void (CDBH_IDB_Obj::*get)(FuncType, BYTE, char*);
        OMS_kolm_result_type (CDBH_IDB_Obj::*set)(FuncType, BYTE, const char*);
    };
    static const TextRow kTexts[] = {
        {&CDBH_IDB_Obj::GetProdNo, &CDBH_IDB_Obj::DBH_SetProdNo},
        {&CDBH_IDB_Obj::GetSerialNo, &CDBH_IDB_Obj::SetSerialNo},
        {&CDBH_IDB_Obj::GetHW_Rev, &CDBH_IDB_Obj::DBH_SetHW_Rev},
        {&CDBH_IDB_Obj::GetHW_FreeText, &CDBH_IDB_Obj::DBH_SetHW_FreeText},
    };
    // GetFuncs() fills three lists in one call; only the passive units are used here.
    DBH_FuncIdList mains, subs, passives;
    source.GetFuncs(mains, subs, passives);
    if (!Ok())
        return false;
    for (const FuncId& unit : passives)
    {
        bool marked = false;
        if (!self.MarkedHere(unit.funcType, unit.instance, &marked))
            return false;
        if (!marked)
            continue;
        for (const TextRow& row : kTexts)
        {
            // Declared inside the loop so that it starts as all zeros each time, and a short text
            // is never followed by the rest of a longer one.
            char text[64] = {};
            (source.*row.get)(unit.funcType, unit.instance, text);
            if (!Ok() || !Tested((self.*row.set)(unit.funcType, unit.instance, text)))
                return false;
        }
    }
    return true;
}

// The first half of the loss values. It is apart from the parameter tables because the cables also
// have to pass a check of their type in both IDBs.
bool CDBH_IDB_Obj::DBH_CopyRun::LossCables()
{
    DBH_FuncIdList cables;
    if (!source.MarkedUnits(ftHLOUT_HLIN, cables))
        return false;
    BYTE id[4];
    ParameterIdStrToChar("RX0001", id);
    for (const FuncId& cable : cables)
    {
        bool marked = false;
        if (!self.MarkedHere(cable.funcType, cable.instance, &marked))
            return false;
        if (!marked)
            continue;
        BYTE theirType = 0, myType = 0;
        source.GetRU_Type(cable.funcType, cable.instance, &theirType);
        if (!Ok())
            return false;
        self.GetRU_Type(cable.funcType, cable.instance, &myType);
        if (!Ok())
            return false;
        // The value is taken only when the unit has type 1 on both sides; any other pairing is
        // passed over and the next cable is tried.
        if (theirType != 1 || myType != 1)
            continue;
        CByteArray value;
        const OMS_kolm_result_type got = source.GetParameter(cable.funcType, cable.instance, id, value);
        if (!Ok())
            return false;
        // A parameter the source does not have is no failure and leaves the value here unchanged;
        // one that this IDB refuses ends the copy.
        if (got == oms_kolm_result_ok &&
            !Tested(self.DBH_SetParameter(cable.funcType, cable.instance, id, value)))
            return false;
    }
    return true;
}

// Runs one parameter table: for each row both IDBs are new enough for, the parameter is copied for
// the listed FuncTypes, in order. The first bad result stops the table.
template <size_t N> bool CDBH_IDB_Obj::DBH_CopyRun::Parameters(const ParameterRow (&rows)[N])
{
    for (const ParameterRow& row : rows)
    {
        if (!Both(row.from))
            continue;
        BYTE id[4];
        ParameterIdStrToChar(row.id, id);
        for (BYTE funcType : row.funcTypes)
        {
            // Reached at the first unfilled place of the row.
            if (funcType == ftDX)
                break;
            const OMS_kolm_result_type result = self.CopyParameterData(&source, FuncType(funcType), id);
            if (result != oms_kolm_result_ok)
            {
                // Taken over without Tested(), because CopyParameterData() has already traced the
                // refusal and reduced the result to the values failure may have.
                failure = result;
                return false;
            }
        }
    }
    return true;
}

bool CDBH_IDB_Obj::DBH_CopyRun::Tnom()
{
    if (!Both(oms_kolm_struct_rev_4_0))
        return true;
    OMS_kolm_TNOM_element_type tnom;
    const OMS_kolm_result_type got = source.GetTNOM_Element(&tnom);
    if (!Ok())
        return false;
    // A source without the element leaves this IDB's own in place and the group succeeds;
    // otherwise the setter's result decides.
    return got != oms_kolm_result_ok || Tested(self.DBH_SetTNOM_Element(&tnom));
}

// Copies two independent values. A source that has no compensation element can still hand over its
// ESB delay, so the first missing part does not end the method.
bool CDBH_IDB_Obj::DBH_CopyRun::TfCompensation()
{
    if (!Both(oms_kolm_struct_rev_7_0))
        return true;
    OMS_kolm_TF_Compensation_element_type compensation;
    OMS_kolm_result_type got = source.GetTF_CompensationElement(compensation);
    if (!Ok())
        return false;
    if (got == oms_kolm_result_ok)
    {
        self.SetTF_CompensationElement(compensation);
        if (!Ok())
            return false;
    }
    WORD delay = 0;
    got = source.GetESB_Delay(&delay);
    if (!Ok())
        return false;
    if (got == oms_kolm_result_ok)
        self.SetESB_Delay(delay);
    return Ok();
}

// Copies one field of each entry, matching the entries by position and going only as far as the
// shorter list. With three entries here and two in the source, entries 0 and 1 are written and
// entry 2 keeps its value. The entry counts themselves are not changed.
bool CDBH_IDB_Obj::DBH_CopyRun::ClimateEntries(CDBH_IDB_Element* mine, CDBH_IDB_Element* theirs,
                                               const DBH_FieldRow& count, DWORD first, DWORD size,
                                               const DBH_FieldRow& field)
{
    // Climate() calls this for elements of several revisions without testing them first, so an
    // absent element means there is nothing to do.
    if (mine == nullptr || theirs == nullptr)
        return true;
    DWORD myCount = 0, theirCount = 0;
    if (!self.GetValue(mine, count, &myCount) || !self.GetValue(theirs, count, &theirCount))
        return false;
    // The field of entry k lies k strides after the first entry. For the 4-byte cabinet entries,
    // entry 2 is read and written at first + 8 + field.offset in both elements.
    for (DWORD k = 0; k < std::min(myCount, theirCount); ++k)
        if (!Field(mine, theirs, first + size * k + field.offset, field.width))
            return false;
    return true;
}

// Works in one of two ways, chosen by the source's cabinet family alone: single fields of the
// cabinet entries for the newer series, otherwise the whole climate table. Most mismatches in the
// second way skip the group and do not fail the copy.
bool CDBH_IDB_Obj::DBH_CopyRun::Climate()
{
    if (GetKolm_Family(theirCabinet) == kfNewerSeries)
    {
        // The climate system of each cabinet and the node's climate profile.
        return ClimateEntries(Mine().kolm_Config_Id_3_0, Theirs().kolm_Config_Id_3_0,
                              DBH_ConfigId_3_0::Number_of_Entries, kFirstCabinet, kCabinetSize,
                              DBH_CabinetInfo::Kolm_Climate_System) &&
               ClimateEntries(Mine().kolm_Config_Id_15_0, Theirs().kolm_Config_Id_15_0,
                              DBH_ConfigId_3_0::Number_of_Entries, kFirstCabinet, kCabinetSize,
                              DBH_CabinetInfo::Kolm_Climate_System) &&
               ClimateEntries(Mine().kolm_CabinetParameters_26_0, Theirs().kolm_CabinetParameters_26_0,
                              DBH_CabinetParameters::Number_of_Entries, kFirstCabinetParameters,
                              kCabinetParametersSize, DBH_CabinetEntry::Climate_Profile);
    }
    if (!Both(oms_kolm_struct_rev_9_0))
        return true;
    CDBH_IDB_Element* mine = Mine().kolm_ClimateControl_9_0;
    CDBH_IDB_Element* theirs = Theirs().kolm_ClimateControl_9_0;
    if (mine == nullptr || theirs == nullptr)
        return true;
    DWORD myLength = 0, theirLength = 0, climates = 0;
    if (!self.GetValue(mine, DBH_ClimateControl::Element_Length, &myLength) ||
        !self.GetValue(theirs, DBH_ClimateControl::Element_Length, &theirLength) ||
        !self.GetValue(theirs, DBH_ClimateControl::No_of_Entries, &climates))
        return false;
    // The user is told, but the group still counts as done, so the remaining groups run. A source
    // element that is shorter or equally long goes on.
    if (theirLength > myLength)
    {
        DisplayUserInfo(kClimateTooSmall, MB_OK | MB_ICONWARNING);
        return true;
    }
    // One byte more than the field, zeroed, so the name is terminated even when it fills the field
    // completely.
    char name[DBH_ClimateEntry::Climate_Name.width + 1] = {};
    // Only the name of the source's first climate is read and checked; it stands for the whole
    // table.
    if (!self.GetText(theirs, kFirstClimate + DBH_ClimateEntry::Climate_Name.offset,
                      DBH_ClimateEntry::Climate_Name.width, name))
        return false;
    bool allowed = false;
    int position = -1;
    const ClimateSystemType climateSystem = ClimateSystemType(myClimate);
    for (int n = 0; n < kMaxClimateNames; ++n)
    {
        const CString allowedName = g_climateControlNameConvTableObj.ID_ToText(position, climateSystem);
        if (allowedName == kUnknownClimate)
            break;
        // Once a name has matched, the flag stays set while the loop goes on to the end marker.
        allowed = allowed || allowedName == name;
    }
    if (!allowed)
        return true;
    // The climates' bytes as the source's counts give them, each parameter taken as 8 bytes.
    const DBH_Extent& from = theirs->Bound();
    // Entries differ in length with their parameter counts, so the end must be found by walking
    // them. Two climates with three and five parameters give two heads plus 8 * 8 = 64 bytes.
    DWORD end = kFirstClimate;
    for (DWORD c = 0; c < climates; ++c)
    {
        // A head that would lie beyond the source's bytes ends the walk before its parameter count
        // is read.
        if (!from.Contains(end, kClimateHead))
            break;
        end +=
            kClimateHead + kClimateParameterSize * from.GetValue(end + DBH_ClimateEntry::No_of_entries.offset,
                                                                 DBH_ClimateEntry::No_of_entries.width);
    }
    // Both elements' lengths must hold every byte of it.
    const DWORD bytes = end - kFirstClimate;
    // The stored lengths do not count the header, hence the three bytes added to them. An entry
    // table that ends exactly at the limit passes. The stored lengths and the real bounds are both
    // tested, because the lengths are themselves data from the image.
    if (end > kElementHead + theirLength || end > kElementHead + myLength ||
        !from.Contains(kFirstClimate, bytes) || !mine->Bound().Contains(kFirstClimate, bytes))
    {
        VELK_TRACE_MSG("Too little data in IDB");
        // Other than in Bytes(), short data is only noted here and does not end the copy.
        return true;
    }
    return mine->Bound().Write(kFirstClimate, bytes, from.data + kFirstClimate);
}

// Needs 11:0 on both sides and no power system from the excluded list on either.
bool CDBH_IDB_Obj::DBH_CopyRun::SystemVoltage()
{
    if (!Both(oms_kolm_struct_rev_11_0) || In(kNoSystemVoltagePower, myPower) ||
        In(kNoSystemVoltagePower, theirPower))
        return true;
    return self.CopySystemVoltage(&source, myPower, theirPower, mask);
}

bool CDBH_IDB_Obj::DBH_CopyRun::Battery()
{
    if (!Both(oms_kolm_struct_rev_11_0) || !In(kBatteryPower, myPower) || !In(kBatteryPower, theirPower))
        return true;
    // The time test is copied only from 12:0 on; two IDBs of which one is at 11:0 get just the
    // battery parameters below.
    if (Both(oms_kolm_struct_rev_12_0) && !Bytes(kBatteryTimeTest))
        return false;
    return self.CopyBatteryParameters(&source);
}

bool CDBH_IDB_Obj::DBH_CopyRun::BatteryTest()
{
    if (!In(kBatteryTestPower, myPower) || !In(kBatteryTestPower, theirPower) ||
        !Both(oms_kolm_struct_rev_33_0))
        return true;
    return Bytes(kBatteryTestParameters);
}

bool CDBH_IDB_Obj::DBH_CopyRun::Gps()
{
    if (!Both(oms_kolm_struct_rev_13_0) || In(kNoGpsCabinets, int(myCabinet)) ||
        In(kNoGpsCabinets, int(theirCabinet)))
        return true;
    return Bytes(kGpsData);
}

bool CDBH_IDB_Obj::DBH_CopyRun::TfHoldover()
{
    if (!Both(oms_kolm_struct_rev_14_0) || In(kNoHoldoverCabinets, int(myCabinet)) ||
        In(kNoHoldoverCabinets, int(theirCabinet)))
        return true;
    return Bytes(kTfHoldoverMode);
}

// Nothing is copied between cabinets of different families, and this is not treated as a failure.
bool CDBH_IDB_Obj::DBH_CopyRun::Identity()
{
    if (!Both(oms_kolm_struct_rev_16_0) || !SameFamily())
        return true;
    if (!Bytes(kIdentity))
        return false;
    if (!Both(oms_kolm_struct_rev_26_0))
        return true;
    // From 26:0 on the node control element holds a logical name too. Just that field is taken, so
    // the rest of the element still waits for the node group's own bit.
    return Field(Mine().kolm_NodeControl_26_0, Theirs().kolm_NodeControl_26_0,
                 DBH_NodeControl_26_0::Logical_Name.offset, DBH_NodeControl_26_0::Logical_Name.width);
}

// Two independent parts: the 26:0 elements need cabinets of one family, while the shared battery
// field asks only for 33:0 on both sides.
bool CDBH_IDB_Obj::DBH_CopyRun::PowerAndBattery()
{
    if (Both(oms_kolm_struct_rev_26_0) && SameFamily() &&
        (!Bytes(kBatteryParameters26_0) || !Bytes(kPowerDistribution26_0) || !Bytes(kPowerSupply26_0)))
        return false;
    if (!Both(oms_kolm_struct_rev_33_0))
        return true;
    // The other bytes of the 33:0 element stay as this IDB has them.
    return Field(Mine().kolm_BatteryParameters_33_0, Theirs().kolm_BatteryParameters_33_0,
                 DBH_BatteryParameters_33_0::Shared_Battery.offset,
                 DBH_BatteryParameters_33_0::Shared_Battery.width);
}

// The two elements are separate: two IDBs at 31:0 or later get both, and a pair at 28:0 gets the
// first only.
bool CDBH_IDB_Obj::DBH_CopyRun::Mctr()
{
    if (Both(oms_kolm_struct_rev_28_0) && !Bytes(kMctrConfiguration))
        return false;
    return !Both(oms_kolm_struct_rev_31_0) || Bytes(kMctrConfiguration31_0);
}

// Works upwards through the revisions, each step needing both IDBs, and handles the cascading
// order in three ways: copied when both have it, built from zeros when only this IDB has it, left
// out when this IDB is older.
bool CDBH_IDB_Obj::DBH_CopyRun::Node()
{
    if (Both(oms_kolm_struct_rev_26_0) && !Bytes(kNodeControl26_0))
        return false;
    if (Both(oms_kolm_struct_rev_28_0) && !Bytes(kNodeControl28_0))
        return false;
    if (Both(oms_kolm_struct_rev_31_0) && (!Bytes(kNodeInformation) || !Bytes(kExternalNodeInformation)))
        return false;
    if (Both(oms_kolm_struct_rev_32_0) && !Bytes(kHubPositionInformation))
        return false;
    if (s >= oms_kolm_struct_rev_44_0 && d >= oms_kolm_struct_rev_44_0)
    {
        if (!Bytes(kEcCascadingOrder))
            return false;
    }
    else if (s < oms_kolm_struct_rev_44_0 && d >= oms_kolm_struct_rev_44_0)
    {
        // An older source has no cascading order: one entry of 0 for each of this IDB's secondary nodes.
        DWORD nodes = 0;
        // Read after the node control copy above, which may have just replaced the bytes of this
        // element, so the two steps must keep their order.
        if (!self.GetValue(Mine().kolm_NodeControl_26_0, DBH_NodeControl_26_0::Number_of_Entries, &nodes))
            return false;
        // The count is the image's: more nodes than the element takes is bad data, not a broken contract.
        const DWORD room =
            (kEcCascadingOrder.size - DBH_EC_CascadingOrder::Number_of_EC_Cascading_Order_Entries.offset -
             DBH_EC_CascadingOrder::Number_of_EC_Cascading_Order_Entries.width) /
            DBH_EC_CascadingEntry::Kolm_EC_Cascading_Order.width;
        // Tested before the array is sized, so a wild count from the image never leads to a large
        // allocation or to more entries than the element holds.
        if (nodes > room)
        {
            VELK_TRACE_MSG("order.numberOfEntries <= MAX_NO_OF_EXTERNAL_NODES");
            return false;
        }
        Kolm_EC_CascadingOrder order;
        order.nodeCascadingOrder = 0;
        order.numberOfEntries = nodes;
        order.entries.SetSize(INT_PTR(nodes));
        // Each entry is set to 0 explicitly, so the result does not depend on what SetSize()
        // leaves in new places.
        for (DWORD& entry : order.entries)
            entry = 0;
        self.SetKolm_EC_CascadingOrder_Data(order);
        if (!Ok())
            return false;
    }
    return self.CopyRU_ExpectedState(&source, true);
}

// Copies the link configuration of one fixed unit, ftREC instance 0. Both IDBs must hold it: a
// missing unit fails the copy here, where other groups skip it.
bool CDBH_IDB_Obj::DBH_CopyRun::Cpri()
{
    if (!Both(oms_kolm_struct_rev_28_0))
        return true;
    bool mineThere = false, theirsThere = false;
    // Asked before DBH_GetIx(), so that the lookup runs only for a unit known to be there.
    if (!self.MarkedHere(ftREC, 0, &mineThere) || !source.MarkedHere(ftREC, 0, &theirsThere))
        return false;
    if (!mineThere || !theirsThere)
    {
        // The lookup would refuse the missing unit; the copy stops without ending the program.
        VELK_TRACE_MSG(DBH_UNIT_GATE_TEXT);
        return false;
    }
    const int myIx = self.DBH_GetIx(ftREC, 0);
    if (!Ok())
        return false;
    const int theirIx = source.DBH_GetIx(ftREC, 0);
    if (!Ok())
        return false;
    // GetUnitDB() is given the index plus one: index 0 asks for number 1. The cast relies on the
    // kind passed along, which has to be the one whose blocks are of this class.
    auto* myDb = static_cast<CDBH_MFDB_Obj*>(self.GetUnitDB(dbh_MainFunction, myIx + 1));
    auto* theirDb = static_cast<CDBH_MFDB_Obj*>(source.GetUnitDB(dbh_MainFunction, theirIx + 1));
    if (myDb == nullptr || theirDb == nullptr)
    {
        VELK_TRACE_MSG("Too little data in IDB");
        return false;
    }
    return Bytes(myDb->m_data.cpriLinkConfiguration, theirDb->m_data.cpriLinkConfiguration,
                 kCpriLinkConfigurationSize);
}

// Pairs the unit DBs of the two IDBs by their type element and copies the position of each pair,
// for main and sub function units.
bool CDBH_IDB_Obj::DBH_CopyRun::Positions()
{
    if (!Both(oms_kolm_struct_rev_28_0))
        return true;
    // Two blocks are the same unit when their FuncType and instance bytes agree. A block without a
    // type element matches nothing, so it is never copied from or written to.
    const auto sameUnit = [](const CDBH_UnitDB_Block* a, const CDBH_UnitDB_Block* b)
    {
        const CDBH_IDB_Element* ta = a->GetTypeElement();
        const CDBH_IDB_Element* tb = b->GetTypeElement();
        return ta != nullptr && tb != nullptr &&
               ta->Bound().GetByte(DBH_UnitType::Functype.offset) ==
                   tb->Bound().GetByte(DBH_UnitType::Functype.offset) &&
               ta->Bound().GetByte(DBH_UnitType::Instance_Data.offset) ==
                   tb->Bound().GetByte(DBH_UnitType::Instance_Data.offset);
    };
    for (const int kind : {dbh_MainFunction, dbh_SubFunction})
    {
        const DBH_UnitDB_Array& mine = *self.GetUnitDBs(kind);
        const DBH_UnitDB_Array& theirs = *source.GetUnitDBs(kind);
        for (CDBH_UnitDB_Block* myDb : mine)
        {
            for (CDBH_UnitDB_Block* theirDb : theirs)
            {
                // The null tests stand before sameUnit(), which uses both blocks at once. The
                // inner loop does not stop at a match, so if the source held a unit twice, the
                // later one would remain.
                if (myDb == nullptr || theirDb == nullptr || !sameUnit(myDb, theirDb))
                    continue;
                // The two unit kinds have separate data structures, so the cast must follow the
                // kind of the arrays being walked.
                CDBH_IDB_Element* myPosition =
                    kind == dbh_MainFunction ? static_cast<CDBH_MFDB_Obj*>(myDb)->m_data.physicalPosition
                                             : static_cast<CDBH_SFDB_Obj*>(myDb)->m_data.physicalPosition;
                CDBH_IDB_Element* theirPosition =
                    kind == dbh_MainFunction ? static_cast<CDBH_MFDB_Obj*>(theirDb)->m_data.physicalPosition
                                             : static_cast<CDBH_SFDB_Obj*>(theirDb)->m_data.physicalPosition;
                // A matched pair in which either side has no position element, or one that is too
                // short, fails the whole copy.
                if (!Bytes(myPosition, theirPosition, kPhysicalPositionSize))
                    return false;
            }
        }
    }
    return true;
}

bool CDBH_IDB_Obj::DBH_CopyRun::AntennaConfigurations()
{
    if (!Both(oms_kolm_struct_rev_37_0))
        return true;
    DBH_FuncIdList units;
    if (!source.MarkedUnits(ftMCTR, units))
        return false;
    for (const FuncId& unit : units)
    {
        bool marked = false;
        // Units that only the source has are passed over before the setter is reached.
        if (!self.MarkedHere(unit.funcType, unit.instance, &marked))
            return false;
        if (!marked)
            continue;
        // A fresh record for each unit, and only what the source gave is written.
        MF_RUS_AntennaConfiguration configuration{255, 255};
        const OMS_kolm_result_type got =
            source.GetMF_RUS_AntennaConfiguration(unit.funcType, unit.instance, configuration);
        if (!Ok())
            return false;
        if (got != oms_kolm_result_ok)
            continue;
        self.SetMF_RUS_AntennaConfiguration(unit.funcType, unit.instance, configuration);
        if (!Ok())
            return false;
    }
    return true;
}

bool CDBH_IDB_Obj::DBH_CopyRun::Ald()
{
    if (!Both(oms_kolm_struct_rev_39_0))
        return true;
    // Held by a smart pointer, so the record is freed on every return below, including the early
    // ones after an error.
    auto way = std::make_unique<Kolm_ALD_DependencyWay>();
    OMS_kolm_result_type got = source.DBH_GetKolm_ALD_DependencyWay(*way);
    if (!Ok())
        return false;
    if (got == oms_kolm_result_ok)
    {
        self.DBH_SetKolm_ALD_DependencyWay(*way);
        if (!Ok())
            return false;
    }
    // Tried even when the source gave no dependency way, as the two records do not depend on each
    // other.
    auto antennas = std::make_unique<Kolm_ALD_AntennaData>();
    got = source.GetKolm_ALD_AntennaData(*antennas);
    if (!Ok())
        return false;
    if (got == oms_kolm_result_ok)
        self.SetKolm_ALD_AntennaData(*antennas);
    return Ok();
}

bool CDBH_IDB_Obj::DBH_CopyRun::Ngs()
{
    if (!Both(oms_kolm_struct_rev_48_0))
        return true;
    if (!Bytes(kSyncNodePriority) || !Bytes(kCandidateRiPorts))
        return false;
    // The last element needs 54:0 on both sides; an older pair is done after the two copies above.
    return !Both(oms_kolm_struct_rev_54_0) || Bytes(kNgsConfiguration);
}

// Saves this IDB's state, reads the facts, runs the selected groups in table order and stops at
// the first failure. An error stored by a group counts as a failure even if the group itself
// returned true. The source is only read through its getters and element bytes.
OMS_kolm_result_type CDBH_IDB_Obj::CopyIDB_Data(CDBH_IDB_Obj* source, DWORD mask)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CopyIDB_Data()");
    if (!VELK_REQUIRE(source != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // What a failed copy puts back: the setters and byte copies change the image in place only.
    const std::vector<BYTE> image =
        m_image != nullptr ? std::vector<BYTE>(m_image, m_image + m_state.idb_size) : std::vector<BYTE>();
    // Saved along with the image because the setters may alter these fields too, and they lie
    // outside the image bytes.
    const DWORD changed = m_state.changed;
    const DWORD expectedBFU = m_expectedBFU;
    DBH_CopyRun run{*this, *source, mask};
    // When this fails no group runs, whatever the mask holds.
    bool done = run.Facts();
    for (const DBH_CopyRun::GroupRow& group : DBH_CopyRun::kGroups)
    {
        if (!done)
            break;
        // Bits without a row are ignored, and a mask of 0 succeeds without running a group.
        if ((mask & group.bit) != 0)
            done = (run.*group.run)() && !VELK_FAILED();
    }
    if (done)
        VELK_RETURN(oms_kolm_result_ok);
    // The bytes go back into the storage already in use. The size is compared first, because the
    // saved bytes fit only an image that still has its old length.
    if (m_image != nullptr && image.size() == m_state.idb_size)
        memcpy(m_image, image.data(), image.size());
    m_state.changed = changed;
    m_expectedBFU = expectedBFU;
    // Reached only after everything was put back, so the caller sees the failure together with the
    // old content.
    DBH_FAILURE_RETURN(run.failure);
}

// Copies one parameter for every unit of a FuncType that both IDBs hold. It takes nothing back by
// itself: units written before a failure keep the new value until CopyIDB_Data() restores the
// image.
OMS_kolm_result_type CDBH_IDB_Obj::CopyParameterData(CDBH_IDB_Obj* source, FuncType funcType, const BYTE* id)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::CopyParameterData()");
    if (!VELK_REQUIRE(source != NULL) || !VELK_REQUIRE(id != NULL))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    DBH_FuncIdList units;
    if (!source->MarkedUnits(funcType, units))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (const FuncId& unit : units)
    {
        bool marked = false;
        if (!MarkedHere(unit.funcType, unit.instance, &marked))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (!marked)
            continue;
        if (In(kPassiveLengthUnits, BYTE(funcType)))
        {
            // Passive data of another layout would take the value at the wrong place.
            const CDBH_IDB_Element* theirs = source->PassiveDataElement(unit.funcType, unit.instance);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            const CDBH_IDB_Element* mine = PassiveDataElement(unit.funcType, unit.instance);
            if (VELK_FAILED())
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            DWORD theirLength = 0, myLength = 0;
            if (theirs == nullptr || mine == nullptr ||
                !GetValue(theirs, DBH_UnitPassiveData::Element_Length, &theirLength) ||
                !GetValue(mine, DBH_UnitPassiveData::Element_Length, &myLength))
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            // Only this unit is skipped and the next is tried: passive data of 40 bytes on one
            // side and 44 on the other is never mixed.
            if (theirLength != myLength)
                continue;
        }
        CByteArray value;
        const OMS_kolm_result_type got = source->GetParameter(unit.funcType, unit.instance, id, value);
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // The source has no value for this unit, so the one here stays.
        if (got != oms_kolm_result_ok)
            continue;
        const OMS_kolm_result_type result = DBH_SetParameter(unit.funcType, unit.instance, id, value);
        // A stored error is looked at before the result, since it needs the failure return and not
        // the plain one used for a refused value.
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (result != oms_kolm_result_ok)
        {
            // A value this IDB does not take is the data's fault: a failure result, not a raise.
            VELK_TRACE_MSG("result == oms_kolm_result_ok");
            VELK_RETURN(result == oms_kolm_result_illegal_value ? oms_kolm_result_illegal_value
                                                                : oms_kolm_result_not_ok);
        }
    }
    VELK_RETURN(oms_kolm_result_ok);
}
