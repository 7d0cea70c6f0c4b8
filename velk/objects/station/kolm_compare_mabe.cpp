// The hardware comparison of the older cabinet series: every detected unit looks for the IDB unit of
// its function; cabinets are compared by name, radios by band, type and UC/HC switch, the rest by
// being found; then the counts, the units of one side only, the TMAs and the smoke alarm.
#include "station_objects.h"

#include "velk/objects/idb/idb_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/station/compare_support.h"
#include "velk/objects/units/alna.h"
#include "velk/objects/units/ru.h"

#include <initializer_list>
#include <vector>

namespace
{

using namespace compare_support;

// Pairs detected units with IDB units and turns the outcome into lines. CompareMabe drives the
// run: for a detected function it walks the IDB units, Matches decides whether the functions fit,
// and kMabeKinds picks the comparison, whose MabeNext answer steers the loops. The comparisons
// share a MabeRun that refers to CompareMabe's own locals and arguments. GetRUsNotFoundInHW then
// goes the other way, from the IDB to the hardware, over a copy of the list taken before matched
// cabinets were removed. A line in text makes an otherwise good result srIDB_NotConforming while
// one in info does not, so choosing between them is part of the result.
constexpr const char* kLineEnd = "\r\n";

// The part before the first blank; empty without a blank.
CString TypeWord(const CString& name)
{
    const int blank = name.Find(' ');
    return blank >= 0 ? name.Left(blank) : CString();
}

bool HasFunction(CRU_Obj* object, FuncType funcType)
{
    CArray<FuncId, FuncId> funcs;
    object->GetFuncIdList(funcs, ftNoUnit);
    for (INT_PTR i = 0; i < funcs.GetSize(); ++i)
        if (funcs[i].funcType == funcType)
            return true;
    return false;
}

// Whether an IDB function may stand for a detected one: the same type, or a transceiver where the
// other side has a radio unit (radio units that the station reports as transceivers).
bool Matches(const DetectedRU_Info& unit, FuncType detected, FuncType idb, BYTE dxuType)
{
    // Only kinds of function are judged here; the callers compare the instances before they ask.
    if (idb == detected)
        return true;
    // These two unit types decide the direction. One of them detected as ftRUS may stand for an
    // IDB ftTRX, unless the main unit is a DUG zuna. A unit of another type detected as ftTRX may
    // stand for an IDB ftRUS, but only with a DUG zuna.
    const bool radioUnit = unit.ruType == rutRadioAsTRX || unit.ruType == rutRadioAsTRX_Alt;
    if (radioUnit && detected == ftRUS && dxuType != rutDUG_Zuna && idb == ftTRX)
        return true;
    return !radioUnit && detected == ftTRX && dxuType == rutDUG_Zuna && idb == ftRUS;
}

// An IDB object of the walk with its name and functions, read once per run.
struct IdbEntry
{
    // Null for an IDB object that is not a CRU_Obj; the entry stays in the vector as a
    // placeholder.
    CRU_Obj* object = nullptr;
    CString name;
    CArray<FuncId, FuncId> funcs;
};

std::vector<IdbEntry> ReadEntries(const CArray<CBaseObject*>& units)
{
    // One entry per unit, in the same order, so that a single index serves both this vector and
    // the IDB list. Whoever removes from one must remove the same index from the other.
    std::vector<IdbEntry> entries(std::size_t(units.GetSize()));
    for (INT_PTR i = 0; i < units.GetSize(); ++i)
    {
        IdbEntry& entry = entries[std::size_t(i)];
        entry.object = dynamic_cast<CRU_Obj*>(units[i]);
        if (entry.object == nullptr)
            continue;
        entry.object->GetName(entry.name);
        entry.object->GetFuncIdList(entry.funcs, ftNoUnit);
    }
    return entries;
}

// What one run of the comparison knows of the station, and the texts it writes.
struct MabeRun
{
    CKolm_Obj& kolm;
    int idbCab;
    bool connected;
    bool bands;    // the station reports its radios' bands
    bool switches; // and their UC/HC switches
    const CKolm_Obj::FrequencyList& frequencies;
    // Stays srUndefined when the station does not report bands; the band is then taken from the
    // detected name.
    ServiceResult freqResult;
    CString& text;
    CString& info;
    // Collected apart from text and placed in front of it at the end of the run.
    CString& warnings;
};

// One detected function and the IDB unit that stands for it, both named as the lines show them.
struct MabeMatch
{
    const DetectedRU_Info& unit;
    const FuncId& function;
    CRU_Obj* object;
    CString hw;
    CString idbName;
};

// What the comparison does after one match.
enum class MabeNext
{
    next,          // goes on with the IDB unit's next function
    removeIdbUnit, // the IDB unit is taken: it leaves the list, and the detected function is found
    failed,        // a read failed; the error is pending
    cancelled,     // the user cancelled a question
};

// Whether a radio's type differs from the IDB's. A DTRU of the E variant needs EdTRU support (except
// in the Fipo cabinets), and an EDRU is a mismatch in the Fazo and Gexo cabinets.
MabeNext RadioTypeMismatch(MabeRun& run, const CString& hw, const CString& idbName, int& edtru,
                           bool& mismatch)
{
    // "EDTRU" contains "DTRU", so both variants come through here. "EDTRU 3" against an IDB "DTRU
    // 3" is a mismatch when edtru is 0 and the cabinet is not one of the three Fipo ones; with
    // edtru set they agree.
    if (hw.Find("DTRU") >= 0)
    {
        // The answer can be a cancel, which has to end the whole run. The value read also goes
        // back to the caller, which words its warning by it.
        const ServiceResult read = run.kolm.IsEdTRUEnabled(edtru);
        if (!facade::NoErrorPending())
            return MabeNext::failed;
        if (read == srCancel)
            return MabeNext::cancelled;
        if (TypeWord(idbName) == TypeWord(hw) || idbName.Find("DTRU") >= 0)
            mismatch =
                hw.Find("EDTRU") >= 0 && edtru == 0 && !OneOf(run.idbCab, {ctFipo, ctFipoV2, ctFipoV3});
        else
            mismatch = true;
    }
    else if (hw.Find("DRU") >= 0)
    {
        // Any two DRU names agree, apart from a detected EDRU in the four listed cabinets. If the
        // IDB name is no DRU at all, the first words are compared.
        if (idbName.Find("DRU") >= 0)
            mismatch = hw.Find("EDRU") >= 0 && OneOf(run.idbCab, {ctFazo, ctGexo, ctFazoV2, ctGexoV2});
        else
            mismatch = TypeWord(idbName) != TypeWord(hw);
    }
    else
        mismatch = TypeWord(idbName) != TypeWord(hw);
    return MabeNext::next;
}

// A transceiver or radio: the band, then the type and the switch.
MabeNext CompareMabeRadio(MabeRun& run, MabeMatch& m)
{
    // Works in stages, and the first difference ends it: band or absence, then type, then the
    // UC/HC switch. Only a radio that passes them all gets an OK line. Whatever is found, the
    // answer is next, so the IDB unit stays in the list.
    const FuncId& function = m.function;
    const CString& hw = m.hw;
    const CString& idbName = m.idbName;
    CString band;
    // 32 stands for "no band known from the station". It is used when bands are not reported or
    // their read failed, and sends the check below to the detected name instead.
    const int s =
        run.bands && run.freqResult == srOK
            ? int(CKolm_Obj::LookUpRU_SystemType(run.frequencies, function.funcType, function.instance))
            : 32;
    // Besides comparing, the call fills band with the IDB unit's band. The names built further
    // down depend on it, so it has to come first.
    const bool eq = s != 32 ? run.kolm.IsFrequencyEqual(s, m.object, band)
                            : run.kolm.IsFrequencyEqual(hw, m.object, band);
    // The IDB name with the band after its first blank; none without a blank.
    auto withBand = [&](const CString& n)
    {
        // Find gives -1 without a blank, so p becomes 0 and the name is returned as it is. For
        // "DRU 3" p is 4, which gives "DRU ", the band, a blank and "3". In the ctHodu cabinet the
        // cut is fixed after nine characters, whether a blank is there or not.
        const int p = run.idbCab == ctHodu ? 9 : n.Find(' ') + 1;
        if (run.idbCab != ctHodu && p == 0)
            return n;
        return n.Left(p) + band + " " + n.Mid(p);
    };
    const bool notPresent = idbName.Find("Not present") >= 0;
    CString h = hw;
    if (!eq || notPresent)
    {
        // Without a blank there is no place inside the name for the band, so it is appended. Such
        // a line goes to text as Info even when the bands differ.
        if (run.idbCab != ctHodu && idbName.Find(' ') < 0)
        {
            CString named = idbName + band;
            run.text += "Info        " + CKolm_Obj::GetMismatchText(h, named);
        }
        else
        {
            CString named = withBand(idbName);
            // A band that differs is a warning and will stand before the other lines; a unit that
            // is merely not present is an Info line in text.
            if (!eq)
                run.warnings += "Warning " + CKolm_Obj::GetMismatchText(h, named);
            else
                run.text += "Info        " + CKolm_Obj::GetMismatchText(h, named);
        }
        return MabeNext::next;
    }
    // Stays 0 if the detected name has no DTRU in it, since the support is then not asked for.
    // That is why the message below also tests for EDTRU.
    int edtru = 0;
    bool mismatch = false;
    if (const MabeNext read = RadioTypeMismatch(run, hw, idbName, edtru, mismatch); read != MabeNext::next)
        return read;
    if (mismatch)
    {
        CString named = withBand(idbName);
        if (edtru == 0 && hw.Find("EDTRU") >= 0)
            run.text += "Warning * " + hw +
                        " detected in hardware but EdTRU support is not enabled in the Kolm." + kLineEnd;
        else
        {
            const bool edru = OneOf(run.idbCab, {ctFazo, ctGexo, ctFazoV2, ctGexoV2}) && hw.Find("EDRU") >= 0;
            run.text += (edru ? "Warning        " : "Info        ") + CKolm_Obj::GetMismatchText(h, named);
        }
        return MabeNext::next;
    }
    // The IDB has no switch setting as such: a unit with an ftHCOMB function is taken as hybrid,
    // one without it as uncombined.
    const bool hybrid = HasFunction(m.object, ftHCOMB);
    const DetectedRU_Info& unit = m.unit;
    // A switch value of 2 is not compared. Value 1 means hybrid and anything else uncombined, so 1
    // on a unit without ftHCOMB gives the first message and 0 on a unit with it gives the second.
    if (run.switches && unit.uchcSwitch != 2 && (unit.uchcSwitch == 1) != hybrid)
    {
        const CString named = idbName.Find(' ') >= 0 ? withBand(idbName) : idbName + band;
        run.warnings += "Warning *  " + named +
                        (unit.uchcSwitch == 1
                             ? " has UC/HC switch set to Hybrid combiner mode but in IDB it is Uncombined."
                             : " has UC/HC switch set to Uncombined mode but in IDB it is Hybrid combiner.") +
                        kLineEnd;
    }
    else
        run.info += "OK          *  " + hw + kLineEnd;
    return MabeNext::next;
}

// A cabinet, by its name; "Doka or DokaV2" stands for either.
MabeNext CompareMabeCabinet(MabeRun& run, MabeMatch& m)
{
    const bool alias = m.hw == "Doka or DokaV2" && (m.idbName == "Doka" || m.idbName == "DokaV2");
    if (m.hw != m.idbName && !alias)
    {
        CString h = TrimmedRight(m.unit.name);
        if (m.unit.mayExist != 0)
            h += " may exist";
        // True when exactly one of the two names begins with "2". That difference is a warning; if
        // both or neither begin so, a different name is only Info.
        const bool oneTwo = (h.Left(1) == "2") != (m.idbName.Left(1) == "2");
        run.text += (oneTwo ? "Warning     " : "Info        ") + CKolm_Obj::GetMismatchText(h, m.idbName);
    }
    else
        run.info += "OK          *  " + m.hw + kLineEnd;
    // Agreeing or not, the IDB cabinet is used up, so that a second detected cabinet is not
    // compared with the same one.
    return MabeNext::removeIdbUnit;
}

// How a detected function is compared with the IDB unit that stands for it, by the function's kind;
// a function of another kind is found by being matched.
struct MabeKindRow
{
    // The detected function's type, not the IDB's; the two can differ where Matches lets a
    // transceiver stand for a radio unit.
    FuncType funcType;
    MabeNext (*compare)(MabeRun& run, MabeMatch& match);
};
// A type without a row needs no comparison. To add one, write a function with this signature that
// answers through MabeNext, and give it a row.
constexpr MabeKindRow kMabeKinds[] = {
    {ftTRX, CompareMabeRadio},
    {ftRUS, CompareMabeRadio},
    {ftCABINET_SUB, CompareMabeCabinet},
};

// The units of one side only, each side sorted by name.
void OneSideLines(const CStringArray& hwNames, const CStringArray& idbNames, CString& text)
{
    // Sorts a copy, so the caller's array keeps its order. Equal names are kept and each gets its
    // own line.
    auto sorted = [](const CStringArray& names)
    {
        CArray<CString, CString> list;
        for (INT_PTR i = 0; i < names.GetSize(); ++i)
            list.Add(names[i]);
        SortStringList(&list);
        return list;
    };
    const CArray<CString, CString> hwSorted = sorted(hwNames);
    for (INT_PTR i = 0; i < hwSorted.GetSize(); ++i)
    {
        CString hw = hwSorted[i], none;
        text += "Info        " + CKolm_Obj::GetMismatchText(hw, none);
    }
    const CArray<CString, CString> idbSorted = sorted(idbNames);
    for (INT_PTR i = 0; i < idbSorted.GetSize(); ++i)
    {
        CString idb = idbSorted[i], none;
        text += "Info        " + CKolm_Obj::GetMismatchText(none, idb);
    }
}

// The TMA counts: the IDB's (with its externally powered ones), the hardware's and those that may exist.
void TmaLines(int idbTma, int idbTmaExt, int hwTma, int hwTmaMay, CString& text, CString& info)
{
    CString line, idbField;
    // The first number does not include the externally powered ones: 2 and 1 read "2 (Number of
    // External Powered TMA is 1)", for three in all.
    idbField.Format("%d (Number of External Powered TMA is %d)", idbTma, idbTmaExt);
    // As soon as one TMA may exist the line goes to text, even if the certain counts agree, so the
    // result cannot be srNoReasonForUpgrade.
    if (hwTmaMay > 0)
    {
        if (idbTmaExt != 0)
            line.Format("Number of TMA in IDB is %s, number in HW is %d (in addition %d may exist).",
                        idbField.GetString(), hwTma, hwTmaMay);
        else
            line.Format("Number of TMA in IDB is %d, number in HW is %d (in addition %d may exist).", idbTma,
                        hwTma, hwTmaMay);
        text += "Info        *  " + line + kLineEnd;
    }
    else if (hwTma != idbTma)
    {
        if (idbTmaExt != 0)
            line.Format("Number of TMA in IDB is %s, number in HW is %d.", idbField.GetString(), hwTma);
        else
            line.Format("Number of TMA in IDB is %d, number in HW is %d.", idbTma, hwTma);
        text += "Info        *  " + line + kLineEnd;
    }
    else if (idbTma != 0)
        CKolm_Obj::GetInfoString('o', info, "TMA", idbTma, hwTma);
}

} // namespace

