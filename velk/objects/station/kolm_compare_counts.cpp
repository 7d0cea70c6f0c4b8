// The units of the older cabinet series that are judged by how many there are: CDUs per type and
// band, CXUs per band set, the units without a band; and the same counts on the detected side alone
// for the detected-hardware view.
#include "station_objects.h"

#include "velk/objects/object_call.h"
#include "velk/objects/station/compare_support.h"
#include "velk/objects/units/ru.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <vector>

namespace
{

using namespace compare_support;

constexpr const char* kLineEnd = "\r\n";
// The bands in the order their lines appear. The last, 32, gathers the units whose band is not
// known.
constexpr int kCduBands[] = {1, 2, 4, 8, 16, 32};
// Every CDU type code the name rule gives, MF and MG (-11, -12) included.
constexpr int kFirstCduType = -12;
// Both ends are included in the loops over types, 24 values in all. A CDU whose name gives a type
// outside this range is not counted, so a new type code needs the range widened.
constexpr int kLastCduType = 11;
// The four CXU bands as bits of a band set: 800, 900, 1800, 1900.
constexpr int kCxuAllBands = 27;
// Runs parallel to kCxuBandTexts and sets the order within a label: set 24 is 16 + 8 and reads
// "800/900".
constexpr int kCxuBandBits[] = {16, 8, 1, 2};
constexpr const char* kCxuBandTexts[] = {"800", "900", "1800", "1900"};

CString UnitName(CBaseObject* object)
{
    CString name;
    object->GetName(name);
    return name;
}

// The units without a band, in the order of their lines.
enum NoBandLabel
{
    nbBFU,
    nbECU,
    nbACCU,
    nbBattery,
    nbTMA_CM,
    nbFCU,
    nbPSU_AC,
    nbPSU_DC,
    nbPSU,
    nbCCU_CO,
    nbCCU_HE,
    nbCCU,
    nbSCU,
    nbSAU,
    nbPDU,
    nbCount
};
// Indexed by NoBandLabel, so both lists must change together and keep the same order.
const char* const kNoBandNames[nbCount] = {"BFU",       "ECU",    "ACCU",   "BATTERY", "TMA_CM",
                                           "FCU",       "PSU_AC", "PSU_DC", "PSU",     "CCU_01_CO",
                                           "CCU_01_HE", "CCU_01", "SCU",    "SAU",     "PDU"};
using NoBandCounts = std::array<int, nbCount>;

// The cabinet types whose fans are not counted.
bool FansNotCounted(int cabinetType)
{
    return IsIn(kBfuPuCabinets, cabinetType);
}

// What decides a side's counts: the cabinet type whose fans are not counted, the one whose SCUs are
// not counted (a Lafe's), and, for the detected side, whether its TMA control modules count.
struct NoBandSide
{
    int fanCab;
    int scuCab;
    // Stays false for the IDB side, whose row for these modules never looks at it.
    bool tmaCm = false;
};

// An IDB unit as the counts see it: its functions, and the name the station shows for it by the
// unit kind and RU type given.
struct NoBandIdbUnit
{
    // A reference, so the function list must outlive this object; the comparison builds one per
    // unit inside its loop.
    const CArray<FuncId, FuncId>& funcs;
    // Only the power supply and climate rows call this. It asks the station, so it can leave an
    // error pending that the caller has to check for.
    std::function<CString(FuncType funcType, int ruType)> shownAs;
};

// One unit kind without a band: the line a function of it counts on, for a detected unit and for an
// IDB unit; nbCount where it is not counted.
struct NoBandRow
{
    FuncType funcType;
    NoBandLabel (*detected)(const DetectedRU_Info& unit, const NoBandSide& side);
    NoBandLabel (*idb)(const NoBandIdbUnit& unit, const NoBandSide& side);
};
const NoBandRow kNoBandRows[] = {
    {ftBFU, [](const DetectedRU_Info&, const NoBandSide&) { return nbBFU; },
     [](const NoBandIdbUnit&, const NoBandSide&) { return nbBFU; }},
    {ftACCU_02_DU, [](const DetectedRU_Info&, const NoBandSide&) { return nbACCU; },
     [](const NoBandIdbUnit&, const NoBandSide&) { return nbACCU; }},
    // An ECU on the main unit is part of it.
    {ftECU,
     [](const DetectedRU_Info& unit, const NoBandSide&)
     { return CKolm_Obj::IsOnDX(unit.funcIds) ? nbCount : nbECU; },
     [](const NoBandIdbUnit& unit, const NoBandSide&)
     { return CKolm_Obj::IsOnDX(unit.funcs) ? nbCount : nbECU; }},
    // The IDB's TMA control modules are counted apart, expected or not.
    {ftTMA_CM, [](const DetectedRU_Info&, const NoBandSide& side) { return side.tmaCm ? nbTMA_CM : nbCount; },
     [](const NoBandIdbUnit&, const NoBandSide&) { return nbCount; }},
    {ftFCU,
     [](const DetectedRU_Info&, const NoBandSide& side)
     { return FansNotCounted(side.fanCab) ? nbCount : nbFCU; },
     [](const NoBandIdbUnit&, const NoBandSide& side)
     { return FansNotCounted(side.fanCab) ? nbCount : nbFCU; }},
    // Power supplies and climate units by their RU type, and in the IDB by the names the station shows.
    {ftPSU,
     [](const DetectedRU_Info& unit, const NoBandSide&)
     {
         // RU types in neither pair fall to the plain PSU line.
         return OneOf(unit.ruType, {rutPSU_DC, rutPSU_DC_Alt})   ? nbPSU_DC
                : OneOf(unit.ruType, {rutPSU_AC, rutPSU_AC_Alt}) ? nbPSU_AC
                                                                 : nbPSU;
     },
     [](const NoBandIdbUnit& unit, const NoBandSide&)
     {
         // "EPC Bus" shares the AC counter. The comparison later prints that counter under the
         // name "EPC Bus" when the IDB cabinet is ctDuvi.
         const CString name = unit.shownAs(ftPSU, rutPSU_AC);
         return name.Find("PSU_DC") >= 0                                ? nbPSU_DC
                : name.Find("PSU_AC") >= 0 || name.Find("EPC Bus") >= 0 ? nbPSU_AC
                                                                        : nbPSU;
     }},
    {ftCCU_01,
     [](const DetectedRU_Info& unit, const NoBandSide&) {
         return unit.ruType == rutCCU_CO ? nbCCU_CO : unit.ruType == rutCCU_HE ? nbCCU_HE : nbCCU;
     },
     [](const NoBandIdbUnit& unit, const NoBandSide&)
     {
         const CString name = unit.shownAs(ftCCU_01, 39);
         // The names set by GetDetectedIDB_CorrespondingName end in these letters. A unit whose
         // name was left alone and holds neither goes to the plain CCU_01 line.
         return name.Find("CO") >= 0 ? nbCCU_CO : name.Find("HE") >= 0 ? nbCCU_HE : nbCCU;
     }},
    {ftSCU,
     [](const DetectedRU_Info&, const NoBandSide& side) { return side.scuCab != ctLafe ? nbSCU : nbCount; },
     [](const NoBandIdbUnit&, const NoBandSide& side) { return side.scuCab != ctLafe ? nbSCU : nbCount; }},
    {ftSAU, [](const DetectedRU_Info&, const NoBandSide&) { return nbSAU; },
     [](const NoBandIdbUnit&, const NoBandSide&) { return nbSAU; }},
    {ftPDU, [](const DetectedRU_Info&, const NoBandSide&) { return nbPDU; },
     [](const NoBandIdbUnit&, const NoBandSide&) { return nbPDU; }},
};

// Counts one detected unit's functions without a band.
void CountDetectedNoBand(const DetectedRU_Info& unit, const NoBandSide& side, NoBandCounts& hw)
{
    // Counting goes by function, not by unit: a unit with two PSU functions adds 2. The check
    // against nbCount also protects the array, since that value is one past its last element.
    for (INT_PTR f = 0; f < unit.funcIds.GetSize(); ++f)
        if (const NoBandRow* row = KindRow(kNoBandRows, unit.funcIds[f].funcType))
            if (const NoBandLabel label = row->detected(unit, side); label != nbCount)
                ++hw[label];
}

} // namespace

