// One record image per element class of the unit function DBs, each with the name of its golden text:
// the records of the golden tests and the rows of the unit blocks that the test images are built of.
#pragma once

#include "kolm/dbh/elements/unit_elements_connections.h"
#include "kolm/dbh/elements/unit_elements_data.h"
#include "kolm/dbh/elements/unit_elements_identity.h"
#include "kolm/dbh/elements/unit_elements_main.h"
#include "kolm/dbh/elements/unit_elements_passive.h"
#include "kolm/dbh/elements/unit_elements_position.h"

#include "unit_element_support.h"

#include <functional>

namespace unit_images
{

// Ties together the golden text, the element class that reads and writes it, and the record bytes
// it stands for. The three must agree, so a changed image needs a changed golden text.
struct GoldenCase
{
    const char* golden;
    // Returns a new element that the caller has to delete.
    std::function<CDBH_IDB_Element*(CDBH_IDB_Obj*)> make;
    // A function instead of stored bytes, so an image is built only when it is asked for and each
    // caller gets its own copy to alter.
    std::function<Bytes()> image;
};

// Turns an element class into a factory, so that elements of different types fit in one list.
template <class T> inline std::function<CDBH_IDB_Element*(CDBH_IDB_Obj*)> Make()
{
    return [](CDBH_IDB_Obj* idb) { return new T(idb); };
}

// Writes one threshold entry of 28 bytes: the 4-byte id, then six values of a sign character and a
// 3-byte amount, high byte first.
inline void PutThreshold(Bytes& b, size_t at, const BYTE id[4], LONG first)
{
    memcpy(b.data() + at, id, 4);
    for (int v = 0; v < 6; ++v)
    {
        // The values rise in steps of 7 from first - 10. With first = -5 they are -15, -8, -1, 6,
        // 13 and 20, so one entry covers both signs.
        const LONG value = first + v * 7 - 10;
        b[at + 4 + 4 * v] = value < 0 ? '-' : '+';
        // The sign has its own byte, so the amount is stored positive: -15 becomes '-' and 00 00
        // 0F.
        Put(b, at + 5 + 4 * v, DWORD(value < 0 ? -value : value), 3);
    }
}

// Parameter id "RX0001" packed: two letters, then the digits two to a byte.
inline const BYTE kParamRX0001[4] = {'R', 'X', 0x00, 0x01};
// The same packing for "TM0042": the digits 42 become the byte 0x42, not the number 42.
inline const BYTE kParamTM0042[4] = {'T', 'M', 0x00, 0x42};

// Lists the records with their sizes and field offsets written out. Record takes the full size and
// derives the Element Length as size - 3, so a new field must be counted in the size as well.
inline std::vector<GoldenCase> Cases()
{
    return {
        {"unit_fdb_revision.dbt", Make<CDBH_FDB_RevisionObj>(),
         []
         {
             Bytes b = Record(1, 17);
             PutText(b, 3, "R2A", 7);
             PutText(b, 10, "R1B", 7);
             return b;
         }},
        {"unit_fd_identity.dbt", Make<CDBH_FD_IdentityObj>(),
         []
         {
             // 3 header bytes + 22 + 7 + 13 + 20 text bytes = 65. PutText pads each text with
             // blanks, so no field ends in zeros.
             Bytes b = Record(2, 65);
             PutText(b, 3, "KRC 131 47/01", 22);
             PutText(b, 25, "R3B", 7);
             PutText(b, 32, "T01F123456", 13);
             PutText(b, 45, "SPARE", 20);
             return b;
         }},
        {"unit_fd_installation_state.dbt", Make<CDBH_FD_InstallationStateObj>(),
         []
         {
             Bytes b = Record(3, 15);
             // Four groups of 3 bytes, 12 in all, filling offsets 3 to 14.
             const BYTE dates[12] = {24, 1, 31, 24, 2, 1, 24, 2, 15, 24, 3, 1};
             memcpy(b.data() + 3, dates, 12);
             return b;
         }},
        {"unit_fd_production.dbt", Make<CDBH_FD_ProductionObj>(),
         []
         {
             Bytes b = Record(4, 9);
             // The second group of three is all zero, which puts an unset date beside a filled
             // one.
             const BYTE dates[6] = {23, 11, 5, 0, 0, 0};
             memcpy(b.data() + 3, dates, 6);
             return b;
         }},
        {"unit_fd_prodname.dbt", Make<CDBH_FD_ProdName_Obj>(),
         []
         {
             Bytes b = Record(5, 23);
             PutText(b, 3, "RUS 02 B8", 20);
             return b;
         }},
        {"unit_fd_marketname.dbt", Make<CDBH_FD_MarketName_Obj>(),
         []
         {
             Bytes b = Record(6, 35);
             // The text has 30 characters, so two blanks fill the field of 32.
             PutText(b, 3, "RADIO UNIT 1800 MULTI STANDARD", 32);
             return b;
         }},
        {"unit_fd_physical_position.dbt", Make<CDBH_FD_PhysicalPositionObj>(),
         []
         {
             Bytes b = Record(7, 9);
             // An item id takes two bytes, the kind letter and the number, so the next field
             // starts at offset 5.
             PutItemId(b, 3, 'M', 1);
             b[5] = 0;
             b[6] = 'B';
             b[7] = 2;
             b[8] = 5;
             return b;
         }},
        {"unit_fd_type.dbt", Make<CDBH_FD_TypeObj>(),
         []
         {
             Bytes b = Record(8, 18);
             b[3] = 3;
             b[4] = 47;
             PutText(b, 5, "CDU", 12);
             b[17] = 1;
             return b;
         }},
        {"unit_fd_delay.dbt", Make<CDBH_FD_DelayValue7_0_Obj>(),
         []
         {
             Bytes b = Record(9, 5);
             // 1250 is 0x04E2 and is stored high byte first, as 04 E2.
             Put(b, 3, 1250, 2);
             return b;
         }},
        {"unit_fd_type_8_0.dbt", Make<CDBH_FD_Type8_0_Obj>(),
         []
         {
             Bytes b = Record(10, 19);
             // This field takes two bytes, which moves the name to offset 6, one further than in
             // the record with id 8.
             Put(b, 3, 0x0203, 2);
             b[5] = 152;
             PutText(b, 6, "DUG_20", 12);
             b[18] = 0;
             return b;
         }},
        {"unit_fd_thresholds_main.dbt", Make<CDBH_FD_SpecificThresholdMainObj>(),
         []
         {
             // The record keeps all its slots whatever the count says: 4 + 10 * 28 = 284. Two
             // entries are filled and the other slots stay zero.
             Bytes b = Record(11, 284);
             b[3] = 2;
             PutThreshold(b, 4, kParamRX0001, -5);
             // The second entry starts at 4 + 28 = 32. Its values run from 90 to 125, all
             // positive.
             PutThreshold(b, 32, kParamTM0042, 100);
             return b;
         }},
        {"unit_fd_thresholds_sub.dbt", Make<CDBH_FD_SpecificThresholdSub_Obj>(),
         []
         {
             // Room for four entries, 4 + 4 * 28 = 116, with one in use.
             Bytes b = Record(12, 116);
             b[3] = 1;
             // Starting from 0 gives -10, -3, 4, 11, 18 and 25.
             PutThreshold(b, 4, kParamTM0042, 0);
             return b;
         }},
        {"unit_fd_data_parameters.dbt", Make<CDBH_FD_DataParametersObj>(),
         []
         {
             // Two entries of 2 and 10 value bytes: Element Length 1 + 8 + 16.
             Bytes b = Record(13, 4 + 8 + 16);
             b[3] = 2;
             memcpy(b.data() + 4, kParamRX0001, 4);
             Put(b, 8, 2, 2);
             b[10] = 0xAB;
             b[11] = 0x01;
             // The first entry takes 4 id bytes, 2 length bytes and 2 value bytes, so the second
             // starts at 4 + 8 = 12.
             memcpy(b.data() + 12, kParamTM0042, 4);
             Put(b, 16, 10, 2);
             // Gives the bytes 00, 11, 22 up to 99, where a swapped or lost byte is easy to see in
             // the text.
             for (int i = 0; i < 10; ++i)
                 b[18 + i] = BYTE(i * 17);
             return b;
         }},
        {"unit_mf_local_remote.dbt", Make<CDBH_MF_LocalRemoteButtonObj>(),
         []
         {
             Bytes b = Record(14, 4);
             b[3] = 1;
             return b;
         }},
        {"unit_mf_system_info_main.dbt", Make<CDBH_MF_SystemInfo_MainObj>(),
         []
         {
             Bytes b = Record(15, 49);
             PutText(b, 3, "BSC_NORTH", 15);
             PutText(b, 18, "SITE 0042", 15);
             PutText(b, 33, "TG 7", 15);
             // The byte behind the three texts of 15 makes this record 49 bytes long; the record
             // with id 21 has the same texts without it and takes 48.
             b[48] = 62;
             return b;
         }},
        {"unit_mf_type.dbt", Make<CDBH_MF_TypeMainObj>(),
         []
         {
             // 2 connected sub units and 1 dependency way of 3 units.
             Bytes b = Record(16, 260);
             b[3] = 1;
             b[4] = 20;
             PutText(b, 5, "DXU", 12);
             b[17] = 0;
             b[18] = 2;
             PutItemId(b, 19, 'S', 1);
             PutItemId(b, 21, 'S', 2);
             // The way count lies at 39 although the sub units end at 22, because all ten slots
             // keep their place.
             b[39] = 1;
             b[40] = 7;
             b[41] = 3;
             PutItemId(b, 42, 'M', 2);
             PutItemId(b, 44, 'P', 1);
             PutItemId(b, 46, 'C', 3);
             return b;
         }},
        {"unit_mf_test.dbt", Make<CDBH_MF_TestObj>(),
         []
         {
             // One test information entry with one configuration parameter of 2 bytes.
             const size_t entry = 16 + 8 + 6 + 2 + 5 + 25 + 20;
             // The parts add up to 82 bytes, so the record has 86 and its Element Length is 83.
             // Tests that alter the golden text count on these numbers.
             Bytes b = Record(17, 4 + entry);
             b[3] = 1;
             // From here on the offsets are relative to the entry, which starts behind the header
             // and the count.
             BYTE* e = b.data() + 4;
             memcpy(e, kParamTM0042, 4);
             memcpy(e + 4, "SELFTEST", 8);
             e[12] = 1;
             e[13] = 0;
             e[14] = 1;
             e[15] = 0;
             // Put counts from the start of the record, so the entry offset 16 is written as 4 +
             // 16.
             Put(b, 4 + 16, 0x00015180, 4);
             e[20] = 1;
             e[21] = 0;
             e[22] = 1;
             e[23] = 1;
             memcpy(e + 24, kParamRX0001, 4);
             // Low byte of the parameter length; e[28] is the high byte and stays zero. The two
             // value bytes follow directly, and with a longer parameter all later fields would
             // move.
             e[29] = 2;
             e[30] = 0x12;
             e[31] = 0x34;
             memcpy(e + 32, "INST ", 5);
             // Five groups of 5 bytes at entry offsets 37 to 61. The first byte alternates between
             // 0 and 1 and the fourth counts from 1 to 5, so mixed-up groups show.
             for (int s = 0; s < 5; ++s)
             {
                 e[37 + 5 * s] = BYTE(s % 2);
                 e[38 + 5 * s] = 'O';
                 e[39 + 5 * s] = 24;
                 e[40 + 5 * s] = BYTE(s + 1);
                 e[41 + 5 * s] = 9;
             }
             // Five signed results of 4 bytes at entry offsets 62 to 81: 0, 3, -6, 9 and 12. The
             // two bytes between sign and low byte stay zero.
             for (int r = 0; r < 5; ++r)
             {
                 e[62 + 4 * r] = r == 2 ? '-' : '+';
                 e[65 + 4 * r] = BYTE(r * 3);
             }
             return b;
         }},
        {"unit_mf_type_3_0.dbt", Make<CDBH_MF_Type3_0_Obj>(),
         []
         {
             Bytes b = Record(18, 18);
             b[3] = 2;
             b[4] = 152;
             PutText(b, 5, "RUS_01", 12);
             b[17] = 3;
             return b;
         }},
        {"unit_mf_type_28_0.dbt", Make<CDBH_MF_Type_28_0_Obj>(),
         []
         {
             Bytes b = Record(19, 4);
             b[3] = 4;
             return b;
         }},
        {"unit_mf_technician_present.dbt", Make<CDBH_MF_TechnicianPresent_Obj>(),
         []
         {
             Bytes b = Record(20, 4);
             b[3] = 1;
             return b;
         }},
        {"unit_sf_system_info.dbt", Make<CDBH_SF_SystemInfo_Obj>(),
         []
         {
             Bytes b = Record(21, 48);
             PutText(b, 3, "BSC_SOUTH", 15);
             PutText(b, 18, "SITE 7", 15);
             PutText(b, 33, "TG 12", 15);
             return b;
         }},
        {"unit_mf_dependent_ru_info.dbt", Make<CDBH_MF_DependentRU_Info_Obj>(),
         []
         {
             // Entries of 3 and 0 data bytes.
             Bytes b = Record(22, 4 + 8 + 5);
             // An entry is 5 bytes plus its data: one byte, an item id and a 2-byte length. The
             // two entries therefore take 8 and 5 bytes.
             b[3] = 2;
             b[4] = 7;
             PutItemId(b, 5, 'P', 2);
             Put(b, 7, 3, 2);
             b[9] = 1;
             b[10] = 2;
             b[11] = 0xFF;
             b[12] = 8;
             PutItemId(b, 13, 'S', 4);
             // The entry without data ends with its length, which is also the end of the record at
             // offset 16.
             Put(b, 15, 0, 2);
             return b;
         }},
        {"unit_mf_connection_data_3_0.dbt", Make<CDBH_MF_ConnectionData3_0_Obj>(),
         []
         {
             Bytes b = Record(23, 4 + 6);
             // Three item ids of 2 bytes follow the count, and the record ends right behind them;
             // unlike in the record with id 16, no free slots are kept.
             b[3] = 3;
             PutItemId(b, 4, 'S', 1);
             PutItemId(b, 6, 'S', 2);
             PutItemId(b, 8, 'T', 1);
             return b;
         }},
        {"unit_mf_dependency_data_3_0.dbt", Make<CDBH_MF_DependencyData3_0_Obj>(),
         []
         {
             // Two ways of 1 and 0 units: Element Length 1 + 4 + 2.
             Bytes b = Record(24, 4 + 4 + 2);
             b[3] = 2;
             b[4] = 1;
             b[5] = 1;
             PutItemId(b, 6, 'P', 1);
             b[8] = 2;
             // A way without units is just its id and this count. It takes 2 bytes, where the
             // first way takes 4.
             b[9] = 0;
             return b;
         }},
        {"unit_mf_connection_data_8_0.dbt", Make<CDBH_MF_ConnectionData8_0_Obj>(),
         []
         {
             // Lists of 2 and 0 sub units: Element Length 1 + 5 + 1.
             Bytes b = Record(25, 4 + 5 + 1);
             b[3] = 2;
             b[4] = 2;
             PutItemId(b, 5, 'S', 3);
             PutItemId(b, 7, 'S', 4);
             // The empty second list is this count byte alone; the lists have no id of their own.
             b[9] = 0;
             return b;
         }},
        {"unit_mf_connected_units.dbt", Make<CDBH_MF_ConnectedUnits_Obj>(),
         []
         {
             // Two entries of one connection each.
             Bytes b = Record(26, 154);
             b[3] = 2;
             const BYTE first[5] = {1, 1, 2, 47, 0};
             const BYTE second[5] = {1, 3, 1, 20, 1};
             memcpy(b.data() + 4, first, 5);
             // Entries lie 25 bytes apart although only 5 of them are filled here, so the second
             // starts at 4 + 25 = 29.
             memcpy(b.data() + 29, second, 5);
             return b;
         }},
        {"unit_mf_cpri_link_configuration.dbt", Make<CDBH_MF_CPRI_LinkConfiguration_Obj>(),
         []
         {
             // Larger than its two entries need: they fill offsets 4 to 11 and the bytes up to 27
             // stay zero.
             Bytes b = Record(27, 28);
             b[3] = 2;
             const BYTE links[8] = {3, 2, 1, 0, 4, 0, 2, 1};
             memcpy(b.data() + 4, links, 8);
             return b;
         }},
        {"unit_mf_ring.dbt", Make<CDBH_MF_Ring_Obj>(),
         []
         {
             // One entry of 4 bytes in use, with 8 zero bytes behind it up to the full size of 16.
             Bytes b = Record(28, 16);
             b[3] = 1;
             const BYTE entry[4] = {1, 2, 152, 0};
             memcpy(b.data() + 4, entry, 4);
             return b;
         }},
        {"unit_mf_rus_antenna_configuration.dbt", Make<CDBH_MF_RUS_AntennaConfiguration_Obj>(),
         []
         {
             Bytes b = Record(29, 5);
             b[3] = 1;
             b[4] = 0;
             return b;
         }},
        {"unit_pf_passive_data.dbt", Make<CDBH_PF_PassiveDataObj>(),
         []
         {
             // Entries of 2 and 3 data bytes: Element Length 1 + 8 + 9.
             Bytes b = Record(30, 4 + 8 + 9);
             b[3] = 2;
             memcpy(b.data() + 4, kParamRX0001, 4);
             Put(b, 8, 2, 2);
             b[10] = 0x00;
             b[11] = 0x2A;
             // 4 id bytes, 2 length bytes and 2 data bytes put the second entry at 4 + 8 = 12. Its
             // three data bytes end at offset 20, the last of the record.
             memcpy(b.data() + 12, kParamTM0042, 4);
             Put(b, 16, 3, 2);
             b[18] = 0x10;
             b[19] = 0x20;
             b[20] = 0x30;
             return b;
         }},
    };
}

// The image of the record whose golden text is golden.
inline Bytes ImageOf(const char* golden)
{
    // Builds the whole list on each call, but only the matching entry creates its bytes. The
    // temporary list lives until the loop ends, so the reference stays valid.
    for (const GoldenCase& c : Cases())
    {
        // Compares as strings, since comparing two char pointers would compare addresses.
        if (std::string(c.golden) == golden)
            return c.image();
    }
    // An unknown name gives an empty image, not an error: UnitBlockImage would then add nothing,
    // or only zeros where a fixed size applies.
    return Bytes();
}

} // namespace unit_images
