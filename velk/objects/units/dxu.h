// The station's central main unit (DXU, instance 0 of FuncType 0) and the DUG that stands in its
// place on the stations whose central unit is one: its software revisions, TEI, local/remote mode and
// reset over the second link, the station log, the battery results, and the information text with the
// station's node and CPRI information on the newer cabinet series.
#pragma once

#include "ru_main.h"
#include "kolm/kolm_idb_records.h"
#include "kolm/kolm_reply_records.h"

class CDXU_Obj : public TOperTable<CDXU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CDXU_Obj";
    using ResetFunc = void (*)(int reason);
    CDXU_Obj() : CDXU_Obj("DXU") {}

    void GetInfo(CString& info) override;                 // 13
    void GetMacroInfo(CMapStringToString& info) override; // 14

    // 0 when the unit has no function or the read fails.
    BYTE GetTEI();
    ServiceResult SetTEI(BYTE tei);
    ServiceResult ChangeLocalRemoteState(int mode);
    // Stops every monitor of the terminal, resets the unit and lets the object manager wait for the
    // station to come back (then `reset` is called with the disconnect reason).
    ServiceResult Reset(ResetFunc reset, int mode);
    ServiceResult GetKolm_Log(int number, CString& log, ProgressRptFunc progress, LogAreaType area, bool flag,
                              FuncType funcType);
    // 15 ("not implemented") without asking when the station lacks the capability.
    ServiceResult GetBatteryBackupTimeTestResult(SpecificDynamic_EC_Parameters& result);
    ServiceResult GetBatteryTestResult(const CString& parameterId, SpecificDynamic_EC_Parameters& result);
    ServiceResult GetHW_Info(CString& productNo, CString& revision, CString& serialNo, CString& comment);

    // The hardware variants of the main unit, told by its product number (units/dxu_variants.cpp).
    enum Variant
    {
        kZaqZyq,
        kZeq,
        kZiq,
        kZuq,
        kZoq,
        kVariantCount
    };
    // Whether the product number is one of the variant's; a failed read counts as the older
    // variants (zaq/zyq) and as none of the others.
    bool IsDXU_zaq_zyq() { return IsVariant(kZaqZyq); }
    bool IsDXU_zeq() { return IsVariant(kZeq); }
    bool IsDXU_ziq() { return IsVariant(kZiq); }
    bool IsDXU_zuq() { return IsVariant(kZuq); }
    bool IsDXU_zoq() { return IsVariant(kZoq); }
    // The product numbers of a variant ("ABC 123 45/67"); none are built in.
    static void SetVariantProductNumbers(Variant variant, const CStringArray& numbers);
    // Reads every variant's numbers from a data file of rows "variant<tab>number" ("zoq\tABC 123 45/67");
    // false, and nothing changed, when it cannot be read. Without a call the file beside the program is
    // read at the first question.
    static bool LoadVariantProductNumbers(const char* path);

protected:
    explicit CDXU_Obj(const CString& typeText);

private:
    bool IsVariant(Variant variant);
    // The node lines of the newer cabinet series; false when a read raised.
    bool AppendNodeInfo(CString& info);
    bool AppendCPRI_Info(CString& info);

    CString m_labels[7];
};

// The main unit of a station whose main unit has RU type 4; found as a main unit too. Its menu is the
// main units' and its own, none of the DXU's.
class CDUG_Obj : public TOperTable<CDUG_Obj, CDXU_Obj, CRU_MainObj>
{
public:
    static constexpr const char* kClassName = "CDUG_Obj";
    CDUG_Obj() : TOperTable("DUG") {}

    // True when the station answers 0 or 1.
    bool GetCPRILinkConfiguration(CPRI_LinkArray& links);
    bool SetCPRILinkConfiguration(CPRI_LinkArray& links);
};
