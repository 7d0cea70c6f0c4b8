// The test images of the unit function DBs: one block of each kind at any struct revision, built of
// the golden record images of its rows.
#pragma once

#include "kolm/dbh/unit_blocks.h"

#include "unit_record_images.h"

namespace unit_images
{

// Selects both the row table in RowsOf and the class made by MakeBlock, so a new kind needs a
// change in both.
enum class BlockKind
{
    Main,
    Sub,
    Passive
};

// One record of a block. The golden name is the key by which ImageOf finds the bytes, so it must
// match a name in Cases exactly.
struct Row
{
    const char* golden;
    OMS_kolm_struct_rev_type gate; // base: always there
    WORD fixedSize;                // the step of fixed-size binding below 3:0
};

constexpr OMS_kolm_struct_rev_type Rev(int value)
{
    return static_cast<OMS_kolm_struct_rev_type>(value);
}
constexpr OMS_kolm_struct_rev_type ALWAYS = oms_kolm_struct_rev_base;

// The order of the rows is the order of the records in the block. The tables are static, so the
// returned reference stays valid after the call.
inline const std::vector<Row>& RowsOf(BlockKind kind)
{
    static const std::vector<Row> main = {
        {"unit_mf_local_remote.dbt", ALWAYS, 4},
        {"unit_mf_system_info_main.dbt", ALWAYS, 49},
        {"unit_fdb_revision.dbt", ALWAYS, 17},
        {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},
        {"unit_fd_installation_state.dbt", ALWAYS, 15},
        {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_thresholds_main.dbt", ALWAYS, 284},
        {"unit_mf_type.dbt", ALWAYS, 260},
        {"unit_mf_test.dbt", ALWAYS, 515},
        {"unit_mf_dependent_ru_info.dbt", ALWAYS, 515},
        {"unit_mf_type_3_0.dbt", Rev(4), 0},
        {"unit_mf_connection_data_3_0.dbt", Rev(4), 0},
        {"unit_mf_dependency_data_3_0.dbt", Rev(4), 0},
        {"unit_fd_delay.dbt", Rev(44), 0},
        {"unit_fd_type_8_0.dbt", Rev(54), 0},
        {"unit_mf_connection_data_8_0.dbt", Rev(54), 0},
        {"unit_fd_data_parameters.dbt", Rev(156), 0},
        {"unit_mf_type_28_0.dbt", Rev(173), 0},
        {"unit_mf_connected_units.dbt", Rev(173), 0},
        {"unit_mf_cpri_link_configuration.dbt", Rev(173), 0},
        {"unit_mf_technician_present.dbt", Rev(177), 0},
        {"unit_mf_ring.dbt", Rev(181), 0},
        {"unit_mf_rus_antenna_configuration.dbt", Rev(182), 0},
        {"unit_fd_prodname.dbt", Rev(187), 0},
        {"unit_fd_marketname.dbt", Rev(198), 0},
    };
    static const std::vector<Row> sub = {
        {"unit_fdb_revision.dbt", ALWAYS, 17},
        {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},
        {"unit_fd_installation_state.dbt", ALWAYS, 15},
        {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_thresholds_sub.dbt", ALWAYS, 116},
        {"unit_fd_type.dbt", ALWAYS, 18},
        {"unit_sf_system_info.dbt", ALWAYS, 48},
        {"unit_fd_delay.dbt", Rev(44), 0},
        {"unit_fd_type_8_0.dbt", Rev(54), 0},
        {"unit_fd_data_parameters.dbt", Rev(156), 0},
        {"unit_fd_prodname.dbt", Rev(187), 0},
        {"unit_fd_marketname.dbt", Rev(198), 0},
    };
    static const std::vector<Row> passive = {
        {"unit_fdb_revision.dbt", ALWAYS, 17}, {"unit_fd_physical_position.dbt", ALWAYS, 9},
        {"unit_fd_identity.dbt", ALWAYS, 65},  {"unit_fd_production.dbt", ALWAYS, 9},
        {"unit_fd_type.dbt", ALWAYS, 18},      {"unit_pf_passive_data.dbt", ALWAYS, 1203},
    };
    return kind == BlockKind::Main ? main : kind == BlockKind::Sub ? sub : passive;
}

// The test image of one unit block: item id, body length, the records of the rows the struct revision
// reaches (below 3:0 each at its fixed size, as the station lays them out), then trailing bytes.
inline Bytes UnitBlockImage(BlockKind kind, char letter, BYTE number, OMS_kolm_struct_rev_type rev,
                            const Bytes& trailing = {})
{
    // The two zeros hold the place of the body length, which is known only after all records are
    // in.
    Bytes b = {BYTE(letter), number, 0, 0};
    for (const Row& row : RowsOf(kind))
    {
        // A row is left out when the revision lies below its gate; a gate of base lets it in at
        // every revision from base on.
        if (rev < row.gate)
            continue;
        Bytes record = ImageOf(row.golden);
        // Fills up with zeros without touching the header. The test record, for example, grows
        // from 86 to 515 bytes but still says Element Length 83. A fixed size of 0 never pads.
        if (rev < oms_kolm_struct_rev_3_0 && record.size() < row.fixedSize)
            record.resize(row.fixedSize, 0);
        b.insert(b.end(), record.begin(), record.end());
    }
    b.insert(b.end(), trailing.begin(), trailing.end());
    // Must come last, as trailing bytes count too. The length leaves out the item id but includes
    // its own two bytes: a passive block below 3:0 has 4 + 1321 = 1325 bytes and says 1323.
    Put(b, 2, DWORD(b.size() - 2), 2);
    return b;
}

// Uses the same gate test as UnitBlockImage, so the result is the number of records in that image.
// For a passive block it is 6 from the base revision on.
inline size_t RowsReached(BlockKind kind, OMS_kolm_struct_rev_type rev)
{
    size_t n = 0;
    for (const Row& row : RowsOf(kind))
        n += rev >= row.gate ? 1 : 0;
    return n;
}

// The caller owns the new block and must delete it.
inline CDBH_UnitFunctionDB* MakeBlock(BlockKind kind, CDBH_IDB_Obj* idb)
{
    switch (kind)
    {
    case BlockKind::Main:
        return new CDBH_MFDB_Obj(idb);
    case BlockKind::Sub:
        return new CDBH_SFDB_Obj(idb);
    // Covers Passive and also gives every path a return value.
    default:
        return new CDBH_PFDB_Obj(idb);
    }
}

} // namespace unit_images
