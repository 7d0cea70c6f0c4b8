/*
 * Supplements the base configuration object where a transceiver gets an RX path through another
 * RRU. The basic configurations of the first two sectors are read from the application at each
 * question, with no caching, and the layout predicates match their texts.
 * IsDependencyWayDataCorrect combines those predicates into one answer: may the base data for this
 * transceiver stand? When it may not, GetDependencyWay inserts two units from a table and
 * GetPortNames supplies fixed port names. GetDependentMainRUs answers the opposite question,
 * leading from a cable unit to its transceivers.
 */
#include "kolm_doka_config_obj.h"

#include "velk/objects/object_call.h"

#include "general/basic_config_info.h"

#include <iterator>

namespace
{

// A supplement row of none.
constexpr FuncId kNone = {ftNoUnit, 255};

struct Supplement
{
    FuncId units[2];
};

// By dependency way (RXA, RXB) and transceiver instance 0 to 5: the two units a transceiver's RX way
// passes through in another RRU.
using SupplementTable = Supplement[2][6];

// Marks a way that needs no supplement; GetDependencyWay recognises it by the first unit and
// returns the base units unchanged.
constexpr Supplement kNo = {{kNone, kNone}};

// Serves both the 1x4 and the 1x4_1x2 layout. The ways cross over: instances 2 and 3 take RXA
// through RXD 0, while instances 0 and 1 take RXB through RXD 1.
const SupplementTable k1x4 = {
    {kNo, kNo, {{{ftRXD, 0}, {ftRRU_RRU_RXA, 0}}}, {{{ftRXD, 0}, {ftRRU_RRU_RXA, 0}}}, kNo, kNo},
    {{{{ftRXD, 1}, {ftRRU_RRU_RXB, 0}}}, {{{ftRXD, 1}, {ftRRU_RRU_RXB, 0}}}, kNo, kNo, kNo, kNo},
};
// Instances 0 and 1 have no supplement, in step with IsDependencyWayDataCorrect, which rejects the
// base data of this layout only from instance 2 on.
const SupplementTable k1x2_1x4 = {
    {kNo, kNo, kNo, kNo, {{{ftRXD, 1}, {ftRRU_RRU_RXA, 0}}}, {{{ftRXD, 1}, {ftRRU_RRU_RXA, 0}}}},
    {kNo, kNo, {{{ftRXD, 2}, {ftRRU_RRU_RXB, 0}}}, {{{ftRXD, 2}, {ftRRU_RRU_RXB, 0}}}, kNo, kNo},
};
const SupplementTable k1x6 = {
    {kNo,
     kNo,
     {{{ftRXD, 0}, {ftRRU_RRU_RXA, 0}}},
     {{{ftRXD, 0}, {ftRRU_RRU_RXA, 0}}},
     {{{ftRXD, 1}, {ftRRU_RRU_RXA, 1}}},
     {{{ftRXD, 1}, {ftRRU_RRU_RXA, 1}}}},
    {{{{ftRXD, 2}, {ftRRU_RRU_RXB, 0}}}, {{{ftRXD, 2}, {ftRRU_RRU_RXB, 0}}}, kNo, kNo, kNo, kNo},
};

// The RX port names and codes of the transceivers whose ways the IDB does not give whole.
const char* const kPortNames[6][2] = {{"RX4", "RX3"}, {"RX4", "RX3"}, {"RX4", "RX3"},
                                      {"RX4", "RX3"}, {"RX4", "RX3"}, {"RX4", "RX3"}};
// Parallel to the names: column n here is the code of column n there, so both tables must change
// together.
const char* const kPortCodes[6][2] = {{"152", "151"}, {"152", "151"}, {"152", "151"},
                                      {"152", "151"}, {"152", "151"}, {"152", "151"}};

bool IsOneOf(const CString& text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (text == name)
            return true;
    return false;
}

CString BasicConfigText(int code)
{
    return g_basicConfigTypeConvTableObj.ID_ToText(code, CT_PLAIN_LOOKUP);
}

// Code 0 means no configuration, so it is refused before any text is looked up.
bool IsTwoByFour(int code)
{
    return code != 0 && IsOneOf(BasicConfigText(code), {"MC9dh_2.4", "MC18dh_2.4"});
}

} // namespace