// A function list belongs to the main unit when it holds a DX or a TRX. It is static because the
// rows above call it without a station object. An empty list gives false.
bool CKolm_Obj::IsOnDX(const CArray<FuncId, FuncId>& funcIds)
{
    for (INT_PTR i = 0; i < funcIds.GetSize(); ++i)
        if (funcIds[i].funcType == ftDX || funcIds[i].funcType == ftTRX)
            return true;
    return false;
}

// Besides equal bands, 27 and -1 match every band. The band text is filled in even when the answer
// is false, but not for 27, where the caller's text stays as it was.
bool CKolm_Obj::IsFrequencyEqual(int systemType, int band, CString& bandText)
{
    if (systemType == 27)
        return true;
    bandText = BandText(band);
    return systemType == band || systemType == -1;
}

// Goes through each band and, within it, each CDU type, and counts CDU functions on both sides.
// Differences are gathered for text and agreements for info. K and G units are held back and
// compared together per band.
ServiceResult CKolm_Obj::Compare_CDUs(const DetectedList& detected, const IdbUnitList& idbUnits,
                                      const FrequencyList& frequencies, CString& text, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::Compare_CDUs()");
    // The looked-up bands count only when the station offers them and they were read.
    const bool lookUp = GetKolm_Capabilities(kcRU_Frequencies) != 0 && frequencies.GetSize() > 0;
    // The result given here is srOK, so the pending error is what tells the caller that nothing
    // was compared.
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srOK);
    // The CDU type of every unit's name, read once.
    std::vector<int> hwTypes(std::size_t(detected.GetSize()), 0);
    // Runs parallel to the detected list. A null unit keeps 0, which is itself a type in the loop,
    // so the counting below still has to skip null units.
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        if (detected[i] != nullptr)
            hwTypes[std::size_t(i)] = GetCDU_Type(detected[i]->name);
    struct IdbCdu
    {
        CRU_Obj* object;
        CString name;
        int type;
        int functions; // of FuncType 4
    };
    // Collected up front because the loops below make 6 x 24 = 144 passes over these units.
    std::vector<IdbCdu> idbCdus;
    for (INT_PTR i = 0; i < idbUnits.GetSize(); ++i)
    {
        CRU_Obj* object = dynamic_cast<CRU_Obj*>(idbUnits[i]);
        if (object == nullptr)
            continue;
        CArray<FuncId, FuncId> funcs;
        object->GetFuncIdList(funcs, ftCDU);
        if (funcs.GetSize() == 0)
            continue;
        const CString name = UnitName(object);
        idbCdus.push_back({object, name, GetCDU_Type(name), int(funcs.GetSize())});
    }
    CString iLines, oLines;
    for (const int b : kCduBands)
    {
        // These four live outside the type loop since K (type -9) and G (type 8) are only judged
        // once the band's types have all been seen.
        int hwK = 0, hwG = 0, idbK = 0, idbG = 0;
        for (int t = kFirstCduType; t <= kLastCduType; ++t)
        {
            int hw = 0, idb = 0;
            CString hwLabel, idbLabel;
            for (INT_PTR i = 0; i < detected.GetSize(); ++i)
            {
                const DetectedRU_Info* unit = detected[i];
                if (unit == nullptr)
                    continue;
                for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
                {
                    const FuncId& function = unit->funcIds[f];
                    if (function.funcType != ftCDU || hwTypes[std::size_t(i)] != t)
                        continue;
                    const CString name = TrimmedRight(unit->name);
                    // One CDU_M on either side ends the whole comparison. The lines gathered so
                    // far are dropped, because text and info are extended only at the very end.
                    if (name.Find("CDU_M") >= 0)
                        VELK_RETURN(srIncompatible);
                    int s = lookUp
                                ? int(LookUpRU_SystemType(frequencies, function.funcType, function.instance))
                                : 32;
                    // The looked-up band comes first. When the look-up is off or yields 32 or -1,
                    // the band is read from the unit's name instead.
                    if (!lookUp || s == 32 || s == -1)
                        s = int(ConvertFrequencyToSystemType(unit->name));
                    CString band;
                    const bool known = s != 32 && s != -1;
                    // An unknown band is kept away from IsFrequencyEqual, which accepts -1 for
                    // every band and would count the unit six times. Such a unit is counted once,
                    // in the pass for 32.
                    if ((known && IsFrequencyEqual(s, b, band)) || (!known && b == 32))
                    {
                        hwLabel = name;
                        ++(t == -9 ? hwK : t == 8 ? hwG : hw);
                    }
                }
            }
            for (const IdbCdu& cdu : idbCdus)
            {
                if (cdu.type != t)
                    continue;
                if (cdu.name.Find("CDU_M") >= 0)
                    VELK_RETURN(srIncompatible);
                const int frequency = cdu.object->GetFrequency();
                // The IDB band has to be exactly this one; the wildcard values of the hardware
                // side do not apply here.
                if (frequency != b)
                    continue;
                // One count per CDU function, as on the hardware side, so a unit with two
                // functions adds 2.
                for (int f = 0; f < cdu.functions; ++f)
                    ++(t == -9 ? idbK : t == 8 ? idbG : idb);
                idbLabel = FirstWord(cdu.name);
                if (frequency != 32 && frequency != -1)
                    FormObjectName(g_systemTypeConvTableObj.ID_ToText(frequency, CT_PLAIN_LOOKUP), idbLabel);
                else
                    idbLabel += " Unknown";
            }
            if (hw > 0 || idb > 0)
            {
                // With no hardware unit hwLabel is empty, so the IDB label names the line. Equal
                // counts above zero always have a hardware label.
                if (hw != idb)
                    GetInfoString('i', iLines, hw == 0 ? idbLabel : hwLabel, idb, hw);
                else
                    GetInfoString('o', oLines, hwLabel, idb, hw);
            }
        }
        if (hwG > 0 || idbG > 0 || hwK > 0 || idbK > 0)
        {
            const CString bandText = g_systemTypeConvTableObj.ID_ToText(b, CT_PLAIN_LOOKUP);
            auto label = [&](const char* lead)
            {
                CString name = lead;
                FormObjectName(bandText, name);
                return name;
            };
            // Fewer K units than the IDB asks for are reported type by type. With IDB K 2, G 0 and
            // hardware K 1, G 1, both lines show a difference although the sums agree.
            if (hwK < idbK)
            {
                GetInfoString('i', iLines, label("CDU-K"), idbK, hwK);
                if (idbG != hwG)
                    GetInfoString('i', iLines, label("CDU-G"), idbG, hwG);
                else if (idbG != 0)
                    GetInfoString('o', oLines, label("CDU-G"), idbG, hwG);
            }
            else
            {
                // Enough K units are present, so a surplus K may stand in for a G and only the
                // sums are compared. IDB K 1, G 1 against hardware K 2, G 0 gives 2 and 2, an
                // agreement under "CDU G/K". The label names one type alone when the other occurs
                // on neither side.
                const char* lead = hwG == 0 && idbG == 0   ? "CDU-K"
                                   : hwK == 0 && idbK == 0 ? "CDU-G"
                                                           : "CDU G/K";
                const int idbSum = idbK + idbG;
                const int hwSum = hwK + hwG;
                if (idbSum == hwSum && idbSum != 0)
                    GetInfoString('o', oLines, label(lead), idbSum, hwSum);
                else
                    GetInfoString('i', iLines, label(lead), idbSum, hwSum);
            }
        }
    }
    // The caller's texts are touched only here, so every earlier return leaves them as they were.
    text += iLines;
    info += oLines;
    VELK_RETURN(srOK);
}

