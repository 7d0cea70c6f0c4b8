// The cabinet pages' dialog templates: one picture per cabinet model, its unit positions as owner-drawn
// object buttons over white cabinet bodies and black frames. A control id stands for the same position
// on every page that has it.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"

namespace velk::resources
{

enum : UINT
{
    IDD_CABINET_BEMI = 8001,
    IDD_CABINET_BIRA = 8002,
    IDD_CABINET_BOLU = 8003,
    IDD_CABINET_FESO = 8004,
    IDD_CABINET_FESO_CDU_D = 8008,
    IDD_CABINET_BOLU_CDU_D = 8009,
    IDD_CABINET_GAVI = 8021,
    IDD_CABINET_DAFO = 8023,
    IDD_CABINET_BUXE = 8017,
    IDD_CABINET_FIPO = 8024,
    IDD_CABINET_DUVI = 8025,
    IDD_CABINET_GEXO = 8027,
    IDD_CABINET_BIRA_CDU_D = 8012,
    IDD_CABINET_FUVO = 8014,
    IDD_CABINET_GOBA = 8328,
    IDD_CABINET_GUPA = 8011,
    IDD_CABINET_HIVA = 8013,
    IDD_CABINET_HAMI = 8018,
    IDD_CABINET_GEXO_V2 = 8028,
    IDD_CABINET_FAZO_V2 = 8029,
    IDD_CABINET_GILU = 8026,
    IDD_CABINET_JIRU = 8033,
    IDD_CABINET_JOKA = 8329,
    IDD_CABINET_KEVOV2 = 8036,
    IDD_CABINET_KEVOV2_48 = 8037,
    IDD_CABINET_KORU = 8041,
    IDD_CABINET_KIXA = 8333,
    IDD_CABINET_KALU = 8043,
    IDD_CABINET_JUFE = 8044,
    IDD_CABINET_KUSI = 8045,
    IDD_CABINET_MAIN_REMOTE = 8030,
    IDD_CABINET_LAFE = 8332,
    // The unit positions.
    IDC_CAB_IDM = 8106,
    IDC_CAB_ECU = 8109,
    IDC_CAB_DXU = 8111,
    IDC_CAB_DCDC = 8112,
    IDC_CAB_CDU_0 = 8113,
    IDC_CAB_PSU_0 = 8114,
    IDC_CAB_PSU_1 = 8117,
    IDC_CAB_TRU_4 = 8118,
    IDC_CAB_TRU_5 = 8119,
    IDC_CAB_PSU_2 = 8123,
    IDC_CAB_PSU_3 = 8126,
    IDC_CAB_BFU_0 = 8127,
    IDC_CAB_CDU_1 = 8128,
    IDC_CAB_CDU_2 = 8129,
    IDC_CAB_CU_2 = 8131,
    IDC_CAB_BATTERY_0 = 8133,
    IDC_CAB_TRU_2 = 8135,
    IDC_CAB_TRU_3 = 8136,
    IDC_CAB_ACCU = 8139,
    IDC_CAB_DU = 8165,
    IDC_CAB_FU = 8167,
    IDC_CAB_CU_0 = 8169,
    IDC_CAB_CU_1 = 8172,
    IDC_CAB_FAN_0 = 8364,
    IDC_CAB_FAN_1 = 8366,
    IDC_CAB_CDU = 8368,
    IDC_CAB_TRU_0 = 8369,
    IDC_CAB_TRU_1 = 8370,
    IDC_CAB_SPLITTER = 8108,
    IDC_CAB_BFU = 8140,
    IDC_CAB_FCU = 8141,
    IDC_CAB_FCU_MIDDLE = 8265, // between the two halves of a Dafo cabinet
    IDC_CAB_DCDC_0 = 8268,
    IDC_CAB_DCDC_1 = 8270,
    IDC_CAB_TMA_CM = 8283,
    IDC_CAB_BATT_0 = 8302,
    IDC_CAB_BATT_1 = 8304,
    IDC_CAB_BATT_2 = 8306,
    IDC_CAB_BATT_3 = 8308,
    IDC_CAB_TRU_43 = 8314, // the TRUs in slots 43, 57 and 71
    IDC_CAB_TRU_57 = 8315,
    IDC_CAB_TRU_71 = 8316,
    IDC_CAB_SPLITTER_0 = 8332,
    // The one-of-each positions of the small Duvi cabinet.
    IDC_CAB_TMA_CM_SMALL = 8282,
    IDC_CAB_PSU = 8322,
    IDC_CAB_TRU = 8326,
    // The Buxe cabinet's further positions.
    IDC_CAB_FAN_2 = 8149,
    IDC_CAB_FAN_3 = 8264,
    IDC_CAB_TMA_CM_1 = 8319,
    IDC_CAB_CDU_3 = 8115,
    IDC_CAB_CDU_4 = 8146,
    IDC_CAB_CDU_5 = 8122,
    IDC_CAB_BATT = 8125,
    IDC_CAB_ASU = 8285,
    IDC_CAB_HCU = 8284,
    IDC_CAB_CXU_0 = 8266,
    IDC_CAB_CXU_1 = 8267,
    // The narrow row of six CDUs, by slot 0 to 70.
    IDC_CAB_CDU_N0 = 8371,
    IDC_CAB_CDU_N1 = 8372,
    IDC_CAB_CDU_N2 = 8373,
    IDC_CAB_CDU_N3 = 8374,
    IDC_CAB_CDU_N4 = 8375,
    IDC_CAB_CDU_N5 = 8376,
    // The Buxe page's alternative PSU column; two of its ids stand for other positions on other pages.
    IDC_CAB_ALT_BFU = 8386,
    IDC_CAB_ALT_PSU_0 = 8387,
    IDC_CAB_ALT_PSU_1 = 8124,
    IDC_CAB_ALT_PSU_2 = 8127,
    IDC_CAB_ALT_PSU_3 = 8130,
    IDC_CAB_ALT_TMA_CM_0 = 8286,
    IDC_CAB_ALT_TMA_CM_1 = 8287,
    IDC_CAB_ALT_DXU = 8112,
    // The Gexo cabinet's DRUs, by their place in the object list, and its splitters by position.
    IDC_CAB_DRU_0 = 8372,
    IDC_CAB_DRU_1 = 8374,
    IDC_CAB_DRU_2 = 8375,
    IDC_CAB_DRU_3 = 8376,
    IDC_CAB_DRU_4 = 8377,
    IDC_CAB_DRU_5 = 8378,
    IDC_CAB_SPLITTER_1 = 8293,
    IDC_CAB_SPLITTER_2 = 8299,
    // The one button of a one-unit station, the whole cabinet.
    IDC_CAB_MICRO = 8142,
    IDC_CAB_MICRO_HIVA = 8206,
    // The Hami cabinet: its interface unit, its radio unit and its fan.
    IDC_CAB_IXU = 8277,
    IDC_CAB_RRU = 8276,
    // The main-remote cabinet: its three radio units beside the main unit (IDC_CAB_IXU) and the frame
    // round the main unit and the radio units shown.
    IDC_CAB_RRU_0 = 8209,
    IDC_CAB_RRU_1 = 8278,
    IDC_CAB_RRU_2 = 8279,
    IDC_CAB_MAIN_REMOTE_FRAME = 8280,
    IDC_CAB_FAN = 8120,
    // The interface board of the V2 cabinets.
    IDC_CAB_IFB = 8129,
    // The Gilu cabinets: the HCU bars of shelves 2, 5 and 8 of the radio cabinet.
    IDC_GILU_HCU_0 = 8347,
    IDC_GILU_HCU_1 = 8290,
    IDC_GILU_HCU_2 = 8296,
    // The newer cabinets' fan groups, support control unit and support alarm unit.
    IDC_CAB_FAN_GRP_0 = 8319,
    IDC_CAB_FAN_GRP_1 = 8475,
    IDC_CAB_FAN_GRP_2 = 8150,
    IDC_CAB_FAN_GRP_3 = 8476,
    IDC_CAB_FAN_GRP_4 = 8320,
    IDC_CAB_FAN_GRP_5 = 8477,
    IDC_CAB_FAN_GRP_6 = 8151,
    IDC_CAB_FAN_GRP_7 = 8478,
    IDC_CAB_SCU = 8317,
    IDC_CAB_SAU = 8522,
    // The grey area behind the Joka cabinet's shelf-1 power positions.
    IDC_JOKA_SHELF_1_POWER = 8735,
};

// The Gilu radio cabinet by shelf 3, 6 and 9: the main unit's slots 0 and 10, the TRUs' slots 20, 28
// ... 76; the amplifier cabinet's MCPAs of shelves 8, 5 and 2 by slot 0, 20, 40 and 60.
inline constexpr UINT kGiluDxu[3][2] = {{8321, 8325}, {8327, 8329}, {8331, 8333}};
inline constexpr UINT kGiluTru[3][8] = {{8369, 8370, 8135, 8136, 8118, 8119, 8107, 8110},
                                        {8143, 8144, 8145, 8121, 8334, 8335, 8336, 8337},
                                        {8338, 8339, 8340, 8341, 8342, 8343, 8344, 8345}};
inline constexpr UINT kGiluMcpa[3][4] = {
    {8348, 8349, 8350, 8351}, {8352, 8353, 8354, 8355}, {8356, 8357, 8358, 8359}};

// A slot pair of the newer cabinets' radio shelves: one wide button over both slots, or two narrow
// ones over a slot each.
struct SlotPairIds
{
    UINT wide;
    UINT first;  // the odd slot
    UINT second; // the even slot
};

// The Jiru cabinet: the seven pairs of shelf 12 (slots 1 and 2 to 13 and 14), the power positions of
// shelf 22 by slot 1 to 9, the main unit's positions in shelf 1 by slot 1 to 3, the six remote radios.
inline constexpr SlotPairIds kJiruPairs[7] = {{8504, 8505, 8506}, {8507, 8526, 8508}, {8509, 8527, 8510},
                                              {8511, 8512, 8530}, {8528, 8531, 8534}, {8532, 8535, 8533},
                                              {8529, 8536, 8540}};
inline constexpr UINT kJiruPower[9] = {8513, 8514, 8515, 8516, 8517, 8518, 8519, 8520, 8521};
inline constexpr UINT kJiruMainUnit[3] = {8523, 8524, 8525};
inline constexpr UINT kJiruRemote[6] = {8705, 8706, 8707, 8708, 8709, 8710};

// The Joka cabinet: the rows A1, A3, B1 and C3 (shelves 1, 3, 11, 23) of seven pairs each; the power
// positions of shelf 2 and of shelf 1 by slot 1 to 9; the main unit's positions in shelf 13 by slot 1
// and 2; the six remote radios.
inline constexpr SlotPairIds kJokaRows[4][7] = {{{8583, 8584, 8588},
                                                 {8585, 8551, 8582},
                                                 {8589, 8668, 8581},
                                                 {8586, 8580, 8669},
                                                 {8558, 8672, 8670},
                                                 {8559, 8556, 8671},
                                                 {8560, 8549, 8550}},
                                                {{8587, 8590, 8591},
                                                 {8595, 8561, 8592},
                                                 {8596, 8562, 8593},
                                                 {8597, 8594, 8563},
                                                 {8570, 8564, 8574},
                                                 {8571, 8566, 8567},
                                                 {8572, 8568, 8569}},
                                                {{8617, 8637, 8636},
                                                 {8635, 8618, 8619},
                                                 {8634, 8620, 8621},
                                                 {8633, 8622, 8623},
                                                 {8632, 8624, 8625},
                                                 {8631, 8626, 8627},
                                                 {8630, 8628, 8629}},
                                                {{8603, 8611, 8612},
                                                 {8613, 8598, 8604},
                                                 {8614, 8599, 8605},
                                                 {8615, 8606, 8607},
                                                 {8573, 8600, 8608},
                                                 {8616, 8609, 8601},
                                                 {8610, 8602, 8565}}};
inline constexpr UINT kJokaPowerShelf2[9] = {8498, 8451, 8452, 8453, 8499, 8500, 8501, 8502, 8127};
inline constexpr UINT kJokaPowerShelf1[9] = {8503, 8504, 8505, 8506, 8507, 8508, 8509, 8510, 8511};
inline constexpr UINT kJokaMainUnit[2] = {8473, 8478};
inline constexpr UINT kJokaRemote[6] = {8711, 8712, 8713, 8714, 8715, 8716};

// The KevoV2 cabinets: row C of seven pairs (row A is the Joka's row A1), the power row by slot 1 to
// 9, the PDU positions and the six radio-unit positions of either page, left to right.
inline constexpr SlotPairIds kKevoV2RowC[7] = {{8513, 8514, 8515}, {8519, 8658, 8516}, {8520, 8659, 8517},
                                               {8521, 8518, 8543}, {8656, 8660, 8662}, {8666, 8663, 8664},
                                               {8657, 8665, 8661}};
inline constexpr UINT kKevoV2Sru[9] = {8535, 8536, 8537, 8538, 8539, 8540, 8541, 8542, 8546};
inline constexpr UINT kKevoV2PduB100 = 8587;
inline constexpr UINT kKevoV2PduD100 = 8524;
inline constexpr UINT kKevoV2PduAX100 = 8590;
inline constexpr UINT kKevoV2Dadi[6] = {8717, 8718, 8719, 8720, 8721, 8722};
inline constexpr UINT kKevoV2_48Dadi[6] = {8729, 8730, 8731, 8732, 8734, 8733};

// The Kalu and Jufe cabinets: rows A (shelf 1) and C (shelf 21) of eight pairs, row E (shelf 41) by
// slot 1 to 16, row D (shelf 31) by slot 1 to 9, the PDU position of shelf 11 and the six radio-unit
// positions, left to right.
inline constexpr SlotPairIds kKaluRowA[8] = {{8868, 8859, 8593}, {8869, 8552, 8594}, {8870, 8673, 8595},
                                             {8871, 8596, 8674}, {8872, 8675, 8676}, {8873, 8557, 8677},
                                             {8874, 8553, 8554}, {8875, 8555, 8561}};
inline constexpr SlotPairIds kKaluRowC[8] = {{8876, 8597, 8598}, {8877, 8562, 8599}, {8878, 8678, 8600},
                                             {8879, 8601, 8679}, {8880, 8680, 8681}, {8882, 8563, 8682},
                                             {8883, 8564, 8565}, {8884, 8566, 8567}};
inline constexpr UINT kKaluRowE[16] = {8602, 8603, 8556, 8604, 8683, 8605, 8606, 8684,
                                       8685, 8686, 8558, 8687, 8559, 8560, 8568, 8569};
inline constexpr UINT kKaluRowD[9] = {8956, 8957, 8958, 8959, 8960, 8961, 8962, 8963, 8964};
inline constexpr UINT kKaluPdu = 8860;
inline constexpr UINT kKaluDadi[6] = {8862, 8863, 8864, 8865, 8866, 8867};
inline constexpr SlotPairIds kJufeRowA[8] = {{8940, 8916, 8917}, {8941, 8918, 8919}, {8942, 8920, 8921},
                                             {8943, 8922, 8923}, {8944, 8924, 8925}, {8945, 8926, 8927},
                                             {8946, 8928, 8929}, {8947, 8930, 8931}};
inline constexpr SlotPairIds kJufeRowC[8] = {{8932, 8900, 8901}, {8933, 8902, 8903}, {8934, 8904, 8905},
                                             {8935, 8906, 8907}, {8936, 8908, 8909}, {8937, 8910, 8911},
                                             {8938, 8912, 8913}, {8939, 8914, 8915}};
inline constexpr UINT kJufeRowE[16] = {8881, 8885, 8886, 8887, 8888, 8889, 8890, 8891,
                                       8892, 8893, 8894, 8895, 8896, 8897, 8898, 8899};
inline constexpr UINT kJufeRowD[9] = {8988, 8989, 8990, 8991, 8992, 8993, 8994, 8995, 8996};
inline constexpr UINT kJufePdu = 8955;
inline constexpr UINT kJufeDadi[6] = {8948, 8949, 8950, 8951, 8952, 8953};

// The Kusi cabinet: row A (shelf 1) of seven pairs, the PDU position of shelf 11 and the six radio-unit
// positions beside the cabinet, left to right.
inline constexpr SlotPairIds kKusiRowA[7] = {{9011, 9018, 9019}, {9012, 9020, 9021}, {9013, 9022, 9023},
                                             {9014, 9024, 9025}, {9015, 9026, 9027}, {9016, 9028, 9029},
                                             {9017, 9030, 9031}};
inline constexpr UINT kKusiPdu = 9010;
inline constexpr UINT kKusiDadi[6] = {9004, 9005, 9006, 9007, 9008, 9009};

// The Lafe cabinet: its two main-unit positions in shelf 1 by slot 1 and 2, its SAU (its fan group is
// IDC_CAB_FAN_GRP_0) and six radio-unit positions, left to right.
inline constexpr UINT kLafeDug[2] = {8455, 8461};
inline constexpr UINT kLafeSau = 8318;
inline constexpr UINT kLafeDadi[6] = {8320, 8321, 8322, 8323, 8324, 8325};

// The shelf-based pages: each page's fifteen shelf placeholders in the order of its shelves s0 to s14.
inline constexpr UINT kKoruShelves[15] = {8696, 8697, 8704, 8698, 8699, 8701, 8700, 8702,
                                          8703, 8690, 8695, 8691, 8692, 8693, 8694};
inline constexpr UINT kKixaShelves[15] = {8682, 8681, 8482, 8686, 8683, 8685, 8684, 8688,
                                          8689, 8723, 8724, 8725, 8726, 8727, 8728};

// The templates; they live as long as the program.
velk::ui::ResourceModule CabinetTables();

} // namespace velk::resources
