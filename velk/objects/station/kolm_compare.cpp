// What both cabinet series of the hardware-versus-IDB comparison share: the check records' insertion,
// the mismatch line, the band lookups, the IDB units compared, and the names the detected hardware
// shows for IDB units (cabinets and radios included).
#include "station_objects.h"
#include "general/one_of.h"

#include "velk/objects/object_call.h"
#include "velk/objects/units/ru.h"

namespace
{

// The name from its first blank onward; the whole name when it has none.
CString Tail(const CString& name)
{
    // The blank itself stays in the result, so a caller can put a new lead straight before it:
    // "dTRU 3" gives " 3", and "RRU_N" plus that gives "RRU_N 3".
    const int blank = name.Find(' ');
    return blank >= 0 ? name.Mid(blank) : name;
}

} // namespace

// Files one record under its key and merges the hardware and IDB views of the same instance into
// one entry. The record comes by value because its part count is set here. The result is false
// when this side has already filed that instance.
bool CKolm_Obj::AddToRuMap(CheckIdbRuMap& map, const CString& key, CheckIdbRuInstanceInfo record,
                           const CString& source, BYTE compareByCount)
{
    // Only the exact source text "Kolm" selects the hardware side; any other text is filed as IDB.
    const bool station = source == "Kolm";
    const BYTE side = station ? CheckIdbRuInstanceInfo::kHwSide : CheckIdbRuInstanceInfo::kIdbSide;
    bool ok = true;
    auto parts = [station](CheckIdbRuInstanceInfo& info) -> BYTE&
    { return station ? info.hwParts : info.idbParts; };
    parts(record) = 1;
    // Indexing creates an empty pointer for a new key, so null means first use. The map has
    // already grown by then, which makes createdOrder start at 1 and not 0.
    std::unique_ptr<CheckIdbRuInfo>& slot = map[key.GetString()];
    if (slot == nullptr)
    {
        slot = std::make_unique<CheckIdbRuInfo>();
        // Taken from the first record of a key only; a different value passed with a later record
        // of that key has no effect.
        slot->compareByCount = compareByCount;
        slot->createdOrder = int(map.size());
        slot->instances.Add(record);
    }
    else if (record.kind == ckTMA || slot->instances.GetSize() == 0)
        slot->instances.Add(record);
    else
    {
        // TMA records never reach this search: each is appended as its own entry even when the
        // instance number repeats. Other kinds may hold one entry per instance, so the first match
        // is the only one.
        INT_PTR at = -1;
        for (INT_PTR i = 0; i < slot->instances.GetSize() && at < 0; ++i)
            if (slot->instances[i].instance == record.instance)
                at = i;
        if (at < 0)
            slot->instances.Add(record);
        else if ((slot->instances[at].sides & side) != 0)
        {
            // The same side names this instance again. Two hardware records for instance 3 leave
            // one entry with hwParts 2 and hwCount 1, and the second call returns false. The test
            // above reads the side bit of the stored record, so a new record must arrive with its
            // bit set.
            ok = false;
            ++parts(slot->instances[at]);
        }
        else
        {
            // The other side filed this instance first. Only this side's half is copied over; the
            // remaining fields, kind included, stay those of the earlier record.
            CheckIdbRuInstanceInfo& merged = slot->instances[at];
            if (station)
                merged.hwSide = record.hwSide;
            else
                merged.idbSide = record.idbSide;
            merged.sides |= side;
            parts(merged) = 1;
        }
    }
    if (ok)
    {
        // The kind of the record passed in decides the counter, not that of the merged entry.
        // ckTMA_MayExist has a counter of its own on the hardware side only, and ckTMA_ExtPowered
        // on the IDB side only.
        if (station)
            ++(record.kind == ckTMA_MayExist ? slot->hwMayExistCount : slot->hwCount);
        else
            ++(record.kind == ckTMA_ExtPowered ? slot->idbExtPoweredCount : slot->idbCount);
    }
    return ok;
}