// Compares the number of CXU functions in the IDB with the hardware CXUs that cover all four
// bands. CXUs with fewer, other or no bands are only reported as counts and take no part in that
// comparison.
void CKolm_Obj::Compare_CXUs(const DetectedList& detected, const IdbUnitList& idbUnits,
                             const FrequencyList& frequencies, CString& text, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::Compare_CXUs()");
    int idb = 0;
    for (INT_PTR i = 0; i < idbUnits.GetSize(); ++i)
    {
        CRU_Obj* object = dynamic_cast<CRU_Obj*>(idbUnits[i]);
        // IDB units whose band is 32 or -1 are left out of the total.
        if (object == nullptr || object->GetFrequency() == 32 || object->GetFrequency() == -1)
            continue;
        CArray<FuncId, FuncId> funcs;
        object->GetFuncIdList(funcs, ftNoUnit);
        for (INT_PTR f = 0; f < funcs.GetSize(); ++f)
            if (funcs[f].funcType == ftCXU)
                ++idb;
    }
    const bool bands = GetKolm_Capabilities(kcRU_Frequencies) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    int all = 0, noBand = 0, outside = 0;
    if (!bands)
    {
        for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        {
            const DetectedRU_Info* unit = detected[i];
            if (unit == nullptr)
                continue;
            for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
            {
                if (unit->funcIds[f].funcType != ftCXU)
                    continue;
                CString name;
                // Without band information the product number decides: the unit counts as covering
                // all four bands when GetProductData accepts it, and as unknown otherwise. The
                // name it fills in is not used.
                ++(GetProductData(TrimmedRight(unit->productNo), name) ? all : noBand);
            }
        }
    }
    else
    {
        // The entries of the frequency list are counted here, not the detected units, so an empty
        // list gives zero hardware CXUs.
        for (INT_PTR i = 0; i < frequencies.GetSize(); ++i)
        {
            if (frequencies[i].funcType != ftCXU)
                continue;
            const int m = frequencies[i].frequencySystem;
            // Extra bits do not matter for full coverage: 27 and 59 (27 + 32) both count. A value
            // of 4 has none of the four bits and is outside, while 24 holds two of them and is
            // left to the loop over band sets below.
            if ((m & kCxuAllBands) == kCxuAllBands)
                ++all;
            else if (m == 0)
                ++noBand;
            else if ((m & kCxuAllBands) == 0)
                ++outside;
        }
    }
    CString iLines, oLines, line;
    if (all > 0 || idb > 0)
    {
        const CString label = CString("CXU") + " 800/900/1800/1900";
        if (all != idb)
            GetInfoString('i', iLines, label, idb, all);
        else
            GetInfoString('o', oLines, label, idb, all);
    }
    if (outside > 0)
    {
        line.Format("Info        *  Number of CXU outside frequency band \"800/900/1800/1900\" in HW is %d.",
                    outside);
        iLines += line + kLineEnd;
    }
    if (noBand > 0)
    {
        line.Format("Info        *  Number of CXU Unknown in HW is %d.", noBand);
        iLines += line + kLineEnd;
    }
    if (bands)
    {
        // Visits the band sets that are neither empty nor complete; 27 itself is already in the
        // comparison above.
        for (int v = 1; v <= 26; ++v)
        {
            // Skips numbers with a bit that is no CXU band. 5 is 4 + 1 and is passed over, while
            // 26 is 16 + 8 + 2 and gives "800/900/1900". That leaves 14 sets.
            if ((v & kCxuAllBands) != v)
                continue;
            CString label;
            for (std::size_t k = 0; k < std::size(kCxuBandBits); ++k)
                if ((v & kCxuBandBits[k]) != 0)
                    label += (label.IsEmpty() ? "" : "/") + CString(kCxuBandTexts[k]);
            int exact = 0, withOther = 0;
            for (INT_PTR i = 0; i < frequencies.GetSize(); ++i)
            {
                const int m = frequencies[i].frequencySystem;
                // Bits beyond the four bands split the count: 24 is exactly "800/900", while 28
                // (24 + 4) masks to the same set and is listed as "800/900/Unknown".
                if (frequencies[i].funcType == ftCXU && (m & kCxuAllBands) == v)
                    ++(m == v ? exact : withOther);
            }
            if (exact > 0)
            {
                line.Format("Info        *  Number of CXU %s in HW is %d.", label.GetString(), exact);
                iLines += line + kLineEnd;
            }
            if (withOther > 0)
            {
                line.Format("Info        *  Number of CXU %s/Unknown in HW is %d.", label.GetString(),
                            withOther);
                iLines += line + kLineEnd;
            }
        }
    }
    text += iLines;
    info += oLines;
    VELK_RETURN();
}

