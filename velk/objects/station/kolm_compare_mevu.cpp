// The hardware comparison of the newer cabinet series: both sides turned into check records that meet
// per category and instance, then six rule sets (cabinets, radios, TMAs, SCUs, the units judged by
// count, alarm inlets).
#include "station_objects.h"

#include "velk/facade/read_hold.h"
#include "velk/objects/config/config_obj.h"
#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/station/compare_support.h"
#include "velk/objects/station/external_alarms.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/ru.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace
{

using namespace compare_support;

constexpr const char* kLineEnd = "\r\n";
// Struct revision from which CompareMevu also appends the result of TestRUS_HW_Info to the report.
constexpr int kRev173 = 173; // the radios' own MCTR hardware records

bool Contains(const CString& text, const char* part)
{
    // Find gives the zero-based position or -1, so a match at position 0 counts too. The match is
    // case-sensitive.
    return text.Find(part) >= 0;
}

// The instance of the first radio unit (FuncType 151) of radio group `group`, as the configuration object
// gives it; -1 without one.
int FirstREinREG(CConfigObj* config, int group)
{
    // Callers that cast this to BYTE turn the -1 into 255, so an instance of 255 in a radio record
    // can mean that no first unit was found.
    return config != nullptr ? config->GetFirstREinREG(group) : -1;
}

// The group number of a station group text "158_<n>": the digits after the first "_"; -1 without
// digits or beyond a radio group number.
int GroupNumber(const CString& groupId)
{
    const int underscore = groupId.Find('_');
    if (underscore < 0)
        return -1;
    // Reads "158_12" as 12 and "158_7x" as 7. "158_" has no digits and gives -1, and "158_1234"
    // gives -1 at its fourth digit. The three-digit limit also keeps n below 1000, so it cannot
    // overflow.
    int n = 0;
    int digits = 0;
    for (int i = underscore + 1; i < groupId.GetLength() && groupId[i] >= '0' && groupId[i] <= '9'; ++i)
    {
        n = n * 10 + (groupId[i] - '0');
        if (++digits > 3)
            return -1;
    }
    return digits > 0 ? n : -1;
}

void DeleteCategory(CheckIdbRuMap& map, const char* key)
{
    // References and iterators into the category must not be used after this. CompareMevuRadio
    // works on a copy of the instances, and the TMA and SCU rules erase as their last step.
    map.erase(key);
}

// The IDB count without the IDB objects that are named but not expected.
int ExpectedIdbCount(const CheckIdbRuInfo& category)
{
    // With an idbCount of 3 and one named instance whose expected is 0, the result is 2. An
    // instance that only the hardware filled has an empty IDB name and takes nothing off. The n >
    // 0 test keeps the result from going negative.
    int n = category.idbCount;
    for (INT_PTR i = 0; i < category.instances.GetSize(); ++i)
    {
        const CheckIdbRuSideInfo& idb = category.instances[i].idbSide;
        if (!idb.name.IsEmpty() && idb.expected == 0 && n > 0)
            --n;
    }
    return n;
}

// The line of a TMA count that differs; `mayExist` adds the TMAs that may exist.
CString TMA_Line(const CheckIdbRuInfo& tma, bool mayExist)
{
    CString line, first;
    // Stands in for the plain IDB count when externally powered TMAs exist, for example "3 (Number
    // of External Powered TMA is 1)". That is why the external formats below take %s where the
    // others take %d.
    first.Format("%d (Number of External Powered TMA is %d)", tma.idbCount, tma.idbExtPoweredCount);
    const bool external = tma.idbExtPoweredCount != 0;
    if (mayExist)
    {
        if (external)
            line.Format("Number of TMA in IDB is %s, number in HW is %d (in addition %d may exist).",
                        first.GetString(), tma.hwCount, tma.hwMayExistCount);
        else
            line.Format("Number of TMA in IDB is %d, number in HW is %d (in addition %d may exist).",
                        tma.idbCount, tma.hwCount, tma.hwMayExistCount);
    }
    else if (external)
        line.Format("Number of TMA in IDB is %s, number in HW is %d.", first.GetString(), tma.hwCount);
    else
        line.Format("Number of TMA in IDB is %d, number in HW is %d.", tma.idbCount, tma.hwCount);
    return "Info        *  " + line + kLineEnd;
}

} // namespace

void CheckIdbRuInfo::SortInstances()
{
    // Neighbours swap only when the earlier number is greater: equal numbers keep their order.
    std::stable_sort(instances.GetData(), instances.GetData() + instances.GetSize(),
                     [](const CheckIdbRuInstanceInfo& a, const CheckIdbRuInstanceInfo& b)
                     { return a.instance < b.instance; });
}

