// The names of the basic configurations: the filler of g_basicConfigTypeConvTableObj, which InitGeneral
// calls at its place among the tables. The rows are added at the table's first lookup.
#pragma once

void InitBasicConfigTable();