bool CKolm_Obj::IsFrequencyEqual(int systemType, CRU_Obj* unit, CString& band)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::IsFrequencyEqual()");
    // A null unit counts as equal, so it produces no band mismatch, and an error is raised with
    // it.
    if (!VELK_CHECK(unit != NULL))
        VELK_ERROR_RETURN(true);
    // Type 27 agrees with any unit and leaves band as the caller passed it. Type -1 agrees as
    // well, but only after band has been filled.
    if (systemType == 27)
        VELK_RETURN(true);
    band = BandText(unit->GetFrequency());
    VELK_RETURN(unit->GetFrequency() == systemType || systemType == -1);
}

bool CKolm_Obj::IsFrequencyEqual(const CString& detectedName, CRU_Obj* unit, CString& band)
{
    return IsFrequencyEqual(int(ConvertFrequencyToSystemType(detectedName)), unit, band);
}

void CKolm_Obj::GetIDBNoOfTMA(int& total, int& externallyPowered)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetIDBNoOfTMA()");
    total = 0;
    externallyPowered = 0;
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN();
    // Both TMA function types are counted into the same totals. The objects are fetched by index,
    // and an index without an object is skipped.
    for (const int funcType : {20, 21})
    {
        const int n = m_pObjectManager->GetNoOfRU(FuncType(funcType));
        for (int i = 0; i < n; ++i)
        {
            CALNA_Obj* object = funcType == ftALNA_A
                                    ? static_cast<CALNA_Obj*>(m_pObjectManager->GetALNA_A_Obj(i))
                                    : static_cast<CALNA_Obj*>(m_pObjectManager->GetALNA_B_Obj(i));
            if (object == nullptr)
                continue;
            ++total;
            // The TMA type of the object's own function; a failed read counts it as not powered apart.
            int tmaType = 0;
            const ServiceResult read = object->GetTMA_Type(tmaType);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN();
            // Type 4 is the externally powered one and moves from one count to the other. Three
            // objects with one of type 4 end as total 2 and externallyPowered 1. On a pending
            // error the counts stay incomplete, and the caller has to test for it.
            if (read == srOK && tmaType == 4)
            {
                --total;
                ++externallyPowered;
            }
        }
    }
    VELK_RETURN();
}

