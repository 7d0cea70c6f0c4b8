// What the station exports of every family share: the running-operation mark, the write-through road
// (station first, then the in-memory IDB), the file query through a temporary IDB, and the element
// data encodings of the values a setter sends.
#pragma once

#include "kolm/kolm.h"
#include "platform/core/cstring.h"

#include <functional>
#include <memory>
#include <vector>

class CDBH_IDB_Obj;

namespace kolm
{

// Marks a long operation as running and clears it on every way out.
class RunningOperation
{
public:
    explicit RunningOperation(OMS_kolm_operation_type operation);
    ~RunningOperation();
    RunningOperation(const RunningOperation&) = delete;
    RunningOperation& operator=(const RunningOperation&) = delete;
};

// True while the terminal holds the station's own IDB: a setter then writes to the station first.
bool HoldsStationIdb();

enum class OnTimeout
{
    keepState,
    dropToLocalIdb, // a 15 of the station write means the two IDBs may differ: connected becomes CL
    dropToLocalIdbAlsoOnChange, // the same after a 15 or a 23 (the station's IDB has changed)
};

// The write-through setter. While the terminal holds the station's IDB, `toStation` runs first and a
// result other than 0 ends the setter with that result, the IDB unchanged (after a 15, with
// dropToLocalIdb, the state becomes connected_local_IDB). Then `toIdb` runs and its result is returned.
// In the other states only `toIdb` runs. `toStation` may be empty: then only the IDB is written.
OMS_kolm_result_type WriteThrough(const std::function<OMS_kolm_result_type()>& toStation,
                                  const std::function<OMS_kolm_result_type()>& toIdb,
                                  OnTimeout onTimeout = OnTimeout::keepState);

// The same for the usual station write: one element with request 16 (no delay).
OMS_kolm_result_type WriteElementThrough(BYTE elementId, const std::vector<BYTE>& data,
                                         const std::function<OMS_kolm_result_type()>& toIdb,
                                         OnTimeout onTimeout = OnTimeout::keepState);

// The file query: the named file opened into a temporary IDB (no progress, not changed), handed to
// `query`, and destroyed on every way out. False (query not run) when the file cannot be opened.
bool WithFileIdb(const char* fileName, const std::function<void(CDBH_IDB_Obj& idb)>& query);

// Element data as the station takes it: bytes, 16-bit fields most significant byte first, signed fields
// ("+" or "-" then the magnitude as a 16-bit field), scaled values truncated toward zero, and
// fixed-width texts filled with blanks.
class ElementData
{
public:
    ElementData& Byte(long value);
    ElementData& Word(long value);
    // Three bytes: the sign character, then the magnitude's low 16 bits.
    ElementData& Signed(long value);
    // value * scale truncated toward zero; the sign comes from the scaled value.
    static long Scaled(double value, double scale = 10.0);
    ElementData& Bytes(const BYTE* data, int length);
    // `width` bytes: the text cut to the width, blanks after it.
    ElementData& Text(const CString& text, int width);

    const std::vector<BYTE>& Data() const { return m_bytes; }
    int Size() const { return static_cast<int>(m_bytes.size()); }

private:
    std::vector<BYTE> m_bytes;
};

} // namespace kolm
