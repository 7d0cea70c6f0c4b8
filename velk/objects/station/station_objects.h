// The fixed objects of the station side that the object manager makes once: the terminal, the
// station, the flash card and the host of the operations that belong to no unit. Their own issues
// grow them; here they have their constructors and what the object model core calls.
#pragma once

#include "velk/objects/base_object.h"

// The terminal itself ("Velk").
class CVelk_Obj : public TOperTable<CVelk_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CVelk_Obj";
    CVelk_Obj();

    // secondLink: the Quil link is connected; otherwise the station link (terminal state 3 to 5).
    bool IsConnected(bool secondLink);
    // The station password of the last connect, kept in memory only.
    void SetKolm_Password(const CString& password) { m_kolmPassword = password; }
    const CString& GetKolm_Password() const { return m_kolmPassword; }
    // "Velk State" from the manager's footer text.
    void Update() override;

private:
    CString m_kolmPassword;
};

// The station ("Kolm"); one exists at most.
class CKolm_Obj : public TOperTable<CKolm_Obj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CKolm_Obj";
    CKolm_Obj();
    ~CKolm_Obj() override;
    static CKolm_Obj* Get() { return m_pMySelf; }
    // 1 when the station answered the maintenance-mode query at the last connect, else 0 (also before
    // any connect); the connect operation records it.
    int GetInitialCabinetType() const { return m_initialCabinetType; }
    void SetInitialCabinetType(int answered) { m_initialCabinetType = answered != 0 ? 1 : 0; }

private:
    static CKolm_Obj* m_pMySelf;
    int m_initialCabinetType = 0;
};

class CDXU_FlashCardObj : public TOperTable<CDXU_FlashCardObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CDXU_FlashCardObj";
    CDXU_FlashCardObj();
};

class CMisc_OperationsObj : public TOperTable<CMisc_OperationsObj, CBaseObject>
{
public:
    static constexpr const char* kClassName = "CMisc_OperationsObj";
    CMisc_OperationsObj();
};
