#include "kolm/dbh/elements/unit_elements_passive.h"

#include "kolm/dbh/elements/unit_elements_data.h"

#include <algorithm>

namespace
{

constexpr DBH_ElementDef kPassiveData{"PF Passive Data", 1203, oms_kolm_struct_rev_3_0, {}, 1203};
constexpr DBH_ParameterListText kPassiveDataText{"Passive Data", "Too much passive data.",
                                                 "specific_info_len <= MAX_SPECIFIC_INFO_DATA"};

// The unit function types whose passive data are compared.
constexpr int kComparedFuncTypes[] = {20, 21, 47, 104, 107, 108, 109, 118, 123, 137};

} // namespace

DBH_DEFINE_ELEMENT(CDBH_PF_PassiveDataObj, kPassiveData)

bool CDBH_PF_PassiveDataObj::OpenSaveFields(FilehObj* file, int mode, OMS_kolm_struct_rev_type /*structRev*/)
{
    VELK_TRACE_FUNCTION("CDBH_PF_PassiveDataObj::OpenSaveFields()");
    m_used = 0;
    if (!DBH_FileFieldWithin(file, m_bound, DBH_Value(3, 1, "Number of Entries"), mode) ||
        !DBH_FileParameterEntries(file, m_bound, mode, kPassiveDataText, &m_used) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    VELK_RETURN(true);
}

bool CDBH_PF_PassiveDataObj::CompareElement(CDBH_IDB_Element* other, DBH_DiffList& diffs, FuncType funcType)
{
    VELK_TRACE_FUNCTION("CDBH_PF_PassiveDataObj::CompareElement()");
    const auto* theirs = dynamic_cast<const CDBH_PF_PassiveDataObj*>(other);
    if (theirs == nullptr || std::find(std::begin(kComparedFuncTypes), std::end(kComparedFuncTypes),
                                       int(funcType)) == std::end(kComparedFuncTypes))
        VELK_RETURN(true);
    diffs.Add(CString(" PF Passive Data:"));
    bool result = true;
    if (!CompareDWORDData(CString("Element ID"), View(0), theirs->View(0), 1, diffs))
        result = false;
    if (!CompareDWORDData(CString("Element Length"), View(1), theirs->View(1), 2, diffs))
        result = false;
    if (!CompareDWORDData(CString("No Of Entries"), View(3), theirs->View(3), 1, diffs) || VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (!ComparePassiveDataEntries(funcType, CString("Passive Data Entries"), View(4), theirs->View(4),
                                   int(GetValue(3, 1)), diffs) ||
        VELK_FAILED())
        DBH_FAILURE_RETURN(false);
    if (result)
        DBH_DropHeading(diffs);
    VELK_RETURN(result);
}
