// Node, identity and configuration-id accessors: every accessor as a byte-level row at the revision
// its element appears and below it, the node-control record assembled in revision order, counts past
// the slots of a damaged image, the DBB texts and the plain texts of this group.
#include "idb_radio_support.h"

namespace
{

using namespace idb_builder;
using namespace idb_radio;

// Returns the text as a fixed-width field: shorter text is padded with zero bytes, and text longer
// than the width would be cut by the resize. Text("RBB 22 33", 9) fills the field exactly and so
// has no zero byte at its end.
Bytes Text(const std::string& text, size_t width)
{
    Bytes b(text.begin(), text.end());
    b.resize(width, 0);
    return b;
}

class IdbNodeTest : public IdbRadioTest
{
};

// One row per accessor: name, first revision, the revision condition as text, a lambda that picks
// the element, a lambda that makes the call, the offset of the payload, its bytes, two flags and
// the text a getter row must produce. Setter rows have the first flag true and getter rows have it
// false. Setter lambdas leave the string alone; getter lambdas format the record into it, so one
// comparison covers several fields.
TEST_F(IdbNodeTest, EveryAccessorWritesOrReadsItsBytesFromItsRevisionOn)
{
    const std::vector<AccessorRow> rows = {
        {"SetKolm_Identity", oms_kolm_struct_rev_16_0, "GetStructRev() >= oms_kolm_struct_rev_16_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Identity; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_Identity r{"SITE 9", "north"};
             return int(idb.SetKolm_Identity(r));
         },
         3,
         []
         {
             // The name takes 20 bytes from offset 3 and the description 100 bytes from offset 23,
             // so the setter has to write 120 bytes including the zero padding.
             Bytes b = Text("SITE 9", 20);
             const Bytes d = Text("north", 100);
             b.insert(b.end(), d.begin(), d.end());
             return b;
         }(),
         true, true, ""},
        {"GetKolm_Identity", oms_kolm_struct_rev_16_0, "GetStructRev() >= oms_kolm_struct_rev_16_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Identity; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             Kolm_Identity r;
             const int result = idb.GetKolm_Identity(&r);
             t = std::string(r.name.GetString()) + "|" + r.description.GetString();
             return result;
         },
         3,
         []
         {
             // Trailing blanks are part of the stored texts. The getter must drop only the zero
             // padding, hence the two blanks before the bar and the one after x in the expected
             // text.
             Bytes b = Text("AB  ", 20);
             const Bytes d = Text("x ", 100);
             b.insert(b.end(), d.begin(), d.end());
             return b;
         }(),
         false, false, "AB  |x "},
        {"SetQorv_Equipment",
         oms_kolm_struct_rev_23_0,
         "GetStructRev() >= oms_kolm_struct_rev_23_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Qorv; },
         [](CDBH_IDB_Obj& idb, std::string&)
         { return int(idb.SetQorv_Equipment(Qorv_EquipmentType(0x104))); },
         3,
         {4},
         true,
         false,
         ""},
        {"GetQorv_Equipment",
         oms_kolm_struct_rev_23_0,
         "GetStructRev() >= oms_kolm_struct_rev_23_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Qorv; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The call's own result is not captured here: the lambda returns a constant 0 and the
             // value read reaches the row through t alone.
             Qorv_EquipmentType q = qeNoQorv;
             idb.GetQorv_Equipment(q);
             t = std::to_string(int(q));
             return 0;
         },
         3,
         {2},
         false,
         false,
         "2",
         0},
        {"SetKolm_NodeControl_26_0 (second form)", oms_kolm_struct_rev_26_0,
         "GetStructRev() >= oms_kolm_struct_rev_26_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_NodeControl_26_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // This overload takes the record with fixed arrays for the secondary nodes; the tests
             // further down also use the overload that takes Kolm_NodeControl with its growable
             // node array.
             Kolm_NodeControl_26_0 r;
             r.supportSystemControl = 1;
             r.hubPosition = 18;
             r.logicalName = "HUB";
             r.noOfSecondaryNodes = 2;
             r.secondaryNodeHubPosition[0] = 3;
             r.secondaryNodeName[0] = "S0";
             r.secondaryNodeHubPosition[1] = 4;
             r.secondaryNodeName[1] = "S1";
             return int(idb.SetKolm_NodeControl_26_0(r));
         },
         3,
         []
         {
             // Two single bytes at 3 and 4, the name at 5 to 259, the count at 260, then 256 bytes
             // a node: hub position followed by a 255-byte name. The first node therefore starts
             // at 261 and the second at 517.
             Bytes b = {1, 18};
             const Bytes n = Text("HUB", 255);
             b.insert(b.end(), n.begin(), n.end());
             b.push_back(2);
             for (const char* s : {"S0", "S1"})
             {
                 // The hub position is derived from the digit in the name, 3 for S0 and 4 for S1,
                 // to match the record filled above.
                 b.push_back(s[1] == '0' ? 3 : 4);
                 const Bytes t = Text(s, 255);
                 b.insert(b.end(), t.begin(), t.end());
             }
             return b;
         }(),
         true, true, ""},
        {"GetKolm_NodeControl_26_0 (second form)", oms_kolm_struct_rev_26_0,
         "GetStructRev() >= oms_kolm_struct_rev_26_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_NodeControl_26_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // With a stored count of 0 the image needs no node bytes. The name "ME " keeps its
             // blank, so the joined text shows two blanks before the final 0.
             Kolm_NodeControl_26_0 r;
             const int result = idb.GetKolm_NodeControl_26_0(r);
             t = std::to_string(r.supportSystemControl) + " " + std::to_string(r.hubPosition) + " " +
                 r.logicalName.GetString() + " " + std::to_string(r.noOfSecondaryNodes);
             return result;
         },
         3,
         []
         {
             Bytes b = {1, 7};
             const Bytes n = Text("ME ", 255);
             b.insert(b.end(), n.begin(), n.end());
             b.push_back(0);
             return b;
         }(),
         false, false, "1 7 ME  0"},
        {"SetConfig_id_28_0", oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Config_Id_28_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             ConfigId_28_0_type r;
             r.noOfSectors = 1;
             r.sector[0].noOfRBBs = 2;
             // Five characters need four zero bytes of padding, while the second text fills all
             // nine bytes of its slot and is stored without a terminator. Both cases sit next to
             // each other, so a wrong slot width would shift the second text.
             r.sector[0].rbb[0] = "RBB_1";
             r.sector[0].rbb[1] = "RBB 22 33";
             r.dbbKind = 36;
             return int(idb.SetConfig_id_28_0(r));
         },
         3,
         []
         {
             // Sector count at 3, RBB count of the first sector at 4, then nine bytes a text from
             // 5. These 20 bytes end at offset 22; the DBB kind lies much further on, at 115.
             Bytes b = {1, 2};
             const Bytes r0 = Text("RBB_1", 9);
             const Bytes r1 = Text("RBB 22 33", 9);
             b.insert(b.end(), r0.begin(), r0.end());
             b.insert(b.end(), r1.begin(), r1.end());
             return b;
         }(),
         true, false, ""},
        {"GetKolm_ConfigId_28_0",
         oms_kolm_struct_rev_28_0,
         "db_revision >= oms_kolm_struct_rev_28_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_Config_Id_28_0; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The stored text is A, a blank, a zero byte and then Z. Reading stops at the zero
             // byte, so Z must not appear, and the blank before it must.
             ConfigId_28_0_type r;
             const int result = idb.GetKolm_ConfigId_28_0(r);
             t = std::to_string(r.noOfSectors) + " " + std::to_string(r.sector[0].noOfRBBs) + " [" +
                 r.sector[0].rbb[0].GetString() + "]";
             return result;
         },
         3,
         {1, 1, 'A', ' ', 0, 'Z'},
         false,
         false,
         "1 1 [A ]"},
        {"SetKolm_NodeControl_28_0", oms_kolm_struct_rev_28_0, "GetStructRev() >= oms_kolm_struct_rev_28_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_NodeControl_28_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             Kolm_NodeControl r;
             r.m_supportSystemControl = 1;
             r.m_hubPosition = 2;
             r.m_hdlcAddress = 3;
             r.m_logicalName = "N";
             // The count and the array are separate members and have to be kept in step by the
             // caller: a count larger than the array makes this setter refuse the record.
             r.m_noOfExternalNodes = 1;
             ExternalNodeDataType node;
             node.externalSupportSystemControl = 4;
             node.hubPosition = 5;
             node.hdlcAddress = 6;
             node.logicalName = "X";
             r.m_externalNodes.Add(node);
             return int(idb.SetKolm_NodeControl_28_0(r));
         },
         3,
         []
         {
             // Three single bytes from 3, the name at 6 to 260, the node count at 261. The node
             // follows as system control, hub position and HDLC address at 262 to 264, with its
             // name from 265.
             Bytes b = {1, 2, 3};
             const Bytes n = Text("N", 255);
             b.insert(b.end(), n.begin(), n.end());
             b.insert(b.end(), {1, 4, 5, 6, 'X', 0});
             return b;
         }(),
         true, true, ""},
        {"SetKolm_NodeInformation", oms_kolm_struct_rev_31_0, "GetStructRev() >= oms_kolm_struct_rev_31_0",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_ExternalNode_Information_30_0; },
         [](CDBH_IDB_Obj& idb, std::string&)
         {
             // The record's own distinguished name DN does not show up in the expected bytes: the
             // element starts with the node count and then holds a 255-byte name and one byte of
             // access technology for the external node.
             Kolm_NodeControl r;
             r.m_fullDistinguishedName = "DN";
             r.m_noOfExternalNodes = 1;
             ExternalNodeDataType node;
             node.externalFullDistinguishedName = "EXT";
             node.radioAccessTechnology = 2;
             r.m_externalNodes.Add(node);
             return int(idb.SetKolm_NodeInformation(r));
         },
         3,
         []
         {
             Bytes b = {1};
             const Bytes n = Text("EXT", 255);
             b.insert(b.end(), n.begin(), n.end());
             b.push_back(2);
             return b;
         }(),
         true, true, ""},
        {"SetKolm_NGS_Configuration",
         oms_kolm_struct_rev_54_0,
         "oms_kolm_struct_rev_54_0 <= GetStructRev()",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_NGS_Configuration; },
         [](CDBH_IDB_Obj& idb, std::string&)
         { return int(idb.SetKolm_NGS_Configuration(NGS_ConfigurationType(3))); },
         3,
         {3},
         true,
         true,
         ""},
        {"GetKolm_NGS_Configuration",
         oms_kolm_struct_rev_54_0,
         "oms_kolm_struct_rev_54_0 <= GetStructRev()",
         [](CDBH_CDB_Obj& c) { return c.m_data.kolm_NGS_Configuration; },
         [](CDBH_IDB_Obj& idb, std::string& t)
         {
             // The stored 2 has to replace the start value; the expected text would differ if the
             // getter left v alone.
             NGS_ConfigurationType v = ngsNGSOff;
             const int result = idb.GetKolm_NGS_Configuration(&v);
             t = std::to_string(int(v));
             return result;
         },
         3,
         {2},
         false,
         false,
         "2"},
    };
    RunRows(rows);
}