// Builds one record per IDB unit with only the IDB side filled and files it by the type of the
// unit's first function. Units of other types are left out. On a pending error it returns with the
// map partly filled, so the caller has to check for errors before it uses the map.
void CKolm_Obj::ConvertIDBRUsToCheckIdbType(const IdbUnitList& idbUnits, int radioKind, CheckIdbRuMap& map)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ConvertIDBRUsToCheckIdbType()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    AlarmPortConfiguration ports;
    (void)m_pApp->GetAlarmPortConfiguration(ports);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The smoke detector and the number of port entries belong to the station as a whole. They are
    // worked out once here and copied into the SCU records below.
    const bool smoke = SmokeDetector(ports);
    const int entryCount = int(ports.funcList.GetSize());
    // With radio kind 1, TMA units are taken only if the station has the TMA_CM capability; with
    // other kinds they always are. ConvertDetectedRUsToCheckIdbType uses the same condition, and
    // the two must stay alike or one side would show TMAs that the other side dropped.
    const bool tmaGate = radioKind != 1 || GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    CIDB_Obj* idbObject = m_pObjectManager->GetIDB_Obj();
    // Without an IDB object the revision counts as 0, which switches off the sequence number step
    // for radios further down.
    const StructRev rev = idbObject != nullptr ? idbObject->GetStructRev() : StructRev(0);
    CConfigObj* config = m_pObjectManager->GetConfigObj();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // The units' records only read the IDB: each unit's position text asks the main cabinet's type, the
    // struct revision and the controller revision, answered once for all of them.
    const CReadHold reads;
    for (INT_PTR o = 0; o < idbUnits.GetSize(); ++o)
    {
        // Entries of the list that are not CRU_Obj are skipped without an error.
        CRU_Obj* object = dynamic_cast<CRU_Obj*>(idbUnits[o]);
        if (object == nullptr)
            continue;
        CheckIdbRuInstanceInfo record;
        CheckIdbRuSideInfo& side = record.idbSide;
        side.systemType = object->GetFrequency();
        side.expected = object->IsExpected() ? 1 : 0;
        record.instance = BYTE(object->GetIndex());
        object->GetName(side.name);
        object->GetPositionInfo(side.positionText);
        object->GetProductNo(side.productNo);
        record.sides = CheckIdbRuInstanceInfo::kIdbSide;
        // 0 stands for Uncombined and 1 for Hybrid combiner, as the switch texts in
        // CompareMevuRadio show. An IDB record starts as Uncombined, and only an RUG with an
        // ftHCOMB function is raised to 1.
        side.ucHc = 0;
        CArray<FuncId, FuncId> funcs;
        object->GetFuncIdList(funcs, ftNoUnit);
        // Frequencies 0 to 31 name a band directly. The values -1 and 32 do not, and for a VAV
        // unit they lead to the lookup below. In other cases the band text stays as it was.
        if (side.systemType >= 0 && side.systemType <= 31)
            side.bandText = BandText(side.systemType);
        else if ((side.systemType == -1 || side.systemType == 32) && Contains(side.name, "VAV"))
        {
            // A radio group takes the band of its first radio unit.
            if (CRU_Obj* first = m_pObjectManager->GetRU_Obj(
                    ftRUS, FirstREinREG(m_pObjectManager->GetConfigObj(), object->GetIndex()));
                first != nullptr)
                side.systemType = first->GetFrequency();
            side.bandText = BandText(side.systemType);
        }
        // The first function decides the category, so a unit without functions cannot be filed.
        if (funcs.GetSize() == 0)
            continue;
        const char* category = nullptr;
        BYTE flag = 0;
        // CountedCategory fills in category and record.kind itself when it answers true. These
        // units need none of the details below and are added at once.
        if (CountedCategory(int(funcs[0].funcType), category, record.kind))
        {
            AddToRuMap(map, category, record, "IDB", 1);
            continue;
        }
        switch (int(funcs[0].funcType))
        {
        case 151:
        {
            category = "RADIO";
            record.kind = ckRadio;
            // The first match wins, so a name holding both "DADI" and "RUS" becomes "DADI". The
            // hardware side also reduces its names to "DADI" or "RUS".
            if (Contains(side.name, "DADI"))
                side.name = "DADI";
            else if (Contains(side.name, "RUS"))
                side.name = "RUS";
            else if (Contains(side.name, "VAV la") || Contains(side.name, "VAV ma"))
                side.name = "DADI nu";
            else if (Contains(side.name, "VAV pu"))
                side.name = "DADI puA";
            if (config != nullptr)
                config->GetRE_Name(side.ruTypeName, object->GetIndex());
            // Compares the whole text, so only a bare "RUS" or "DADI" gets the "ka" ending. A
            // longer type name is left alone.
            if (side.ruTypeName == "RUS")
                side.ruTypeName = "RUS ka";
            else if (side.ruTypeName == "DADI")
                side.ruTypeName = "DADI ka";
            side.ruTypeName.Trim();
            // Gives the parts of a VAV group the instance of the group's first radio unit. If
            // units 4 and 5 belong to a group whose first unit is 4, both are filed under 4. The
            // hardware side reaches the same number through its group id.
            if (Contains(side.ruTypeName, "VAV") && config != nullptr)
                record.instance = BYTE(FirstREinREG(config, config->GetREGIndex(record.instance)));
            // Must follow the group step above, which works on the unit numbers of the
            // configuration object. The hardware side translates at the same revision and also
            // last; if only one side did so, the records would no longer meet under one instance.
            if (rev >= 180)
                record.instance = BYTE(m_pApp->GetRESequenceNumber(record.instance));
            break;
        }
        case 1:
            // A function of type 1 counts as an RUG only when the station's radio kind is 1. The
            // continue here and in the other cases goes on with the next unit, so nothing is added
            // to the map.
            if (radioKind != 1)
                continue;
            category = "RADIO";
            record.kind = ckRUG;
            side.name = "RUG";
            side.ruTypeName = "RUG zoli";
            // Starts at 1 because funcs[0] is the type 1 function that led here.
            for (INT_PTR f = 1; f < funcs.GetSize(); ++f)
                if (funcs[f].funcType == ftHCOMB)
                    side.ucHc = 1;
            break;
        case 99:
            if (!tmaGate)
                continue;
            category = "TMA_CM";
            record.kind = ckTMA_CM;
            break;
        case 20:
        case 21:
        {
            if (!tmaGate)
                continue;
            category = "TMA";
            // The unit counts as externally powered only if it is a CALNA_Obj, its type could be
            // read and the type is 4. In all other cases it is filed as a plain TMA.
            int tmaType = 0;
            auto* const alna = dynamic_cast<CALNA_Obj*>(object);
            const ServiceResult read = alna != nullptr ? alna->GetTMA_Type(tmaType) : srError;
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            record.kind = read == srOK && tmaType == 4 ? ckTMA_ExtPowered : ckTMA;
            // Moves the B units to a range of their own so that they do not share an instance with
            // an A unit of the same index: A unit 3 stays 3, B unit 3 becomes 103. The sum fits in
            // a BYTE up to index 155.
            if (funcs[0].funcType == ftALNA_B)
                record.instance = BYTE(object->GetIndex() + 100);
            break;
        }
        case 5:
        {
            // The lookup works on a copy, so the record keeps the unit's IDB name while the
            // looked-up name picks the PSU category.
            CString shown = side.name;
            GetDetectedIDB_CorrespondingName(ftPSU, 0, 15, shown);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            flag = 1;
            if (Contains(shown, "PSU_DC"))
            {
                category = "PSU_DC";
                record.kind = ckPSU_DC;
            }
            else if (Contains(shown, "PSU_AC") || Contains(shown, "EPC Bus"))
            {
                category = "PSU_AC";
                record.kind = ckPSU_AC;
            }
            else
            {
                category = "PSU";
                record.kind = ckPSU;
            }
            break;
        }
        case 142:
            category = "SCU";
            record.kind = ckSCU;
            side.smokeDetector = smoke ? 1 : 0;
            side.alarmPortCount = entryCount;
            break;
        default:
            continue;
        }
        AddToRuMap(map, category, record, "IDB", flag);
    }
    VELK_RETURN();
}

