// The fixture of the power and battery exports: the message layer on the fake link, an error file
// that shows what a guard raised, and the library's IDB loaded from a built image.
#pragma once

#include "protocol_fixture.h"

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "kolm/dbh/tests/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace kolmtest
{

class PowerExportTest : public ProtocolTest
{
protected:
    void SetUp() override
    {
        ProtocolTest::SetUp();
        velk::ResetErrorHandler();
        errPath = settingsDir + "/velk.err";
        // Type 0: a raised error asks the program to quit; the test clears the status after it.
        ErrorHandlerCreate(0, errPath.c_str());
        global_IDB = new CDBH_IDB_Obj();
    }
    void TearDown() override
    {
        ClearErrorStatus();
        velk::ResetErrorHandler();
        kolm::ResetConnection();
        ProtocolTest::TearDown();
    }

    // The library's IDB holds a fresh image of the revision.
    void LoadIdb(OMS_kolm_struct_rev_type rev)
    {
        // Building an image takes a while; the tests load few revisions many times.
        static std::map<OMS_kolm_struct_rev_type, idb_builder::Bytes> built;
        if (built.find(rev) == built.end())
        {
            idb_builder::ImageRequest request;
            request.rev = rev;
            request.units = {{dbh_MainFunction, 1, static_cast<FuncType>(0), 0}};
            built[rev] = idb_builder::Build(request).image;
        }
        const idb_builder::Bytes& image = built[rev];
        global_IDB->DBH_PrepareWriteIDBX(static_cast<DWORD>(image.size()));
        for (size_t at = 0; at < image.size(); at += 60000)
            global_IDB->SetPacket(static_cast<WORD>(std::min<size_t>(60000, image.size() - at)),
                                  image.data() + at, false);
        ASSERT_EQ(global_IDB->DBH_WriteIDBX_Done(), oms_kolm_result_ok);
        global_IDB->SetIsChanged(false);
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
        const std::string added = all.size() > seen ? all.substr(seen) : std::string();
        seen = all.size();
        return added;
    }

    std::string errPath;
    size_t seen = 0;
};

} // namespace kolmtest