// The three getters share one record, and each builds on what the one before left there. 26:0
// supplies the name and creates the node entries, 28:0 adds the HDLC address and replaces the
// entries only when it has nodes of its own, and the information getter then fills names and
// access technology into the entries that exist. Called in another order, the information would
// have no entries to fill.
TEST_F(IdbNodeTest, TheNodeControlRecordIsAssembledInRevisionOrder)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_31_0);
    CDBH_IDB_Element* n26 = Cdb().m_data.kolm_NodeControl_26_0;
    CDBH_IDB_Element* n28 = Cdb().m_data.kolm_NodeControl_28_0;
    CDBH_IDB_Element* ext = Cdb().m_data.kolm_ExternalNode_Information_30_0;
    // Every text at its full width: the image's texts are as long as their fields.
    Put(n26, 3, {1, 9});
    Put(n26, 5, Text("ME", 255));
    // Offset 260 takes the count of 2 and 261 the hub position 10 of the first secondary node; its
    // name follows at 262.
    Put(n26, 260, {2, 10});
    Put(n26, 262, Text("A", 255));
    Put(n26, 517, {11});
    Put(n26, 518, Text("B", 255));
    // Offset 5 is the HDLC address, which the 26:0 element does not have. The count of 0 at 261 is
    // what makes the 28:0 getter leave the existing entries in place.
    Put(n28, 5, {77});
    Put(n28, 261, {0});
    // Two entries of 256 bytes after the count: name at 4 and technology 1 at 259, then name at
    // 260 and technology 2 at 515.
    Put(ext, 3, {2});
    Put(ext, 4, Text("D0", 255));
    Put(ext, 259, {1});
    Put(ext, 260, Text("D1", 255));
    Put(ext, 515, {2});

    // 28:0 with no external nodes keeps the two secondary nodes of 26:0; the information fills them.
    Kolm_NodeControl r;
    EXPECT_EQ(idb.GetKolm_NodeControl_26_0(r), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetKolm_NodeControl_28_0(r), oms_kolm_result_ok);
    // The count now says 0 while the array still holds the two nodes taken from 26:0. Code that
    // walks the nodes after this sequence must go by the array's size and not by the count.
    EXPECT_EQ(r.m_noOfExternalNodes, 0u);
    EXPECT_EQ(r.m_hdlcAddress, 77u);
    ASSERT_EQ(r.m_externalNodes.GetSize(), 2);
    EXPECT_EQ(idb.GetKolm_NodeInformation(r), oms_kolm_result_ok);
    // The name read from 26:0 is still there after the later two getters have run.
    EXPECT_EQ(std::string(r.m_logicalName.GetString()), "ME");
    EXPECT_EQ(r.m_externalNodes[0].hubPosition, 10u);
    EXPECT_EQ(std::string(r.m_externalNodes[1].logicalName.GetString()), "B");
    EXPECT_EQ(std::string(r.m_externalNodes[1].externalFullDistinguishedName.GetString()), "D1");
    EXPECT_EQ(r.m_externalNodes[1].radioAccessTechnology, 2u);

    // Three external nodes of 28:0 replace them, and the information fills those three.
    Put(n28, 261, {3, 1, 2, 3});
    // The bytes 3, 1, 2, 3 put at 261 are the count followed by the first node's system control,
    // hub position and HDLC address; its name starts here, at 265.
    Put(n28, 265, Text("E", 255));
    Put(ext, 3, {3});
    Kolm_NodeControl s;
    // Reading 26:0 first leaves two entries in s. The size of 3 afterwards thus shows replacement;
    // appending would give 5.
    idb.GetKolm_NodeControl_26_0(s);
    EXPECT_EQ(idb.GetKolm_NodeControl_28_0(s), oms_kolm_result_ok);
    EXPECT_EQ(idb.GetKolm_NodeInformation(s), oms_kolm_result_ok);
    ASSERT_EQ(s.m_externalNodes.GetSize(), 3);
    EXPECT_EQ(s.m_externalNodes[0].hdlcAddress, 3u);
    EXPECT_EQ(std::string(s.m_externalNodes[0].logicalName.GetString()), "E");
    EXPECT_EQ(std::string(s.m_externalNodes[0].externalFullDistinguishedName.GetString()), "D0");
}

