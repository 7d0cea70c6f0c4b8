// The items of the specific dynamic parameters a station sends of its energy control function, read
// one at a time and never past the record's arrays: each item's value is the run of bytes its own
// length gives, so an item the reader's caller does not know is stepped over whole. The station
// writes multi-byte values high byte first; a signed 32-bit value of 0x80000000 means "not available".
#pragma once

#include "kolm/kolm_reply_records.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace facade
{

struct EC_ParameterItem
{
    BYTE unitType = 0;
    BYTE instance = 0;
    // Two letters and four digits: "EE0026".
    CString id;
    std::span<const BYTE> value;

    bool Holds(std::size_t length) const { return value.size() >= length; }
    // The value's bytes from `at`; the caller checks Holds first.
    BYTE Byte(std::size_t at) const { return value[at]; }
    WORD Unsigned16(std::size_t at) const;
    std::int32_t Signed32(std::size_t at) const;
};

class CEC_ParameterReader
{
public:
    static constexpr std::int32_t kNotAvailable32 = INT32_MIN;
    // One line for a view that shows what it read before the record ended.
    static constexpr char kIncompleteText[] = "The station's answer was incomplete.";

    explicit CEC_ParameterReader(const SpecificDynamic_EC_Parameters& record) : m_record(record) {}

    // The next item; false after the last of the record's count, or where an item's unit, instance,
    // id, length or value bytes lie past the arrays (Incomplete then tells it).
    bool Next(EC_ParameterItem& item);
    bool Incomplete() const { return m_incomplete; }

    // The id's text: a half-byte above 9 gives the first character of its two-digit number.
    static CString IdText(const BYTE packed[4]);

private:
    const SpecificDynamic_EC_Parameters& m_record;
    INT_PTR m_item = 0;
    INT_PTR m_valueAt = 0;
    bool m_incomplete = false;
};

} // namespace facade