void CKolm_Obj::GetRUsNotFoundInHW(const IdbUnitList& idbUnits, const DetectedList& detected,
                                   CStringArray& names)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::GetRUsNotFoundInHW()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN();
    BYTE dxuType = 255;
    m_pApp->GetRU_Type(ftDX, 0, dxuType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN();
    // An IDB unit is reported only if none of its functions can be matched or excused. One
    // function that is found is enough for the whole unit.
    for (INT_PTR o = 0; o < idbUnits.GetSize(); ++o)
    {
        CRU_Obj* object = dynamic_cast<CRU_Obj*>(idbUnits[o]);
        if (object == nullptr)
            continue;
        CString name;
        object->GetName(name);
        CArray<FuncId, FuncId> funcs;
        object->GetFuncIdList(funcs, ftNoUnit);
        bool found = false;
        for (INT_PTR g = 0; g < funcs.GetSize() && !found; ++g)
        {
            const FuncType type = funcs[g].funcType;
            // Function types outside this list are not looked for in the hardware, so a unit that
            // has one counts as found.
            if (!OneOf(int(type), {1, 102, 98, 100, 151, 153}))
            {
                found = true;
                break;
            }
            if (type == ftCABINET_SUB)
            {
                const bool controller = m_pApp->IsSupportSystemController();
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                // A cabinet of a station without support-system control is never reported.
                found = !controller;
                if (found)
                    break;
            }
            for (INT_PTR u = 0; u < detected.GetSize() && !found; ++u)
            {
                const DetectedRU_Info* unit = detected[u];
                if (unit == nullptr)
                    continue;
                for (INT_PTR f = 0; f < unit->funcIds.GetSize() && !found; ++f)
                {
                    const FuncId& function = unit->funcIds[f];
                    // With a DUG zuna an ftTRX function is never matched, the same rule as in
                    // CompareMabe. The two loops have to agree, or a unit would be compared there
                    // and reported missing here.
                    if (type == ftTRX && dxuType == rutDUG_Zuna)
                        continue;
                    // The IDB index must equal the detected instance. A detected function with
                    // instance 255 carries no usable number and is let through to the comparison
                    // by name.
                    if (object->GetIndex() != unit->instance && function.instance != 255)
                        continue;
                    if (!Matches(*unit, function.funcType, type, dxuType))
                        continue;
                    if (function.instance != 255)
                        found = true;
                    else
                    {
                        // The IDB name is cut at its first blank before comparing, so "DRU 3" is
                        // found by a detected "DRU".
                        const int blank = name.Find(' ');
                        found = TrimmedRight(unit->name) == (blank >= 0 ? name.Left(blank) : name);
                    }
                }
            }
        }
        if (found)
            continue;
        const int own = int(object->GetFuncType());
        // A unit of these two types that the IDB does not expect is no difference when the
        // hardware lacks it.
        if ((own == 1 || own == 151) && !object->IsExpected())
            continue;
        for (INT_PTR g = 0; g < funcs.GetSize(); ++g)
        {
            if (funcs[g].funcType == ftTRX)
            {
                // The line shows the name that belongs to the unit's first ftTRX function instead
                // of the object's own. No detected unit exists to give a type, hence the 0.
                GetDetectedIDB_CorrespondingName(ftTRX, funcs[g].instance, 0, name);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN();
                break;
            }
        }
        names.Add(name);
    }
    VELK_RETURN();
}