// Damaged counts are met in two ways. The 26:0 and configuration-id getters cut the count to the
// slots there are and still report ok, while the 28:0 and information getters refuse a count above
// 7 with a logged condition. The setters refuse a bad record as a whole.
TEST_F(IdbNodeTest, CountsPastTheSlotsOfADamagedImageStayInsideTheElementAndTheRecord)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_31_0);
    Put(Cdb().m_data.kolm_NodeControl_26_0, 260, {255});
    // Eight is the smallest count that breaks the limit of 7, so this also pins the limit itself.
    Put(Cdb().m_data.kolm_NodeControl_28_0, 261, {8});
    Put(Cdb().m_data.kolm_ExternalNode_Information_30_0, 3, {200});
    // The sector count of 3 is valid and only the first sector's RBB count of 200 is damaged,
    // which shows that the inner count is limited separately.
    Put(Cdb().m_data.kolm_Config_Id_28_0, 3, {3, 200});

    Kolm_NodeControl_26_0 second;
    EXPECT_EQ(idb.GetKolm_NodeControl_26_0(second), oms_kolm_result_ok);
    EXPECT_EQ(second.noOfSecondaryNodes, 2u) << "two slots in the element";
    Kolm_NodeControl first;
    EXPECT_EQ(idb.GetKolm_NodeControl_26_0(first), oms_kolm_result_ok);
    EXPECT_EQ(first.m_externalNodes.GetSize(), 2);

    MarkLog();
    EXPECT_EQ(idb.GetKolm_NodeControl_28_0(first), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("nodeControl.m_noOfExternalNodes <= 7"));
    // Both refusals log the same text, so the log is marked again; otherwise the first message
    // could satisfy the second check.
    MarkLog();
    EXPECT_EQ(idb.GetKolm_NodeInformation(first), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("nodeControl.m_noOfExternalNodes <= 7"));

    ConfigId_28_0_type config;
    EXPECT_EQ(idb.GetKolm_ConfigId_28_0(config), oms_kolm_result_ok);
    EXPECT_EQ(config.noOfSectors, 3u);
    EXPECT_EQ(config.sector[0].noOfRBBs, 4u) << "four RBB slots a sector";

    // A record whose count passes its own array is refused before a byte is written.
    const Bytes before = ImageOf(idb);
    Kolm_NodeControl short28;
    // The array is left empty, so a count of 2 asks for entries that are not there.
    short28.m_noOfExternalNodes = 2;
    MarkLog();
    EXPECT_EQ(idb.SetKolm_NodeControl_28_0(short28), oms_kolm_result_not_ok);
    ConfigId_28_0_type wide;
    // Three sectors is the limit, so 4 is the first count past the record's array.
    wide.noOfSectors = 4;
    EXPECT_EQ(idb.SetConfig_id_28_0(wide), oms_kolm_result_not_ok);
    EXPECT_EQ(ImageOf(idb), before);
}