CString CKolm_Obj::BandText(int systemType)
{
    CString band = g_systemTypeConvTableObj.ID_ToText(systemType, CT_PLAIN_LOOKUP);
    // The text is cut after "GSM " (four characters), so "GSM 900" becomes "900"; a text without
    // it is returned whole.
    const int gsm = band.Find("GSM ");
    if (gsm >= 0)
        band = band.Mid(gsm + 4);
    return band;
}

CString CKolm_Obj::GetMismatchText(CString& hwName, CString& idbName)
{
    // Both names are trimmed in place, so the caller's strings change too, and a name of blanks
    // counts as absent in the tests below.
    hwName.Trim();
    idbName.Trim();
    CString text = "*  ";
    if (hwName.IsEmpty())
        text += idbName + " is defined in IDB but was not found in HW.";
    else if (idbName.IsEmpty())
        text += hwName + " was not defined in IDB but is present in HW.";
    else
        text += idbName + " is defined in IDB but " + hwName + " was found in HW.";
    return text + "\r\n";
}

ServiceResult CKolm_Obj::GetFrequencies(CArray<RU_Frequency, const RU_Frequency&>& frequencies)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetFrequencies()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(srError);
    // With kept answers present, the list is read from the station once and copied from then on.
    if (m_keptAnswers != nullptr && m_keptAnswers->frequencies)
    {
        frequencies = *m_keptAnswers->frequencies;
        VELK_RETURN(srOK);
    }
    const ServiceResult result = m_pApp->GetFrequencies(frequencies);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(result);
    // Only a clean srOK answer is kept. After any other result the next call asks the station
    // again.
    if (m_keptAnswers != nullptr && result == srOK)
        m_keptAnswers->frequencies = frequencies;
    VELK_RETURN(result);
}

SystemType CKolm_Obj::LookUpRU_SystemType(const CArray<RU_Frequency, const RU_Frequency&>& frequencies,
                                          FuncType funcType, int instance)
{
    // Instance 255 is never looked up, even if the list holds such an entry. It gives 32, the same
    // value as a failed search, which the unit counts treat as an unknown band.
    if (instance != 255)
        for (INT_PTR i = 0; i < frequencies.GetSize(); ++i)
            if (frequencies[i].funcType == int(funcType) && frequencies[i].instance == instance)
                return SystemType(frequencies[i].frequencySystem);
    return SystemType(32);
}

void CKolm_Obj::GetIDBRUList(CArray<CBaseObject*>& units)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetIDBRUList()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    for (int funcType : {0, 1, 4, 5, 6, 79, 80, 97, 82, 99, 102, 142, 143, 144, 151, 161, 162})
        m_pObjectManager->GetRU_Objs(FuncType(funcType), units, 0);
    // Batteries are asked for only when the IDB has a BFU and the main cabinet's power system is
    // not 19. The power system is not read at all without a BFU, so that read cannot fail the call
    // then.
    if (m_pObjectManager->GetNoOfRU(ftBFU) > 0)
    {
        const PowerSystemType power = m_pApp->GetPowerSystem(kMainCabinet);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (int(power) != 19)
            m_pObjectManager->GetRU_Objs(ftBATTERY, units, 0);
    }
    VELK_RETURN();
}

