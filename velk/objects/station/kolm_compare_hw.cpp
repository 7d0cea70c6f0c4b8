// The hardware-versus-IDB comparison: the detected hardware read, the main units of both sides
// compared, then the rules of the station's cabinet series.
#include "station_objects.h"

#include "velk/objects/config/config_obj.h"
#include "velk/objects/object_call.h"
#include "velk/objects/units/ru.h"

namespace
{

// Finds out whether the detected hardware agrees with the IDB and writes down what differs.
// CompareHW_AndIDB reads the detected units, collects the IDB units, lets CompareDX compare the
// main units and, if that allows it to go on, hands both lists to CompareMevu or CompareMabe.
// Differences are written to text and agreements to info. Calls report failure through a pending
// error as well as a result, so the error is tested after each stage; it ends as srIncompatible,
// or as srIDB_NotConforming when it comes out of CompareDX. Once the read has run, the exits
// release the detected units.
constexpr const char* kLineEnd = "\r\n";

// The result of a series or of the read: an error answer becomes "Incompatible Kolm".
ServiceResult Incompatible(ServiceResult result)
{
    // Other results pass unchanged, so a srCancel from a series comparison still reaches the
    // caller as a cancel.
    return result == srError ? srIncompatible : result;
}

} // namespace

ServiceResult CKolm_Obj::CompareHW_AndIDB(int allRadiosExpected, CString& text, CString& info)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareHW_AndIDB()");
    if (!VELK_CHECK(m_pApp != NULL && m_pObjectManager != NULL))
        VELK_ERROR_RETURN(srIncompatible);
    text.Empty();
    // The station's answers are kept for this call only (a comparison inside another shares the outer's).
    KeptStationAnswers answers;
    // Only the call that finds m_keptAnswers null sets it, and only that call clears it again. An
    // inner comparison would otherwise drop answers the outer one still uses.
    const bool outermost = m_keptAnswers == nullptr;
    if (outermost)
        m_keptAnswers = &answers;
    // Declared after answers, so it is destroyed first: the member pointer is reset before the
    // object it points to is gone, on whichever return is taken.
    struct Forget
    {
        KeptStationAnswers*& kept;
        bool outermost;
        ~Forget()
        {
            if (outermost)
                kept = nullptr;
        }
    } forget{m_keptAnswers, outermost};
    DetectedList detected;
    CArray<RUS_HW_Info, const RUS_HW_Info&> rusHw;
    AlarmPortConfiguration alarmCaps;
    const ServiceResult read = GetDetectedRU_Info(detected, rusHw, alarmCaps);
    // A pending error of the read must not pass for an agreeing station: 12, the error kept.
    if (!facade::NoErrorPending())
    {
        DeleteDetectedRUs(detected);
        VELK_FAILURE_RETURN(srIncompatible);
    }
    IdbUnitList idbUnits;
    GetIDBRUList(idbUnits);
    // Either sign of failure ends the comparison here. A pending error wins and gives
    // srIncompatible; without one the result of the read is returned, with srError translated.
    if (read != srOK || !facade::NoErrorPending())
    {
        DeleteDetectedRUs(detected);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srIncompatible);
        VELK_RETURN(Incompatible(read));
    }
    const CabinetType detCab = GetDetectedCabinetType(detected, 0);
    const CabinetType idbCab = m_pApp->GetCabinetType(kMainCabinet, CString());
    if (!facade::NoErrorPending())
    {
        DeleteDetectedRUs(detected);
        VELK_FAILURE_RETURN(srIncompatible);
    }
    // The radio kind is asked for only when the detected cabinet is 64. Elsewhere it stays -1,
    // which counts as "not 0" in the choice of series below.
    int radioKind = -1;
    if (int(detCab) == 64)
        radioKind = GetDetectedRadioUnitType(detected);
    // A false answer means that comparing further makes no sense, and the series comparison is not
    // run. CompareDX may also return true after writing a difference.
    if (!CompareDX(text, info, detCab, idbCab, detected, idbUnits))
    {
        DeleteDetectedRUs(detected);
        if (!facade::NoErrorPending())
            VELK_FAILURE_RETURN(srIDB_NotConforming);
        VELK_RETURN(srIDB_NotConforming);
    }
    ServiceResult result = srOK;
    // The IDB cabinet decides first. If it is not of the newer series, a detected newer cabinet
    // still leads to CompareMevu, except when the radio kind is 0. So a detected cabinet 64 with
    // radio kind 0 against an older IDB cabinet goes to CompareMabe.
    if (GetKolm_Family(idbCab) == kfNewerSeries ||
        (GetKolm_Family(detCab) == kfNewerSeries && radioKind != 0))
        result = CompareMevu(allRadiosExpected, text, info, detected, rusHw, idbUnits, alarmCaps);
    else
        result = CompareMabe(allRadiosExpected, text, info, detected, idbUnits, alarmCaps);
    // The series free the detected units; a series that stopped early may have left some.
    DeleteDetectedRUs(detected);
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(srIncompatible);
    VELK_RETURN(Incompatible(result));
}