// The overload taking Kolm_NodeControl does not refuse more nodes than the element's two slots: it
// stores the rest of the record with a node count of 0 and reports ok. A caller cannot tell from
// the result that the nodes were dropped.
TEST_F(IdbNodeTest, TheFirstSetterStoresTooManyNodesAsNone)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_26_0);
    Kolm_NodeControl r;
    r.m_noOfExternalNodes = 5;
    r.m_logicalName = "ABCDEFGHIJ";
    // The array really has five entries, so the only thing wrong with the record is that five
    // nodes do not fit into two slots.
    r.m_externalNodes.SetSize(5);
    // The name field is filled with Q beforehand so that a setter copying just the ten characters
    // would leave visible remains; the whole width has to be rewritten.
    Put(Cdb().m_data.kolm_NodeControl_26_0, 5, Bytes(255, 'Q'));
    EXPECT_EQ(idb.SetKolm_NodeControl_26_0(r), oms_kolm_result_ok);
    EXPECT_EQ(idb.DBH_IsChanged(), 1u);
    CDBH_IDB_Element* e = Cdb().m_data.kolm_NodeControl_26_0;
    EXPECT_EQ(BytesOf(e, 260, 1), Bytes{0});
    EXPECT_EQ(BytesOf(e, 5, 255), Text("ABCDEFGHIJ", 255)) << "ten characters and 245 zero bytes";
    Kolm_NodeControl back;
    idb.GetKolm_NodeControl_26_0(back);
    EXPECT_EQ(std::string(back.m_logicalName.GetString()), "ABCDEFGHIJ");
}