void CKolm_Obj::Compare_RUs_without_freq(const DetectedList& detected, const IdbUnitList& idbUnits,
                                         CabinetType idbCabinet, CString& text, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::Compare_RUs_without_freq()");
    const int detCab = int(GetDetectedCabinetType(detected, 0));
    const int idbCab = int(idbCabinet);
    const int radioKind = GetDetectedRadioUnitType(detected);
    // The capability is asked for only when the detected radio kind is 1; with any other kind the
    // modules count without asking.
    const bool tmaCm = radioKind != 1 || GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    NoBandCounts hw{};
    NoBandCounts idb{};
    // Fans are judged by the IDB cabinet on both sides, so they are counted or skipped together.
    // SCUs go by each side's own cabinet: with a detected Lafe and another type in the IDB, only
    // the IDB's SCUs are counted.
    const NoBandSide idbSide{idbCab, idbCab};
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        if (detected[i] != nullptr)
            CountDetectedNoBand(*detected[i], {idbCab, detCab, tmaCm}, hw);
    for (INT_PTR i = 0; i < idbUnits.GetSize(); ++i)
    {
        CRU_Obj* object = dynamic_cast<CRU_Obj*>(idbUnits[i]);
        if (object == nullptr)
            continue;
        CArray<FuncId, FuncId> funcs;
        object->GetFuncIdList(funcs, ftNoUnit);
        // A flag and not a counter, so an IDB unit adds at most one TMA control module however
        // many such functions it has. This has to come before the skip of unexpected units.
        bool tmaControl = false;
        for (INT_PTR f = 0; f < funcs.GetSize(); ++f)
            tmaControl = tmaControl || funcs[f].funcType == ftTMA_CM;
        // Every TMA control module off the main unit counts, expected or not.
        if (tmaControl && !IsOnDX(funcs))
            ++idb[nbTMA_CM];
        if (!object->IsExpected())
            continue;
        // The IDB's power supplies and climate units are counted by the names the station shows for them.
        const NoBandIdbUnit unit{funcs, [this, object](FuncType funcType, int ruType)
                                 {
                                     // The unit's own name goes in first, because the lookup
                                     // leaves it alone where it has no rule and the rows then
                                     // search that name.
                                     CString name;
                                     object->GetName(name);
                                     GetDetectedIDB_CorrespondingName(funcType, 0, ruType, name);
                                     return name;
                                 }};
        for (INT_PTR f = 0; f < funcs.GetSize(); ++f)
        {
            if (const NoBandRow* row = KindRow(kNoBandRows, funcs[f].funcType))
                if (const NoBandLabel label = row->idb(unit, idbSide); label != nbCount)
                    ++idb[label];
            // The rows can reach the station through shownAs, so the error is checked after each
            // function. No line has been written yet, and a failure leaves text and info
            // unchanged.
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
        }
    }
    // The order here is the order of the lines. Batteries are missing because no row counts them.
    // SCUs follow separately, since their line also needs both cabinet types.
    for (const NoBandLabel label :
         {nbBFU, nbECU, nbACCU, nbTMA_CM, nbFCU, nbPSU_AC, nbPSU_DC, nbPSU, nbCCU_CO, nbCCU_HE, nbCCU})
    {
        if (hw[label] == 0 && idb[label] == 0)
            continue;
        const CString name =
            label == nbPSU_AC && idbCab == ctDuvi ? CString("EPC Bus") : CString(kNoBandNames[label]);
        if (hw[label] != idb[label])
            GetInfoString('i', text, name, idb[label], hw[label]);
        else
            GetInfoString('o', info, name, idb[label], hw[label]);
    }
    if (hw[nbSCU] > 0 || idb[nbSCU] > 0)
        ScuLine(text, info, idb[nbSCU], hw[nbSCU], idbCab, detCab);
    for (const NoBandLabel label : {nbSAU, nbPDU})
    {
        if (hw[label] == 0 && idb[label] == 0)
            continue;
        // The same rule as for the labels above: differing counts go to text and equal ones to
        // info.
        if (hw[label] != idb[label])
            GetInfoString('i', text, kNoBandNames[label], idb[label], hw[label]);
        else
            GetInfoString('o', info, kNoBandNames[label], idb[label], hw[label]);
    }
    VELK_RETURN();
}