bool CKolm_Obj::IsPhysicalPositionEqual(const Position& idb, const Position& hw, CString& idbText,
                                        CString& hwText)
{
    // A field is compared only if both sides give it; kNotGiven, or 9 for the rack, on either side
    // agrees with anything. Each difference adds to both texts, so empty texts mean equal. Shelf 2
    // against shelf 3 in the same cabinet gives " Shelf:2" and " Shelf:3" and returns false.
    idbText.Empty();
    hwText.Empty();
    CString field;
    if (idb.cabinet != hw.cabinet && idb.cabinet != Position::kNotGiven && hw.cabinet != Position::kNotGiven)
    {
        field.Format(" Cab:%d", int(idb.cabinet));
        idbText += field;
        field.Format(" Cab:%d", int(hw.cabinet));
        hwText += field;
    }
    if (idb.rackPosition != hw.rackPosition && idb.rackPosition != 9 && hw.rackPosition != 9)
    {
        idbText += " Rack:" + g_rackPosTypeConvTableObj.ID_ToText(idb.rackPosition, CT_PLAIN_LOOKUP);
        hwText += " Rack:" + g_rackPosTypeConvTableObj.ID_ToText(hw.rackPosition, CT_PLAIN_LOOKUP);
    }
    if (idb.shelf != hw.shelf && idb.shelf != Position::kNotGiven && hw.shelf != Position::kNotGiven)
    {
        field.Format(" Shelf:%d", int(idb.shelf));
        idbText += field;
        field.Format(" Shelf:%d", int(hw.shelf));
        hwText += field;
    }
    if (idb.slot != hw.slot && idb.slot != Position::kNotGiven && hw.slot != Position::kNotGiven)
    {
        field.Format(" Slot:%d", int(idb.slot));
        idbText += field;
        field.Format(" Slot:%d", int(hw.slot));
        hwText += field;
    }
    return idbText.IsEmpty() && hwText.IsEmpty();
}