TEST_F(IdbNodeTest, NGS_RefusesAValuePastTheLast)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_54_0);
    // The stored 1 differs from the refused 4 and from a zero byte, so either a write or a reset
    // would show. Putting it there does not count as a change, as the last check relies on the
    // flag still being 0.
    Put(Cdb().m_data.kolm_NGS_Configuration, 3, {1});
    MarkLog();
    // The row above stores 3 successfully, so 4 is the first value past the accepted ones.
    EXPECT_EQ(idb.SetKolm_NGS_Configuration(NGS_ConfigurationType(4)), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Fall through error")) << ErrorLog();
    EXPECT_EQ(BytesOf(Cdb().m_data.kolm_NGS_Configuration, 3, 1), Bytes{1});
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);
}

TEST_F(IdbNodeTest, TheDBB_KindReadsAsItsTextAndUnknownBeforeItsElement)
{
    struct Case
    {
        BYTE stored;
        const char* text;
    };
    // 36 is the highest value here with a text of its own; 37 and 255 test the first value beyond
    // it and the largest a byte can hold.
    const Case cases[] = {{0, "Undefined"},  {1, "DBB_10_01"},  {3, "DBB_10_44"}, {9, "DBB_10_21"},
                          {16, "DBB_11_01"}, {36, "DBB_12_26"}, {37, "Unknown"},  {255, "Unknown"}};
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_28_0);
    for (const Case& c : cases)
    {
        // The kind follows the sector table: 3 for the start, 1 for the sector count and three
        // sectors of 1 + 4 * 9 = 37 bytes give offset 115.
        Put(Cdb().m_data.kolm_Config_Id_28_0, 115, {c.stored});
        CString text;
        idb.GetDBB(text);
        EXPECT_EQ(std::string(text.GetString()), c.text) << int(c.stored);
    }
    // The returned reference is dropped and idb is used again below, so the test depends on At
    // preparing the same object anew. An image too old for the element is a normal case: the text
    // is Unknown and nothing is logged.
    At(Below(oms_kolm_struct_rev_28_0));
    MarkLog();
    CString text;
    idb.GetDBB(text);
    EXPECT_EQ(std::string(text.GetString()), "Unknown");
    EXPECT_EQ(ErrorLog(), "");
}

