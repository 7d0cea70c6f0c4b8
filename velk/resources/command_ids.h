// The main program's menu, operation and message ids of 44000 to 47999, each named once. An operation
// is known by its entry text's id (ID_x) and shows its footer (ID_x_FOOTER) on the status bar; the
// toolbar sends footer ids. IDS_ names a message of the string table, ID_ a command or an entry.
// The texts stand in the string tables (menu rows, operation strings, the frame's strings); a test
// walks them against this list.
#pragma once

#include "platform/core/win_types.h"

// One row per id, in the order of the ids.
#define VELK_COMMAND_IDS(X)                                                                                  \
    X(ID_HELP_SEARCH, 44024)                                                                                 \
    X(ID_OPTIONS, 44029)                                                                                     \
    X(ID_WINDOW_CLOSE, 44031)                                                                                \
    X(ID_WINDOW_CLOSE_ALL, 44032)                                                                            \
    X(ID_WINDOW_MINIMIZE_ALL, 44033)                                                                         \
    X(ID_WIZARDS, 44034)                                                                                     \
    X(IDS_OTHER_VELK_RUNNING, 44035)                                                                         \
    X(ID_REMOTE_OPTIONS, 44037)                                                                              \
    X(IDS_ECU_MONITORS_STOPPED, 46002)                                                                       \
    X(IDS_MONITORS_STOPPED, 46005)                                                                           \
    X(ID_FIELD_CONFIG_ATTACH_INFORMATION_FOOTER, 46009)                                                      \
    X(ID_FIELD_CONFIG_ATTACH_INFORMATION, 46010)                                                             \
    X(IDS_AUTOMATION_VALUES_WRONG, 46011)                                                                    \
    X(IDS_BATTERY_LOG_TEXT_FILE, 46013)                                                                      \
    X(IDS_CABLE_LIST_FILE, 46014)                                                                            \
    X(IDS_TRU_TX_CABLE_NOTE, 46015)                                                                          \
    X(ID_CALIBRATE_OSCILLATOR_FOOTER, 46017)                                                                 \
    X(ID_CALIBRATE_OSCILLATOR, 46018)                                                                        \
    X(ID_CHANGE_BATTERY_FOOTER, 46019)                                                                       \
    X(ID_CHANGE_BATTERY, 46020)                                                                              \
    X(ID_CHANGE_LOCAL_REMOTE_STATE_FOOTER, 46021)                                                            \
    X(ID_CHANGE_LOCAL_REMOTE_STATE, 46022)                                                                   \
    X(ID_CHECK_IDB_FOOTER, 46023)                                                                            \
    X(ID_CHECK_IDB, 46024)                                                                                   \
    X(ID_CREATE_IDB_POPUP_FOOTER, 46026)                                                                     \
    X(ID_CREATE_IDB_POPUP, 46027)                                                                            \
    X(ID_CREATE_IDB, 46034)                                                                                  \
    X(ID_CONNECT_LINK_FOOTER, 46040)                                                                         \
    X(ID_CONNECT_LINK, 46041)                                                                                \
    X(ID_CONNECT_FOOTER, 46042)                                                                              \
    X(ID_CONNECT, 46043)                                                                                     \
    X(IDS_DISCONNECT_FAILED, 46048)                                                                          \
    X(IDS_NO_FDL_USE, 46050)                                                                                 \
    X(IDS_NO_LBO, 46051)                                                                                     \
    X(IDS_COULD_NOT_OPEN_FILE, 46056)                                                                        \
    X(IDS_COULD_NOT_OPEN_IDB, 46057)                                                                         \
    X(IDS_COULD_NOT_SAVE_FILE, 46060)                                                                        \
    X(IDS_COULD_NOT_SAVE_IDB, 46061)                                                                         \
    X(IDS_COULD_NOT_SET_LOSS, 46062)                                                                         \
    X(ID_CREATE_ZIP_FOOTER, 46063)                                                                           \
    X(ID_CREATE_ZIP, 46064)                                                                                  \
    X(ID_DEFINE_ALNA_TMA_FOOTER, 46065)                                                                      \
    X(ID_DEFINE_ALNA_TMA, 46066)                                                                             \
    X(ID_DEFINE_BATTERY_PARAMETERS_FOOTER, 46067)                                                            \
    X(ID_DEFINE_BATTERY_PARAMETERS, 46068)                                                                   \
    X(ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, 46069)                                           \
    X(ID_DEFINE_BATTERY_BACKUP_TIME_TEST_PARAMETERS, 46070)                                                  \
    X(IDS_ILLEGAL_LOSS, 46071)                                                                               \
    X(ID_DEFINE_LOSS_FOOTER, 46073)                                                                          \
    X(ID_DEFINE_LOSS, 46074)                                                                                 \
    X(ID_DEFINE_CLIMATE_FOOTER, 46075)                                                                       \
    X(ID_DEFINE_CLIMATE, 46076)                                                                              \
    X(ID_DEFINE_FEEDER_AND_ESB_DELAY_FOOTER, 46077)                                                          \
    X(ID_DEFINE_FEEDER_AND_ESB_DELAY, 46078)                                                                 \
    X(ID_DEFINE_EXTENDED_CAPABILITES_FOOTER, 46079)                                                          \
    X(ID_DEFINE_EXTENDED_CAPABILITES, 46080)                                                                 \
    X(ID_DEFINE_GPS_PARAMETERS_FOOTER, 46083)                                                                \
    X(ID_DEFINE_GPS_PARAMETERS, 46084)                                                                       \
    X(ID_DEFINE_HARDWARE_INFO_FOOTER, 46090)                                                                 \
    X(ID_DEFINE_HARDWARE_INFO, 46091)                                                                        \
    X(ID_DEFINE_ALARM_INLETS_FOOTER, 46092)                                                                  \
    X(ID_DEFINE_ALARM_INLETS, 46093)                                                                         \
    X(ID_DEFINE_TRANSMISSION_FOOTER, 46096)                                                                  \
    X(ID_DEFINE_TRANSMISSION, 46097)                                                                         \
    X(IDS_NO_SYNC_SOURCE, 46102)                                                                             \
    X(IDS_SYNC_B_D_CASCADE, 46106)                                                                           \
    X(IDS_SYNC_ONLY_PCM_A, 46109)                                                                            \
    X(IDS_INVALID_TEI, 46114)                                                                                \
    X(ID_DEFINE_TEI_FOOTER, 46115)                                                                           \
    X(ID_DEFINE_TEI, 46116)                                                                                  \
    X(ID_DEFINE_TF_COMPENSATION_FOOTER, 46117)                                                               \
    X(ID_DEFINE_TF_COMPENSATION, 46118)                                                                      \
    X(ID_DEFINE_TNOM_FOOTER, 46121)                                                                          \
    X(ID_DEFINE_TNOM, 46122)                                                                                 \
    X(IDS_VSWR_CLASS_ORDER, 46123)                                                                           \
    X(ID_DEFINE_VSWR_LIMITS_FOOTER, 46124)                                                                   \
    X(ID_DEFINE_VSWR_LIMITS, 46125)                                                                          \
    X(ID_DEFINE_POPUP_FOOTER, 46126)                                                                         \
    X(ID_DEFINE_POPUP, 46127)                                                                                \
    X(ID_DEFINE_PRESENT_RUS_FOOTER, 46129)                                                                   \
    X(ID_DEFINE_PRESENT_RUS, 46131)                                                                          \
    X(ID_DEFINE_KOLM_IDENTITY_FOOTER, 46132)                                                                 \
    X(ID_DEFINE_KOLM_IDENTITY, 46133)                                                                        \
    X(ID_DEFINE_TF_HOLDOVER_MODE_FOOTER, 46134)                                                              \
    X(ID_DEFINE_TF_HOLDOVER_MODE, 46135)                                                                     \
    X(IDS_CLICK_TO_DISCONNECT_BATTERY, 46136)                                                                \
    X(ID_DISCONNECT_LINK_FOOTER, 46139)                                                                      \
    X(ID_DISCONNECT_LINK, 46140)                                                                             \
    X(ID_DISCONNECT_FOOTER, 46141)                                                                           \
    X(ID_DISCONNECT, 46142)                                                                                  \
    X(IDS_REPORTS_WILL_BE_ON, 46143)                                                                         \
    X(IDS_SSQIU_WILL_BE_ON, 46144)                                                                           \
    X(ID_DISPLAY_BATTERY_LOG_FOOTER, 46146)                                                                  \
    X(ID_DISPLAY_BATTERY_LOG, 46147)                                                                         \
    X(ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS_FOOTER, 46148)                                          \
    X(ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_PARAMETERS, 46149)                                                 \
    X(ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT_FOOTER, 46150)                                              \
    X(ID_DISPLAY_BATTERY_BACKUP_TIME_TEST_RESULT, 46151)                                                     \
    X(ID_DISPLAY_CABLE_LIST_FOOTER, 46152)                                                                   \
    X(ID_DISPLAY_CABLE_LIST, 46153)                                                                          \
    X(ID_DISPLAY_DETECTED_HW_INFORMATION_FOOTER, 46154)                                                      \
    X(ID_DISPLAY_DETECTED_HW_INFORMATION, 46155)                                                             \
    X(ID_DISPLAY_INVENTORY_LIST_FOOTER, 46159)                                                               \
    X(ID_DISPLAY_INVENTORY_LIST, 46160)                                                                      \
    X(ID_DISPLAY_POPUP_FOOTER, 46161)                                                                        \
    X(ID_DISPLAY_POPUP, 46162)                                                                               \
    X(IDS_LOG_FILE_NAME, 46163)                                                                              \
    X(IDS_DISPLAY_LOG_PROGRESS, 46164)                                                                       \
    X(ID_DISPLAY_LOG_FOOTER, 46165)                                                                          \
    X(ID_DISPLAY_LOG, 46166)                                                                                 \
    X(ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD_FOOTER, 46167)                                                       \
    X(ID_DISPLAY_KOLM_SOFTWARE_DOWNLOAD, 46168)                                                              \
    X(ID_SITE_DATA_DISPLAY_FOOTER, 46169)                                                                    \
    X(ID_SITE_DATA_DISPLAY, 46170)                                                                           \
    X(IDS_OVERWRITE_KOLM_IDB, 46171)                                                                         \
    X(ID_QUIL_WIZARD_FOOTER, 46172)                                                                          \
    X(ID_QUIL_WIZARD, 46173)                                                                                 \
    X(IDS_TRANSCEIVER_GROUP, 46174)                                                                          \
    X(IDS_TRU_TX_CABLE_NOTE_CONTINUED, 46175)                                                                \
    X(ID_CREATE_IDB_EXPERT_METHOD_FOOTER, 46177)                                                             \
    X(ID_CREATE_IDB_EXPERT_METHOD, 46178)                                                                    \
    X(ID_SITE_DATA_EXPORT_FOOTER, 46179)                                                                     \
    X(ID_SITE_DATA_EXPORT, 46180)                                                                            \
    X(ID_FIELD_CONFIG_OPEN_FOOTER, 46182)                                                                    \
    X(ID_FIELD_CONFIGURATION_POPUP_FOOTER, 46183)                                                            \
    X(ID_FIELD_CONFIGURATION_POPUP, 46184)                                                                   \
    X(ID_FIELD_CONFIG_OPEN, 46186)                                                                           \
    X(IDS_SPARE_BITS_VALUE, 46188)                                                                           \
    X(IDS_SPARE_BITS_LENGTH, 46189)                                                                          \
    X(ID_GET_INFO, 46190)                                                                                    \
    X(ID_IDB_INFORMATION_FOOTER, 46191)                                                                      \
    X(ID_IDB_INFORMATION, 46192)                                                                             \
    X(ID_IDB_STATUS_FOOTER, 46194)                                                                           \
    X(ID_IDB_STATUS, 46195)                                                                                  \
    X(IDS_COULD_NOT_SET_TEI, 46196)                                                                          \
    X(ID_SITE_DATA_IMPORT_FOOTER, 46197)                                                                     \
    X(ID_SITE_DATA_IMPORT, 46198)                                                                            \
    X(ID_DISPLAY_INFORMATION_FOOTER, 46199)                                                                  \
    X(ID_DISPLAY_INFORMATION, 46200)                                                                         \
    X(ID_INSTALL_IDB_FOOTER, 46204)                                                                          \
    X(ID_INSTALL_IDB, 46205)                                                                                 \
    X(IDS_INVENTORY_LIST_FILE, 46209)                                                                        \
    X(IDS_IXU_ONLY, 46210)                                                                                   \
    X(IDS_IXU_AND_RRU, 46211)                                                                                \
    X(IDS_IXU_RRU, 46212)                                                                                    \
    X(IDS_IXU, 46213)                                                                                        \
    X(ID_LOAD_FLASH_CARD_FOOTER, 46214)                                                                      \
    X(ID_LOAD_FLASH_CARD, 46215)                                                                             \
    X(IDS_KOLM_MUST_BE_RESET, 46216)                                                                         \
    X(IDS_MASTER_CABINET_TYPE, 46217)                                                                        \
    X(IDS_MONITOR_LOG_FILE_EXISTS, 46221)                                                                    \
    X(IDS_MONITOR_NO_LOG_FILE_NAME, 46222)                                                                   \
    X(IDS_MONITOR_NO_PARAMETER, 46223)                                                                       \
    X(ID_UNIT_MONITOR_FOOTER, 46224)                                                                         \
    X(ID_UNIT_MONITOR, 46225)                                                                                \
    X(ID_MONITOR_FOOTER, 46226)                                                                              \
    X(ID_MONITOR, 46227)                                                                                     \
    X(IDS_CASCADE_SYNC_B, 46228)                                                                             \
    X(IDS_NO_NETWORK_TOPOLOGY, 46230)                                                                        \
    X(IDS_VELK_OLDER_THAN_KOLM, 46239)                                                                       \
    X(IDS_OPEN_IDB_MISSING, 46240)                                                                           \
    X(IDS_OPEN_IDB_ILLEGAL_NAME, 46241)                                                                      \
    X(IDS_OPEN_IDB_NO_PERMISSION, 46242)                                                                     \
    X(ID_OPEN_IDB_FOOTER, 46243)                                                                             \
    X(ID_OPEN_IDB, 46244)                                                                                    \
    X(IDS_OVERWRITE_VELK_IDB, 46247)                                                                         \
    X(IDS_CHANGE_TRANSMISSION, 46249)                                                                        \
    X(ID_DISPLAY_PAGING_QUEUE_STATUS_FOOTER, 46250)                                                          \
    X(ID_DISPLAY_PAGING_QUEUE_STATUS, 46251)                                                                 \
    X(IDS_KOLM_CANNOT_HANDLE_REVISION, 46265)                                                                \
    X(ID_DISPLAY_FAULTY_RUS_FOOTER, 46266)                                                                   \
    X(ID_DISPLAY_FAULTY_RUS, 46267)                                                                          \
    X(IDS_AUTOMATIC_RESET_AFTER_INSTALL, 46270)                                                              \
    X(IDS_COULD_NOT_READ_KOLM_IDB, 46271)                                                                    \
    X(ID_READ_IDB_FOOTER, 46273)                                                                             \
    X(ID_READ_IDB, 46274)                                                                                    \
    X(IDS_RECEIVING_LOG, 46276)                                                                              \
    X(IDS_BATTERY_DISCONNECTED, 46277)                                                                       \
    X(IDS_TAKES_A_FEW_MINUTES, 46278)                                                                        \
    X(ID_RESET_FOOTER, 46279)                                                                                \
    X(ID_RESET, 46280)                                                                                       \
    X(ID_SAVE_IDB_AS_FOOTER, 46281)                                                                          \
    X(ID_SAVE_IDB_AS, 46282)                                                                                 \
    X(ID_FIELD_CONFIG_SAVE_FOOTER, 46283)                                                                    \
    X(ID_FIELD_CONFIG_SAVE, 46284)                                                                           \
    X(IDS_SAVE_IDB_ILLEGAL_NAME, 46285)                                                                      \
    X(IDS_SAVE_IDB_NO_PERMISSION, 46286)                                                                     \
    X(ID_SAVE_IDB_FOOTER, 46287)                                                                             \
    X(ID_SAVE_IDB, 46288)                                                                                    \
    X(ID_SET_CDU_POWER_SUPERVISION_FOOTER, 46291)                                                            \
    X(ID_SET_CDU_POWER_SUPERVISION, 46292)                                                                   \
    X(ID_SET_MEASUREMENT_REPORTS_ON_OFF_FOOTER, 46293)                                                       \
    X(ID_SET_MEASUREMENT_REPORTS_ON_OFF, 46294)                                                              \
    X(ID_SET_PHYSICAL_POSITION_FOOTER, 46295)                                                                \
    X(ID_SET_PHYSICAL_POSITION, 46296)                                                                       \
    X(ID_SET_SSQIU_ON_OFF_FOOTER, 46297)                                                                     \
    X(ID_SET_SSQIU_ON_OFF, 46298)                                                                            \
    X(IDS_SITE_DATA_FILE, 46301)                                                                             \
    X(ID_SITE_SPECIFIC_DATA_POPUP_FOOTER, 46302)                                                             \
    X(ID_SITE_SPECIFIC_DATA_POPUP, 46303)                                                                    \
    X(ID_CREATE_IDB_STANDARD_METHOD_FOOTER, 46304)                                                           \
    X(ID_CREATE_IDB_STANDARD_METHOD, 46305)                                                                  \
    X(ID_DISPLAY_STATUS_FOOTER, 46306)                                                                       \
    X(ID_DISPLAY_STATUS, 46307)                                                                              \
    X(ID_DISPLAY_SOFTWARE_INFORMATION_FOOTER, 46308)                                                         \
    X(ID_DISPLAY_SOFTWARE_INFORMATION, 46309)                                                                \
    X(ID_DISPLAY_TEI_VALUES_FOOTER, 46312)                                                                   \
    X(ID_DISPLAY_TEI_VALUES, 46313)                                                                          \
    X(ID_DISPLAY_TNOM_VALUES_FOOTER, 46314)                                                                  \
    X(ID_DISPLAY_TNOM_VALUES, 46315)                                                                         \
    X(IDS_UNKNOWN_ILLEGAL, 46316)                                                                            \
    X(ID_UNZIP_FOOTER, 46317)                                                                                \
    X(ID_UNZIP, 46318)                                                                                       \
    X(ID_FIELD_CONFIG_DISPLAY_INFORMATION_FOOTER, 46319)                                                     \
    X(ID_FIELD_CONFIG_DISPLAY_INFORMATION, 46320)                                                            \
    X(IDS_INTERNAL_TRANSMISSION_NOTE, 46323)                                                                 \
    X(IDS_IDB_UNKNOWN_CONTENT, 46325)                                                                        \
    X(ID_DISPLAY_RX_TX_ANTENNA_MAPPING_FOOTER, 46326)                                                        \
    X(ID_DISPLAY_RX_TX_ANTENNA_MAPPING, 46327)                                                               \
    X(IDS_KOLM_NO_SPLITTERS, 46329)                                                                          \
    X(IDS_IDB_INCONSISTENCIES, 46330)                                                                        \
    X(IDS_SW_DOWNLOAD_RUNNING, 46331)                                                                        \
    X(ID_DEFINE_ANTENNA_SUPERVISION_FOOTER, 46333)                                                           \
    X(ID_DEFINE_ANTENNA_SUPERVISION, 46334)                                                                  \
    X(ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM_FOOTER, 46335)                                                  \
    X(ID_DISPLAY_RX_PATH_IMBALANCE_HISTOGRAM, 46336)                                                         \
    X(IDS_CANCELLED_DISCONNECT, 46339)                                                                       \
    X(IDS_CANCELLED_DATA_SENT, 46340)                                                                        \
    X(ID_CHECK_BATTERY_FOOTER, 46341)                                                                        \
    X(ID_CHECK_BATTERY, 46342)                                                                               \
    X(IDS_CHECK_BATTERY_COMPLETED, 46343)                                                                    \
    X(IDS_CHECK_BATTERY_CANCELLED, 46344)                                                                    \
    X(IDS_CHECK_BATTERY_FAILED, 46345)                                                                       \
    X(IDS_NOMINAL_VOLTAGE, 46346)                                                                            \
    X(IDS_SYSTEM_UNDERVOLTAGE_CEASE_OFFSET, 46349)                                                           \
    X(IDS_SYSTEM_UNDERVOLTAGE_ALARM_LEVEL, 46350)                                                            \
    X(IDS_MAIN_LOAD_UNDERVOLTAGE_DISCONNECT, 46351)                                                          \
    X(IDS_PRIORITY_LOAD_UNDERVOLTAGE_DISCONNECT, 46352)                                                      \
    X(IDS_CHARGING_MODE_USER_DEFINED, 46359)                                                                 \
    X(IDS_CHARGING_MODE_AUTOMATIC, 46360)                                                                    \
    X(IDS_BATTERY_TYPE_01, 46361)                                                                            \
    X(IDS_BATTERY_TYPE_02, 46362)                                                                            \
    X(IDS_BATTERY_TYPE_USER_DEFINED, 46363)                                                                  \
    X(ID_DEFINE_POWER_AND_BATTERY_FOOTER, 46381)                                                             \
    X(ID_DEFINE_POWER_AND_BATTERY, 46382)                                                                    \
    X(ID_DEFINE_CPRI_FOOTER, 46385)                                                                          \
    X(ID_DEFINE_CPRI, 46386)                                                                                 \
    X(ID_DISPLAY_MCTR_CONFIGURATION, 46387)                                                                  \
    X(ID_DISPLAY_MCTR_CONFIGURATION_FOOTER, 46388)                                                           \
    X(ID_DISPLAY_TRXC_HW_ALLOCATION_FOOTER, 46389)                                                           \
    X(ID_DISPLAY_TRXC_HW_ALLOCATION, 46390)                                                                  \
    X(ID_DEFINE_MCTR_FOOTER, 46391)                                                                          \
    X(ID_DEFINE_MCTR, 46392)                                                                                 \
    X(ID_DISPLAY_POST_MORTEM_LOG, 46393)                                                                     \
    X(ID_DISPLAY_POST_MORTEM_LOG_FOOTER, 46394)                                                              \
    X(ID_DEFINE_NODE_PARAMETERS, 46395)                                                                      \
    X(ID_DEFINE_NODE_PARAMETERS_FOOTER, 46396)                                                               \
    X(ID_CHANGE_MAINTENANCE_MODE, 46397)                                                                     \
    X(ID_CHANGE_MAINTENANCE_MODE_FOOTER, 46398)                                                              \
    X(ID_DEFINE_RU_POSITION_FOOTER, 46399)                                                                   \
    X(ID_DEFINE_RU_POSITION, 46400)                                                                          \
    X(IDS_CLIMATE_MODE_NORMAL, 46401)                                                                        \
    X(IDS_CLIMATE_MODE_BATTERY_LIFE_EXTENSION, 46402)                                                        \
    X(ID_DEFINE_DELAY_FOOTER, 46403)                                                                         \
    X(ID_DEFINE_DELAY, 46404)                                                                                \
    X(ID_CLEAR_TECHNICIAN_PRESENT_FOOTER, 46405)                                                             \
    X(ID_CLEAR_TECHNICIAN_PRESENT, 46406)                                                                    \
    X(ID_DISPLAY_COMBINED_CELL_CONFIGURATION_FOOTER, 46409)                                                  \
    X(ID_DISPLAY_COMBINED_CELL_CONFIGURATION, 46410)                                                         \
    X(ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG, 46411)                                                          \
    X(ID_DISPLAY_LOAD_MODULE_CONTAINERS_LOG_FOOTER, 46412)                                                   \
    X(ID_DISPLAY_HUB_POSITION, 47000)                                                                        \
    X(ID_DISPLAY_HUB_POSITION_FOOTER, 47001)                                                                 \
    X(IDS_BATTERY_LOG_XML_FILE, 47002)                                                                       \
    X(ID_DEFINE_BATTERY_TEST_PARAMETERS, 47003)                                                              \
    X(ID_DEFINE_BATTERY_TEST_PARAMETERS_FOOTER, 47004)                                                       \
    X(ID_DISPLAY_BATTERY_TEST_PARAMETERS, 47005)                                                             \
    X(ID_DISPLAY_BATTERY_TEST_PARAMETERS_FOOTER, 47006)                                                      \
    X(ID_DISPLAY_BATTERY_TEST_RESULT, 47007)                                                                 \
    X(ID_DISPLAY_BATTERY_TEST_RESULT_FOOTER, 47008)                                                          \
    X(ID_STOP_BATTERY_TEST_ON_DEMAND_FOOTER, 47009)                                                          \
    X(ID_STOP_BATTERY_TEST_ON_DEMAND, 47010)                                                                 \
    X(ID_START_BATTERY_TEST_ON_DEMAND_FOOTER, 47011)                                                         \
    X(ID_START_BATTERY_TEST_ON_DEMAND, 47012)                                                                \
    X(IDS_OPEN_IDB_INCOMPATIBLE, 47013)                                                                      \
    X(IDS_NO_TERM_RE_SELECTED, 47014)                                                                        \
    X(IDS_SECTORS_IN_RING, 47015)                                                                            \
    X(IDS_ACTIVE_RE_PORT_INVALID, 47016)                                                                     \
    X(IDS_TERM_RE_RING_MISMATCH, 47017)                                                                      \
    X(IDS_RE_NOT_IN_SAME_RING, 47018)                                                                        \
    X(IDS_TERM_RE_OVER_3, 47019)                                                                             \
    X(ID_SET_KOLM_PASSWORD_FOOTER, 47020)                                                                    \
    X(ID_SET_KOLM_PASSWORD, 47021)                                                                           \
    X(ID_DEFINE_ALD_SYSTEM_SETUP, 47022)                                                                     \
    X(ID_DEFINE_ALD_SYSTEM_SETUP_FOOTER, 47023)                                                              \
    X(ID_DISPLAY_ALD_DATA, 47024)                                                                            \
    X(ID_DISPLAY_ALD_DATA_FOOTER, 47025)                                                                     \
    X(ID_DEFINE_ALD_DATA, 47026)                                                                             \
    X(ID_DEFINE_ALD_DATA_FOOTER, 47027)                                                                      \
    X(ID_DISPLAY_ALD_STATUS_FOOTER, 47028)                                                                   \
    X(ID_DISPLAY_ALD_STATUS, 47029)                                                                          \
    X(ID_DISPLAY_RE_ADDITIONAL_LOG, 47030)                                                                   \
    X(ID_DISPLAY_RE_ADDITIONAL_LOG_FOOTER, 47031)                                                            \
    X(ID_DISPLAY_SFP_INFORMATION, 47032)                                                                     \
    X(ID_DISPLAY_SFP_INFORMATION_FOOTER, 47033)                                                              \
    X(IDS_INVALID_LOG_FILENAME, 47034)                                                                       \
    X(ID_DEFINE_ECM_AND_EFUSES_FOOTER, 47035)                                                                \
    X(ID_DEFINE_ECM_AND_EFUSES, 47036)                                                                       \
    X(ID_DEFINE_NODE_GROUP, 47037)                                                                           \
    X(ID_DEFINE_NODE_GROUP_FOOTER, 47038)                                                                    \
    X(ID_SET_SU_ADMINISTRATIVE_STATE, 47039)                                                                 \
    X(ID_SET_SU_ADMINISTRATIVE_STATE_FOOTER, 47040)

namespace velk::resources
{

enum : UINT
{
#define VELK_COMMAND_ID_ENUMERATOR(name, id) name = id,
    VELK_COMMAND_IDS(VELK_COMMAND_ID_ENUMERATOR)
#undef VELK_COMMAND_ID_ENUMERATOR
};

struct CommandIdName
{
    UINT id;
    const char* name;
};

// Every id with its name, for the tests that walk the tables and for traces.
inline constexpr CommandIdName kCommandIds[] = {
#define VELK_COMMAND_ID_ROW(name, id) {name, #name},
    VELK_COMMAND_IDS(VELK_COMMAND_ID_ROW)
#undef VELK_COMMAND_ID_ROW
};

} // namespace velk::resources
