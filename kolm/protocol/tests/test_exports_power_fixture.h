// The fixture of the power and battery exports: the exports' fixture with the library's IDB loaded from
// a built image.
#pragma once

#include "export_fixture.h"

#include "general/trace.h"
#include "kolm/dbh/idb/dbh_idb_obj.h"
#include "test_support/idb_builder.h"
#include "kolm/protocol/kolm_connection.h"

#include <map>
#include <string>

namespace kolmtest
{

class PowerExportTest : public ExportTest
{
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        global_IDB = new CDBH_IDB_Obj();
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
        LoadImage(*global_IDB, built[rev]);
        global_IDB->SetIsChanged(false);
    }
};

} // namespace kolmtest
