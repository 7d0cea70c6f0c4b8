// What the exports' tests share on the fake link: the terminal states by short names, IDBs built from
// test images, owners of alarm lists, and a fixture whose error file shows what an export raised.
#pragma once

#include "protocol_fixture.h"

#include "general/conv_tables.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace kolmtest
{

constexpr auto I = oms_kolm_velk_state_init;
constexpr auto L = oms_kolm_velk_state_local;
constexpr auto CN = oms_kolm_velk_state_connected_no_IDB;
constexpr auto CL = oms_kolm_velk_state_connected_local_IDB;
constexpr auto C = oms_kolm_velk_state_connected;
constexpr int kVoid = -1; // what a table row answers for an export without result

// The conversion tables append their rows: filled once for the whole program.
inline void FillGeneralTablesOnce()
{
    static const bool filled = []
    {
        InitGeneral();
        return true;
    }();
    (void)filled;
}

// The IDB tests' own image loader and reader, reached from outside their fixture.
struct IdbImages : IdbTest
{
    using IdbTest::ImageOf;
    using IdbTest::Load;
};

// Loads the image into the IDB as the station's read puts it there.
inline void LoadImage(CDBH_IDB_Obj& idb, const idb_builder::Bytes& image)
{
    ASSERT_EQ(IdbImages::Load(idb, image), oms_kolm_result_ok);
}

// A new IDB of the revision holding the units.
inline CDBH_IDB_Obj* NewIdb(OMS_kolm_struct_rev_type rev, std::vector<idb_builder::Unit> units = {})
{
    idb_builder::ImageRequest request;
    request.rev = rev;
    request.units = std::move(units);
    auto* idb = new CDBH_IDB_Obj();
    LoadImage(*idb, idb_builder::Build(request).image);
    return idb;
}

// The library's IDB as bytes, to see whether a call changed it.
inline Bytes IdbImage()
{
    return IdbImages::ImageOf(*global_IDB);
}

// Owns the records of its alarm and fault lists (and the alarms' texts), as the holder of a filled
// list does.
struct AlarmLists
{
    AlarmLists() = default;
    AlarmLists(const AlarmLists&) = delete;
    AlarmLists& operator=(const AlarmLists&) = delete;
    ~AlarmLists()
    {
        for (ExternalAlarm* alarm : list)
        {
            delete alarm->text;
            delete alarm;
        }
        for (ARAE_Fault* fault : faults)
            delete fault;
    }
    ExternalAlarm& AddAlarm(int inlet, const char* text)
    {
        auto* alarm = new ExternalAlarm();
        alarm->inletNo = static_cast<BYTE>(inlet);
        alarm->text = new CString(text);
        list.Add(alarm);
        return *alarm;
    }
    ARAE_Fault& AddFault(int inlet)
    {
        auto* fault = new ARAE_Fault();
        fault->inletNo = static_cast<BYTE>(inlet);
        faults.Add(fault);
        return *fault;
    }

    ExternalAlarmList list;
    ARAE_FaultList faults;
};

// The message layer on the fake link with an error file that shows what the exports raise.
class ExportTest : public ProtocolTest
{
protected:
    // errorKind 0: a raised error asks the program to quit, and the test clears the status after it;
    // 1: the box of a raised error shows its text.
    explicit ExportTest(int errorKind = 0) : errorKind(errorKind) {}

    void SetUp() override
    {
        ProtocolTest::SetUp();
        velk::ResetErrorHandler();
        errPath = settingsDir + "/velk.err";
        ErrorHandlerCreate(errorKind, errPath.c_str());
    }
    void TearDown() override
    {
        ClearErrorStatus();
        velk::ResetErrorHandler();
        kolm::ResetConnection();
        ProtocolTest::TearDown();
    }

    std::string ErrorFile() const
    {
        std::ifstream in(errPath, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // What the error file gained since the last call.
    std::string NewErrors()
    {
        const std::string all = ErrorFile();
        const std::string added = all.substr(std::min(seen, all.size()));
        seen = all.size();
        return added;
    }
    // What the error file gained while `call` ran.
    std::string Logged(const std::function<void()>& call)
    {
        NewErrors();
        call();
        return NewErrors();
    }

    const int errorKind;
    std::string errPath;
    size_t seen = 0;
};

} // namespace kolmtest
