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
    // Whether an MCTR's capability word has the bit of the mode: mode 1 (multi-mode radio) the lowest
    // bit, mode 2 (dual main unit) the next.
    static bool IsMCTRCapabilityBitSet(int mode, DWORD capability)
    {
        return mode >= 1 && mode <= 31 && (capability & (DWORD(1) << (mode - 1))) != 0;
    }
    // The index of the first radio group of the REG configuration that lists (151, reInstance); -1
    // when none does or the configuration cannot be read.
    virtual int GetREGIndex(BYTE reInstance);
    // The model name of radio equipment `reNumber` as the IDB's configuration holds it ("RUS" or
    // "DADI" alone for the first models); empty when it cannot be read.
    virtual void GetRE_Name(CString& name, int reNumber);
    // Finishes an IDB just read, opened or built (`existingIdb` false, built from `params` with the
    // copy mask). The configuration object's own issue gives the model's steps.
    virtual void PostCreateIDB(bool existingIdb, const ConfigParams* params, unsigned long copyMask)
    {
        (void)existingIdb;
        (void)params;
        (void)copyMask;
    }

protected:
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