// Writes the outputs only on success. Callers start them at 0 and combine the result with &&, so a
// failed read makes each layout predicate answer false.
bool CKolm_Doka_ConfigObj::ReadSectors(int& first, int& second)
{
    VELK_TRACE_FUNCTION("CKolm_Doka_ConfigObj::ReadSectors()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // Zeroed beforehand, so a sector that the call leaves alone reads as not configured.
    int configs[MAX_NO_OF_ANTENNA_SECTORS][MAX_NO_OF_ANTENNA_SYSTEMS] = {};
    if (m_pApp->GetSectorConfigs(configs) != srOK || !facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    // Only the first antenna system of each sector decides the layout.
    first = configs[0][0];
    second = configs[1][0];
    VELK_RETURN(true);
}

// Looks at the first sector alone. With a 3.6 first and a 2.4 second sector is1x2_1x4 holds too,
// which is why users that choose a layout test this one first.
bool CKolm_Doka_ConfigObj::is1x6()
{
    int first = 0, second = 0;
    return ReadSectors(first, second) && first != 0 &&
           IsOneOf(BasicConfigText(first), {"MC9dh_3.6", "MC18dh_3.6"});
}

// The second sector must be empty, which keeps this layout apart from is1x4_1x2.
bool CKolm_Doka_ConfigObj::is1x4()
{
    int first = 0, second = 0;
    return ReadSectors(first, second) && IsTwoByFour(first) && second == 0;
}

// Only the second sector is tested; the first may hold any configuration, even another 2.4.
bool CKolm_Doka_ConfigObj::is1x2_1x4()
{
    int first = 0, second = 0;
    return ReadSectors(first, second) && IsTwoByFour(second);
}

bool CKolm_Doka_ConfigObj::is1x4_1x2()
{
    int first = 0, second = 0;
    return ReadSectors(first, second) && IsTwoByFour(first) && second != 0 &&
           IsOneOf(BasicConfigText(second), {"MC9d_2.2", "MC18d_2.2", "MC9dha_2.2", "MC18dha_2.2"});
}

// One sharing sector is enough. The second is asked only when configured, since its code 0 names
// no configuration.
bool CKolm_Doka_ConfigObj::isRX_Sharing()
{
    int first = 0, second = 0;
    if (!ReadSectors(first, second))
        return false;
    const CBasicConfig_Info info;
    return info.GetRX_AntSharing(BasicConfigType(first)) == 1 ||
           (second != 0 && info.GetRX_AntSharing(BasicConfigType(second)) == 1);
}

// False when the base data needs replacing for this transceiver. In the 1x2_1x4 layout instance 1
// keeps the base data and instance 2 does not; in 1x4_1x2 instances 0 to 3 do not. RX sharing
// makes the answer false for each instance, whatever the layout.
bool CKolm_Doka_ConfigObj::IsDependencyWayDataCorrect(int instance)
{
    if (is1x6() || (is1x2_1x4() && instance >= 2) || (is1x4_1x2() && instance < 4) || is1x4())
        return false;
    return !isRX_Sharing();
}

ServiceResult CKolm_Doka_ConfigObj::GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                                     CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CKolm_Doka_ConfigObj::GetDependencyWay()");
    // The base units come first, because the supplement is placed among them.
    const ServiceResult sr = CConfigObj::GetDependencyWay(funcType, instance, wayId, units);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(sr);
    // Ways 2 and 3 are RXA and RXB. This test also guards the table access below, which has two
    // ways and six instances.
    if (funcType != ftTRX || (wayId != 2 && wayId != 3) || instance < 0 || instance > 5 ||
        IsDependencyWayDataCorrect(instance))
        VELK_RETURN(sr);
    const SupplementTable* table = is1x6()                    ? &k1x6
                                   : is1x2_1x4()              ? &k1x2_1x4
                                   : (is1x4() || is1x4_1x2()) ? &k1x4
                                                              : nullptr;
    // RX sharing alone brings the code here with no matching layout, and the base result then
    // stands.
    if (table == nullptr)
        VELK_RETURN(sr);
    const Supplement& row = (*table)[wayId - 2][instance];
    if (row.units[0].funcType == kNone.funcType && row.units[0].instance == kNone.instance)
        VELK_RETURN(sr);
    // The supplement goes behind the first base unit, or to the start when the list is empty.
    const INT_PTR at = units.GetSize() < 1 ? units.GetSize() : 1;
    // Inserted in reverse at the same index, so they end up in table order: base units A, B become
    // A, RXD 0, RRU_RRU_RXA 0, B for instance 2 on way 2 in the 1x4 layout.
    units.InsertAt(at, row.units[1]);
    units.InsertAt(at, row.units[0]);
    VELK_RETURN(sr);
}

// Appends to the list without clearing it. A cable instance that the layout does not know adds
// nothing and still gives srOK.
ServiceResult CKolm_Doka_ConfigObj::GetDependentMainRUs(FuncType funcType, int instance,
                                                        CArray<FuncId, FuncId>& units)
{
    VELK_TRACE_FUNCTION("CKolm_Doka_ConfigObj::GetDependentMainRUs()");
    if (funcType != ftRRU_RRU_RXA && funcType != ftRRU_RRU_RXB)
        VELK_RETURN(CConfigObj::GetDependentMainRUs(funcType, instance, units));
    auto add = [&units](int a, int b)
    {
        units.Add(FuncId{ftTRX, BYTE(a)});
        units.Add(FuncId{ftTRX, BYTE(b)});
    };
    // The three cable units of this layout are told apart by type and instance; in the others the
    // instance alone decides.
    if (is1x6())
    {
        if (funcType == ftRRU_RRU_RXA && instance == 0)
            add(3, 1);
        else if (funcType == ftRRU_RRU_RXA && instance == 1)
            add(5, 3);
        else if (funcType == ftRRU_RRU_RXB && instance == 0)
            add(1, 3);
        VELK_RETURN(srOK);
    }
    // The second sector's transceivers start at 2 in the 1x2_1x4 layout: cable instance 0 gives
    // TRX 3 and 5 there, but TRX 1 and 3 otherwise.
    const int m = is1x2_1x4() ? 2 : 0;
    if (instance == 0)
        add(m + 1, m + 3);
    else if (instance == 1)
        add(m + 3, m + 1);
    VELK_RETURN(srOK);
}

ServiceResult CKolm_Doka_ConfigObj::GetLogicalId(FuncType funcType, int instance, CString& logicalId)
{
    VELK_TRACE_FUNCTION("CKolm_Doka_ConfigObj::GetLogicalId()");
    // These numbers are pseudo-units, named from their own conversion table instead of by the base
    // class.
    if (int(funcType) >= 5000 && int(funcType) <= 5002)
    {
        logicalId.Format("%s %d",
                         g_fakeRUNamesConvTableObj.ID_ToText(int(funcType), CT_PLAIN_LOOKUP).GetString(),
                         instance);
        VELK_RETURN(srOK);
    }
    // An RXD carries the transceiver name of ctDoka followed by its own instance.
    if (funcType == ftRXD)
    {
        logicalId.Format("%s %d", GetTRX_Name(ctDoka).GetString(), instance);
        VELK_RETURN(srOK);
    }
    VELK_RETURN(CConfigObj::GetLogicalId(funcType, instance, logicalId));
}

// Names and codes are parallel lists. Depending on cabinet type and layout, the base lists are
// passed through, partly renamed or replaced.
ServiceResult CKolm_Doka_ConfigObj::GetPortNames(FuncType funcType, int instance, BYTE way,
                                                 FuncType elementType, int elementInstance,
                                                 CStringArray& names, CStringArray& codes,
                                                 CStringArray& texts)
{
    VELK_TRACE_FUNCTION("CKolm_Doka_ConfigObj::GetPortNames()");
    const int cabinetType = int(m_cabinetType);
    if (cabinetType != ctDokaV2 && cabinetType != ctDoka)
        VELK_RETURN(CConfigObj::GetPortNames(funcType, instance, way, elementType, elementInstance, names,
                                             codes, texts));
    if (cabinetType == ctDokaV2)
    {
        const ServiceResult sr = CConfigObj::GetPortNames(funcType, instance, way, elementType,
                                                          elementInstance, names, codes, texts);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(sr);
        static const char* const kOutputs[][2] = {
            {"OUT 1a", "TX1-2 RXA"}, {"OUT 1b", "TX3-4"}, {"OUT 2a", "TX5-6 RXB"}, {"OUT 2b", "TX7-8"}};
        // Only the second port is renamed. No new name equals a name still to be compared, so one
        // port is renamed at most once.
        if (names.GetSize() > 1)
            for (const auto& output : kOutputs)
                if (names[1] == output[0])
                    names[1] = output[1];
        if (codes.GetSize() > 1 && IsOneOf(codes[1], {"159", "160", "161", "162"}))
            codes[1] = "1";
        VELK_RETURN(sr);
    }
    if (IsDependencyWayDataCorrect(instance))
    {
        const ServiceResult sr = CConfigObj::GetPortNames(funcType, instance, way, elementType,
                                                          elementInstance, names, codes, texts);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(sr);
        // Ways 1 to 3 get fixed names while codes and texts stay as the base class gave them;
        // another way keeps its base names too.
        const char* pair[2] = {nullptr, nullptr};
        if (way == 2)
            pair[0] = "TX(/RX) 1", pair[1] = "RXI1";
        else if (way == 3)
            pair[0] = "TX(/RX) 2", pair[1] = "RXI2";
        else if (way == 1)
            pair[0] = "HCin1", pair[1] = "TX(/RX) 2";
        if (pair[0] != nullptr)
        {
            names.RemoveAll();
            names.Add(pair[0]);
            names.Add(pair[1]);
        }
        VELK_RETURN(sr);
    }
    // From here the base class is not asked, so old entries must go first; texts is left as the
    // caller passed it.
    names.RemoveAll();
    codes.RemoveAll();
    // The instance is checked against the table size because it indexes both port tables below.
    if ((elementType == ftRXD || elementType == ftCD_EXTERNAL) && (way == 2 || way == 3) && instance >= 0 &&
        instance < int(std::size(kPortNames)))
    {
        for (int n = 0; n < 2; ++n)
        {
            names.Add(kPortNames[instance][n]);
            codes.Add(kPortCodes[instance][n]);
        }
        VELK_RETURN(srOK);
    }
    // Any other element or way gets the same name and code at both ends.
    for (int n = 0; n < 2; ++n)
    {
        names.Add("TX(/RX) 2");
        codes.Add("0");
    }
    VELK_RETURN(srOK);
}
