// The station monitor parameters of the Velk maintenance terminal: every parameter the terminal
// starts on the station through the station protocol, by the names the terminal's objects use.
// Address lines: object word, active unit (DXU, TRU or ECU), station monitor name.

MD_DESCRIPTION: Station monitor parameters of the Velk maintenance terminal
MD_IDENTITY_BEGIN
MD_DOCUMENT_NO: velk/monitors/data/mon_def.mod
MD_DATE: 2026-12-19
MD_REVISION: A
MD_PREPARED: Velk developers
MD_IDENTITY_END

// The state of every managed object, for the objects' status views.

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: MO State
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: MOSTATE
MD_OBJECT_ADDRESS: socf DXU MO State
MD_OBJECT_ADDRESS: sotrxc TRU MO State
MD_OBJECT_ADDRESS: aotx TRU MO State
MD_OBJECT_ADDRESS: aorx TRU MO State
MD_OBJECT_ADDRESS: aots0 TRU MO State
MD_OBJECT_ADDRESS: aots1 TRU MO State
MD_OBJECT_ADDRESS: aots2 TRU MO State
MD_OBJECT_ADDRESS: aots3 TRU MO State
MD_OBJECT_ADDRESS: aots4 TRU MO State
MD_OBJECT_ADDRESS: aots5 TRU MO State
MD_OBJECT_ADDRESS: aots6 TRU MO State
MD_OBJECT_ADDRESS: aots7 TRU MO State
MD_OBJECT_ADDRESS: aotf DXU MO State
MD_OBJECT_ADDRESS: aois DXU MO State
MD_OBJECT_ADDRESS: aodp0 DXU MO State
MD_OBJECT_ADDRESS: aodp1 DXU MO State
MD_OBJECT_ADDRESS: aodp2 DXU MO State
MD_OBJECT_ADDRESS: aodp3 DXU MO State
MD_OBJECT_ADDRESS: aocon DXU MO State
MD_OBJECT_ADDRESS: aomctr0 DXU MO State
MD_OBJECT_ADDRESS: aomctr1 DXU MO State
MD_OBJECT_ADDRESS: aomctr2 DXU MO State
MD_OBJECT_ADDRESS: aomctr3 DXU MO State
MD_OBJECT_ADDRESS: aomctr4 DXU MO State
MD_OBJECT_ADDRESS: aomctr5 DXU MO State
MD_OBJECT_ADDRESS: aomctr6 DXU MO State
MD_OBJECT_ADDRESS: aomctr7 DXU MO State
MD_OBJECT_ADDRESS: aomctr8 DXU MO State
MD_OBJECT_ADDRESS: aomctr9 DXU MO State
MD_OBJECT_ADDRESS: aomctr10 DXU MO State
MD_OBJECT_ADDRESS: aomctr11 DXU MO State
MD_PARAMETER_DESCRIPTION_BEGIN
The state of the managed object as the station reports it:
RESET, STARTED, ENABLED or DISABLED.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

// The fault maps of the managed objects: offered on the station, started on every managed object.

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: MO fault maps
MD_VELK_USAGE: MONITOR
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: FAULTM
MD_OBJECT_ADDRESS: kolm DXU MO fault maps
MD_OBJECT_ADDRESS: socf DXU MO fault maps
MD_OBJECT_ADDRESS: sotrxc TRU MO fault maps
MD_OBJECT_ADDRESS: aotx TRU MO fault maps
MD_OBJECT_ADDRESS: aorx TRU MO fault maps
MD_OBJECT_ADDRESS: aots0 TRU MO fault maps
MD_OBJECT_ADDRESS: aots1 TRU MO fault maps
MD_OBJECT_ADDRESS: aots2 TRU MO fault maps
MD_OBJECT_ADDRESS: aots3 TRU MO fault maps
MD_OBJECT_ADDRESS: aots4 TRU MO fault maps
MD_OBJECT_ADDRESS: aots5 TRU MO fault maps
MD_OBJECT_ADDRESS: aots6 TRU MO fault maps
MD_OBJECT_ADDRESS: aots7 TRU MO fault maps
MD_OBJECT_ADDRESS: aotf DXU MO fault maps
MD_OBJECT_ADDRESS: aois DXU MO fault maps
MD_OBJECT_ADDRESS: aodp0 DXU MO fault maps
MD_OBJECT_ADDRESS: aodp1 DXU MO fault maps
MD_OBJECT_ADDRESS: aodp2 DXU MO fault maps
MD_OBJECT_ADDRESS: aodp3 DXU MO fault maps
MD_OBJECT_ADDRESS: aocon DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr0 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr1 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr2 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr3 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr4 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr5 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr6 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr7 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr8 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr9 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr10 DXU MO fault maps
MD_OBJECT_ADDRESS: aomctr11 DXU MO fault maps
MD_PARAMETER_DESCRIPTION_BEGIN
The fault maps of the managed objects of the station software: internal faults of
classes 1A, 1B and 2A, external conditions of classes 1 and 2 and the replacement
unit map. A fault is reported when it is raised and when it ceases.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

// The software revisions of the main units, for the software information.

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev RAM
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev RAM
MD_OBJECT_ADDRESS: tru TRU SW Rev RAM
MD_OBJECT_ADDRESS: ecu ECU SW Rev RAM
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the application software running in the unit's RAM.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev flash init
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev flash init
MD_OBJECT_ADDRESS: tru TRU SW Rev flash init
MD_OBJECT_ADDRESS: ecu ECU SW Rev flash init
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the initial software stored in the unit's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev flash appl
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev flash appl
MD_OBJECT_ADDRESS: tru TRU SW Rev flash appl
MD_OBJECT_ADDRESS: ecu ECU SW Rev flash appl
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the application software stored in the unit's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev DXU flash TRU init
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev DXU flash TRU init
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the TRU initial software stored in the DXU's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev DXU flash TRU appl
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev DXU flash TRU appl
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the TRU application software stored in the DXU's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev DXU flash ECU init
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev DXU flash ECU init
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the ECU initial software stored in the DXU's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev DXU flash ECU appl
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: dxu DXU SW Rev DXU flash ECU appl
MD_PARAMETER_DESCRIPTION_BEGIN
The revision of the ECU application software stored in the DXU's flash memory.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END
