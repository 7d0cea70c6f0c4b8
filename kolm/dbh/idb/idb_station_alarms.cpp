// The alarm inlets of the station (external alarms and ARAE faults, one list element per revision that
// widened the inlet range), the alarm-port configuration in its two forms, the local/remote button and
// technician-present switches of the main units, and the clearing of the primary node's alarms.
//
// Every setter checks all it is given before it writes the first byte, so that a refused update leaves
// the lists as they were; counts read from the image never reach past the element that holds them.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "kolm/dbh/dbh_misc.h"
#include "kolm/dbh/dbh_trace.h"
#include "kolm/dbh/element_fields.h"
#include "kolm/dbh/format_dbh.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/unit_blocks.h"

#include <cstring>

namespace
{

using CDB = CDBH_CDB_Obj::Data;

using ElementOfCDB = CDBH_IDB_Element* (*)(const CDB& data);
// A list's element, seen as the element class all lists share.
#define DBH_LIST(member)                                                                                     \
    [](const CDB& data) -> CDBH_IDB_Element* { return data.member; }

// Resolves a table row to the element of this particular data block. With a null cdb the result is
// null and the row's function is not called, so there is no read through the null pointer.
CDBH_IDB_Element* ElementOf(CDBH_CDB_Obj* cdb, ElementOfCDB element)
{
    return cdb == nullptr ? nullptr : element(cdb->m_data);
}

// One inlet list: its element, the revision it exists from, the inlet numbers it takes and its room.
struct InletListRow
{
    // A plain function pointer, which a lambda without captures converts to. It lets one constant
    // table serve every object, with the member looked up at the time of use.
    ElementOfCDB element;
    OMS_kolm_struct_rev_type from;
    // The first and last inlet are both included, so 16 to 31 covers sixteen inlets. The ranges
    // within one table must not overlap, because ListOfInlet returns the first row that fits.
    int firstInlet;
    int lastInlet;
    // The number of entries the element has room for. The getters stop at it and the setters
    // refuse more; the limit kMaxListCount on a stored count is a separate test.
    int capacity;
};

// The external-alarm lists in the order the getter reads them.
const InletListRow kExtalLists[] = {
    {DBH_LIST(kolm_External_Alarms), oms_kolm_struct_rev_base, 0, 15, MAX_INLET_INFO},
    {DBH_LIST(kolm_External_Alarms_5_0), oms_kolm_struct_rev_5_0, 16, 31, MAX_INLET_INFO},
    {DBH_LIST(kolm_External_Alarms_26_0), oms_kolm_struct_rev_26_0, 32, 47, MAX_INLET_INFO},
    {DBH_LIST(kolm_External_Alarms_30_0), oms_kolm_struct_rev_30_0, 48, 63, MAX_INLET_INFO},
    {DBH_LIST(kolm_External_Alarms_RE1), oms_kolm_struct_rev_35_0, 96, 127, MAX_INLET_RE_INFO},
    {DBH_LIST(kolm_External_Alarms_RE2), oms_kolm_struct_rev_35_0, 128, 159, MAX_INLET_RE_INFO},
    {DBH_LIST(kolm_External_Alarms_RE3), oms_kolm_struct_rev_35_0, 160, 191, MAX_INLET_RE_INFO},
};

// Faults have no rows for inlets 96 to 191, so ListOfInlet gives -1 for them here, while the
// external-alarm table accepts them from revision 35:0.
const InletListRow kARAE_Lists[] = {
    {DBH_LIST(kolm_ARAE_Supervision_4_0), oms_kolm_struct_rev_4_0, 0, 15, MAX_INLET_INFO},
    {DBH_LIST(kolm_ARAE_Supervision_5_0), oms_kolm_struct_rev_5_0, 16, 31, MAX_INLET_INFO},
    {DBH_LIST(kolm_ARAE_Supervision_26_0), oms_kolm_struct_rev_26_0, 32, 47, MAX_INLET_INFO},
    {DBH_LIST(kolm_ARAE_Supervision_30_0), oms_kolm_struct_rev_30_0, 48, 63, MAX_INLET_INFO},
};

// The eight lists of the primary node, each with the text of its count check.
struct PrimaryListRow
{
    ElementOfCDB element;
    const char* limitText;
    // The two kinds of list have entries of different length. Keeping the length in the row lets
    // one loop clear both kinds.
    WORD entrySize;
};

// An entry's size is taken as the end of its last field. A field added behind Alarm_Data would
// have to replace it here, or the entries would overlap; the two sizes below depend on their last
// fields in the same way.
constexpr WORD kExtalEntrySize = DBH_InletInfo::Alarm_Data.offset + DBH_InletInfo::Alarm_Data.width;
constexpr WORD kARAE_EntrySize =
    DBH_ARAE_InletInfo::ARAE_antenna_inst_no.offset + DBH_ARAE_InletInfo::ARAE_antenna_inst_no.width;
constexpr WORD kPortEntrySize = DBH_AlarmPortEntry::Port_Id.offset + DBH_AlarmPortEntry::Port_Id.width;
// Every list: its count, then its entries.
constexpr DWORD kFirstEntry = DBH_ExternalAlarms::Number_of_Entries.offset + 1;

// The three RE lists are not among these rows, so clearing the primary node leaves the alarms for
// inlets 96 to 191 as they are.
const PrimaryListRow kPrimaryLists[] = {
    {DBH_LIST(kolm_External_Alarms), "noOfExternalAlarms <= MAX_NO_OF_EXTAL / 3", kExtalEntrySize},
    {DBH_LIST(kolm_External_Alarms_5_0), "noOfExternalAlarms_5_0 <= MAX_NO_OF_EXTAL / 3", kExtalEntrySize},
    {DBH_LIST(kolm_External_Alarms_26_0), "noOfExternalAlarms_26_0 <= MAX_NO_OF_EXTAL / 3", kExtalEntrySize},
    {DBH_LIST(kolm_External_Alarms_30_0), "noOfExternalAlarms_30_0 <= MAX_NO_OF_EXTAL / 3", kExtalEntrySize},
    {DBH_LIST(kolm_ARAE_Supervision_4_0), "noOfARAE_4_0 <= MAX_NO_OF_EXTAL / 3", kARAE_EntrySize},
    {DBH_LIST(kolm_ARAE_Supervision_5_0), "noOfARAE_5_0 <= MAX_NO_OF_EXTAL / 3", kARAE_EntrySize},
    {DBH_LIST(kolm_ARAE_Supervision_26_0), "noOfARAE_26_0 <= MAX_NO_OF_EXTAL / 3", kARAE_EntrySize},
    {DBH_LIST(kolm_ARAE_Supervision_30_0), "noOfARAE_30_0 <= MAX_NO_OF_EXTAL / 3", kARAE_EntrySize},
};

// The highest count accepted from the image. A count above it fails the read, while one that is
// within it but above a list's capacity is cut to the capacity.
constexpr int kMaxListCount = MAX_NO_OF_EXTAL / 3;
// Narrowed to a byte to match the stored form, since WritePortEntries keeps only the low byte of a
// function type.
constexpr BYTE kSCU = BYTE(ftSCU);
constexpr WORD kCapabilityNotKnown = 0xFFFF;
constexpr int kLastMainUnitPosition = 63;

// The list of an inlet number at a revision; -1 when no list takes it.
template <size_t N> int ListOfInlet(const InletListRow (&rows)[N], int inlet, OMS_kolm_struct_rev_type rev)
{
    // Both the revision and the range must fit. External-alarm inlet 40 gives row 2 at revision
    // 26:0 but -1 at 5:0, where its list does not exist yet. Inlet 70 lies between the ranges and
    // gives -1 at every revision.
    for (size_t i = 0; i < N; ++i)
        if (rev >= rows[i].from && inlet >= rows[i].firstInlet && inlet <= rows[i].lastInlet)
            return int(i);
    return -1;
}

// The text an alarm entry stores: at most its field, refused when a character is not legal once padded.
bool AlarmTextIsLegal(const CString* text)
{
    // No text is legal: DBH_SetExtal stores zero bytes for it, so there are no characters to
    // check.
    if (text == nullptr || text->IsEmpty())
        return true;
    char padded[DBH_InletInfo::Alarm_Data.width + 1];
    // The length stops at the field width, so a longer text is judged by the part that fits and an
    // illegal character beyond it does not matter. The limit also keeps the copy and its
    // terminator inside the buffer, which is one byte longer than the field.
    const size_t length = strnlen(text->GetString(), DBH_InletInfo::Alarm_Data.width);
    memcpy(padded, text->GetString(), length);
    padded[length] = '\0';
    DBH_PadWithSpace(padded, DBH_InletInfo::Alarm_Data.width);
    for (WORD i = 0; i < DBH_InletInfo::Alarm_Data.width; ++i)
        if (!IsLegalAsciiChar(BYTE(padded[i])))
            return false;
    return true;
}

// The lists hold plain pointers and own what these point to, so emptying a list has to delete each
// record. Pointers that a caller has kept to the old records are invalid afterwards.
template <class Record> void DeleteRecords(CArray<Record*, Record*>& list)
{
    while (!list.IsEmpty())
    {
        Record* record = list.GetAt(0);
        // Only an external alarm owns a text of its own. With if constexpr this branch is dropped
        // for other record types, which therefore need no text member.
        if constexpr (std::is_same_v<Record, ExternalAlarm>)
        {
            if (record != nullptr)
                delete record->text;
        }
        // Deleting a null pointer does nothing, so a null entry is simply removed from the list.
        delete record;
        list.RemoveAt(0);
    }
}

} // namespace

