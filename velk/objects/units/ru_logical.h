// CRU_LogicalObj: a logical unit (a bus, the environment supervision, the flash card, the station
// database, ...) for which the station reports faults as for a unit. It has no position: its fault
// header is its logical unit's name.
#pragma once

#include "ru.h"

class CRU_LogicalObj : public TOperTable<CRU_LogicalObj, CRU_Obj>
{
public:
    static constexpr const char* kClassName = "CRU_LogicalObj";
    // `logicalId` (10000 to 10019) is also the object's FuncType, `index` its instance.
    CRU_LogicalObj(FuncType logicalId, int index, const CString& typeText, int monObjectKind, int objectType)
        : TOperTable(typeText, index, logicalId, monObjectKind, Velk_ObjectType(objectType)),
          m_logicalId(int(logicalId)), m_index(index)
    {
    }

    // 33: the logical unit's name (the table's last text for an id it lacks); the record is not read.
    CString GetFaultMonitorHeader(const FaultMonitorStruct& monitor) override;

    int GetLogicalId() const { return m_logicalId; }
    int GetLogicalIndex() const { return m_index; }

private:
    int m_logicalId;
    int m_index;
};