bool CKolm_Obj::CompareDX(CString& text, CString& info, CabinetType detCab, CabinetType idbCab,
                          const DetectedList& detected, const IdbUnitList& idbUnits)
{
    VELK_TRACE_FUNCTION("CKolm_Obj::CompareDX()");
    if (!VELK_CHECK(m_pApp != NULL))
        VELK_ERROR_RETURN(false);
    // The name used in the lines unless a detected main unit's name contains IXU, MU or DUG,
    // tested in that order.
    CString name = "DXU";
    int hwCount = 0;
    int idbCount = 0;
    Position hwPosition;
    Position idbPosition;
    int hwRuType = -1;
    for (INT_PTR i = 0; i < detected.GetSize(); ++i)
    {
        const DetectedRU_Info* unit = detected[i];
        if (unit == nullptr)
            continue;
        for (INT_PTR f = 0; f < unit->funcIds.GetSize(); ++f)
        {
            if (unit->funcIds[f].funcType != ftDX)
                continue;
            ++hwCount;
            // With several main units the last one's position and type remain. That does no harm,
            // because a count above one stops the comparison before they are used.
            hwPosition = unit->position;
            hwRuType = unit->ruType;
            if (unit->name.Find("IXU") >= 0)
                name = "IXU";
            else if (unit->name.Find("MU") >= 0)
                name = "MU";
            else if (unit->name.Find("DUG") >= 0)
                name = "DUG";
        }
    }
    // This cabinet counts as one main unit itself, in addition to those found through their
    // functions.
    if (int(detCab) == 41)
    {
        ++hwCount;
        name = "Kolm Hodu";
    }
    for (INT_PTR i = 0; i < idbUnits.GetSize(); ++i)
    {
        CRU_Obj* unit = dynamic_cast<CRU_Obj*>(idbUnits[i]);
        // Units the IDB does not expect are left out of the count, so they cannot make it differ
        // from the hardware's.
        if (unit == nullptr || !unit->IsExpected())
            continue;
        CArray<FuncId, FuncId> funcs;
        unit->GetFuncIdList(funcs, ftNoUnit);
        for (INT_PTR f = 0; f < funcs.GetSize(); ++f)
        {
            if (funcs[f].funcType != ftDX)
                continue;
            ++idbCount;
            m_pApp->GetPosition(ftDX, funcs[f].instance, idbPosition);
            if (!facade::NoErrorPending())
                VELK_FAILURE_RETURN(false);
        }
    }
    // No main unit on either side: said, so that the stop is not a 29 without a line.
    if (hwCount == 0 && idbCount == 0)
    {
        GetInfoString('i', text, name, idbCount, hwCount);
        VELK_RETURN(false);
    }
    // Preset to 255 because 0 has a meaning of its own in the naming below.
    BYTE dxuType = 255;
    m_pApp->GetRU_Type(ftDX, 0, dxuType, "");
    if (!facade::NoErrorPending())
        VELK_FAILURE_RETURN(false);
    if (hwCount != idbCount)
    {
        GetInfoString('i', text, name, idbCount, hwCount);
        VELK_RETURN(false);
    }
    CString line;
    // The counts agree here, but the name and position checks below handle a single unit per side,
    // so two or more end with a line and a stop.
    if (idbCount > 1)
    {
        line.Format("Number of %s is %d.", name.GetString(), idbCount);
        text += "Info        *  " + line + kLineEnd;
        VELK_RETURN(false);
    }
    CString hwName = name;
    CString idbName = CConfigObj::GetDX_Name(idbCab);
    CString mapped;
    if (GetRU_NameMapping(idbName, mapped))
        idbName = mapped;
    // The unit's type is more exact than its name: a plain "DUG" becomes "DUG zemo" or "DUG zuna",
    // so that the two kinds can be told apart below.
    if (hwRuType == rutDUG_Zemo)
        hwName = "DUG zemo";
    else if (hwRuType == rutDUG_ZunaCPRI || hwRuType == rutDUG_ZunaAlt)
        hwName = "DUG zuna";
    if (dxuType == rutDUG_Zuna)
        idbName = "DUG zuna";
    else if (dxuType == 0 && GetKolm_Family(idbCab) == kfNewerSeries)
        idbName = "DUG zemo";
    CString idbPosText, hwPosText;
    const bool equalPos = IsPhysicalPositionEqual(idbPosition, hwPosition, idbPosText, hwPosText);
    const int idb = int(idbCab);
    const int det = int(detCab);
    // Only IDB cabinets 20 to 31 are held to the position of the main unit; for others a different
    // position is passed over.
    if (idb >= 20 && idb <= 31 && !equalPos)
    {
        text += "Info        *  DXU with position \"" + idbPosText +
                "\" is defined in IDB but DXU with position \"" + hwPosText + "\" was found in HW." +
                kLineEnd;
        VELK_RETURN(false);
    }
    auto isDug = [](const CString& n) { return n == "DUG zemo" || n == "DUG zuna"; };
    // Once a DUG zemo or DUG zuna is involved, a different name on the other side ends the whole
    // comparison. Other name differences below only add a line and return true, except when both
    // cabinets are 41.
    if ((isDug(hwName) || isDug(idbName)) && hwName != idbName)
    {
        line.Format("%s is defined in IDB but %s is found in HW.\r\n", idbName.GetString(),
                    hwName.GetString());
        text += "Warning     *  " + line + "No further checks will be done.\r\n";
        VELK_RETURN(false);
    }
    if (hwName != idbName)
    {
        if (det == 41 && idb != 41)
            line.Format("Info        *  %s is defined in IDB but was not found in HW.\r\n",
                        idbName.GetString());
        else if (det != 41 && idb == 41)
            line.Format("Info        *  %s was not defined in IDB but is present in HW.\r\n",
                        hwName.GetString());
        else if (det != 41 && idb != 41)
            line.Format("Warning     *  %s is defined in IDB but %s is found in HW.\r\n", idbName.GetString(),
                        hwName.GetString());
        else
        {
            // Both one-cabinet stations with main units named apart: the stop is said.
            line.Format("Info        *  %s is defined in IDB but %s is found in HW.\r\n", idbName.GetString(),
                        hwName.GetString());
            text += line;
            VELK_RETURN(false);
        }
        text += line;
        // The comparison goes on, yet the line just written remains in text, and CompareMabe
        // returns srIDB_NotConforming rather than srNoReasonForUpgrade when text is not empty.
        VELK_RETURN(true);
    }
    if (det != 41 && idb != 41)
        GetInfoString('o', info, name, idbCount, hwCount);
    VELK_RETURN(true);
}
