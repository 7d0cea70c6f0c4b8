// Small pieces the files of the hardware-versus-IDB comparison share.
#pragma once

#include "general/one_of.h"
#include "velk/objects/station/station_objects.h"

#include <cstddef>
#include <initializer_list>

namespace compare_support
{

using ::OneOf;

inline CString TrimmedRight(const CString& text)
{
    CString trimmed = text;
    trimmed.TrimRight();
    return trimmed;
}

// The row of a table by unit kind whose `funcType` is the one given; null when the kind has none.
template <class Row, std::size_t N> const Row* KindRow(const Row (&rows)[N], FuncType funcType)
{
    for (const Row& row : rows)
        if (row.funcType == funcType)
            return &row;
    return nullptr;
}

// The part before the first blank; the whole name without a blank.
inline CString FirstWord(const CString& name)
{
    const int blank = name.Find(' ');
    return blank >= 0 ? name.Left(blank) : name;
}

// A smoke detector in an alarm-port list: a unit of FuncType 142 with the value 1.
inline bool SmokeDetector(const AlarmPortConfiguration& ports)
{
    for (INT_PTR i = 0; i < ports.funcList.GetSize() && i < ports.portInstanceList.GetSize(); ++i)
        if (ports.funcList[i].funcType == ftSCU && ports.portInstanceList[i] == 1)
            return true;
    return false;
}

// The SCU line of both series: the counts when they differ; the names when a Lafe station stands
// against another; else the count that agrees.
inline void ScuLine(CString& text, CString& info, int idbCount, int hwCount, int idbCab, int detCab)
{
    const CString idbName = idbCab == ctLafe ? "SUP_Lafe" : "SCU";
    const CString hwName = detCab == ctLafe ? "SUP_Lafe" : "SCU";
    if (hwCount != idbCount)
        CKolm_Obj::GetInfoString('i', text, "SCU", idbCount, hwCount);
    else if (idbCab != detCab && idbName != hwName)
    {
        CString line;
        line.Format("%s is defined in IDB but %s is found in HW.\r\n", idbName.GetString(),
                    hwName.GetString());
        text += "Info        *  " + line;
    }
    else
        CKolm_Obj::GetInfoString('o', info, "SCU", idbCount, hwCount);
}

// The categories of check records that a function type alone decides: BFU, SAU, PDU, ECM, SU (all
// compared by count). False for any other function type.
inline bool CountedCategory(int funcType, const char*& category, int& kind)
{
    struct Row
    {
        int funcType;
        const char* category;
        int kind;
    };
    static const Row kRows[] = {
        {6, "BFU", ckBFU}, {143, "SAU", ckSAU}, {144, "PDU", ckPDU}, {161, "ECM", ckECM}, {162, "SU", ckSU}};
    for (const Row& row : kRows)
        if (row.funcType == funcType)
        {
            category = row.category;
            kind = row.kind;
            return true;
        }
    return false;
}

} // namespace compare_support
