// The two CPRI cables on the real kolm: the DUG port's characteristics and the active or redundant
// path on a multi-function ring, by structure revision, ring and connected units.
#include "chain_station.h"

#include "velk/objects/units/unit_classes.h"

#include "test_support/golden.h"

#include <string>
#include <vector>

namespace
{

using objects_test::CableTest;

class CPRI_CableTest : public CableTest
{
protected:
    // The text after the common cable part (from the characteristics or the state line on).
    std::string Own(int funcType, int instance = 0)
    {
        CString whole;
        Cable(funcType, instance).GetInfo(whole);
        CString common;
        Cable(funcType, instance).CCableObj::GetInfo(common);
        const std::string text = whole.GetString();
        EXPECT_EQ(text.substr(0, size_t(common.GetLength())), common.GetString());
        return text.substr(size_t(common.GetLength()));
    }
    void Ring(std::vector<MFRingEntry> entries)
    {
        MFRing ring;
        ring.number = DWORD(entries.size());
        for (size_t n = 0; n < entries.size(); ++n)
            ring.entry[n] = entries[n];
        ASSERT_EQ(app->SetMFRing(ring), srOK);
    }
    void Links(const std::vector<DWORD>& ports)
    {
        CPRI_LinkArray links;
        LONG n = 0;
        // Alternately 1.23 Gbps as master and 2.46 Gbps as slave.
        for (DWORD port : ports)
        {
            links.Add(CPRI_LinkData{n, 0, n, port});
            n = 1 - n;
        }
        ASSERT_EQ(app->SetCPRILinkConfiguration(links), srOK);
    }
};

const std::string kHeader = "\r\nCPRI Characteristics:\r\n  DUG Port \tLine speed\tMode\r\n";
const std::string kFirstLink = "  RI A\t\t1.23 Gbps\tMaster\r\n";
const std::string kActive = "\r\nActive CPRI Cable\r\n";
const std::string kRedundant = "\r\nRedundant CPRI Cable\r\n";

// Radio unit 0 on DUG port 206 (first of its block) and 1 behind it; radio unit 2 alone on 207. The
// DUG-RUS cable 0 is on port 206, the RUS-RUS cable 0 joins unit 0's port 207 to unit 1's port 206.
// The radio units' names hold a blank of their own ("RUS 01 1"): the unit's number is the whole
// number after the last blank, so the ring's radio unit 1 is found at the cable's second end.
TEST_F(CPRI_CableTest, StateByRing)
{
    struct Case
    {
        const char* what;
        std::vector<MFRingEntry> ring;
        std::string dugRus;
        std::string rusRus;
    };
    const std::vector<Case> cases = {
        {"no ring", {}, kHeader + kFirstLink, ""},
        {"the ring ends at radio unit 0 of port 206",
         {{206, 0, 151, 0}},
         kHeader + kFirstLink + kRedundant,
         kActive},
        {"the ring names radio unit 3 only", {{206, 0, 151, 3}}, kHeader + kFirstLink + kActive, kActive},
        {"the ring ends at radio unit 1 through port 206",
         {{206, 0, 151, 1}},
         kHeader + kFirstLink + kActive,
         kRedundant},
        {"the ring ends at radio unit 1 through port 207",
         {{207, 0, 151, 1}},
         kHeader + kFirstLink + kActive,
         kActive},
        {"the last matching element decides",
         {{207, 0, 151, 1}, {206, 0, 151, 1}},
         kHeader + kFirstLink + kActive,
         kRedundant},
        {"an element of another FuncType", {{206, 0, 152, 1}}, kHeader + kFirstLink + kActive, kActive},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HoldRadios();
        Ring(c.ring);
        EXPECT_EQ(Own(156), c.dugRus);
        EXPECT_EQ(Own(157), c.rusRus);
        ExpectNoErrors();
        manager->DeleteObjects();
    }
}

// The links: two of one DUG port give two lines; a DUG port no link uses gives the header alone; an
// unreadable configuration leaves the common text only.
TEST_F(CPRI_CableTest, CharacteristicsByLink)
{
    HoldRadios();
    Ring({{206, 0, 151, 3}});
    Links({206, 206});
    EXPECT_EQ(Own(156), kHeader + kFirstLink + "  RI A\t\t2.46 Gbps\tSlave\r\n" + kActive);
    Links({208});
    EXPECT_EQ(Own(156), kHeader);
    ExpectNoErrors();
}

// Before revision 181 the radio units know no ring: the RUS-RUS cable shows the common text only and
// the DUG-RUS cable no state line.
TEST_F(CPRI_CableTest, Revision180)
{
    chainRev = oms_kolm_struct_rev_35_0;
    HoldRadios();
    EXPECT_EQ(Own(156), kHeader + kFirstLink);
    EXPECT_EQ(Own(157), "");
    ExpectNoErrors();
}

// The whole texts, byte for byte, with a ring that makes the DUG-RUS cable redundant.
TEST_F(CPRI_CableTest, InformationTextGolden)
{
    HoldRadios();
    Ring({{206, 0, 151, 0}});
    CString dugRus, rusRus;
    Cable(156, 0).GetInfo(dugRus);
    Cable(157, 0).GetInfo(rusRus);
    EXPECT_GOLDEN(std::string(dugRus.GetString()) + "\n----\n" + rusRus.GetString(), "cpri_cable_info.txt");
    ExpectNoErrors();
}

} // namespace
