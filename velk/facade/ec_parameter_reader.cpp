#include "velk/facade/ec_parameter_reader.h"

namespace facade
{

WORD EC_ParameterItem::Unsigned16(std::size_t at) const
{
    return static_cast<WORD>(value[at] << 8 | value[at + 1]);
}

std::int32_t EC_ParameterItem::Signed32(std::size_t at) const
{
    const std::uint32_t bits = std::uint32_t(value[at]) << 24 | std::uint32_t(value[at + 1]) << 16 |
                               std::uint32_t(value[at + 2]) << 8 | std::uint32_t(value[at + 3]);
    return static_cast<std::int32_t>(bits);
}

CString CEC_ParameterReader::IdText(const BYTE packed[4])
{
    CString text;
    text += static_cast<char>(packed[0]);
    text += static_cast<char>(packed[1]);
    for (const int half : {packed[2] >> 4, packed[2] & 0x0F, packed[3] >> 4, packed[3] & 0x0F})
        text += static_cast<char>('0' + (half > 9 ? 1 : half));
    return text;
}

bool CEC_ParameterReader::Next(EC_ParameterItem& item)
{
    if (m_incomplete || m_item >= m_record.count)
        return false;
    const INT_PTR at = m_item;
    const bool described = at < m_record.unitTypes.GetSize() && at < m_record.instances.GetSize() &&
                           4 * at + 4 <= m_record.parameterIds.GetSize() &&
                           at < m_record.dataLengths.GetSize();
    const INT_PTR length = described ? INT_PTR(m_record.dataLengths[at]) : 0;
    if (!described || m_valueAt + length > m_record.data.GetSize())
    {
        m_incomplete = true;
        return false;
    }
    item.unitType = m_record.unitTypes[at];
    item.instance = m_record.instances[at];
    item.id = IdText(m_record.parameterIds.GetData() + 4 * at);
    item.value = std::span<const BYTE>(m_record.data.GetData() + m_valueAt, std::size_t(length));
    m_valueAt += length;
    ++m_item;
    return true;
}

} // namespace facade