// The counterpart of ConvertIDBRUsToCheckIdbType for the detected units: it fills the hardware
// side and must arrive at the same category and instance for the two to meet. Unlike there, all
// functions of a unit are looked at, so one unit can add several records. It too can return on an
// error with the map partly filled.
void CKolm_Obj::ConvertDetectedRUsToCheckIdbType(const DetectedList& detected, CabinetType detCab,
                                                 int radioKind, CheckIdbRuMap& map,
                                                 const AlarmPortConfiguration& alarmCaps)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ConvertDetectedRUsToCheckIdbType()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    const bool hwSmoke = SmokeDetector(alarmCaps);
    const int capCount = int(alarmCaps.funcList.GetSize());
    const bool bands = GetKolm_Capabilities(kcRU_Frequencies) != 0;
    const bool tmaGate = radioKind != 1 || GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    FrequencyList frequencies;
    // True only when the frequency list was read and is not empty. Otherwise the type 151 radios
    // below take their system type from the unit name. A failed read is logged and the run goes
    // on, unless it left an error pending.
    bool ok = false;
    if (bands)
    {
        const ServiceResult read = GetFrequencies(frequencies);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        ok = read == srOK;
        CString line;
        if (ok && frequencies.GetSize() == 0)
        {
            WriteLog(2, VELK_SOURCE_FILE, __LINE__, "GetFrequencies successed but the value is empty");
            ok = false;
        }
        else if (!ok)
        {
            line.Format("GetFrequencies failed with reason: %d", int(read));
            WriteLog(2, VELK_SOURCE_FILE, __LINE__, line);
        }
    }
    CIDB_Obj* idbObject = m_pObjectManager->GetIDB_Obj();
    const StructRev rev = idbObject != nullptr ? idbObject->GetStructRev() : StructRev(0);
    for (INT_PTR u = 0; u < detected.GetSize(); ++u)
    {
        const DetectedRU_Info* unit = detected[u];
        if (unit == nullptr)
            continue;
        CheckIdbRuInstanceInfo record;
        CheckIdbRuSideInfo& side = record.hwSide;
        record.instance = unit->instance;
        side.name = unit->name;
        // Marks the name only. The TMA case below decides by unit->mayExist and not by this text.
        if (unit->mayExist != 0)
            side.name += " may exist";
        side.positionText = unit->positionText;
        side.position = unit->position;
        side.productNo = unit->productNo;
        side.serialNo = unit->serialNo;
        side.groupId = unit->groupId;
        side.ucHc = unit->uchcSwitch;
        record.sides = CheckIdbRuInstanceInfo::kHwSide;
        for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
        {
            const FuncId& function = unit->funcIds[f];
            const char* category = nullptr;
            BYTE flag = 0;
            // The unit's other functions are still looked at after a counted one, as the continue
            // belongs to the inner loop.
            if (CountedCategory(int(function.funcType), category, record.kind))
            {
                AddToRuMap(map, category, record, "Kolm", 1);
                continue;
            }
            switch (int(function.funcType))
            {
            case 99:
                if (!tmaGate)
                    continue;
                category = "TMA_CM";
                record.kind = ckTMA_CM;
                break;
            case 20:
                if (!tmaGate)
                    continue;
                category = "TMA";
                // TMAs that may exist get a kind of their own; CompareMevuTMA reports them in
                // addition to the certain ones.
                record.kind = unit->mayExist != 0 ? ckTMA_MayExist : ckTMA;
                break;
            case 5:
                flag = 1;
                // The hardware side tells the PSU kinds apart by the detected unit type, where the
                // IDB side has to go by name. The resulting category keys must be spelled the same
                // on both sides.
                if (OneOf(unit->ruType, {rutPSU_DC, rutPSU_DC_Alt}))
                {
                    category = "PSU_DC";
                    record.kind = ckPSU_DC;
                }
                else if (OneOf(unit->ruType, {rutPSU_AC, rutPSU_AC_Alt}))
                {
                    category = "PSU_AC";
                    record.kind = ckPSU_AC;
                }
                else
                {
                    category = "PSU";
                    record.kind = ckPSU;
                }
                break;
            case 142:
                // With detected cabinet type 51 no SCU is recorded for the hardware side.
                if (int(detCab) == 51)
                    continue;
                category = "SCU";
                record.kind = ckSCU;
                side.smokeDetector = hwSmoke ? 1 : 0;
                side.alarmPortCount = capCount;
                break;
            case 151:
            {
                category = "RADIO";
                record.kind = ckRadio;
                // Tests unit->name and not side.name, which may already carry the "may exist"
                // ending or a replaced name. Whatever is not a DADI is reported as RUS.
                side.name = Contains(unit->name, "DADI") ? "DADI" : "RUS";
                side.ruTypeName = unit->ruTypeName;
                side.ruTypeName.Trim();
                if (bands && ok)
                {
                    side.systemType = int(LookUpRU_SystemType(frequencies, ftRUS, function.instance));
                    // A lookup result outside 0 to 31 names no band, so the band text stays empty
                    // while systemType keeps the value.
                    if (side.systemType >= 0 && side.systemType <= 31)
                        side.bandText = BandText(side.systemType);
                }
                else
                {
                    side.systemType = int(ConvertFrequencyToSystemType(unit->name));
                    if (side.systemType != -1)
                        side.bandText = BandText(side.systemType);
                }
                // These models are radio groups on the IDB side. A group id such as "158_3" gives
                // group 3, and the record takes the instance of that group's first radio unit.
                // Without "158_" in the id the unit keeps its detected instance. If the group has
                // no first unit, the -1 becomes 255.
                if (Contains(side.ruTypeName, "DADI nu") || Contains(side.ruTypeName, "DADI ny") ||
                    Contains(side.ruTypeName, "DADI puA"))
                {
                    side.groupId.Trim();
                    if (Contains(side.groupId, "158_"))
                        record.instance =
                            BYTE(FirstREinREG(m_pObjectManager->GetConfigObj(), GroupNumber(side.groupId)));
                }
                // The same translation as on the IDB side, again after the group step.
                if (rev >= 180)
                    record.instance = BYTE(m_pApp->GetRESequenceNumber(record.instance));
                break;
            }
            case 1:
                // Type 1 functions of other unit types are not taken as radios.
                if (unit->ruType != rutRUG_Zoli)
                    continue;
                category = "RADIO";
                record.kind = ckRUG;
                side.name = "RUG";
                side.ruTypeName = "RUG zoli";
                if (bands)
                {
                    side.systemType = int(LookUpRU_SystemType(frequencies, ftTRX, function.instance));
                    if (ok && side.systemType >= 0 && side.systemType <= 31)
                        side.bandText = BandText(side.systemType);
                }
                else
                {
                    side.systemType = int(ConvertFrequencyToSystemType(unit->name));
                    if (side.systemType != -1)
                        side.bandText = BandText(side.systemType);
                }
                break;
            default:
                continue;
            }
            // One check for the lookups of all the cases above, made before the record reaches the
            // map.
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            AddToRuMap(map, category, record, "Kolm", flag);
        }
    }
    VELK_RETURN();
}