// Lists the detected CDUs with the band rules of Compare_CDUs but no IDB side. Types form the
// outer loop here, so the lines are grouped by type first and band second.
void CKolm_Obj::CollectInfoForCDU(const DetectedList& detected, CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CollectInfoForCDU()");
    FrequencyList frequencies;
    const bool bands = GetKolm_Capabilities(kcRU_Frequencies) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (bands)
    {
        const ServiceResult read = GetFrequencies(frequencies);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        // A failed read without a pending error is not fatal. The list is emptied so that no
        // partial answer is used, and the bands then come from the unit names.
        if (read != srOK)
            frequencies.RemoveAll();
    }
    const bool lookUp = bands && frequencies.GetSize() > 0;
    for (int t = kFirstCduType; t <= kLastCduType; ++t)
    {
        for (const int b : kCduBands)
        {
            int count = 0;
            CString name;
            for (INT_PTR i = 0; i < detected.GetSize(); ++i)
            {
                const DetectedRU_Info* unit = detected[i];
                if (unit == nullptr)
                    continue;
                for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
                {
                    const FuncId& function = unit->funcIds[f];
                    if (function.funcType != ftCDU || GetCDU_Type(unit->name) != t)
                        continue;
                    int s = lookUp
                                ? int(LookUpRU_SystemType(frequencies, function.funcType, function.instance))
                                : 32;
                    if (!lookUp || s == 32 || s == -1)
                        s = int(ConvertFrequencyToSystemType(unit->name));
                    CString band;
                    const bool known = s != 32 && s != -1;
                    // As in the comparison, an unknown band may match only the pass for 32, or -1
                    // would count in every band.
                    if ((known && IsFrequencyEqual(s, b, band)) || (!known && b == 32))
                    {
                        ++count;
                        // The last unit counted gives the line its name, so units of one type and
                        // band share a single line even if their names differ.
                        name = TrimmedRight(unit->name);
                    }
                }
            }
            if (count > 0)
            {
                CString line;
                line.Format("Number of %s is %d.", name.GetString(), count);
                text += line + kLineEnd;
            }
        }
    }
    VELK_RETURN();
}

