// The class-wide operation tables and the one registry through which they are emptied.
#include "oper_table.h"

#include <stdexcept>

namespace
{

// The list is a local static, made on the first call. A table constructed during static
// initialization in another source file can therefore register itself whatever the initialization
// order.
CArray<COperationTable*>& Registry()
{
    static CArray<COperationTable*> tables;
    return tables;
}

} // namespace

COperationTable::COperationTable(const char* className, COperationTable* parent)
    : m_className(className), m_pParent(parent)
{
    Registry().Add(this);
}

// The table stores its own heap copy, so the caller's entry may be a temporary. FreeEntries or
// Delete releases the copy.
void COperationTable::Add(const OperStruct& entry)
{
    if (m_pTable == nullptr)
        m_pTable = new CArray<OperStruct*>();
    m_pTable->Add(new OperStruct(entry));
}

void COperationTable::Delete(UINT nameID, UINT footerID, OperFunc fn)
{
    if (m_pTable == nullptr)
        return;
    // The walk runs backwards because RemoveAt moves later entries down. With matches at 1 and 2,
    // entry 2 goes first and 1 keeps its place; a forward walk would step over the second match.
    for (INT_PTR i = m_pTable->GetSize() - 1; i >= 0; --i)
    {
        const OperStruct* const entry = (*m_pTable)[i];
        if (entry->nameID == nameID && entry->footerID == footerID && entry->fn == fn)
        {
            delete entry;
            m_pTable->RemoveAt(i);
        }
    }
}

bool COperationTable::HoldsName(UINT nameID) const
{
    if (m_pTable == nullptr)
        return false;
    for (INT_PTR i = 0; i < m_pTable->GetSize(); ++i)
        if ((*m_pTable)[i]->nameID == nameID)
            return true;
    return false;
}

bool COperationTable::FindPopupHeader(UINT nameID) const
{
    for (const COperationTable* table = this; table != nullptr; table = table->m_pParent)
        if (table->HoldsName(nameID))
            return true;
    return false;
}

void COperationTable::FreeEntries()
{
    if (m_pTable == nullptr)
        return;
    for (INT_PTR i = 0; i < m_pTable->GetSize(); ++i)
        delete (*m_pTable)[i];
    delete m_pTable;
    // Resetting the pointer lets a later Add start a new array and makes a second call, such as
    // the destructor's after a sweep, do nothing.
    m_pTable = nullptr;
}

int COperationTable::OwnCount() const
{
    return m_pTable == nullptr ? 0 : static_cast<int>(m_pTable->GetSize());
}

const OperStruct& COperationTable::Own(int i) const
{
    if (m_pTable == nullptr || i < 0 || i >= m_pTable->GetSize())
        throw std::invalid_argument(std::string("no operation ") + std::to_string(i) + " in the table of " +
                                    m_className);
    return *(*m_pTable)[i];
}

// Adds up the chain to the root: 3 own entries, 2 in the parent and 4 in the root give 9. Own
// takes an index into this table alone, so Count is not its limit; OwnCount is.
int COperationTable::Count() const
{
    return OwnCount() + (m_pParent != nullptr ? m_pParent->Count() : 0);
}

const CArray<COperationTable*>& COperationTable::Registered()
{
    return Registry();
}

void COperationTable::DeleteAllRegistered()
{
    CArray<COperationTable*>& tables = Registry();
    // The call is virtual, so a table that overrides DeleteAllOper frees its other entries too.
    // The tables stay registered and can be filled and swept again.
    for (INT_PTR i = 0; i < tables.GetSize(); ++i)
        tables[i]->DeleteAllOper();
}