ServiceResult CKolm_Obj::CompareMabe(int /*allRadiosExpected*/, CString& text, CString& info,
                                     DetectedList& detected, IdbUnitList& idbUnits,
                                     const AlarmPortConfiguration& alarmCaps)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareMabe()");
    // Returned by the early error exits until Compare_CDUs sets it. The pending error is what
    // counts there: CompareHW_AndIDB tests it first and answers srIncompatible.
    ServiceResult cduResult = srUndefined;
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(cduResult);
    // Every exit frees the detected units this run was handed.
    struct Release
    {
        DetectedList& list;
        ~Release() { DeleteDetectedRUs(list); }
    } release{detected};
    BYTE dxuType = 255;
    m_pApp->GetRU_Type(ftDX, 0, dxuType, "");
    CIDB_Obj* idbObject = m_pObjectManager->GetIDB_Obj();
    const bool connected =
        idbObject != nullptr && idbObject->GetVelk_State() == oms_kolm_velk_state_connected;
    const int idbCab = int(m_pApp->GetCabinetType(kMainCabinet, CString()));
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(cduResult);
    const int radioKind = GetDetectedRadioUnitType(detected);
    const bool bands = GetKolm_Capabilities(kcRU_Frequencies) != 0;
    const bool switches = GetKolm_Capabilities(kcUC_HC_Switch) != 0;
    FrequencyList frequencies;
    ServiceResult freqResult = srUndefined;
    if (bands)
        freqResult = GetFrequencies(frequencies);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(cduResult);
    // After a failed read the list may be partly filled. It is emptied because the CXU and CDU
    // comparisons below receive it without the result of the read.
    if (freqResult != srOK)
        frequencies.RemoveAll();
    // The loop below removes matched cabinets from idbUnits. The later search for units missing in
    // the hardware needs the full list, or it could not tell which were there at the start.
    IdbUnitList copy;
    copy.Copy(idbUnits);
    int idbTma = 0, idbTmaExt = 0, hwTma = 0, hwTmaMay = 0;
    // With radio kind 1 the TMAs are left out on both sides: nothing is read here, nothing is
    // counted in the loop, and TmaLines then writes nothing.
    if (radioKind != 1)
    {
        GetIDBNoOfTMA(idbTma, idbTmaExt);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(cduResult);
    }
    CString warnings;
    // Holds references to the locals and arguments here, so lines added through it land directly
    // in text, info and warnings.
    MabeRun run{*this, idbCab, connected, bands, switches, frequencies, freqResult, text, info, warnings};
    CStringArray hwNotFoundNames;
    std::vector<IdbEntry> entries = ReadEntries(idbUnits);
    for (INT_PTR u = 0; u < detected.GetSize(); ++u)
    {
        const DetectedRU_Info* unitPtr = detected[u];
        if (unitPtr == nullptr)
            continue;
        const DetectedRU_Info& unit = *unitPtr;
        bool found = false;
        // Stops at the first function that is found, so a unit with several functions is normally
        // compared by one of them.
        for (INT_PTR f = 0; f < unit.funcIds.GetSize() && !found; ++f)
        {
            const FuncId& function = unit.funcIds[f];
            if (function.funcType == ftCABINET_SUB)
            {
                const bool controller = m_pApp->IsSupportSystemController();
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(cduResult);
                // Without support-system control the cabinet is not compared.
                if (!controller)
                {
                    found = true;
                    break;
                }
            }
            for (INT_PTR o = 0; o < idbUnits.GetSize() && !found; ++o)
            {
                CRU_Obj* object = entries[std::size_t(o)].object;
                if (object == nullptr)
                    continue;
                // A copy, because the name is shortened, replaced and extended below while the
                // entry must keep the original for the next detected unit.
                CString idbName = entries[std::size_t(o)].name;
                const CArray<FuncId, FuncId>& funcs = entries[std::size_t(o)].funcs;
                for (INT_PTR g = 0; g < funcs.GetSize() && !found; ++g)
                {
                    const FuncType type = funcs[g].funcType;
                    if (type == ftTRX && dxuType == rutDUG_Zuna)
                        continue;
                    // The IDB unit with index 3 pairs with detected instance 3. A detected
                    // function with instance 255 may pair with any index.
                    if (object->GetIndex() != unit.instance && function.instance != 255)
                        continue;
                    if (!Matches(unit, function.funcType, type, dxuType))
                        continue;
                    // Set before the comparison, so a radio that differs still counts as found and
                    // is not listed a second time as hardware only. With instance 255 a radio
                    // stays open here, and the search goes on to further IDB units.
                    if (function.instance != 255)
                        found = true;
                    CString hw = TrimmedRight(unit.name);
                    // Brings both names to the same form. A detected "DRU" with instance 3 becomes
                    // "DRU 3"; a cabinet, or a unit without a number, keeps its bare name and the
                    // IDB name is cut at the blank instead.
                    if (unit.instance != 255 && function.funcType != ftCABINET_SUB)
                    {
                        CString numbered;
                        numbered.Format("%s %d", hw.GetString(), int(unit.instance));
                        hw = numbered;
                    }
                    else if (idbName.Find(' ') >= 0)
                        idbName = idbName.Left(idbName.Find(' '));
                    if (unit.mayExist != 0)
                        hw += " may exist";
                    GetDetectedIDB_CorrespondingName(type, funcs[g].instance, unit.ruType, idbName);
                    if (!facade::NoErrorPending())
                        VELK_FAILURE_RETURN(cduResult);
                    // CompareMabeRadio looks for the words "Not present" in the name, so the
                    // wording must stay the same in both places. The mark is set only while the
                    // IDB object's state is connected.
                    if (!object->IsExpected() && connected && (type == ftTRX || type == ftRUS))
                        idbName += " (Not present)";
                    const MabeKindRow* kind = KindRow(kMabeKinds, function.funcType);
                    if (kind == nullptr)
                    {
                        found = true;
                        continue;
                    }
                    MabeMatch match{unit, function, object, hw, idbName};
                    const MabeNext next = kind->compare(run, match);
                    if (next == MabeNext::failed)
                        VELK_FAILURE_RETURN(cduResult);
                    if (next == MabeNext::cancelled)
                        VELK_RETURN(srCancel);
                    if (next == MabeNext::removeIdbUnit)
                    {
                        found = true;
                        // Both lists lose the same index, to stay in step. The reference funcs
                        // points into the erased entry, so the loop must be left at once; found
                        // ends the outer loops.
                        idbUnits.RemoveAt(o);
                        entries.erase(entries.begin() + o);
                        break;
                    }
                }
            }
            // No IDB cabinet was left for this one. Its name is compared with the one looked up
            // for cabinet function 0, and it is marked found so that the steps after the loop pass
            // it over.
            if (!found && function.funcType == ftCABINET_SUB)
            {
                CString hw = TrimmedRight(unit.name);
                CString idb;
                GetDetectedIDB_CorrespondingName(ftCABINET_SUB, 0, unit.ruType, idb);
                if (!facade::NoErrorPending())
                    VELK_FAILURE_RETURN(cduResult);
                if (hw != idb)
                    text += "Info        " + GetMismatchText(hw, idb);
                found = true;
            }
        }
        if (found || unit.funcIds.GetSize() == 0)
            continue;
        // The first function decides what happens to a unit that was not found: a TMA is counted,
        // as certain or as possible, and a radio is listed by name. Other kinds get no line at
        // this point.
        const FuncType first = unit.funcIds[0].funcType;
        if (first == ftALNA_A && radioKind != 1)
            ++(unit.mayExist != 0 ? hwTmaMay : hwTma);
        else if (first == ftTRX || first == ftRUS)
        {
            CString name = TrimmedRight(unit.name);
            if (unit.instance != 255)
            {
                CString numbered;
                numbered.Format(" %d", int(unit.instance));
                name += numbered;
            }
            if (unit.mayExist != 0)
                name += " may exist";
            hwNotFoundNames.Add(name);
        }
    }

    Compare_RUs_without_freq(detected, idbUnits, CabinetType(idbCab), text, info);
    Compare_CXUs(detected, idbUnits, frequencies, text, info);
    // The result of this comparison also becomes the result of the run, unless it is srOK. An
    // error from any of the three calls is caught by the one test below.
    cduResult = Compare_CDUs(detected, idbUnits, frequencies, text, info);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(cduResult);
    CStringArray idbNotFoundNames;
    GetRUsNotFoundInHW(copy, detected, idbNotFoundNames);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(cduResult);
    OneSideLines(hwNotFoundNames, idbNotFoundNames, text);
    TmaLines(idbTma, idbTmaExt, hwTma, hwTmaMay, text, info);

    // Without alarm functions from the hardware read there is nothing to hold against the IDB, so
    // its ports are not read either.
    if (alarmCaps.funcList.GetSize() > 0)
    {
        AlarmPortConfiguration idbPorts;
        (void)m_pApp->GetAlarmPortConfiguration(idbPorts);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(cduResult);
        if (SmokeDetector(idbPorts) != SmokeDetector(alarmCaps))
            text += "\r\nInfo        *  HW - IDB mismatch for smoke alarm.\r\n";
    }
    // Puts the collected warnings first. This has to come before the tests below, because a run
    // with nothing but warnings must not leave text empty.
    text = warnings + text;
    // An incompatible station gets no list of differences: both texts are dropped, including what
    // CompareDX wrote before.
    if (cduResult == srIncompatible)
    {
        text.Empty();
        info.Empty();
    }
    if (cduResult != srOK)
        VELK_RETURN(cduResult);
    // Any line left in text, including one from CompareDX, means the IDB does not conform. If only
    // info was written, for example by two TMAs on each side, the answer is srNoReasonForUpgrade.
    VELK_RETURN(text.IsEmpty() ? srNoReasonForUpgrade : srIDB_NotConforming);
}
