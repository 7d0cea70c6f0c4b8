// The index of the units an IDB holds: what the unit lookups would find by walking the expectation
// lists and the unit DBs, worked out once for the IDB as it stands. Every path that changes the unit
// DBs or the marks forgets it (ForgetUnitIndex); a list copy written in place behind the object's back
// is noticed too, since the index keeps the lists' bytes it was made from and compares the fields of the
// kind a lookup asks about before it answers.
#pragma once

#include "kolm/dbh/idb/dbh_idb_obj.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// The bytes of a generation's list element that the lookups of a kind read at rev, for unit numbers
// up to last: [*from, *to). False when they read none of it (idb_unit_lists.cpp).
bool DBH_LookupBytes(int generation, int kind, int last, OMS_kolm_struct_rev_type rev, DWORD* from,
                     DWORD* to);

// An element an answer kept with the index was read from, with its bytes, so that the answer is worked
// out again once the element is written in place.
struct DBH_ElementBytes
{
    const CDBH_IDB_Element* element = nullptr;
    const BYTE* data = nullptr;
    std::vector<BYTE> bytes;
    // Keeps read (null: none) with the bytes it holds now.
    void Take(const CDBH_IDB_Element* read);
    // True while the element holds the same bytes at the same place (always without an element).
    bool Unchanged() const;
};

// The dependency ways of a main unit as the dependants' walk reads them, each way's units converted
// where the plain reading can; a way it refuses keeps its ids for the reporting road.
struct CDBH_IDB_Obj::DBH_MainWays
{
    struct Way
    {
        DBH_DepWay ids;
        bool plain = true;
        std::vector<FuncId> units;
    };
    std::vector<Way> ways;
    DBH_ElementBytes source;
};

// The main units that depend on each unit, as the dependants' walk finds them over the ways of every
// candidate main unit, in the walk's order; kept only when every candidate's ways could be read and
// read plainly. The ways are held as they were read, so that a way written in place is seen.
struct CDBH_IDB_Obj::DBH_Dependants
{
    std::vector<std::shared_ptr<const DBH_MainWays>> ways;
    std::unordered_map<unsigned, std::vector<FuncId>> mainsOf;
    // True while every candidate's ways hold the bytes they were read from.
    bool Unchanged() const;
};

// The connected sub units of a main unit (every list), each converted by the plain reading; a main
// unit whose lists the quiet reading refuses has none kept and is read on the reporting road.
struct CDBH_IDB_Obj::DBH_MainSubs
{
    std::vector<FuncId> units;
    DBH_ElementBytes source;
};

// The cabinet type of one cabinet as GetCabinetType worked it out, with what it was read from: the
// marks of the kinds it asked (checked through the index) and the elements it read, the type element of
// the cabinet's unit, the cabinet entries and, for a model of two cabinet types, the main unit's type
// element.
struct CDBH_IDB_Obj::DBH_KeptCabinetType
{
    CabinetType type = ctUnknown;
    bool readMainUnit = false;
    DBH_ElementBytes sources[3];
};

// The station's cabinet name as GetCabinetRU_Name read it, with the type element of the cabinet unit it
// was read from (none when no cabinet unit is expected).
struct CDBH_IDB_Obj::DBH_KeptCabinetName
{
    char name[DBH_TypeElement::RU_Name.width + 1] = {};
    DBH_ElementBytes source;
};

struct CDBH_IDB_Obj::DBH_UnitIndex
{
    // A FuncType and an instance as one key; a FuncType past 255 names no unit of an IDB.
    static unsigned Key(FuncType funcType, BYTE instance) { return (unsigned(funcType) << 8) | instance; }

    // The units marked with one letter in the lists of a kind, as a walk from number 1 meets them.
    struct Marks
    {
        // The first number so marked that has no unit DB (the walk stops there); 0 when none.
        int firstMissing = 0;
        // The number of the first unit of each key, before firstMissing.
        std::unordered_map<unsigned, int> numbers;
        // The instances of each FuncType in number order, before firstMissing.
        std::unordered_map<unsigned, std::vector<BYTE>> instances;
    };

    // What the index was made from: the struct revision, the CDB, and each list copy's element with
    // its bytes.
    struct ListCopy
    {
        const CDBH_IDB_Element* element = nullptr;
        const BYTE* data = nullptr;
        std::vector<BYTE> bytes;
        // By kind: the bytes the lookups of the kind read, [from, to); empty when none.
        DWORD from[4] = {};
        DWORD to[4] = {};
        // True while element is the one copied and holds the same bytes at the same place, all of them
        // or (kind 1 to 4) those the lookups of the kind read.
        bool Same(const CDBH_IDB_Element* element, int kind) const;
    };

    OMS_kolm_struct_rev_type rev = oms_kolm_struct_rev_unknown;
    const CDBH_CDB_Obj* cdb = nullptr;
    ListCopy lists[4];
    // By kind (dbh_MainFunction - 1 ...) and letter ('E', 'P').
    Marks marks[4][2];
    // By kind: the array index of the first unit DB of each key.
    std::unordered_map<unsigned, int> arrayIndex[4];
    // The first kind whose unit DBs hold a FuncType.
    std::unordered_map<unsigned, int> kindOfType;

    static int Letter(char exp_prep) { return exp_prep == 'P' ? 1 : 0; }

    // The dependency ways of the main units read so far (idb_units_ways.cpp). They live with the index:
    // the ways are read from the unit DBs, which change only where the index is forgotten, and the
    // index is made again when the main units' marks differ.
    mutable std::unordered_map<unsigned, std::shared_ptr<const DBH_MainWays>> mainWays;
    // The walk's answers for every unit (idb_units_ways.cpp): the candidates are the main units marked,
    // whose marks the index is made again for.
    mutable std::shared_ptr<const DBH_Dependants> dependants;
    // The cabinet types worked out so far, by cabinet (idb_units_names.cpp); each is worked out again
    // once an element it was read from changes.
    mutable std::unordered_map<BYTE, DBH_KeptCabinetType> cabinetTypes;
    // The station's cabinet name once read (idb_units_names.cpp), read again once its type element
    // changes; the index is made again when the cabinet units' marks differ.
    mutable std::optional<DBH_KeptCabinetName> cabinetName;
    // The connected sub units of the main units read so far, by main unit number, kept alike.
    mutable std::unordered_map<WORD, std::shared_ptr<const DBH_MainSubs>> mainSubs;

    // The index of idb at rev, made again unless the one kept still fits: for the marks of a kind
    // (1 to 4) the lists' fields of that kind are compared, for kind 0 (the unit DBs only) none.
    static const DBH_UnitIndex& Of(CDBH_IDB_Obj& idb, OMS_kolm_struct_rev_type rev, int kind);
    // A new index of idb at rev.
    static std::unique_ptr<DBH_UnitIndex> Make(CDBH_IDB_Obj& idb, OMS_kolm_struct_rev_type rev);
};
