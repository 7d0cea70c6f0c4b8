// CTX_AntennaObj: an antenna on the TX way of a radio, with its VSWR supervision (default or user
// defined) and the two VSWR alarm classes, parameters of the antenna's function in the IDB.
#pragma once

#include "antenna.h"
#include "info_rows.h"

class CTX_AntennaObj : public TOperTable<CTX_AntennaObj, CAntennaObj>
{
public:
    static constexpr const char* kClassName = "CTX_AntennaObj";
    explicit CTX_AntennaObj(BYTE instance) : TOperTable(instance) {}

    void GetInfo(CString& info) override;                 // 13: the antenna's text, then the VSWR lines
    void GetMacroInfo(CMapStringToString& info) override; // 14: the three VSWR keys

    // The codes as the IDB holds them; 0, with the user told, when the station library refuses.
    int GetVSWR_Supervision();
    int GetVSWR_Class1();
    int GetVSWR_Class2();
    // One write of the three values; no test of the state or the values (the dialog's).
    ServiceResult SetVSWR_Limits(int class1, int class2, int supervision);

    // Cabinet types whose antennas carry no VSWR data; the information text also counts the DUG
    // stations with radio groups.
    static bool HasNoVSWR_Data(CabinetType cabinetType, bool forText);

private:
    // The supervision (0), class 1 (1) or class 2 (2) code; 0, with the user told `failure`, when
    // the station library refuses it.
    int ReadCode(int which, const char* failure);
    // The three texts; false when a read failed (`told`: the user was told which).
    bool ReadVSWR(CString& supervision, CString& class1, CString& class2, bool tell);
    // The VSWR facts as the text (`forText`) or the map shows them, read once; false when they could not
    // be read.
    bool ReadVSWR_Rows(bool forText, std::vector<InfoRow>& rows);
};
