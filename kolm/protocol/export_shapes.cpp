#include "kolm/protocol/export_shapes.h"

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/protocol/element_writes.h"
#include "kolm/protocol/kolm_session.h"

#include <cmath>

namespace kolm
{

RunningOperation::RunningOperation(OMS_kolm_operation_type operation)
{
    global_function = operation;
}

RunningOperation::~RunningOperation()
{
    global_function = oms_kolm_operation_no;
}

bool HoldsStationIdb()
{
    return global_state == oms_kolm_velk_state_connected;
}

OMS_kolm_result_type WriteThrough(const std::function<OMS_kolm_result_type()>& toStation,
                                  const std::function<OMS_kolm_result_type()>& toIdb, OnTimeout onTimeout)
{
    if (HoldsStationIdb() && toStation)
    {
        const OMS_kolm_result_type result = toStation();
        if (result != oms_kolm_result_ok)
        {
            const bool drop =
                (onTimeout != OnTimeout::keepState && result == oms_kolm_result_timeout) ||
                (onTimeout == OnTimeout::dropToLocalIdbAlsoOnChange && result == oms_kolm_result_idb_changed);
            if (drop)
                ApplyStateEvent(StateEvent::writeTimedOut);
            return result;
        }
    }
    return toIdb();
}

OMS_kolm_result_type WriteElementThrough(BYTE elementId, const std::vector<BYTE>& data,
                                         const std::function<OMS_kolm_result_type()>& toIdb,
                                         OnTimeout onTimeout)
{
    return WriteThrough([&]
                        { return TCOM_WriteElement(elementId, static_cast<int>(data.size()), data.data()); },
                        toIdb, onTimeout);
}

bool WithFileIdb(const char* fileName, const std::function<void(CDBH_IDB_Obj& idb)>& query)
{
    auto idb = std::make_unique<CDBH_IDB_Obj>();
    const OMS_kolm_result_type opened = idb->Open(fileName, Kolm_ProgressCallback(), false);
    if (opened != oms_kolm_result_ok || VELK_FAILED())
        return false;
    query(*idb);
    return true;
}

ElementData& ElementData::Byte(long value)
{
    m_bytes.push_back(static_cast<BYTE>(value & 0xFF));
    return *this;
}

ElementData& ElementData::Word(long value)
{
    Byte(value >> 8);
    return Byte(value);
}

ElementData& ElementData::Signed(long value)
{
    Byte(value < 0 ? '-' : '+');
    return Word(value < 0 ? -value : value);
}

long ElementData::Scaled(double value, double scale)
{
    return static_cast<long>(std::trunc(value * scale));
}

ElementData& ElementData::Bytes(const BYTE* data, int length)
{
    m_bytes.insert(m_bytes.end(), data, data + length);
    return *this;
}

ElementData& ElementData::Text(const CString& text, int width)
{
    const int length = std::min(text.GetLength(), width);
    const char* chars = text.GetString();
    m_bytes.insert(m_bytes.end(), chars, chars + length);
    m_bytes.insert(m_bytes.end(), static_cast<std::size_t>(width - length), ' ');
    return *this;
}

} // namespace kolm
