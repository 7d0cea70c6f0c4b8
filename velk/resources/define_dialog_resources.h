// The define dialogs' templates and messages, with the control ids the dialogs and their tests drive:
// the TEI dialog (6031), the delay (6020), ESB delay list (6021), GPS (6023) and TF holdover mode
// (6033) dialogs, the TF compensation dialog (6032), the TNOM dialog (6036), the climate dialog (6019)
// and the ECM and efuse dialog (6129), and the calibrate oscillator dialog (6003).
// They belong to the program's own module, which RegisterVelkResources registers.
#pragma once

#include "platform/ui/resources.h"
#include "platform/ui/ui_defs.h"
#include "velk/resources/command_ids.h"

namespace velk::resources
{

enum : UINT
{
    // The "Reset" button of every define dialog.
    IDC_DEFINE_RESET = 6637,

    IDD_DEFINE_TEI = 6031,
    IDC_TEI_VALUE_LABEL = 6709,
    IDC_TEI_EDIT = 6738,

    IDD_DEFINE_DELAY = 6020,
    IDC_DELAY_LABEL = 6671,
    IDC_DELAY_EDIT = 6452,

    IDD_DEFINE_ESB_DELAY = 6021,
    IDC_ESB_DELAY_LIST = 6440,
    IDC_ESB_DELAY_ADD = 6302,
    IDC_ESB_DELAY_REMOVE = 6635,

    IDD_DEFINE_GPS = 6023,
    IDC_GPS_NO = 6530,
    IDC_GPS_RX_DELAY = 6531,
    IDC_GPS_RX_DXU_DELAY = 6532,
    IDC_GPS_YES = 6533,
    IDC_GPS_PRESENT_LABEL = 6682,
    IDC_GPS_RX_DELAY_LABEL = 6683,
    IDC_GPS_RX_DXU_DELAY_LABEL = 6685,

    IDD_DEFINE_TF_COMPENSATION = 6032,
    IDC_TF_ESB_LABEL = 6713,
    IDC_TF_ESB_UNIT = 6714,
    IDC_TF_PRESENT_LABEL = 6715,
    IDC_TF_M_LABEL = 6718,
    IDC_TF_NEW_LABEL = 6720,
    IDC_TF_NEW_UNIT = 6721,
    IDC_TF_TF_LABEL = 6722,
    IDC_TF_S_LABEL = 6724,
    IDC_TF_SOURCE_LABEL = 6726,
    IDC_TF_COMBINER = 6744,
    IDC_TF_COMBINER_LABEL = 6745,
    IDC_TF_ESB_DELAY = 6748,
    IDC_TF_PRESENT_VALUE = 6749,
    IDC_TF_FEEDER_DELAY = 6750,
    IDC_TF_FEEDER_LABEL = 6751,
    IDC_TF_M = 6753,
    IDC_TF_MASTER_DELAY_INPUT = 6754,
    IDC_TF_MASTER_DELAY_LABEL = 6755,
    IDC_TF_MASTER_DELAY_UNIT = 6756,
    IDC_TF_MASTER_KOLM = 6757,
    IDC_TF_MASTER_KOLM_LABEL = 6758,
    IDC_TF_NEW_VALUE = 6759,
    IDC_TF_FEEDER_UNIT = 6760,
    IDC_TF_TF = 6761,
    IDC_TF_S = 6762,
    IDC_TF_SOURCE = 6763,
    IDC_TF_TMA = 6764,
    IDC_TF_TMA_LABEL = 6765,
    IDC_TF_APPLY = 6859,

    IDD_DEFINE_TF_HOLDOVER_MODE = 6033,
    IDC_TF_HOLDOVER_MODE_LABEL = 6717,
    IDC_TF_HOLDOVER_MODE_LIST = 6752,

    IDD_DEFINE_TNOM = 6036,
    IDC_TNOM_GROUP = 6729,
    IDC_TNOM_USE_LABEL = 6730,
    IDC_TNOM_ON = 6582,
    IDC_TNOM_OFF = 6581,
    IDC_TNOM_TIMESLOT_LABEL = 6728,
    IDC_TNOM_TIMESLOT_EDIT = 6491,
    IDC_TNOM_NODE_ID_LABEL = 6691,
    IDC_TNOM_NODE_ID_EDIT = 6477,

    IDD_DEFINE_CLIMATE = 6019,
    IDC_CLIMATE_LABEL = 6838,
    IDC_CLIMATE_LIST = 6407,
    IDC_CLIMATE_DESCRIPTION = 6843,
    // Help names the list by this id too.
    IDC_CLIMATE_LIST_HELP = 6668,

    IDD_DEFINE_ECM_AND_EFUSES = 6129,
    IDC_ECM_PDU_LIST = 6857,
    IDC_ECM_TREE = 7022,
    IDC_ECM_UPDATE = 7192,
    IDC_ECM_NOT_PRESENT = 6366,
    IDC_ECM_GROUP = 7352,
    IDC_EFUSE_GROUP = 7353,
    IDC_EFUSE_COLD_START_LABEL = 7354,
    IDC_EFUSE_LOAD_TYPE_LABEL = 7355,
    IDC_EFUSE_REMOTE_LABEL = 7356,
    IDC_EFUSE_COLD_START = 7081,
    IDC_EFUSE_LOAD_TYPE = 7000,
    IDC_EFUSE_REMOTE = 6859,
    IDC_EFUSE_APPLY = 7351,

    IDD_CALIBRATE_OSCILLATOR = 6003,
    IDC_CALIBRATE_FREQUENCY_LABEL = 6384,
    IDC_CALIBRATE_FREQUENCY = 6548,
};

// The dialogs' tables; they live as long as the program.
velk::ui::ResourceModule DefineDialogTables();

} // namespace velk::resources