// The name is both input and output. Some cases replace it, the radio case rewrites the name it is
// given, and a value without a rule leaves it alone, so the caller should pass in the unit's own
// name first.
void CKolm_Obj::GetDetectedIDB_CorrespondingName(FuncType funcType, int instance, int ruType, CString& name)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetDetectedIDB_CorrespondingName()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    const int idbCab = int(m_pApp->GetCabinetType(kMainCabinet, CString()));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    switch (int(funcType))
    {
    case 5:
    {
        // This cabinet is settled before the power system is read, so its power supplies get the
        // same name whatever that system is.
        if (idbCab == ctDuvi)
        {
            name = "EPC Bus";
            break;
        }
        const int power = int(m_pApp->GetPowerSystem(kMainCabinet));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // A power system in neither list keeps the name passed in, which the unit counts then
        // search for the same two words.
        if (OneOf(power, {15, 23}))
            name = "PSU_DC";
        else if (OneOf(power, {14, 18, 19, 24, 25, 26}))
            name = "PSU_AC";
        break;
    }
    case 102:
    {
        struct CabinetName
        {
            int type;
            const char* name;
        };
        static const CabinetName kNames[] = {
            {20, "Gilu_TRX"},  {36, "Fuvo_V2"},   {37, "Fipo_V2"},   {40, "Fipo_V3"},   {39, "Buxe_V3"},
            {43, "Fazo_V2"},   {44, "Gexo_V2"},   {45, "Hupe_V2"},   {46, "Jabo_V2"},   {50, "Kolm Kevo"},
            {53, "Kolm Kevo"}, {51, "Kolm Lafe"}, {52, "Kolm Jiru"}, {54, "Kolm Jiru"}, {48, "Kolm Joka"},
            {55, "Kolm Joka"}, {56, "Kolm Kixa"}, {58, "Kolm Kixa"}, {57, "Kolm Koru"}, {63, "Kolm Kusi"},
            {59, "Kolm Kalu"}, {60, "Kolm Kalu"}, {61, "Kolm Jufe"}, {62, "Kolm Jufe"},
        };
        // The conversion table's text is the default, and a row of kNames replaces it. Several
        // types share a name: 50 and 53 both give "Kolm Kevo". Each type has one row, so the order
        // of the rows does not matter.
        name = g_cabinetTypeConvTableObj.ID_ToText(idbCab, CT_PLAIN_LOOKUP);
        for (const CabinetName& row : kNames)
            if (row.type == idbCab)
                name = row.name;
        break;
    }
    case 1:
    {
        // The start value matches none of the type tests below, so as long as it stands the
        // cabinet type alone decides the name.
        BYTE type = 255;
        m_pApp->GetRU_Type(ftTRX, instance, type, "");
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (type == 3)
        {
            // The upper-casing applies to this type only and comes before the prefixes: "dTRU 2"
            // becomes "EDTRU 2" for an EDTRU, while the tail rules keep just " 2". In a cabinet
            // not named here the upper-cased name is the result.
            name.MakeUpper();
            if (ruType == rutEDTRU)
                name = "E" + name;
            else if (idbCab == ctGilu_1)
                name = "DTRU_pila" + Tail(name);
            else if (idbCab == ctDoka || idbCab == ctDokaV2)
                name = "RRU_N" + Tail(name);
        }
        else if (type == 4)
            name = "RRU_M" + Tail(name);
        else if (type == 5)
        {
            const int again = int(m_pApp->GetCabinetType(kMainCabinet, CString()));
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            name = (again == ctDiro ? "RRU_H" : "RRU_T") + Tail(name);
        }
        else if (idbCab == ctDezu)
            name = "RRU_C" + Tail(name);
        else if (OneOf(idbCab, {ctJabo, ctHupe, ctHupeV2, ctJaboV2}) && ruType == rutEDRU)
            name = "E" + name;
        break;
    }
    case 82:
    {
        // The endings matter beyond display: Compare_RUs_without_freq finds "CO" or "HE" in this
        // name to choose the counter. Climate 8 therefore ends up on the CCU_01_CO line.
        const int climate = int(m_pApp->GetClimateSystem(kMainCabinet));
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (OneOf(climate, {8, 11}))
            name = "CCU_01_CO";
        else if (OneOf(climate, {9, 12}))
            name = "CCU_01_HE";
        break;
    }
    case 80:
        name.Format("%s %d", "FCU", instance);
        break;
    case 13:
        name.Format("%s %d", "BATTERY", instance);
        break;
    case 99:
        name = "TMA_CM";
        break;
    default:
        break;
    }
    VELK_RETURN();
}

