// The basic-hardware callbacks of the 55 lists: what a configuration builds at cabinet level before
// its TRX, power and climate modules. Every callback sets the cabinet count, runs its cabinet hardware
// table and the common hardware kind table, then adds the central units, cabinets and the other
// cabinet-level units, each completed at once by its RU type definition. The callbacks differ only in
// their table, their set of units and the definitions chosen for their cabinet type, so they are rows
// of data here, run by one interpreter; each row gets an entry point of its own, since the engine
// knows a callback by its function alone. Lists 33 and 34 share one callback.
#include "pomu/data/basic_config_lists.h"
#include "pomu/data/config_content.h"
#include "pomu/data/ru_types.h"

#include "pomu/engine/station_model.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace pomu
{

namespace
{

// The units a callback adds, by the group of lists that share them.
enum class Units
{
    FirstGeneration, // lists 1, 2: central units, cabinets and subracks of both cabinets, DC/DC, EACU
    Bolu,            // list 4: as 1 without subracks and EACU
    Feso,            // list 5: as 4 without DC/DC
    Single,          // lists 3, 7, 10: DX and one cabinet
    Gupa,            // list 6: DX and up to three cabinets
    Hodu,            // list 15
    Joint,           // lists 8, 13: Heko or Hami cabinets, with Gupa cabinets beside them
    Own,             // lists 9, 14: Diro or Hami cabinets alone
    Sub,             // lists 11, 12, 19 to 26
    SubCabinet,      // lists 16 to 18
    Gilu,            // lists 27 to 32
    Ma,              // lists 33 to 36
    MaSub,           // lists 37 to 40
    Mf,              // lists 41 to 46
    Mg,              // lists 47 to 55
};

// One callback. The definitions are keys of data/ru_types.tsv: the cabinet's and sub-cabinet's by the
// name text of the cabinet type (the types without one of their own take that of the type whose
// hardware table they share); the central units by the generation of the cabinet.
struct CallbackRow
{
    int list;              // the first list that names it
    const char* cabinet;   // its cabinet type
    const char* extension; // the list's extension type, or nullptr
    Units units;
    const char* cabinet_key;
    const char* sub_key; // CABINET_SUB, or nullptr
    const char* dx_key;
    const char* ec_key;
    bool paired_ec; // two EC per Hami cabinet (list 13 and 14)
    bool sx;        // also SX "0"
};

constexpr const char* kFirstDx = "DX.01"; // "DXU"
constexpr const char* kFirstEc = "EC.01";
constexpr const char* kHamiDx = "DX.02"; // "DXB"
constexpr const char* kHamiEc = "EC.09"; // "ECU"
constexpr const char* kSubDx = "DX.03";  // "IXU"
constexpr const char* kSubEc = "EC.02";
constexpr const char* kGiluDx = "DX.04"; // "MU"
constexpr const char* kGiluEc = "EC.05";
// The newer family's main unit is "DUG": of RU type 0 on the RUG types (lists 41 to 46), of RU type 4
// on the types of RUS units (lists 47 to 55), whose radios the object model makes RUS objects of only
// under a main unit of RU type 4.
constexpr const char* kDugDx = "DX.06";  // "DUG" of RU type 0
constexpr const char* kDug4Dx = "DX.07"; // "DUG" of RU type 4
constexpr const char* kMfEc = "EC.06";
constexpr const char* kMgEc = "EC.07";
constexpr const char* kLafeEc = "EC.08";

constexpr CallbackRow kCallbacks[] = {
    {1, "Bemi", nullptr, Units::FirstGeneration, "CABINET.08", nullptr, kFirstDx, kFirstEc, false, false},
    {2, "Bira", nullptr, Units::FirstGeneration, "CABINET.09", nullptr, kFirstDx, kFirstEc, false, false},
    {3, "Goba", nullptr, Units::Single, "CABINET.10", nullptr, kFirstDx, kFirstEc, false, false},
    {4, "Bolu", nullptr, Units::Bolu, "CABINET.11", nullptr, kFirstDx, kFirstEc, false, false},
    {5, "Feso", nullptr, Units::Feso, "CABINET.12", nullptr, kFirstDx, kFirstEc, false, false},
    {6, "Gupa", nullptr, Units::Gupa, "CABINET.13", nullptr, kFirstDx, kFirstEc, false, false},
    {7, "Hiva", nullptr, Units::Single, "CABINET.14", nullptr, kFirstDx, kFirstEc, false, false},
    {8, "Heko", "Gupa", Units::Joint, "CABINET.16", nullptr, kHamiDx, kHamiEc, false, false},
    {9, "Diro", nullptr, Units::Own, "CABINET.01", nullptr, kHamiDx, kHamiEc, false, false},
    {10, "Dezu", nullptr, Units::Single, "CABINET.03", nullptr, kFirstDx, kFirstEc, false, false},
    {11, "Doka", nullptr, Units::Sub, nullptr, "CABINET_SUB.27", kSubDx, kSubEc, false, false},
    {12, "Doka/1", nullptr, Units::Sub, nullptr, "CABINET_SUB.09", kSubDx, kSubEc, false, false},
    {13, "Hami", "Gupa", Units::Joint, "CABINET.15", nullptr, kHamiDx, kHamiEc, true, false},
    {14, "Hami", nullptr, Units::Own, "CABINET.15", nullptr, kHamiDx, kHamiEc, true, false},
    {15, "Hodu", nullptr, Units::Hodu, "CABINET.04", nullptr, kFirstDx, kFirstEc, false, false},
    {16, "Buxe", nullptr, Units::SubCabinet, "CABINET.05", "CABINET_SUB.20", kSubDx, kSubEc, false, false},
    {17, "Buxe/1", nullptr, Units::SubCabinet, "CABINET.05", "CABINET_SUB.25", kSubDx, kSubEc, false, false},
    {18, "Buxe/2", nullptr, Units::SubCabinet, "CABINET.05", "CABINET_SUB.03", kSubDx, kSubEc, false, false},
    {19, "Fuvo", nullptr, Units::Sub, nullptr, "CABINET_SUB.11", kSubDx, kSubEc, false, false},
    {20, "Fuvo/1", nullptr, Units::Sub, nullptr, "CABINET_SUB.01", kSubDx, kSubEc, false, false},
    {21, "Gavi", nullptr, Units::Sub, nullptr, "CABINET_SUB.21", kSubDx, kSubEc, false, false},
    {22, "Dafo", nullptr, Units::Sub, nullptr, "CABINET_SUB.22", kSubDx, kSubEc, false, false},
    {23, "Duvi", nullptr, Units::Sub, nullptr, "CABINET_SUB.23", kSubDx, kSubEc, false, false},
    {24, "Fipo", nullptr, Units::Sub, nullptr, "CABINET_SUB.24", kSubDx, kSubEc, false, false},
    {25, "Fipo/1", nullptr, Units::Sub, nullptr, "CABINET_SUB.02", kSubDx, kSubEc, false, false},
    {26, "Fipo/2", nullptr, Units::Sub, nullptr, "CABINET_SUB.04", kSubDx, kSubEc, false, false},
    {27, "Gilu/1", "Gilu/7", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    {28, "Gilu/2", "Gilu/8", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    {29, "Gilu/3", "Gilu/9", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    {30, "Gilu/4", "Gilu/10", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    {31, "Gilu/5", "Gilu/11", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    {32, "Gilu/6", "Gilu/12", Units::Gilu, "CABINET.02", "CABINET_SUB.26", kGiluDx, kGiluEc, false, false},
    // Lists 33 (Fazo) and 34 (Gexo): Fazo builds on Gexo's hardware table.
    {33, "Gexo", nullptr, Units::Ma, "CABINET.06", nullptr, kSubDx, kSubEc, false, false},
    // List 35 (Hupe): the Jabo cabinet with its own climate system.
    {35, "Hupe", nullptr, Units::Ma, "CABINET.07", nullptr, kSubDx, kSubEc, false, false},
    {36, "Jabo", nullptr, Units::Ma, "CABINET.07", nullptr, kSubDx, kSubEc, false, false},
    {37, "Fazo/1", nullptr, Units::MaSub, "CABINET.06", "CABINET_SUB.05", kSubDx, kSubEc, false, false},
    {38, "Gexo/1", nullptr, Units::MaSub, "CABINET.06", "CABINET_SUB.06", kSubDx, kSubEc, false, false},
    {39, "Hupe/1", nullptr, Units::MaSub, "CABINET.06", "CABINET_SUB.07", kSubDx, kSubEc, false, false},
    {40, "Jabo/1", nullptr, Units::MaSub, "CABINET.07", "CABINET_SUB.08", kSubDx, kSubEc, false, false},
    {41, "Jiru/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.14", kDugDx, kMfEc, false, false},
    {42, "Joka/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.10", kDugDx, kMfEc, false, false},
    {43, "Jufe/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.18", kDugDx, kMfEc, false, true},
    {44, "Kalu/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.17", kDugDx, kMfEc, false, true},
    {45, "Kevo/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.12", kDugDx, kMfEc, false, false},
    {46, "Kixa/1", nullptr, Units::Mf, nullptr, "CABINET_SUB.15", kDugDx, kMfEc, false, false},
    {47, "Jiru", nullptr, Units::Mg, nullptr, "CABINET_SUB.14", kDug4Dx, kMgEc, false, false},
    {48, "Joka", nullptr, Units::Mg, nullptr, "CABINET_SUB.10", kDug4Dx, kMgEc, false, false},
    {49, "Jufe", nullptr, Units::Mg, nullptr, "CABINET_SUB.18", kDug4Dx, kMgEc, false, true},
    {50, "Kalu", nullptr, Units::Mg, nullptr, "CABINET_SUB.17", kDug4Dx, kMgEc, false, true},
    {51, "Kevo/2", nullptr, Units::Mg, nullptr, "CABINET_SUB.12", kDug4Dx, kMgEc, false, false},
    {52, "Kixa", nullptr, Units::Mg, nullptr, "CABINET_SUB.15", kDug4Dx, kMgEc, false, false},
    {53, "Koru", nullptr, Units::Mg, nullptr, "CABINET_SUB.16", kDug4Dx, kMgEc, false, false},
    {54, "Kusi", nullptr, Units::Mg, nullptr, "CABINET_SUB.19", kDug4Dx, kMgEc, false, true},
    {55, "Lafe", nullptr, Units::Mg, nullptr, "CABINET_SUB.13", kDug4Dx, kLafeEc, false, false},
};

constexpr std::size_t kCallbackCount = std::size(kCallbacks);
static_assert(kCallbackCount == 54);

constexpr int kExpected = 2;
constexpr int kOptional = 1;

// One unit added and completed by its definition; a callback passes no configuration name, zeros
// and -1 on.
void Unit(const char* name, const std::string& instance, int state, int kind, const char* key)
{
    add_ru(name, instance.c_str(), state, kind, 0, 0, "", nullptr);
    run_ru_type(ru_type_id(key), name, instance.c_str(), RuTypeArguments{});
}

void Units01(const char* name, int count, int state, int kind, const char* key)
{
    for (int i = 0; i < count; ++i)
        Unit(name, std::to_string(i), state, kind, key);
}

// The central units and cabinets of a site of Diro, Hami or Heko cabinets, which number them
// absolutely: one EC (two in a Hami site) per further cabinet of the kind, the own cabinets from A0,
// the Gupa cabinets of the joint table at A3 and A4. Those two places are the joint table's, which has
// room for three own cabinets before them; a further own cabinet would share A3 with the first Gupa
// cabinet, so the Gupa cabinets then come after the own ones.
void AbsoluteUnits(const CallbackRow& row, int cabinets, int kind_count, int gupa)
{
    Unit("EC", "A0", kExpected, 0, row.ec_key);
    const int per_cabinet = row.paired_ec ? 2 : 1;
    for (int k = 1; k <= 3 && k <= kind_count; ++k)
        for (int e = 0; e < per_cabinet; ++e)
            Unit("EC", "A" + std::to_string(2 * k - 1 + e), kOptional, 0, row.ec_key);
    const int own = gupa > 0 ? cabinets - gupa : cabinets;
    for (int k = 0; k < own && k < 4; ++k)
        Unit("CABINET", "A" + std::to_string(k), kExpected, 2, row.cabinet_key);
    const int first_gupa = own > 3 ? own : 3;
    for (int k = 0; k < gupa && k < 2; ++k)
        Unit("CABINET", "A" + std::to_string(first_gupa + k), kExpected, 2, "CABINET.13");
    Unit("TIM", "0", kExpected, 2, "TIM.01");
}

void RunCallback(std::size_t index, int cabinets, int kind_count, int gupa)
{
    const CallbackRow& row = kCallbacks[index];
    int table = -1;
    if (row.units == Units::Joint && gupa > 0)
    {
        set_cabinet_count(5);
        table = cabinet_site_table(row.cabinet, row.cabinet, row.extension);
    }
    else
    {
        set_cabinet_count(cabinets);
        table = row.units == Units::Gilu ? cabinet_site_table(row.cabinet, row.extension, nullptr)
                                         : cabinet_site_table(row.cabinet, row.cabinet, row.cabinet);
    }
    run_cabinet_table(table);
    run_common_kind_table();

    Unit("DX", "0", kExpected, 0, row.dx_key);
    const int both = cabinets > 1 ? 2 : 1;
    switch (row.units)
    {
    case Units::FirstGeneration:
    case Units::Bolu:
    case Units::Feso:
        Units01("EC", both, kExpected, 0, row.ec_key);
        Units01("CABINET", both, kExpected, 2, row.cabinet_key);
        if (row.units == Units::FirstGeneration)
            Units01("SUBRACK", both, kExpected, 2, "SUBRACK.01");
        if (row.units != Units::Feso)
            Unit("DC/DC_CONVERTER", "0", kExpected, 2, "DC/DC_CONVERTER.01");
        if (row.units == Units::FirstGeneration)
            Unit("EACU", "0", kExpected, 2, "EACU.01");
        break;
    case Units::Single:
        Unit("CABINET", "0", kExpected, 2, row.cabinet_key);
        break;
    case Units::Gupa:
        Units01("CABINET", cabinets < 3 ? cabinets : 3, kExpected, 2, row.cabinet_key);
        break;
    case Units::Hodu:
        Unit("EC", "0", kExpected, 0, row.ec_key);
        Units01("CABINET", both, kExpected, 2, row.cabinet_key);
        break;
    case Units::Joint:
        AbsoluteUnits(row, cabinets, kind_count, gupa);
        break;
    case Units::Own:
        AbsoluteUnits(row, cabinets, kind_count, 0);
        break;
    case Units::Sub:
    case Units::SubCabinet:
    case Units::Gilu:
        Unit("EC", "0", kExpected, 0, row.ec_key);
        Unit("CABINET_SUB", "0", kExpected, 1, row.sub_key);
        if (row.units == Units::SubCabinet)
            Unit("CABINET", "0", kOptional, 2, row.cabinet_key);
        if (row.units == Units::Gilu && cabinets > 1)
            Unit("CABINET", "1", kExpected, 2, row.cabinet_key);
        break;
    case Units::Ma:
    case Units::MaSub:
        Unit("EC", "0", kExpected, 0, row.ec_key);
        if (row.units == Units::MaSub)
            Unit("CABINET_SUB", "0", kExpected, 1, row.sub_key);
        Unit("CABINET", "0", kExpected, 2, row.cabinet_key);
        break;
    case Units::Mf:
    case Units::Mg:
    {
        const bool mg = row.units == Units::Mg;
        const bool lafe = row.list == 55;
        Unit("EC", "0", kExpected, 0, row.ec_key);
        if (mg)
        {
            Units01("TRX", 12, kExpected, 0, "TRX.14");
            Unit("REC", "0", kExpected, 0, "REC.01");
        }
        Unit("CABINET_SUB", "0", kExpected, 1, row.sub_key);
        Unit("SC", "0", kExpected, 1, "SC.01");
        Unit("SA", "0", kOptional, 1, "SA.01");
        Unit("SH", "0", kExpected, 2, "SH.01");
        if (row.sx)
            Unit("SX", "0", kExpected, 2, "SX.01");
        if (!mg)
            break;
        for (int i = 1; lafe && i <= 6; ++i)
            Unit("SC", std::to_string(i), kOptional, 1, "SC.02");
        Units01("DUG_RUS", 6, kOptional, 3, lafe ? "DUG_RUS.02" : "DUG_RUS.01");
        Units01("RUS_RUS_CPRI", 5, kOptional, 3, "RUS_RUS_CPRI.01");
        break;
    }
    }
}

template <std::size_t Index> void CallbackEntry(int cabinets, int kind_count, int gupa, int)
{
    RunCallback(Index, cabinets, kind_count, gupa);
}

constexpr std::array<BasicHardwareCallback, kCallbackCount> kEntries =
    []<std::size_t... I>(std::index_sequence<I...>)
{
    return std::array<BasicHardwareCallback, kCallbackCount>{&CallbackEntry<I>...};
}
(std::make_index_sequence<kCallbackCount>{});

} // namespace

BasicHardwareCallback basic_hardware_callback(int list)
{
    const int shared = list == 34 ? 33 : list;
    for (std::size_t i = 0; i < kCallbackCount; ++i)
        if (kCallbacks[i].list == shared)
            return kEntries[i];
    return nullptr;
}

} // namespace pomu
