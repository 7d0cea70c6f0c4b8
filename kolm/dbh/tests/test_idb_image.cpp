// Whole IDB images: the station-level block and one unit block of each kind, built by the test image
// builder at the struct revisions of the field; each binds as the in-memory IDB binds it (block after
// block by body length), saves as text and reads back byte-identical. Broken images are refused.
#include "kolm/dbh/dbh_cdb_obj.h"
#include "test_support/golden.h"

#include "unit_block_images.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace
{

using namespace unit_images;

// One element class of the station-level block: its name, the factory that makes an empty element
// of it, and the first struct revision that has the row. WholeImage walks the rows in table order,
// leaves out those whose gate is above the revision, and numbers the rest from 1. Inserting or
// moving a row therefore changes the element ids and offsets of everything behind it.
struct StationRow
{
    // Also the stem of the golden file's name in StationRecord, which compares it as text to find
    // the DB id record as well. The spelling has to match the file on disk, odd capitals included;
    // otherwise the row falls back to a zeroed record.
    const char* className;
    CDBH_Record_Element* (*create)(CDBH_IDB_Obj*);
    OMS_kolm_struct_rev_type gate;
};

// Rows 2 to 95 of the station-level block.
const StationRow kStationRows[] = {
    {"CDBH_Kolm_Transm_Interf_Conf_Obj", &DBH_CreateElement<CDBH_Kolm_Transm_Interf_Conf_Obj>, Rev(0)},
    {"CDBH_Kolm_DB_Id_Obj", &DBH_CreateElement<CDBH_Kolm_DB_Id_Obj>, Rev(0)},
    {"CDBH_Kolm_Config_Id_Obj", &DBH_CreateElement<CDBH_Kolm_Config_Id_Obj>, Rev(0)},
    {"CDBH_Kolm_DB_Update_Obj", &DBH_CreateElement<CDBH_Kolm_DB_Update_Obj>, Rev(0)},
    {"CDBH_Kolm_System_Type_Obj", &DBH_CreateElement<CDBH_Kolm_System_Type_Obj>, Rev(0)},
    {"CDBH_Kolm_External_Alarms_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_Obj>, Rev(0)},
    {"CDBH_Kolm_Antenna_System_Config_Obj", &DBH_CreateElement<CDBH_Kolm_Antenna_System_Config_Obj>, Rev(0)},
    {"CDBH_Kolm_Installation_State_Obj", &DBH_CreateElement<CDBH_Kolm_Installation_State_Obj>, Rev(0)},
    {"CDBH_Kolm_Remote_Connection_Obj", &DBH_CreateElement<CDBH_Kolm_Remote_Connection_Obj>, Rev(0)},
    {"CDBH_Kolm_RU_Expected_Obj", &DBH_CreateElement<CDBH_Kolm_RU_Expected_Obj>, Rev(0)},
    {"CDBH_Kolm_Sync_Source_Obj", &DBH_CreateElement<CDBH_Kolm_Sync_Source_Obj>, Rev(0)},
    {"CDBH_Kolm_Test_Obj", &DBH_CreateElement<CDBH_Kolm_Test_Obj>, Rev(0)},
    {"CDBH_Kolm_Config_Id_3_0_Obj", &DBH_CreateElement<CDBH_Kolm_Config_Id_3_0_Obj>, Rev(4)},
    {"CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj", &DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_3_0_Obj>, Rev(4)},
    {"CDBH_Kolm_Load_file_ID_3_0_Obj", &DBH_CreateElement<CDBH_Kolm_Load_file_ID_3_0_Obj>, Rev(4)},
    {"CDBH_Kolm_ARAE_Supervision_4_0_Obj", &DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_4_0_Obj>, Rev(14)},
    {"CDBH_Kolm_TNOM_Information_4_0_Obj", &DBH_CreateElement<CDBH_Kolm_TNOM_Information_4_0_Obj>, Rev(14)},
    {"CDBH_Kolm_External_Alarms_5_0_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_5_0_Obj>, Rev(24)},
    {"CDBH_Kolm_ARAE_Supervision_5_0_Obj", &DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_5_0_Obj>, Rev(24)},
    {"CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj", &DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_6_0_Obj>, Rev(34)},
    {"CDBH_Kolm_Running_Mode_7_0_Obj", &DBH_CreateElement<CDBH_Kolm_Running_Mode_7_0_Obj>, Rev(44)},
    {"CDBH_Kolm_TF_Compensation_7_0_Obj", &DBH_CreateElement<CDBH_Kolm_TF_Compensation_7_0_Obj>, Rev(44)},
    {"CDBH_Kolm_ESB_Delay_7_0_Obj", &DBH_CreateElement<CDBH_Kolm_ESB_Delay_7_0_Obj>, Rev(44)},
    {"CDBH_Kolm_ClimateControl_9_0_Obj", &DBH_CreateElement<CDBH_Kolm_ClimateControl_9_0_Obj>, Rev(64)},
    {"CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj", &DBH_CreateElement<CDBH_Kolm_Tr_If_Conf_Add_10_0_Obj>, Rev(74)},
    {"CDBH_Kolm_SystemVoltage_Obj", &DBH_CreateElement<CDBH_Kolm_SystemVoltage_Obj>, Rev(84)},
    {"CDBH_Kolm_AntennaHoppingAdmState_Obj", &DBH_CreateElement<CDBH_Kolm_AntennaHoppingAdmState_Obj>,
     Rev(84)},
    {"CDBH_Kolm_BatteryTimeTest_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryTimeTest_Obj>, Rev(94)},
    {"CDBH_Kolm_Running_Mode_12_0_Obj", &DBH_CreateElement<CDBH_Kolm_Running_Mode_12_0_Obj>, Rev(94)},
    {"CDBH_Kolm_GPS_Data_Obj", &DBH_CreateElement<CDBH_Kolm_GPS_Data_Obj>, Rev(104)},
    {"CDBH_Kolm_TF_HoldoverMode_Obj", &DBH_CreateElement<CDBH_Kolm_TF_HoldoverMode_Obj>, Rev(114)},
    {"CDBH_Kolm_Config_Id_15_0_Obj", &DBH_CreateElement<CDBH_Kolm_Config_Id_15_0_Obj>, Rev(124)},
    {"CDBH_Kolm_Identity_Obj", &DBH_CreateElement<CDBH_Kolm_Identity_Obj>, Rev(134)},
    {"CDBH_Kolm_AntennaSystemType_17_0_Obj", &DBH_CreateElement<CDBH_Kolm_AntennaSystemType_17_0_Obj>,
     Rev(144)},
    {"CDBH_Kolm_4WRD_Obj", &DBH_CreateElement<CDBH_Kolm_4WRD_Obj>, Rev(145)},
    {"CDBH_Kolm_ESB_DelayList_19_0_Obj", &DBH_CreateElement<CDBH_Kolm_ESB_DelayList_19_0_Obj>, Rev(155)},
    {"CDBH_Kolm_EnvironmentObj", &DBH_CreateElement<CDBH_Kolm_EnvironmentObj>, Rev(166)},
    {"CDBH_Kolm_ExternalInletsObj", &DBH_CreateElement<CDBH_Kolm_ExternalInletsObj>, Rev(166)},
    {"CDBH_Kolm_NewCabHandlingObj", &DBH_CreateElement<CDBH_Kolm_NewCabHandlingObj>, Rev(166)},
    {"CDBH_Kolm_ExtRFCableSupervisionObj", &DBH_CreateElement<CDBH_Kolm_ExtRFCableSupervisionObj>, Rev(167)},
    {"CDBH_Kolm_Qorv_Obj", &DBH_CreateElement<CDBH_Kolm_Qorv_Obj>, Rev(168)},
    {"CDBH_Kolm_AntennaSupervision_Obj", &DBH_CreateElement<CDBH_Kolm_AntennaSupervision_Obj>, Rev(169)},
    {"CDBH_Kolm_RX_AntennaWayMappings_Obj", &DBH_CreateElement<CDBH_Kolm_RX_AntennaWayMappings_Obj>,
     Rev(170)},
    {"CDBH_Kolm_CabinetParameters_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_CabinetParameters_26_0_Obj>,
     Rev(171)},
    {"CDBH_Kolm_CabinetParametersProfiles_26_0_Obj",
     &DBH_CreateElement<CDBH_Kolm_CabinetParametersProfiles_26_0_Obj>, Rev(171)},
    {"CDBH_Kolm_PowerSupply_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_PowerSupply_26_0_Obj>, Rev(171)},
    {"CDBH_Kolm_PowerDistribution_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_PowerDistribution_26_0_Obj>,
     Rev(171)},
    {"CDBH_Kolm_BatteryParameters_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryParameters_26_0_Obj>,
     Rev(171)},
    {"CDBH_Kolm_AlarmPortConfiguration_26_0_obj",
     &DBH_CreateElement<CDBH_Kolm_AlarmPortConfiguration_26_0_obj>, Rev(171)},
    {"CDBH_Kolm_ARAE_Supervision_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_26_0_Obj>,
     Rev(171)},
    {"CDBH_Kolm_External_Alarms_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_26_0_Obj>, Rev(171)},
    {"CDBH_Kolm_NodeControl_26_0_Obj", &DBH_CreateElement<CDBH_Kolm_NodeControl_26_0_Obj>, Rev(171)},
    {"CDBH_Kolm_ShelfInfo_Obj", &DBH_CreateElement<CDBH_Kolm_ShelfInfo_Obj>, Rev(172)},
    {"CDBH_Kolm_Config_Id_28_0_Obj", &DBH_CreateElement<CDBH_Kolm_Config_Id_28_0_Obj>, Rev(173)},
    {"CDBH_Kolm_MCTR_Configuration_Obj", &DBH_CreateElement<CDBH_Kolm_MCTR_Configuration_Obj>, Rev(173)},
    {"CDBH_Kolm_RU_Expected_28_0_Obj", &DBH_CreateElement<CDBH_Kolm_RU_Expected_28_0_Obj>, Rev(173)},
    {"CDBH_Kolm_NodeControl_28_0_Obj", &DBH_CreateElement<CDBH_Kolm_NodeControl_28_0_Obj>, Rev(173)},
    {"CDBH_Kolm_ARAE_Supervision_30_0_Obj", &DBH_CreateElement<CDBH_Kolm_ARAE_Supervision_30_0_Obj>,
     Rev(175)},
    {"CDBH_Kolm_External_Alarms_30_0_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_30_0_Obj>, Rev(175)},
    {"CDBH_Kolm_ClimateControlMode_Obj", &DBH_CreateElement<CDBH_Kolm_ClimateControlMode_Obj>, Rev(175)},
    {"CDBH_Kolm_CabinetParametersProfiles2_Obj", &DBH_CreateElement<CDBH_Kolm_CabinetParametersProfiles2_Obj>,
     Rev(175)},
    {"CDHB_Kolm_Node_Information_30_0_Obj", &DBH_CreateElement<CDHB_Kolm_Node_Information_30_0_Obj>,
     Rev(176)},
    {"CDHB_Kolm_ExternalNode_Information_30_0_Obj",
     &DBH_CreateElement<CDHB_Kolm_ExternalNode_Information_30_0_Obj>, Rev(176)},
    {"CDBH_Kolm_MCTR_Capabilities_Obj", &DBH_CreateElement<CDBH_Kolm_MCTR_Capabilities_Obj>, Rev(176)},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_Obj", &DBH_CreateElement<CDBH_Kolm_RUS_Antenna_System_Devices_Obj>,
     Rev(176)},
    {"CDBH_Kolm_MCTR_Configuration_31_0_Obj", &DBH_CreateElement<CDBH_Kolm_MCTR_Configuration_31_0_Obj>,
     Rev(176)},
    {"CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj", &DBH_CreateElement<CDBH_Kolm_MCTR_RE_MCPA_Relation_Obj>,
     Rev(177)},
    {"CDBH_Kolm_AlarmSuppressed_Obj", &DBH_CreateElement<CDBH_Kolm_AlarmSuppressed_Obj>, Rev(177)},
    {"CDBH_Kolm_SSHWU_HubPosition_Obj", &DBH_CreateElement<CDBH_Kolm_SSHWU_HubPosition_Obj>, Rev(177)},
    {"CDBH_Kolm_BatteryParameters_33_0_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryParameters_33_0_Obj>,
     Rev(178)},
    {"CDBH_Kolm_BatteryTestParameters_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryTestParameters_Obj>,
     Rev(178)},
    {"CDBH_Kolm_BatteryParameters_34_0_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryParameters_34_0_Obj>,
     Rev(179)},
    {"CDBH_Kolm_REG_Configuration_Obj", &DBH_CreateElement<CDBH_Kolm_REG_Configuration_Obj>, Rev(180)},
    {"CDBH_Kolm_AlarmPortConfiguration_35_0_obj",
     &DBH_CreateElement<CDBH_Kolm_AlarmPortConfiguration_35_0_obj>, Rev(180)},
    {"CDBH_Kolm_External_Alarms_RE1_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_RE1_Obj>, Rev(180)},
    {"CDBH_Kolm_External_Alarms_RE2_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_RE2_Obj>, Rev(180)},
    {"CDBH_Kolm_External_Alarms_RE3_Obj", &DBH_CreateElement<CDBH_Kolm_External_Alarms_RE3_Obj>, Rev(180)},
    {"CDBH_Kolm_RUS_AntennaSystemVoltage_obj", &DBH_CreateElement<CDBH_Kolm_RUS_AntennaSystemVoltage_obj>,
     Rev(181)},
    {"CKolm_ALD_DependencyWayObj", &DBH_CreateElement<CKolm_ALD_DependencyWayObj>, Rev(184)},
    {"CDBH_Kolm_ALD_AntennaDataObj", &DBH_CreateElement<CDBH_Kolm_ALD_AntennaDataObj>, Rev(184)},
    {"CDBH_Kolm_DU_IDL2Obj", &DBH_CreateElement<CDBH_Kolm_DU_IDL2Obj>, Rev(186)},
    {"CDBH_Kolm_EC_CascadingOrderObj", &DBH_CreateElement<CDBH_Kolm_EC_CascadingOrderObj>, Rev(189)},
    {"CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj",
     &DBH_CreateElement<CDBH_Kolm_RUS_Antenna_System_Devices_45_0_Obj>, Rev(190)},
    {"CDBH_Kolm_ClimateRegulationSystem_Obj", &DBH_CreateElement<CDBH_Kolm_ClimateRegulationSystem_Obj>,
     Rev(191)},
    {"CDBH_Kolm_RU_Expected_47_0_Obj", &DBH_CreateElement<CDBH_Kolm_RU_Expected_47_0_Obj>, Rev(192)},
    {"CDBH_Kolm_Sync_Node_Priority_Obj", &DBH_CreateElement<CDBH_Kolm_Sync_Node_Priority_Obj>, Rev(193)},
    {"CDBH_Kolm_Cadidate_RI_Port_List_Obj", &DBH_CreateElement<CDBH_Kolm_Cadidate_RI_Port_List_Obj>,
     Rev(193)},
    {"CDBH_Kolm_Shared_Cabinet_Identifier", &DBH_CreateElement<CDBH_Kolm_Shared_Cabinet_Identifier>,
     Rev(195)},
    {"CDBH_Kolm_PowerSystemSetup_Obj", &DBH_CreateElement<CDBH_Kolm_PowerSystemSetup_Obj>, Rev(196)},
    {"CDBH_Kolm_BatteryParameters_52_0_Obj", &DBH_CreateElement<CDBH_Kolm_BatteryParameters_52_0_Obj>,
     Rev(197)},
    {"CDBH_Kolm_NGS_Configuration_Obj", &DBH_CreateElement<CDBH_Kolm_NGS_Configuration_Obj>, Rev(199)},
    {"CDBH_Kolm_RU_Expected_55_0_Obj", &DBH_CreateElement<CDBH_Kolm_RU_Expected_55_0_Obj>, Rev(200)},
    {"CDBH_Kolm_SU_Attributes", &DBH_CreateElement<CDBH_Kolm_SU_Attributes>, Rev(200)},
    {"CDBH_Kolm_SECTOR_RE_Relation_Obj", &DBH_CreateElement<CDBH_Kolm_SECTOR_RE_Relation_Obj>, Rev(200)},
};

// The text the DB id holds for a struct revision; 201 is any text that names none.
const std::map<int, const char*> kRevisionTexts = {{3, "2:1"},    {4, "3:0"},    {44, "7:0"},   {171, "26:0"},
                                                   {173, "28:0"}, {192, "47:0"}, {200, "55:0"}, {201, "X9"}};

// Builds whole images and takes them through bind and save. The elements bind to the caller's
// bytes rather than to a copy, so an image handed to Bind has to stay alive and keep its size for
// as long as the cdb and units bound to it are used.
class WholeImageTest : public UnitElementTest
{
protected:
    // A station-level record as reading its text lays it out: the class's golden text where it has
    // one, else a zeroed record of the class saved and read back (records of variable length then hold
    // exactly their bytes). The DB id takes the revision's text.
    Bytes StationRecord(const StationRow& row, OMS_kolm_struct_rev_type rev, BYTE id)
    {
        // Stays false both when no golden text exists and when reading one fails, so either case
        // leads to the zeroed record below.
        bool ok = false;
        Bytes bytes;
        // The first variant that has text decides: the loop breaks after reading it, whether or
        // not the reading succeeded. A plain golden that no longer reads is thus replaced by a
        // zeroed record, not by its ".E1" sibling.
        for (const char* variant : {"", ".E1", ".BasicConf"})
        {
            const std::string golden =
                ReadFile(velk_test::GoldenPath("elements/" + std::string(row.className) + variant + ".dbt"));
            if (golden.empty())
                continue;
            std::unique_ptr<CDBH_Record_Element> back(row.create(&m_idb));
            bytes = ReadText(*back, golden, rev, &ok);
            break;
        }
        // Without usable golden text the record is made in two steps: a zeroed record of full
        // RecordSize is bound and saved as text, then a second, fresh element reads that text. The
        // bytes kept are those the reader lays out, which is what the round trip later compares
        // against.
        if (!ok)
        {
            std::unique_ptr<CDBH_Record_Element> element(row.create(&m_idb));
            Bytes zero = Record(id, element->RecordSize(rev));
            const std::string text = SaveBound(*element, zero, rev, "record.txt");
            std::unique_ptr<CDBH_Record_Element> back(row.create(&m_idb));
            bytes = ReadText(*back, text, rev, &ok);
        }
        // Reached with ok still false only when the fallback failed too. The expectation does not
        // stop the test, so the size checks below also guard against an empty result.
        EXPECT_TRUE(ok) << row.className;
        // A record begins with its id and a two-byte length, three bytes in all. Golden text
        // carries whatever id it was written with, so the id is set here to the row's position in
        // this image.
        if (bytes.size() >= 3)
            bytes[0] = id;
        // The revision text fills seven bytes right after the three-byte header, hence the minimum
        // of 10. The map's at() throws for a revision it does not list, so a revision has to be
        // added to kRevisionTexts before WholeImage can be built for it.
        if (std::string(row.className) == "CDBH_Kolm_DB_Id_Obj" && bytes.size() >= 10)
            PutText(bytes, 3, kRevisionTexts.at(int(rev)), 7);
        return bytes;
    }

    // The test image builder: the station-level block, then an MFDB, an SFDB, a PFDB of a passive and
    // one of a cable unit.
    Bytes WholeImage(OMS_kolm_struct_rev_type rev)
    {
        // Two bytes held free for the body length, which is known only once all records are in
        // place.
        Bytes image = {0, 0};
        BYTE id = 1;
        for (const StationRow& row : kStationRows)
        {
            // A skipped row uses up no id, since id++ runs only for rows that are kept. At
            // revision 4, the twelve rows gated at 0 and the three gated at 4 get ids 1 to 15
            // without a gap.
            if (rev < row.gate)
                continue;
            Bytes record = StationRecord(row, rev, id++);
            // Below 3:0 the station lays out the first rows at their fixed record sizes.
            if (rev < oms_kolm_struct_rev_3_0)
            {
                // The max only ever lengthens a record: a short one gets trailing zeros up to its
                // fixed size, and one that is already longer is not cut. The length stored in the
                // record's own header is left as it was.
                std::unique_ptr<CDBH_Record_Element> element(row.create(&m_idb));
                record.resize(std::max<size_t>(record.size(), element->RecordSize(rev)), 0);
            }
            image.insert(image.end(), record.begin(), record.end());
        }
        // Has to come before the unit blocks are appended, because the length covers the
        // station-level block alone, its own two bytes included. Bind relies on this to find the
        // first unit block.
        Put(image, 0, DWORD(image.size()), 2);
        // Both passive blocks use the same block kind and differ only in their letter, P or C. The
        // test that reads the text back opens its blocks in this same order, so the two lists have
        // to change together.
        for (auto [kind, letter] : {std::pair{BlockKind::Main, 'M'},
                                    {BlockKind::Sub, 'S'},
                                    {BlockKind::Passive, 'P'},
                                    {BlockKind::Passive, 'C'}})
        {
            const Bytes block = UnitBlockImage(kind, letter, 1, rev);
            image.insert(image.end(), block.begin(), block.end());
        }
        return image;
    }

    // Binds image as the in-memory IDB does: the station-level block at the start with 201, the unit
    // blocks after it, each found by the body lengths. False when a block is refused or a body length
    // passes the end of the image.
    bool Bind(Bytes& image, CDBH_CDB_Obj& cdb, std::vector<std::unique_ptr<CDBH_UnitFunctionDB>>& units,
              OMS_kolm_struct_rev_type* rev)
    {
        // On a refusal the blocks bound so far stay in units and cdb may be partly bound, so
        // callers pass fresh ones for each image.
        CDBH_Cursor cursor = CursorOf(image);
        // The station-level block is bound first and without a known revision. The revision is
        // then asked of the bound block and passed on to each unit block, which is why the units
        // cannot be bound before it.
        if (!cdb.Assign(&cursor, oms_kolm_struct_rev_unknown, false))
            return false;
        *rev = cdb.DBH_GetKolm_DB_structRev();
        size_t pos = cdb.m_data.length->GetBodyLength();
        while (pos < image.size())
        {
            // A unit block opens with its letter, one more byte and a two-byte body length. These
            // four bytes have to be there before the length is read below. The loop condition
            // keeps pos under the size, so the subtraction cannot wrap.
            if (image.size() - pos < 4)
                return false;
            // M and S have a kind of their own and any other letter is taken as passive, which
            // covers both P and C. An unexpected letter is thus not refused here but left to the
            // block's Assign.
            const BYTE letter = image[pos];
            std::unique_ptr<CDBH_UnitFunctionDB> block(MakeBlock(letter == 'M'   ? BlockKind::Main
                                                                 : letter == 'S' ? BlockKind::Sub
                                                                                 : BlockKind::Passive,
                                                                 &m_idb));
            // The cursor ends at the end of the image, not at the end of this block, whose length
            // has not been looked at yet.
            CDBH_Cursor at{image.data() + pos, image.data() + image.size()};
            if (!block->Assign(&at, *rev, false))
                return false;
            // The body length counts from its own two bytes, so the letter and the byte after it
            // are added on top. A block at 500 with body length 100 puts the next one at 602, high
            // byte first in the length.
            pos += 2 + (size_t(image[pos + 2]) << 8 | image[pos + 3]);
            units.push_back(std::move(block));
        }
        // The loop also ends when a body length carries pos beyond the image. Only an exact hit on
        // the end counts, so such a length is refused here even if the block itself was accepted.
        return pos == image.size();
    }

    // Writes the file head, the station-level block and then the units in the order given, all
    // into one file, and returns the text. A failed save is reported as a test failure, but the
    // caller still gets whatever text was written.
    std::string SaveAll(CDBH_CDB_Obj& cdb, std::vector<std::unique_ptr<CDBH_UnitFunctionDB>>& units,
                        BYTE* image, OMS_kolm_struct_rev_type rev, const std::string& name)
    {
        FilehObj* file = OpenWrite(name);
        BYTE* base = image;
        // The && chain stops saving at the first failure, while the file is still closed below in
        // either case.
        bool ok = FileIDB_FileHead(file, DBH_WRITE_MODE) && cdb.Save(file, &base, rev);
        for (auto& unit : units)
            ok = ok && unit->Save(file, &base, rev);
        const std::string text = CloseWritten(file);
        EXPECT_TRUE(ok);
        return text;
    }
};

// For each revision the path is image, bind, save, read, compare bytes, then bind the bytes read
// and save once more. The second save has to give the same text as the first, so a difference lost
// in the byte comparison of one direction would still show in the other.
TEST_F(WholeImageTest, ImagesOfEveryFieldRevisionBindSaveAndReadBackByteIdentical)
{
    for (const auto& [value, revisionText] : kRevisionTexts)
    {
        const auto rev = static_cast<OMS_kolm_struct_rev_type>(value);
        SCOPED_TRACE(revisionText);
        Bytes image = WholeImage(rev);
        CDBH_CDB_Obj cdb(&m_idb);
        std::vector<std::unique_ptr<CDBH_UnitFunctionDB>> units;
        // Starts at a value other than the expected one, so the check after Bind can pass only if
        // Bind has set it.
        OMS_kolm_struct_rev_type bound = oms_kolm_struct_rev_base;
        // The IDB object is shared by all rounds of the loop and keeps the revision of the last
        // one. Resetting it makes the check below prove that this bind set it.
        m_idb.m_structRev = oms_kolm_struct_rev_base;
        ASSERT_TRUE(Bind(image, cdb, units, &bound));
        EXPECT_EQ(bound, rev);
        EXPECT_EQ(m_idb.m_structRev, rev) << "the IDB takes the revision of the image it binds";
        // Counting starts at 1 for the block's first row, which is not in kStationRows. At 2:1
        // that gives 1 + 12 = 13 children.
        size_t rows = 1;
        for (const StationRow& row : kStationRows)
            rows += rev >= row.gate ? 1 : 0;
        EXPECT_EQ(size_t(cdb.GetChildCount()), rows);
        // When goldens are being updated, each image is also written out as a fuzz corpus file
        // named by the revision's number, such as rev_171. This happens only after the image has
        // been bound, so a refused one never gets there.
        if (velk_test::UpdatingGoldens())
            std::ofstream(std::string(VELK_SOURCE_DIR) + "/fuzz/corpus/idb_image/rev_" +
                              std::to_string(value),
                          std::ios::binary)
                .write(reinterpret_cast<const char*>(image.data()), std::streamsize(image.size()));
        EXPECT_EQ(units.size(), 4u);
        const std::string text = SaveAll(cdb, units, image.data(), rev, "image.txt");

        // Read back as the in-memory IDB reads a text IDB: the station-level block starts the slot.
        FilehObj* file = OpenText(text, "image.txt");
        // A text that names no revision, as "X9" does, has to come back as the unknown value, and
        // the named ones as themselves.
        EXPECT_EQ(FileGetKolm_DB_StructRev(file),
                  rev < oms_kolm_struct_rev_unknown ? rev : oms_kolm_struct_rev_unknown);
        Close(file);
        // Opened a second time so that reading starts at the file head, however far the revision
        // lookup got in the first handle.
        file = OpenText(text, "image.txt");
        ASSERT_TRUE(FileIDB_FileHead(file, DBH_READ_MODE));
        CDBH_CDB_Obj readCdb(&m_idb);
        // Starts as null and is handed to each Open in turn, so the station-level block and the
        // four units end up one after another in the same storage. That storage is released
        // through this pointer at the end of the round.
        BYTE* base = nullptr;
        m_idb.m_structRev = oms_kolm_struct_rev_base;
        ASSERT_TRUE(readCdb.Open(file, &base, rev));
        EXPECT_EQ(m_idb.m_structRev, rev) << "the IDB takes the revision of the file it reads";
        std::vector<std::unique_ptr<CDBH_UnitFunctionDB>> readUnits;
        for (auto [kind, letter] : {std::pair{BlockKind::Main, 'M'},
                                    {BlockKind::Sub, 'S'},
                                    {BlockKind::Passive, 'P'},
                                    {BlockKind::Passive, 'C'}})
        {
            // Nothing picks the kind from the file here, unlike in Bind, so the blocks have to be
            // opened in the order they were saved.
            readUnits.emplace_back(MakeBlock(kind, &m_idb));
            ASSERT_TRUE(readUnits.back()->Open(file, &base, rev)) << letter;
        }
        Close(file);
        // A copy of all bytes from the start of the storage to its next free position. The second
        // bind works on this copy and does not depend on the storage.
        Bytes read(base, StorageGetNextFreePos(base));
        EXPECT_EQ(read, image) << "byte-identical";
        // What was read binds and saves the same text again.
        CDBH_CDB_Obj again(&m_idb);
        std::vector<std::unique_ptr<CDBH_UnitFunctionDB>> againUnits;
        OMS_kolm_struct_rev_type againRev = oms_kolm_struct_rev_base;
        ASSERT_TRUE(Bind(read, again, againUnits, &againRev));
        EXPECT_EQ(againRev, rev);
        EXPECT_EQ(SaveAll(again, againUnits, read.data(), againRev, "again.txt"), text);
        readUnits.clear();
        StorageFree(base);
        EXPECT_EQ(GetErrorStatus(), 0);
    }
}

// Below 3:0 the station walks rows 4 to 13 by their fixed record sizes. "Kolm Test" holds far fewer
// bytes than its 4099: read back from text it must still take that room, or the walk of the image read
// would run past the body length.
TEST_F(WholeImageTest, AnOldStationBlockReadFromTextBindsAgainByItsFixedSizes)
{
    // A revision below 3:0, so WholeImage pads the records to their fixed sizes. The image has
    // unit blocks as well, but this test binds, saves and reads only the station-level block at
    // its start.
    const OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_2_1;
    Bytes image = WholeImage(rev);
    CDBH_CDB_Obj cdb(&m_idb);
    CDBH_Cursor cursor = CursorOf(image);
    ASSERT_TRUE(cdb.Assign(&cursor, oms_kolm_struct_rev_unknown, false));
    FilehObj* file = OpenWrite("station.txt");
    BYTE* imageBase = image.data();
    ASSERT_TRUE(FileIDB_FileHead(file, DBH_WRITE_MODE) && cdb.Save(file, &imageBase, rev));
    const std::string text = CloseWritten(file);

    file = OpenText(text, "station.txt");
    ASSERT_TRUE(FileIDB_FileHead(file, DBH_READ_MODE));
    CDBH_CDB_Obj readCdb(&m_idb);
    BYTE* base = nullptr;
    ASSERT_TRUE(readCdb.Open(file, &base, rev));
    Close(file);
    Bytes read(base, StorageGetNextFreePos(base));

    MarkLog();
    CDBH_CDB_Obj again(&m_idb);
    CDBH_Cursor at = CursorOf(read);
    ASSERT_TRUE(again.Assign(&at, oms_kolm_struct_rev_unknown, false));
    EXPECT_FALSE(LogHas("Wrong Specific Length in Kolm Specific"));
    // A walk that lost its place would leave bytes it cannot match to a row, and they would show
    // up here as an unknown element.
    EXPECT_EQ(again.m_data.unknownData, nullptr);
    // The first row plus the twelve rows gated at 0. Both counts are asserted, not just expected,
    // because the loop below indexes up to child 12.
    ASSERT_EQ(again.GetChildCount(), 13);
    ASSERT_EQ(readCdb.GetChildCount(), 13);
    // Row n of the block is child n - 1. Child 0 is the row that has no entry in kStationRows, so
    // the comparison of records starts at 1.
    for (int i = 1; i < 13; ++i)
    {
        SCOPED_TRACE(i);
        // The walk finds each record where reading put it, and the same record there.
        EXPECT_EQ(again.GetChild(i)->GetElementData() - read.data(),
                  readCdb.GetChild(i)->GetElementData() - base);
        // The offsets above are each taken from the start of their own buffer, as the two blocks
        // lie at different addresses. Equal offsets alone could still hide a swapped record, so
        // the ids are compared too.
        EXPECT_EQ(again.GetChild(i)->GetElementID(), readCdb.GetChild(i)->GetElementID());
    }
    // Row 13, the last one at this revision. With no unit block read behind it, the distance from
    // its start to the end of the bytes is exactly the room it takes.
    const BYTE* test = again.GetChild(12)->GetElementData();
    EXPECT_EQ(read.data() + read.size() - test, 4099) << "Kolm Test takes its fixed room";
    // Only the station-level block was read back, so it is compared with the front part of the
    // image, up to where the unit blocks begin.
    EXPECT_EQ(read, Bytes(image.begin(), image.begin() + long(read.size())));

    file = OpenWrite("again.txt");
    BYTE* readBase = read.data();
    ASSERT_TRUE(FileIDB_FileHead(file, DBH_WRITE_MODE) && again.Save(file, &readBase, rev));
    EXPECT_EQ(CloseWritten(file), text);
    StorageFree(base);
    EXPECT_EQ(GetErrorStatus(), 0);
}

// The element is put at the end of the station-level block and the body length raised to match.
// Both revisions have to bind it as unknown data; only the log differs.
TEST_F(WholeImageTest, TheStationBlockBindsAnUnknownTrailingElementAndTellsOnlyUpTo3_0)
{
    // One revision on each side of the limit: 3:0 is the last that logs the message, and 55:0 has
    // to stay silent.
    for (OMS_kolm_struct_rev_type rev : {oms_kolm_struct_rev_3_0, oms_kolm_struct_rev_55_0})
    {
        SCOPED_TRACE(rev);
        Bytes image = WholeImage(rev);
        const size_t length = size_t(image[0]) << 8 | image[1];
        // Id 250, Element Length 1 and a single data byte. The builder numbers its records from 1
        // up to the number of rows kept, so 250 cannot meet a real one.
        const Bytes unknown = {250, 0, 1, 9};
        image.insert(image.begin() + long(length), unknown.begin(), unknown.end());
        // Without the four added bytes in the length, Bind would look for the first unit block at
        // the inserted element and take 250 as its letter.
        Put(image, 0, DWORD(length + unknown.size()), 2);
        MarkLog();
        CDBH_CDB_Obj cdb(&m_idb);
        std::vector<std::unique_ptr<CDBH_UnitFunctionDB>> units;
        OMS_kolm_struct_rev_type bound = oms_kolm_struct_rev_base;
        ASSERT_TRUE(Bind(image, cdb, units, &bound));
        // Asserted because the next line reads through the pointer.
        ASSERT_NE(cdb.m_data.unknownData, nullptr);
        EXPECT_EQ(cdb.m_data.unknownData->GetElementID(), 250);
        EXPECT_EQ(units.size(), 4u) << "the unit blocks are found by the body length";
        EXPECT_EQ(LogHas("Wrong Specific Length in Kolm Specific"), rev <= oms_kolm_struct_rev_3_0);
    }
}

// Each case damages one copy of a good image in one place, and Bind has to return false, whether
// through a block's Assign or through its own length checks. 55:0 is used because every row of the
// table is present there.
TEST_F(WholeImageTest, BrokenImagesAreRefusedNeverReadPast)
{
    const Bytes whole = WholeImage(oms_kolm_struct_rev_55_0);
    // Also the offset of the first unit block, from which the cases below place their damage.
    const size_t cdbLength = size_t(whole[0]) << 8 | whole[1];
    struct Case
    {
        const char* what;
        // Changes the copy in place; it may shorten it or overwrite a length.
        std::function<void(Bytes&)> damage;
    };
    // From cdbLength on lie the unit's letter and next byte, its body length at + 2, and its first
    // element at + 4. That element's id takes one byte, so its Element Length is at + 4 + 1. In
    // the last case, a station-level length of 30 ends among the records, long before the real
    // block does.
    const Case cases[] = {
        {"short in the station-level block", [](Bytes& b) { b.resize(40); }},
        {"short in a unit block", [](Bytes& b) { b.resize(b.size() - 30); }},
        {"station-level body length past the end", [](Bytes& b) { Put(b, 0, 0xFFFF, 2); }},
        {"a unit's body length past the end", [cdbLength](Bytes& b) { Put(b, cdbLength + 2, 0xFFF0, 2); }},
        {"an Element Length past the end", [cdbLength](Bytes& b) { Put(b, cdbLength + 4 + 1, 0xFFF0, 2); }},
        {"a station-level body length too small", [](Bytes& b) { Put(b, 0, 30, 2); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Bytes damaged = whole;
        c.damage(damaged);
        // In a buffer of exactly its size, so that a read past it would be seen by the sanitizers.
        std::vector<BYTE> exact(damaged.begin(), damaged.end());
        // Made anew for each case, so nothing bound from one damaged image is left when the next
        // is tried.
        CDBH_CDB_Obj cdb(&m_idb);
        std::vector<std::unique_ptr<CDBH_UnitFunctionDB>> units;
        OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_base;
        EXPECT_FALSE(Bind(exact, cdb, units, &rev));
        // A refusal is told by the return value alone and has to leave the error status at zero.
        EXPECT_EQ(GetErrorStatus(), 0);
    }
}

} // namespace