// Files alarm inlets under "ALARM": external alarms and ARAE faults from the IDB side, the inlets
// flagged in alarmCaps from the hardware side. CompareMevuAlarms later reports the inlets that
// have only an IDB side. Below struct revision 171 nothing is added, so that rule then stays
// silent.
void CKolm_Obj::ConvertAlarmsToCheckIDBType(const AlarmPortConfiguration& alarmCaps, CheckIdbRuMap& map)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::ConvertAlarmsToCheckIDBType()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    CIDB_Obj* idbObject = m_pObjectManager->GetIDB_Obj();
    if (idbObject == nullptr || idbObject->GetStructRev() < 171)
        VELK_RETURN();
    // The lists' records are this run's, whatever the reads answer.
    AlarmInletLists lists;
    ExternalAlarmList& alarms = lists.alarms;
    ARAE_FaultList& faults = lists.faults;
    (void)m_pApp->GetExtal(alarms);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    (void)m_pApp->GetARAE_Faults(faults);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    CByteArray flags;
    // The position in this array is the inlet number: a nonzero flags[5] means that the station
    // has inlet 5.
    alarmCaps.GetInletFlags(flags);
    // An inlet needs no more than its number and its side. The names and counts of the record stay
    // at their defaults.
    auto add = [&](int inlet, bool station)
    {
        CheckIdbRuInstanceInfo record;
        record.kind = ckAlarm;
        record.sides = station ? CheckIdbRuInstanceInfo::kHwSide : CheckIdbRuInstanceInfo::kIdbSide;
        record.instance = BYTE(inlet);
        AddToRuMap(map, "ALARM", record, station ? "Kolm" : "IDB", 0);
    };
    for (INT_PTR i = 0; i < alarms.GetSize(); ++i)
        if (alarms[i] != nullptr)
            add(alarms[i]->inletNo, false);
    for (INT_PTR i = 0; i < faults.GetSize(); ++i)
        if (faults[i] != nullptr)
            add(faults[i]->inletNo, false);
    for (INT_PTR i = 0; i < flags.GetSize(); ++i)
        if (flags[i] != 0)
            add(int(i), true);
    VELK_RETURN();
}

