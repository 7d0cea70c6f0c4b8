// The fault-map report of one managed object of the station software: its identity and state and
// six fault maps (one bit per fault). Newer reports merge into a kept one, which records the faults
// that were raised and the ones that ceased, and renders them as text lines.
#pragma once

#include "common/export.h"
#include "general/conv_tables.h"
#include "general/kolm_types.h"
#include "platform/core/containers.h"
#include "platform/core/cstring.h"

#include <cstdint>

struct TimeStamps
{
    BYTE mapType = 0; // a FaultMapType, 0 to 5
    BYTE faultNumber = 0;
    std::uint32_t seconds = 0; // since 1990-01-01 00:00 local time
};

// One rendered fault line's lookup keys: the MO type text, the map's long name, the map's label
// with the fault number, and the fault's name.
struct FaultMapItem
{
    CString moTypeText;
    CString mapName;
    CString mapLabelAndNumber;
    CString faultName;
};

class VELK_COMMON_API CFaultMap
{
public:
    static constexpr int kMaps = 6;

    explicit CFaultMap(OMS_kolm_mon_datatype_type type = OMS_kolm_mon_datatype_type(7));
    CFaultMap(const char* report, unsigned char length, OMS_kolm_mon_datatype_type type);
    CFaultMap(const CFaultMap& other);
    explicit CFaultMap(const CFaultMap* other);
    ~CFaultMap();
    CFaultMap& operator=(const CFaultMap& other);

    void UpdateFaultMap(const CFaultMap& newer);
    void GetFaultMaps(CArray<CString>& texts, CArray<FaultMapItem*>& items) const;
    ServiceResult GetMO_State(CString& text) const;
    ServiceResult IsFault(bool& hasFault) const;
    bool IsChanged() const { return m_changed; }

    // The decoded report, for the views and the tests.
    bool IsValid() const { return m_valid != 0; }
    OMS_kolm_mon_datatype_type DataType() const { return m_dataType; }
    const CByteArray& Map(FaultMapType type) const { return m_maps[type]; }
    const CByteArray& Raised(FaultMapType type) const { return m_raised[type]; }
    const CByteArray& Ceased(FaultMapType type) const { return m_ceased[type]; }
    const CArray<TimeStamps>& Stamps() const { return m_timeStamps; }
    std::uint32_t ReportTime() const { return m_reportTime; }

    // The size in bytes, identifier included, of a map for a monitor data type.
    static int MapSize(FaultMapType type, OMS_kolm_mon_datatype_type dataType);

private:
    void InitFaultMap(OMS_kolm_mon_datatype_type type);
    void CopyFrom(const CFaultMap& other);
    void CompareOldNewFaultMap(CByteArray& old, const CByteArray& newer, CByteArray& raised);
    void CopyChanges(CByteArray& old, const CByteArray& newer, CByteArray& raised, CByteArray& ceased);
    void BuildMap(const CByteArray& faultNumbers, CByteArray& bits, int mapSize) const;
    void GetFaultNoList(const CByteArray& bits, CByteArray& faultNumbers) const;
    void BuildFaultString(CArray<FaultMapItem*>& items, CArray<CString>& texts, CByteArray& bits,
                          CString raisedOrCeased, FaultMapType mapType) const;
    void GetMO_Id(CString& text) const;
    MO_Type GetMO_Type() const;
    bool HasFault(const CByteArray& map) const;
    CString TimeText(FaultMapType mapType, BYTE faultNumber) const;

    int m_valid = 0;
    OMS_kolm_mon_datatype_type m_dataType = OMS_kolm_mon_datatype_type(7);
    signed char m_moClass = 0;
    signed char m_moInstance = 0;
    signed char m_assocSO = 0;
    signed char m_moState = 0;
    CByteArray m_maps[kMaps];   // by FaultMapType: I1A, I1B, I2A, EC1, EC2, RU
    CByteArray m_raised[kMaps]; // fault numbers that went from 0 to 1 at the last merge
    CByteArray m_ceased[kMaps]; // fault numbers that went from 1 to 0 at the last merge
    CArray<TimeStamps> m_timeStamps;
    bool m_changed = false;
    std::uint32_t m_reportTime = 0;
};
