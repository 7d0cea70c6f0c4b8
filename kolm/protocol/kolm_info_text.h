// A readable description of an IDB file (controller revision, transmission interface, cabinets and
// antenna systems), built from a temporary IDB so the library's IDB is never touched.
#pragma once

#include "kolm/protocol/kolm_protocol_defs.h"
#include "platform/core/cstring.h"

// Appends the description to text (never empties it first). 10 when the text was built but a radio
// unit has a type name outside the accepted list; the reader's result when the file cannot be read.
OMS_kolm_result_type Kolm_GetIDB_Information(CString& text, char* fileName);
