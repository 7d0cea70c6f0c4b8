// A definition file as a technician may keep it: CR LF ends, comments and empty rows between
   // every two significant lines, keywords after other text, comments after values.

  MD_DESCRIPTION:   Monitors of the test station   // what the file is
	
MD_IDENTITY_BEGIN
// the identity
head MD_DOCUMENT_NO: 1/155 19-ABC 123
MD_DATE: 2026-12-01

MD_REVISION: PA2 // second draft
MD_PREPARED: the test
MD_IDENTITY_END

// first parameter: two addresses, one without a station name
MD_PARAMETER_DEFINITION_BEGIN
name line MD_PARAMETER_NAME:   Fault maps of the MO  // shown in the lists

MD_VELK_USAGE: MONITOR
MD_MONITOR_TYPE: EV_VAL
MD_DATA_TYPE: FAULTM
MD_OBJECT_ADDRESS: socf DXU FM CF
// between the addresses
MD_OBJECT_ADDRESS: sotrxc TRU
MD_PARAMETER_DESCRIPTION_BEGIN this text is not part of it

// skipped before the first line
The faults of the MO.
   // kept: inside the description

Last line.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: SW Rev RAM
MD_VELK_USAGE: INTERNAL
MD_MONITOR_TYPE: EVENT
MD_DATA_TYPE: SW_REV
MD_OBJECT_ADDRESS: tru TRU SW Rev RAM
MD_OBJECT_ADDRESS: ecu ECU SW Rev RAM ECU
MD_PARAMETER_DESCRIPTION_BEGIN
RAM revision.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END

MD_PARAMETER_DEFINITION_BEGIN
MD_PARAMETER_NAME: MO State
MD_VELK_USAGE: INT_MON
MD_MONITOR_TYPE: VALUE
MD_DATA_TYPE: MOSTATE
MD_OBJECT_ADDRESS: aomctr11 DXU MO State
MD_PARAMETER_DESCRIPTION_BEGIN
The state.
MD_PARAMETER_DESCRIPTION_END
MD_PARAMETER_DEFINITION_END
// the file ends with comment rows

   // and blanks