// Works in two phases: all eight list counts and the port count are read and checked, and only
// then are bytes changed. A bad count in the last list therefore stops the call while the first
// list is still whole.
OMS_kolm_result_type CDBH_IDB_Obj::ClearPrimaryNodeAlarmsInIDB()
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::ClearPrimaryNodeAlarmsInIDB()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_35_0, "GetStructRev() >= oms_kolm_struct_rev_35_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);

    // The counts are kept from the checking pass because the clearing pass needs them to know how
    // many entries to zero.
    DWORD counts[std::size(kPrimaryLists)] = {};
    for (size_t i = 0; i < std::size(kPrimaryLists); ++i)
    {
        if (!GetValue(ElementOf(m_cdb, kPrimaryLists[i].element), DBH_ExternalAlarms::Number_of_Entries,
                      &counts[i]))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (!DBH_CHECK_TEXT(counts[i] <= DWORD(kMaxListCount), kPrimaryLists[i].limitText))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    CDBH_IDB_Element* ports = m_cdb->m_data.kolm_AlarmPortConfiguration_26_0;
    DWORD portCount = 0;
    // This read belongs to the checking phase although the ports are changed last; after the lists
    // are cleared it would be too late to refuse.
    if (!GetValue(ports, DBH_AlarmPortConfiguration_26_0::Number_of_Entries, &portCount))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);

    // One block of zeros serves both entry layouts, so it must be at least as long as the largest
    // entrySize in kPrimaryLists.
    static const BYTE zeros[kExtalEntrySize] = {};
    for (size_t i = 0; i < std::size(kPrimaryLists); ++i)
    {
        CDBH_IDB_Element* list = ElementOf(m_cdb, kPrimaryLists[i].element);
        const WORD size = kPrimaryLists[i].entrySize;
        // A count past the element's room only comes with a damaged image: its entries end with it.
        for (DWORD e = 0; e < counts[i] && list->Bound().Contains(kFirstEntry + size * e, size); ++e)
            list->Bound().Write(kFirstEntry + size * e, size, zeros);
        // With a count of 3, the entries at kFirstEntry, one size further and two sizes further
        // are zeroed, then the count becomes 0. Bytes behind the counted entries are not touched.
        if (!SetValue(list, DBH_ExternalAlarms::Number_of_Entries, 0))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // The port entries stay in place with their count, function types, instances and port ids.
    // Only the port instance is reset, and only where the entry belongs to an SCU.
    for (DWORD e = 0; e < portCount && e < DWORD(MAX_NO_OF_ALARMPORTS); ++e)
    {
        const DWORD at = kFirstEntry + kPortEntrySize * e;
        DWORD funcType = 0;
        if (!GetValue(ports, at + DBH_AlarmPortEntry::Func_type_data.offset,
                      DBH_AlarmPortEntry::Func_type_data.width, &funcType))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // For any other function type the && stops before the write, so the entry is passed over
        // and not taken for a failure.
        if (funcType == kSCU && !SetValue(ports, at + DBH_AlarmPortEntry::Port_instance.offset,
                                          DBH_AlarmPortEntry::Port_instance.width, 0))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Replaces the contents of extalList with new records, which the list then owns together with
// their texts. The order is that of the table, then that of the entries. If a read fails part-way,
// the records added up to then stay in the list.
void CDBH_IDB_Obj::GetExtal(ExternalAlarmList& extalList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetExtal()");
    if (!StateGate(dbh_gate_idle_or_reading))
        DBH_FAILURE_RETURN();
    // The old records go once the state gate has passed. A refusal by the gate leaves the caller's
    // list alone, while an unknown revision leaves it empty.
    DeleteRecords(extalList);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED() || rev == oms_kolm_struct_rev_unknown)
        DBH_FAILURE_RETURN();
    for (size_t index = 0; index < std::size(kExtalLists); ++index)
    {
        const InletListRow& row = kExtalLists[index];
        // A list newer than the revision is passed over. At revision 26:0 the first three rows are
        // read, which covers inlets 0 to 47.
        if (rev < row.from)
            continue;
        CDBH_IDB_Element* list = ElementOf(m_cdb, row.element);
        DWORD count = 0;
        if (!GetValue(list, DBH_ExternalAlarms::Number_of_Entries, &count) ||
            !DBH_CHECK_TEXT(count <= DWORD(kMaxListCount), "noOfAlarms <= MAX_NO_OF_EXTAL / 3"))
            DBH_FAILURE_RETURN();
        // Only a damaged image counts more than the element holds; the entries end with the element.
        for (DWORD e = 0; e < count && e < DWORD(row.capacity); ++e)
        {
            // Entries follow each other without gaps behind the count, so entry 0 starts at
            // kFirstEntry and entry 2 two entry sizes later. The field offsets below are relative
            // to this start.
            const DWORD at = kFirstEntry + kExtalEntrySize * e;
            DWORD inlet = 0, type = 0, id = 0, severity = 0;
            if (!GetValue(list, at + DBH_InletInfo::Inlet_no.offset, DBH_InletInfo::Inlet_no.width, &inlet) ||
                !GetValue(list, at + DBH_InletInfo::Closing_Breaking_0_1.offset,
                          DBH_InletInfo::Closing_Breaking_0_1.width, &type) ||
                !GetValue(list, at + DBH_InletInfo::Alarm_Id.offset, DBH_InletInfo::Alarm_Id.width, &id) ||
                !GetValue(list, at + DBH_InletInfo::Alarm_Severity.offset,
                          DBH_InletInfo::Alarm_Severity.width, &severity))
                DBH_FAILURE_RETURN();
            // An entry is read from the list its inlet belongs to, the one a store puts it in: an
            // inlet that another list takes (or none) comes only with a damaged image, and read
            // with the rest it would overfill its own list when the alarms are stored again.
            if (ListOfInlet(kExtalLists, int(inlet), rev) != int(index))
            {
                // Inlet 20 found in the base list is skipped at any revision: from 5:0 it belongs
                // to row 1, and before that to none. The skip is traced and the remaining entries
                // are still read.
                VELK_TRACE_MSG("An inlet is not one of its list's inlets");
                continue;
            }
            // The text keeps its blanks: the alarm report shows the field as the station holds it.
            BYTE scratch[DBH_InletInfo::Alarm_Data.width];
            // One byte longer than the field, which leaves room for the terminator when the text
            // fills the whole field.
            char text[DBH_InletInfo::Alarm_Data.width + 1];
            AsciiCharToStr(list->Bound().FieldOrZeros(at + DBH_InletInfo::Alarm_Data.offset,
                                                      DBH_InletInfo::Alarm_Data.width, scratch),
                           DBH_InletInfo::Alarm_Data.width, text);
            // The check stands before the allocation, so this return cannot leave behind a record
            // that no list owns.
            if (VELK_FAILED())
                DBH_FAILURE_RETURN();
            ExternalAlarm* record = new ExternalAlarm();
            // The narrowing loses nothing: the inlet has just been matched to a row, and the
            // highest inlet in the table is 191.
            record->inletNo = BYTE(inlet);
            record->type = type;
            record->alarmId = id;
            record->severity = severity;
            record->text = new CString(text);
            extalList.Add(record);
        }
    }
    VELK_RETURN();
}

// Goes through the alarms twice, first to count and check, then to write. Null entries and inlets
// that no list takes at this revision are dropped without an error. Too many alarms for one list
// gives not_ok, and an illegal text gives illegal_value.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetExtal(const ExternalAlarmList& extalList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetExtal()");
    if (!StateGate(dbh_gate_idle) ||
        !VELK_REQUIRE_TEXT(extalList.GetSize() <= MAX_NO_OF_EXTAL, "extalList.GetSize() <= MAX_NO_OF_EXTAL"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED() || rev == oms_kolm_struct_rev_unknown)
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);

    // Every entry is placed and every text checked before the first byte is written.
    int counts[std::size(kExtalLists)] = {};
    // Inlets are not checked for duplicates: two alarms on inlet 3 use two entries of the first
    // list, and both count towards its room.
    for (const ExternalAlarm* alarm : extalList)
    {
        if (alarm == nullptr)
            continue;
        const int list = ListOfInlet(kExtalLists, alarm->inletNo, rev);
        if (list < 0)
            continue;
        // A list past its room is the caller's input, refused by the result.
        if (counts[list] >= kExtalLists[list].capacity)
        {
            VELK_TRACE_MSG("noOfAlarms <= MAX_INLET_INFO");
            VELK_RETURN(oms_kolm_result_not_ok);
        }
        ++counts[list];
        if (!AlarmTextIsLegal(alarm->text))
        {
            VELK_TRACE_MSG("Not legal ascii format");
            VELK_RETURN(oms_kolm_result_illegal_value);
        }
    }

    int written[std::size(kExtalLists)] = {};
    // This pass must skip exactly the entries the first one skipped. Otherwise the room checked
    // there would not match the entries written here.
    for (const ExternalAlarm* alarm : extalList)
    {
        if (alarm == nullptr)
            continue;
        const int list = ListOfInlet(kExtalLists, alarm->inletNo, rev);
        if (list < 0)
            continue;
        CDBH_IDB_Element* element = ElementOf(m_cdb, kExtalLists[list].element);
        // Each list has its own next free entry, so the alarms may come in any order. Inlets 3, 20
        // and 5 go to entry 0 of the first list, entry 0 of the second and entry 1 of the first.
        const DWORD at = kFirstEntry + kExtalEntrySize * DWORD(written[list]);
        if (!SetValue(element, at + DBH_InletInfo::Inlet_no.offset, DBH_InletInfo::Inlet_no.width,
                      alarm->inletNo) ||
            !SetValue(element, at + DBH_InletInfo::Closing_Breaking_0_1.offset,
                      DBH_InletInfo::Closing_Breaking_0_1.width, alarm->type) ||
            !SetValue(element, at + DBH_InletInfo::Alarm_Id.offset, DBH_InletInfo::Alarm_Id.width,
                      alarm->alarmId) ||
            !SetValue(element, at + DBH_InletInfo::Alarm_Severity.offset, DBH_InletInfo::Alarm_Severity.width,
                      alarm->severity))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        const DWORD textAt = at + DBH_InletInfo::Alarm_Data.offset;
        // Handled before SetText because a null text has no string to pass on.
        if (alarm->text == nullptr || alarm->text->IsEmpty())
        {
            // An empty text is stored as zero bytes, not as blanks.
            static const BYTE zeros[DBH_InletInfo::Alarm_Data.width] = {};
            if (!element->Bound().Write(textAt, DBH_InletInfo::Alarm_Data.width, zeros))
            {
                VELK_TRACE_MSG("Too little data in IDB");
                DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
            }
        }
        else if (SetText(element, textAt, DBH_InletInfo::Alarm_Data.width, alarm->text->GetString()) !=
                 oms_kolm_result_ok)
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        ++written[list];
    }
    // The counts are written after the entries, for every list the revision has. A list that
    // received no alarm gets the count 0 and so becomes empty, although its old entry bytes remain
    // behind the count.
    for (size_t i = 0; i < std::size(kExtalLists); ++i)
        if (rev >= kExtalLists[i].from && !SetValue(ElementOf(m_cdb, kExtalLists[i].element),
                                                    DBH_ExternalAlarms::Number_of_Entries, DWORD(written[i])))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Reached only when every write has succeeded.
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// The ARAE lists start at revision 4:0, and older revisions are refused before the caller's list
// is emptied. The new records belong to the list, which frees them through DeleteRecords on the
// next read.
void CDBH_IDB_Obj::GetARAE_Faults(ARAE_FaultList& araeList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetARAE_Faults()");
    if (!StateGate(dbh_gate_idle_or_reading) ||
        !RevisionGate(oms_kolm_struct_rev_4_0, "GetStructRev() >= oms_kolm_struct_rev_4_0"))
        DBH_FAILURE_RETURN();
    DeleteRecords(araeList);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    for (const InletListRow& row : kARAE_Lists)
    {
        // At revision 5:0 this leaves two lists, for inlets 0 to 31; from 30:0 all four are read.
        if (rev < row.from)
            continue;
        CDBH_IDB_Element* list = ElementOf(m_cdb, row.element);
        DWORD count = 0;
        if (!GetValue(list, DBH_ARAE_Supervision::Number_of_Entries, &count) ||
            !DBH_CHECK_TEXT(count <= DWORD(kMaxListCount), "noOfAlarms <= MAX_NO_OF_EXTAL / 3"))
            DBH_FAILURE_RETURN();
        for (DWORD e = 0; e < count && e < DWORD(row.capacity); ++e)
        {
            const DWORD at = kFirstEntry + kARAE_EntrySize * e;
            DWORD inlet = 0, type = 0, functionality = 0, faultClass = 0, antenna = 0;
            // The chain ends at the first field that cannot be read. The record is created after
            // it, so a failure here has nothing to free.
            if (!GetValue(list, at + DBH_ARAE_InletInfo::Inlet_no.offset, DBH_ARAE_InletInfo::Inlet_no.width,
                          &inlet) ||
                !GetValue(list, at + DBH_ARAE_InletInfo::Closing_Breaking_0_1.offset,
                          DBH_ARAE_InletInfo::Closing_Breaking_0_1.width, &type) ||
                !GetValue(list, at + DBH_ARAE_InletInfo::ARAE_functionality.offset,
                          DBH_ARAE_InletInfo::ARAE_functionality.width, &functionality) ||
                !GetValue(list, at + DBH_ARAE_InletInfo::ARAE_fault_class.offset,
                          DBH_ARAE_InletInfo::ARAE_fault_class.width, &faultClass) ||
                !GetValue(list, at + DBH_ARAE_InletInfo::ARAE_antenna_inst_no.offset,
                          DBH_ARAE_InletInfo::ARAE_antenna_inst_no.width, &antenna))
                DBH_FAILURE_RETURN();
            ARAE_Fault* record = new ARAE_Fault();
            record->inletNo = BYTE(inlet);
            record->type = type;
            record->functionality = functionality;
            record->faultClass = faultClass;
            record->antennaInstance = antenna;
            araeList.Add(record);
        }
    }
    VELK_RETURN();
}

// Counts per list first and writes second, like DBH_SetExtal, but there is no text to check and no
// result value: every refusal leaves through the failure return.
void CDBH_IDB_Obj::SetARAE_Faults(const ARAE_FaultList& araeList)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetARAE_Faults()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_4_0, "GetStructRev() >= oms_kolm_struct_rev_4_0") ||
        !VELK_REQUIRE_TEXT(araeList.GetSize() <= MAX_NO_OF_EXTAL, "araeList.GetSize() <= MAX_NO_OF_EXTAL"))
        DBH_FAILURE_RETURN();
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN();
    int counts[std::size(kARAE_Lists)] = {};
    for (const ARAE_Fault* fault : araeList)
    {
        // A null fault is given the same -1 as an inlet without a list, so the one test below
        // drops both.
        const int list = fault == nullptr ? -1 : ListOfInlet(kARAE_Lists, fault->inletNo, rev);
        if (list < 0)
            continue;
        // Tested before the increment: the fault that takes the last free entry passes, and the
        // next one for the same list is refused with nothing written yet.
        if (!DBH_CHECK_TEXT(counts[list] < kARAE_Lists[list].capacity, "noOfARAE <= MAX_INLET_INFO"))
            DBH_FAILURE_RETURN();
        ++counts[list];
    }
    int written[std::size(kARAE_Lists)] = {};
    for (const ARAE_Fault* fault : araeList)
    {
        // The same choice as in the counting pass, so the entry number below stays under the
        // capacity checked there.
        const int list = fault == nullptr ? -1 : ListOfInlet(kARAE_Lists, fault->inletNo, rev);
        if (list < 0)
            continue;
        CDBH_IDB_Element* element = ElementOf(m_cdb, kARAE_Lists[list].element);
        const DWORD at = kFirstEntry + kARAE_EntrySize * DWORD(written[list]);
        if (!SetValue(element, at + DBH_ARAE_InletInfo::Inlet_no.offset, DBH_ARAE_InletInfo::Inlet_no.width,
                      fault->inletNo) ||
            !SetValue(element, at + DBH_ARAE_InletInfo::Closing_Breaking_0_1.offset,
                      DBH_ARAE_InletInfo::Closing_Breaking_0_1.width, fault->type) ||
            !SetValue(element, at + DBH_ARAE_InletInfo::ARAE_functionality.offset,
                      DBH_ARAE_InletInfo::ARAE_functionality.width, fault->functionality) ||
            !SetValue(element, at + DBH_ARAE_InletInfo::ARAE_fault_class.offset,
                      DBH_ARAE_InletInfo::ARAE_fault_class.width, fault->faultClass) ||
            !SetValue(element, at + DBH_ARAE_InletInfo::ARAE_antenna_inst_no.offset,
                      DBH_ARAE_InletInfo::ARAE_antenna_inst_no.width, fault->antennaInstance))
            DBH_FAILURE_RETURN();
        ++written[list];
    }
    // Setting the counts last makes the new entries valid and empties the lists that got none.
    // Lists that came with a later revision are left alone.
    for (size_t i = 0; i < std::size(kARAE_Lists); ++i)
        if (rev >= kARAE_Lists[i].from &&
            !SetValue(ElementOf(m_cdb, kARAE_Lists[i].element), DBH_ARAE_Supervision::Number_of_Entries,
                      DWORD(written[i])))
            DBH_FAILURE_RETURN();
    MarkChanged();
    VELK_RETURN();
}