void CKolm_Obj::CollectInfoForCXU(const DetectedList& detected, CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CollectInfoForCXU()");
    FrequencyList frequencies;
    const bool bands = GetKolm_Capabilities(kcRU_Frequencies) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    if (bands)
    {
        const ServiceResult read = GetFrequencies(frequencies);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN();
        if (read != srOK)
            frequencies.RemoveAll();
    }
    const bool lookUp = bands && frequencies.GetSize() > 0;
    int outside = 0;
    CString line;
    // Unlike the CDU bands this list includes 0, so that a CXU with a band value of 0 gets a pass
    // in which it is counted as outside.
    for (const int b : {0, 1, 2, 4, 8, 16, 32})
    {
        int count = 0;
        CString name;
        for (INT_PTR i = 0; i < detected.GetSize(); ++i)
        {
            const DetectedRU_Info* unit = detected[i];
            if (unit == nullptr)
                continue;
            for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
            {
                const FuncId& function = unit->funcIds[f];
                if (function.funcType != ftCXU)
                    continue;
                // A looked-up 32 stays 32 here.
                const int s =
                    lookUp ? int(LookUpRU_SystemType(frequencies, function.funcType, function.instance))
                           : int(ConvertFrequencyToSystemType(unit->name));
                CString band;
                // Unknown bands are handled before IsFrequencyEqual, since that accepts -1 in each
                // of these passes. They are counted only in the pass for 32.
                if (s == 32 || s == -1)
                {
                    if (b == 32)
                    {
                        ++count;
                        name = TrimmedRight(unit->name);
                    }
                }
                else if (IsFrequencyEqual(s, b, band))
                {
                    // Values 0 and 4 hold none of the four CXU bands. Each matches just its own
                    // pass, so such a function is added once, and the sum gets one line after all
                    // the bands.
                    if (s == 0 || s == 4)
                        ++outside;
                    else
                    {
                        ++count;
                        name = TrimmedRight(unit->name);
                    }
                }
            }
        }
        if (count > 0)
        {
            line.Format("Number of %s is %d.", name.GetString(), count);
            text += line + kLineEnd;
        }
    }
    if (outside > 0)
    {
        line.Format("Number of CXUs outside frequency band \"800/900/1800/1900\" is %d.", outside);
        text += line + kLineEnd;
    }
    VELK_RETURN();
}

