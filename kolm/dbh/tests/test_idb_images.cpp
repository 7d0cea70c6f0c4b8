// The test image builder's images are sound input: building and loading them, bare and full, with and
// without unit DBs, at the revisions that lay the block out differently raises no error box and writes
// nothing to the error file.
#include "test_support/idb_builder.h"

namespace
{

using namespace idb_builder;

class IdbImagesTest : public IdbTest
{
};

TEST_F(IdbImagesTest, ImagesBuildAndLoadWithoutAnError)
{
    const std::vector<Unit> units = {
        {dbh_MainFunction, 1, FuncType(1), 0},   {dbh_MainFunction, 2, FuncType(0), 0},
        {dbh_SubFunction, 1, FuncType(4), 0},    {dbh_PassiveFunction, 1, FuncType(8), 0},
        {dbh_CableFunction, 1, FuncType(22), 0},
    };
    // Fixed-size rows below 3:0, rows by length from 3:0, and each generation of the unit lists.
    for (const OMS_kolm_struct_rev_type rev :
         {oms_kolm_struct_rev_base, oms_kolm_struct_rev_2_1, oms_kolm_struct_rev_3_0, oms_kolm_struct_rev_3_1,
          oms_kolm_struct_rev_28_0, oms_kolm_struct_rev_47_0, oms_kolm_struct_rev_55_0})
        for (const bool bare : {false, true})
            for (const bool withUnits : {false, true})
            {
                ImageRequest request;
                request.rev = rev;
                request.bareRecords = bare;
                if (withUnits)
                    request.units = units;
                MarkLog();
                CDBH_IDB_Obj& idb = Idle(request);
                const std::string what =
                    RevisionText(rev) + (bare ? " bare" : " full") + (withUnits ? " with units" : "");
                EXPECT_EQ(idb.GetStructRev(), rev) << what;
                EXPECT_EQ(m_boxes, std::vector<std::string>()) << what;
                EXPECT_EQ(ErrorLog(), "") << what;
                EXPECT_EQ(GetErrorStatus(), 0) << what;
                m_boxes.clear();
                m_idbs.clear();
            }
}

} // namespace