// Builds both display names of one radio, each as type, band and instance. A string is written
// only when its side has a usable type name; otherwise the caller's text stays, and if that is
// empty a log line records the raw values.
void CKolm_Obj::GetRUNames(const CheckIdbRuInstanceInfo& radio, CString& kolmStr, CString& idbStr)
{
    const CString& hwName = radio.hwSide.ruTypeName;
    CString lead;
    // The order of these tests matters. The special DADI names must come before the general "DADI"
    // test, which would pass them on unchanged, and a name holding both "DADI nu" and "DADI ny"
    // gets "VAV ma".
    if (hwName.Find("DADI nu") >= 0)
        lead = hwName.Find("DADI ny") >= 0 ? "VAV ma" : "VAV la";
    else if (hwName.Find("DADI ny") >= 0)
        lead = "VAV ma";
    else if (hwName.Find("DADI puA") >= 0)
        lead = "VAV pu";
    else if (hwName.Find("DADI puDS") >= 0)
        lead = "DADI pu";
    else if (hwName.Find("RUS") >= 0 || hwName.Find("DADI") >= 0 || hwName.Find("RUG") >= 0 ||
             hwName.Find("VAV") >= 0)
        lead = hwName;
    else if (hwName.Find("RRU") >= 0)
    {
        lead = hwName;
        CovertKolmnameToIDBformat(lead);
    }
    else if (hwName.Find("Radio") >= 0)
    {
        // Only the word is swapped, so "Radio 22" becomes "RRU 22".
        lead = hwName;
        lead.Replace("Radio", "RRU");
    }
    if (!lead.IsEmpty())
        kolmStr.Format("%s %s %d", lead.GetString(), radio.hwSide.bandText.GetString(), int(radio.instance));
    if (kolmStr.IsEmpty())
    {
        CString line;
        line.Format("kolmStr equal to empty! ru name:%s, frequency:%s, instance:%d", hwName.GetString(),
                    radio.hwSide.bandText.GetString(), int(radio.instance));
        WriteLog(1, VELK_SOURCE_FILE, __LINE__, line);
    }
    if (!radio.idbSide.ruTypeName.IsEmpty())
        idbStr.Format("%s %s %d", radio.idbSide.ruTypeName.GetString(), radio.idbSide.bandText.GetString(),
                      int(radio.instance));
    if (idbStr.IsEmpty())
    {
        CString line;
        line.Format("[idbStr equal to empty! please check the original string as following]: ru name:%s, "
                    "frequency:%s radio.instance:%d",
                    radio.idbSide.ruTypeName.GetString(), radio.idbSide.bandText.GetString(),
                    int(radio.instance));
        WriteLog(1, VELK_SOURCE_FILE, __LINE__, line);
    }
}

void CKolm_Obj::GetCabinetNames(const CArray<DetectedRU_Info*>& detected,
                                const CArray<CBaseObject*>& /*idbUnits*/, CString& kolmName, CString& idbName)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetCabinetNames()");
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
    {
        const DetectedRU_Info* unit = detected[i];
        if (unit == nullptr)
            continue;
        for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
        {
            // The first cabinet function found ends the search, so later cabinets are ignored. If
            // there is none, both names keep what the caller put in them.
            if (unit->funcIds[f].funcType != ftCABINET_SUB)
                continue;
            kolmName = unit->name;
            kolmName.TrimRight();
            GetDetectedIDB_CorrespondingName(ftCABINET_SUB, 0, unit->ruType, idbName);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // An instance of 255 shortens the IDB name to its first word, so "Kolm Kevo" becomes
            // "Kolm". The hardware name is not cut.
            if (unit->funcIds[f].instance == 255 && idbName.Find(' ') >= 0)
                idbName = idbName.Left(idbName.Find(' '));
            VELK_RETURN();
        }
    }
    VELK_RETURN();
}