// Counts the detected units without a band for display. The main units come first on a line of
// their own, followed by the other labels in NoBandLabel order, each only when its count is above
// zero.
void CKolm_Obj::CollectInfoForRUs_without_freq(const DetectedList& detected, CString& text)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CollectInfoForRUs_without_freq()");
    const int detCab = int(GetDetectedCabinetType(detected, 0));
    const int radioKind = GetDetectedRadioUnitType(detected);
    const bool tmaCm = radioKind != 1 || GetKolm_Capabilities(kcTMA_CM_Units) != 0;
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    int mainUnits = 0;
    // One name serves all main units and is replaced whenever a unit matches a test below. A DXU
    // followed by an IXU therefore gives "Number of IXU is 2.".
    CString mainName = "DXU";
    NoBandCounts hw{};
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
    {
        const DetectedRU_Info* unit = detected[i];
        if (unit == nullptr)
            continue;
        for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
        {
            if (unit->funcIds[f].funcType == ftDX)
            {
                ++mainUnits;
                if (unit->name.Find("IXU") >= 0)
                    mainName = "IXU";
                else if (unit->name.Find("MU") >= 0 && unit->ruType == rutDXU)
                    mainName = "MU";
                // Tested on its own and last, so "DUG" wins over the other two names within the
                // same unit.
                if (unit->name.Find("DUG") >= 0)
                    mainName = "DUG";
            }
            else if (unit->funcIds[f].funcType == ftBATTERY)
                ++hw[nbBattery];
        }
        // There is no IDB here, so the detected cabinet decides for both fans and SCUs. Batteries
        // were counted in the loop above because kNoBandRows has no row for them.
        CountDetectedNoBand(*unit, {detCab, detCab, tmaCm}, hw);
    }
    CString line;
    if (mainUnits > 0)
    {
        line.Format("Number of %s is %d.\r\n", mainName.GetString(), mainUnits);
        text += line;
    }
    for (int label = 0; label < nbCount; ++label)
    {
        if (hw[std::size_t(label)] == 0)
            continue;
        // The detected cabinet chooses the "EPC Bus" name here, whereas the comparison goes by the
        // IDB cabinet.
        const CString name =
            label == nbPSU_AC && detCab == ctDuvi ? CString("EPC Bus") : CString(kNoBandNames[label]);
        line.Format("Number of %s is %d.\r\n", name.GetString(), hw[std::size_t(label)]);
        text += line;
    }
    VELK_RETURN();
}