namespace
{

// The four lists are parallel: index i in each describes the same unit. They are therefore emptied
// together, before a getter fills them again.
void ClearPortLists(AlarmPortConfiguration& config)
{
    config.funcList.RemoveAll();
    config.portInstanceList.RemoveAll();
    config.portIdList.RemoveAll();
    config.capabilityList.RemoveAll();
}

} // namespace

namespace
{

// Both forms take entry i from unit i of the record. Every list is checked before the first write: a
// short port list would otherwise end the write part-way with the array's exception.
bool PortListsFit(const AlarmPortConfiguration& config, int capacity, const char* capacityText)
{
    // The unit list sets the length. Three units with two port ids are refused; three units with
    // four port ids pass, and the fourth id is not used.
    const INT_PTR units = config.funcList.GetSize();
    return VELK_REQUIRE_TEXT(config.portInstanceList.GetSize() >= units &&
                                 config.portIdList.GetSize() >= units,
                             "(config.portInstanceList.GetSize() >= config.funcList.GetSize()) && "
                             "(config.portIdList.GetSize() >= config.funcList.GetSize())") &&
           VELK_REQUIRE_TEXT(units <= capacity, capacityText);
}

// The caller supplies the write as a function that takes offset, width and value, so both element
// forms share this loop. It indexes the port lists without a check of its own, so PortListsFit
// must have passed first. A failed write stops the loop, and the entries before it stay written.
template <class Set> bool WritePortEntries(const AlarmPortConfiguration& config, Set&& set)
{
    for (INT_PTR i = 0; i < config.funcList.GetSize(); ++i)
    {
        const DWORD at = kFirstEntry + kPortEntrySize * DWORD(i);
        // The entry stores only the low byte of the function type, hence the mask.
        if (!set(at + DBH_AlarmPortEntry::Func_type_data.offset, DBH_AlarmPortEntry::Func_type_data.width,
                 DWORD(config.funcList[i].funcType) & 0xFF) ||
            !set(at + DBH_AlarmPortEntry::Instance_data.offset, DBH_AlarmPortEntry::Instance_data.width,
                 config.funcList[i].instance) ||
            !set(at + DBH_AlarmPortEntry::Port_instance.offset, DBH_AlarmPortEntry::Port_instance.width,
                 config.portInstanceList[i]) ||
            !set(at + DBH_AlarmPortEntry::Port_Id.offset, DBH_AlarmPortEntry::Port_Id.width,
                 config.portIdList[i]))
            return false;
    }
    return true;
}

// The image holds no capability for a port, so each unit gets the value for not known. After a
// getter has cleared the lists, this makes capabilityList as long as funcList.
void AppendCapabilities(AlarmPortConfiguration& config)
{
    for (INT_PTR i = 0; i < config.funcList.GetSize(); ++i)
        config.capabilityList.Add(kCapabilityNotKnown);
}

} // namespace