// Compares the cabinet product names and leaves the check out where a system controller is
// supported. A difference or an undefined hardware name goes to text, which makes the whole result
// not conforming; a match goes to info.
void CKolm_Obj::CompareMevuCabinets(const DetectedList& detected, const IdbUnitList& idbUnits, CString& text,
                                    CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMevuCabinets()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const bool controller = m_pApp->IsSupportSystemController();
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (controller)
        VELK_RETURN();
    CString hwName, idbName;
    GetCabinetNames(detected, idbUnits, hwName, idbName);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // Done before the comparison, so the IDB name is held against the replaced form: "SUP x" is
    // compared and reported as "Kolm x". A name that is just "SUP", in any case, stays as it is.
    if (hwName.CompareNoCase("SUP") != 0 && hwName.CompareNoCase("Lafe") != 0)
        hwName.Replace("SUP", "Kolm");
    if (hwName.IsEmpty())
        text += "Info        *  Cabinet Product Name: Not defined\r\n";
    else if (hwName != idbName)
        text += "Info        " + GetMismatchText(hwName, idbName);
    else
        info += "OK          *  " + hwName + kLineEnd;
    VELK_RETURN();
}

// Walks the radios in instance order and compares the name keys that GetRUNames gives for both
// sides. Other radios are judged at once. A VAV unit can consist of several radio parts, so its
// verdict may have to wait until the next instance shows a different key; marker carries that
// state from one instance to the next. What is still waiting after the last instance is written
// after the loop.
void CKolm_Obj::CompareMevuRadio(CheckIdbRuMap& map, int allRadiosExpected, CString& text, CString& info,
                                 CString& notes)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMevuRadio()");
    // The walk's marker: before the first instance, a group matched so far, a group pending on one
    // side, a group closed, or the key of a group already reported.
    enum class Marker
    {
        start,
        same,
        idbPending,
        stationPending,
        empty,
        key
    };
    // Expected course for a matching VAV group: start, then same at its first record, then empty
    // once its OK line is written.
    Marker marker = Marker::start;
    // Counts only while marker is Marker::key, which is why markerIs tests both.
    CString markerKey;
    auto markerIs = [&](const CString& key) { return marker == Marker::key && markerKey == key; };
    auto setKey = [&](const CString& key)
    {
        marker = Marker::key;
        markerKey = key;
    };
    CString hwKey, idbKey, line;
    // Set again for each instance. 1 holds back the OK line, either because a difference was
    // reported or because the verdict has to wait.
    int found = 0;
    CArray<CheckIdbRuInstanceInfo, const CheckIdbRuInstanceInfo&> radios;
    if (auto it = map.find("RADIO"); it != map.end())
    {
        it->second->SortInstances();
        radios.Copy(it->second->instances);
    }
    const bool switches = GetKolm_Capabilities(kcUC_HC_Switch) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    for (INT_PTR r = 0; r < radios.GetSize(); ++r)
    {
        const CheckIdbRuInstanceInfo& radio = radios[r];
        found = 0;
        // The keys of the previous instance have to be saved before GetRUNames fills in new ones.
        // The waiting verdicts below are written with them.
        const CString prevHW = hwKey;
        const CString prevIDB = idbKey;
        hwKey.Empty();
        idbKey.Empty();
        GetRUNames(radio, hwKey, idbKey);
        // Closes the previous group before the current radio is judged. A matched group gets its
        // OK line once both keys have changed; a group seen on one side only gets its line once
        // the key of that side has changed.
        if (Contains(prevHW, "VAV") && marker == Marker::same && prevHW != hwKey && prevIDB != idbKey &&
            prevHW == prevIDB)
        {
            info += "OK          *  " + prevHW + kLineEnd;
            marker = Marker::empty;
        }
        else if (marker == Marker::idbPending && prevIDB != idbKey)
        {
            line.Format("Info        *  %s is defined in IDB but was not found in HW.\r\n",
                        prevIDB.GetString());
            text += line;
            marker = Marker::empty;
        }
        else if (marker == Marker::stationPending && prevHW != hwKey)
        {
            line.Format("Info        *  %s was not defined in IDB but is present in HW.\r\n",
                        prevHW.GetString());
            text += line;
            marker = Marker::empty;
        }
        const bool hasIdb = (radio.sides & CheckIdbRuInstanceInfo::kIdbSide) != 0;
        const bool hasHw = (radio.sides & CheckIdbRuInstanceInfo::kHwSide) != 0;
        // allRadiosExpected makes every radio count as expected. This turns the differences into
        // "Warning" and drops the "(Not present)" remark.
        const bool expected = radio.idbSide.expected != 0 || allRadiosExpected != 0;
        const char* sev = expected ? "Warning" : "Info";
        const char* np = expected ? "" : "(Not present)";
        // A VAV unit with a radio part more on one side than on the other.
        auto twoInIdb = [&]
        {
            line.Format("%s *  %s %s (2 RE) is defined in IDB but %s (1 RE) was found in HW.\r\n", sev,
                        idbKey.GetString(), np, idbKey.GetString());
            text += line;
            found = 1;
            marker = Marker::empty;
        };
        auto twoInHw = [&]
        {
            line.Format("Info        *  %s (1 RE) was defined in IDB but %s (2 RE) is present in HW.\r\n",
                        hwKey.GetString(), hwKey.GetString());
            text += line;
            found = 1;
            marker = Marker::empty;
        };
        // Found in the hardware only. The first part of a VAV unit just sets the marker, and a
        // second part with the same key adds nothing, so one line results for the unit. If the
        // marker says same, the group already matched with one part, and this is the second part
        // that the IDB lacks. Other radios are reported at once.
        if (hasHw && !hasIdb)
        {
            const bool vav = Contains(hwKey, "VAV");
            if (vav && prevHW != hwKey && marker != Marker::stationPending && marker != Marker::same)
                marker = Marker::stationPending;
            else if (vav && marker == Marker::same)
                twoInHw();
            else if (!vav)
            {
                line.Format("Info        *  %s was not defined in IDB but is present in HW.\r\n",
                            hwKey.GetString());
                text += line;
            }
            continue;
        }
        // The mirror case, in the IDB only. A radio that is not expected may be missing without a
        // line, except for the extra part of a VAV group that has already matched.
        if (hasIdb && !hasHw)
        {
            const bool vav = Contains(idbKey, "VAV");
            if (expected && vav && prevIDB != idbKey && marker != Marker::idbPending &&
                marker != Marker::same)
                marker = Marker::idbPending;
            else if (vav && marker == Marker::same)
                twoInIdb();
            else if (expected && !vav)
            {
                line.Format("%s *  %s is defined in IDB but was not found in HW.\r\n", sev,
                            idbKey.GetString());
                text += line;
            }
            continue;
        }
        if (!hasIdb && !hasHw)
            continue;
        auto mismatch = [&]
        {
            line.Format("%s *  %s %s is defined in IDB but %s was found in HW.\r\n", sev, idbKey.GetString(),
                        np, hwKey.GetString());
            text += line;
        };
        const bool idbVav = Contains(idbKey, "VAV");
        const bool hwVav = Contains(hwKey, "VAV");
        // Gives the one of the three VAV models that occurs in the key, or an empty text, so that
        // two units can be compared by model apart from the rest of their keys.
        auto model = [](const CString& key)
        {
            for (const char* m : {"VAV la", "VAV ma", "VAV pu"})
                if (key.Find(m) >= 0)
                    return CString(m);
            return CString();
        };
        // A VAV unit on one side and another radio on the other can never match, so this is
        // reported without looking at models or groups.
        if (idbVav != hwVav)
        {
            mismatch();
            found = 1;
        }
        else if (!idbVav)
        {
            // "DADI puDS" in the IDB is accepted as "DADI pu" in the hardware. The replaced key is
            // also the one shown if the rest still differs.
            if (Contains(idbKey, "DADI puDS"))
                idbKey.Replace("DADI puDS", "DADI pu");
            if (idbKey != hwKey)
            {
                mismatch();
                found = 1;
            }
        }
        else if (!model(idbKey).IsEmpty() && !model(hwKey).IsEmpty() && model(idbKey) != model(hwKey))
        {
            // Reports a model difference once per unit: later parts with the same IDB key find the
            // marker set and stay silent. found is set for them as well, or they would get an OK
            // line.
            if (!markerIs(idbKey))
            {
                mismatch();
                setKey(idbKey);
            }
            found = 1;
        }
        else if (!model(idbKey).IsEmpty() && model(idbKey) == model(hwKey))
        {
            const bool group = Contains(radio.hwSide.groupId, "158_");
            // The order of these tests matters. A unit that has been reported stays silent, then
            // the band and the full key are compared, and a unit without a "158_" group id can
            // only be reported as not fully validated. Parts are counted only when all of this
            // agrees.
            if (markerIs(hwKey))
                found = 1;
            else if (radio.idbSide.systemType != radio.hwSide.systemType)
            {
                mismatch();
                found = 1;
                setKey(hwKey);
            }
            else if (idbKey != hwKey && group)
            {
                mismatch();
                found = 1;
                setKey(hwKey);
            }
            else if (!group)
            {
                line.Format("%s  *  %s is defined in IDB and a %s was found in HW.\r\n", sev,
                            idbKey.GetString(), hwKey.GetString());
                text += line + "         Can not validate all data, not supported by Kolm.\r\n";
                found = 1;
                // Keeps the remaining parts with this key from repeating the two lines.
                setKey(hwKey);
            }
            else if (marker == Marker::same)
            {
                found = 0;
                marker = Marker::empty;
            }
            else if (radio.idbParts > radio.hwParts)
                twoInIdb();
            else if (radio.hwParts > radio.idbParts)
                twoInHw();
            else
            {
                // Matches so far, but a record for one more part may follow on one side. The OK
                // line waits for the next instance or for the end of the loop.
                found = 1;
                marker = Marker::same;
            }
        }
        // Tested on top of the name comparison, so one radio can get two lines. A hardware value
        // of 2 is left out of the test. With 1 in the hardware and 0 in the IDB, the line says
        // Hybrid combiner against Uncombined.
        if (switches && radio.hwSide.ucHc != 2 && radio.hwSide.ucHc != radio.idbSide.ucHc)
        {
            line.Format("%s %d", radio.hwSide.name.GetString(), int(radio.instance));
            text +=
                "Warning *  " + line +
                (radio.hwSide.ucHc == 1 ? " has UC/HC switch set to Hybrid combiner mode but in IDB it is "
                                          "Uncombined.\r\n"
                                        : " has UC/HC switch set to Uncombined mode but in IDB it is Hybrid "
                                          "combiner.\r\n");
            found = 1;
        }
        else if (found == 0 && !markerIs(idbKey) && !markerIs(hwKey))
            info += "OK          *  " + hwKey + kLineEnd;
    }
    // The last group has no following instance to close it. The keys still belong to it, since a
    // change of key would have written its line inside the loop.
    if (marker == Marker::idbPending)
    {
        line.Format("Info        *  %s is defined in IDB but was not found in HW.\r\n", idbKey.GetString());
        text += line;
    }
    else if (marker == Marker::stationPending)
    {
        line.Format("Info        *  %s was not defined in IDB but is present in HW.\r\n", hwKey.GetString());
        text += line;
    }
    else if (found != 0 && Contains(hwKey, "VAV") && marker == Marker::same)
        info += "OK          *  " + hwKey + kLineEnd;
    DeleteCategory(map, "RADIO");
    // A second read only for the note; its failure drops the note.
    DetectedList again;
    CArray<RUS_HW_Info, const RUS_HW_Info&> rusHw;
    AlarmPortConfiguration ports;
    const ServiceResult read = GetDetectedRU_Info(again, rusHw, ports);
    const int kind = GetDetectedRadioUnitType(again);
    // Freed before the error check, so that the failure path does not leave the list behind.
    DeleteDetectedRUs(again);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (read == srOK && (kind == 2 || kind == 3))
        notes +=
            "Note: Only radio units connected to CPRI ports that are configured in the IDB in Kolm can be "
            "detected.\r\n\r\n";
    VELK_RETURN();
}

