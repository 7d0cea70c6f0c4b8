// The configuration object of the current cabinet model: what the views, dialogs and unit objects ask
// of it differs by model. Its own issue gives it the post-creation step and its naming questions;
// here it answers the radio group of a radio unit, which building the radio groups needs.
#pragma once

#include "velk/objects/base_object.h"

#include "general/config_params.h"

class CConfigObj : public TOperTable<CConfigObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CConfigObj";
    explicit CConfigObj(const CabinetType& cabinetType);
    CabinetType GetCabinetType() const { return m_cabinetType; }
    // The name of the main unit's kind on that cabinet type: "DUG" on the newer family, "DXB", "IXU",
    // "MU", "BSU" or "DXU".
    static CString GetDX_Name(CabinetType cabinetType);
    // The name of the radio kind on that cabinet type: "dTRU", "RRU", "DRU", "BSU", "RUS", "RUG", the
    // remote radio family's name (51, 57, 63) or "TRU".
    static CString GetTRX_Name(CabinetType cabinetType);
    // Whether an MCTR's capability word has the bit of the mode: mode 1 (multi-mode radio) the lowest
    // bit, mode 2 (dual main unit) the next.
    static bool IsMCTRCapabilityBitSet(int mode, DWORD capability)
    {
        return mode >= 1 && mode <= 31 && (capability & (DWORD(1) << (mode - 1))) != 0;
    }
    // The units of a unit's dependency way and a unit's logical id as this model names them; the
    // facade's answers unless a model says otherwise.
    virtual ServiceResult GetDependencyWay(FuncType funcType, int instance, BYTE wayId,
                                           CArray<FuncId, FuncId>& units);
    virtual ServiceResult GetLogicalId(FuncType funcType, int instance, CString& logicalId);
    // The index of the first radio group of the REG configuration that lists (151, reInstance); -1
    // when none does or the configuration cannot be read.
    virtual int GetREGIndex(BYTE reInstance);
    // The instance of the first radio unit (FuncType 151) of radio group `regIndex`; -1 when the group
    // has none, there is no such group or the configuration cannot be read.
    virtual int GetFirstREinREG(int regIndex);
    // The model name of radio equipment `reNumber` as the IDB's configuration holds it ("RUS" or
    // "DADI" alone for the first models); empty when it cannot be read.
    virtual void GetRE_Name(CString& name, int reNumber);
    // The ports of the unit (funcType, instance) towards an element of its way, as the facade gives
    // them; a TRU towards FuncType 104 answers its RX port twice.
    virtual ServiceResult GetPortNames(FuncType funcType, int instance, BYTE way, FuncType elementType,
                                       int elementInstance, CStringArray& names, CStringArray& codes,
                                       CStringArray& texts);
    // The four entries of a CPRI cable's connection list (unit A, port A, unit B, port B; the codes
    // list with the port codes): the cable from the main unit to a radio unit, and the cable between
    // two radio units.
    virtual void GetDUG_RUS_PortNames(FuncType funcType, int instance, CStringArray& names,
                                      CStringArray& codes);
    virtual void GetRUS_RUS_CPRI_PortNames(FuncType funcType, int instance, CStringArray& names,
                                           CStringArray& codes);
    // The family name of radio equipment `reInstance` (" " when there is no such radio object).
    CString GetRU_TypeName(int reInstance);
    // Finishes an IDB just read, opened or built (`existingIdb` false, built from `params` with the
    // copy mask). The configuration object's own issue gives the model's steps.
    virtual void PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask)
    {
        (void)existingIdb;
        (void)params;
        (void)copyMask;
    }

protected:
    // A radio of a CPRI link as the cable texts name it: family and instance.
    CString CPRI_RadioName(int reInstance);
    // The main unit's CPRI links, its counts bounded by the record.
    bool ReadCPRI_Links(ConnectedUnits& units);

    CabinetType m_cabinetType;
};

class CKolm_Doka_ConfigObj : public CConfigObj
{
public:
    using CConfigObj::CConfigObj;
};

// The model with twelve sub-types.
class CKolm_Gilu_ConfigObj : public CConfigObj
{
public:
    using CConfigObj::CConfigObj;
};