bool CDBH_IDB_Obj::ReadAlarmPortEntry(CDBH_IDB_Element* ports, DWORD entry, DWORD& funcType, DWORD& instance,
                                      DWORD& portInstance, DWORD& portId)
{
    // Both forms of the element share one 4-byte entry layout.
    const DWORD at = kFirstEntry + kPortEntrySize * entry;
    // The fields are read in order and the first failure ends the chain, so on false the later
    // outputs keep the caller's values. The entry number is not checked against the count here;
    // the callers' loops do that. With 4-byte entries, entry 2 starts 8 bytes behind kFirstEntry.
    return GetValue(ports, at + DBH_AlarmPortEntry::Func_type_data.offset,
                    DBH_AlarmPortEntry::Func_type_data.width, &funcType) &&
           GetValue(ports, at + DBH_AlarmPortEntry::Instance_data.offset,
                    DBH_AlarmPortEntry::Instance_data.width, &instance) &&
           GetValue(ports, at + DBH_AlarmPortEntry::Port_instance.offset,
                    DBH_AlarmPortEntry::Port_instance.width, &portInstance) &&
           GetValue(ports, at + DBH_AlarmPortEntry::Port_Id.offset, DBH_AlarmPortEntry::Port_Id.width,
                    &portId);
}

// Returns every stored entry up to the limit, whether or not its unit is marked expected. The
// caller's lists are replaced once the gates have passed.
OMS_kolm_result_type CDBH_IDB_Obj::GetAlarmPortConfiguration(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAlarmPortConfiguration()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    ClearPortLists(config);
    CDBH_IDB_Element* ports = m_cdb->m_data.kolm_AlarmPortConfiguration_26_0;
    DWORD count = 0;
    if (!GetValue(ports, DBH_AlarmPortConfiguration_26_0::Number_of_Entries, &count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The stored count is limited here instead of being refused: a count above
    // MAX_NO_OF_ALARMPORTS reads that many entries and the call still succeeds.
    for (DWORD e = 0; e < count && e < DWORD(MAX_NO_OF_ALARMPORTS); ++e)
    {
        DWORD funcType = 0, instance = 0, portInstance = 0, portId = 0;
        if (!ReadAlarmPortEntry(ports, e, funcType, instance, portInstance, portId))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        config.funcList.Add(FuncId{FuncType(funcType), BYTE(instance)});
        config.portInstanceList.Add(BYTE(portInstance));
        config.portIdList.Add(BYTE(portId));
    }
    AppendCapabilities(config);
    VELK_RETURN(oms_kolm_result_ok);
}

// Reads like the 26:0 form but returns only the entries whose unit is marked expected. The result
// can be shorter than the stored count, and an index in config is then not the entry number in the
// element.
OMS_kolm_result_type CDBH_IDB_Obj::GetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::GetAlarmPortConfiguration_35_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_35_0, "GetStructRev() >= oms_kolm_struct_rev_35_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    ClearPortLists(config);
    CDBH_IDB_Element* ports = m_cdb->m_data.kolm_AlarmPortConfiguration_35_0;
    DWORD count = 0;
    if (!GetValue(ports, DBH_AlarmPortConfiguration_35_0::Number_of_Entries, &count))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    for (DWORD e = 0; e < count && e < DWORD(MAX_NO_OF_ALARMPORTS_35_0); ++e)
    {
        DWORD funcType = 0, instance = 0, portInstance = 0, portId = 0;
        if (!ReadAlarmPortEntry(ports, e, funcType, instance, portInstance, portId))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // The expected marks are looked up by the kind of function, which has to be derived from
        // the entry's function type first.
        const int kind = DBH_GetKindOfFunction(FuncType(funcType));
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        const DWORD expected = IsExpectedIsPrepared(kind, FuncType(funcType), BYTE(instance), 'E');
        if (VELK_FAILED())
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        // The skip comes before any of the three lists is extended, so they stay parallel.
        if (expected == 0)
            continue;
        config.funcList.Add(FuncId{FuncType(funcType), BYTE(instance)});
        config.portInstanceList.Add(BYTE(portInstance));
        config.portIdList.Add(BYTE(portId));
    }
    AppendCapabilities(config);
    VELK_RETURN(oms_kolm_result_ok);
}

// Writes entry i from unit i and leaves the stored count alone, so units beyond that count are
// written but not returned by GetAlarmPortConfiguration. The config is not const because its
// capability list is extended on success.
OMS_kolm_result_type CDBH_IDB_Obj::SetAlarmPortConfiguration(AlarmPortConfiguration& config)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAlarmPortConfiguration()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_26_0, "GetStructRev() >= oms_kolm_struct_rev_26_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // The 26:0 form never changes the count.
    CDBH_IDB_Element* ports = m_cdb->m_data.kolm_AlarmPortConfiguration_26_0;
    // The order of the two calls matters: the || stops when the lists do not fit, so no entry is
    // written from lists that are too short or too long.
    if (!PortListsFit(config, MAX_NO_OF_ALARMPORTS, "config.funcList.GetSize() <= MAX_NO_OF_ALARMPORTS") ||
        !WritePortEntries(config, [&](DWORD offset, WORD width, DWORD value)
                          { return SetValue(ports, offset, width, value); }))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    AppendCapabilities(config);
    VELK_RETURN(oms_kolm_result_ok);
}