// Judges TMAs by number only, and only if the station has the TMA_CM capability and no MCTR
// capability tested below is set. In other cases the category is removed without a line.
void CKolm_Obj::CompareMevuTMA(CheckIdbRuMap& map, CString& text, CString& info, CString& notes)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMevuTMA()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    bool mctr = false;
    CIDB_Obj* idbObject = m_pObjectManager->GetIDB_Obj();
    if (idbObject != nullptr && idbObject->GetStructRev() >= 176)
    {
        Kolm_MCTR_Capabilities capabilities;
        if (m_pApp->GetKolm_MCTR_Capabilities(capabilities) == srOK)
        {
            // The reported number is limited to the size of the array, so a larger value cannot
            // lead the loop past its end.
            const DWORD n =
                std::min<DWORD>(DWORD(capabilities.number), DWORD(std::size(capabilities.capability)));
            // One capability word with the bit set is enough; the || skips the test for the words
            // after it.
            for (DWORD i = 0; i < n; ++i)
                mctr = mctr || CConfigObj::IsMCTRCapabilityBitSet(1, DWORD(capabilities.capability[i]));
        }
        // A failed read only drops the MCTR test.
        if (!facade::NoErrorPending())
            ClearErrorStatus();
    }
    const bool tmaCapability = GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    auto it = map.find("TMA");
    if (tmaCapability && !mctr && it != map.end())
    {
        const CheckIdbRuInfo& tma = *it->second;
        // TMAs that may exist are always reported, even when the certain counts agree, because the
        // true number is then open. Equal counts give an OK line, but 0 against 0 gives none.
        if (tma.hwMayExistCount > 0)
            text += TMA_Line(tma, true);
        else if (tma.hwCount != tma.idbCount)
            text += TMA_Line(tma, false);
        else if (tma.idbCount != 0)
            GetInfoString('o', info, "TMA", tma.idbCount, tma.hwCount);
        if (tma.hwCount > 0)
            notes +=
                "Note: Any current-consuming device connected to an RF port may be reported as a TMA.\r\n";
    }
    DeleteCategory(map, "TMA");
    VELK_RETURN();
}