// The element packs its texts without terminators, while the block gives each one an additional
// byte for a zero. Widths of 16, 7, 8 and 24 thus start at 0, 17, 25, 34 in the block, and the
// next text at 59.
TEST_F(IdbNodeTest, TheConfigurationIdentityAndTheSCC_ByRevision)
{
    CDBH_IDB_Obj& idb = At(oms_kolm_struct_rev_2_1);
    CDBH_IDB_Element* id = Cdb().m_data.kolm_Config_Id;
    Put(id, 3, Text("NAME", 16));
    Put(id, 19, Text("R1A", 7));
    // All eight bytes are used and the next field follows directly at 34, so the getters must stop
    // by width here and add the zero byte themselves.
    Put(id, 26, {'S', 'C', 'C', '0', '0', '0', '0', '1'});
    Put(id, 34, Text("CAB", 24));
    Put(id, 58, Text("A", 12));
    // This text lies in the same 36-byte stretch as the A at 58, behind its zero padding, and so
    // must not show up in the result.
    Put(id, 70, Text("B", 12));
    OMS_kolm_IDB_config_type block;
    // Filling the block with x makes a missing terminator visible, because the string comparison
    // would run on into the x bytes.
    memset(block.block, 'x', sizeof block.block);
    idb.GetConfigIdElement(&block);
    EXPECT_STREQ(block.block, "NAME");
    EXPECT_STREQ(block.block + 17, "R1A");
    EXPECT_STREQ(block.block + 25, "SCC00001");
    EXPECT_STREQ(block.block + 34, "CAB");
    EXPECT_STREQ(block.block + 59, "A") << "one text of 36 up to its first zero byte";
    // Eight characters and the terminator.
    char scc[9];
    idb.GetSCC(scc);
    EXPECT_STREQ(scc, "SCC00001");

    At(oms_kolm_struct_rev_3_0);
    // From this revision on the SCC is taken from another element, at offset 35. The blank after
    // NEW is kept, as with the other texts.
    Put(Cdb().m_data.kolm_Config_Id_3_0, 35, Text("NEW ", 8));
    idb.GetSCC(scc);
    EXPECT_STREQ(scc, "NEW ");
}

} // namespace