// With updateCount the number of units becomes the stored count. Without it the entries are
// overwritten under the old count, as in the 26:0 form.
OMS_kolm_result_type CDBH_IDB_Obj::SetAlarmPortConfiguration_35_0(AlarmPortConfiguration& config,
                                                                  bool updateCount)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetAlarmPortConfiguration_35_0()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_35_0, "GetStructRev() >= oms_kolm_struct_rev_35_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* ports = m_cdb->m_data.kolm_AlarmPortConfiguration_35_0;
    // The lists are checked first, then the count is written if asked for, then the entries. A
    // config that does not fit is therefore refused before the count changes.
    if (!PortListsFit(config, MAX_NO_OF_ALARMPORTS_35_0,
                      "config.funcList.GetSize() <= MAX_NO_OF_ALARMPORTS_35_0") ||
        (updateCount && !SetValue(ports, DBH_AlarmPortConfiguration_35_0::Number_of_Entries,
                                  DWORD(config.funcList.GetSize()))) ||
        !WritePortEntries(config, [&](DWORD offset, WORD width, DWORD value)
                          { return SetValue(ports, offset, width, value); }))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    AppendCapabilities(config);
    VELK_RETURN(oms_kolm_result_ok);
}

// Sets the mode in the data block of one main unit. From revision 32:0 it also resets the alarm
// suppression, which is held once for the whole station and not per unit.
OMS_kolm_result_type CDBH_IDB_Obj::DBH_SetLocalRemoteButton(FuncType unit, BYTE instance, DWORD value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::DBH_SetLocalRemoteButton()");
    if (!StateGate(dbh_gate_idle) || !UnitGate(unit, instance))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const int kind = DBH_GetKindOfFunction(unit);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // A unit of another kind is the caller's input, so it is refused by the result value and not
    // through the failure return.
    if (kind != dbh_MainFunction)
        VELK_RETURN(oms_kolm_result_illegal_value);
    const int ix = DBH_GetIx(unit, instance);
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // DBH_GetIx counts from 0 and GetUnitDB from 1, so index 0 asks for the block at position 1.
    auto* block = static_cast<CDBH_MFDB_Obj*>(GetUnitDB(dbh_MainFunction, ix + 1));
    // The null check must come first: the || ends there, and the block is not read through a null
    // pointer.
    if (!VELK_REQUIRE(block != NULL) ||
        !SetValue(block->m_data.localRemoteButton, DBH_UnitLocalRemote::RU_Mode, value & 0xFF))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    const OMS_kolm_struct_rev_type rev = GetStructRev();
    if (VELK_FAILED())
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    // Below revision 32:0 the button is the only thing written.
    if (rev >= oms_kolm_struct_rev_32_0 &&
        !SetValue(m_cdb->m_data.kolm_AlarmSuppressed, DBH_AlarmSuppressed::Alarm_Suppressed, 0))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}