// Compares the number of SCUs through ScuLine and then the smoke detector. The category is erased
// on each way out once it has been found, the failure path included.
void CKolm_Obj::CompareMevuSCU(CheckIdbRuMap& map, CabinetType idbCabinet, CabinetType detCabinet,
                               CString& text, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMevuSCU()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    auto it = map.find("SCU");
    if (it == map.end())
        VELK_RETURN();
    const CheckIdbRuInfo& scu = *it->second;
    const int idbCab = int(idbCabinet);
    const int detCab = int(detCabinet);
    // The first instance is enough, as the converters write the same station-wide value into each
    // SCU record of their side. Without instances both values are false and no smoke detector line
    // follows.
    const bool idbSmoke = scu.instances.GetSize() > 0 && scu.instances[0].idbSide.smokeDetector != 0;
    const bool hwSmoke = scu.instances.GetSize() > 0 && scu.instances[0].hwSide.smokeDetector != 0;
    // SCUs that are named but not expected do not count, so they cannot cause a difference by
    // being absent.
    const int n = ExpectedIdbCount(scu);
    if (scu.hwCount > 0 || n > 0)
        ScuLine(text, info, n, scu.hwCount, idbCab, detCab);
    if (idbSmoke != hwSmoke)
    {
        // Asked only when the two sides differ. Without system controller support the difference
        // is not reported.
        const bool controller = m_pApp->IsSupportSystemController();
        if (!facade::NoErrorPending())
        {
            DeleteCategory(map, "SCU");
            VELK_FAILURE_RETURN();
        }
        if (controller)
            text +=
                hwSmoke
                    ? "Info        *  Smoke detector installed in Kolm, No Smoke Detector defined in IDB.\r\n"
                    : "Info        *  Smoke detector defined in IDB, No Smoke Detector installed in "
                      "Kolm.\r\n";
    }
    DeleteCategory(map, "SCU");
    VELK_RETURN();
}