// Gives the same value to every main unit marked expected. The units are found through the
// expected marks, and the item id of each block is compared with its position before the block is
// written.
OMS_kolm_result_type CDBH_IDB_Obj::SetMF_TechnicianPresent(BYTE value)
{
    VELK_TRACE_FUNCTION("CDBH_IDB_Obj::SetMF_TechnicianPresent()");
    if (!StateGate(dbh_gate_idle) ||
        !RevisionGate(oms_kolm_struct_rev_32_0, "GetStructRev() >= oms_kolm_struct_rev_32_0"))
        DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    CDBH_IDB_Element* expected = m_cdb->m_data.kolm_RU_Expected_28_0;
    // Positions run from 1 to 63 and serve as byte offsets into the marks, so position 1 is the
    // byte after the start of the field and the byte at the start itself is not read.
    for (int n = 1; n <= kLastMainUnitPosition; ++n)
    {
        DWORD mark = 0;
        if (!GetValue(expected, DBH_RU_Expected_28_0::Expected_Main_function.offset + n, 1, &mark))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (mark != 'E')
            continue;
        // A unit marked expected without its DB fails the same check as one with a foreign item id.
        auto* block = static_cast<CDBH_MFDB_Obj*>(GetUnitDB(dbh_MainFunction, n));
        // Two bytes are asked for because both the letter and the position are read below. A null
        // block, a null item id and one that is too short all end as the same null pointer.
        const BYTE* itemId = block != nullptr && block->m_data.itemID != nullptr &&
                                     block->m_data.itemID->Bound().Contains(0, 2)
                                 ? block->m_data.itemID->Bound().data
                                 : nullptr;
        // The first check must stay in front: it stops the || on a null item id before byte 1 is
        // read. For position 5 the id has to be the letter M followed by the value 5.
        if (!DBH_CHECK_TEXT(itemId != nullptr && itemId[0] == 'M',
                            "(*m_mfdb[i]->m_data.itemID->m_data)[0] == 'M'") ||
            !DBH_CHECK_TEXT(itemId[1] == n, "(BYTE) (*m_mfdb[i]->m_data.itemID->m_data)[1] == (i + 1)"))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
        if (!SetValue(block->m_data.technicianPresent, DBH_UnitTechnician::TechnicianPresent, value))
            DBH_FAILURE_RETURN(oms_kolm_result_not_ok);
    }
    // Marked once after the loop, also when no unit was expected and nothing was written.
    MarkChanged();
    VELK_RETURN(oms_kolm_result_ok);
}