// Judges the remaining categories by number alone. A difference goes to text and makes the result
// not conforming, while equal numbers go to info.
void CKolm_Obj::CompareMevuRUsByCount(CheckIdbRuMap& map, CString& text, CString& info)
{
    // "PDU" and "PSU_DC": the one made later is reported first.
    auto created = [&](const char* key) -> int
    {
        auto it = map.find(key);
        return it == map.end() ? -1 : it->second->createdOrder;
    };
    const bool pduLater = created("PDU") > created("PSU_DC");
    // Both outcomes of pduLater list the same eight keys; only the places of "PDU" and "PSU_DC"
    // change.
    const char* const order[] = {
        "SAU", "SU", "ECM", pduLater ? "PDU" : "PSU_DC", pduLater ? "PSU_DC" : "PDU", "BFU", "PSU", "PSU_AC"};
    for (const char* key : order)
    {
        auto it = map.find(key);
        if (it == map.end() || it->second->compareByCount == 0)
            continue;
        const CheckIdbRuInfo& category = *it->second;
        // With two units in the IDB, one of them not expected, and one in the hardware, 1 meets 1
        // and the category is OK. If both numbers are 0 it is left out of the report.
        const int n = ExpectedIdbCount(category);
        if (category.hwCount == 0 && n == 0)
            continue;
        if (category.hwCount != n)
            GetInfoString('i', text, key, n, category.hwCount);
        else
            GetInfoString('o', info, key, n, category.hwCount);
    }
}

// Lists the inlets that the IDB uses but the station does not offer. The lines go to info and not
// to text, so they do not change the result of CompareMevu.
void CKolm_Obj::CompareMevuAlarms(CheckIdbRuMap& map, CabinetType idbCab, AlarmPortConfiguration& cfg,
                                  CString& info)
{
    auto it = map.find("ALARM");
    if (it == map.end())
        return;
    CArray<int, int> inlets;
    const CheckIdbRuInfo& alarms = *it->second;
    for (INT_PTR i = 0; i < alarms.instances.GetSize(); ++i)
        if (alarms.instances[i].sides == CheckIdbRuInstanceInfo::kIdbSide)
            inlets.Add(alarms.instances[i].instance);
    if (inlets.GetSize() == 0)
        return;
    info += kLineEnd;
    SortIntList(inlets);
    for (INT_PTR i = 0; i < inlets.GetSize(); ++i)
    {
        int port = 0;
        // Translates the inlet number into the unit and the port on it, which GetHW_Unit writes to
        // port. The line shows that port, not the inlet number of the record.
        const CString unit = GetHW_Unit(cfg, idbCab, false, inlets[i], port);
        CString line;
        line.Format("Info        *  Alarm Inlet %i on %s is not supported.\r\n", port, unit.GetString());
        info += line;
    }
}

// Runs the whole comparison: the converters fill one map from both sides, then the rule sets read
// it and write to text and info. Anything in text makes the result srIDB_NotConforming, whatever
// severity the line shows. An empty text gives srNoReasonForUpgrade, and a pending error gives
// srIncompatible.
ServiceResult CKolm_Obj::CompareMevu(int allRadiosExpected, CString& text, CString& info,
                                     DetectedList& detected,
                                     const CArray<RUS_HW_Info, const RUS_HW_Info&>& rusHw,
                                     IdbUnitList& idbUnits, const AlarmPortConfiguration& alarmCaps)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMevu()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srIncompatible);
    // From here on the detected units are freed on every return, early ones included. The caller
    // must not use or free them after that.
    struct Release
    {
        DetectedList& list;
        ~Release() { DeleteDetectedRUs(list); }
    } release{detected};
    CString notes;
    CheckIdbRuMap map;
    const CabinetType idbCab = m_pApp->GetCabinetType(kMainCabinet, CString());
    // A pending error must not pass for a station that agrees: 12, the error kept.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srIncompatible);
    const CabinetType detCab = GetDetectedCabinetType(detected, 0);
    const int radioKind = GetDetectedRadioUnitType(detected);
    // The TMA records come from these units, so they have to be in the list before the IDB side is
    // converted. The caller's own idbUnits is changed by this.
    m_pObjectManager->GetRU_Objs(ftALNA_A, idbUnits, 0);
    m_pObjectManager->GetRU_Objs(ftALNA_B, idbUnits, 0);
    // The converters return nothing and may stop halfway. The error check after the last of them
    // keeps a partly filled map from being judged.
    ConvertIDBRUsToCheckIdbType(idbUnits, radioKind, map);
    ConvertDetectedRUsToCheckIdbType(detected, detCab, radioKind, map, alarmCaps);
    AlarmPortConfiguration cfg;
    (void)m_pApp->GetAlarmPortConfiguration(cfg);
    ConvertAlarmsToCheckIDBType(alarmCaps, map);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srIncompatible);
    // The order of these calls is the order of the lines in the report. The radio, TMA and SCU
    // rules also erase their category from the map when they are done with it.
    CompareMevuCabinets(detected, idbUnits, text, info);
    CompareMevuRadio(map, allRadiosExpected, text, info, notes);
    CompareMevuTMA(map, text, info, notes);
    CompareMevuSCU(map, idbCab, detCab, text, info);
    CompareMevuRUsByCount(map, text, info);
    CompareMevuAlarms(map, idbCab, cfg, info);
    if (m_pApp->GetStructRev() >= kRev173)
        text += TestRUS_HW_Info(rusHw);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srIncompatible);
    // The notes go to info, at its end, so a note alone does not make the station not conforming.
    info += "\r\n\r\n" + notes;
    VELK_RETURN(text.IsEmpty() ? srNoReasonForUpgrade : srIDB_NotConforming);
}
